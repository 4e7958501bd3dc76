#include "battle/present/btl_msg_act.hpp"

#include "engine/core/errors.hpp"

// The five tables of the battle's narration, read from the same bytes, then asked for a few situations.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t length) {
    using namespace kx;
    const FileBytePtr file(BytePtr(ByteArray(data, data + length)), "fuzz.txt", static_cast<int>(length));
    const int size = static_cast<int>(length);
    btl_msg_act::g_LoadActMesFile(file, size);
    btl_msg_act::g_LoadActEffMesFile(file, size);
    btl_msg_act::g_LoadActMesTextFile(file, size);
    btl_msg_act::g_LoadActEffMesTextFile(file, size);
    btl_msg_act::g_LoadActExtMesTextFile(file, size);
    for (const int scene : {-1, 0, 7, 29, 45, 46}) {
        for (const int progress : {0, 1}) {
            btl_msg_act::ActionMessageMan().GetMessage(75, 1, -1, scene, 0, progress == 1, progress);
        }
    }
    btl_msg_act::GetBtlExtMessageText(21);
    engine::TakeErrors();
    return 0;
}
