// Commands that only scripts for the console used. Their codes stay taken, and calling one stops the script.
#include "event/commands/command_set.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

// Binds a block of script command codes to handlers that do nothing but fail the call, so a script
// that uses one stops with a message instead of running on. The table pairs each code with one of
// two handlers: FailNotAvailable, or the local FailCommentedOut, which gives the IMG_SET group a
// message of its own. FailCommentedOut reads no arguments, so it fails in the same way whatever
// the script passed. ConsoleCommands hands the finished table to the caller.
void FailCommentedOut(ScriptCall& call) { call.Fail(" is comment console file"); }

// KX_EVENT_COMMAND_AS names the handler apart from the code, which lets many codes share one
// function. To give a code real behaviour, change the handler in its row; removing the row would
// take away its failure message as well.
constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND_AS(ASQ_INIT, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ASQ_SYNC_CHARA, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ASQ_SET_POS, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ASQ_MOVE, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ASQ_MOVE_STEP, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ASQ_ROT_REF, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ASQ_ROT_ANGLE, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ASQ_CLEAR_ROT, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ASQ_WAIT_ROT, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ASQ_ROT_MOVE, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ASQ_SET_ROT, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ASQ_DELAY_ROT, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ASQ_CHECK, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ASQ_MOTION_TRG, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ASQ_MOTION_PLAY, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ASQ_MOTION_STOP, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ASQ_MOTION_NEXT, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ASQ_ANIME_TRG, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ASQ_ANIME, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ASQ_SE_PLAY, FailNotAvailable),
    KX_EVENT_COMMAND_AS(IMG_SET_DRAW, FailCommentedOut),
    KX_EVENT_COMMAND_AS(IMG_SET_GET, FailCommentedOut),
    KX_EVENT_COMMAND_AS(IMG_SET_PUT, FailCommentedOut),
    KX_EVENT_COMMAND_AS(IMG_SET_NAME, FailCommentedOut),
    KX_EVENT_COMMAND_AS(IMG_SET_MOVE, FailCommentedOut),
    KX_EVENT_COMMAND_AS(IMG_SET_FADE, FailCommentedOut),
    KX_EVENT_COMMAND_AS(IMG_SET_COLOR, FailCommentedOut),
    KX_EVENT_COMMAND_AS(EOH_SYNC_SEARCH_CHARA, FailNotAvailable),
    KX_EVENT_COMMAND_AS(EOH_NORMAL_DRIVE, FailNotAvailable),
    KX_EVENT_COMMAND_AS(EOH_SYNC_EDIT_OBJ, FailNotAvailable),
    KX_EVENT_COMMAND_AS(EOH_SET_FRAME_ALPHA, FailNotAvailable),
    KX_EVENT_COMMAND_AS(EOH_SET_FOOT_SE_ID, FailNotAvailable),
    KX_EVENT_COMMAND_AS(EOH_SYNC_DOOR_PARTS, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ESM_INITIALIZE, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ESM_INIT_FIX, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ESM_CLEAR, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ESM_LOAD_BASE, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ESM_CREATE, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ESM_FINISH, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ESM_DELETE, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ESM_SET_VECT1, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ESM_SET_VECT2, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ESM_SET_TARGET_ID, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ESM_LOAD_BASE_PACK, FailNotAvailable),
    KX_EVENT_COMMAND_AS(ESM_SET_VALUE, FailNotAvailable),
};

}  // namespace

// The table has static storage, so its rows stay valid after the return, even where CommandRows
// only refers to them.
CommandRows ConsoleCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode
