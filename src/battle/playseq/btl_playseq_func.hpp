#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/core/bic_command.hpp"
#include "port/types.hpp"

// The play-sequence ids, the handler contract and the handlers' shared state. A battle-motion instruction's code is
// its play-sequence id; the control sequence hands each instruction to the start handler of that id, and the runner
// steps each busy slot through the run handler of the slot's id.

namespace kx {

class kxCScene;
struct BTL_ACTION_TARGETINFO;
class CCharacter2;
class CMapParts;
class CMapPiece;
class mgCFrame;
class mgCMemory;
using mgCStack = mgCMemory;
struct BTL_PLAY_SEQ;
struct BTL_TMP_OBJ_INFO;
struct BTL_CHARA_INFO;
struct VIS_COMMAND_OBJ;
namespace action_list {
enum ACTION_LIST_E : int32_t;
}

/// What a play-sequence slot runs, and the code of a battle-motion instruction. `BPS_NONE` marks a free slot.
enum BTL_PLAY_SEQ_ID : int32_t {
    BPS_NONE = 0,
    BPS_CTRL = 1,
    BPS_MOTION = 2,
    BPS_MOVE = 3,
    BPS_BACK = 4,
    BPS_IMPACT = 5,
    BPS_END = 6,
    BPS_MAGIC = 7,
    BPS_CAMERA = 8,
    BPS_WAIT_MOTION = 9,
    BPS_WAIT_FRAME = 10,
    BPS_DISTANCE = 11,
    BPS_NEXT_CUT = 12,
    BPS_NEXT_MESS = 13,
    BPS_LOAD_EFFECT = 14,
    BPS_LOAD_EXT_MOT = 15,
    BPS_LOAD_MOT_CAM = 16,
    BPS_WAIT_LOAD = 17,
    BPS_MOTION_EFFECT = 18,
    BPS_SKIP = 19,
    BPS_EFF_REFERENCE = 20,
    BPS_MOTION_BLUR = 21,
    BPS_TO_FACE = 22,
    BPS_NEXT_CUT2 = 23,
    BPS_BASIC_SE = 24,
    BPS_DEAD = 25,
    BPS_EXT_CTRL = 26,
    BPS_LOAD_CRITICAL_EFF = 27,
    BPS_RESET_POSITION_ALL = 28,
    BPS_WAIT_IMPACT = 29,
    BPS_CHARA_SHAKE = 30,
    BPS_LOAD_BLUR = 31,
    BPS_EFF_ACTIVE = 32,
    BPS_LOAD_CAMERA_SCRIPT = 33,
    BPS_MAP_LIGHT = 34,
    __BPS_SET_POS__ = 35,
    BPS_HIT = 36,
    BPS_EACH_EFFECT = 37,
    BPS_CHARA_MOTION = 38,
    BPS_CHARA_MOTION_WAIT = 39,
    BPS_SPELL_MOTION = 40,
    BPS_SPELL_CHECK = 41,
    BPS_BG_FADE = 42,
    BPS_LOAD_EXT_SE = 43,
    BPS_PLAY_EXT_SE = 44,
    BPS_EACH_EXT_SE = 45,
    BPS_SET_SCALE = 46,
    BPS_SET_POS = 47,
    BPS_SET_ROT = 48,
    BPS_MOVE_SCALE = 49,
    BPS_CHANGE_WEAPON = 50,
    BPS_SET_DRAW_FLAG = 51,
    BPS_SET_BASE_MOTION = 52,
    BPS_ESCAPE_E = 53,
    BPS_MOTION2 = 54,
    BPS_MOVE2 = 55,
    BPS_ROTATION = 56,
    BPS_REFERENCE = 57,
    BPS_DRAW_OUTLINE_FLAG = 58,
    BPS_DRAW_SHADOW_FLAG = 59,
    BPS_DRAW_HITEFF_FLAG = 60,
    BPS_RESET_DA = 61,
    BPS_SET_ACTIVE = 62,
    BPS_MOTION2_HIT = 63,
    BPS_LOAD_CAMERA_OBJECT = 64,
    BPS_PLAY_CAMERA_OBJECT = 65,
    BPS_FADE_IN = 66,
    BPS_FADE_OUT = 67,
    BPS_LOAD_SKIN = 68,
    BPS_CHANGE_SKIN = 69,
    BPS_TENSION = 70,
    BPS_TENSION_BREAK = 71,
    BPS_SET_TEX_ANIME = 72,
    BPS_LOAD_EFFECT_MONSTER = 73,
    BPS_DRAW_WEAPON = 74,
    BPS_LOADBG_CHARA = 75,
    BPS_WAIT_LOADBG_CHARA = 76,
    BPS_CHANGE_CHARA = 77,
    BPS_CROSS_FADE = 78,
    BPS_COMBINE_START = 79,
    BPS_COMBINE_END = 80,
    BPS_JELM_COMBINE = 81,
    BPS_JELM_COMBINE_WAIT = 82,
    BTL_JELM_COMBINE_END = 83,
    BTL_CAMERA_QUAKE = 84,
    BTL_DISTANCE_EXT = 85,
    BTL_CALL_FRIEND = 86,
    BPS_LOAD_WEAPON_EXT_MOT = 87,
    BPS_EXT_CTRL2 = 88,
    BPS_SET_END_STAT = 89,
    BPS_TARGET_COUNT = 90,
    BPS_SET_DAMAGE_STAT = 91,
    BPS_SP_ATK_START_EFF = 92,
    BPS_CAMERA_STAT = 93,
    BPS_SHORT_CUT_OFF = 94,
    BPS_LOAD_MOT_INFO = 95,
    BPS_WAIT_SPELL_MOT = 96,
    BPS_EFF_INDEX = 97,
    BPS_DRAW_OFF_FRAME = 98,
    BPS_MT_COMBINE = 99,
    BPS_READBUFF_CLEAR = 100,
    BPS_MOVE3 = 101,
    BPS_LOAD_FRIEND2 = 102,
    BPS_WAIT_LOAD_FRIEND2 = 103,
    BTL_CALL_FRIEND2 = 104,
    BTL_CHANGE_PARAM = 105,
    BPS_QUILL_DAMAGE = 106,
    BPS_FREE_MONSTER = 107,
    BPS_SHOW_FRAME = 108,
    BPS_SHOW_MAP_OBJ = 109,
    BPS_DEAD_THROUGH = 110,
    BPS_RESET_MOTION = 111,
    BPS_CHARA_BLUR = 112,
    BPS_LOAD_CHARA = 113,
    BPS_MT_LOADBG = 114,
    BPS_MT_LOADBG_WAIT = 115,
    BPS_MT_PUT = 116,
    BPS_CHARA_FADE_IN = 117,
    BPS_CHARA_FADE_OUT = 118,
    BPS_DEL_EXTMOT = 119,
    BPS_RECOVER_SWORD_MAT = 120,
    BPS_SCALING = 121,
    BPS_SUICIDE = 122,
    BPS_CHARA_RESET_CAMERA = 123,
    BPS_PLAY_EFF_SPT = 124,
    BPS_EACH_SP = 125,
    BPS_MT_DELETE = 126,
    BPS_LOAD_PC_EXTMOT = 127,
    BPS_BUILD_PC_EXTMOT = 128,
    BPS_IMPACT2 = 129,
    BPS_IMPACT2_EFFECT = 130,
    BPS_IMPACT2_POS = 131,
    BPS_IMPACT2_ROT = 132,
    BPS_FRAME_FADE = 133,
    BPS_FADE_IN_CMR = 134,
    BPS_FADE_OUT_CMR = 135,
    BPS_PLAY_EXT_SE_SKIP = 136,
    BPS_MOTION2_SKIP = 137,
    BPS_DELAY_IMPACT = 138,
    BPS_FLAG = 139,
    BPS_WAIT_FLAG = 140,
    BTL_CAMERA_QUAKE_FRAME = 141,
    BTL_CAMERA_QUAKE_MOT = 142,
    BTL_SP_STOP = 143,
    BTL_CANT_COMBO = 144,
    BTL_LOAD_PC_SKIN = 145,
    BTL_WAIT_PC_SKIN = 146,
    BTL_BUILD_PC_SKIN = 147,
    BTL_CHECK_COFFIN = 148,
    BTL_HIT_SE = 149,
    BPS_SPELLMIRROR_OFF = 150,
    BPS_COM_CAM_SKIP = 151,
    BPS_MESS_SKIP = 152,
    BPS_REQ_IMPACT_CMR = 153,
    BTL_IMPACT_QUAKE = 154,
    BTL_INDEX_IMPACT_FLAG = 155,
    BPS_SET_TEX_ANIME_FLAG = 156,
    BPS_CAM_RESET_POS_ALL = 157,
    BPS_RESET_PUT_MONSTER = 158,
    BPS_SET_ACTIVE_AURA = 159,
    BPS_IMPACT3 = 160,
    BPS_REQCMR_RESET_PUT_MONSTER = 161,
    BPS_LOAD_HEAL_EFF = 162,
    BPS_LOAD_CURSE_BREAK = 163,
    BPS_SP_PLAY_CURSE_BREAK = 164,
    BPS_MOTION_PLAY = 165,
    BPS_PRE_WIN_CAMERA = 166,
    BPS_VOICE_STANDBY = 167,
    BPS_VOICE_PLAY = 168,
    BPS_CHARA_ALPHA_DIST_FADE_FLAG = 169,
    BPS_MOVE4 = 170,
    BPS_SET_DA_FLAG = 171,
    BPS_RECOVER_CHARA_MAT = 172,
    BPS_INIT_CAMERA_MOTION = 173,
    BPS_WAIT_MOTION_2 = 174,
    BPS_CHECK_PLAYMOTION = 175,
    BPS_TARGET_COUNT_IMPACTRESERVE = 176,
    BPS_SET_DEFAULT_PROJECTION = 177,
    BPS_DAMMY = 178,
    BPS_ID_NUM = 179,

