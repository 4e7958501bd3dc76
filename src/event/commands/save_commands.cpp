// Auto saves, and what of a map's state a save is to bring back.
#include "app/field/kx_main_save.hpp"
#include "event/commands/command_set.hpp"
#include "field/map/kx_mapjump.hpp"
#include "save/field_save_info.hpp"
#include "save/resume_extension_data.hpp"
#include "save/save_common_process.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

/// A placed part, by its number or else by its name.
struct PartName {
    // Stays -1 when the part is given by name or not at all; the name is empty when a number is
    // given.
    int id = -1;
    std::string name;
};

bool IsAtPartName(const ScriptCall& call) { return call.IsString() || call.IsInt(); }

/// An argument of another type names nothing, and is not taken.
PartName ReadPartName(ScriptCall& call) {
    if (call.IsString()) return {.name = call.String()};
    return {.id = call.IsInt() ? call.Int() : -1};
}

const CSuspendData& Saved() { return kx_main::SaveData().SuspendData; }

/// The event goes on after a failure, since the game can.
void AutoSave(const ScriptCall& call, int savePoint, bool reverse, int event) {
    // A save is tied either to a save point or to an event, and the one not in use is passed as
    // -1.
    SaveCommonProcess::StartSave(eSaveCommonProcess::AutoSlot, savePoint, reverse, false, event);
    if (SaveCommonProcess::HasAnySaveError()) engine::ReportError(call.name, "the game was not saved");
}

// Two or more arguments save at a save point, and a single number above 0 starts a save for that
// event. With no argument, or with 0 or less, the command instead drives the running save to its
// end. A script therefore starts a save with one call and waits for it with another.
void _AUTO_SAVE(ScriptCall& call) {
    if (call.argc >= 2) {
        const auto [savePoint, reverse] = call.Read<int, bool>();
        // A point without a record saves nothing; a negative one would save here instead.
        if (savePoint >= 0 && FieldSaveInfo::GetFieldSaveInfo(savePoint, reverse))
            AutoSave(call, savePoint, reverse, -1);
        return;
    }
    if (const int event = call.ReadOr(0); event > 0) return AutoSave(call, -1, false, event);
    // While UpdateSave() gives anything but 0 the script is held here. EndSave() must come only
    // after that, once the save has finished.
    if (!call.WaitWhile(SaveCommonProcess::UpdateSave() != 0)) SaveCommonProcess::EndSave();
}

void _SAVE_DATA_CTRL(ScriptCall& call) { savedata::SaveDataCtrl(kx_main::SaveData(), call.Read<SVCTRL_PRESET>()); }
void _HEEP_SAVE_DATA(ScriptCall& call) { kx_main::EndingSaveSet(call.Int()); }
/// The map's number, despite the name.
void _GET_AUTOSAVE_MAPNAME(ScriptCall& call) { call.Write(kx_main::SaveData().SaveMapNo); }

void _COMPULSION_BATTLE_SAVE(ScriptCall& call) { kx_mapjump::CompulsionBattleSave = call.Bool(); }
void _ENABLE_SUSPEND_SAVE(ScriptCall& call) { SaveCommonProcess::EnableSuspendSave(call.Bool()); }
// This and the next command only switch their flags on; none of the commands here clears them.
void _SKIP_MAPJUMP_AUTO_SAVE(ScriptCall&) { SaveCommonProcess::SkipMapJumpAutoSave = true; }
void _DISABLE_MAPJUMP_AUTO_SAVE(ScriptCall&) { SaveCommonProcess::DisableMapJumpAutoSave = true; }

void _REGIST_RESUME_MAP_OBJ(ScriptCall& call) {
    // The type is checked before the argument is taken, so the message names the offending one.
    // The other commands that take a part carry on with id -1 instead.
    if (!IsAtPartName(call)) call.Fail(" Invalid type[{}]", ToString(call.Type()));
    const PartName part = ReadPartName(call);
    ResumeExtensionData::RegistMapObj(part.id, part.name, call.argc == 2 ? call.String() : "");
}

void _REGIST_RESUME_FUNC_POINT(ScriptCall& call) {
    // Has to be asked before ReadPartName() moves on to the next argument. Without a part no
    // second name is read either.
    const bool named = IsAtPartName(call);
    const PartName part = ReadPartName(call);
    // The mere presence of a fourth argument is the flag; its value is not read.
    ResumeExtensionData::SetFuncPointShow(part.id, part.name, named ? call.String() : "", call.argc == 4, false);
}

void _GET_SAVE_MAPOBJ_POS(ScriptCall& call) {
    const PartName part = ReadPartName(call);
    // The piece's name is expected only when there are six arguments; otherwise the outputs follow
    // the part directly.
    const std::string piece = call.argc == 6 ? call.String() : "";
    Vec3 position;
    const bool found = ResumeExtensionData::GetResumeEohPos(Saved(), part.id, part.name, piece, position);
    // When nothing is found a default Vec3 is written, so the script never sees what the lookup
    // may have left in `position`.
    call.Write(found, found ? position : Vec3());
}

void _GET_SAVE_FUNCPOINT(ScriptCall& call) {
    const PartName part = ReadPartName(call);
    bool shown = false;
    const bool found =
        ResumeExtensionData::GetResumeFuncPoint(Saved(), part.id, part.name, call.String(), false, shown);
    // The second answer is true only for a point that was found, so a script can test it alone.
    call.Write(found, found && shown);
}

void _RESUME_BOSS_SAVE(ScriptCall&) { ResumeExtensionData::Resume(Saved()); }

// Scripts reach the commands above through these rows.
constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND(AUTO_SAVE),
    KX_EVENT_COMMAND(SAVE_DATA_CTRL),
    KX_EVENT_COMMAND(HEEP_SAVE_DATA),
    KX_EVENT_COMMAND(GET_AUTOSAVE_MAPNAME),
    KX_EVENT_COMMAND(COMPULSION_BATTLE_SAVE),
    KX_EVENT_COMMAND(ENABLE_SUSPEND_SAVE),
    KX_EVENT_COMMAND(SKIP_MAPJUMP_AUTO_SAVE),
    KX_EVENT_COMMAND(DISABLE_MAPJUMP_AUTO_SAVE),
    KX_EVENT_COMMAND(REGIST_RESUME_MAP_OBJ),
    KX_EVENT_COMMAND(REGIST_RESUME_FUNC_POINT),
    KX_EVENT_COMMAND(GET_SAVE_MAPOBJ_POS),
    KX_EVENT_COMMAND(GET_SAVE_FUNCPOINT),
    KX_EVENT_COMMAND(RESUME_BOSS_SAVE),
};

}  // namespace

CommandRows SaveCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode
