/*
 * Drives the command menu in battle mode and checks its sliding windows, status panes, main-phase
 * commands, turn ending and the choice of who is asked for orders. Each test builds a BattleWindow
 * first, which loads the menu, opens it for battle and enters the main phase; its destructor
 * closes the menu again. The parts manager, the save data and the list of combatants are reached
 * through global accessors, not through the fixture. The tests that start an event battle or fill
 * combatant slots therefore reset those themselves before they end.
 */
#include "app/field/kx_main_save.hpp"
#include "battle/ai/btl_ai_param.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "menu/legacy/kx_command_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/kx_menu_sub.hpp"
#include "menu/legacy/kx_menuwin.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "port/mg_memory.hpp"
#include "support/errors.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

// The battle mode of the command menu, over the real parts tables.
struct BattleWindow {
    // The order matters: static state first, then the load that fills the parts, then the opening
    // of a mode that uses them. The open is checked with EXPECT_TRUE because gtest's ASSERT macros
    // return from the function and cannot be used in a constructor.
    BattleWindow() {
        kx_menu::StaticInit();
        kx_menu::KXCommandLoad(&fixed, 196, 11, 208);
        test::TakeErrorText();
        EXPECT_TRUE(engine.Finish(kx_menu::KXCommandInit(KX_CMD_BATTLE)));
        // The battle's turn set-up asks for the main phase.
        commands().BattleCommandInit_Sub(KX_BTLCMD_MAIN);
    }
    // The body runs before the members are destroyed, so the menu closes while the engine and the
    // memory lent to it still exist.
    ~BattleWindow() { kx_menu::KXCommandExit(); }

    static CKXCommandManager& commands() { return *kx_menu::state().KxCommand; }
    static CMenuPartsGroupManager& parts() { return *menu_base::GetMenuPartsMan(); }
    // Returns both coordinates as one pair, so that a single expectation compares them and a
    // failure prints both.
    static std::pair<int, int> Pos(int id) {
        int x = 0, y = 0;
        parts().GetPos(id, x, y);
        return {x, y};
    }
    void Frame() {
        kx_menu::KXCommandKey();
        kx_menu::KXCommandDraw();
    }

    test::TestEngine engine;
    // Handed to the load by address, so it has to live as long as the menu is open.
    mgCMemory fixed;
};

TEST(BattleWindow, TheCommandWindowSlidesInFromTheLeftAndThenStands) {
    BattleWindow battle;
    BattleWindow::commands().CmdWndActionBegin(0);
    EXPECT_TRUE(BattleWindow::commands().IsNowCmdMove());
    EXPECT_EQ(BattleWindow::Pos(MUID_FRM_BTL_ANIM_WINDOW), std::pair(-75, 299));
    std::vector<int> xs;
    for (int frame = 0; frame < 5; ++frame) {
        battle.Frame();
        xs.push_back(BattleWindow::Pos(MUID_FRM_BTL_ANIM_WINDOW).first);
    }
    // The window starts at x = -75 and moves 14 a frame: -75 + 14 = -61, and after five frames -5.
    // The sixth step would bring it to 9, the resting place. In that frame the moving window is
    // hidden and the real command window is shown at 9 instead.
    EXPECT_EQ(xs, (std::vector{-61, -47, -33, -19, -5}));
    battle.Frame();
    EXPECT_FALSE(BattleWindow::commands().IsNowCmdMove());
    EXPECT_FALSE(BattleWindow::parts().IsDraw(MUID_FRM_BTL_ANIM_WINDOW));
    EXPECT_TRUE(BattleWindow::parts().IsDraw(MUID_FRM_BTL_CHR_CMD_WINDOW));
    EXPECT_EQ(BattleWindow::Pos(MUID_FRM_BTL_CHR_CMD_WINDOW), std::pair(9, 299));
    EXPECT_EQ(BattleWindow::parts().GetAlpha(MUID_FRM_BTL_CHR_CMD_WINDOW), 1.0f);
}

TEST(BattleWindow, BackToThePreviousCharacterTheWindowFadesInFromTheRight) {
    BattleWindow battle;
    BattleWindow::commands().CmdWndActionBegin(1);
    battle.Frame();
    // Argument 1 moves both windows at once. After one frame the animation window is at its usual
    // x but 70 lower, at y = 369, while the command window is one 14-unit step left of its place,
    // at x = -5, with 5/6 of full opacity.
    EXPECT_EQ(BattleWindow::Pos(MUID_FRM_BTL_ANIM_WINDOW), std::pair(9, 299 + 14 * 5));
    EXPECT_EQ(BattleWindow::Pos(MUID_FRM_BTL_CHR_CMD_WINDOW), std::pair(9 - 14, 299));
    EXPECT_FLOAT_EQ(BattleWindow::parts().GetAlpha(MUID_FRM_BTL_CHR_CMD_WINDOW), 5.0f / 6.0f);
}

