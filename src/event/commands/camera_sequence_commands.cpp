// The commands that queue steps on the event's camera sequence.
#include "event/commands/command_set.hpp"
#include "event/commands/sequence_arguments.hpp"
#include "event/sequence/scene_cmr_seq.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

// The roll for CMRS_ANXIETY when the script does not give its own.
constexpr float kDefaultSwayRoll = 0.012271847f;

// Fetched anew by each command, so that it acts on the sequence that the event data holds at that
// moment.
CSceneCmrSeq& Sequence() { return *mData().mCameraSeq; }

/// A command whose arguments are those of the writer.
template <auto Writer>
void Queue(ScriptCall& call) {
    // The argument types come from the writer's own parameters, so changing its signature also
    // changes what scripts must pass. The values are read into a tuple, and std::apply spreads
    // them over the member, bound here to the sequence.
    std::apply(std::bind_front(Writer, &Sequence()), ReadArgumentsOf(Writer, call));
}

template <auto Writer>
void QueueFade(ScriptCall& call) {
    // The frame count comes first in the script, so it must be read before the colour.
    const int frames = call.Int();
    // Four arguments are the frames and the three parts of a colour. With another count the colour
    // is zero.
    const Vec3 color = call.argc == 4 ? call.Vector() : Vec3();
    (Sequence().*Writer)(frames, color.x, color.y, color.z);
}

// Negated, so a script reads true for as long as the sequence still has something to do and can
// wait on that.
void _CMRS_CHECK(ScriptCall& call) { call.Write(!Sequence().CheckEnd()); }

void _CMRS_SYNC_OBJ(ScriptCall& call) {
    const int handle = call.Int();
    // The short form has the handle and perhaps a string. An absent string is passed on as
    // nullopt, which stays distinct from an empty one.
    if (call.argc <= 2) return Sequence().SetSyncObj(handle, call.Has() ? std::optional(call.String()) : std::nullopt);
    const auto [offset, angle, height, dist] = call.Read<Vec3, float, float, float>();
    // Scripts give the node before the mode, while SetSyncObj takes them the other way round. They
    // are read into variables in script order first, and either may be left out from the end.
    const std::string node = call.ReadOr(std::string());
    const int mode = call.ReadOr<int>(CSceneCmrSeqFunc::CMRSSCM_WORLD);
    Sequence().SetSyncObj(handle, offset, angle, height, dist, mode, node);
}

void _CMRS_ANXIETY(ScriptCall& call) {
    // Only the form with five arguments sets everything. A single argument is the number of
    // frames, with the default roll and lengths of 1; without arguments, or with another count,
    // the frames are 0 as well.
    if (call.argc != 5) return Sequence().Anxiety(kDefaultSwayRoll, Vec3(1.0f), call.argc == 1 ? call.Int() : 0);
    // Lengths, roll, frames is the order of the script; Anxiety wants the roll first.
    const auto [lengths, roll, frames] = call.Read<Vec3, float, int>();
    Sequence().Anxiety(roll, lengths, frames);
}

