/*
 * Drives the menu's key-state controller and the event driver with small handler tables, and
 * checks which handlers run, in what order and with what result. Handlers of the two test states
 * write to a shared log, which Controller empties before it sets up a controller over those
 * states. A frame latches the requested buttons, clears the frame bits and then steps, so a test
 * that wants to see a single frame enters its state first and empties the log afterwards. The
 * event tests at the end have a table, a driver and a call list of their own.
 */
#include "app/input/game_pad.hpp"
#include "app/input/pad_control.hpp"
#include "app/input/pad_def.hpp"
#include "app/mloop.hpp"
#include "menu/legacy/menu_event_driven.hpp"
#include "menu/legacy/menu_parts_ctrl_if.hpp"
#include "port/mg_memory.hpp"
#include "support/errors.hpp"

namespace kx {
namespace {

using menu_ctrl::MKEYFUNC_CALLINPUT_ID_ALWAYS;
using menu_ctrl::MKEYFUNC_CALLINPUT_ID_INIT;
using menu_ctrl::MKEYFUNC_CALLINPUT_ID_INIT_RESET;
using menu_ctrl::MKEYFUNC_CALLINPUT_ID_LR_SP;
using pad_def::BTN_CMD_CANCEL_2;
using pad_def::BTN_CMD_OK_2;
using pad_def::BTN_MAINCMD_PAGECHNG;

// What the handlers saw, in order.
struct Log {
    // Record adds one entry to both lists, so the same index in calls and statuses describes the
    // same handler call.
    std::vector<std::string> calls;
    std::vector<MKEY_SET_STATUS> statuses;
    int page_result = 1;
};
// Handlers are plain functions and get no test object, so they reach their log through this one
// shared instance.
Log& log() { return engine::Immortal<Log>(); }

// The status is read at the moment of the call, which is how a test can tell RESET from INIT
// although both are over when SetActiveKey returns.
int Record(MKEY_FUNC_ARG& arg, std::string_view what, int result) {
    log().calls.emplace_back(what);
    log().statuses.push_back(arg.pCtrlIF->GetActiveKeyStatus());
    return result;
}

// State "menu": its decide handler takes the press, its cancel handler would too.
int MenuReset(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager*) { return Record(arg, "reset", 0); }
int MenuInit(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager*) { return Record(arg, "init", 0); }
int MenuPage(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager*) { return Record(arg, "page", log().page_result); }
int MenuOk(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager*) { return Record(arg, "ok", 1); }
int MenuCancel(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager*) { return Record(arg, "cancel", 1); }
// State "list": its decide handler goes back to "menu" and reports nothing handled, so the walk goes on.
int ListAlways(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager*) { return Record(arg, "always", 1); }
// The state changes before the call is recorded, so the init handler of "menu" logs ahead of "list
// ok". As the result is 0, it is the state change that keeps ListCancel from running.
int ListOk(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager*) {
    arg.pCtrlIF->SetActiveKey("menu");
    return Record(arg, "list ok", 0);
}
int ListCancel(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager*) { return Record(arg, "list cancel", 1); }

// Row order decides between keys pressed together: OK stands before cancel and wins. The row with
// id -1 ends the table.
constexpr MENU_FUNC_TABLE kMenu[] = {{MKEYFUNC_CALLINPUT_ID_INIT_RESET, MenuReset},
                                     {MKEYFUNC_CALLINPUT_ID_INIT, MenuInit},
                                     {MKEYFUNC_CALLINPUT_ID_LR_SP, MenuPage},
                                     {BTN_CMD_OK_2, MenuOk},
                                     {BTN_CMD_CANCEL_2, MenuCancel},
                                     {-1, nullptr}};
constexpr MENU_FUNC_TABLE kList[] = {
    {MKEYFUNC_CALLINPUT_ID_ALWAYS, ListAlways}, {BTN_CMD_OK_2, ListOk}, {BTN_CMD_CANCEL_2, ListCancel}, {-1, nullptr}};
// The second number of the limits is the last row: "list" has 5, so its cursor runs over rows 0 to
// 5.
const MKEY_CTRL_DEF kStates[] = {{"menu", {3, 0, 0, 0}, kMenu}, {"list", {0, 5, 0, 0}, kList}, {"", {}, {}}};

struct Controller {
    Controller() {
        // This also puts page_result back to 1, so no test inherits the value of another.
        log() = {};
        keys.Initialize();
        // The slots have to be there before the table is set, since a table with more states than
        // slots is cut. Eight are plenty for these two.
        keys.SetUserStack(&stack, 8);
        keys.SetBaseKeyTbl(kStates, nullptr);
    }
    // The keys read as pressed from the pad control's next latch.
    void Press(std::initializer_list<int> buttons) {
        for (const int button : buttons) mloop::GetMainPadCtrl().SetBtnRequest(button, true);
        mloop::GetMainPadCtrl().Update(mloop::GetMainGamePad());
    }
    // One frame of the command menu: the frame bits are cleared, then the step runs.
    void Frame(std::initializer_list<int> buttons = {}) {
        // The buttons are latched before the step that reads them, and Update comes before KeyStep
        // because a state set under the current frame bits is not yet ready to use.
        Press(buttons);
        keys.Update();
        keys.KeyStep();
    }

    // Declared ahead of keys, so it is built first and destroyed last, and the controller's stack
    // outlives the controller.
    mgCMemory stack;
    TouchCMenuPartsCtrlIF keys;
};

TEST(KeyStates, EnteringWithResetRunsResetThenInitAndIsReadyFromTheNextFrame) {
    Controller c;
    // The cursor is moved off column 0 before the state is entered, so the 0 checked below must
    // come from the reset.
    c.keys.GetEnvOrder("menu")->pos = {2, 0};
    ASSERT_TRUE(c.keys.SetActiveKey("menu", true));
    EXPECT_EQ(log().calls, (std::vector<std::string>{"reset", "init"}));
    EXPECT_EQ(log().statuses, (std::vector{MKEY_SET_STATUS::RESET, MKEY_SET_STATUS::INIT}));
    EXPECT_EQ(c.keys.GetActiveKeyStatus(), MKEY_SET_STATUS::SUCCESS);
    EXPECT_EQ(c.keys.GetEnv()->pos.x, 0) << "a reset puts the cursor home";
    EXPECT_FALSE(c.keys.IsActiveKeyReadyToUse("menu"));
    c.keys.Update();
    EXPECT_TRUE(c.keys.IsActiveKeyReadyToUse("menu"));
    EXPECT_FALSE(c.keys.IsActiveKeyReadyToUse("list"));
}

TEST(KeyStates, OnlyTheFirstBindingOfTwoPressedKeysRuns) {
    Controller c;
    c.keys.SetActiveKey("menu");
    log() = {};
    // Cancel is requested first on purpose: the order of the table counts, not the order of the
    // presses.
    c.Frame({BTN_CMD_CANCEL_2, BTN_CMD_OK_2});
    EXPECT_EQ(log().calls, std::vector<std::string>{"ok"});
}

TEST(KeyStates, AStateChangeStopsTheRestOfTheFrame) {
    Controller c;
    c.keys.SetActiveKey("list");
    c.Frame();  // the state was set in this frame's bits: nothing runs until they are cleared
    log() = {};
    // "always" runs first, and its result of 1 does not block the pad keys. The OK handler then
    // enters "menu" without a reset, which logs "init" alone, and the pressed cancel key finds the
    // walk already stopped.
    c.Frame({BTN_CMD_OK_2, BTN_CMD_CANCEL_2});
    EXPECT_EQ(log().calls, (std::vector<std::string>{"always", "init", "list ok"}));
    EXPECT_TRUE(c.keys.IsActiveKey("menu"));
    EXPECT_FALSE(c.keys.IsActiveKeyReadyToUse("menu"));
}

TEST(KeyStates, OnlyAPageChangeResultOfOneBlocksThePadKeys) {
    for (const auto& [page_result, expected] :
         {std::pair{1, std::vector<std::string>{"page"}}, std::pair{2, std::vector<std::string>{"page", "ok"}}}) {
        Controller c;
        c.keys.SetActiveKey("menu");
        c.Frame();
        // Replaced after the state was entered, because entering logs "init"; naming one field
        // leaves both lists empty.
        log() = {.page_result = page_result};
        c.Frame({BTN_MAINCMD_PAGECHNG, BTN_CMD_OK_2});
        EXPECT_EQ(log().calls, expected) << "page result " << page_result;
    }
}

TEST(KeyStates, AnUnknownNameFailsAndKeepsTheOldStateWithoutAName) {
    Controller c;
    c.keys.SetActiveKey("menu");
    // This makes "menu" ready, so that it is no longer ready further down is the work of the
    // failed call and not of a state just entered.
    c.keys.Update();
    EXPECT_FALSE(c.keys.SetActiveKey("k_fld_sts_main"));
    EXPECT_EQ(c.keys.GetActiveKeyStatus(), MKEY_SET_STATUS::FAILURE);
    EXPECT_TRUE(c.keys.IsActiveKey("menu"));
    EXPECT_FALSE(c.keys.IsActiveKeyReadyToUse("menu"));
    EXPECT_FALSE(c.keys.IsActiveKeyReadyToUse(""));
    EXPECT_FALSE(c.keys.SetActiveKey(""));
    EXPECT_EQ(c.keys.GetDef(), nullptr) << "an empty name leaves no state active";
}

TEST(KeyStates, AStepWithoutAnActiveStateDoesNothing) {
    Controller c;
    // -1 tells a step without an active state.
    EXPECT_EQ(c.keys.KeyStep(), -1);
    TouchCMenuPartsCtrlIF bare;  // not even a table
    EXPECT_EQ(bare.KeyStep(), -1);
    EXPECT_TRUE(log().calls.empty());
}

TEST(KeyStates, ATableLongerThanTheSlotsIsCutAndReported) {
    // Set up without Controller, whose eight slots would hold both states. With one slot the first
    // state of the table stays and the second cannot be found.
    mgCMemory stack;
    TouchCMenuPartsCtrlIF keys;
    keys.SetUserStack(&stack, 1);
    keys.SetBaseKeyTbl(kStates, nullptr);
    EXPECT_NE(keys.SerachKey("menu"), nullptr);
    EXPECT_EQ(keys.SerachKey("list"), nullptr);
    EXPECT_NE(test::TakeErrorText().find("more states"), std::string::npos);
}

TEST(KeyStates, CursorLimitsAndPageMoves) {
    Controller c;
    c.keys.SetActiveKey("list");
    // A reference to the active state's own cursor, so what is written here is what the controller
    // works on.
    MKEY_CTRL_ENV& env = *c.keys.GetEnv();
    MKEY_FUNC_ARG none(nullptr, &c.keys);
    EXPECT_EQ(none.ResetSelectOver(true), 0) << "no cursor";

    struct Case {
        Short2 pos, wpos;
        bool loop;
        Short2 pos_after, wpos_after;
    };
    // The list has one column and rows 0 to 5.
    for (const Case& k : {Case{{0, 6}, {0, 0}, true, {0, 0}, {0, 0}}, Case{{0, 4}, {0, 3}, false, {0, 5}, {0, 0}},
                          Case{{-1, 2}, {0, 0}, true, {0, 2}, {0, 0}}, Case{{0, -1}, {0, 0}, true, {0, 5}, {0, 0}}}) {
        // With looping, row 6 wraps to 0, row -1 to 5 and column -1 to the one column. Without it,
        // row 4 with wpos 3 stops at row 5 with wpos 0: row 4 alone is within the limits, so wpos
        // counts too.
        env.pos = k.pos;
        env.wpos = k.wpos;
        MKEY_FUNC_ARG now(engine::MakeRef<MKEY_CTRL_ENV>(env), &c.keys);
        now.ResetSelectOver(k.loop);
        EXPECT_EQ(now.p_now->pos.y, k.pos_after.y) << k.pos.x << "," << k.pos.y;
        EXPECT_EQ(now.p_now->pos.x, k.pos_after.x);
        EXPECT_EQ(now.p_now->wpos.y, k.wpos_after.y);
    }

    env.pos = {0, 4};
    env.wpos = {};
    // The up bit sends the cursor from row 4 to the last row, 5, and with 3 as the first argument
    // wpos.y ends at 2.
    c.keys.SetOverFlowStatus(MKEY_OVER_UP | MKEY_OVER_DOWN);  // only the first bit acts
    EXPECT_TRUE(c.keys.CheckOverFlowStatus(3, 1));
    EXPECT_EQ(env.pos.y, 5);
    EXPECT_EQ(env.wpos.y, 2);
}

// The event driver, on a table of its own.
struct Events {
    // fast is true for an event's start call and false for its frame calls; arg is the
    // next_event_id it was given.
    struct Call {
        int id, arg;
        bool fast;
        friend bool operator==(const Call&, const Call&) = default;
    };
    static std::vector<Call>& calls() { return engine::Immortal<std::vector<Call>>(); }
    static CMenuEventDriven& driver() { return engine::Immortal<CMenuEventDriven>(); }

    // One function per table row, with the id and result fixed at compile time, since a row holds
    // just a function pointer.
    template <int Id, int Result>
    static int Event(MEVENT_DRIVEN_ARG arg, bool fast) {
        calls().push_back({Id, arg.next_event_id, fast});
        if (Id == 12 && !fast) driver().Drive(1, false);  // hands over to event 1 from inside its frame
        return Result;
    }

    // The row with id 0 ends the table, so event 9 behind it cannot be driven.
    static constexpr MEVENT_DRIVEN_TBL kTable[] = {
        {1, Event<1, 0>}, {5, Event<5, 0>}, {12, Event<12, 7>}, {0, nullptr}, {9, Event<9, 0>}};

    Events() {
        calls().clear();
        // The driver is shared by the tests and would otherwise keep the table and the running
        // event of the one before.
        driver().Initialize();
    }
};

TEST(MenuEvents, StepWithoutATableReportsAnEnd) {
    Events e;
    EXPECT_EQ(Events::driver().Step(), 1);
    EXPECT_FALSE(Events::driver().Drive(1, false));
    // With nothing running the answer for 5 is true; the next test gets false for 5 while event 12
    // runs.
    EXPECT_TRUE(Events::driver().IsCheckDriveEvent(5));
}

TEST(MenuEvents, ADriveInsideAFrameCallStartsOnTheNextStep) {
    Events e;
    CMenuEventDriven& driver = Events::driver();
    driver.EntryEvent(Events::kTable);
    EXPECT_EQ(driver.Step(), 0) << "nothing runs or is queued";
    // With false the event is just queued: the first Step makes its start call, the second its
    // frame call, and the third starts event 1.
    ASSERT_TRUE(driver.Drive(12, false));
    EXPECT_EQ(driver.Step(), 7);  // the start call
    EXPECT_TRUE(driver.IsCheckDriveEvent(12));
    EXPECT_FALSE(driver.IsCheckDriveEvent(5));
    EXPECT_EQ(driver.Step(), 7) << "event 12's frame result stands, though it drove event 1";
    EXPECT_EQ(driver.Step(), 0);
    EXPECT_EQ(driver.NowEventId(), 1);
    EXPECT_EQ(Events::calls(), (std::vector<Events::Call>{{12, 0, true}, {12, 0, false}, {1, 0, true}}));
}

TEST(MenuEvents, ADriveWithItsFlagRunsAtOnceWithItsId) {
    Events e;
    CMenuEventDriven& driver = Events::driver();
    driver.EntryEvent(Events::kTable);
    ASSERT_TRUE(driver.Drive(5, true));
    // The handler ran inside Drive, without a Step, and got its own id 5 as argument, where a
    // queued event gets 0.
    EXPECT_EQ(Events::calls(), (std::vector<Events::Call>{{5, 5, true}}));
    EXPECT_EQ(driver.IsCheckDriveEvent_2(5), 1);
    EXPECT_FALSE(driver.Drive(9, true)) << "the table ends at its first entry of id 0";
    EXPECT_EQ(driver.NowEventId(), 5) << "a failed drive leaves the running event";
}

}  // namespace
}  // namespace kx