TEST(BattleWindow, TheStatusPanesAreLaidOutForThePartyPresent) {
    BattleWindow battle;
    CUserData& user = kx_main::SaveData().UserData;
    for (int c = 0; c < 4; ++c) user.JoinPartyChara(c);
    // Character 2 stands ahead of character 1, so a mix-up between a place in the line and a
    // character number would show.
    user.SetPartyLine(std::array{0, 2, 1, 3});
    EXPECT_EQ(kx_menuwin::SetChrStatusWindow(), 4 * 111 + 28);
    user.LeavePartyChara(1);
    user.LeavePartyChara(3);
    // Each pane adds 111 to a fixed 28, so the two members left give 2 * 111 + 28 = 250.
    EXPECT_EQ(kx_menuwin::SetChrStatusWindow(), 250);
    // The second member's pane hangs in the second position frame; an absent member's is drawn out of sight.
    BattleWindow::parts().SetVisibility(MUID_FRM_BTL_STATUS_WINDOWS, true);
    EXPECT_TRUE(BattleWindow::parts().IsDraw(MUID_BTL_FACEDATA_0 + 2));
    EXPECT_FALSE(BattleWindow::parts().IsDraw(MUID_BTL_FACEDATA_0 + 1));
}

TEST(BattleWindow, TheMainPhaseListsTheFourCommands) {
    BattleWindow battle;
    EXPECT_EQ(BattleWindow::commands().BtlCmdTable, (std::array{KX_BATTLE_ALLACT_ATTACK, KX_BATTLE_ALLACT_ESCAPE,
                                                                KX_BATTLE_ALLACT_THREATEN, KX_BATTLE_ALLACT_TACTICS}));
    EXPECT_TRUE(BattleWindow::parts().IsDraw(MUID_FRM_BTL_START_CMD_WINDOW));
}

TEST(BattleWindow, TheEventBattleOfGroup9004EndsItsTurnByItsEvent) {
    BattleWindow battle;
    CKXCommandManager& commands = BattleWindow::commands();
    commands.BattleCommandPhase = KX_BTLCMD_MAIN;
    // Set by hand so that the clearing of the flag by BattleFinishCommand can be seen.
    kx_menu_sub::state().KXBattle_TargetFlag[3] = true;
    kx_ctrl_ext::RunKxEventBattle({.tile_no = 9004});
    EXPECT_EQ(commands.BattleFinishCommand(), KX_CMDLOOP_TURN_END_EVENT);
    EXPECT_EQ(commands.BattleCommandPhase, KX_BTLCMD_MAIN);
    EXPECT_FALSE(kx_menu_sub::state().KXBattle_TargetFlag[3]) << "the targets stop blinking in any case";

    // The phase is still the main one after the first half, so the invalid phases below can only
    // come from this second, ordinary turn end.
    kx_ctrl_ext::RunKxEventBattle({.tile_no = 9001});
    EXPECT_EQ(commands.BattleFinishCommand(), KX_CMDLOOP_TURN_END);
    EXPECT_EQ(commands.BattleCommandPhase, KX_BTLCMD_INVALID);
    EXPECT_EQ(commands.BattleCommandPhase_Prev, KX_BTLCMD_INVALID);
    kx_ctrl_ext::InitKxEventBattle();
}

// The member's own tactics say who takes orders; the AI type the combatant had before does not.
TEST(BattleWindow, OnlyMembersWhoseTacticsTakeOrdersAreCommanded) {
    BattleWindow battle;
    CUserData& user = kx_main::SaveData().UserData;
    for (int c = 0; c < 3; ++c) user.JoinPartyChara(c);
    user.SetPartyLine(std::array{0, 1, 2, 3});
    for (BTL_CHARA_INFO& slot : kx_battle::btlChrMan().GetCharaInfoPtr()) slot.Initialize();
    // Member 1 fights on its own although its combatant was last commanded; member 2 takes orders although its
    // combatant still carries another AI type.
    const std::array<std::pair<int, int>, 3> tactics_and_type = {{{5, 5}, {2, 5}, {5, 0}}};
    for (int unit = 0; unit < 3; ++unit) {
        BTL_CHARA_INFO& c = kx_battle::btlChrMan().GetCharaInfoPtr()[unit];
        c.unit_id = static_cast<std::int16_t>(unit);
        c.scene_id = static_cast<std::int16_t>(unit);
        c.sts_param.hp = {10, 10};
        // Tactics 5 means the member takes orders, 2 that it acts on its own. The AI type is set
        // to disagree for members 1 and 2, so that only one of the two sources can give the
        // expected result.
        user.SetTactics(unit, tactics_and_type[unit].first);
        c.ai_params.playerAIType = static_cast<PLAYER_AI_TYPE>(tactics_and_type[unit].second);
    }
    CKXCommandManager& commands = BattleWindow::commands();
    commands.BattleCommandNowChara = 0;
    EXPECT_EQ(commands.BattleNextCommand(), 0);
    EXPECT_EQ(commands.BattleCommandNowChara, 2);
    // Passing over member 1 also brings its combatant into line with its tactics: the AI type was
    // 5 before and is now 2.
    EXPECT_EQ(static_cast<int>(kx_battle::btlChrMan().GetCharaInfoPtr()[1].ai_params.playerAIType), 2);
    commands.BattlePrevCommand();
    EXPECT_EQ(commands.BattleCommandNowChara, 0) << "member 1 is passed over on the way back";
    EXPECT_EQ(commands.BattleCommandPhase, KX_BTLCMD_PERSON);
    for (BTL_CHARA_INFO& slot : kx_battle::btlChrMan().GetCharaInfoPtr()) slot.Initialize();
}

}  // namespace
}  // namespace kx
