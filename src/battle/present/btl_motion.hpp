#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "battle/present/btl_motion_info.hpp"
#include "battle/present/btl_pc_extras.hpp"
#include "battle/present/kx_btleffect.hpp"
#include "chara/motion_defs.hpp"
#include "port/byte_ptr.hpp"
#include "port/mg_memory.hpp"
#include "text/lang/lang_func.hpp"

namespace kx {

class CCharacter2;
class kxCScene;
struct BTL_ACTION_TARGETINFO;
struct BTL_MOTION_PARAM;
struct BTL_TMP_OBJ;
struct LoadChrSndInfo;
struct MOTION_KEY;
struct VIS_COMMAND_OBJ;
enum class BTL_END_STAT : int32_t;
enum class GROUP_ID : int32_t;

/// Simple motion sequences: the visual commands whose actor has no motion instruction for its action are shown
/// here, most with their impacts at once and a few as sequences stepped frame by frame in 45 slots. Also the status
/// reactions of units that cannot act, the tension's end and the reload of a member's base skin.
namespace btl_motion {
inline CBattleMotionInfoManager& MotInfoMan() { return btl_motinfo::btlMotInfoMan(); }
inline CMapLightAnime& MapLightAnime() { return engine::Immortal<CMapLightAnime>(); }

// Sequence modes. Only 12, 18, 35, 37, 39, 42, 43 and 44 have a step; no starter sets the others.
inline constexpr int EZMOS_MODE_NONE = 0, EZMOS_MODE_ATTACK = 1, EZMOS_MODE_DAMAGE = 2, EZMOS_MODE_DEAD = 3,
                     EZMOS_MODE_DEAD_OFF = 4, EZMOS_MODE_FAINT = 5, EZMOS_MODE_SPELL = 6, EZMOS_MODE_EFFECT = 7,
                     EZMOS_MODE_BOOMERANG = 8, EZMOS_MODE_BOOMERANG_EFFECT = 9, EZMOS_MODE_ESCAPE = 10,
                     EZMOS_MODE_ESCAPE2 = 11, EZMOS_MODE_WAIT = 12, EZMOS_MODE_SELFBLAST = 13,
                     EZMOS_MODE_DEAD_EFFECT = 14, EZMOS_MODE_GUARD = 15, EZMOS_MODE_THREATEN = 16,
                     EZMOS_MODE_THREATEN_ALL = 17, EZMOS_MODE_STATUS_ERROR = 18, EZMOS_MODE_FENNIK_ATK = 19,
                     EZMOS_MODE_ESCAPE3 = 20, EZMOS_MODE_DAMAGE_NON = 21, EZMOS_MODE_SPELL_MISS = 22,
                     EZMOS_MODE_THREATEN_ATK = 23, EZMOS_MODE_ITEM_NONE = 24, EZMOS_MODE_ITEM_USE = 25,
                     EZMOS_MODE_DEMON_SLAYER = 26, EZMOS_MODE_SPELL_EACH = 27, EZMOS_MODE_FUKKATSU = 28,
                     EZMOS_MODE_FUKKATSU_FAIL = 29, EZMOS_MODE_STORMSLASH = 30, EZMOS_MODE_AYA_MIZUSIBUKI = 31,
                     EZMOS_MODE_EFF_ATTACK = 32, EZMOS_MODE_TAME = 33, EZMOS_MODE_STAY_ATTACK = 34,
                     EZMOS_MODE_DORAGON_SLASH = 36, EZMOS_MODE_DMY_SEQ = 35, EZMOS_MODE_TAME_OFF = 37,
                     EZMOS_MODE_DAMAGE_NON_GRD = 38, EZMOS_MODE_NONE_ACTION = 39, EZMOS_MODE_TEAM_CALL = 40,
                     EZMOS_MODE_TEAM_RETURN = 41, EZMOS_MODE_TEAM_ATTACK_START = 42, EZMOS_MODE_TRIPLE_SWORD = 43,
                     EZMOS_MODE_LOAD_TMP_OBJ = 44;
inline constexpr int EZMOS_SEQ_NUM = 45;
inline constexpr int BTL_TEMP_OBJ_NUM = 4;
/// Entries of the action table; actions beyond it use entry 0.
inline constexpr int EZMOS_SEQFUNC_NUM = 440;

/// One sequence slot. A freed slot keeps its fields until it is cleared.
struct EZMOS_SEQ {
    int mode = EZMOS_MODE_NONE;
    int unit1_id = 0, unit2_id = 0;
    Ref<CCharacter2> unit1, unit2;
    Vec3 base_pos{}, goal_pos{}, mov_vec{}, back_vec{};
    const BTL_MOTION_PARAM* act = nullptr;
    const BTL_MOTION_PARAM* def = nullptr;
    int seq_step = 0, group_step = 0, cnt_step = 0;
    int attack_max = 0, attack_step = 0;
    float frm_step_weight = 0.0f;
    std::array<int8_t, 2> motion_skip{};
    std::array<int32_t, 4> val{};
    /// The slot this one waits for.
    EZMOS_SEQ* before_seq = nullptr;
    Ref<VIS_COMMAND_OBJ> vis_obj;
    BTL_ACTION_TARGETINFO* p_vis_target = nullptr;
    char16_t impact_action_end = 0;
    /// The finish checks treat the slot as finished.
    bool skip_flag = false;

