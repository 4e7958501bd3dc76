/*
 * Turns developer keys into letter codes and keeps one process-wide ring of active key names,
 * newest at index 0. The ring must be created before names are recorded; until then, recording and
 * reading do nothing and the size is 0. Destroying it allows a new one of another size.
 */
#include "debug/debug_input.hpp"

#include "engine/core/numbers.hpp"
#include "engine/core/ref.hpp"

namespace kx {

int DebugInput::ConvDebugKey(DebugKey key) {
    // The order follows the numbers of DebugKey: DECIDE is 0 and gives 'y'. NONE is 10, just past
    // the ten letters, and gives 0.
    static constexpr char kLetters[] = {'y', 'n', 'd', 'q', 'w', 'a', 'g', 't', 'm', 's'};
    const int index = static_cast<int>(key);
    return engine::HasIndex(kLetters, index) ? kLetters[index] : 0;
}

std::optional<std::vector<ConsoleMenuDebug::RecordActiveKey>>& ConsoleMenuDebug::buffer() {
    return engine::Immortal<std::optional<std::vector<RecordActiveKey>>>();
}

int ConsoleMenuDebug::CreateRecordActiveKeyBuffer(int num, bool debugBuild) {
    if (!debugBuild || buffer()) return -1;
    // A negative count makes an empty ring, which still exists and so blocks a second creation.
    buffer().emplace(static_cast<size_t>(std::max(0, num)));
    return num;
}

void ConsoleMenuDebug::DestroyRecordActiveKeyBuffer(bool debugBuild) {
    if (debugBuild) buffer().reset();
}

void ConsoleMenuDebug::SetActiveKey(const std::string& key, bool debugBuild) {
    if (!debugBuild || !buffer() || buffer()->empty()) return;
    std::vector<RecordActiveKey>& ring = *buffer();
    // Shifting runs from the oldest end, so no name is overwritten before it is copied: A, B, C
    // with a new D becomes D, A, B. The check for an empty ring above keeps size() - 1 from
    // wrapping around.
    for (size_t i = ring.size() - 1; i > 0; --i) ring[i - 1].CopyTo(ring[i]);
    ring[0].name = key;
}

void ConsoleMenuDebug::GetActiveKey(int index, std::string& out, bool debugBuild) {
    if (!debugBuild || !buffer() || !engine::HasIndex(*buffer(), index)) return;
    // A slot not yet filled gives an empty string, so a valid index does change `out`.
    out = (*buffer())[static_cast<size_t>(index)].name.value_or(std::string());
}

int ConsoleMenuDebug::GetActiveKeyBufferSize(bool debugBuild) {
    return debugBuild && buffer() ? engine::Count(*buffer()) : 0;
}

}  // namespace kx
