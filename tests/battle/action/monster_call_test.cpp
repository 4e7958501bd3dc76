#include <algorithm>

#include "analysis_fixture.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/monster_param.hpp"

namespace kx::test {
namespace {

/// A monster parameter file of these units and their monster numbers.
void LoadMonsters(std::initializer_list<std::pair<int, int>> units) {
    const int size = 80 + 128 * static_cast<int>(units.size());
    BytePtr file = BytePtr::New(size);
    BytePtr p = file + 64;
    p.Set<int32_t>(static_cast<int32_t>(units.size()));
    p.Set<int32_t>(80);
    p.Set<int32_t>(0);
    p.Set<int32_t>(size);
    int record = 80;
    for (const auto& [unit, monster_id] : units) {
        (file + record + 32).Set<uint16_t>(static_cast<uint16_t>(monster_id));
        (file + record + 122).Set<uint16_t>(static_cast<uint16_t>(unit));
        record += 128;
    }
    ASSERT_TRUE(kx_battle_data::btlMonsterParam().BuildTable(file, size, "test monsters"));
}

// A monster of the first group calling others onto a field that already holds some monsters.
class MonsterCall : public AnalysisTest {
protected:
    /// Seats `count` monsters, four to a group from the first monster group on; the first one calls.
    void Field(int count) {
        for (int i = 0; i < count; ++i) {
            BTL_CHARA_INFO& c = Monster(i);
            c.group_id = static_cast<GROUP_ID>(static_cast<int>(GROUP_ID::MONSTERS1) + i / 4);
            c.group_list_id = static_cast<int16_t>(i % 4);
        }
        caller.SetCharaInfo(&slots.battle_chara[4]);
        calc.SetInfo(&caller, &caller, &extra);
        calc.SetGenRnd(&avg);
    }

    brsCAction& Call(int action_id, std::initializer_list<uint32_t> parameters,
                     brsACTION_TYPE type = brsACT_CALL_FAMILY) {
        ACTION_DATA& record = Action(action_id);
        std::ranges::copy(parameters, record.general_parameter.begin());
        act.SetActionData(action_id);
        made.SetInfo(&act, &calc);
        return CBtlActionAnalyze::NewResult(results, made, type);
    }

    BTL_TARGET_INFO caller;
    BTL_EXTRA_INFO extra;
    ActCalcInfo calc;
    CActionData act;
    NEW_ACTION_INFO made;
};

TEST_F(MonsterCall, AFamilyCallIsTrimmedToWhatTheFieldHoldsAndSucceedsWithOne) {
    Field(11);  // room for one more
    brsCAction& call = Call(ACTION_LIST_E::YOBI_DOUSHU_1, {2});
    EXPECT_EQ(analyser.CallFamilyAction(call, act, calc), 0);
    const brsCCallFamily& family = *call.GetCallFamilyResult();
    EXPECT_EQ(family.m_CallUnitList[0].unit_id, 120);
    EXPECT_EQ(family.m_CallUnitList[0].num, 1);
    EXPECT_TRUE(family.m_CallUnitList[0].deny_to_call_to_free_group);
    EXPECT_TRUE(family.Success());

    // A full field calls nobody: the trimming still takes one off before it meets the empty second entry.
    for (size_t slot = 4; slot < slots.battle_chara.size(); ++slot) slots.battle_chara[slot].Initialize();
    Field(12);
    brsCAction& none = Call(ACTION_LIST_E::YOBI_DOUSHU_1, {2});
    analyser.CallFamilyAction(none, act, calc);
    EXPECT_EQ(none.GetCallFamilyResult()->m_CallUnitList[0].num, 1);
    EXPECT_FALSE(none.GetCallFamilyResult()->Success());

    // A call of another kind refuses the family's record.
    EXPECT_EQ(analyser.CallFriendAction(call, act, calc), -1);
}

TEST_F(MonsterCall, AFriendCallChoosesItsGroupsAndMarksOnlyTheFirstEntry) {
    LoadMonsters({{120, 7}, {130, 8}});
    Field(12);
    slots.battle_chara[15].sts_param.hp = {500, 0};  // the third group has lost one
    // A fallen monster leaves its place free; a twelfth living one in the last group keeps the field full.
    BTL_CHARA_INFO& twelfth = Monster(12);
    twelfth.group_id = GROUP_ID::MONSTERS4;
    twelfth.group_list_id = 0;
    using A = ACTION_LIST_E;
    struct Case {
        int action;
        GROUP_ID first, second;
        bool deny_used;
    } cases[] = {
        {A::YOBI_DOUSHU_6, GROUP_ID::MONSTERS2, GROUP_ID::MONSTERS3, true},
        // Both into the emptier of the two groups beside the caller's.
        {A::YOBI_ISHU_13, GROUP_ID::MONSTERS3, GROUP_ID::MONSTERS3, true},
        {A::YOBI_ISHU_16, GROUP_ID::MONSTERS3, GROUP_ID::MONSTERS3, false},
        {A::YOBI_ISHU_11, GROUP_ID::NONE, GROUP_ID::NONE, false},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(slots.battle_chara[15].extinction);
        brsCAction& call = Call(c.action, {7, 2, 8, 1}, brsACT_CALL_FRIEND);
        EXPECT_EQ(analyser.CallFriendAction(call, act, calc), 0);
        const brsCCallFriend& friends = *call.GetCallFriendResult();
        const auto& [first, second] = friends.m_CallUnitList;
        EXPECT_EQ(first.unit_id, 120);
        EXPECT_EQ(second.unit_id, 130);
        EXPECT_EQ(first.group_id, c.first) << c.action;
        EXPECT_EQ(second.group_id, c.second) << c.action;
        EXPECT_EQ(first.deny_to_call_to_used_group, c.deny_used) << c.action;
        EXPECT_FALSE(first.deny_to_call_to_free_group);
        EXPECT_FALSE(second.deny_to_call_to_used_group);
        // None can come, and the trimming takes the first entry to 1 and stops when the second runs dry.
        EXPECT_EQ(first.num, 1);
        EXPECT_EQ(second.num, 0);
        EXPECT_FALSE(friends.Success());
    }
    EXPECT_TRUE(slots.battle_chara[15].extinction);  // a call of this kind clears the fallen away
}

}  // namespace
}  // namespace kx::test
