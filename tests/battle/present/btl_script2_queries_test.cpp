/*
 * Checks the battle script commands that answer a question, such as who acts, who is hit or how
 * high something flies, when they run without a camera step. Query lays out a stack the way a
 * command reads it, runs the command by number through one shared function table and returns the
 * success flag with the output variables; IntOf shortens this to one integer. Many answers come
 * from the global current visual command, so the tests that depend on it first set it to null or
 * to an entry made by Entry.
 */
#include <gtest/gtest.h>

#include "battle/core/battle_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_script2.hpp"
#include "battle/present/btl_script2_def.hpp"
#include "battle/present/btl_script2_table.hpp"
#include "port/c_runtime.hpp"
#include "support/event_commands.hpp"

namespace kx {
namespace {

using namespace btl_script2_def;
using Code = btl_script2::ScriptTable::Code;
// None of the answers expected below is -99, so a variable that a command left alone cannot pass
// for an answer.
constexpr int kUnwritten = -99;

/// Runs a battle command outside the camera step on the values, then `outs` variables that start as -99; whether it
/// succeeded, and the variables.
std::pair<bool, std::vector<ScriptStackData>> Query(int code, const std::vector<ScriptStack::Value>& values, int outs) {
    static const ScriptFunction commands{btl_script2::ScriptTable()};
    // Each output takes two slots, one for the variable and one for the index that refers to it.
    // Two outputs and one value need 2 * 2 + 1 = 5: variables in 0 and 1, the value in 2, the
    // indices in 3 and 4.
    ScriptStack stack(outs * 2 + engine::Count(values));
    const auto strings = MakeRef<std::vector<std::string>>();
    for (int i = 0; i < outs; ++i) stack.PushInt(kUnwritten);
    test::PushValues(stack, values, *strings);
    for (int i = 0; i < outs; ++i) stack.PushStackIdx(i);
    stack.SetStringList(strings);
    // The command's arguments begin after the variables, so reading has to start there. The count
    // passed to the command covers the values and the indices, not the variables.
    stack.SetPos(outs);
    int retry = 0;
    const bool ok = commands.Function(code, stack, engine::Count(values) + outs, retry, nullptr);
    std::vector<ScriptStackData> written;
    for (int i = 0; i < outs; ++i) written.push_back(stack.Ref(i));
    return {ok, written};
}

// Drops the success flag, so a command that failed without writing shows up here as -99.
int IntOf(int code, const std::vector<ScriptStack::Value>& values = {}) {
    return Query(code, values, 1).second[0].GetInt();
}

/// An entry of actor 2 on targets in the given scene slots, each with the given reaction.
Ref<VIS_COMMAND_OBJ> Entry(std::initializer_list<std::pair<int, BTL_DMG_REACT>> targets) {
    const Ref<VIS_COMMAND_OBJ> entry = MakeRef<VIS_COMMAND_OBJ>();
    entry->act_scene_id = 2;
    entry->unit_id = 1002;
    entry->action_tagid = action_list::ATTACK;
    for (const auto& [scene_id, reaction] : targets) {
        const Ref<BTL_ACTION_TARGETINFO> record = MakeRef<BTL_ACTION_TARGETINFO>();
        record->target_scene_id = static_cast<int16_t>(scene_id);
        // Slot 128 becomes unit 228, so an answer that mixes up slot and unit is noticed.
        record->target_unit_id = 100 + scene_id;
        record->reaction = reaction;
        entry->target_info.push_back(record);
    }
    entry->target_idnum = engine::Count(entry->target_info);
    return entry;
}

TEST(BattleScriptQueries, WithoutAVisualCommandTheyGiveTheirNeutralAnswersOrFail) {
    kx_battle::btlMainInfo().vis_com_obj = nullptr;
    EXPECT_EQ(IntOf(Code::GET_ACTION_RESULT), -1);
    EXPECT_EQ(IntOf(Code::GET_TARGET_REACTION), -1);
    EXPECT_EQ(IntOf(Code::CHECK_SELF_ACTION), 0);
    EXPECT_EQ(IntOf(Code::GET_WIDE_MODE), 0);
    const auto [ok, scene_and_unit] = Query(Code::GET_TARGET_SCENE_ID, {}, 2);
    EXPECT_TRUE(ok);
    EXPECT_EQ(scene_and_unit[0].GetInt(), 0);
    EXPECT_EQ(scene_and_unit[1].GetInt(), -1);
    for (const int code : {Code::GET_ACTION_ID, Code::GET_BTL_DISTANCE}) EXPECT_FALSE(Query(code, {}, 3).first) << code;
    EXPECT_FALSE(Query(Code::GET_DISTANCE, {BTL_ID_ACT_TGT}, 1).first);
}

TEST(BattleScriptQueries, TheyReadTheCurrentVisualCommand) {
    kx_battle::btlMainInfo().vis_com_obj = Entry({{128, BTL_DMG_REACT::NODMG}, {129, BTL_DMG_REACT::NO_REACT}});
    const auto [ok, ids] = Query(Code::GET_ACTION_ID, {}, 3);
    EXPECT_TRUE(ok);
    EXPECT_EQ(ids[0].GetInt(), 2);
    EXPECT_EQ(ids[2].GetInt(), action_list::ATTACK) << "the action shown, also for a normal attack";
    // The two targets react differently, which shows that the answer comes from the first one.
    EXPECT_EQ(IntOf(Code::GET_TARGET_REACTION), static_cast<int>(BTL_DMG_REACT::NODMG));
    EXPECT_EQ(IntOf(Code::CHECK_SELF_ACTION), 0);
    EXPECT_EQ(IntOf(Code::GET_ACTION_RESULT), 0);

    // The number of variables passed decides how much is written: one gets the scene slot, two get
    // the slot and the unit.
    const auto [one_ok, only_scene] = Query(Code::GET_TARGET_SCENE_ID, {}, 1);
    EXPECT_TRUE(one_ok);
    EXPECT_EQ(only_scene[0].GetInt(), 128);
    EXPECT_EQ(Query(Code::GET_TARGET_SCENE_ID, {}, 2).second[1].GetInt(), 228);

    kx_battle::btlMainInfo().vis_com_obj = Entry({});
    EXPECT_EQ(IntOf(Code::CHECK_SELF_ACTION), 1) << "no targets: only itself";
    EXPECT_EQ(IntOf(Code::GET_TARGET_REACTION), 0);
    // The target's slot equals the actor's slot 2, so this counts as acting on itself although the
    // target list is not empty.
    kx_battle::btlMainInfo().vis_com_obj = Entry({{2, BTL_DMG_REACT::NODMG}});
    EXPECT_EQ(IntOf(Code::CHECK_SELF_ACTION), 1);
}

TEST(BattleScriptQueries, ARandomNumberStaysBelowItsMaximumAndKeepsTheMaximumsType) {
    for (int seed = 0; seed < 200; ++seed) {
        // Fixed seeds make the 200 draws the same on each run, so a failure can be repeated.
        Conversion::srand(seed);
        const int whole = IntOf(Code::GET_RAND, {10});
        EXPECT_GE(whole, 0);
        EXPECT_LT(whole, 10);
        const ScriptStackData real = Query(Code::GET_RAND, {1.0f}, 1).second[0];
        EXPECT_GE(real.GetFloat(), 0.0f);
        EXPECT_LT(real.GetFloat(), 1.0f);
    }
}

TEST(BattleScriptQueries, SizesOfUnlistedBasesAreZeroAndFlyingHeightsOfAnEmptyListAreAHundred) {
    kx_battle::btlMainInfo().vis_com_obj = nullptr;
    const auto [ok, extent] = Query(Code::GET_WH, {BTL_ID_FIELD}, 2);
    EXPECT_TRUE(ok);
    EXPECT_EQ(extent[0].GetFloat(), 0.0f);
    EXPECT_EQ(extent[1].GetFloat(), 0.0f);
    EXPECT_EQ(Query(Code::GET_CHARA_FLY_HEIGHT, {BTL_ID_TGT_CHR}, 1).second[0].GetFloat(), 100.0f);
    EXPECT_EQ(Query(Code::GET_CHARA_FLY_HEIGHT, {BTL_ID_ACT}, 1).second[0].GetFloat(), 100.0f);
    EXPECT_EQ(Query(Code::GET_CHARA_FLY_HEIGHT, {BTL_ID_FIELD}, 1).second[0].GetFloat(), 0.0f);
    EXPECT_EQ(Query(Code::GET_CHARA_FRONT, {BTL_ID_TGT}, 1).second[0].GetFloat(), 0.0f);
    // The -1 is written by the command; an untouched variable would still read -99.
    EXPECT_EQ(IntOf(Code::GET_CHARA_LEVEL, {4}), -1);
    EXPECT_EQ(IntOf(Code::GET_WEAPON_ID, {-1}), -1);
}

}  // namespace
}  // namespace kx
