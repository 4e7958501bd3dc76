// Ending and redirecting an event, and the flags and counters that events keep.
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "event/commands/command_set.hpp"
#include "event/commands/file_read.hpp"
#include "event/ev_boot.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/c_runtime.hpp"
#include "record/btl_savedata.hpp"
#include "script/flag_shop.hpp"
#include "script/script_func.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

// Carries out the commands that end or redirect an event and those that read and write its flags
// and counters. A change of place or script is not made here: the command leaves a return code, a
// start event and, where needed, a map or script name in the shared mEvInfo. The in-field jump is
// the exception, as it loads the map itself and then queues the event. Saved values go through
// kx_main::SaveData(), while local ones live in mData(). Commands that wait are run again from
// their first line, with `call.retry` telling a first run from a later one.
constexpr int kInFieldJump = 1;
constexpr int kFramesToLoadingDisplay = 600;

// Scripts pass these as numbers, 0 for Progress up to 4 for MapCounter, so the order must stay.
// ReadScenarioPart checks against the first and last names, and a part added at the end needs that
// check moved.
enum class ScenarioPart { Progress, Chapter, BitFlag, Counter, MapCounter };

// Only records the request; the rest of the calling command still runs.
void Request(int code, int event) {
    mData().mEvInfo.in_start_event = event;
    mData().mEvInfo.ret = code;
}

void RequestMap(int code, std::string map, int event) {
    mData().mEvInfo.in_name = std::move(map);
    Request(code, event);
}

/// A map by its name or number; none for a number that no map has.
std::optional<std::string> ReadMap(ScriptCall& call) {
    // Only a number can give none. An empty string comes back as an empty name, so a check for
    // none does not catch it.
    return call.IsString() ? call.String() : kx_mapinfo::GetMapName(call.Int());
}

void QueueEvent(int event) { kx_main::EvBoot().SetBootTask(MAINCHECK_BOOTTASK::TYPE_EVENT, event); }

// Changes of place and of script.

void _GOTO_INTERIOR(ScriptCall& call) {
    // The first argument is passed over; the map is the second and the start event the optional
    // third.
    call.Skip();
    if (!call.IsInt() && !call.IsString()) call.Fail("Invalid type");
    // A number that no map has becomes an empty name here, where _MAP_JUMP fails the command
    // instead.
    const std::string map = ReadMap(call).value_or("");
    RequestMap(SPT_DEF::RET_GOTO_INTERIOR, map, call.ReadOr(SPT_DEF::START_EVENT));
}

void _GOTO_OUTSIDE(ScriptCall& call) {
    call.Skip();
    const std::string map = call.String();
    RequestMap(SPT_DEF::RET_GOTO_OUTSIDE, map, call.ReadOr(SPT_DEF::START_EVENT));
}

void _MAP_JUMP(ScriptCall& call) {
    const int mode = call.Int();
    if (!call.IsInt() && !call.IsString()) call.Fail("Invalid stack type[{}]", ToString(call.Type()));
    const auto map = ReadMap(call);
    if (!map) call.Fail("Map name is NULL");
    const int event = call.ReadOr(SPT_DEF::START_EVENT);
    // Any mode but 1 leaves the jump as a request in mEvInfo. Mode 1 stays in the field and loads
    // the map below.
    if (mode != kInFieldJump) return RequestMap(SPT_DEF::RET_MAP_JUMP, *map, event);

    const int world = call.ReadOr(0);
    // This line is reached again on each run while the load goes on, so the check on `retry` keeps
    // the loading thread from being begun twice.
    if (call.retry == 0) kx_main::BeginLoadingThread(kFramesToLoadingDisplay);
    if (call.WaitWhile(kx_fieldmap::LoadFieldBlockData(EventScene(call), *map, static_cast<FIELD_AREA>(world)) != 0))
        return;
    // Reached only once LoadFieldBlockData has returned 0, so the event is not queued before the
    // map's data is there. EndLoadingThread then closes what the first run began.
    QueueEvent(event);
    kx_main::EndLoadingThread();
}

void _GOTO_SHIP(ScriptCall& call) {
    ship_ctrl2::SetShipPositionFP(call.String());
    // Without an event argument the start event is -1, not START_EVENT as in the other changes of
    // place.
    Request(SPT_DEF::RET_GOTO_SHIP, call.ReadOr(-1));
}

void _GOTO_MENU(ScriptCall& call) {
    KX_CMDARG& menu = kx_menu::GetCmdArgInfo();
    // The loop below stores one value for each argument after the mode, so this check is what
    // keeps it inside `initvol`. If that held 4 values, 5 arguments would pass and 6 would fail.
    if (call.argc > 1 + engine::Count(menu.initvol)) call.FailArgc();
    menu.callmode = call.Read<KX_CMD>();
    for (int i = 0; call.Has(); ++i) menu.initvol[i] = call.Int();
    mData().mEvInfo.event_mode = EVENTMODE::MENU_EVENT;
}

/// Waits for good: the field game ends meanwhile.
void _GOTO_TITLE(ScriptCall& call) {
    // Raised on the first run only; later runs leave the flag as they find it.
    if (call.retry == 0) kx_main::ExitKXMainLoop = true;
    call.WaitWhile(true);
}

// Hands over just the script's name. _LOAD_SCRIPT2 also hands over its bytes, and the two
// different return codes tell the cases apart.
void _LOAD_SCRIPT(ScriptCall& call) {
    if (!call.IsString()) call.Fail("Invalid string id");
    mData().mEvInfo.redoad_script_fname = call.String();
    Request(SPT_DEF::RET_RELOAD_EVENT, call.Int());
}

void _LOAD_SCRIPT2(ScriptCall& call) {
    const auto [name, event] = call.Read<std::string, int>();
    if (name.empty()) call.Fail(" fname={}", name);
    // Until the file is in, each run ends here, before anything in mEvInfo is touched.
    if (!ReadyFileRead(name, call.retry)) return;
    const FileBytePtr script = NeedLoadBGBuff(call, name, " GetLoadBGBuff() fail");
    const auto bytes = script.Span(script.filesize);
    mData().mEvInfo.redoad_script_fname = name;
    // The bytes are copied, so the script stays whole when the file requests are dropped later.
    mData().mEvInfo.redoad_script_buff.assign(bytes.begin(), bytes.end());
    Request(SPT_DEF::RET_RELOAD_EVENT2, event);
}

void _SET_END_CODE(ScriptCall& call) {
    const int code = call.Int();
    if (code < 0 || code > SPT_DEF::RET_NUM) call.Fail(" wrong code={}", code);
    // Changes the code alone; a start event or map name recorded earlier stays in mEvInfo.
    mData().mEvInfo.ret = code;
}

void _BOOT_EVENT(ScriptCall& call) { QueueEvent(call.Int()); }

void _BOOT_EVENT_WOLF(ScriptCall& call) {
    const int event = call.Int();
    // The exchange sets the flag and gives its old value in one step. The first call queues the
    // event, and later calls do nothing for as long as the flag stays set.
    if (!std::exchange(kx_main::DarkWolfenFlag, true)) QueueEvent(event);
}

void _RUN_EVENT_BATTLE(ScriptCall& call) {
    constexpr float kRandomRange = 32767.0f;
    EV_BTL_INFO_SET battle;
    battle.tile_no = call.Int();
    battle.map_no = kx_mapinfo::SearchMapNo(call.String());
    // Without an angle, a random one in radians is taken: a rand() of 0 gives about -3.14, 16383
    // about 0 and 32767 about 3.14. Optional arguments go by position, so a script must give the
    // angle to be able to give any that follow.
    battle.map_angle =
        call.Has() ? call.Float() : static_cast<float>(Conversion::rand()) * 6.2831855f / kRandomRange - 3.1415927f;
    battle.btl_lose_off = call.ReadOr(0);
    // The type and its two values come together or not at all; without them `battle` keeps its
    // initial ones.
    if (call.Has()) std::tie(battle.btl_type, battle.val[0], battle.val[1]) = call.Read<EVBTL, int, int>();
    kx_ctrl_ext::RunKxEventBattle(battle);
}

void _GET_BATTLE_RESULT(ScriptCall& call) { call.Write(btl_ext_func::GetBattleResult()); }

// The event and its scene.

void _INITIALIZE(ScriptCall& call) {
    mData().EdEventInit();
    // The camera itself is not used here; the call is made so that the command fails when there is
    // none.
    call.Require(mData().GetActiveCamera(), "Active Camera is NULL");
}

bool _FINISH(ScriptCall&) { return mData().EdEventFinish() != 0; }

void _CLEAR_STACK(ScriptCall& call) { EventScene(call).ClearStack(call.Int()); }
void _SET_EXIT_FLAG(ScriptCall& call) { EventScene(call).SetExitFlag(call.Int() != 0); }
void _GET_EXIT_FLAG(ScriptCall& call) { call.Write(EventScene(call).GetExitFlag() ? 1 : 0); }
void _PLAY_TIME_COUNT(ScriptCall& call) { mloop::PlayTimeCount(call.Int() != 0); }
void _EXIT_MOVE_END(ScriptCall& call) { call.WaitWhile(false); }
void _SET_PROHIBIT_CMD_FRAME(ScriptCall& call) { kx_main::SetProhibitCmdFrame(call.Int()); }
void _SET_KANOKE_FLAG(ScriptCall& call) { kx_ctrl::SetKanokeFlag(call.Int() != 0); }
void _BTL_SCORE_FLGCHNG(ScriptCall& call) { btl_savedata::BtlScoreFlgChng(call.Int()); }

void _SET_STATUS(ScriptCall& call) {
    const auto [kind, slot, number] = call.Read<SCNID, int, int>();
    const auto bits = static_cast<SCN_ST>(number);
    kxCScene& scene = EventScene(call);
    // The fourth argument chooses between setting and clearing the bits, and leaving it out sets
    // them.
    call.ReadOr(true) ? scene.SetStatus(kind, slot, bits) : scene.ResetStatus(kind, slot, bits);
}

void _SET_TYPE(ScriptCall& call) {
    const auto [slot, type] = call.Read<int, SCN_TYPE>();
    EventScene(call).SetType(SCNID::CHARA, slot, type);
}

void _ENCOUNT_FLAG(ScriptCall& call) {
    // 0 writes the flag back as 1 or 0, and 1 sets it from the next argument. Other numbers are
    // reported as a wrong argument count.
    switch (call.Int()) {
        case 0: return call.Write(EventScene(call).GetEncountFlag() ? 1 : 0);
        case 1: return ScriptFunc::ENCOUNT_FLAG(call.Int() != 0);
        default: call.FailArgc();
    }
}

void _MOV_FTOI(ScriptCall& call) { call.Write(engine::ToInt(call.Float())); }

void _FLAG_SHOP(ScriptCall& call) {
    const auto [progress, chapter] = call.Read<int, int>();
    // A nonzero third argument applies the preset. Otherwise progress and chapter go unused, and
    // only the file's presence is checked, which can drop other file requests if it was not loaded
    // ahead.
    if (call.ReadOr(0) != 0) return CFlagShop::SetFlagSet(progress, chapter);
    // The presets were loaded with the treasure list, so this file need only exist.
    NeedLoadBGBuff(call, "event/fs.cfg", " GetLoadBGBuff() fail");
}

// Saved flags and counters.

void _SET_FLAG(ScriptCall& call) {
    const auto [no, on] = call.Read<int, bool>();
    kx_main::SaveData().SetBitFlag(no, on);
}

void _GET_FLAG(ScriptCall& call) { call.Write(kx_main::SaveData().GetBitFlag(call.Int())); }

void _SET_CNT(ScriptCall& call) {
    const auto [no, value] = call.Read<int, int>();
    // Counters are 16 bits wide, so a larger value wraps: 40000 is stored as -25536.
    kx_main::SaveData().SetShortFlag(no, static_cast<std::int16_t>(value));
}

void _GET_CNT(ScriptCall& call) { call.Write(int{kx_main::SaveData().GetShortFlag(call.Int())}); }

ScenarioPart ReadScenarioPart(ScriptCall& call) {
    const auto part = call.Read<ScenarioPart>();
    // The switches on the part have no default case and rely on this check.
    if (part < ScenarioPart::Progress || part > ScenarioPart::MapCounter) call.Fail("Invalid type");
    return part;
}

void _SET_SCENARIO(ScriptCall& call) {
    CScenario& story = kx_main::SaveData().Scenario;
    const ScenarioPart part = ReadScenarioPart(call);
    // For Progress this is the new value itself. For the other parts it is the number of the flag
    // or counter, and the value follows it.
    const int no = call.Int();
    switch (part) {
        case ScenarioPart::Progress: return story.SetProgress(no);
        case ScenarioPart::Chapter: return story.SetChapter(no, call.Int());
        case ScenarioPart::Counter: return story.SetCounter(no, call.Int());
        case ScenarioPart::MapCounter: return story.SetMapCounter(no, call.Int());
        case ScenarioPart::BitFlag:
            const bool on = call.Bool();
            story.SetBitFlag(no, on);
            // Only turning the flag on resets the distance; clearing it leaves the distance alone.
            if (on && no == save_def::SCN_BITFLG_RAVELLA_TALKON) kx_main::SaveData().ResetRavellaDist();
    }
}

void _GET_SCENARIO(ScriptCall& call) {
    const CScenario& story = kx_main::SaveData().Scenario;
    const ScenarioPart part = ReadScenarioPart(call);
    // Progress takes the part and the place for the result; the others have a number between them.
    // Checking the count first keeps a wrong call from reading the result's place as a number.
    call.RequireArgc({part == ScenarioPart::Progress ? 2 : 3});
    switch (part) {
        case ScenarioPart::Progress: return call.Write(story.GetProgress());
        case ScenarioPart::Chapter: return call.Write(story.GetChapter(call.Int()));
        case ScenarioPart::BitFlag: return call.Write(story.GetBitFlag(call.Int()));
        case ScenarioPart::Counter: return call.Write(story.GetCounter(call.Int()));
        case ScenarioPart::MapCounter: return call.Write(story.GetMapCounter(call.Int()));
    }
}

// Flags and counters that last for one stay on a map.

void _SET_LOCAL_FLAG(ScriptCall& call) {
    const auto [no, on] = call.Read<int, bool>();
    mData().SetLocalFlag(no, on);
}

void _GET_LOCAL_FLAG(ScriptCall& call) { call.Write(mData().GetLocalFlag(call.Int())); }

void _INIT_LOCAL_CNT(ScriptCall&) { mData().InitLocalCnt(); }

bool _SET_LOCAL_CNT(ScriptCall& call) {
    const auto [no, value] = call.Read<int, int>();
    return mData().SetLocalCnt(no, value);
}

void _GET_LOCAL_CNT(ScriptCall& call) {
    const int no = call.Int();
    // Valid numbers run from 0 to EVENT_LOCAL_CNT_NUM - 1, and others fail before the counter is
    // read.
    if (no < 0 || no >= ScriptFunctionData::EVENT_LOCAL_CNT_NUM) call.Fail(" GetLocalCnt( no) fail; no={}", no);
    call.Write(mData().GetLocalCnt(no));
}

void _GET_LOCAL_CNT2(ScriptCall& call) {
    const int value = call.Int();
    // Works the other way round from _GET_LOCAL_CNT: the script gives a value and gets back a
    // number. A negative result means failure, and the message then shows the value that was
    // given.
    const int no = mData().GetLocalCnt2(value);
    if (no < 0) call.Fail(" GetLocalCnt2( no) fail; no={}", value);
    call.Write(no);
}

// A command needs a row here to be part of the group. The last three rows tie their names to
// DoNothing, so scripts may still use them without effect.
constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND(GOTO_INTERIOR),
    KX_EVENT_COMMAND(GOTO_OUTSIDE),
    KX_EVENT_COMMAND(MAP_JUMP),
    KX_EVENT_COMMAND(GOTO_SHIP),
    KX_EVENT_COMMAND(GOTO_MENU),
    KX_EVENT_COMMAND(GOTO_TITLE),
    KX_EVENT_COMMAND(LOAD_SCRIPT),
    KX_EVENT_COMMAND(LOAD_SCRIPT2),
    KX_EVENT_COMMAND(SET_END_CODE),
    KX_EVENT_COMMAND(BOOT_EVENT),
    KX_EVENT_COMMAND(BOOT_EVENT_WOLF),
    KX_EVENT_COMMAND(RUN_EVENT_BATTLE),
    KX_EVENT_COMMAND(GET_BATTLE_RESULT),
    KX_EVENT_COMMAND(INITIALIZE),
    KX_EVENT_COMMAND(FINISH),
    KX_EVENT_COMMAND(CLEAR_STACK),
    KX_EVENT_COMMAND(SET_EXIT_FLAG),
    KX_EVENT_COMMAND(GET_EXIT_FLAG),
    KX_EVENT_COMMAND(PLAY_TIME_COUNT),
    KX_EVENT_COMMAND(EXIT_MOVE_END),
    KX_EVENT_COMMAND(SET_PROHIBIT_CMD_FRAME),
    KX_EVENT_COMMAND(SET_KANOKE_FLAG),
    KX_EVENT_COMMAND(BTL_SCORE_FLGCHNG),
    KX_EVENT_COMMAND(SET_STATUS),
    KX_EVENT_COMMAND(SET_TYPE),
    KX_EVENT_COMMAND(ENCOUNT_FLAG),
    KX_EVENT_COMMAND(MOV_FTOI),
    KX_EVENT_COMMAND(FLAG_SHOP),
    KX_EVENT_COMMAND(SET_FLAG),
    KX_EVENT_COMMAND(GET_FLAG),
    KX_EVENT_COMMAND(SET_CNT),
    KX_EVENT_COMMAND(GET_CNT),
    KX_EVENT_COMMAND(SET_SCENARIO),
    KX_EVENT_COMMAND(GET_SCENARIO),
    KX_EVENT_COMMAND(SET_LOCAL_FLAG),
    KX_EVENT_COMMAND(GET_LOCAL_FLAG),
    KX_EVENT_COMMAND(INIT_LOCAL_CNT),
    KX_EVENT_COMMAND(SET_LOCAL_CNT),
    KX_EVENT_COMMAND(GET_LOCAL_CNT),
    KX_EVENT_COMMAND(GET_LOCAL_CNT2),
    KX_EVENT_COMMAND_AS(INIT_DRAMA_SCENE, DoNothing),
    KX_EVENT_COMMAND_AS(CANCEL_DRAMA_SCENE, DoNothing),
    KX_EVENT_COMMAND_AS(MG_WAIT_FRAME, DoNothing),
};

}  // namespace

// The result is a view of the table, which lasts as long as the program, so callers may keep it.
CommandRows FlowCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode
