#include "battle/action/btl_act.hpp"
#include "battle/action/script/btl_actspt.hpp"
#include "battle/action/script/kx_action_effect.hpp"
#include "engine/core/text.hpp"

// A program text is compiled into a small stack and run with no context; the same bytes are then read as an effect
// table. Nothing may read or write outside the stack's buffer, and every run must end.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kx;
    const std::string text(reinterpret_cast<const char*>(data), size);

    mgCStack stack;
    stack.SetBuffer(64);  // 1024 bytes: small enough that long programs overflow it
    btl_actspt::bactSptCompileStart();
    const BytePtr program = kx_action_effect::compile_str(engine::ToUtf16(text), stack);
    btl_actspt::bactSptCompileEnd();
    btl_actspt::bactSetExtCallInfoTable();
    btl_actspt::bactRunScript(nullptr, program);
    btl_actspt::bactGetRetFloat();

    const BytePtr bytes(ByteArray(data, data + size));
    kx_action_effect::g_LoadBtlActionEffectFile(bytes, 0, static_cast<int>(size), &stack);
    for (int i = 0; i < kx_action_effect::GetActionEffectCount(); ++i) {
        btl_actspt::bactRunScript(nullptr, kx_action_effect::g_pGetActionEffectNo(i)->bin_judgment);
    }
    kx_action_effect::g_pGetActionEffectID(262);
    return 0;
}
