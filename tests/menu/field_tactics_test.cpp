#include "app/input/kx_cmdarg.hpp"
#include "app/input/pad_control.hpp"
#include "app/input/pad_def.hpp"
#include "app/input/touch_game_utility.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "field/chara/camera_control.hpp"
#include "field/map/kx_mapjump.hpp"
#include "menu/legacy/fieldcmd/field_talk_mes.hpp"
#include "menu/legacy/fldcmd_tactics.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/normal_cmd.hpp"
#include "save/kx_save_data.hpp"
#include "support/errors.hpp"
#include "support/party_fixture.hpp"

namespace kx {
namespace {

// The tactics commands behind the phone's strategy screens, over the party tables of the tests.
class FieldTactics : public test::PartyTest {
protected:
    FieldTactics() {
        kx_menu::StaticInit();
        kx_menu::KXCommandLoad(&fixed, 196, 11, 208);
        test::TakeErrorText();  // the test data may lack the menu pack
        camera = engine::MakeRef<CCameraControl>();
        mloop::GetMainScene().AssignCamera(CameraID::MAIN, camera);
        TouchGameUtility::fieldMenuOpened = true;
        const std::array<int, kCharaCount> line = {0, 1, 2, -1};
        party.SetPartyLine(line);
        EXPECT_TRUE(test.Finish(kx_menu::KXCommandInit(KX_CMD_FIELD)));
        for (int frame = 0; frame < 6 && !keys().IsActiveKeyReadyToUse("k_fld_main"); ++frame) Frame();
        for (int frame = 0; frame < 3 && Driver().NowEventId() != MENUEVID_NMLCMD_MAIN; ++frame) Frame();
        EXPECT_EQ(Driver().NowEventId(), MENUEVID_NMLCMD_MAIN);
    }
    ~FieldTactics() override { TouchGameUtility::fieldMenuOpened = false; }

    static CMenuPartsCtrlIF& keys() { return *kx_menu::GetMenuCtrlIF(); }
    static CMenuEventDriven& Driver() { return *kx_menu::GetMenuDriver(); }
    static MKEY_CTRL_ENV& Cursor(std::string_view state) { return *keys().GetEnvOrder(state); }
    void Frame(std::initializer_list<int> buttons = {}) {
        for (const int button : buttons) mloop::GetMainPadCtrl().SetBtnRequest(button, true);
        mloop::GetMainPadCtrl().Update(mloop::GetMainGamePad());
        EXPECT_EQ(kx_menu::KXCommandKey(), KX_CMDLOOP_CONTINUE);
        kx_menu::KXCommandDraw();
    }

