// The commands that queue steps on the event's object sequences. The first argument is always the player's number.
#include "event/commands/command_set.hpp"
#include "event/commands/sequence_arguments.hpp"
#include "event/sequence/scene_obj_seq.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

// Turns script calls into calls on numbered CSceneObjSeq players. Most rows of kCommands are made
// from the templates below, which read the player's number, then the remaining arguments, then
// look up the player and call one of its methods. Functions written by hand cover the commands
// whose defaults, argument order or error text do not fit a template. The lookup comes after the
// reads, so a wrong player number is reported only once the arguments have been taken.
constexpr float kDefaultMotionStep = -1.0f;
// Used both when the script leaves the step out and when it gives zero or less.
constexpr float kDefaultBlendStep = 0.2f;
constexpr int kDefaultSettleCount = 5;

// The result may be null, so callers wrap it in Require with a message of their own.
CSceneObjSeq* GetObjSeq(int id) { return mData().GetObjSeq(id); }

// The two ways in which a wrong number is reported.
CSceneObjSeq& Player(ScriptCall& call, int id) { return call.Require(GetObjSeq(id), "CSceneObjSeq is NULL"); }
// Differs from Player only in naming the number in the message. Rows choose it through the Find
// parameter of Queue.
CSceneObjSeq& NumberedPlayer(ScriptCall& call, int id) {
    return call.Require(GetObjSeq(id), " GetObjSeq( id) fail id={}", id);
}

/// A command whose further arguments are those of the writer.
template <auto Writer, auto Find = Player>
void Queue(ScriptCall& call) {
    const int id = call.Int();
    // The types come from the writer's signature, so changing the parameters of a CSceneObjSeq
    // method also changes what its script command reads.
    const auto arguments = ReadArgumentsOf(Writer, call);
    // The player's address is bound as the object of the member function, and apply spreads the
    // tuple over its parameters.
    std::apply(std::bind_front(Writer, &Find(call, id)), arguments);
}

/// The same for a writer whose last argument, an int after `Required`, is 0 when left out.
template <auto Writer, class... Required>
void QueueWithOptional(ScriptCall& call) {
    const int id = call.Int();
    // The braces matter: they make the reads run from left to right, which parentheses would not
    // guarantee. For Move with Vec3 and int, the order is vector, int, then the optional int. With
    // no Required types, as for StartPas, only the optional one is read.
    const std::tuple<Required..., int> arguments{call.Read<Required>()..., call.ReadOr(0)};
    std::apply(std::bind_front(Writer, &Player(call, id)), arguments);
}

// Shared by the two motion commands: player, name, then type (0 if left out) and step (-1 if left
// out). Defaults fill from the end, so a script that gives a step must also give a type.
template <auto Writer>
void QueueMotion(ScriptCall& call) {
    const auto [id, name] = call.Read<int, std::string>();
    const int type = call.ReadOr(0);
    const float step = call.ReadOr(kDefaultMotionStep);
    (Player(call, id).*Writer)(name, type, step);
}

void _OBJS_CHECK(ScriptCall& call) {
    const int id = call.Int();
    // The script gets the opposite of CheckEnd: true for as long as the sequence has not ended.
    call.Write(!Player(call, id).CheckEnd());
}

void _OBJS_SET_POS(ScriptCall& call) {
    const auto [id, pos] = call.Read<int, Vec3>();
    // The position is read before the lookup because the error message quotes it.
    call.Require(GetObjSeq(id), " GetObjSeq(seqnum) fail seqnum={}pos={}:{}:{}: argc={}", id, pos.x, pos.y, pos.z,
                 call.argc)
        .SetPos(pos);
}

void _OBJS_CHENGE_STEP(ScriptCall& call) {
    const int id = call.Int();
    const float step = call.ReadOr(kDefaultBlendStep);
    // A step of 0 or -1 becomes 0.2, while 0.5 is kept.
    Player(call, id).SetChengeStep(step <= 0.0f ? kDefaultBlendStep : step);
}

void _OBJS_TEX_ANIME(ScriptCall& call) {
    const auto [id, flag] = call.Read<int, int>();
    const std::string name = call.ReadOr(std::string());
    // The script gives the flag before the name, but the method takes the name first, so Queue
    // would not fit.
    Player(call, id).TexAnime(name, flag);
}

/// (player, handle, node [, offset] [, frames]). With any other count nothing is read, and player 0 gets an empty step.
void _OBJS_SET_EOH_FRAME_POS(ScriptCall& call) {
    // An offset takes three arguments. Counts 3 and 4 are without and with frames; 6 and 7 are the
    // same with an offset added. A count of 5 matches no form and takes the early return.
    const bool hasOffset = call.argc == 6 || call.argc == 7;
    if (!hasOffset && call.argc != 3 && call.argc != 4) return NumberedPlayer(call, 0).SetEohFramePos(0, "", 0, Vec3());
    const auto [id, handle, node] = call.Read<int, int, std::string>();
    const Vec3 offset = hasOffset ? call.Vector() : Vec3();
    // Frames come last in the script, after any offset, yet go before the offset in the method
    // call.
    const int frames = call.ReadOr(0);
    NumberedPlayer(call, id).SetEohFramePos(handle, node, frames, offset);
}

void _OBJS_RESET_DA_POSITION(ScriptCall& call) {
    const int id = call.Int();
    // Left out, the count is 5, whereas the handle command _EOH_RESET_DA_POSITION passes 0.
    const int count = call.ReadOr(kDefaultSettleCount);
    call.Require(GetObjSeq(id), " GetObjSeq( objnum) fail objnum={}", id).ResetDAPosition(count);
}

