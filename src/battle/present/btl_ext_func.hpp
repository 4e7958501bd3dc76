#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "chara/motion_defs.hpp"
#include "engine/core/ref.hpp"
#include "port/byte_ptr.hpp"
#include "port/types.hpp"
#include "sound/se/snd_def.hpp"

namespace kx {

class CCharacter;
class CCharacter2;
class CKxHitEffect;
class CMap;
class CMapParts;
class kxCScene;
class mgCMemory;
using mgCStack = mgCMemory;
struct BTL_CHARA_INFO;
struct BTL_MOTION_PARAM;
struct VIS_COMMAND_OBJ;
enum class BTL_DMG_REACT : int16_t;

/// The combatants' presentation: their sizes, poses and places, motions, idling, status looks, small effect models,
/// sounds and files. Every function reads the combatant slots, the main scene and the battle record; missing data
/// gives a neutral answer (0, null, the sizes 8 or 10) and nothing is raised.
///
/// Scene ids: party 0-3, monsters from 128, the guest at the battle record's `wendrel_scene_id`.
namespace btl_ext_func {

/// The kinds of a unit's battle motion names.
enum class BTL_MOT_NAME : int32_t {
    STAND = 0,
    SPELL = 1,
    DAMAGE = 2,
    DEAD = 3,
    FAINT = 4,
    NODAMAGE = 5,
    GUARD = 6,
    SLEEP = 7,
    PARALYZE = 8,
    WEAK = 9,
    ESCAPE = 10,
    SHIELD = 11,
    STAND2 = 12,
    STAND3 = 13,
    STAND4 = 14,
    DANCE = 15,
    LAUGH = 16,
    DOWN = 17,
    GUARD_HIT = 18,
    SHIELD_HIT = 19,
    DOWN2 = 20,
    CHANGE_STATE = 21,
    NUM = 22,
};

/// The kinds of battle voice.
enum class BTLVOICE : int32_t {
    NONE = -1,
    DYE = 0,
    TENSION = 1,
    ODOKASU = 2,
    HIGHTEN = 3,
    OSSANN_YOBI = 5,
    MOFUMOFU = 6
};

inline constexpr std::string_view BTL_CMN_EFF_FILEPATH = "effect/eff_spellmirr.chr";
inline constexpr int BTL_MONSTER_SPELL_EFFECT_SIZE = 6400;
/// Declared for the tension effects' range; nothing uses it (it overlaps the slots from 181 on).
inline constexpr int BTL_TENSION_EFFECT_TOP_ID = 180;
inline constexpr int BTL_TENSION_EFFECT_NUM = 16;
inline constexpr int BTL_MONSTER_SPELL_EFFECT_SCENE_ID = 181;
/// The texture block of the monster spell effect.
inline constexpr int BTL_MONSTER_SPELL_EFFECT_TEXBLOCK = 258;

// ---- Sizes and distances ----

/// A character's battle width and height from his pack: the pack holds half his width but his whole height, so the
/// width is doubled and the height taken as it stands.
float GetModelWidth(const CCharacter& model);
float GetModelHeight(const CCharacter& model);
/// Width, height and depth of a combatant: 8 without a combatant; for a monster twice its monster table value; 10
/// without a character; else the character's battle width (the depth too) or height from his pack.
float GetBtlChrWidth(kxCScene& scene, int scene_id);
float GetBtlChrHeight(kxCScene& scene, int scene_id);
float GetBtlChrLength(kxCScene& scene, int scene_id);
/// Twice a monster's flying height; 0 for others.
float GetBtlChrFly(int scene_id);
/// How far apart two combatants stand when they touch: the sum of each one's undoubled depth (a monster's table
/// `length`, else its character's width).
float GetBtlDistance(kxCScene& scene, int id1, int id2);
float GetBtlDistance(kxCScene& scene, const BTL_CHARA_INFO& inf1, const BTL_CHARA_INFO& inf2);
/// 1 when the character stands, in the ground plane, within `dist` of its command or its attack base position.
int CheckBasePosNear(kxCScene& scene, int scene_id, float dist);
/// 1 when both combatants exist and fight on one side.
int CheckSameParty(int src_id1, int src_id2);

// ---- Groups and poses ----

/// Centre, width and height of `num` combatants. `posflg` picks the point of each: 0 the character's position, 1 the
/// attack base position, others the command base position; `fwmat` takes points into the field's frame, `wfmat`
/// brings the centre back. `alive` skips the dead. All zero for an empty group.
void GetGroupCenter(const Mat4& fwmat, const Mat4& wfmat, std::span<BTL_CHARA_INFO* const> inf, int num, float& w,
                    float& h, Vec3& ctr, int posflg, bool alive);
/// The same for the targets of a visual command.
void GetTargetCenter(const VIS_COMMAND_OBJ& vis, Vec3& pos, float& w, float& h, int posflg, bool alive);
/// The same for the first `tgt_num` scene ids.
void GetTargetCenter(std::span<const int32_t> tgt_id, int tgt_num, Vec3& pos, float& w, float& h, int posflg,
                     bool alive);
/// A reference position and rotation of the current visual command by pose id; both zero for an id without a pose
/// or when what it needs is missing.
void GetBtlPose(kxCScene& scene, Vec3& pos, Vec3& rot, int id);
/// The point one depth in front of a character's frame `frm_id` (see `CCharacter::GetObjectID`); nothing written
/// without the character or the frame.
void GetCharaFrontPos(kxCScene& scene, int scene_id, Vec3& pos, Vec3& rot, int frm_id);
/// The base facing of a combatant: the party along the field angle, a monster toward the party's aim point.
void GetUnitBaseAngle(kxCScene& scene, Vec3& rot, int scene_id);
/// How far the command camera stands from a group of that width and height.
float GetCommandCameraDistance(float w, float h);

// ---- Placement and resets ----

void ResetCharaRotAll(kxCScene& scene);
/// `typ` 0 puts everyone at the attack base position, others at the command base position.
void BtlResetPositionAll(kxCScene& scene, int typ);
/// The party's start positions for `party_num` members, turned by `map_angle`; `sx` and `sz` are not read.
void GetPartyCharaStartPosition(std::span<Vec3, 4> pos, int party_num, float map_angle, float sx = 0.0f,
                                float sz = 0.0f);
void SetPartyCharaStartPosition(kxCScene& scene, float sx, float sz);
/// Places the party for its run into the battle, facing the field angle.
void PutPlayerBtlIn(kxCScene& scene);
/// Orders the first `num` scene ids from left to right as seen along the field angle.
void BtlCharaLineUpSceneID(kxCScene& scene, std::span<int32_t> scene_id, int num);

// ---- Small queries ----

Ref<CCharacter2> GetPartyChara(kxCScene& scene, int no);
int GetBtlPlayerHP(int scene_id);
int GetAliveNum(int side);
/// How the last battle ended.
int GetBattleResult();
/// 0 <= r < 1.
float BattleRnd();
/// A cursor (size >> 4) + 128 units below the top of the stack's free space; only logged when that lies below the
/// stack pointer, so a caller must not write there. Null for no stack.
BytePtr GetStackBottomAddress(mgCStack* stack, int size);

// ---- Motion names ----

/// The name of a kind in the unit's table: monsters 100-999 (with their own tables for a few units and the guest),
/// else the party's. Empty for a kind outside 0-21.
std::string GetBtlMotName(int unit_id, int mot_type);
inline std::string GetBtlMotName(int unit_id, BTL_MOT_NAME kind) {
    return GetBtlMotName(unit_id, static_cast<int>(kind));
}
/// The same for a combatant's unit; none without a combatant.
std::optional<std::string> GetBtlMotNameSceneID(int scene_id, BTL_MOT_NAME kind);
std::string GetDamageMotionName(int unit_id, int dmg);
/// The character's motion key of that name from its motion data 0, 3, 6 or 10; none when none has it.
std::optional<MOTION_KEY> GetMotionKey(const CCharacter& chr, std::string_view motion_name);
/// 1 when the character plays one of its unit's battle motions.
int CheckBaseMotion(kxCScene& scene, const BTL_CHARA_INFO& chr_inf, const CCharacter& chr);
int CheckBaseMotion(kxCScene& scene, int scene_id);
const BTL_MOTION_PARAM* GetBtlMotionParam(int scene_id);
/// A party unit (0-3, or 1000-1003) as its weapon form 10-49; other ids above 3 pass through (less 1000 for
/// 1000-1999).
int CheckPCUnitID(int unit_id);

// ---- Motion control ----

/// Plays a named motion on an active combatant, its blur copy and a party member's weapon, extra weapon and parts.
/// A change rate of 0 or less leaves the blend as it is.
void BattleChangeMotion(kxCScene& scene, int scene_id, std::string_view name, MTN type, float chng_rate,
                        bool reset_motion);
void BattleChangeMotion(kxCScene& scene, int scene_id, BTL_MOT_NAME kind, MTN type);
void BattleCharaMotionStep(kxCScene& scene, int scene_id, float step_rate);
void BattleResetMotion(kxCScene& scene, int scene_id);
/// Retired: does nothing.
void BattleChangeMotionRate(kxCScene& scene, int scene_id, float mot_rate);
/// Moves the character to a random point of its motion.
void SetRandomMotionStep(CCharacter2* chr);

// ---- Base motions ----

void SetBaseMotion(kxCScene& scene, int scene_id, MTN mot_type);
/// As `SetBaseMotion`, entering without a blend only when the base motion is the stand motion.
void SetBaseMotion2(kxCScene& scene, int scene_id, MTN mot_type);
void SetBaseMotionAll(kxCScene& scene, MTN mot_typ, bool reset);
void SetBaseMotionRoundStart(kxCScene& scene);
/// Switches the face texture animation of `tex_type` (`BTLBASE_TEX_TYPE`) on and the five others off.
void BtlTexAnimeCtrl(CCharacter2& chr, int tex_type);

// ---- Status presentation ----

/// Sets the combatant's base motion and texture types, status effect, light and weapon display from its status
/// (-1 its own), sub-status, HP and tension (negative: the light is left). 0 without a combatant.
int CheckNowStatus(kxCScene& scene, int scene_id, int64_t status, int sub_status, int hp, int hp_max, int tension);
void CheckNowStatusAll(kxCScene& scene);
void CheckNowStatusRoundStart(kxCScene& scene);
/// 1 when the bits went on from `pre` to `bef`, -1 when they went off, else 0.
int CheckStatusChange(int64_t pre, int64_t bef, int64_t stat);

// ---- Showing and activating ----

/// Shows or hides a combatant; without `ext_flg` only a present, living (or party) combatant is shown.
void SetCharaDrawFlag(kxCScene& scene, int scene_id, bool flg, int ext_flg);
void SetCharaActive(kxCScene& scene, int scene_id, bool flg);
void SetActivePlayerAll(kxCScene& scene, bool sw);
void SetCharaAlphaDistFadeFlag(kxCScene& scene, int scene_id, bool flg);

// ---- Idling motion ----

void InitBattleIdlingMotion(mgCStack* stack);
void TermBattleIdlingMotion();
/// Collects each monster's stand motion and its variations; again whenever the monsters change.
void SetInfoBattleIdlingMotion(kxCScene& scene);
/// Once a battle frame: breaks a monster's stand motion with its variations.
void StepBattleIdlingMotion(kxCScene& scene);
/// Monsters still guarding play their guard end and go back to their base motion.
void ResetMonsterGuardMotion(kxCScene& scene);

// ---- Visual-command tests ----

int CheckNormalAttack(int act_id);
/// Both commands are normal attacks of one side on the same first target.
bool CheckComboAttack(std::span<const VIS_COMMAND_OBJ* const, 2> vis);
bool CheckComboAttackPrev();
bool CheckComboAttackNext();
bool CheckTargetReaction(const VIS_COMMAND_OBJ* vis, BTL_DMG_REACT react);

// ---- Hit effect ----

void InitBtlHitEffect();
/// Makes the battle's hit-effect player when the effect pack is there.
void SetBtlHitTexture(const BytePtr& pack, mgCStack* stack);
/// The battle's hit-effect player; null before `SetBtlHitTexture`.
Ref<CKxHitEffect>& KxHitEffect();
/// Shows a hit between an attacker and its target (a death hit for the death reactions) while hits are drawn.
void ResistBtlHitEffect(kxCScene& scene, int src_id, int chr_id, BTL_DMG_REACT react_type);

// ---- Monster spell effect ----

void InitMonsterSpellEffect(mgCStack* stack);
bool BuildMonsterSpellEffect(kxCScene& scene);
void DeleteMonsterSpellEffect(kxCScene& scene);
/// Attaches the spell effect to a casting monster; false for a party member, in the villain's battle or without the
/// models.
bool SetMonsterSpellEffect(kxCScene& scene, int scene_id, int act_id);
void StepMonsterSpellEffect(kxCScene& scene, float step);
/// Draws the spell effect tinted with the spell's colour.
void DrawMonsterSpellEffect(kxCScene& scene);
void SetLightMonsterSpellEffect(kxCScene& scene, bool flg, Color col);
void SetLightMonsterSpellEffect(kxCScene& scene, bool flg, int r, int g, int b);
/// Retired: does nothing.
void LoadBGMonsterSpellEffect(mgCStack* read_stack);
/// The villain's battle: the combatant at 128 is one of units 441 to 446.
bool CheckMalgrim();
/// The action whose colour the spell effect takes.
int GetMonsterSpellColorActID();

// ---- Spell reflect and effect models ----

/// Each loads one effect pack into entry 0 of its ring and makes the empty copies; false without the file.
bool BuildEffSpellmirror(kxCScene& scene);
bool BuildEffBadstatus(kxCScene& scene);
bool BuildEffShtAura(kxCScene& scene);
bool BuildHitEffect(kxCScene& scene);
/// Plays the reflect effect in front of a combatant (unless `sunnd_only`) and its sound; false without the model.
bool SetEffSpellmirror(kxCScene& scene, int scene_id, bool sunnd_only);

// ---- Removal and model nodes ----

/// Removes a monster (scene ids 4 to 159) from the battle scene: its effects, sequences, characters and model.
bool BattleDeleteMonster(kxCScene& scene, int scene_id);
/// Shows or hides the aura nodes "p_ruddle00" to "p_ruddle15".
void SetActiveAura(CCharacter2& chr, bool flg);
/// The light node of member 3's shining blade (item 28).
void SetLightShamsheer(kxCScene& scene, bool flg);
/// Retired: 0.
int CheckReliveMonster();
int CheckDamageRot(int scene_id);

// ---- Sound and files ----

/// The sound bank that a character pack's sound data gives on the port; `snd_def::SND_ERROR` when it has none.
SND_ID SndTranslate(SND_PORT port, const FileBytePtr& data_adr, int initport);
void ResetSeIdOffsetAll(kxCScene& scene);
/// The battle voice file of a party member and voice kind; empty when it has none. Always 1.
int GetBattleVoiceFileName(std::string& buff, int chara_id, int type);
/// `type_name` "SKIN_NORMAL" or "SKIN_HIGHTENSION"; any other, or a member outside 0-3, leaves `file_name`.
void GetSkinFileName(int scene_id, std::string_view type_name, std::string& file_name);
/// The first placed part of that name in the scene's active maps; null when none has it.
Ref<CMapParts> SearchBtlMapParts(kxCScene& scene, std::string_view parts_name);

}  // namespace btl_ext_func
}  // namespace kx