    mgCMemory fixed;
    Ref<CCameraControl> camera;
};

TEST_F(FieldTactics, ARefillWithNobodyHurtRunsItsRoundAndReturnsToTheMainColumnZero) {
    // The phone's refill screen writes column 5 and presses OK.
    Cursor("k_fld_main").pos = {5, 0};
    Frame({pad_def::BTN_CMD_OK_2});
    EXPECT_TRUE(keys().IsActiveKey("k_tac_fullfill_key"));
    for (int frame = 0; frame < 10 && !keys().IsActiveKey("k_fld_main"); ++frame) Frame();
    EXPECT_TRUE(keys().IsActiveKey("k_fld_main"));
    EXPECT_EQ(Cursor("k_fld_main").pos.x, 0);
}

TEST_F(FieldTactics, AnOrderChangeKeepingTheLivingLeaderLoadsNothingAndHandsOverToTheReturn) {
    const int leader = mloop::GetMainScene().GetControlCharaID();
    struct Case {
        const char* what;
        std::array<int, kCharaCount> line;
        int fallen;
    };
    // A fallen member moved to the front leaves the first living member where it was.
    const Case cases[] = {
        {"same order", {leader, 1, 2, -1}, -1},
        {"a fallen member in front", {1, leader, 2, -1}, 1},
    };
    for (const Case& c : cases) {
        if (c.fallen >= 0) party.ParamData[c.fallen].HP.now = 0;
        party.SetPartyLine(c.line);
        ASSERT_TRUE(Driver().Drive(MENUEVID_TAC_PARTYCHANGE_WAIT, true)) << c.what;
        EXPECT_EQ(Driver().NowEventId(), MENUEVID_NMLCMD_RECOVER_WAIT) << c.what << ": the command closes at once";
        EXPECT_EQ(mloop::GetMainScene().GetControlCharaID(), leader) << c.what;
        EXPECT_EQ(fldcmd_tactics::TacticsPartyChangeCharaOrder()[0], 0);
        EXPECT_EQ(fldcmd_tactics::TacticsPartyChangeCharaOrder()[1], 0);
    }
    EXPECT_EQ(test::TakeErrorText().find(".chr"), std::string::npos) << "no character pack was asked for";
}

TEST_F(FieldTactics, ASpellsEndClosesTheCommandForTheEscapeAndBringsTheSpellChoiceBackOtherwise) {
    constexpr int kHeal = 53, kWhistle = 257, kEgress = 266;
    constexpr int kSuccess = 1, kUnknown = 0;
    struct Case {
        int spell, result;
        bool closes;
        KX_CMDENDACT endact;
    };
    // The test field has no encounters, so the whistle calls nothing.
    constexpr Case cases[] = {
        {kHeal, kUnknown, false, KX_CMDENDACT_NONE},
        {kWhistle, kSuccess, false, KX_CMDENDACT_NONE},
        {kEgress, kSuccess, true, KX_CMDENDACT_EGRESS},
    };
    for (const Case& c : cases) {
        kx_menu::GetCmdArgInfo().endact = KX_CMDENDACT_NONE;
        ASSERT_TRUE(Driver().Drive(MENUEVID_NMLCMD_MAIN, true));
        normal_cmd::SetSpellActionResult(c.spell, c.result);
        keys().SetActiveKey("k_fld_spell_decide", true);
        for (int frame = 0;
             frame < 6 && keys().IsActiveKey("k_fld_spell_decide") && Driver().NowEventId() == MENUEVID_NMLCMD_MAIN;
             ++frame)
            Frame();
        EXPECT_EQ(Driver().NowEventId() == MENUEVID_NMLCMD_RECOVER_WAIT, c.closes) << c.spell;
        EXPECT_EQ(keys().IsActiveKey("k_fld_spell_sel"), !c.closes) << c.spell;
        EXPECT_EQ(kx_menu::GetCmdArgInfo().endact, c.endact) << c.spell;
        if (c.closes) EXPECT_EQ(kx_menu::GetCmdArgInfo().endvol[0], kx_mapjump::GetNowMapNo());
        EXPECT_FALSE(fldcmd_tactics::successACTION_WHITLE()) << c.spell;
    }
}

TEST_F(FieldTactics, CancellingATargetOrADestinationGoesBackToWhatOpenedIt) {
    keys().SetActiveKey("k_field_spell_target", true);
    Frame();
    Frame({pad_def::BTN_CMD_CANCEL_2});
    EXPECT_TRUE(keys().IsActiveKey("k_fld_spell_sel"));
    for (const auto& [ability, back] :
         {std::pair{fldcmd_tactics::kRecallAbility, "k_fld_spell_sel"}, std::pair{0, "k_fld_itemsel"}}) {
        fldcmd_tactics::check_recall_ability(ability, ability ? 0 : 203);
        keys().SetActiveKey("k_field_jumpto", true);
        Frame();
        Frame({pad_def::BTN_CMD_CANCEL_2});
        EXPECT_TRUE(keys().IsActiveKey(back)) << ability;
    }
}

TEST_F(FieldTactics, TheNoseForTreasureOpensItsMessageAndWaitsForItToBeRead) {
    ASSERT_TRUE(fldcmd_tactics::IsSuccessSheifNose()) << "the test field streams nothing";
    keys().SetActiveKey("k_fld_shief_nose", false);
    Frame();
    EXPECT_EQ(normal_cmd::LastTalkMessage(), 9010);
    // Nothing reads the message here: the state keeps waiting and the command stays open.
    for (int frame = 0; frame < 10; ++frame) Frame();
    EXPECT_TRUE(keys().IsActiveKey("k_fld_shief_nose"));
    EXPECT_EQ(Driver().NowEventId(), MENUEVID_NMLCMD_MAIN);
}

}  // namespace
}  // namespace kx
