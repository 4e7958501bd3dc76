#include <functional>

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/kx_main_state.hpp"
#include "app/input/kx_cmdarg.hpp"
#include "app/input/pad_control.hpp"
#include "app/input/pad_def.hpp"
#include "app/input/touch_game_utility.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "field/map/kx_mapjump.hpp"
#include "menu/field/field_menu_command.hpp"
#include "menu/legacy/fieldcmd/field_talk_mes.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/normal_cmd.hpp"
#include "save/kx_save_data.hpp"
#include "script/script_func.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"
#include "text/message.hpp"
#include "ui/message/message_window_utility.hpp"
#include "ui/message/null_message_control.hpp"

namespace kx {
namespace {

constexpr int kLinenSmock = 119;
constexpr int kHero = 0;
// The programs of tests/content/interior_resume/m01i01.kxs: the town's door into the reeve's house, and a save for a
// resume followed by the title.
constexpr int kWayIn = 200, kSaveAndQuit = 530;

CMenuPartsCtrlIF& Keys() { return *kx_menu::GetMenuCtrlIF(); }
MKEY_CTRL_ENV& Cursor(std::string_view state) { return *Keys().GetEnvOrder(state); }

// A new party in Larkmead hands the hero's smock to the bag through the field commands, driven as the phone's tools
// screen drives them, and walks on with it there.
TEST(FieldCommandsInTheField, TheHeroPassesTheSmockToTheBagAndTheLoopWalksOn) {
    test::TestField field{"m01", 0, {"interior_resume"}};
    field.Step(5);
    CUserData& party = kx_main::SaveData().UserData;
    ASSERT_EQ(party.GetNowEquipNo(kHero, EQUIP_ITEM_DRESS), kLinenSmock);
    int smock = -1;
    for (int slot = 0; slot < 12 && smock < 0; ++slot)
        if (party.PartyItemData.GetItemListNo(kHero, slot) == kLinenSmock) smock = slot;
    ASSERT_GE(smock, 0);
    const int held = party.IsHaveItem(kLinenSmock);  // the other members' smocks count too

    // The menu button: the phone menu opens and the field loop opens the field commands behind it.
    TouchGameUtility::fieldMenuOpened = true;
    FieldMenuCommand bridge;
    bridge.Init();
    kx_main::KxMenuInfoPtr()->callmode = KX_CMD_FIELD;
    kx_main::state().NextMenuMode = LM::LM_MENU;
    kx_main::SetMainLoopMode(LM::LM_MENU_OPENWAIT);
    const auto ready = [](std::string_view state) { return [state] { return Keys().IsActiveKeyReadyToUse(state); }; };
    const auto active = [](std::string_view state) { return [state] { return Keys().IsActiveKey(state); }; };
    // The phone's press: one request, then the frames until what it leads to.
    const auto press = [&](int key, const std::function<bool()>& done) {
        bridge.SetBtnCmd(key);
        return field.StepUntil(done, 6);
    };
    ASSERT_TRUE(field.StepUntil(ready("k_fld_main"), 30));
    // The main event takes the keys from its second step on.
    ASSERT_TRUE(field.StepUntil([] { return kx_menu::GetMenuDriver()->NowEventId() == MENUEVID_NMLCMD_MAIN; }, 5));
    field.Step(2);

    Cursor("k_fld_main").pos = {1, 0};
    ASSERT_TRUE(press(pad_def::BTN_CMD_OK_2, active("k_fld_itemsel")));
    Cursor("k_fld_item_main").pos = {0, 0};
    Cursor("k_fld_itemsel").pos = {static_cast<std::int16_t>(smock % 4), static_cast<std::int16_t>(smock / 4)};
    Cursor("k_fld_itemcmd_transfer").pos = {0, 4};
    ASSERT_TRUE(press(pad_def::BTN_CMD_OK_2, active("k_fld_itemcmd")));
    Cursor("k_fld_itemcmd").pos = {0, 2};
    ASSERT_TRUE(press(pad_def::BTN_CMD_OK_2, [] {
        return kx_menu::GetMenuDriver()->NowEventId() == MENUEVID_ITEMHANDINIT_ANIME;
    })) << "the hand-over";
    ASSERT_TRUE(field.StepUntil([] { return normal_cmd::LastTalkMessage() == 1206; }, 120));
    EXPECT_FALSE(normal_cmd::TalkMessage()->Control().As<NullMessageControl>()) << "shown on the message window";
    EXPECT_FALSE(MessageWindowUtility::IsWindowClosed());
    EXPECT_EQ(party.GetNowEquipNo(kHero, EQUIP_ITEM_DRESS), 0) << "it went to the bag unequipped";
    EXPECT_EQ(party.CountNumItemNo(4, kLinenSmock), 1);

    // One tap on the message window, once its text is out.
    field.Step(30);
    field.Tap({320.0f, 480.0f});
    ASSERT_TRUE(field.StepUntil(ready("k_fld_itemsel"), 60)) << Keys().GetActiveKeyName();
    EXPECT_EQ(party.IsHaveItem(kLinenSmock), held) << "nothing lost, nothing made";

    // Two cancels: out of the items, out of the commands; the field loop walks again.
    ASSERT_TRUE(press(pad_def::BTN_CMD_CANCEL_2, active("k_fld_main")));
    ASSERT_TRUE(press(pad_def::BTN_CMD_CANCEL_2,
                      [] { return kx_menu::GetMenuDriver()->NowEventId() == MENUEVID_NMLCMD_RECOVER_WAIT; }));
    TouchGameUtility::fieldMenuOpened = false;  // the phone menu closes with it
    ASSERT_TRUE(field.StepUntil([] { return kx_main::MainLoopMode() == LM::LM_WALK; }, 10));
    EXPECT_EQ(party.IsHaveItem(kLinenSmock), held);
    EXPECT_EQ(party.CountNumItemNo(4, kLinenSmock), 1);
    EXPECT_EQ(party.GetNowEquipNo(kHero, EQUIP_ITEM_DRESS), 0);
    bridge.Term();

    // Saved inside the reeve's house and resumed from the title, the smock is still in the bag.
    const auto walking = [] { return kx_main::GetMainCtrlMode() == CM::CM_PAD && !mloop::loopInterrupt; };
    const auto run = [](int program) {
        ASSERT_GT(ScriptFunc::RunEvent(program, *kx_main::GetActiveScene()), 0);
        kx_main::SetMainCtrlMode(CM::CM_EVENT);
    };
    kx_main::GetActiveScene()->GetEventData().param.str = "m01i01";
    run(kWayIn);
    ASSERT_TRUE(field.StepUntil([&] { return kx_mapjump::NowInterior() == "m01i01" && walking(); }, 300));
    run(kSaveAndQuit);
    ASSERT_TRUE(field.StepUntil([] { return mloop::GetNowLoopNo() == KXLOOP::TITLE; }, 120));
    test::TakeErrorText();
    ASSERT_TRUE(field.ResumeSavedJourney());
    ASSERT_TRUE(field.StepUntil([&] { return kx_mapjump::NowInterior() == "m01i01" && walking(); }, 900));
    CUserData& resumed = kx_main::SaveData().UserData;
    EXPECT_EQ(resumed.CountNumItemNo(4, kLinenSmock), 1);
    EXPECT_EQ(resumed.GetNowEquipNo(kHero, EQUIP_ITEM_DRESS), 0);
    EXPECT_EQ(resumed.IsHaveItem(kLinenSmock), held);
    test::TakeErrorText();
}

}  // namespace
}  // namespace kx
