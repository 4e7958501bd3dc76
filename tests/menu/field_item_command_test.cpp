#include "app/field/kx_main_save.hpp"
#include "app/input/pad_control.hpp"
#include "app/input/pad_def.hpp"
#include "app/input/touch_game_utility.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "field/chara/camera_control.hpp"
#include "menu/legacy/field_use_item.hpp"
#include "menu/legacy/fieldcmd/fldcmd_item_state.hpp"
#include "menu/legacy/fieldcmd/normal_cmd_state.hpp"
#include "menu/legacy/fldcmd_item.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "menu/legacy/normal_cmd.hpp"
#include "save/kx_save_data.hpp"
#include "sound/front/kx_sound.hpp"
#include "support/errors.hpp"
#include "support/party_fixture.hpp"
#include "text/message.hpp"
#include "ui/message/message_window_control.hpp"

namespace kx {
namespace {

using test::kCoat;
using test::kCursedBuckler;
using test::kHerb;
using test::kSword;

// The field commands open behind the phone's menu, over the party tables of the tests.
class FieldItems : public test::PartyTest {
protected:
    FieldItems() {
        kx_menu::StaticInit();
        kx_menu::KXCommandLoad(&fixed, 196, 11, 208);
        test::TakeErrorText();  // the test data may lack the menu pack
        camera = engine::MakeRef<CCameraControl>();
        mloop::GetMainScene().AssignCamera(CameraID::MAIN, camera);
        TouchGameUtility::fieldMenuOpened = true;
        for (int cid = 0; cid < 3; ++cid) party.ParamData[cid].HP.now = 10;
        const std::array<int, kCharaCount> line = {0, 1, 2, -1};
        party.SetPartyLine(line);
        EXPECT_TRUE(test.Finish(kx_menu::KXCommandInit(KX_CMD_FIELD)));
        for (int frame = 0; frame < 6 && !keys().IsActiveKeyReadyToUse("k_fld_main"); ++frame) Frame();
        EXPECT_TRUE(keys().IsActiveKeyReadyToUse("k_fld_main"));
        for (int frame = 0; frame < 3 && kx_menu::GetMenuDriver()->NowEventId() != MENUEVID_NMLCMD_MAIN; ++frame)
            Frame();
        EXPECT_EQ(kx_menu::GetMenuDriver()->NowEventId(), MENUEVID_NMLCMD_MAIN) << "the key states run from here on";
    }
    ~FieldItems() override { TouchGameUtility::fieldMenuOpened = false; }

    static CMenuPartsCtrlIF& keys() { return *kx_menu::GetMenuCtrlIF(); }
    static MKEY_CTRL_ENV& Cursor(std::string_view state) { return *keys().GetEnvOrder(state); }
    // A frame of the command menu, with pad keys on as the phone requests them.
    void Frame(std::initializer_list<int> buttons = {}) {
        for (const int button : buttons) mloop::GetMainPadCtrl().SetBtnRequest(button, true);
        mloop::GetMainPadCtrl().Update(mloop::GetMainGamePad());
        EXPECT_EQ(kx_menu::KXCommandKey(), KX_CMDLOOP_CONTINUE);
        kx_menu::KXCommandDraw();
    }
    // The phone's road into a member's item: the tools, the member's tab, the item's cell.
    void SelectItem(int party_pos, int slot) {
        keys().SetActiveKey("k_fld_main");
        Frame();
        Cursor("k_fld_main").pos = {1, 0};
        Frame({pad_def::BTN_CMD_OK_2});
        ASSERT_TRUE(keys().IsActiveKey("k_fld_itemsel"));
        Cursor("k_fld_item_main").pos = {0, static_cast<std::int16_t>(party_pos)};
        Cursor("k_fld_itemsel").pos = {static_cast<std::int16_t>(slot % 4), static_cast<std::int16_t>(slot / 4)};
        Frame();
    }
    // A command of the item's command list: 1 use, 2 pass, 3 equip, 4 remove, 5 discard.
    void Command(int row) {
        Frame({pad_def::BTN_CMD_OK_2});
        ASSERT_TRUE(keys().IsActiveKey("k_fld_itemcmd"));
        Cursor("k_fld_itemcmd").pos = {0, static_cast<std::int16_t>(row)};
        Frame();
        Frame();
    }
    static int Shown() { return normal_cmd::LastTalkMessage(); }
    // Runs frames while the curse jingle plays: the test's sound device plays nothing, so it ends at once.
    void PassJingle() {
        for (int frame = 0; frame < 30 && kx_sound::CurseSePlaying(); ++frame) Frame();
        EXPECT_FALSE(kx_sound::CurseSePlaying());
    }

    mgCMemory fixed;
    Ref<CCameraControl> camera;
};

TEST_F(FieldItems, SelectingAnItemOpensItsCommandsAndAnEmptySlotOrTheBagDoesNothing) {
    party.GetItem(0, kHerb, 1);
    Cursor("k_fld_main").pos = {1, 0};
    Frame({pad_def::BTN_CMD_OK_2});
    EXPECT_TRUE(keys().IsActiveKey("k_fld_itemsel"));
    EXPECT_EQ(keys().GetActiveKeyStatus(), MKEY_SET_STATUS::SUCCESS);

    Cursor("k_fld_item_main").pos = {0, 0};
    Cursor("k_fld_itemsel").pos = {1, 0};  // empty
    Frame({pad_def::BTN_CMD_OK_2});
    EXPECT_TRUE(keys().IsActiveKey("k_fld_itemsel"));
    Cursor("k_fld_itemsel").pos = {1, 3};  // cell 13: no member has one
    Frame({pad_def::BTN_CMD_OK_2});
    EXPECT_TRUE(keys().IsActiveKey("k_fld_itemsel"));
    Cursor("k_fld_item_main").pos = {0, 4};  // the bag goes through the tool screen's list, which has no entry
    party.GetItem(4, kHerb, 1);
    Cursor("k_fld_itemsel").pos = {0, 0};
    Frame({pad_def::BTN_CMD_OK_2});
    EXPECT_TRUE(keys().IsActiveKey("k_fld_itemsel")) << "the bag's first slot is never used straight";

    Cursor("k_fld_item_main").pos = {0, 0};
    Frame({pad_def::BTN_CMD_OK_2});
    EXPECT_TRUE(keys().IsActiveKey("k_fld_itemcmd"));
    // Using it: the tests have no action table, so the command is refused and item selection takes over again.
    Cursor("k_fld_itemcmd").pos = {0, 1};
    Frame();
    Frame();
    EXPECT_TRUE(keys().IsActiveKey("k_fld_itemsel"));
    EXPECT_EQ(items.GetItemListNo(0, 0), kHerb);
    // A row past the seven commands names nothing either.
    Frame({pad_def::BTN_CMD_OK_2});
    Cursor("k_fld_itemcmd").pos = {0, 9};
    Frame();
    Frame();
    EXPECT_TRUE(keys().IsActiveKey("k_fld_itemsel"));
}

TEST_F(FieldItems, TheSecondCommandStartsTheHandOverAndTheThirdEquips) {
    party.GetItem(0, kCoat, 1);
    SelectItem(0, 0);
    Command(2);
    EXPECT_EQ(kx_menu::GetMenuDriver()->NowEventId(), MENUEVID_ITEMHANDINIT_ANIME);
    for (int frame = 0; frame < 10 && !keys().IsActiveKey("k_fld_itemcmd_transfer"); ++frame) Frame();
    EXPECT_TRUE(keys().IsActiveKey("k_fld_itemcmd_transfer"));

    kx_menu::GetMenuDriver()->Drive(MENUEVID_NMLCMD_MAIN, true);
    SelectItem(0, 0);
    Command(3);
    EXPECT_TRUE(keys().IsActiveKey("k_fld_itemcmd_equip"));
    EXPECT_TRUE(party.CheckEquipListNo(0, 0));
    EXPECT_EQ(Shown(), 1230);
}

TEST_F(FieldItems, TheHandOverCursorArrivesAtTheItemsCellAndTakesTheItem) {
    // The menu cursor and the item in hand, as a screen with those parts enters them: the manager never plays a
    // move, so the hand-over must not wait for one.
    CMenuPartsGroupManager& parts = *menu_base::GetMenuPartsMan();
    const MPARTS_PRIM_GROUP_DEF rows[] = {
        {MUID_CURSOR_FOLDER_TAB, MUID_NONE, "", 1.0f, 0, 0, eMPRIMTYPE_::NONE, {}, 0},
        {MUID_CURSOR_ITEM, MUID_NONE, "", 1.0f, 0, 0, eMPRIMTYPE_::NONE, {}, 0},
    };
    parts.SetIndexEntry(rows, MPTS_LAYER_EXT, false, true);
    for (int slot = 0; slot < 5; ++slot) party.GetItem(0, kHerb, 1);
    party.GetItem(0, kCoat, 1);
    SelectItem(0, 5);
    Command(2);
    ASSERT_EQ(kx_menu::GetMenuDriver()->NowEventId(), MENUEVID_ITEMHANDINIT_ANIME);
    for (int frame = 0; frame < 30 && !keys().IsActiveKey("k_fld_itemcmd_transfer"); ++frame) Frame();
    EXPECT_TRUE(keys().IsActiveKey("k_fld_itemcmd_transfer"));
    EXPECT_FALSE(parts.CheckMoving(MUID_CURSOR_FOLDER_TAB));
    int x0 = 0, y0 = 0, x = 0, y = 0;
    parts.GetGlobalPos(MUID_FRM_FLDITEM_BOARD, x0, y0);
    parts.GetPos(MUID_CURSOR_FOLDER_TAB, x, y);
    EXPECT_EQ(x, x0 + 48 + 2) << "slot 5 is column 1";
    EXPECT_EQ(y, y0 + 48 + 30) << "and row 1";
    parts.GetPos(MUID_CURSOR_ITEM, x, y);
    EXPECT_EQ(x, 16);
    EXPECT_EQ(y, 2);
    int gx = 0, gy = 0, cx = 0, cy = 0;
    parts.GetGlobalPosGroup(MUID_CURSOR_ITEM, gx, gy);
    parts.GetGlobalPosGroup(MUID_CURSOR_FOLDER_TAB, cx, cy);
    EXPECT_EQ(gx - cx, 16) << "the item hangs on the cursor";
}

TEST_F(FieldItems, ACursedShieldBindsTheOthersButNotTheHero) {
    party.GetItem(0, kCursedBuckler, 1);
    party.GetItem(1, kCursedBuckler, 1);
    SelectItem(0, 0);
    Command(3);
    EXPECT_TRUE(kx_sound::CurseSePlaying()) << "the jingle plays for the hero too";
    EXPECT_TRUE(party.CheckEquipListNo(0, 0));
    PassJingle();
    EXPECT_EQ(Shown(), 1048);
    EXPECT_TRUE(normal_cmd::TalkMessage()->DrawOkuri()) << "the hero's message keeps its page-feed mark";

    SelectItem(1, 0);
    Command(3);
    PassJingle();
    EXPECT_EQ(Shown(), 1236);
    EXPECT_TRUE(party.CheckEquipListNo(1, 0));

    SelectItem(1, 0);
    Command(4);
    EXPECT_TRUE(kx_sound::CurseSePlaying());
    PassJingle();
    EXPECT_EQ(Shown(), 1235);
    EXPECT_TRUE(party.CheckEquipListNo(1, 0)) << "it stays on";

    SelectItem(0, 0);
    Command(4);
    EXPECT_EQ(Shown(), 1237);
    EXPECT_FALSE(party.CheckEquipListNo(0, 0));
}

TEST_F(FieldItems, APassNamesItsKindAndAFullBagKeepsTheItem) {
    using fldcmd_item::item_exchange_mesno;
    party.GetItem(1, kSword, 1);
    party.GetItem(2, kCoat, 1);
    party.GetItem(4, kHerb, 1);
    PICKUP_ITEMINFO sword{kSword, 0, 0, 1};
    PICKUP_ITEMINFO herb{kHerb, 0, 0, 1};
    party.ParamData[2].HP.now = 10;
    const struct {
        int source;
        PICKUP_ITEMINFO item;
        int destination, slot, kind, message;
    } kPasses[] = {
        {1, sword, 4, 0, 0, 1206},  // to the bag
        {4, herb, 4, 0, 5, 1214},   // within the bag
        {1, sword, 2, 0, 1, 1201},  // onto the receiver's coat: a swap
        {1, sword, 2, 1, 0, 1200},  // to a free slot
        {1, sword, 1, 0, 4, 1215},  // the same slot
        {4, herb, 2, 1, 0, 1208},
    };
    for (const auto& pass : kPasses) {
        int kind = -1;
        EXPECT_EQ(item_exchange_mesno(pass.source, pass.item, pass.destination, pass.slot, kind), pass.message);
        EXPECT_EQ(kind, pass.kind) << pass.message;
    }
    party.ParamData[2].HP.now = 0;
    int kind = -1;
    EXPECT_EQ(item_exchange_mesno(1, sword, 2, 1, kind), 1204) << "to a dead member's empty slot";

    // Into a full bag: nothing moves and item selection takes over.
    for (auto& entry : items.Bag()) entry = {static_cast<std::int16_t>(kCoat), 999};
    SelectItem(1, 0);
    Command(2);
    for (int frame = 0; frame < 10 && !keys().IsActiveKey("k_fld_itemcmd_transfer"); ++frame) Frame();
    Cursor("k_fld_itemcmd_transfer").pos = {0, 4};  // the bag's tab, after the four members
    Frame();                                        // the main event starts again
    Frame();
    EXPECT_TRUE(keys().IsActiveKey("k_fld_itemsel")) << keys().GetActiveKeyName();
    EXPECT_EQ(items.GetItemListNo(1, 0), kSword);
}

// Declining goes back to the item list: the command state would otherwise ask the same question again at once.
TEST_F(FieldItems, ADeclinedDiscardAsksNoMoreAndAnAcceptedOneThrowsTheItemAway) {
    party.GetItem(0, kHerb, 1);
    const auto ask = [&](int answer) {
        SelectItem(0, 0);
        Command(5);
        ASSERT_TRUE(keys().IsActiveKey("k_fld_trush")) << keys().GetActiveKeyName();
        EXPECT_EQ(Shown(), 1010);
        Frame();  // the question is read and the choice opens
        MessageWindowControl::LastSelectButton = answer;
        Frame();
        Frame();
    };
    ask(1);
    EXPECT_TRUE(keys().IsActiveKey("k_fld_itemsel")) << keys().GetActiveKeyName();
    Frame();
    EXPECT_TRUE(keys().IsActiveKey("k_fld_itemsel")) << "asked again: " << keys().GetActiveKeyName();
    EXPECT_EQ(items.GetItemListNo(0, 0), kHerb);

    ask(0);
    EXPECT_EQ(Shown(), 1011);
    EXPECT_EQ(fldcmd_item::state().trush_progress, fldcmd_item::TRUSH_PROG_MESSAGE_MODEL_WAIT);
    EXPECT_LE(items.GetItemListNo(0, 0), 0);
}

TEST_F(FieldItems, AReturnItemRefusedByTheSceneLeavesTheMenuOpen) {
    kxCScene& scene = mloop::GetMainScene();
    MKEY_FUNC_ARG arg(nullptr, &keys());
    for (const bool forbidden : {true, false}) {
        scene.SetRecallFlag(forbidden ? 1 : 0);
        fldcmd_item::state().item_action_itemno = 203;
        fldcmd_item::_KEY_FIELD_CMD_ITEMUSE_DECIDE_KEYINIT(arg, nullptr);
        EXPECT_EQ(field_use_item::action_error_result(), forbidden ? 0 : 1) << forbidden;
        EXPECT_EQ(field_use_item::EndFieldItemUse(scene), forbidden ? 0 : 1) << forbidden;
    }
    scene.SetRecallFlag(0);
}

}  // namespace
}  // namespace kx
