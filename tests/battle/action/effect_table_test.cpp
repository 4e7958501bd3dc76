#include "battle/action/btl_act.hpp"
#include "battle/action/script/btl_actspt.hpp"
#include "battle/action/script/kx_action_effect.hpp"
#include "battle/ai/action_list.hpp"
#include "debug/battle_debug.hpp"
#include "support/test_engine.hpp"

namespace kx::test {
namespace {

/// Reads an effect table from its text, in UTF-8 behind a byte-order mark.
bool Load(bool (*loader)(const BytePtr&, int, int, mgCStack*), std::string_view text, mgCStack& stack) {
    const std::string file = "\xEF\xBB\xBF" + std::string(text);
    return loader(BytePtr::FromText(file), 0, static_cast<int>(file.size()), &stack);
}

TEST(EffectTables, ReadTheTagsOfEachFile) {
    mgCStack stack;
    stack.SetBuffer(256);
    const std::string text =
        "REVISION \"r7\";\n"
        "ACTION_EFFECT 9;\n"  // before the count: refused
        "ACTION_EFFECT_NUM 3;\n"
        "ACTION_EFFECT 3;\nNAME \"three\";\nJUDGMENT \"1\";\nACTION_EFFECT_END;\n"
        "ACTION_EFFECT 5;\nJUDGMENT \"0\";\n"  // no end: overwritten by the next entry
        "ACTION_EFFECT 7;\nJUDGMENT \"\";\nSUCCESS \"ダメージ();\";\nACTION_EFFECT_END;\n"
        "ACTION_EFFECT 12;\nACTION_EFFECT_END;\n"
        "ACTION_EFFECT 13;\nACTION_EFFECT_END;\n";  // beyond the count: refused
    const int before = stack.GetUsed();
    ASSERT_TRUE(Load(kx_action_effect::g_LoadBtlActionEffectFile, text, stack));
    EXPECT_EQ(kx_action_effect::GetActionEffectListRevision(), "r7");
    EXPECT_EQ(kx_action_effect::GetActionEffectCount(), 3);
    EXPECT_EQ(kx_action_effect::g_pGetActionEffectID(7), kx_action_effect::g_pGetActionEffectNo(1));
    EXPECT_EQ(kx_action_effect::g_pGetActionEffectID(5), nullptr);
    EXPECT_EQ(kx_action_effect::g_pGetActionEffectID(8), nullptr);
    EXPECT_EQ(kx_action_effect::g_pGetActionEffectID(13), nullptr);
    EXPECT_EQ(kx_action_effect::g_pGetActionEffectNo(3), nullptr);
    EXPECT_EQ(kx_action_effect::g_pGetActionEffectNo(-1), nullptr);
    const kx_Action_Effect& seven = *kx_action_effect::g_pGetActionEffectID(7);
    EXPECT_TRUE(seven.bin_judgment.isNull());  // an empty text takes no room
    EXPECT_FALSE(seven.bin_success.isNull());
    // Three programs of 16, 16 and 24 bytes, each reserved past the next multiple of 4 in whole 16-byte units; the
    // overwritten entry's code stays.
    EXPECT_EQ(stack.GetUsed() - before, 2 + 2 + 2);

    bactEffScriptCode holder;
    btl_actspt::bactSptCompile(seven, holder);
    EXPECT_EQ(holder.success_bin, seven.bin_success);
    EXPECT_TRUE(holder.judg_bin.isNull());

    kx_action_effect::g_InitBtlActionEffect();
    EXPECT_EQ(kx_action_effect::g_pGetActionEffectID(3), nullptr);
    EXPECT_FALSE(kx_action_effect::g_LoadBtlActionEffectFile(BytePtr(), 0, 0, &stack));
    EXPECT_FALSE(kx_action_effect::g_LoadBtlActionEffectFile(BytePtr::FromText(text), 0, 10000, &stack));
    EXPECT_FALSE(kx_action_effect::g_LoadBtlActionEffectFile(BytePtr::FromText(text), 0, 10, nullptr));

    const std::string weapons = "WEAPON_EFFECT_NUM 1;\nWEAPON_EFFECT 4;\nDMG_CONST \"exit 3;\";\nWEAPON_EFFECT_END;\n";
    Load(kx_action_effect::g_LoadBtlWeaponEffectFile, weapons, stack);
    EXPECT_TRUE(kx_action_effect::g_pGetWeaponEffectID(4)->bin_modify_dmg.isNull());
    EXPECT_FALSE(kx_action_effect::g_pGetWeaponEffectID(4)->bin_add_const.isNull());

    // A table without its count tag has no entries.
    Load(kx_action_effect::g_LoadBtlArmorEffectFile, "ARMOR_EFFECT 1;\n", stack);
    EXPECT_EQ(kx_action_effect::g_pGetArmorEffectID(1), nullptr);
}

TEST(EffectTables, AProgramThatDoesNotFitIsALoneEnd) {
    mgCStack stack;
    stack.SetBuffer(1);  // 16 bytes
    const BytePtr code = kx_action_effect::compile_str(u"1 + 2 + 3;", stack);
    ASSERT_FALSE(code.isNull());
    EXPECT_EQ(code.PeekUInt16(), 0);  // `_END`
    EXPECT_EQ(stack.GetRemain(), 0);
    EXPECT_TRUE(kx_action_effect::compile_str(u"1;", stack).isNull());  // no room at all
}

TEST(EffectTables, TheSampleCompilesCleanly) {
    TestEngine test;
    BattleDebug::TakeErrors();
    mgCStack stack;
    stack.SetBuffer(4096);
    btl_act::LoadActionEffectData(FileBytePtr(), stack);
    EXPECT_TRUE(BattleDebug::TakeErrors().empty());
    EXPECT_TRUE(btl_act::state().s_LoadFile);
    EXPECT_EQ(kx_action_effect::GetActionEffectCount(), 2);
    ASSERT_NE(kx_action_effect::g_pGetActionEffectID(ACTION_LIST_E::ACCMULATE), nullptr);
    EXPECT_NE(kx_action_effect::g_pGetWeaponEffectID(4), nullptr);
    EXPECT_NE(kx_action_effect::g_pGetArmorEffectID(123), nullptr);
    // The effect stack stands for the compiled code and the reserve behind it.
    EXPECT_GE(btl_act::state().s_EffStack.GetSize(), 1024);
    EXPECT_EQ(btl_act::state().s_EffStack.GetSize(), stack.GetUsed());
}

}  // namespace
}  // namespace kx::test
