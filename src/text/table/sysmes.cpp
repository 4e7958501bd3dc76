#include "text/table/sysmes.hpp"

#include "text/lang/lang_func.hpp"
#include "text/message.hpp"
#include "text/table/message_manager.hpp"

namespace kx::sysmes {
namespace {

// By font mode.
constexpr std::string_view kTablePaths[] = {"meswin/system_l.mes", "meswin/system_s.mes"};

struct State {
    std::array<MessageTable, std::size(kTablePaths)> tables;
    std::array<engine::Ref<CMessage>, 3> engines;
};

State& state() { return engine::Immortal<State>(); }

}  // namespace

void InitSystemMessage() { state().engines = {}; }

void AssignSystemMessage() {
    for (engine::Ref<CMessage>& mes : state().engines) {
        mes = engine::MakeRef<CMessage>();
        mes->InitAll();
    }
}

engine::Ref<CMessage> GetSystemMessage(int id) {
    return state().engines[engine::HasIndex(state().engines, id) ? id : 0];
}

int LoadSystemMes(const FileBytePtr& readBuffer) {
    int size = 0;
    for (std::size_t mode = 0; mode < std::size(kTablePaths); ++mode) {
        MessageTable& table = state().tables[mode];
        // A copy of the cursor, so that a null one does not turn into a buffer that only fits the first file.
        FileBytePtr file = readBuffer;
        if (!table && lang_func::LoadFile2_Lang(kTablePaths[mode], file, &size))
            table = MessageManager::LoadTable(file, size);
    }
    return size;
}

MessageTable GetSystemMesBuffer(font::FONT_MODE mode) {
    return engine::HasIndex(state().tables, mode) ? engine::At(state().tables, mode) : nullptr;
}

}  // namespace kx::sysmes
