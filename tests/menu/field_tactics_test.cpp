/*
 * Drives the field's tactics commands frame by frame: a test writes a cursor position or pushes a
 * record, requests OK or cancel, then checks the active key state and the event the menu driver is
 * in. The base fixture brings the command up to its main event; one derived fixture opens the
 * equipment display, the other feeds the spell commands through a FieldMenuCommand. Key states,
 * cursors and results are reached through static functions, so cases in one loop share them, and
 * several loops drive back to the main event first. Waits have a frame limit, so a state that
 * never comes fails a check instead of hanging the run.
 */
#include "app/input/kx_cmdarg.hpp"
#include "app/input/pad_control.hpp"
#include "app/input/pad_def.hpp"
#include "app/input/touch_game_utility.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/ai/action_list.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/monster_param.hpp"
#include "field/chara/camera_control.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "menu/field/field_menu_command.hpp"
#include "menu/legacy/fieldcmd/field_talk_mes.hpp"
#include "menu/legacy/fieldcmd/normal_cmd_state.hpp"
#include "menu/legacy/fldcmd_item.hpp"
#include "menu/legacy/fldcmd_tactics.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "menu/legacy/menuutil.hpp"
#include "menu/legacy/normal_cmd.hpp"
#include "port/file.hpp"
#include "save/kx_save_data.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/se/snd_port_info.hpp"
#include "support/errors.hpp"
#include "support/party_fixture.hpp"
#include "support/test_sound.hpp"

namespace kx {
namespace {

using test::kCoat;
using test::kCursedBuckler;
using test::kSpear;
using test::kSword;

// The tactics commands behind the phone's strategy screens, over the party tables of the tests.
class FieldTactics : public test::PartyTest {
protected:
    // The order matters: the command data is loaded, the main camera assigned and the party line
    // set before KXCommandInit runs, and the first frames come last. The key state gets up to six
    // frames to be ready and the driver up to three more to reach the main event, which the tests
    // take as their starting point.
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
    // The flag is static and would otherwise stay set for tests that run later in the same
    // process.
    ~FieldTactics() override { TouchGameUtility::fieldMenuOpened = false; }

    static CMenuPartsCtrlIF& keys() { return *kx_menu::GetMenuCtrlIF(); }
    static CMenuEventDriven& Driver() { return *kx_menu::GetMenuDriver(); }
    // Returns a reference to the live cursor of a key state, so writing pos moves it directly,
    // past any limit that key handling would apply. The name must be that of an existing state,
    // since the pointer is dereferenced unchecked.
    static MKEY_CTRL_ENV& Cursor(std::string_view state) { return *keys().GetEnvOrder(state); }
    // One turn of the loop. Requests must come before Update, which turns them into presses for
    // this frame alone; the command then reads the keys and draws. The frame also expects the
    // command to go on, so a test in which it ends fails here.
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
    // One frame is enough for the OK to be taken and for the refill state to become active.
    Frame({pad_def::BTN_CMD_OK_2});
    EXPECT_TRUE(keys().IsActiveKey("k_tac_fullfill_key"));
    for (int frame = 0; frame < 10 && !keys().IsActiveKey("k_fld_main"); ++frame) Frame();
    EXPECT_TRUE(keys().IsActiveKey("k_fld_main"));
    EXPECT_EQ(Cursor("k_fld_main").pos.x, 0);
}

TEST_F(FieldTactics, AnOrderChangeKeepingTheLivingLeaderLoadsNothingAndHandsOverToTheReturn) {
    // Taken before any change, as both cases are judged against the character controlled at the
    // start.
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
        // In the second case character 1 has no HP and stands first, so the first living member is
        // still the old leader at position 1 and control must not pass to anyone else.
        if (c.fallen >= 0) party.ParamData[c.fallen].HP.now = 0;
        party.SetPartyLine(c.line);
        ASSERT_TRUE(Driver().Drive(MENUEVID_TAC_PARTYCHANGE_WAIT, true)) << c.what;
        EXPECT_EQ(Driver().NowEventId(), MENUEVID_NMLCMD_RECOVER_WAIT) << c.what << ": the command closes at once";
        EXPECT_EQ(mloop::GetMainScene().GetControlCharaID(), leader) << c.what;
        EXPECT_EQ(fldcmd_tactics::TacticsPartyChangeCharaOrder()[0], 0);
        EXPECT_EQ(fldcmd_tactics::TacticsPartyChangeCharaOrder()[1], 0);
    }
    // The fixture emptied the error text after loading the menu, so a character pack named here
    // would have been asked for later than that.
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
        // The end action is shared by the cases; without the reset a value left by one case could
        // pass for the result of the next.
        kx_menu::GetCmdArgInfo().endact = KX_CMDENDACT_NONE;
        ASSERT_TRUE(Driver().Drive(MENUEVID_NMLCMD_MAIN, true));
        // The result is set by hand, so no spell has to run: the decide state finds it and chooses
        // where to go.
        normal_cmd::SetSpellActionResult(c.spell, c.result);
        keys().SetActiveKey("k_fld_spell_decide", true);
        // There are two ways out: a spell that keeps the command open leaves the decide state,
        // while the escape moves the driver off the main event. Six frames is the limit for
        // either.
        for (int frame = 0;
             frame < 6 && keys().IsActiveKey("k_fld_spell_decide") && Driver().NowEventId() == MENUEVID_NMLCMD_MAIN;
             ++frame)
            Frame();
        EXPECT_EQ(Driver().NowEventId() == MENUEVID_NMLCMD_RECOVER_WAIT, c.closes) << c.spell;
        EXPECT_EQ(keys().IsActiveKey("k_fld_spell_sel"), !c.closes) << c.spell;
        EXPECT_EQ(kx_menu::GetCmdArgInfo().endact, c.endact) << c.spell;
        // The escape also hands over the current map number, in the first end value, for whoever
        // handles the command's end.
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
        // Tells the destination list what opened it. The first round passes the recall ability
        // with item 0 and must go back to the spell choice; the second passes ability 0 with item
        // 203 and must go back to the item choice.
        fldcmd_tactics::check_recall_ability(ability, ability ? 0 : 203);
        keys().SetActiveKey("k_field_jumpto", true);
        Frame();
        Frame({pad_def::BTN_CMD_CANCEL_2});
        EXPECT_TRUE(keys().IsActiveKey(back)) << ability;
    }
}

TEST_F(FieldTactics, TheNoseForTreasureOpensItsMessageAndWaitsForItToBeRead) {
    // A precondition: the state asks this before it speaks, and with nothing to stream the answer
    // is already yes.
    ASSERT_TRUE(fldcmd_tactics::IsSuccessSheifNose()) << "the test field streams nothing";
    keys().SetActiveKey("k_fld_shief_nose", false);
    Frame();
    EXPECT_EQ(normal_cmd::LastTalkMessage(), 9010);
    // Nothing reads the message here: the state keeps waiting and the command stays open.
    for (int frame = 0; frame < 10; ++frame) Frame();
    EXPECT_TRUE(keys().IsActiveKey("k_fld_shief_nose"));
    EXPECT_EQ(Driver().NowEventId(), MENUEVID_NMLCMD_MAIN);
}

// The phone's equipment screen: a member, then the five places in turn.
class TacticsEquip : public FieldTactics {
protected:
    // Opens the display for the member in row order, at the place start. The start is stored
    // before the OK, as the display takes its first place from it. Open(1, EQUIP_ITEM_HAT), for
    // instance, puts the cursor at row 1 and begins at the hat. On return the list accepts keys.
    void Open(int order, int start) {
        fldcmd_tactics::equipStartItem() = start;
        keys().SetActiveKey("k_tac_equip_charasel", false);
        Frame();
        Cursor("k_tac_equip_charasel").pos = {0, static_cast<std::int16_t>(order)};
        Frame({pad_def::BTN_CMD_OK_2});
        EXPECT_EQ(Driver().NowEventId(), MENUEVID_TACTICS_EQUIP_ON);
        WaitFor("k_tac_equip");
    }
    // A decision as the phone sends it: the list cell, the action, OK; then the frames until the keys come back.
    void Decide(int action, int index = 0) {
        // The list is six cells wide: index 7 becomes column 1, row 1. The action travels
        // separately, as the column of the waiting state's cursor, so both cursors must be written
        // before the OK.
        Cursor("k_tac_equip").pos = {static_cast<std::int16_t>(index % 6), static_cast<std::int16_t>(index / 6)};
        Cursor("k_tac_equip_wait").pos = {static_cast<std::int16_t>(action), 0};
        Frame({pad_def::BTN_CMD_OK_2});
    }
    // Runs up to 30 frames until the state is not just active but ready for keys. The buttons are
    // requested anew in each frame, as a request lasts for one update; this is how a message is
    // skipped however late it appears.
    void WaitFor(std::string_view state, std::initializer_list<int> buttons = {}) {
        for (int frame = 0; frame < 30 && !keys().IsActiveKeyReadyToUse(state); ++frame) Frame(buttons);
        EXPECT_TRUE(keys().IsActiveKeyReadyToUse(state)) << state << ", not " << keys().GetActiveKeyName();
    }
    // The place being chosen, counted like the EQUIP_ITEM_ values; EQUIP_ITEM_NUM means that all
    // places are done.
    static int Place() { return fldcmd_tactics::_tac_equip_progress(); }
    // Counts the play messages waiting for one system sound and empties its queue on the way. A
    // second call therefore counts just what came in between, and a call with the result ignored
    // clears what was queued earlier.
    static int Plays(int sound) {
        int plays = 0;
        auto& queue = snd_mngr::GetSeInfo(kx_sound::GetSystemSndID(), sound)->m_MesCommand.messageQueue;
        for (; queue.Oldest() != SndMessage::MES_NONE; queue.Take()) plays += queue.Oldest() == SndMessage::MES_PLAY;
        return plays;
    }
};

