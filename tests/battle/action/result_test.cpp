/*
 * Checks the records in which an action's outcome is kept and the list that holds them. InitData
 * gives a record the result object of its kind, the typed getters return that object or null, and
 * the effectiveness check looks at whether the target's values differ after the action. The list
 * is walked with one built-in cursor, so GetStart, Get, Back and GetEnd depend on the calls made
 * before them.
 */
#include "battle/action/result/brs_action.hpp"

namespace kx::test {
namespace {

// What each kind's record is seen as: the views that answer and those that do not.
struct KindCase {
    int type;
    // The views overlap: a friend call also answers as a family call and as a status result.
    bool damage, status, callFamily, callFriend, death;
};

TEST(Results, TypedViewsFollowTheFamilies) {
    const KindCase cases[] = {
        {brsACT_DAMAGE, true, false, false, false, false},     {brsACT_TAME, false, false, false, false, false},
        {brsACT_DEATH, false, true, false, false, true},       {brsACT_REVIVAL, false, true, false, false, false},
        {brsACT_ST_ONOFF, false, true, false, false, false},   {brsACT_METAMORPHOSE, false, true, false, false, false},
        {brsACT_CALL_FAMILY, false, true, true, false, false}, {brsACT_CALL_FRIEND, false, true, true, true, false},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.type);
        brsCAction action;
        action.InitData(c.type);
        EXPECT_EQ(action.GetActType(), c.type);
        EXPECT_EQ(action.GetDamageResult() != nullptr, c.damage);
        EXPECT_EQ(action.GetStatusResult() != nullptr, c.status);
        EXPECT_EQ(action.GetCallFamilyResult() != nullptr, c.callFamily);
        EXPECT_EQ(action.GetCallFriendResult() != nullptr, c.callFriend);
        EXPECT_EQ(action.GetDeathResult() != nullptr, c.death);
        EXPECT_EQ(action.GetHealResult(), nullptr);
    }
}

TEST(Results, KindsWithoutAClassMakeNothingAndKeepTheOldResult) {
    for (const int type : {0, 1, 4, 8, 99, -1}) {
        brsCAction action;
        action.InitData(type);
        EXPECT_EQ(action.GetActType(), 0) << type;
        EXPECT_EQ(action.GetStatusResult(), nullptr) << type;
    }
    brsCAction action;
    action.InitData(brsACT_HEAL);
    // This kind has no class, so the call leaves the heal result in place instead of clearing it.
    action.InitData(brsACT_STATUS);
    EXPECT_NE(action.GetHealResult(), nullptr);
}

TEST(Results, NewRecordsStartAsDescribed) {
    brsCAction action;
    EXPECT_EQ(action.GetActorInfoID(), -1);
    EXPECT_EQ(action.GetTargetUnitID(), -1);
    EXPECT_EQ(action.GetCauseItemNo(), -1);
    EXPECT_EQ(action.GetCntActorInfo(), nullptr);
    action.InitData(brsACT_REVIVAL);
    EXPECT_EQ(action.GetRevivalResult()->GetHealHpRate(), 1.0f);
    // The same record changes kind here: a kind with a class replaces the previous result.
    action.InitData(brsACT_STEAL);
    EXPECT_EQ(action.GetStealResult()->GetStealItemNo(), -1);
    action.InitData(brsACT_METAMORPHOSE);
    EXPECT_EQ(action.GetMetamorphoseResult()->GetNewUnitID(), -1);
    EXPECT_EQ(action.GetMetamorphoseResult()->GetJoinedCharaInfo().size(), 8u);
    action.InitData(brsACT_CALL_FRIEND);
    // Index 1 is the second and last entry, and a friend call is read here through the family
    // view.
    const CALL_UNIT_INFO& slot = action.GetCallFamilyResult()->GetCallUnitInfo(1);
    EXPECT_EQ(slot.group_id, GROUP_ID::NONE);
    EXPECT_EQ(slot.call_chara.size(), 8u);
    EXPECT_THROW(action.GetCallFamilyResult()->GetCallUnitInfo(2), std::out_of_range);
}

TEST(Results, ValueKeepsTheComputedAndTheAppliedAmount) {
    brsCValue value;
    value.SetOriginValue(12);
    value.SetResultValue(9);
    // The plain getter gives the computed 12, not the applied 9.
    EXPECT_EQ(value.GetValue(), 12);
    EXPECT_EQ(value.GetOrignValue(), 12);
    EXPECT_EQ(value.GetResultValue(), 9);
    EXPECT_EQ(brsCTame::TAME_RESET, -9999999);
}

TEST(Results, EffectiveOnlyWhenACountedValueChanged) {
    brsCAction action;
    action.GetAfterInfo().SetSubStatus(0, ACTION_SUBSTATUS_E::NULL_);
    // Substatuses and action counts are outside the comparison, so these changes leave the action
    // without effect.
    action.GetAfterInfo().m_SubStatus[1] = static_cast<ACTION_SUBSTATUS_E>(3);
    action.GetAfterInfo().SetActionCnt(1, 2);
    EXPECT_FALSE(action.CheckEffective());
    EXPECT_FALSE(action.IsEffectiveAction());
    action.GetAfterInfo().Dead();
    EXPECT_TRUE(action.CheckEffective());
    EXPECT_TRUE(action.IsEffectiveAction());
}

TEST(Results, AChangeOfAnyCountedValueIsEffective) {
    using T = brsCTargetInfo;
    constexpr int32_t T::*kCounted[] = {
        &T::m_HP,     &T::m_MaxHPOrg,  &T::m_MaxHP,  &T::m_MP,        &T::m_MaxMPOrg, &T::m_MaxMP,
        &T::m_DefPts, &T::m_AgiPtsOrg, &T::m_AgiPts, &T::m_WisPtsOrg, &T::m_WisPts,   &T::m_StrPtsOrg,
        &T::m_StrPts, &T::m_StaPtsOrg, &T::m_StaPts, &T::m_Tame,
    };
    for (size_t i = 0; i < std::size(kCounted); ++i) {
        // A fresh record for each field keeps an earlier change from hiding a field that is not
        // compared.
        brsCAction action;
        action.GetAfterInfo().*kCounted[i] = 1;
        EXPECT_TRUE(action.CheckEffective()) << "field " << i;
    }
    // A status bit above the first 32 counts too.
    brsCAction action;
    // The shift needs a 64-bit one: 40 is beyond the width of a plain int.
    action.GetAfterInfo().SetStatus(int64_t{1} << 40);
    EXPECT_TRUE(action.CheckEffective());
}

TEST(Results, ListCursorWalksInOrderOfCreation) {
    brsCActionResult list;
    for (int call = 1; call <= 3; ++call) list.NewAction().SetActId_CallNum(ACTION_LIST_E::ATTACK, call);
    EXPECT_EQ(list.GetNum(), 3);

    list.GetStart();
    // Get returns the record under the cursor and then moves on, so the next call sees call number
    // 2.
    EXPECT_EQ(list.Get()->GetActionCallCnt(), 1);
    list.GetStart();  // inside the list: nothing happens
    EXPECT_EQ(list.Get()->GetActionCallCnt(), 2);
    EXPECT_EQ(list.Get()->GetActionCallCnt(), 3);
    EXPECT_EQ(list.Get(), nullptr);
    list.Back();  // from past the end to the last record
    EXPECT_EQ(list.Get()->GetActionCallCnt(), 3);
    list.GetEnd();

    list.GetStart();
    list.Back();  // on the first record it stays
    EXPECT_EQ(list.Get()->GetActionCallCnt(), 1);
    // Without the clearing, the following GetStart would be ignored and Get would return the
    // second record instead of the first.
    list.NewAction();  // clears the cursor
    list.GetStart();
    EXPECT_EQ(list.Get()->GetActionCallCnt(), 1);
    list.PrintResult();
    EXPECT_EQ(list.Get(), nullptr);  // the dump leaves the cursor clear
    list.Reset();
    EXPECT_EQ(list.GetNum(), 0);
}

}  // namespace
}  // namespace kx::test