    /// Everything but `vis_obj`, `p_vis_target`, `impact_action_end` and `skip_flag`.
    void ZeroClear();
};

/// The argument of a starter.
struct EZMOS_SEQ_ARG {
    EZMOS_SEQ* seq = nullptr;
    Ref<VIS_COMMAND_OBJ> visobj;
    std::array<int64_t, 4> val{};
};

/// A starter: 0 a sequence was started (wait for the slots), 1 shown at once, -1 no free slot.
using EZMOS_SEQ_FUNC = int (*)(kxCScene& scene, EZMOS_SEQ_ARG& arg);

std::array<EZMOS_SEQ, EZMOS_SEQ_NUM>& ez_motion();

// Slots.
void EzMosInitAll();
/// The first free slot, not claimed: two calls without a starter between them give the same slot. Null when all
/// are busy.
EZMOS_SEQ* EzMosGetSeq();
bool EzMosSearchSeq(int seq_id);
/// Frees the unit's slots of that mode (-1 any); how many.
int EzMosDelSeq(int scene_id, int mode);
void EzMosClearSkipSeq(std::span<const int> list, int num);
/// Every slot is free, dead or dead-off.
bool EzMosSearchRunSeqAll();
/// The same, or skipped.
bool EzMosSearchRunSeq();
/// The simple action has finished.
bool EzMosCheckActFinish();
/// Steps every busy slot once.
void SuperEzMotionSeq(kxCScene& scene);

// Starters and dispatchers.
int BTL_END_STAT_OK_ACTION(kxCScene& scene, EZMOS_SEQ_ARG& arg);
int EZMOS_ENDSTAT_ERR_ACTION(kxCScene& scene, EZMOS_SEQ_ARG& arg, BTL_END_STAT end_state);
int EZMOS_SET_NONE(kxCScene& scene, EZMOS_SEQ_ARG& arg);
int EZMOS_DMY_SEQUENCE(kxCScene& scene, EZMOS_SEQ_ARG& arg);
int EZMOS_SET_THREATEN_ATTACK(kxCScene& scene, EZMOS_SEQ_ARG& arg);
int EZMOS_SET_STATUS_ERROR(kxCScene& scene, EZMOS_SEQ_ARG& arg);
void EZMOS_SET_STATUS_ERROR(kxCScene& scene, EZMOS_SEQ* seq, int my, const BTL_MOTION_PARAM* action, int32_t err_action,
                            uint64_t err_info, uint64_t result);
int EZMOS_SET_WAIT(kxCScene& scene, EZMOS_SEQ_ARG& arg);
int EZMOS_SET_TAME_DOWN(kxCScene& scene, EZMOS_SEQ_ARG& arg);
int EZMOS_SET_TRIPLE_SWORD(kxCScene& scene, EZMOS_SEQ_ARG& arg);
int EZMOS_SET_TEAM_ATTACK_START(kxCScene& scene, EZMOS_SEQ_ARG& arg);
int EZMOS_SET_LOAD_TMP_OBJ(kxCScene& scene, EZMOS_SEQ_ARG& arg);

// Steps.
void SuperEzMotionWait(kxCScene& scene, EZMOS_SEQ& seq);
void SuperEzMotionStatusError(kxCScene& scene, EZMOS_SEQ& seq);
void SuperEzMotionDmySeq(kxCScene& scene, EZMOS_SEQ& seq);
void SuperEzMotionTameOff(kxCScene& scene, EZMOS_SEQ& seq);
void SuperEzMotionNoneAction(kxCScene& scene, EZMOS_SEQ& seq);
void SuperEzMotionTeamAttackStart(kxCScene& scene, EZMOS_SEQ& seq);
void SuperEzMotionTripleSword(kxCScene& scene, EZMOS_SEQ& seq);
void SuperEzMotionLoadTmpObj(kxCScene& scene, EZMOS_SEQ& seq);

// Temporary objects, base skin and small operations.
std::array<BTL_TMP_OBJ, BTL_TEMP_OBJ_NUM>& btl_tmp_obj();
void InitBtlTmpObj(kxCScene& scene);
void DeleteBtlTmpObj(kxCScene& scene);
/// The character's motion key of that name from its base or battle motions; null when none.
const MOTION_KEY* _GetMotionKey(CCharacter2& chr, std::string_view motion_name);
void CheckBaseMotionGroup(kxCScene& scene, GROUP_ID group_id, MTN mottype);
/// Books the reload of a party member's base skin; -1 books nothing.
void InitDressChangeBase(int scene_id);
bool IsDressChangingPlayer();
/// One phase of the base-skin reload; true once it is done.
bool LoopDressChangeBase(kxCScene& scene);
void BattleTexAnimeCtrl(CCharacter2* chr, std::string_view anime_name, bool flag);
void BouganObjOnOff(kxCScene& scene, bool onoff);
void getCharaCenter(Vec3& pos, kxCScene* scene, int id, int id2);
void make_loadchrinfo_battle(LoadChrSndInfo& info, const FileBytePtr& load_adr, mgCStack& stack);
inline void SetWaitBattle(int /*delay*/) {}
// Retired: nothing calls them, and each does nothing.
inline int EzMosIsEmpty() { return 0; }
inline int EzMosIsEmpty(const EZMOS_SEQ* /*seq*/) { return 0; }
inline int EzMosDelSeq2(int /*scene_id*/, int /*mode*/) { return 0; }
inline int _delete_myseq_info(int /*scene_id*/) { return 0; }
inline int BeginCharaRotInterpolate(int /*scene_id*/) { return 0; }
inline int BtlEasySndTranslate(int /*port*/) { return 0; }
/// The motion name that the latest status step chose; none before.
const std::optional<std::string>& old_motion_name();

}  // namespace btl_motion

}  // namespace kx