    // The jelm combination under the name the runner's side gives it.
    BPS_GEL_COMBINE = BPS_JELM_COMBINE,
    BPS_GEL_COMBINE_WAIT = BPS_JELM_COMBINE_WAIT,
    BTL_GEL_COMBINE_END = BTL_JELM_COMBINE_END,
};

/// The arguments of one instruction, sorted by type in instruction order; made afresh for every start call. Beyond
/// eight of one type the rest are dropped.
struct ST_ARG {
    static constexpr int kMax = 8;

    int32_t arg_num = 0;  // the instruction's own count, whatever was stored
    int32_t inum = 0;
    int32_t fnum = 0;
    int32_t snum = 0;
    std::array<int32_t, kMax> iprm{};
    std::array<float, kMax> fprm{};
    std::array<std::string, kMax> sprm;  // UTF-8
};

/// A start handler: called when a control sequence reaches an instruction of its id. Gives a `BPS_RET_` code.
using BTL_PLAY_SEQ_FUNC = int (*)(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
/// A run handler: steps a busy slot of its id once a frame. The runner ignores the result.
using BTL_PLAY_SEQ_RUN = int (*)(kxCScene& scene, BTL_PLAY_SEQ& seq);

namespace btl_playseqfunc {

// What a start handler tells the control sequence.
inline constexpr int BPS_RET_true = 0;   // go on with the next instruction in this frame
inline constexpr int BPS_RET_false = 1;  // did nothing (no slot, no character); go on all the same
inline constexpr int BPS_RET_WAIT = 2;   // run this instruction again next frame, its arguments read afresh
inline constexpr int BPS_RET_EXIT = 3;   // end the control sequence

inline constexpr int IMPACT_false = 0;
inline constexpr int IMPACT_true = 1;
inline constexpr int IMPACT_SUICIDE = 2;
// The slot of a message-paced impact step that counts the command's own before-effect lines read out so far.
inline constexpr int kImpact2ToldBefore = 9;

// Where and how an impact effect is placed.
inline constexpr int EFF_POS_TGT = 0;
inline constexpr int EFF_POS_TGT_F = 1;
inline constexpr int EFF_POS_TGT_CTR = 2;
inline constexpr int EFF_POS_TGT_CTR_F = 3;
inline constexpr int EFF_ROT_TGT = 0;
inline constexpr int EFF_ROT_TGT_R = 1;

/// The handler tables, indexed by play-sequence id: the preload pass, the pass after it, play without preload, and
/// the run handlers. Constant from the start; an id without work holds `BPS_NONE_FUNC` or `BPS_NONE_RUN`.
extern const std::array<BTL_PLAY_SEQ_FUNC, BPS_ID_NUM> btl_preload_seq_start;
extern const std::array<BTL_PLAY_SEQ_FUNC, BPS_ID_NUM> btl_postload_seq_start;
extern const std::array<BTL_PLAY_SEQ_FUNC, BPS_ID_NUM> btl_play_seq_start;
extern const std::array<BTL_PLAY_SEQ_RUN, BPS_ID_NUM> btl_play_seq_run;
/// The id's name for the log; "?" outside 0 to 178.
std::string_view GetSeqIdName(int id);

/// The actions whose instructions run twice: once to load, then to play. -1 ends the list and matches nothing.
inline constexpr std::array<int32_t, 3> usePreloadActions{132, 109, -1};  // DRAGON_GIRI, KAMAITACHI, NONE

/// The motion names that the motion and impact steps use by index. 0 and 1 stand for the base motion (set without
/// and with interpolation); the 入り/戻り pairs enter and leave one pose. 60 is the spell effect object's motion,
/// with a full-width digit.
inline constexpr std::array<std::string_view, 61> def_name{
    "MOT_BASE",
    "MOT_BASE_INT",
    "チームかかれ剣",
    "チームかかれ",
    "チームかかれ剣L",
    "チームかかれL",
    "チーム飛び剣",
    "チーム飛び",
    "勝利",
    "勝利L",
    "LOOP",
    "弱り入り",
    "弱り戻り",
    "ガードA入り",
    "ガードA戻り",
    "ガードB入り",
    "ガードB戻り",
    "マヒ入り",
    "マヒ戻り",
    "眠り入り",
    "眠り戻り",
    "剣かかげ入り",
    "剣かかげ戻り",
    "ブかかげ入り",
    "ブかかげ戻り",
    "槍かかげ入り",
    "槍かかげ戻り",
    "斧かかげ入り",
    "斧かかげ戻り",
    "欧かかげ入り",
    "欧かかげ戻り",
    "鎌かかげ入り",
    "鎌かかげ戻り",
    "玉かかげ入り",
    "玉かかげ戻り",
    "杖かかげ入り",
    "杖かかげ戻り",
    "大弓かかげ入り",
    "大弓かかげ戻り",
    "小弓かかげ入り",
    "小弓かかげ戻り",
    "鞭かかげ入り",
    "鞭かかげ戻り",
    "短剣かかげ入り",
    "短剣かかげ戻り",
    "長剣かかげ入り",
    "長剣かかげ戻り",
    "bt1盾かざし入り",
    "bt1盾かざし戻り",
    "bt2盾かざし入り",
    "bt2盾かざし戻り",
    "bt3盾かざし入り",
    "bt3盾かざし戻り",
    "bt4盾かざし入り",
    "bt4盾かざし戻り",
    "bt5盾かざし入り",
    "bt5盾かざし戻り",
    "bt6盾かざし入り",
    "bt6盾かざし戻り",
    "アイテム",
    "攻撃２",
};
/// The `def_name` entries known by name.
enum class MOT : int32_t { SPELL_EFF = 60 };

/// Where the jelm combination moves each combining jelm, by jelm index, before turning by the battlefield's angle.
struct JelmPos {
    float x, y, z;
    Vec3 vec() const { return {x, y, z}; }
};
inline constexpr std::array<JelmPos, 8> pos_lst_BPS_JELM_COMBINE_RUN{{
    {0, 0, 97},
    {5, 0, 104},
    {-5, 0, 104},
    {0, 0, 106},
    {4, 7, 100},
    {-4, 7, 100},
    {0, 7, 106},
    {0, 14, 100},
}};
inline constexpr const auto& pos_lst_BPS_GEL_COMBINE_RUN = pos_lst_BPS_JELM_COMBINE_RUN;

/// The handlers' shared state; one for the whole program.
struct Statics {
    bool bUsePreload = false;  // the current action runs with a preload pass
    bool bPreload = false;     // the preload pass is under way
    /// The instruction list saved as a preload pass starts, which the play pass then runs.
    BIC_COMMAND play_bic_com;
    /// Impacts since the current visual command started; a hero's damage voice is picked by it.
    int8_t gImpactCounter = 0;
    /// Character motion names handed to the character-motion step.
    std::array<std::string, 8> g_chr_mot;
};
inline Statics& statics() { return engine::Immortal<Statics>(); }

/// Decides preload mode for the action that is about to play.
void SetPreloadMode(action_list::ACTION_LIST_E act_id);
/// The function set's debug line, to the battle log (or its error log when `err`); silent while the play-sequence
/// log switch is off.
void PlaySeqFuncLog(std::string_view str, int err = 0);
/// Empties `g_chr_mot` and `play_bic_com`.
void ClearGlobalMembers();
/// `gImpactCounter` back to 0.
void InitImpactCnt();

/// The step's current instruction, its argument cursor on the first argument. False for the empty code.
bool GetBicCode(BTL_PLAY_SEQ& ctrl_seq, BIC_CODE& code);
/// The current instruction as `GetBicCode` gives it, and its first argument (the empty one when there is none).
/// False when there is no argument.
bool GetBicCodeArg(BTL_PLAY_SEQ& ctrl_seq, BIC_CODE& code, BIC_ARG& arg);
// An argument's value, read within its own bytes: a value cut short reads as 0, a text without a zero byte to the
// end of its bytes. The cursor does not move.
int32_t ArgInt(const BIC_ARG& arg);
float ArgFloat(const BIC_ARG& arg);
std::string ArgString(const BIC_ARG& arg);
/// The instruction's arguments sorted by type.
ST_ARG ReadStArg(const BIC_CODE& code);

/// The scene slot that a name in an instruction selects ("CHR_ACT", "CHR_TGT_n", "UNIT_n", "SCENE_n", "TEAM_n",
/// "TEAM_Ln" or a temporary object's name); -1 when it selects nothing.
int GetSceneID(std::string_view str, const BTL_PLAY_SEQ& seq);

/// Does nothing: the start handler of every id without work in a table.
int BPS_NONE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
/// A `BPS_CTRL` instruction does nothing: control sequences are started by `BPS_CTRL_START`.
int BPS_CTRL_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
/// Ends its slot at once.
int BPS_NONE_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
/// The control sequence: runs the start handlers of its instructions until one waits or the list ends.
int BPS_CTRL_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);

// ---- Started by the battle itself ----
/// Fades a character in (from 0 to 1) or out (from 1 to 0) over `frames` game frames.
void SET_CHARA_FADE(kxCScene& scene, int scene_id, bool fade_in, int frames);

// ---- Start and run handlers of the other steps: each group declares its own below. ----

// ---- Motion, walks, impacts and the end; camera, waits and pacing; temporary objects and loads; character
// motions; hits, deaths and screen effects; positions, moves, turns and scales. ----

int BPS_MOTION_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
/// Walks the actor up to the current target, starting at a ratio of one motion and arriving at a ratio of another.
int BPS_MOVE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
/// Walks the actor back to its base attack position; the end then restores its base motion.
int BPS_BACK_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_IMPACT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
/// Makes the list's next motion a later motion of the action rather than its first.
int BPS_MAGIC_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_END_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
/// Once no other slot is busy, plays the saved list from its start through the postload table.
int BPS_PRELOAD_END_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);

int BPS_INIT_CAMERA_MOTION_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
/// Runs the action's camera script; an attack camera may continue a combo instead.
int BPS_CAMERA_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_NEXT_CUT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_NEXT_MESS_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
/// Later walks of the list stop twice the argument earlier.
int BPS_DISTANCE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
/// Holds the list for the argument's game frames.
int BPS_WAIT_FRAME_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
/// Holds the list until the named motion has begun and passed a ratio, or was replaced. A motion the character
/// lacks, or a character that no load can still bring, holds it 30 game frames instead.
int BPS_WAIT_MOTION_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
/// The same without waiting for the motion to begin.
int BPS_WAIT_MOTION_FUNC_2(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
/// Holds the list until the actor plays the motion ("MOT_BASE": its base motion).
int BPS_CHECK_PLAYMOTION_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);

/// Starts loading a temporary object under the instruction's name, of the kind its id gives.
int BPS_LOAD_TMP_OBJ_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
/// One stage of a load a frame: read, motion instructions and sounds, build, sound bank.
int BPS_LOAD_TMP_OBJ_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_WAIT_LOAD_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
/// Hangs a temporary object onto a frame of the actor.
int BPS_EFF_REFERENCE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
/// Hangs a scene character onto a frame of another, or takes it off where it stands.
int BPS_REFERENCE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);

/// A motion list on one character, `num` names of which `names` gives; keywords resolved. 0 started, 1 refused.
int BPS_CHARA_MOTION_START(kxCScene& scene, int scene_id, std::span<const std::string> names, int num, int delay);
int BPS_CHARA_MOTION_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_CHARA_MOTION_WAIT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_SPELL_MOTION_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
/// A spell that did not work plays the failed-spell show and ends the list.
int BPS_SPELL_CHECK_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_SET_BASE_MOTION_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_MOTION_EFFECT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_MOTION2_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_MOTION2_HIT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);

/// The hit reaction of one target: shake, damage or faint motion, hit sound and hit effect. 0 done, 1 refused.
int Hit(kxCScene& scene, int actor, BTL_ACTION_TARGETINFO* target);
int BPS_HIT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
/// 0 started, 1 no free slot.
int BPS_DEAD_START(int scene_id);
int BPS_DEAD_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
/// An effect played on each of at most 16 targets in turn, `interval` game frames apart. 0 started, 1 no slot.
int BPS_EACH_EFFECT_START(const VIS_COMMAND_OBJ& command, std::span<const int> targets, std::string_view effect,
                          std::string_view motion, int interval, int pos_type);
int BPS_EACH_EFFECT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_EFF_ACTIVE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_WAIT_IMPACT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
/// 0 started, 1 no free slot or no character.
int BPS_ESCAPE_E_START(kxCScene& scene, int scene_id);
int BPS_ESCAPE_E_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_MOTION_BLUR_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_MAP_LIGHT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
/// Fades the background's darkness to the map's, times `alpha`; one fade at a time. 0 started, 1 no slot.
int BPS_BG_FADE_START(kxCScene& scene, float alpha, int frames);
int BPS_BG_FADE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);

/// The pose id of a keyword; 0 for any other text.
int GetPosID(std::string_view keyword);
/// The position a label names for the character being placed; false (and the origin) when it names none.
bool getPos_BPS_MOTION2_MOVE2_Internal(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, int scene_id, std::string_view label,
                                       Vec3& pos);
int __BPS_SET_POS_FUNC__(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_SET_POS_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_SET_ROT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_SET_SCALE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
/// 0 started, 1 refused.
int BPS_MOVE_SCALE_START(kxCScene& scene, int scene_id, float x, float y, float z, int frames);
int BPS_MOVE_SCALE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
/// Ends every move of that character where it stands.
void killSameSceneIDSeq_BPS_MOVE2_Internal(int scene_id);
/// 0 started, 1 refused.
int BPS_MOVE2_START(kxCScene& scene, int scene_id, float x, float y, float z, int frames);
int BPS_MOVE2_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_MOVE3_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
/// 0 started, 1 refused.
int BPS_ROTATION_START(kxCScene& scene, int scene_id, float angle, int frames);
int BPS_ROTATION_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_TO_FACE_FANC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_RESET_POSITION_ALL_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);

// ---- Of other steps, used by the handlers above ----
/// Plays a unit's instructions for an action as an extension of the current one; 0 started, 1 refused.
int BPS_EXT_CTRL_START(kxCScene& scene, const VIS_COMMAND_OBJ& vis, int chara_id, int act_id, int act_scene_id);

