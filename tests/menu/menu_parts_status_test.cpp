/*
 * Checks how the menu_parts_utl functions turn party, battle and menu state into what the battle
 * status panes show. The tests write their input straight into that state, call the functions,
 * then read the outcome from the groups of the shared menu parts manager. The fixture enters the
 * status table first, so that the groups can be looked up by id. A set MPRTS_GRP_ATTR_VIS bit
 * means that a group is hidden, so EXPECT_FALSE on it checks that the group is shown.
 */
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/core/kx_battle.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "port/mg_memory.hpp"
#include "support/party_fixture.hpp"

namespace kx {
namespace {

// The battle's status panes, entered into the game's manager, over the party of tests/content/party.
class StatusPanes : public test::PartyTest {
protected:
    StatusPanes() {
        // The table is empty until it is loaded, so this has to come before SetIndexEntry reads
        // it.
        menu_parts_tbl::LoadMenuPartsTable();
        parts.SetUserStack(&stack);
        parts.SetIndexEntry(menu_parts_tbl::menu_parts_btl_status(), MPTS_LAYER_EXT, false, true);
    }

    // Walks the slots by index until GetSlot gives null. An id that was never entered throws, so a
    // test fails with a message and never reads through a null group.
    const MPARTS_PRIM_GROUP& Group(int id) const {
        for (int index = 0; const CMPartsPrimGroupList* slot = parts.GetSlot(index); ++index)
            if (slot->GetGroup() && slot->IsName() == id) return *slot->GetGroup();
        throw std::out_of_range("no such group");
    }

    mgCMemory stack;
    CMenuPartsGroupManager& parts = *menu_base::GetMenuPartsMan();
};

TEST_F(StatusPanes, TheHpGaugeBlinksWhenAMemberIsLow) {
    // The pairs lie on both sides of two limits: 8 of 100 is dying and 9 is not, 25 of 100 still
    // blinks and 26 does not. 2 of 25 is the same 8 percent with another maximum.
    const struct {
        int hp, hp_max;
        eMPARTS_PALANIME blink;
    } cases[] = {
        {8, 100, PALANIME_BLINK_ALPSIN_HP_DYING},
        {2, 25, PALANIME_BLINK_ALPSIN_HP_DYING},
        {25, 100, PALANIME_BLINK_ALPSIN_HP_PINCHI},
        {9, 100, PALANIME_BLINK_ALPSIN_HP_PINCHI},
        {26, 100, PALANIME_NONE},
        {0, 0, PALANIME_NONE},  // no maximum: no blink
    };
    for (const auto& [hp, hp_max, blink] : cases) {
        party.ParamData[1].HP.now = hp, party.ParamData[1].HP.max = hp_max;
        // Starts from 0.5 so that the 1.0 read below can only come from the update.
        parts.SetAlpha(MUID_BTL_CHR1_HP, 0.5f);
        EXPECT_EQ(menu_parts_utl::UpdateDrawPersonBtlSts(1, -1), 0);
        EXPECT_EQ(Group(MUID_BTL_CHR1_HP).m_pallet.m_anime_info.m_type, blink) << hp << "/" << hp_max;
        EXPECT_FLOAT_EQ(parts.GetAlpha(MUID_BTL_CHR1_HP), 1.0f);
    }
    EXPECT_EQ(Group(MUID_BTL_CHR0_HP).m_pallet.m_anime_info.m_type, PALANIME_NONE);  // another member's gauge
    int x = 0, y = 0;
    parts.GetPos(MUID_BTL_CHR1_NAME, x, y);
    EXPECT_EQ(std::pair(x, y), std::pair(54, -1));
    for (const int level : {MUID_CHR1_LVFONT, MUID_CHR1_LVFONT2, MUID_BTL_CHR1_LV, MUID_BTL_CHR1_LV2})
        EXPECT_FALSE(Group(level).m_g_attr & menu_base::MPRTS_GRP_ATTR_VIS) << level;
    EXPECT_TRUE(Group(MUID_BTL_CHR0_LV).m_g_attr & menu_base::MPRTS_GRP_ATTR_VIS);
}

TEST_F(StatusPanes, ACalledTeamWithoutItsMonsterLeavesThePaneAlone) {
    battle_cmd::KXCmdBattleMan().now_monsteam_called = true;
    parts.SetAlpha(MUID_BTL_CHR2_HP, 0.5f);
    // Returns 0 here too, as it does after a real update, so the result does not tell whether the
    // pane was changed.
    EXPECT_EQ(menu_parts_utl::UpdateDrawPersonBtlSts(2, 0), 0);
    EXPECT_FLOAT_EQ(parts.GetAlpha(MUID_BTL_CHR2_HP), 0.5f);
    int x = 0, y = 0;
    parts.GetPos(MUID_BTL_CHR2_NAME, x, y);
    EXPECT_EQ(std::pair(x, y), std::pair(0, -1));
    EXPECT_FALSE(Group(MUID_BTL_CHR2_LV).m_g_attr & menu_base::MPRTS_GRP_ATTR_VIS);
}

TEST_F(StatusPanes, ACalledTeamMonsterTakesTheMembersPane) {
    battle_cmd::KXCmdBattleMan().now_monsteam_called = true;
    BTL_CHARA_INFO& monster = kx_battle::btlChrMan().GetCharaInfoPtr()[20];
    monster.unit_id = 600, monster.scene_id = 161;
    // 2 of 25 is 8 percent, within the dying limit. Member 3's party data is not touched, so the
    // blink below must come from the monster.
    monster.sts_param.hp[0] = 25, monster.sts_param.hp[1] = 2;  // maximum and current
    parts.SetVisibility(MUID_BTL_CHR3_LV, true);
    menu_parts_utl::UpdateDrawPersonBtlSts(3, 1);
    EXPECT_EQ(Group(MUID_BTL_CHR3_HP).m_pallet.m_anime_info.m_type, PALANIME_BLINK_ALPSIN_HP_DYING);
    EXPECT_TRUE(Group(MUID_BTL_CHR3_LV).m_g_attr & menu_base::MPRTS_GRP_ATTR_VIS);  // a monster shows no level
    int x = 0, y = 0;
    parts.GetPos(MUID_BTL_CHR3_NAME, x, y);
    EXPECT_EQ(x, 54);

    // The monster's hit points stay at 2 of 25, so an update that ignored standby would bring the
    // dying blink back after it is cleared by hand.
    monster.is_standby = true;
    parts.SetPalletAnime(MUID_BTL_CHR3_HP, PALANIME_NONE);
    menu_parts_utl::UpdateDrawPersonBtlSts(3, 1);
    EXPECT_EQ(Group(MUID_BTL_CHR3_HP).m_pallet.m_anime_info.m_type, PALANIME_NONE);
}

TEST_F(StatusPanes, StatusMarksOfTheMembersPresent) {
    party.InitJoinParyChara(CUserData::PTLINE_INIT);  // the hero alone
    // The expected "+-+-" shows that marks go by character number. Going by place in the line
    // would give "++--".
    party.JoinPartyChara(2);
    menu_parts_utl::UpdateDrawPartyFaceEffect(menu_parts_utl::FACE_EFFECT_MODE_BTL, false);
    std::string shown;
    for (int unit = 0; unit < 4; ++unit)
        shown += (Group(MUID_CHR0_STSERR + unit).m_g_attr & menu_base::MPRTS_GRP_ATTR_VIS) ? '-' : '+';
    EXPECT_EQ(shown, "+-+-");
}

TEST_F(StatusPanes, ASnapshotArmsOneRefresh) {
    const auto marked = [&] { return !(Group(MUID_CHR0_STSERR).m_g_attr & menu_base::MPRTS_GRP_ATTR_VIS); };
    party.ParamData[0].HP.now = 7;
    // No hit points change between the snapshot and the calls below, so it is the snapshot itself
    // that arms the refresh, and the first call uses it up.
    menu_parts_utl::InitSaveStatusUpdateInfo();
    EXPECT_EQ(menu_parts_utl::state()._chara_update_status[0].hp, 7);
    menu_parts_utl::CompStatusUpdateInfo(1);
    EXPECT_TRUE(marked());
    parts.SetVisibility(MUID_CHR0_STSERR, false);
    menu_parts_utl::CompStatusUpdateInfo(1);
    EXPECT_FALSE(marked());
    menu_parts_utl::InitSaveStatusUpdateInfo();
    menu_parts_utl::CompStatusUpdateInfo(1);
    EXPECT_TRUE(marked());
}

TEST_F(StatusPanes, AbilityListsCountTheSortedList) {
    EXPECT_EQ(menu_parts_utl::GetAblilityNum(1), 0);  // before the command menu has loaded
    EXPECT_TRUE(menu_parts_utl::GetAbilityListSort().empty());
    // A reference to the state's own pointer, not a copy, so the later checks follow it even if an
    // update puts another list there.
    auto& list = kx_menu::state().magic_list_info = engine::MakeRef<MAGIC_LIST_INFO>();
    // Three different counts show which one is read: 5 for argument 0, 3 for argument 1, and the
    // total of 4 for neither.
    list->list_num = 5, list->sort_list_num = 3, list->sort_list_totalnum = 4;
    list->list_tbl[1] = 40, list->list_tbl_sort[1] = 41;
    EXPECT_EQ(menu_parts_utl::GetAblilityNum(0), 5);
    EXPECT_EQ(menu_parts_utl::GetAblilityNum(1), 3);
    EXPECT_EQ(menu_parts_utl::GetAbilityList(1, 0), 40);
    EXPECT_EQ(menu_parts_utl::GetAbilityList(1, 1), 41);
    EXPECT_EQ(menu_parts_utl::GetAbilityListSort()[1], 41);
    menu_parts_utl::UpdateAbilityList(0, 3);  // no such mode
    EXPECT_EQ(list->list_num, 5);
    menu_parts_utl::UpdateAbilityList(0, 1);  // the hero has learnt no spell
    EXPECT_EQ(std::pair(list->list_num, list->action_type), std::pair(0, ACTION_TYPE::SPELL));
    EXPECT_EQ(menu_parts_utl::GetAblilityNum(1), list->sort_list_num);
}

}  // namespace
}  // namespace kx
