/*
 * Tests the field command menu in two parts: the table that binds key states and events to
 * handlers, and the running mode that uses it. The table tests read the packed data and feed small
 * JSON texts to the loader. The mode tests open the menu through FieldCommands and run it frame by
 * frame, following the current event from the data load through the main command to the wait that
 * returns to the field. Timing is part of what they check, since keys and events that are set in
 * one frame may take effect only in a later one.
 */
#include "app/app.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/main_draw_info.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/kx_battle.hpp"
#include "field/chara/camera_control.hpp"
#include "menu/legacy/fldcmd_item.hpp"
#include "menu/legacy/kx_command_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/normal_cmd.hpp"
#include "port/mglib.hpp"
#include "save/kx_save_data.hpp"
#include "support/errors.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

using touch_normal_cmd_fctbl::LoadFieldKeyTable;
using touch_normal_cmd_fctbl::menu_field_event;
using touch_normal_cmd_fctbl::mkey_field_main;

// The two draw-info bits that the open menu sets together and clears on its way back to the field.
constexpr int kMenuDrawBits = MAIN_DRAW_INFO::MAIN_ALLDRAWOFF | MAIN_DRAW_INFO::MAIN_CHARASTEPOFF;

// Passes the text's bytes to the loader without copying them. The name given here is the one its
// error messages must begin with.
bool Load(std::string_view json) {
    return LoadFieldKeyTable(std::span(reinterpret_cast<const std::uint8_t*>(json.data()), json.size()), "keys.json");
}

TEST(FieldKeyTable, ThePackedTableHoldsThirtyStatesAndTwentyTwoEventsInOrder) {
    test::TestEngine engine;
    const auto states = mkey_field_main();
    // An ASSERT, since first(30) and the indexed reads below are undefined on a shorter table.
    ASSERT_EQ(states.size(), 31u) << "30 states and the one that ends them";
    EXPECT_TRUE(states.back().name.empty());
    int bindings = 0;
    for (const MKEY_CTRL_DEF& def : states.first(30)) {
        ASSERT_FALSE(def.call_fnc.empty()) << def.name;
        // The bindings of a state end with an entry whose input is -1. It is left out of the count
        // below, hence the minus one.
        EXPECT_EQ(def.call_fnc.back().call_input, -1) << def.name;
        bindings += static_cast<int>(def.call_fnc.size()) - 1;
        // The file gives two limits for a state, and the other two fields stay zero.
        EXPECT_EQ(def.grid_wh.s2, 0);
        EXPECT_EQ(def.grid_wh.s3, 0);
    }
    EXPECT_EQ(bindings, 95);
    // A few states with their limits and first binding, from the start, the middle and the end.
    const struct {
        int index;
        std::string_view name;
        int s0, s1, first_input;
    } kStates[] = {{0, "k_fld_main", 3, 0, 49},        {2, "k_fld_itemsel", 3, 2, 1004},
                   {3, "k_fld_itemcmd", 0, 4, 1003},   {18, "k_tac_equip", 3, 2, 1004},
                   {26, "k_field_jumpto", 0, 7, 1003}, {29, "k_fld_curse_mes", 0, 0, 1003}};
    for (const auto& expected : kStates) {
        const MKEY_CTRL_DEF& def = states[static_cast<std::size_t>(expected.index)];
        EXPECT_EQ(def.name, expected.name);
        EXPECT_EQ(def.grid_wh.s0, expected.s0) << def.name;
        EXPECT_EQ(def.grid_wh.s1, expected.s1) << def.name;
        EXPECT_EQ(def.call_fnc.front().call_input, expected.first_input) << def.name;
    }
    // The handler named OK_2 of the command state runs every step.
    EXPECT_EQ(states[3].call_fnc[1].call_input, menu_ctrl::MKEYFUNC_CALLINPUT_ID_ALWAYS);
    EXPECT_EQ(states[3].call_fnc[1].func, &fldcmd_item::_KEY_FIELD_CMD_ITEMCMD_OK_2);

    // The events are stored in an order that is not numeric, for instance 2, 5, 3, so the list is
    // compared as it stands. The closing 0 marks the end and is no event.
    std::vector<int> ids;
    for (const MEVENT_DRIVEN_TBL& event : menu_field_event()) ids.push_back(event.event_id);
    EXPECT_EQ(ids,
              (std::vector<int>{1, 2, 5, 3, 4, 6, 8, 10, 9, 7, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 0}));
    EXPECT_EQ(menu_field_event()[0].event_func, &normal_cmd::_EVM_FIELD_CMD_MAIN_DRIVE);

    mgCMemory stack;
    TouchCMenuPartsCtrlIF keys;
    keys.Initialize();
    keys.SetUserStack(&stack, 128);
    // The key control gets its memory before the table. The lookups by name below then work on the
    // packed states.
    keys.SetBaseKeyTbl(states, nullptr);
    EXPECT_NE(keys.SerachKey("k_fld_talk"), nullptr);
    EXPECT_EQ(keys.SerachKey("k_fld_sts_main"), nullptr) << "the jump table names it, the key table has none";
    EXPECT_EQ(keys.SerachKey("k_fld_misc_main"), nullptr);
    CMenuEventDriven driver;
    driver.Initialize();
    driver.EntryEvent(menu_field_event());
    // Id 0 belongs to the end mark, so a search for it must find nothing, just like 23, which lies
    // past the last event.
    EXPECT_EQ(driver.SearchEvent(0), nullptr);
    EXPECT_EQ(driver.SearchEvent(23), nullptr);
    ASSERT_NE(driver.SearchEvent(22), nullptr);
}