// A plain row uses the function of the same name with a leading underscore, needed where the
// number of arguments varies or a result is written. The other rows name a queue template with the
// member it calls, whose name may differ: CMRS_INIT calls Clear.
constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND(CMRS_CHECK),
    KX_EVENT_COMMAND_AS(CMRS_INIT, Queue<&CSceneCmrSeq::Clear>),
    KX_EVENT_COMMAND_AS(CMRS_PR_DELAY, Queue<&CSceneCmrSeq::PRDelay>),
    KX_EVENT_COMMAND_AS(CMRS_SET_POS, Queue<&CSceneCmrSeq::SetPos>),
    KX_EVENT_COMMAND_AS(CMRS_SET_REF, Queue<&CSceneCmrSeq::SetRef>),
    KX_EVENT_COMMAND_AS(CMRS_MOVE, Queue<&CSceneCmrSeq::Move>),
    KX_EVENT_COMMAND_AS(CMRS_MOVE_REF, Queue<&CSceneCmrSeq::MoveRef>),
    KX_EVENT_COMMAND_AS(CMRS_INIT_PAS, Queue<&CSceneCmrSeq::InitPas>),
    KX_EVENT_COMMAND_AS(CMRS_SET_PAS_FRM, Queue<&CSceneCmrSeq::SetPasFrm>),
    KX_EVENT_COMMAND_AS(CMRS_ADD_PAS, Queue<&CSceneCmrSeq::AddPas>),
    KX_EVENT_COMMAND_AS(CMRS_START_PAS, Queue<&CSceneCmrSeq::StartPas>),
    KX_EVENT_COMMAND_AS(CMRS_AHD_DELAY, Queue<&CSceneCmrSeq::AHDDelay>),
    KX_EVENT_COMMAND_AS(CMRS_SET_ANGLE, Queue<&CSceneCmrSeq::SetAngle>),
    KX_EVENT_COMMAND_AS(CMRS_SET_HEIGHT, Queue<&CSceneCmrSeq::SetHeight>),
    KX_EVENT_COMMAND_AS(CMRS_SET_DIST, Queue<&CSceneCmrSeq::SetDist>),
    KX_EVENT_COMMAND_AS(CMRS_SET_AHD, Queue<&CSceneCmrSeq::SetAHD>),
    KX_EVENT_COMMAND_AS(CMRS_MOVE_AHD, Queue<&CSceneCmrSeq::MoveAHD>),
    KX_EVENT_COMMAND(CMRS_SYNC_OBJ),
    KX_EVENT_COMMAND_AS(CMRS_RELEASE_OBJ, Queue<&CSceneCmrSeq::ReleaseSyncObj>),
    KX_EVENT_COMMAND_AS(CMRS_FADE_DELAY, Queue<&CSceneCmrSeq::FadeDelay>),
    KX_EVENT_COMMAND_AS(CMRS_FADE_INIT, Queue<&CSceneCmrSeq::FadeInit>),
    KX_EVENT_COMMAND_AS(CMRS_FADE_IN, QueueFade<&CSceneCmrSeq::FadeIn>),
    KX_EVENT_COMMAND_AS(CMRS_FADE_OUT, QueueFade<&CSceneCmrSeq::FadeOut>),
    KX_EVENT_COMMAND_AS(CMRS_PR_SLOWING, Queue<&CSceneCmrSeq::PRSlowing>),
    KX_EVENT_COMMAND_AS(CMRS_AHD_SLOWING, Queue<&CSceneCmrSeq::AHDSlowing>),
    KX_EVENT_COMMAND_AS(CMRS_AHD_KEEP, Queue<&CSceneCmrSeq::AHDKeep>),
    KX_EVENT_COMMAND_AS(CMRS_AHD_RETURN, Queue<&CSceneCmrSeq::AHDReturn>),
    KX_EVENT_COMMAND_AS(CMRS_PR_KEEP, Queue<&CSceneCmrSeq::PRKeep>),
    KX_EVENT_COMMAND_AS(CMRS_PR_RETURN, Queue<&CSceneCmrSeq::PRReturn>),
    KX_EVENT_COMMAND_AS(CMRS_QUAKE_DELAY, Queue<&CSceneCmrSeq::QuakeDelay>),
    KX_EVENT_COMMAND_AS(CMRS_QUAKE, Queue<&CSceneCmrSeq::Quake>),
    KX_EVENT_COMMAND_AS(CMRS_MOVE2, Queue<&CSceneCmrSeq::Move2>),
    KX_EVENT_COMMAND_AS(CMRS_MOVE_AHD2, Queue<&CSceneCmrSeq::MoveAHD2>),
    KX_EVENT_COMMAND_AS(CMRS_CHARA_DELAY, Queue<&CSceneCmrSeq::CharaDelay>),
    KX_EVENT_COMMAND_AS(CMRS_CHARA_ATTACH, Queue<&CSceneCmrSeq::CharaAttach>),
    KX_EVENT_COMMAND_AS(CMRS_MOVE_POS, Queue<&CSceneCmrSeq::MovePos>),
    KX_EVENT_COMMAND_AS(CMRS_QUAKE2, Queue<&CSceneCmrSeq::Quake2>),
    KX_EVENT_COMMAND_AS(CMRS_MOVE_REF2, Queue<&CSceneCmrSeq::MoveRef2>),
    KX_EVENT_COMMAND_AS(CMRS_MOVE_POS2, Queue<&CSceneCmrSeq::MovePos2>),
    KX_EVENT_COMMAND(CMRS_ANXIETY),
};

}  // namespace

CommandRows CameraSequenceCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode
