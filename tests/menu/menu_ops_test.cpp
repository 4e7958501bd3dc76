/*
 * Checks helper functions of the menu that answer from shared state: the party order, command
 * switches, camera rules, window places, skill limits, curses, cursors and spell lists. The tests
 * write that state directly, in the save data, the menu's state or the command argument, then call
 * one function and read the result. Tests that need the menu's own windows or skill data start
 * from LoadedMenu, which loads the command menu on top of a test engine.
 */
#include "alchemy/kx_renkin.hpp"
#include "app/field/kx_main_save.hpp"
#include "menu/legacy/kx_command_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/kx_menu_sub.hpp"
#include "menu/legacy/magic_list_info.hpp"
#include "menu/legacy/skill_ctrl.hpp"
#include "port/mg_memory.hpp"
#include "save/player_grow.hpp"
#include "support/errors.hpp"
#include "support/party_fixture.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

// The members present, in this order.
void SetParty(std::vector<int> members) {
    CUserData& user = kx_main::SaveData().UserData;
    std::array<int, 4> line{};
    for (int c = 0; c < 4; ++c) user.LeavePartyChara(c);
    for (const int c : members) user.JoinPartyChara(c);
    // The line has four places, so members must hold different numbers from 0 to 3.
    std::ranges::copy(members, line.begin());
    int next = engine::Count(members);
    // The line must name all four members, so the absent ones follow in rising order: {2, 0}
    // becomes {2, 0, 1, 3}.
    for (int c = 0; c < 4; ++c) {
        if (std::ranges::find(members, c) == members.end()) line[next++] = c;
    }
    user.SetPartyLine(line);
}

struct LoadedMenu {
    LoadedMenu() {
        kx_menu::StaticInit();
        kx_menu::KXCommandLoad(&fixed, 196, 11, 208);
        // The text is dropped, so reports made while loading do not turn up in a test that looks
        // at errors.
        test::TakeErrorText();
    }
    test::TestEngine engine;
    mgCMemory fixed;
};

TEST(MenuOps, PartyNumbersBecomePlacesInThePartyLine) {
    test::TestEngine engine;
    SetParty({2, 0});
    // Member 3 gives -1 although the line names it in its last place, because it is not in the
    // party. 7 and -1 are no member numbers and come back unchanged.
    for (const auto& [number, local] : {std::pair{7, 7}, {-1, -1}, {2, 0}, {0, 1}, {3, -1}})
        EXPECT_EQ(kx_menu::ConvertPartyNoSceneToLocal(number), local) << number;
}

TEST(MenuOps, CommandGroupsKeepTheirSwitchInTheSaveData) {
    test::TestEngine engine;
    CKxSaveData& save = kx_main::SaveData();
    kx_menu::KxCommandCtrlEnable(KXCMD_TYPE_RENKIN, true);
    // The switch is a bit of the save data, 30 for this group and 31 for the next, so it is saved
    // with the game.
    EXPECT_TRUE(save.GetBitFlag(30));
    EXPECT_TRUE(kx_menu::CheckKxCommandEnable(KXCMD_TYPE_RENKIN));
    kx_menu::KxCommandCtrlEnable(KXCMD_TYPE_SENREKI, true);
    EXPECT_TRUE(save.GetBitFlag(31));
    kx_menu::KxCommandCtrlEnable(KXCMD_TYPE_RENKIN, false);
    EXPECT_FALSE(kx_menu::CheckKxCommandEnable(KXCMD_TYPE_RENKIN));
    // A type without a switch of its own counts as disabled.
    EXPECT_FALSE(kx_menu::CheckKxCommandEnable(7));
}

TEST(MenuOps, TheCameraRulesFollowTheOpenMode) {
    struct Case {
        KX_CMD mode;
        bool prohibit, special, compass;
    };
    for (const Case& c : {Case{KX_CMD_FIELD, true, false, false}, Case{KX_CMD_AREA_MAP, true, false, true},
                          Case{KX_CMD_WORLD_MAP, false, false, true}, Case{KX_CMD_SHOP, true, true, false},
                          Case{KX_CMD_INN, false, true, false}, Case{KX_CMD_NAMEREGI, true, false, false},
                          Case{KX_CMD_OFF, false, false, false}}) {
        // The mode is written directly; the three answers depend on it alone, and no menu has to
        // be loaded.
        kx_menu::state().menu_info.mode = c.mode;
        EXPECT_EQ(kx_menu::IsMenuCameraRotProhibit(), c.prohibit) << c.mode;
        EXPECT_EQ(kx_menu::IsMenuCameraRotSp(), c.special) << c.mode;
        EXPECT_EQ(kx_menu::IsMenuCompasDraw(), c.compass) << c.mode;
    }
}