// The script name and the method can differ, as with OBJS_INIT and Clear, so search by row. A
// writer whose last int may be omitted needs QueueWithOptional with its other types spelled out;
// plain Queue reads every parameter.
constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND(OBJS_CHECK),
    KX_EVENT_COMMAND_AS(OBJS_INIT, Queue<&CSceneObjSeq::Clear>),
    KX_EVENT_COMMAND_AS(OBJS_SYNC_OBJ, Queue<&CSceneObjSeq::SetEohNo>),
    KX_EVENT_COMMAND_AS(OBJS_POS_DELAY, Queue<&CSceneObjSeq::PosDelay>),
    KX_EVENT_COMMAND(OBJS_SET_POS),
    KX_EVENT_COMMAND_AS(OBJS_MOVE, QueueWithOptional<&CSceneObjSeq::Move, Vec3, int>),
    KX_EVENT_COMMAND_AS(OBJS_INIT_PAS, Queue<&CSceneObjSeq::InitPas>),
    KX_EVENT_COMMAND_AS(OBJS_SET_PAS_FRM, Queue<&CSceneObjSeq::SetPasFrm>),
    KX_EVENT_COMMAND_AS(OBJS_ADD_PAS, Queue<&CSceneObjSeq::AddPas>),
    KX_EVENT_COMMAND_AS(OBJS_START_PAS, QueueWithOptional<&CSceneObjSeq::StartPas>),
    KX_EVENT_COMMAND_AS(OBJS_ROT_DELAY, Queue<&CSceneObjSeq::RotDelay>),
    KX_EVENT_COMMAND_AS(OBJS_SET_ROT, Queue<&CSceneObjSeq::SetRot>),
    KX_EVENT_COMMAND_AS(OBJS_ROTATION, Queue<&CSceneObjSeq::Rotation>),
    KX_EVENT_COMMAND_AS(OBJS_REFERENCE, Queue<&CSceneObjSeq::Reference>),
    KX_EVENT_COMMAND_AS(OBJS_MOTION_DELAY, Queue<&CSceneObjSeq::MotionDelay>),
    KX_EVENT_COMMAND_AS(OBJS_SET_MOTION, QueueMotion<&CSceneObjSeq::SetMotion>),
    KX_EVENT_COMMAND_AS(OBJS_NEXT_MOTION, QueueMotion<&CSceneObjSeq::NextMotion>),
    KX_EVENT_COMMAND_AS(OBJS_MOTION_WAIT, Queue<&CSceneObjSeq::MotionWait>),
    KX_EVENT_COMMAND_AS(OBJS_SEQ_MOT_TRG, Queue<&CSceneObjSeq::SetMotionTrg, NumberedPlayer>),
    KX_EVENT_COMMAND(OBJS_CHENGE_STEP),
    KX_EVENT_COMMAND_AS(OBJS_TEXA_DELAY, Queue<&CSceneObjSeq::TexAnimeDelay>),
    KX_EVENT_COMMAND(OBJS_TEX_ANIME),
    KX_EVENT_COMMAND_AS(OBJS_SEQ_MOT_TRG_WAIT, Queue<&CSceneObjSeq::MotionTrgWait, NumberedPlayer>),
    KX_EVENT_COMMAND_AS(OBJS_JUMP, Queue<&CSceneObjSeq::Jump>),
    KX_EVENT_COMMAND_AS(OBJS_COLOR_DELAY, Queue<&CSceneObjSeq::ColorDelay>),
    KX_EVENT_COMMAND_AS(OBJS_SET_COLOR, QueueWithOptional<&CSceneObjSeq::SetColor, Vec4>),
    KX_EVENT_COMMAND_AS(OBJS_RESET_MOTION, Queue<&CSceneObjSeq::ResetMotion>),
    KX_EVENT_COMMAND_AS(OBJS_SCALE_DELAY, Queue<&CSceneObjSeq::ScaleDelay, NumberedPlayer>),
    KX_EVENT_COMMAND_AS(OBJS_SET_SCALE, QueueWithOptional<&CSceneObjSeq::SetScale, Vec3>),
    KX_EVENT_COMMAND_AS(OBJS_SET_MOTION_NOW_TIME, Queue<&CSceneObjSeq::SetMotionNowTime>),
    KX_EVENT_COMMAND_AS(OBJS_SET_MOTION_WAIT_TIME, Queue<&CSceneObjSeq::SetMotionWaitTime, NumberedPlayer>),
    KX_EVENT_COMMAND_AS(OBJS_SET_STEP, Queue<&CSceneObjSeq::SetStep>),
    KX_EVENT_COMMAND(OBJS_SET_EOH_FRAME_POS),
    KX_EVENT_COMMAND_AS(OBJS_ADD_POS, QueueWithOptional<&CSceneObjSeq::AddPos, Vec3, int>),
    KX_EVENT_COMMAND_AS(OBJS_SE_DELAY, Queue<&CSceneObjSeq::SeDelay>),
    KX_EVENT_COMMAND_AS(OBJS_SE_PLAY, QueueWithOptional<&CSceneObjSeq::SePlay, int, int>),
    KX_EVENT_COMMAND(OBJS_RESET_DA_POSITION),
    KX_EVENT_COMMAND_AS(OBJS_MOVE2, Queue<&CSceneObjSeq::Move2>),
    KX_EVENT_COMMAND_AS(OBJS_ATTACH_CAMERA, Queue<&CSceneObjSeq::AttachCamera, NumberedPlayer>),
    KX_EVENT_COMMAND_AS(OBJS_ROTATION2, Queue<&CSceneObjSeq::Rotation2>),
    KX_EVENT_COMMAND_AS(OBJS_NORMAL_DRIVE, FailNotAvailable),
    KX_EVENT_COMMAND_AS(OBJS_SE_STOP, QueueWithOptional<&CSceneObjSeq::SeStop, int, int>),
};

}  // namespace

// The table has static storage, so its rows last as long as the program.
CommandRows ObjectSequenceCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode
