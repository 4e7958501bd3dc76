/*
 * Compiles the action, weapon and armour effect files into a stack; the overload with a stack sets
 * up the memory that the other one clears and compiles into again.
 */
#include "battle/action/btl_act.hpp"

#include "battle/action/script/kx_action_effect.hpp"
#include "engine/core/ref.hpp"
#include "port/file.hpp"

namespace kx {

namespace {

constexpr int kReserveUnits = 1024;

void LoadInto(mgCStack& stack) {
    kx_action_effect::g_InitBtlActionEffect();
    file::ChangeDir("bin_ext/");
    using Loader = bool (*)(const BytePtr&, int, int, mgCStack*);
    constexpr std::pair<const char*, Loader> kFiles[] = {
        {kx_action_effect::kActionFile, kx_action_effect::g_LoadBtlActionEffectFile},
        {kx_action_effect::kWeaponFile, kx_action_effect::g_LoadBtlWeaponEffectFile},
        {kx_action_effect::kArmorFile, kx_action_effect::g_LoadBtlArmorEffectFile},
    };
    for (const auto& [name, load] : kFiles) {
        BytePtr text;
        int size = 0;
        if (file::LoadFileLocal(name, text, size)) load(text, 0, size, &stack);
    }
    // Leaves the folder entered above, whether or not the files were found.
    file::ChangeDir();
}

}  // namespace

btl_act::State& btl_act::state() { return engine::Immortal<State>(); }

void btl_act::LoadActionEffectData(const FileBytePtr&, mgCStack& stack) {
    const BytePtr from = stack.GetAddress();
    // Taken before loading, so that the difference below covers the scripts and the reserve: 100
    // units used before and 900 compiled give 900 + 1024 = 1924, if that much remains.
    const int fromUnit = stack.GetUsed();
    LoadInto(stack);
    stack.Alloc(std::min(kReserveUnits, stack.GetRemain()));
    state().s_EffStack.SetBuffer(from, stack.GetUsed() - fromUnit);
    state().s_LoadFile = true;
}

void btl_act::LoadActionEffectData(const FileBytePtr&) {
    mgCStack& stack = state().s_EffStack;
    stack.Clear();
    LoadInto(stack);
}

}  // namespace kx