TEST(MenuOps, TheAnalysisWindowIsPlacedByTheCommandAndListWindows) {
    LoadedMenu menu;
    CKXCommandManager& m = *kx_menu::state().KxCommand;
    m.CommandMes.KXSetWinRect(10, 20, 100, 60);
    m.ListMes1.KXSetWinRect(110, 20, 200, 60);
    kx_menu::display_analyzemes(-1, 1, false);
    const mgIRECT rect = m.AnalyzeMes[0].KXWinRect;
    // The fields named right and bottom hold a width and a height. The window spans both others:
    // from 10 to 110 + 200 = 310, a width of 300.
    EXPECT_EQ((std::array{rect.left, rect.top, rect.right, rect.bottom}), (std::array{10, 49, 300, 32}));
    EXPECT_EQ(m.AnalyzeMes[0].mAbsWinX, 34);
    EXPECT_EQ(m.AnalyzeMes[0].mAbsWinY, 61);
    // With 0 as the second argument the window keeps its width but moves up to the top of the
    // other two, 20.
    kx_menu::display_analyzemes(-1, 0, false);
    EXPECT_EQ(m.AnalyzeMes[0].KXWinRect.right, 300);
    EXPECT_EQ(m.AnalyzeMes[0].KXWinRect.top, 20);
}

TEST(MenuOps, ThePotStepEndsAtOnceWithoutAPotAndPassesOnItsCancelAll) {
    LoadedMenu menu;
    kx_renkin::gp_KX_Renkin() = nullptr;
    EXPECT_EQ(kx_menu::RenkinKamaStep(0, 0), KX_CMDLOOP_END);

    kx_renkin::gp_KX_Renkin() = engine::MakeRef<CRENKIN>();
    kx_renkin::gp_KX_Renkin()->m_allcancel = true;
    // Together with the pot's own m_allcancel, this makes the step answer ALLEND where a step
    // without a pot answers END. The ended pot is released as well.
    kx_menu::state()._ret_renkin_value = true;
    EXPECT_EQ(kx_menu::RenkinKamaStep(0, 0), KX_CMDLOOP_ALLEND);  // a pot that nothing steps has ended
    EXPECT_FALSE(kx_renkin::gp_KX_Renkin());
}

TEST(SkillPoints, TheLimitsFollowTheLevelOfTheLevelUpRecord) {
    LoadedMenu menu;
    for (const auto& [level, limit] : {std::pair{20, 67}, {36, 99}, {37, 100}, {1, 29}}) {
        // The record belongs to member 1, the one initialised below, so its level sets the limit.
        // The cast is needed because braces do not allow an int to narrow to int8_t.
        kx_menu::GetCmdArgInfo().p_value[0] = LVUP_INFO{.unit_id = 1, .level = static_cast<std::int8_t>(level)};
        skill_ctrl::KXMenuPPCtrlInit(1, 0);
        EXPECT_EQ(skill_ctrl::bp_ctrl_info().skill_limmit, (std::array{limit, limit, limit, limit, limit})) << level;
    }
    // Another member's record, or none: the member's own level counts.
    const int own = skill_ctrl::SkillLimit(kx_main::SaveData().UserData.GetLevel(2));
    for (const std::any& record : {std::any(LVUP_INFO{.unit_id = 1, .level = 37}), std::any()}) {
        kx_menu::GetCmdArgInfo().p_value[0] = record;
        skill_ctrl::KXMenuPPCtrlInit(2, 0);
        EXPECT_EQ(skill_ctrl::bp_ctrl_info().skill_limmit[0], own);
    }
    // Filled with a member beforehand, so that an init which went ahead with -1 would show.
    skill_ctrl::bp_ctrl_info().unit_id = 3;
    skill_ctrl::KXMenuPPCtrlInit(-1, 0);
    EXPECT_EQ(skill_ctrl::bp_ctrl_info().unit_id, 3) << "a negative member does nothing";
}

TEST(MenuSub, TheHeroIsNeverBoundByACurse) {
    test::TestEngine engine{"party"};
    test::LoadPartyTables();
    const int cursed = test::kCursedBuckler;
    // A stop, not just a failure: if the buckler were not cursed, the 0 for the hero below would
    // prove nothing. This mode looks at the item alone, so the hero gets 1 too.
    ASSERT_EQ(kx_menu_sub::IsCheckItemCurse(CHK_CURSE_ITEMONLY, 0, cursed), 1);
    EXPECT_EQ(kx_menu_sub::IsCheckItemCurse(CHK_CURSE_ITEMONLY, 0, test::kSword), 0);
    EXPECT_EQ(kx_menu_sub::IsCheckItemCurse(CHK_CURSE_PLAYER, 0, cursed), 0);
    EXPECT_EQ(kx_menu_sub::IsCheckItemCurse(CHK_CURSE_PLAYER, 1, cursed), 1);
    // A mode outside the two known ones answers 0, even for a cursed item.
    EXPECT_EQ(kx_menu_sub::IsCheckItemCurse(static_cast<CHK_CURSE>(2), 1, cursed), 0);
}

TEST(MenuSub, PagedCursorsWrapRowsAndPages) {
    // Keys 2 and 1 move a row forward and back, 8 and 4 a page. The result is 1 for a row move, 2
    // for a page change and 0 when nothing moved. Seven entries at five per page leave rows 0 and
    // 1 on page 1.
    struct Case {
        int keys, row, page, per_page, total;
        int row_after, page_after, result;
    };
    for (const Case& c : {
             Case{2, 1, 1, 5, 7, 0, 1, 1},  // forward past the short last page: back to its first entry
             Case{1, 0, 1, 5, 7, 1, 1, 1},  // backward from its first row: to its last entry
             Case{8, 3, 1, 5, 7, 3, 0, 2},  // past the last page: to the first
             Case{4, 0, 0, 5, 7, 0, 1, 2},  // before the first page: to the last
             Case{2, 1, 0, 0, 7, 1, 0, 0},  // no rows per page: nothing moves
             Case{8, 0, 0, -3, 7, 0, 0, 0},
         }) {
        int row = c.row, page = c.page;
        // row and page are changed in place, so both are checked after the call along with the
        // result.
        EXPECT_EQ(kx_menu_sub::_menu_page_select(c.keys, row, page, c.per_page, c.total), c.result) << c.keys;
        EXPECT_EQ(std::pair(row, page), std::pair(c.row_after, c.page_after)) << c.keys << " " << c.row;
    }
}

TEST(MenuSub, TheItemCommandListAndItsMessage) {
    test::TestEngine engine;
    std::array<int, 7> list{};
    EXPECT_EQ(kx_menu_sub::check_equip_statusMesNo(4, 0, 3, list), 118) << "the bag, whatever the mode";
    EXPECT_EQ(list, (std::array{-1, 0, 1, 2, 3, 4, -1}));
    std::array<int, 7> untouched{};
    // A combination without a message returns -1 and must leave the caller's list as it was.
    EXPECT_EQ(kx_menu_sub::check_equip_statusMesNo(1, 11, 2, untouched), -1);
    EXPECT_EQ(untouched, (std::array<int, 7>{}));
    // An empty list is accepted when just the message number is wanted.
    EXPECT_EQ(kx_menu_sub::check_equip_statusMesNo(1, 11, 0, {}), 119);
}

TEST(MenuSub, ChangingTheTacticsOfAllLeavesTheHero) {
    test::TestEngine engine;
    CUserData& user = kx_main::SaveData().UserData;
    SetParty({0, 1, 2});
    user.SetTactics(0, 0);
    // 4 stands for the whole party. The hero is left out of that, but can still be set when named
    // directly, as below.
    kx_menu_sub::ChangeBtlTactics(4, 3);
    EXPECT_EQ(user.GetTactics(0), 0);
    EXPECT_EQ(user.GetTactics(1), 3);
    EXPECT_EQ(user.GetTactics(2), 3);
    kx_menu_sub::ChangeBtlTactics(0, 2);
    EXPECT_EQ(user.GetTactics(0), 2);
}