// ---- The second group of start handlers ----

// Extension control, sounds, the extra weapon and what is drawn.
/// Plays sound 0 of a loaded bank once per play, `interval` game frames apart, the first at once. 0 started, 1 no
/// free slot.
int BPS_EACH_EXT_SE_START(std::string_view bank, int plays, int interval);
int BPS_EXT_CTRL_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_EXT_CTRL2_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_BASIC_SE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_PLAY_EXT_SE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BTL_SP_STOP_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_EACH_EXT_SE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_CHANGE_WEAPON_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_SET_DRAW_FLAG_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_DRAW_OUTLINE_FLAG_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_DRAW_SHADOW_FLAG_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_SKIP_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_NEXT_CUT2_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);

// Skins, model swaps, background model reads, extra motions and coffins.
/// Swaps a party member's skin for the temporary object of that type name. A shown member is hidden first and the
/// call answers 2 (call again next frame); 0 when swapped or not a party member, 1 without the skin or character.
int ChangeSkin(kxCScene& scene, int scene_id, std::string_view type_name, bool activate);
/// Puts the next built copy of the unit at the scene id, its old models deleted first. 1 without a combatant or a
/// built model (the place is then empty).
int ChangeChara(kxCScene& scene, int scene_id, int unit_id);
/// Hides the member and decides its skin change after a tension change: -1 none, 0 normal, 1 high tension, with the
/// file in `file_name`.
int GetChangeSkinName(kxCScene& scene, int member, std::string& file_name);
int BPS_CHANGE_SKIN_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_TENSION_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_TENSION_BREAK_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_DRAW_WEAPON_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_LOADBG_CHARA_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_WAIT_LOADBG_CHARA_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_CHANGE_CHARA_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_LOAD_CHARA_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BTL_LOAD_PC_SKIN_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BTL_WAIT_PC_SKIN_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BTL_BUILD_PC_SKIN_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_LOAD_PC_EXTMOT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_BUILD_PC_EXTMOT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_DEL_EXTMOT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_READBUFF_CLEAR_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_FREE_MONSTER_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BTL_CHECK_COFFIN_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_RECOVER_SWORD_MAT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_RECOVER_CHARA_MAT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);

// Combinations, called friends, the monster team and the monster line.
/// Lines the monsters up and starts their merge, of the first 8.
void BPS_JELM_COMBINE_START(kxCScene& scene, std::span<int32_t> scene_ids, int count);
int BPS_MT_COMBINE_FUNC_INTERNAL_MYTEAM(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_MT_COMBINE_FUNC_INTERNAL_NORMAL(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_COMBINE_START_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_COMBINE_END_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_JELM_COMBINE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_JELM_COMBINE_WAIT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BTL_JELM_COMBINE_END_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BTL_CALL_FRIEND_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BTL_CALL_FRIEND2_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_LOAD_FRIEND2_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_WAIT_LOAD_FRIEND2_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BTL_CHANGE_PARAM_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_MT_LOADBG_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_MT_LOADBG_WAIT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_MT_PUT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_MT_DELETE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_MT_COMBINE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_RESET_PUT_MONSTER_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_REQCMR_RESET_PUT_MONSTER_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);

// Impact players and their effect tables, the runner's switches, flags and the target counter.
int BPS_IMPACT2_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_IMPACT3_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_IMPACT2_EFFECT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_IMPACT2_POS_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_IMPACT2_ROT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_DELAY_IMPACT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_REQ_IMPACT_CMR_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BTL_IMPACT_QUAKE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BTL_INDEX_IMPACT_FLAG_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_INDEX_IMPACT_RESERVE_ADD(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_SET_END_STAT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_TARGET_COUNT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_SET_DAMAGE_STAT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_CAMERA_STAT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_SHORT_CUT_OFF_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_EFF_INDEX_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_DEAD_THROUGH_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BTL_CANT_COMBO_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BTL_HIT_SE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_SPELLMIRROR_OFF_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_MESS_SKIP_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_COM_CAM_SKIP_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_PRE_WIN_CAMERA_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_FLAG_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_WAIT_FLAG_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BTL_QUILL_DAMAGE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_SUICIDE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_DAMMY_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_WAIT_SPELL_MOT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_SP_ATK_START_EFF_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);

// Camera, quakes and fades.
/// A character's alpha from `start` to `end` over `frames` game frames (0: at once). 1 without the character or a
/// free slot.
int SET_CHARA_FADE(kxCScene& scene, int scene_id, float start, float end, int frames, int fade_out);
/// The scene ids of the combatant slots in use, alive and not fled, by slot; the others keep their value.
void GetSceneIDAll(std::span<int, 32> scene_ids);
int BPS_PLAY_CAMERA_OBJECT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BTL_CAMERA_QUAKE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BTL_CAMERA_QUAKE_FRAME_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BTL_CAMERA_QUAKE_MOT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BTL_DISTANCE_EXT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_CAM_RESET_POS_ALL_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_CHARA_RESET_CAMERA_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_SET_DEFAULT_PROJECTION_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_FADE_IN_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_FADE_OUT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_FADE_IN_CMR_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_FADE_OUT_CMR_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_CROSS_FADE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_FRAME_FADE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_CHARA_FADE_IN_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_CHARA_FADE_OUT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_CHARA_ALPHA_DIST_FADE_FLAG_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);

// Drawing switches, scaling, motions and moves by name, sounds, effect scripts and voices.
/// Scales the object to (x, y, z) over `frames` game frames; at once for 0 or fewer. Nothing without a free slot.
void SET_SCALING(kxCScene& scene, CCharacter2& chara, float x, float y, float z, int frames);
void SET_SCALING(kxCScene& scene, CMapParts& parts, float x, float y, float z, int frames);
void SET_SCALING(kxCScene& scene, CMapPiece& piece, float x, float y, float z, int frames);
int BPS_DRAW_HITEFF_FLAG_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_RESET_DA_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_SET_DA_FLAG_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_SET_ACTIVE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_SET_ACTIVE_AURA_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_SHOW_FRAME_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_SHOW_MAP_OBJ_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_DRAW_OFF_FRAME_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_SET_TEX_ANIME_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_SET_TEX_ANIME_FLAG_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_CHARA_BLUR_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_SCALING_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_RESET_MOTION_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_MOTION_PLAY_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_MOTION2_SKIP_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_MOVE4_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_PLAY_EXT_SE_SKIP_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_SP_PLAY_CURSE_BREAK_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_EACH_SP_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_PLAY_EFF_SPT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_VOICE_OPEN_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);
int BPS_VOICE_PLAY_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg);

// ---- Runners, impacts and starts ----

/// The control sequence of the unit in `scene_id` for the action: one of the unit's instruction commands for it, at
/// random among up to 16. 0 when started; 1 when the turn had to be ended instead.
int BPS_CTRL_START(int unit_id, int scene_id, int action);
/// Blurs the screen by `strength`, fading by `shape` (1 linear, 2 by a sine, else flat) over `frames` frames.
int BPS_MOTION_BLUR_START(int strength, int frames, int shape);
/// Shakes a character about where it stands; 1 without a character or a free slot.
int BPS_CHARA_SHAKE_START(kxCScene& scene, int scene_id);
/// Keeps a character's shadow off (type 1) or the character hidden (other types) for `frames` game frames.
int BPS_DRAW_OFF_FRAME_START(int scene_id, int frames, int type);
/// Reads a monster's model in the background and builds it once read. Null stacks are the battle's read stack.
int BPS_LOADBG_CHARA_START(int unit_id, mgCStack* read_stack, mgCStack* stack);
/// Counts a value from `start` to `end` over `frames` after `delay` frames; nothing for 0 frames or no frame.
int SET_FRAME_FADE(kxCScene& scene, Link<mgCFrame> frame, float start, float end, int frames, int delay);
/// Plays the speaker's battle voice of that type after `delay` frames.
int BPS_STREAM_PLAY(int scene_id, int voice_type, int delay);
/// The party's victory: "勝利" then "勝利L" looping on each member present and on the guest.
void SetWinMotion(kxCScene& scene);

// The files of the loading steps.
/// The file that the loading step `seq` loads for the object `inf`; empty when there is nothing to load.
void GetLoadFileName(std::string& path, BTL_PLAY_SEQ& seq, BTL_TMP_OBJ_INFO& inf);
/// `src` with each "_lng" replaced by "_" and the language's name; false, `dst` unchanged, for a name of 3
/// characters or fewer or without "_lng".
bool GetBtlLanguageDataFile(std::string_view src, std::string& dst);
/// The revival and the charge motion packs of a party scene slot; empty for other slots.
void GetRelifeFileName(std::string& filename, int scene_id);
void GetTameFileName(std::string& filename, int scene_id);
/// The party character number and battle weapon form of a party scene slot. Slot 4 sets nothing and answers true,
/// slots above 4 false; an unlisted weapon type leaves `wpn_id` as it was.
bool GetPCID(int scene_id, int& chr_id, int& wpn_id);
/// The order in which the monster team's units load: a pack shared by the first and third of three loads those
/// two first. The number of units; 0 or less writes nothing.
int temp_func(std::span<int> ret);