TEST_F(TacticsEquip, PassingEveryPlaceClosesTheDisplayBackOnTheMemberChoice) {
    Open(1, EQUIP_ITEM_WEAPON);
    for (int place = 1; place <= EQUIP_ITEM_NUM; ++place) {
        Decide(fldcmd_tactics::kTacEquipActionThrough);
        EXPECT_TRUE(keys().IsActiveKey("k_tac_equip_wait"));
        Frame();
        EXPECT_EQ(Place(), place);
        // After the last place the display closes, so there is no list left to wait for.
        if (place < EQUIP_ITEM_NUM) WaitFor("k_tac_equip");
    }
    EXPECT_EQ(Driver().NowEventId(), MENUEVID_TACTICS_EQUIP_OFF);
    WaitFor("k_tac_equip_charasel");
    // The cursor still stands on the member who was opened, so the player returns to the same row.
    EXPECT_EQ(Cursor("k_tac_equip_charasel").pos.y, 1);
    Frame();
    EXPECT_EQ(Driver().NowEventId(), MENUEVID_NMLCMD_MAIN);
}

TEST_F(TacticsEquip, TheChosenFaceArrivesSoTheDisplayOpensAndCloses) {
    // The face frames, as the field's face table enters them: the manager never plays the chosen face's move to the
    // top, so the display must not wait for it.
    CMenuPartsGroupManager& parts = *menu_base::GetMenuPartsMan();
    // The frames are entered at y = 120 * order, so that of member 1 starts at 120. Finding it at
    // 0, 0 below shows that the face was really put at the top, with no move left running.
    std::vector<MPARTS_PRIM_GROUP_DEF> rows;
    for (int order = 0; order < kCharaCount; ++order)
        rows.emplace_back(MUID_FRM_FLD_PARTYFACE_0 + order, MUID_NONE, "", 1.0f, 0, 120 * order, eMPRIMTYPE_::NONE,
                          MPARTS_PRIM_ADDRESS{}, 0);
    parts.SetIndexEntry(rows, MPTS_LAYER_EXT, false, true);
    Open(1, EQUIP_ITEM_HAT);
    EXPECT_FALSE(parts.CheckMoving(MUID_FRM_FLD_PARTYFACE_0 + 1));
    int x = -1, y = -1;
    parts.GetPos(MUID_FRM_FLD_PARTYFACE_0 + 1, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    // Starting at the hat, two passes are enough: the first leads to the accessory, the second to
    // EQUIP_ITEM_NUM and the close.
    for (int place = EQUIP_ITEM_ACCES; place <= EQUIP_ITEM_NUM; ++place) {
        Decide(fldcmd_tactics::kTacEquipActionThrough);
        Frame();
        if (place < EQUIP_ITEM_NUM) WaitFor("k_tac_equip");
    }
    EXPECT_EQ(Driver().NowEventId(), MENUEVID_TACTICS_EQUIP_OFF);
    WaitFor("k_tac_equip_charasel");
}

TEST_F(FieldTactics, AnOrderChangeDoesNotWaitForAFaceThatIsStillMoving) {
    // Nothing plays a move of the parts manager, so a face given one would hold the order change for ever.
    CMenuPartsGroupManager& parts = *menu_base::GetMenuPartsMan();
    std::array<int, kCharaCount> line{};
    party.GetNowPartyLine(line);
    // The frame goes by party position, the face data by character number, so the number is read
    // from the line and not assumed to be 0.
    const int face = MUID_FLD_FACEDATA_0 + line[0];  // the first member's face data
    const MPARTS_PRIM_GROUP_DEF rows[] = {
        {MUID_FRM_FLD_PARTYFACE_0, MUID_NONE, "", 1.0f, 0, 0, eMPRIMTYPE_::NONE, {}, 0},
        {face, MUID_NONE, "", 1.0f, 40, 40, eMPRIMTYPE_::NONE, {}, 0},
    };
    parts.SetIndexEntry(rows, MPTS_LAYER_EXT, false, true);
    parts.SetNextPos(face, 80, 80, 0.5f, 0);
    // Without a move in progress the test would prove nothing, so it is asserted first. The face
    // is on its way from 40, 40 to 80, 80 and no frame is run to advance it.
    ASSERT_TRUE(parts.CheckMoving(face));
    ASSERT_TRUE(Driver().Drive(MENUEVID_TAC_PARTYCHANGE_WAIT, true));
    EXPECT_EQ(Driver().NowEventId(), MENUEVID_NMLCMD_RECOVER_WAIT);
}

TEST_F(TacticsEquip, CancelStepsBackToTheStartingPlaceAndThenCloses) {
    Open(0, EQUIP_ITEM_DRESS);
    EXPECT_EQ(Place(), EQUIP_ITEM_DRESS);
    // Passing the dress leads to the shield, one place after the start. The first cancel therefore
    // has a place to go back to; the second, at the start itself, closes the display.
    Decide(fldcmd_tactics::kTacEquipActionThrough);
    WaitFor("k_tac_equip");
    EXPECT_EQ(Place(), EQUIP_ITEM_SHIELD);
    Frame({pad_def::BTN_CMD_CANCEL_2});
    EXPECT_EQ(Place(), EQUIP_ITEM_DRESS);
    EXPECT_TRUE(keys().IsActiveKey("k_tac_equip"));
    Frame();
    Frame({pad_def::BTN_CMD_CANCEL_2});
    EXPECT_EQ(Driver().NowEventId(), MENUEVID_TACTICS_EQUIP_OFF);
    WaitFor("k_tac_equip_charasel");
    // On the member choice cancel has another meaning: it leaves the equipment command for the
    // main column.
    Frame({pad_def::BTN_CMD_CANCEL_2});
    EXPECT_TRUE(keys().IsActiveKey("k_fld_main"));
}

TEST_F(TacticsEquip, EquippingRemovingAndCellsPastTheListGoThroughTheMembersOwnItems) {
    party.GetItem(0, kSpear, 1);
    Wear(0, kSword);
    party.GetItem(0, kCoat, 1);
    Open(0, EQUIP_ITEM_WEAPON);
    ASSERT_EQ(fldcmd_item::g_PickUpListNum(), 2) << "the spear and the sword, in bag order";
    const auto list = fldcmd_item::g_PickUpList();
    // The spear's cell is looked up, so the steps below do not depend on which of the two weapons
    // comes first.
    const int spear = list[0].item_no == kSpear ? 0 : 1;
    EXPECT_EQ(list[spear].item_no, kSpear);
    // Turns a record's list_pos back into its index in the pick-up list; a position that no record
    // has, such as 9, gives -1.
    EXPECT_EQ(fldcmd_tactics::get_nowselect_list_truepos(list[spear].list_pos), spear);
    EXPECT_EQ(fldcmd_tactics::get_nowselect_list_truepos(9), -1);

    Decide(fldcmd_tactics::kTacEquipActionEquip, spear);
    WaitFor("k_tac_equip");
    EXPECT_EQ(party.GetNowEquipNo(0, EQUIP_ITEM_WEAPON), kSpear);
    EXPECT_EQ(Place(), EQUIP_ITEM_DRESS);
    // A cell past the list reads no record: the place is emptied, as with an empty list.
    Decide(fldcmd_tactics::kTacEquipActionEquip, 7);
    WaitFor("k_tac_equip");
    EXPECT_EQ(party.GetNowEquipNo(0, EQUIP_ITEM_DRESS), 0);
    EXPECT_EQ(Place(), EQUIP_ITEM_SHIELD);
    // Two cancels lead from the shield over the dress to the weapon, as this display was started
    // there. The changes already made stay: the spear is still worn and can be removed next.
    Frame({pad_def::BTN_CMD_CANCEL_2});
    Frame();
    Frame({pad_def::BTN_CMD_CANCEL_2});
    Frame();
    ASSERT_EQ(Place(), EQUIP_ITEM_WEAPON);
    Decide(fldcmd_tactics::kTacEquipActionRemove, 0);
    WaitFor("k_tac_equip");
    EXPECT_EQ(party.GetNowEquipNo(0, EQUIP_ITEM_WEAPON), 0);
    EXPECT_EQ(party.CountNumItemNo(0, kSpear), 1) << "removed, not lost";
}

TEST_F(TacticsEquip, TheSlotAlreadyWornIsTakenOffAndOnWithTheSoundTwiceAndNoFlyingIcon) {
    test::StartSound();
    Wear(0, kSword);
    Open(0, EQUIP_ITEM_WEAPON);
    ASSERT_EQ(fldcmd_item::g_PickUpListNum(), 1);
    // Empties the queue first, so that a sound left over from dressing or opening is not counted
    // with those of the decision.
    Plays(menuutil::MENU_SE_EQUIP_HARD);
    Decide(fldcmd_tactics::kTacEquipActionEquip, 0);
    // Read straight after the frame of the decision: taking the sword off and putting it on again
    // both happen within it.
    EXPECT_EQ(Plays(menuutil::MENU_SE_EQUIP_HARD), 2);
    EXPECT_FALSE(menu_base::GetMenuPartsMan()->IsDraw(MUID_FLD_ITEM_MOVEICON));
    EXPECT_FALSE(menu_base::GetMenuPartsMan()->IsDraw(MUID_FLD_ITEM_MOVEICON_2));
    WaitFor("k_tac_equip");
    EXPECT_EQ(party.GetNowEquipNo(0, EQUIP_ITEM_WEAPON), kSword);
    EXPECT_EQ(Place(), EQUIP_ITEM_DRESS);
}

TEST_F(TacticsEquip, ACursedShieldWornKeepsThePlaceAndANewOneIsToldAfterItIsOn) {
    Wear(1, kCursedBuckler);
    Open(1, EQUIP_ITEM_SHIELD);
    Decide(fldcmd_tactics::kTacEquipActionRemove);
    EXPECT_TRUE(fldcmd_tactics::IsAlreadyCursed());
    EXPECT_EQ(fldcmd_tactics::tac_equip_wait_prog(), fldcmd_tactics::TACEQWAIT_CURSE);
    // The curse step waits for its message to be read, so the skip button is held out in each
    // frame until the list takes keys again.
    WaitFor("k_tac_equip", {pad_def::BTN_MES_SKIP});
    EXPECT_EQ(normal_cmd::LastTalkMessage(), 1233);
    EXPECT_EQ(Place(), EQUIP_ITEM_SHIELD) << "the place does not advance";
    EXPECT_EQ(party.GetNowEquipNo(1, EQUIP_ITEM_SHIELD), kCursedBuckler);

    struct Case {
        int member, message;
    };
    // The hero is not bound by the curse, but is told of it all the same.
    for (const Case c : {Case{2, 1236}, Case{0, 1048}}) {
        party.GetItem(c.member, kCursedBuckler, 1);
        // The display of the previous member is still open at this point, so the driver is put
        // back to the main event before the next one is opened.
        Driver().Drive(MENUEVID_NMLCMD_MAIN, true);
        Open(c.member, EQUIP_ITEM_SHIELD);
        Decide(fldcmd_tactics::kTacEquipActionEquip, 0);
        EXPECT_EQ(party.GetNowEquipNo(c.member, EQUIP_ITEM_SHIELD), kCursedBuckler) << c.member;
        // The shield is already on when the curse step begins. Unlike a refused removal, this path
        // goes on to the next place once the message is read, so the check below expects the hat.
        EXPECT_EQ(fldcmd_tactics::tac_equip_wait_prog(), fldcmd_tactics::TACEQWAIT_CURSE) << c.member;
        WaitFor("k_tac_equip", {pad_def::BTN_MES_SKIP});
        EXPECT_EQ(normal_cmd::LastTalkMessage(), c.message);
        EXPECT_EQ(Place(), EQUIP_ITEM_HAT) << c.member;
    }
}

TEST_F(TacticsEquip, ARowOutsideThePartyOpensNothing) {
    keys().SetActiveKey("k_tac_equip_charasel", false);
    Frame();
    EXPECT_EQ(Cursor("k_tac_equip_charasel").grid_wh.s1, 3) << "four members";
    // The rows are written straight into the cursor, past the grid's limit, so the OK itself has
    // to turn them down: 4 and 7 lie beyond the last row, 3, and -1 lies before the first.
    for (const std::int16_t row : {4, 7, -1}) {
        Cursor("k_tac_equip_charasel").pos = {0, row};
        Frame({pad_def::BTN_CMD_OK_2});
        EXPECT_EQ(Driver().NowEventId(), MENUEVID_NMLCMD_MAIN) << row;
        EXPECT_TRUE(keys().IsActiveKey("k_tac_equip_charasel")) << row;
    }
}

// The phone's magic screen decides; the spell commands read its record, over the sample's action table.
class FieldSpells : public FieldTactics {
protected:
    // The monster parameters come before the monster AI, whose load takes them as an argument.
    // Both are read from bin_ext, so the directory is set back before the map tables are loaded;
    // recall needs those for its destinations. The characters all get 10 HP, so no caster counts
    // as fallen.
    FieldSpells() {
        file::ChangeDir("bin_ext/");
        kx_battle_data::btlMonsterParam().Load(FileBytePtr());
        kx_battle::monsterAI().Load(FileBytePtr(), kx_battle_data::btlMonsterParam());
        file::ChangeDir();
        kx_mapinfo::kxLoadMapName();
        kx_mapinfo::kxLoadMapInfo();
        bridge.Init();
        for (int cid = 0; cid < kCharaCount; ++cid) party.ParamData[cid].HP.now = 10;
    }
    // Takes the bridge out of its registration while it still exists; an instance left registered
    // would keep a later one from taking its place.
    ~FieldSpells() override { bridge.Term(); }
    // The phone's record and its OK, in the state it waits in.
    void Send(std::string_view state, int object, int from = 0, int to = 0) {
        bridge.PopMenuCommand(0);
        MCParam param{};
        param.type = MCParam::MCType::Action;
        param.mainCmd = MCParam::Main::Magic;
        param.fromOrderIndex = from;
        param.objectIndex = object;
        param.toOrderIndex = to;
        bridge.PushMenuCommand(param);
        keys().SetActiveKey(state, false);
        Frame();
        Frame({pad_def::BTN_CMD_OK_2});
    }
    FieldMenuCommand bridge;
};

TEST_F(FieldSpells, TheSpellsAimChoosesWhereTheCommandGoes) {
    using namespace action_list;
    party.ParamData[0].MP.now = 0;
    Send("k_fld_spell_sel", MEND);
    EXPECT_TRUE(keys().IsActiveKey("k_fld_talk")) << "too little MP";
    // The message state remembers where to return, so a caster with too little MP ends up at the
    // spell choice again.
    EXPECT_EQ(normal_cmd::field_cmn_messinfo().m_next_key, "k_fld_spell_sel");
    EXPECT_EQ(normal_cmd::LastTalkMessage(), 1021);

    party.ParamData[0].MP.now = 30;
    struct Case {
        int spell, from;
        const char* state;
    };
    // One case for each way out: a spell that needs a target, one that goes straight to the
    // decision, one that leaves the choice where it is, a caster who does not exist, and a spell
    // with a state of its own.
    const Case cases[] = {
        {MEND, 0, "k_field_spell_target"},   {HASTEN, 0, "k_fld_spell_decide"},
        {CINDER, 0, "k_fld_spell_sel"},      {MEND, 4, "k_fld_spell_sel"},  // no caster at order 4
        {SHIEF_NOSE, 0, "k_fld_shief_nose"},
    };
    for (const Case& c : cases) {
        Driver().Drive(MENUEVID_NMLCMD_MAIN, true);
        Send("k_fld_spell_sel", c.spell, c.from);
        EXPECT_TRUE(keys().IsActiveKey(c.state)) << c.spell << " from " << c.from << ": " << keys().GetActiveKeyName();
    }

    // The target is a party position; one outside the party is no target.
    for (const auto& [to, state] : {std::pair{7, "k_field_spell_target"}, std::pair{1, "k_fld_spell_decide"}}) {
        Driver().Drive(MENUEVID_NMLCMD_MAIN, true);
        // The target state is reached through the spell choice, which sets the spell up; the
        // second record then adds the target position. Position 7 keeps the state waiting,
        // position 1 goes on to the decision.
        Send("k_fld_spell_sel", MEND);
        ASSERT_TRUE(keys().IsActiveKey("k_field_spell_target"));
        Send("k_field_spell_target", MEND, 0, to);
        EXPECT_TRUE(keys().IsActiveKey(state)) << to;
    }
    EXPECT_EQ(normal_cmd::spell_action_id(), MEND);
}

TEST_F(FieldSpells, RecallOffersTheOpenDestinationsAndOnlyAFilledIndexIsTaken) {
    using namespace action_list;
    const int town = kx_mapinfo::SearchMapNo("m01");
    ASSERT_GE(town, 0);
    // Closes the destinations that the save data may already have open. A number without map
    // information gives null and is skipped.
    for (int map = 0; map < 200; ++map)
        if (const auto* info = kx_mapinfo::GetMapNameInfo(map))
            kx_main::SaveData().SetRecallFlag(info->recall_flag_no, false);
    Send("k_fld_spell_sel", RECALL);
    EXPECT_TRUE(keys().IsActiveKey("k_fld_spell_sel")) << "nowhere to go: nothing happens";
    kx_main::SaveData().SetRecallFlag(kx_mapinfo::GetMapNameInfo(town)->recall_flag_no, true);
    Send("k_fld_spell_sel", RECALL);
    ASSERT_TRUE(keys().IsActiveKey("k_field_jumpto"));
    EXPECT_EQ(fldcmd_tactics::RecallMapNum(), 1);
    // With one destination open, index 0 is the sole filled entry. Index 1 is one past it and -1
    // lies before it; both must leave the jump target at -1, its value for none chosen.
    for (const int index : {1, -1}) {
        Send("k_field_jumpto", index);
        EXPECT_TRUE(keys().IsActiveKey("k_field_jumpto")) << index;
        EXPECT_EQ(fldcmd_tactics::RecallJumpNo(), -1) << index;
    }
    Send("k_field_jumpto", 0);
    // The chosen index is turned into a map number before the decision, so what follows no longer
    // depends on the list.
    EXPECT_EQ(fldcmd_tactics::RecallJumpNo(), town);
    EXPECT_TRUE(keys().IsActiveKey("k_fld_spell_decide"));
    EXPECT_EQ(normal_cmd::spell_action_id(), RECALL);
}

TEST_F(FieldSpells, TheExtractsSceneEndsEvenWithoutItsFilesAndTheStoryMovesOn) {
    party.GetItem(0, 347, 2);
    // The after-use event takes the item's owner and its user from the shared command state, which
    // the item screen would normally have filled; here both are member 0.
    normal_cmd::state().usecmd_item_info.who = 0;
    normal_cmd::state().usecmd_item_info.who_exe = 0;
    ASSERT_TRUE(Driver().Drive(MENUEVID_ACTION_AFTER_USEITEM_TOKAGE_EKISU, true));
    int frames = 0;
    // The driver is stepped directly, without Frame, until Step returns 1. Skip is requested after
    // each unfinished step so that messages cannot hold the scene. If frames reaches 60 the scene
    // never ended, which the next check reports.
    for (; frames < 60 && Driver().Step() != 1; ++frames)
        mloop::GetMainPadCtrl().SetBtnRequest(pad_def::BTN_MES_SKIP, true),
            mloop::GetMainPadCtrl().Update(mloop::GetMainGamePad());
    EXPECT_LT(frames, 60) << "no file to wait for";
    // Two were given, so a smaller count shows that the use consumed the item even though the
    // scene had no files to play.
    EXPECT_LT(party.IsHaveItem(347), 2);
    EXPECT_EQ(kx_main::SaveData().Scenario.GetChapter(10), 9);
    EXPECT_FALSE(mloop::GetMainScene().GetCharacter(160)) << "the effect character is gone";
    test::TakeErrorText();
}

}  // namespace
}  // namespace kx