TEST(SpellLists, BattleLayoutsKeepTableCellsAndViewLayoutsPack) {
    test::TestEngine engine;
    MAGIC_LIST_INFO list;
    const P_ACTLIST_TABLE* tables = player_grow::GetActListInfo(0);
    ASSERT_NE(tables, nullptr);
    list.scene_id = 0;
    list.list_num = 0;
    list.SortList(ACTLIST_SORT::BTLMAGIC, false);
    // A place below 1 in the table is empty and not counted.
    const int spells = static_cast<int>(std::ranges::count_if(tables->btl_magic_act, [](int a) { return a >= 1; }));
    EXPECT_EQ(list.sort_list_num, spells) << "every spell of the table is counted, usable or not";
    EXPECT_EQ(list.sort_list_totalnum, 1);
    // The list offers no usable spells, so all cells stay 0 even though the table's spells were
    // counted.
    EXPECT_TRUE(std::ranges::all_of(list.list_tbl_sort, [](int a) { return a == 0; }));

    // The member can use all of them: the cells of a page run down the first column, then the second.
    for (int i = 0; i < P_ACTLIST_TABLE::ACTLIST_MAGICTABLE_NUM; ++i) list.list_tbl[i] = tables->btl_magic_act[i];
    list.list_num = P_ACTLIST_TABLE::ACTLIST_MAGICTABLE_NUM;
    list.SortList(ACTLIST_SORT::BTLMAGIC, false);
    // The cells below are certain just when the first two places of the table are filled, so they
    // are checked under that condition.
    if (spells >= 2 && tables->btl_magic_act[0] >= 1 && tables->btl_magic_act[1] >= 1) {
        EXPECT_EQ(list.list_tbl_sort[0], tables->btl_magic_act[0]);
        // A page has two columns stored row by row, so one step down a column is two cells
        // further: the second spell lands in cell 2.
        EXPECT_EQ(list.list_tbl_sort[2], tables->btl_magic_act[1]);
    }
    list.SortList(ACTLIST_SORT::BTLMAGIC_VIEWSTS, false);
    EXPECT_EQ(list.sort_list_num, spells);
    EXPECT_EQ(list.sort_list_totalnum, spells + 1);
    EXPECT_EQ(list.GetNowSelActID(0, 2), 0);
}

TEST(SpellLists, ABattleSpellsCellFollowsItsPlaceInTheTableAcrossAGap) {
    test::TestEngine engine;
    P_ACTLIST_TABLE& table = player_grow::UserBaseParam().GetHeader().disp_table.table[0];
    // Clears the whole table first, so that the eight places copied in are all it holds.
    table.btl_magic_act = {};
    const std::array<std::int16_t, 8> spells = {101, 102, 103, 104, 105, 106, 0, 107};
    std::ranges::copy(spells, table.btl_magic_act.begin());
    MAGIC_LIST_INFO list;
    list.scene_id = 0;
    list.list_num = 0;
    // The list is packed, with 107 in seventh place. Placed by the list it would land in cell 6,
    // so cell 8 shows that its place in the table decides.
    for (const std::int16_t spell : spells)
        if (spell > 0) list.list_tbl[list.list_num++] = spell;
    list.SortList(ACTLIST_SORT::BTLMAGIC, false);
    // Down the first column, then the second; past the gap the table's eighth place is the second page's second cell.
    const std::array<std::int16_t, 9> cells = {101, 104, 102, 105, 103, 106, 0, 0, 107};
    // A page is three rows by two columns. Place 3 (104) is row 0, column 1, so cell 1; place 7
    // (107) is row 1 on the second page, so cell 6 + 2 = 8.
    EXPECT_TRUE(std::ranges::equal(std::span(list.list_tbl_sort).first(cells.size()), cells));
    EXPECT_EQ(list.sort_list_num, 7);
    // One more than the last cell in use, 8, so the gap counts here although it does not among the
    // 7 spells.
    EXPECT_EQ(list.sort_list_totalnum, 9);
}

}  // namespace
}  // namespace kx