TEST(FieldKeyTable, AFileTheGameCannotBindIsRefusedWithItsPath) {
    // Each text breaks one rule: an unknown key handler, an unknown event handler, the end marks 0
    // and -1 used as real entries, a state name given twice, an empty name, which would also read
    // as the end of the table, and a top level that is not an object.
    for (
        const std::string_view json : {
            R"({"states": [{"name": "a", "limits": [0, 0], "bind": [[1003, "_KEY_NO_SUCH_HANDLER"]]}], "events": []})",
            R"({"states": [], "events": [[1, "normal_cmd::_EVM_NO_SUCH_EVENT"]]})",
            R"({"states": [], "events": [[0, "normal_cmd::_EVM_FIELD_CMD_MAIN_DRIVE"]]})",
            R"({"states": [{"name": "a", "limits": [0, 0], "bind": [[-1, "_KEY_FIELD_CMD_MAIN_OK_2"]]}], "events": []})",
            R"({"states": [{"name": "a", "limits": [0, 0], "bind": []}, {"name": "a", "limits": [0, 0], "bind": []}],
                 "events": []})",
            R"({"states": [{"name": "", "limits": [0, 0], "bind": []}], "events": []})",
            R"([1, 2])",
        }) {
        EXPECT_FALSE(Load(json)) << json;
        // With a start position of 0, rfind matches only at the very beginning, so this asks
        // whether the message starts with the path. Taking the text also empties it for the next
        // case.
        EXPECT_EQ(test::TakeErrorText().rfind("keys.json", 0), 0u) << json;
    }
    // The same shape with valid contents is accepted, which shows that the refusals above come
    // from the single wrong entry in each text.
    EXPECT_TRUE(Load(
        R"({"states": [{"name": "a", "limits": [2, 1], "bind": [[49, "_KEY_FIELD_CMD_MAIN_OK_2"]]}], "events": []})"));
}

// The field command mode opened as the field's menu button opens it, over the sample's new game.
struct FieldCommands {
    // Has no closing counterpart: a test that opens the mode has to call KXCommandExit itself,
    // also before opening it again.
    FieldCommands() {
        kx_menu::StaticInit();
        kx_menu::KXCommandLoad(&fixed, 196, 11, 208);
        test::TakeErrorText();  // the test data may lack the menu pack
        camera = engine::MakeRef<CCameraControl>();
        mloop::GetMainScene().AssignCamera(CameraID::MAIN, camera);
    }
    bool Open() { return engine.Finish(kx_menu::KXCommandInit(KX_CMD_FIELD)); }
    // One frame of the open menu, as the field loop runs it.
    int Frame() {
        // The key step's result is kept and returned after the draw, so the frame is drawn even
        // when the step ends the menu.
        const int result = kx_menu::KXCommandKey();
        kx_menu::KXCommandDraw();
        return result;
    }
    static CMenuPartsCtrlIF& keys() { return *kx_menu::GetMenuCtrlIF(); }
    static CMenuEventDriven& driver() { return *kx_menu::GetMenuDriver(); }

    test::TestEngine engine;
    mgCMemory fixed;
    Ref<CCameraControl> camera;
};

TEST(FieldCommandMain, TheModeLoadsItsDataOpensTheMainCommandAndGoesBackToTheField) {
    FieldCommands menu;
    ASSERT_TRUE(menu.Open());
    // Opening only starts the data load. The main command becomes the active key a few frames
    // later.
    EXPECT_EQ(menu.driver().NowEventId(), MENUEVID_NMLCMD_DATALOAD);
    EXPECT_FALSE(normal_cmd::check_field_allcmd_cancel()) << "the data load keeps the commands open";

    // The phone's menu stays closed, so once the main command runs the mode heads back to the field.
    int frames = 0;
    // The limit of 10 frames keeps a menu that never gets there from hanging the test; the ASSERT
    // after the loop then reports it.
    while (!menu.keys().IsActiveKey("k_fld_main") && frames < 10) {
        EXPECT_EQ(menu.Frame(), KX_CMDLOOP_CONTINUE);
        ++frames;
    }
    ASSERT_TRUE(menu.keys().IsActiveKey("k_fld_main")) << "the two files are absent, and nothing waits for them";
    EXPECT_LE(frames, 3);
    EXPECT_EQ(menu.keys().GetActiveKeyStatus(), MKEY_SET_STATUS::SUCCESS);
    // A newly set key is active but not yet usable. It becomes ready at the next Update, which the
    // test calls by hand below to see the change on its own.
    EXPECT_FALSE(menu.keys().IsActiveKeyReadyToUse("k_fld_main")) << "set in this frame";
    EXPECT_EQ(kx_main::GetMainDrawInfo().MainOffBit & kMenuDrawBits, kMenuDrawBits);
    // The open menu lowers the frame rate to 15. The end of the test checks that the application's
    // own rate is back.
    EXPECT_EQ(mglib::mgGetDrawManager().GetFrameRate60(), eFRAMERATE::FRMRATE_15);

    menu.keys().Update();
    EXPECT_TRUE(menu.keys().IsActiveKeyReadyToUse("k_fld_main"));
    EXPECT_EQ(menu.Frame(), KX_CMDLOOP_CONTINUE);  // phase 2 queues the main event
    EXPECT_EQ(menu.Frame(), KX_CMDLOOP_CONTINUE);  // which starts
    EXPECT_EQ(menu.driver().NowEventId(), MENUEVID_NMLCMD_MAIN);

    EXPECT_EQ(menu.Frame(), KX_CMDLOOP_CONTINUE) << "the return is driven at once";
    EXPECT_EQ(menu.driver().NowEventId(), MENUEVID_NMLCMD_RECOVER_WAIT);
    EXPECT_EQ(menu.Frame(), KX_CMDLOOP_CONTINUE);
    // The return takes two more frames: the first still continues, and the second ends the loop
    // with drawing and frame rate restored.
    EXPECT_EQ(menu.Frame(), KX_CMDLOOP_END);
    EXPECT_EQ(kx_main::GetMainDrawInfo().MainOffBit & kMenuDrawBits, 0);
    EXPECT_EQ(mglib::mgGetDrawManager().GetFrameRate60(), App::FrameRate60);
    kx_menu::KXCommandExit();
}

TEST(FieldCommandMain, AnAfterActionMessageRunsItsEventAndAnUnknownOneKeepsTheReturnWaiting) {
    FieldCommands menu;
    ASSERT_TRUE(menu.Open());
    // Holy water: its message comes through the message event with the action 697.
    normal_cmd::SetDrawCommandAfterActionMessage(normal_cmd::CMDAFTER_ACTIONMES_SEISUI);
    normal_cmd::SetDrawCommandAfterActionID(697);
    normal_cmd::SetDrawCommandAfterMesUnitId(0);
    menu.driver().Drive(MENUEVID_NMLCMD_RECOVER_WAIT, true);
    EXPECT_EQ(menu.Frame(), KX_CMDLOOP_CONTINUE);  // the return steps, then the after-action is due
    EXPECT_EQ(menu.Frame(), KX_CMDLOOP_CONTINUE);
    EXPECT_EQ(menu.driver().NowEventId(), MENUEVID_ACTION_AFTER_MES);
    // The message was set for unit 0, so it is this combatant that must carry the action id.
    const BTL_CHARA_INFO* hero = kx_battle::btlChrMan().GetCharaInfoPtrScene(0);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->ai_params.action_id, 697);
    int result = KX_CMDLOOP_CONTINUE;
    // Stops at the first result other than CONTINUE, or after 10 frames, so that a message that
    // never ends fails the check below and does not loop for good.
    for (int frame = 0; frame < 10 && result == KX_CMDLOOP_CONTINUE; ++frame) result = menu.Frame();
    EXPECT_EQ(result, KX_CMDLOOP_END);
    kx_menu::KXCommandExit();

    ASSERT_TRUE(menu.Open());
    normal_cmd::SetDrawCommandAfterActionMessage(static_cast<normal_cmd::eCMDAFTER_ACTIONMES>(7));
    menu.driver().Drive(MENUEVID_NMLCMD_RECOVER_WAIT, true);
    // Type 7 is none of the known messages. No event is started for it, and the menu neither moves
    // on nor ends while it is pending.
    for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(menu.Frame(), KX_CMDLOOP_CONTINUE);
    EXPECT_EQ(menu.driver().NowEventId(), MENUEVID_NMLCMD_RECOVER_WAIT) << "type 7 names no event";
    // Clears the pending type before the menu is closed, so that it does not hold up a later
    // return.
    normal_cmd::SetDrawCommandAfterActionMessage(normal_cmd::CMDAFTER_ACTIONMES_NONE);
    kx_menu::KXCommandExit();
}

}  // namespace
}  // namespace kx