// Impacts.
/// One impact of the actor on a target record (`self`: the actor's own reaction). An `IMPACT_` value.
int Impact(kxCScene& scene, int act_scene_id, BTL_ACTION_TARGETINFO* tgt_inf, bool self);
/// Places the impact effects that the command loaded on the target, taking their copies in turn.
void ImpactEffect(kxCScene& scene, BTL_ACTION_TARGETINFO* tgt_inf, BTL_PLAY_SEQ& seq);
/// The place and facing of an impact effect of that kind on a character; zero without the character.
void GetImpactEffPos(kxCScene& scene, int scene_id, Vec3& pos, int type);
void GetImpactEffRot(kxCScene& scene, int scene_id, Vec3& rot, int type);
/// The impact on target `tgt_idx` of `vis`, at once for a delay below 1, else after `delay` game frames.
void BPS_DELAY_IMPACT_START(kxCScene& scene, int act_scene_id, VIS_COMMAND_OBJ& vis, int tgt_idx, int delay);
/// The self reactions of a miracle sword, at once and only once.
void MiracleSwordInstantImpact(kxCScene& scene, int act_scene_id, VIS_COMMAND_OBJ& vis);
/// A steal of two targets shows the second's effect with the first and stops after it.
void StealItemActionInstantImpact(kxCScene& scene, int act_scene_id, BTL_PLAY_SEQ& seq);
/// The hit sound of the actor's blow on the target.
void HitSE(int act_scene_id, BTL_CHARA_INFO* tgt_chr_inf);
/// Appends to `g_chr_mot` at `idx` the motions that bring the combatant back to its base motion.
void SetBaseMotName(BTL_CHARA_INFO* chr_inf, int& idx, const std::optional<std::string>& pre_motname);
/// Gives the actor and the command's objects the sound-id offset.
void SetSeIdOffset(kxCScene& scene, int se_id_offset, int act_scene_id);

/// What the impacts and runners asked of sound, numbers, quakes and blur, newest last, a few hundred kept: the
/// headless record of a fight.
struct PRESENT_LOG {
    static constexpr std::size_t kKept = 256;
    struct Entry {
        int a = 0, b = 0, c = 0, d = 0;
        float f = 0.0f;
    };
    std::vector<Entry> sounds;      // a: sound number
    std::vector<Entry> numbers;     // a: scene slot, b: value, c: kind
    std::vector<Entry> hit_points;  // a: scene slot, b: value, c: change, d: kind
    std::vector<Entry> quakes;      // f: amplitude, a: frames
    std::vector<Entry> blurs;       // a: strength
    std::vector<Entry> voices;      // a: speaker's scene slot, b: voice kind, c: delay
    int numbers_shown = 0;          // every number since the last clear, those no longer kept included

    void Sound(int no) { Keep(sounds, {no}); }
    void Number(int scene_id, int value, int kind) {
        Keep(numbers, {scene_id, value, kind});
        ++numbers_shown;
    }
    void HitPoints(int scene_id, int value, int change, int kind) { Keep(hit_points, {scene_id, value, change, kind}); }
    void Quake(float amp, int frames) { Keep(quakes, {frames, 0, 0, 0, amp}); }
    void Blur(int level) { Keep(blurs, {level}); }
    void Voice(int scene_id, int type, int delay) { Keep(voices, {scene_id, type, delay}); }
    void Clear() { *this = {}; }

private:
    static void Keep(std::vector<Entry>& list, Entry e);
};
PRESENT_LOG& PresentLog();

/// Plays at once the one-shot sounds of `motion` whose keys lie within `offset` game frames before the position the
/// character now stands at in it, as its own step would have played them. Nothing for a motion it lacks.
void PlaySeSkip(CCharacter2& chara, std::string_view motion, int offset);

// Run handlers.
int BPS_MOVE_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_BACK_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_IMPACT_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_SKIP_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_MOTION_BLUR_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_NEXT_CUT2_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_DEAD_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_CHARA_SHAKE_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_EACH_EFFECT_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_CHARA_MOTION_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_BG_FADE_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_EACH_EXT_SE_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_MOVE_SCALE_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_ESCAPE_E_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_MOVE2_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_ROTATION_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_LOADBG_CHARA_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_GEL_COMBINE_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_DRAW_OFF_FRAME_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_LOAD_FRIEND2_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BTL_QUILL_DAMAGE_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_MT_LOADBG_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_CHARA_FADE_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_SCALING_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_EACH_SP_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_IMPACT2_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_FRAME_FADE_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_DELAY_IMPACT_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BTL_CAMERA_QUAKE_FRAME_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BTL_CAMERA_QUAKE_MOT_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_IMPACT3_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_VOICE_PLAY_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_CHARA_ALPHA_DIST_FADE_FLAG_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);
int BPS_DAMMY_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq);

}  // namespace btl_playseqfunc
}  // namespace kx
