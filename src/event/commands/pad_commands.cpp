// The player's input as scripts see it, in the console pad's terms and the phone's, the field's menu, view and riding
// modes, a few global values, villagers that move by their talk, and a party kit for testing.
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/game_delta_frame.hpp"
#include "app/input/game_pad.hpp"
#include "app/input/pad_control.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "app/mloop.hpp"
#include "app/mloop_sub.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/equip_man.hpp"
#include "event/commands/command_set.hpp"
#include "event/sequence/scene_obj_seq.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/ride_obj.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "save/user_param.hpp"
#include "script/event_script.hpp"
#include "script/script_func.hpp"
#include "text/lang/lang_func.hpp"
#include "text/talk/talk_mas_id_manager.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

/// The pad bits of the script's button numbers 0 to 3.
constexpr int kButtonBits[] = {0x40, 0x30, 0x80, 0x100};
// The order is left X, left Y, right X, right Y, and a script may take fewer than all four.
constexpr int kStickReads = 4;

// Pad and touch.

template <int (CGamePad::*kRead)() const>
void PadButtons(ScriptCall& call) {
    if (call.argc < 1) call.FailArgc();
    call.Write((mloop::GetMainGamePad().*kRead)());
}

// Passes out as many stick values as the script has arguments. With two arguments it gets the left
// stick alone; arguments past the fourth are left untouched.
void _GET_APAD(ScriptCall& call) {
    const CGamePad& pad = mloop::GetMainGamePad();
    const float sticks[kStickReads] = {pad.GetLXf(), pad.GetLYf(), pad.GetRXf(), pad.GetRYf()};
    for (int i = 0; i < std::min(call.argc, kStickReads); ++i) call.Write(sticks[i]);
}

// Takes a button number, not a pad bit: number 2 tests 0x80. Number 1 stands for 0x30, which has
// two bits set, so Down() is asked about both in one call.
void _CHECK_BUTTON(ScriptCall& call) {
    const int button = call.Int();
    // Fail() does not return, so a number outside 0 to 3 never reaches the array below.
    if (!engine::HasIndex(kButtonBits, button)) call.Fail(" button wrong = {}", button);
    call.Write(mloop::GetMainGamePad().Down(kButtonBits[button]));
}

void _PAD_AUTO_REPEAT_OFF(ScriptCall&) { mloop::GetMainGamePad().AutoRepeatOff(); }

void _PAD_SET_AUTO_REPEAT(ScriptCall& call) {
    const auto [buttons, start, repeat] = call.Read<int, int, int>();
    mloop::GetMainGamePad().SetAutoRepeat(buttons, start, repeat);
}

void _CHK_PAD_CTRL(ScriptCall& call) {
    // The two arguments are the key to test and the variable that takes the answer.
    if (call.argc != 2) call.FailArgc();
    const int key = call.Int();
    call.Write(mloop::GetMainPadCtrl().Btn(key));
}

void _CHK_APAD_CTRL(ScriptCall& call) {
    const int key = call.Int();
    if (call.argc != 2) call.FailArgc();
    call.Write(mloop::GetMainPadCtrl().Analog(key));
}

// Writes true only when both conditions hold. An actExit of 1 in another camera mode still gives
// false.
void _GET_TOUCH_PAD_STAT(ScriptCall& call) {
    const EventScript& runner = ScriptFunc::Runner();
    call.Write(runner.cmr_ctrl_mode() == EventCameraMode::SequenceUntilTouch && runner.actExit == 1);
}

void _PAD_MOVE_CLEAR(ScriptCall&) {
    // There may be no on-screen pad, and then the command quietly does nothing.
    if (const auto pad = FieldGUIManager::GUIPad()) pad->PadEventInit();
}

void _TOUCH_PAD_ALL_ONOFF(ScriptCall& call) {
    const bool on = call.Int() != 0;
    // The argument is read before the pad is looked up, so it is consumed even when there is no
    // pad.
    if (const auto pad = FieldGUIManager::GUIPad()) pad->SetCenterEnableAtTalkCancelBlock(on, false);
}

// Menu, view and riding modes.

void _GET_MENU_PARAM(ScriptCall& call) {
    // Up to four end values are copied from the menu's command information. The count is checked
    // last, so a script with five arguments has its first four filled before the command fails.
    const auto& values = kx_menu::GetCmdArgInfo().endvol;
    constexpr int kReadable = 4;
    for (int i = 0; i < std::min(call.argc, kReadable); ++i) call.Write(values[i]);
    if (call.argc > kReadable) call.Fail(" Invalid arg num[{}]", call.argc);
}

void _GET_MENU_ENDACT(ScriptCall& call) {
    if (call.argc != 1) call.Fail(" Invalid arg num[{}]", call.argc);
    call.Write(kx_menu::GetCmdArgInfo().endact);
}

void _CHECK_MENU_MODE(ScriptCall& call) { call.Write(kx_main::IsCheckMenuMode()); }

void _SET_CMD_OFF_FLAG(ScriptCall& call) {
    // The value is read just so that the failure message can show it; this command has no
    // successful outcome.
    const int value = call.Int();
    call.Fail(" kx_main.SetCmdOffFlag() cannot call tmp_int={}", value);
}

/// Party talk is the one group whose flag means "allowed"; the script's value means "off" for every group.
void _COMMAND_CTRL_ENABLE(ScriptCall& call) {
    // With value 1, group 0 passes false and group 2 passes true. With value 0 the two results
    // swap. Keep the special case if groups are added, since scripts rely on one meaning of the
    // value.
    enum { kPartyTalk = 0 };
    const auto [group, value] = call.Read<int, int>();
    kx_menu::KxCommandCtrlEnable(group, group == kPartyTalk ? value == 0 : value != 0);
}

// The second argument is an input in mode 0 and an output in mode 1. Any other mode does nothing
// and leaves it alone.
void _VIEW_MODE(ScriptCall& call) {
    enum { kSet, kGet };
    const int mode = call.Int();
    if (mode == kSet) kx_ctrl::KxSetViewMode(call.Int());
    if (mode == kGet) call.Write(kx_ctrl::KxGetViewMode());
}

void _SET_RIDE_MODE(ScriptCall& call) {
    // Exactly 1 starts riding; every other value, not just 0, takes the ending path below.
    if (call.Int() == 1) return kx_main::scRideObjInit();
    kxCScene& scene = EventScene(call);
    // The mode goes off while the ride object still exists, and the object is deleted afterwards.
    ride_obj::SetRideMode(scene, false);
    ride_obj::DeleteRideObj(scene);
}

void _IS_RIDE_MODE(ScriptCall& call) { call.Write(ride_obj::IsRideMode()); }

// Global values.

void _GET_START_BUTTON(ScriptCall& call) { call.Write(mData().mEvInfo.start_button); }
void _GET_LANGUAGE(ScriptCall& call) { call.Write(lang_func::GetLanguageCode()); }
// Writes a constant 0, so the script's variable still receives a defined answer.
void _GET_E3_VERSION(ScriptCall& call) { call.Write(0); }
void _GAME_SHOW_VER(ScriptCall& call) { call.Write(mloop_sub::GetGameShowMode()); }
void _GET_DELTA_FRAME(ScriptCall& call) { call.Write(GameDeltaFrame::GetDeltaFrame()); }
/// The main loop's start turns the event sound test switch on.
void _GET_SOUND_TEST(ScriptCall& call) {
    call.Write(mloop::DebugInfo().CheckAlwaysFlag(eDBG_VIEW_AL::EV_SND_TEST) ? 1 : 0);
}

// Villagers that move by their talk.

void _VCMD_OPERATION(ScriptCall& call) {
    // Each operation has its own two-digit ending, 11 to 14, which is joined to the talk's message
    // code. For a code string "ab", operation 52 sets motion "ab11" and operation 55 stops texture
    // animation "ab14".
    enum { kMotion = 52, kNextMotion = 53, kAnimeOn = 54, kAnimeOff = 55 };
    const auto [operation, village, chapter, time, count, sequence] = call.Read<int, int, int, int, int, int>();
    // The four numbers must be the ones that select the villager's talk, because the motion's name
    // is built from that message's code.
    const MES_CODE* code = ScriptFunc::TalkMesIdMan().pGetMessageCode(village, chapter, time, count);
    if (!code) call.Fail(" pGetMessageCode() uni:chap:time:cont={} : {} : {} : {}", village, chapter, time, count);
    // The code and the sequence are both required before the operation is looked at, so even an
    // operation that does nothing fails on a bad sequence number.
    CSceneObjSeq& track = call.Require(mData().GetObjSeq(sequence), " CSceneObjSeq is NULL");
    switch (operation) {
        case kMotion: track.SetMotion(code->str + "11", ScriptExtFunctionTable::MTN_PLAY, -1.0f); break;
        case kNextMotion: track.NextMotion(code->str + "12", ScriptExtFunctionTable::MTN_PLAY, -1.0f); break;
        case kAnimeOn: track.TexAnime(code->str + "13", 1); break;
        case kAnimeOff: track.TexAnime(code->str + "14", 0); break;
        default: break;
    }
}

// A party kit for testing.

constexpr int kMembers = 4, kMaxLevel = 99, kSkillLines = 5, kSkillStep = 100, kTestTactics = 3;
// Places run from 0 to 11; GiveKit() equips nothing outside them.
constexpr int kItemPlaces = 12;
/// The units of the work memory in which the equipment models are rebuilt.
constexpr int kEquipWorkUnits = 193'600;
// A ceiling for each unit, so that a load which never reports its end cannot hold the game in the
// loop for ever.
constexpr int kEquipLoadSteps = 10'000;

/// An item, and whether it is worn at once.
struct KitItem {
    int item;
    bool worn = false;
};
using Kit = std::vector<KitItem>;

// The rows are indexed by unit number, not by position in the party. An entry without `true` is
// only carried.
const std::array<Kit, kMembers> kSwordKit = {{
    {{22, true}, {150, true}, {187, true}, {222, true}, {48}, {52}, {8}, {387}},
    {{63, true}, {150, true}, {187, true}, {222, true}, {72}, {70}, {84}},
    {{81, true}, {150, true}, {187, true}, {222, true}, {108}, {116}, {123}, {124}, {114}, {195}, {243}},
    {{25, true}, {150, true}, {187, true}, {222, true}, {101}},
}};
// Replaces unit 0's row of kSwordKit for kind 2. It differs in three worn items: 149, 186 and 220
// in place of 150, 187 and 222.
const Kit kHeroLightKit = {{22, true}, {149, true}, {186, true}, {220, true}, {48}, {52}, {8}, {387}};
// Each unit wears just the first two items here; the others are only carried.
const std::array<Kit, kMembers> kTravelKit = {{
    {{150, true}, {222, true}, {41}, {51}, {387}},
    {{150, true}, {222, true}, {57}, {66}},
    {{150, true}, {222, true}, {89}, {108}, {116}, {123}, {124}, {114}, {195}, {243}},
    {{150, true}, {222, true}, {98}},
}};

/// The members in party order.
std::vector<int> Members() {
    // The result may be shorter than four, as positions holding a number outside 0 to 3 are
    // skipped: orders 0, 2, -1, -1 give {0, 2}. Every number returned can therefore index the kit
    // tables.
    std::vector<int> members;
    const CUserData& party = kx_main::SaveData().UserData;
    for (int order = 0; order < kMembers; ++order) {
        if (const int unit = party.GetPartyOrder(order); unit >= 0 && unit < kMembers) members.push_back(unit);
    }
    return members;
}

void AddSkills(int unit) {
    KX_PERSON_STATUS_PARAM* member = kx_main::SaveData().UserData.GetUnitParamCharaID(unit);
    // A unit without status data gets no skill points, and the caller carries on with the next
    // one.
    if (!member) return;
    for (int line = 0; line < kSkillLines; ++line) member->AddSkillParam(line, kSkillStep);
}

void GiveKit(int unit, const Kit& kit) {
    CUserData& party = kx_main::SaveData().UserData;
    for (const KitItem& entry : kit) {
        // GetItem() returns how many were taken. When the unit had no room the entry is skipped
        // here; otherwise the code below would equip whatever already lay in the last place.
        if (party.GetItem(unit, entry.item, 1) < 1 || !entry.worn) continue;
        // Relies on a new item landing after those already carried. A unit with three items that
        // receives a fourth has a count of 4, so place 3 is equipped.
        const int place = party.CountNumChara(unit) - 1;
        if (place >= 0 && place < kItemPlaces) party.EquipItem(unit, place);
    }
}

/// Builds the members' equipment models anew, in work memory laid over the scene's read memory.
void RebuildEquipment(const ScriptCall& call) {
    kxCScene& scene = EventScene(call);
    const Link<mgCMemory> read = scene.GetReadMemory();
    // Without read memory to borrow, the models stay as they are; the items and equipment already
    // changed are kept.
    if (!read || !read->GetTopAddress()) return;
    mgCStack work;
    // The buffer is cut to the read memory's size when that is smaller than the wanted units. What
    // the read memory held may be overwritten, so no file data still needed may lie there.
    work.SetBuffer(read->GetTopAddress(), std::min(kEquipWorkUnits, read->GetSize()));
    CEquipMan& equipment = kx_mainchara::GetEquipListMan();
    // Goes through all four units, whether or not they are in the party.
    for (int unit = 0; unit < kMembers; ++unit) {
        equipment.LoadCheck(scene, unit, work, false, false);
        // The load is driven to its end inside this one call instead of over several frames. The
        // loop stops when LoadStep() gives 0 or the ceiling is reached.
        for (int step = 0; step < kEquipLoadSteps && equipment.LoadStep(scene) != 0; ++step) {
        }
    }
}

void SetTestTactics() {
    // Starts at 1, so unit 0 keeps its own tactics.
    for (int unit = 1; unit < kMembers; ++unit) kx_main::SaveData().UserData.SetTactics(unit, kTestTactics);
}

void AddMonsters(std::initializer_list<int> monsters) {
    for (const int monster : monsters) kx_main::SaveData().MonsterTeam.AddStock(monster);
}

// The kind picks a ready-made set of changes to the live save data, and an unlisted kind changes
// nothing. Kits are handed out before RebuildEquipment(), since the models must be made from the
// equipment as it ends up.
void _DEBUG_COMMAND(ScriptCall& call) {
    CUserData& party = kx_main::SaveData().UserData;
    const int kind = call.Int();
    switch (kind) {
        case 1:
        case 2:
            for (const int unit : Members()) {
                user_param::PlayerLevelUp(unit, kMaxLevel);
                AddSkills(unit);
            }
            party.LearnSpell(2, 0x30000);
            party.LearnSpell(0, 0x200);
            party.LearnSpell(0, 0x400);
            // Kinds 1 and 2 differ only here, in what unit 0 receives.
            for (const int unit : Members()) GiveKit(unit, kind == 2 && unit == 0 ? kHeroLightKit : kSwordKit[unit]);
            RebuildEquipment(call);
            SetTestTactics();
            break;
        case 10:
            // Levels and monsters only: no skills, spells or items, so no models need rebuilding.
            for (const int unit : Members()) user_param::PlayerLevelUp(unit, kMaxLevel);
            AddMonsters({507, 556, 514, 542, 543, 544});
            break;
        case 100:
        case 101:
            for (const int unit : Members()) AddSkills(unit);
            // Both kinds give skills and the travel kit without raising levels. Kind 101 leaves
            // out this spell call and the monsters added at the end.
            if (kind == 100) party.LearnSpell(0, 0x200);
            party.LearnSpell(0, 0x400);
            for (const int unit : Members()) GiveKit(unit, kTravelKit[unit]);
            RebuildEquipment(call);
            SetTestTactics();
            if (kind == 100) AddMonsters({500, 556, 559});
            break;
        case 0: AddMonsters({500, 556, 559}); break;
        case 200:
            // Equipment type 0 is removed from all four units, party members or not, and the
            // models are rebuilt to match.
            for (int unit = 0; unit < kMembers; ++unit) party.RemoveEquipType(unit, 0);
            RebuildEquipment(call);
            break;
        default: break;
    }
}

// The string is taken from the arguments and has no further effect.
void _DEBUG_STOP_WATCH_STOP(ScriptCall& call) { call.String(); }

[[noreturn]] void UseReally(ScriptCall& call) { call.Fail(" use realy?"); }

// A script reaches these functions through their rows here, as they are local to the file. The _AS
// form serves rows whose function is not named after the command, such as the shared PadButtons.
constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND_AS(GET_PADON, PadButtons<&CGamePad::GetPadOn>),
    KX_EVENT_COMMAND_AS(GET_PADDOWN, PadButtons<&CGamePad::GetPadDown>),
    KX_EVENT_COMMAND_AS(GET_PADUP, PadButtons<&CGamePad::GetPadUp>),
    KX_EVENT_COMMAND(GET_APAD),
    KX_EVENT_COMMAND(CHECK_BUTTON),
    KX_EVENT_COMMAND(PAD_AUTO_REPEAT_OFF),
    KX_EVENT_COMMAND(PAD_SET_AUTO_REPEAT),
    KX_EVENT_COMMAND(CHK_PAD_CTRL),
    KX_EVENT_COMMAND(CHK_APAD_CTRL),
    KX_EVENT_COMMAND(GET_TOUCH_PAD_STAT),
    KX_EVENT_COMMAND(PAD_MOVE_CLEAR),
    KX_EVENT_COMMAND(TOUCH_PAD_ALL_ONOFF),
    KX_EVENT_COMMAND(GET_MENU_PARAM),
    KX_EVENT_COMMAND(GET_MENU_ENDACT),
    KX_EVENT_COMMAND(CHECK_MENU_MODE),
    KX_EVENT_COMMAND(SET_CMD_OFF_FLAG),
    KX_EVENT_COMMAND(COMMAND_CTRL_ENABLE),
    KX_EVENT_COMMAND(VIEW_MODE),
    KX_EVENT_COMMAND(SET_RIDE_MODE),
    KX_EVENT_COMMAND(IS_RIDE_MODE),
    KX_EVENT_COMMAND_AS(SET_DOOR_MODE, FailNotAvailable),
    KX_EVENT_COMMAND_AS(SET_MENU_MODE, FailNotAvailable),
    KX_EVENT_COMMAND(GET_START_BUTTON),
    KX_EVENT_COMMAND(GET_LANGUAGE),
    KX_EVENT_COMMAND(GET_E3_VERSION),
    KX_EVENT_COMMAND(GAME_SHOW_VER),
    KX_EVENT_COMMAND(GET_DELTA_FRAME),
    KX_EVENT_COMMAND(GET_SOUND_TEST),
    KX_EVENT_COMMAND(VCMD_OPERATION),
    KX_EVENT_COMMAND_AS(MT_TEST, UseReally),
    KX_EVENT_COMMAND_AS(TEST, UseReally),
    KX_EVENT_COMMAND_AS(DEBUG_STOP_WATCH_START, DoNothing),
    KX_EVENT_COMMAND(DEBUG_STOP_WATCH_STOP),
    KX_EVENT_COMMAND(DEBUG_COMMAND),
};

}  // namespace

// The table has static storage, so its rows stay valid for the whole run.
CommandRows PadCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode
