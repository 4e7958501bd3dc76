#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "chara/motion_defs.hpp"
#include "port/byte_ptr.hpp"
#include "port/types.hpp"
#include "sound/se/snd_def.hpp"

namespace kx {

class CCharacter;
class kxCScene;
class CCharacter2;
struct BTL_CHARA_INFO;
struct MOTION_KEY;
struct VIS_COMMAND_OBJ;
enum class BTL_DMG_REACT : int16_t;

/// The motions, skins and visibility of combatants.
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

/// How the last battle ended.
int GetBattleResult();

void CheckBaseMotion(kxCScene& scene, int scene_id);
void SetBaseMotion(kxCScene& scene, int scene_id, MTN type);
void SetCharaActive(kxCScene& scene, int scene_id, bool flg);
void SetLightShamsheer(kxCScene& scene, bool in_battle);
/// The name at `index` of the unit's battle motion name table: 0 standing, 3 dying, 6 and 11 guarding, 7 asleep,
/// 8 paralysed, 9 weakened, 15 dancing, 16 laughing, 17 fallen.
std::string GetBtlMotName(int unit_id, int index);
inline std::string GetBtlMotName(int unit_id, BTL_MOT_NAME kind) {
    return GetBtlMotName(unit_id, static_cast<int>(kind));
}
/// Shows or hides a combatant's character.
void SetCharaDrawFlag(kxCScene& scene, int scene_id, bool draw, int type);
/// Starts a combatant's base motion unless it is shown escaped.
void SetBaseMotion2(kxCScene& scene, int scene_id, MTN type);
/// Measures the characters of `count` combatants: width, vertical size and centre, from their base positions
/// (`pos_kind` 2); all zero for an empty set.
void GetGroupCenter(const Mat4& fwmat, const Mat4& wfmat, std::span<BTL_CHARA_INFO* const> chara, int count,
                    float& width, float& height, Vec3& center, int pos_kind, bool alive_only);
/// `type` is "SKIN_NORMAL" or "SKIN_HIGHTENSION"; any other leaves `file` as it is.
void GetSkinFileName(int member, std::string_view type, std::string& file);
/// A party unit id (1000 and above) as the motion instructions know it.
int CheckPCUnitID(int unit_id);
/// Places the party at its start position with the two spacing factors.
void SetPartyCharaStartPosition(kxCScene& scene, float across, float depth);
/// Places the party for its run into the battle.
void PutPlayerBtlIn(kxCScene& scene);
void CheckNowStatusAll(kxCScene& scene);
void CheckNowStatusRoundStart(kxCScene& scene);
/// Every combatant without a target takes its default one.
void SetDefaultTarget();
/// A battle character's width and height: twice the monster table's for a monster, 8 when the scene id has no
/// combatant, 10 when it has no character, else twice the character's own.
float GetBtlChrWidth(kxCScene& scene, int scene_id);
float GetBtlChrHeight(kxCScene& scene, int scene_id);
/// The same for the depth.
float GetBtlChrLength(kxCScene& scene, int scene_id);
/// The character's motion key of that name, or none.
std::optional<MOTION_KEY> GetMotionKey(const CCharacter& chara, std::string_view name);
/// The sound bank that a character pack's sound data gives on the port; `snd_def::SND_ERROR` when it has none.
SND_ID SndTranslate(SND_PORT port, const FileBytePtr& pack, int option);
/// The centre, width and height of the combatants with the first `tgt_num` scene ids (`posflg` 0 their model
/// positions; `alive` living ones only); all zero for none.
void GetTargetCenter(std::span<const int32_t> tgt_id, int tgt_num, Vec3& pos, float& w, float& h, int posflg,
                     bool alive);
/// A combatant's flying height.
float GetBtlChrFly(int scene_id);
/// The contact distance of two combatants.
float GetBtlDistance(kxCScene& scene, int id1, int id2);
/// Steps a combatant's motion once by `step_rate`.
void BattleCharaMotionStep(kxCScene& scene, int scene_id, float step_rate);
/// Every party combatant active or not.
void SetActivePlayerAll(kxCScene& scene, bool sw);
/// The base facing of a battle character towards the other side, as a rotation about the vertical axis.
void GetUnitBaseAngle(kxCScene& scene, Vec3& rotation, int scene_id);

// What the play sequences ask of the battle characters and the battle's state.

/// Switches an active combatant's character (its blur copy, and a party member's weapon and parts) to a named
/// motion; a change rate of 0 or less leaves the blend as it is.
void BattleChangeMotion(kxCScene& scene, int scene_id, std::string_view name, MTN type, float chng_rate,
                        bool reset_motion);
/// The same with the combatant's motion of that kind.
void BattleChangeMotion(kxCScene& scene, int scene_id, BTL_MOT_NAME kind, MTN type);
/// The combatant's motion name of that kind; none without a combatant.
std::optional<std::string> GetBtlMotNameSceneID(int scene_id, BTL_MOT_NAME kind);
/// How far apart two combatants stand when they touch.
float GetBtlDistance(kxCScene& scene, const BTL_CHARA_INFO& inf1, const BTL_CHARA_INFO& inf2);
/// A reference position and rotation of the current visual command; both zero for an id without a pose.
void GetBtlPose(kxCScene& scene, Vec3& pos, Vec3& rot, int id);
/// Shows a hit effect between an attacker and its target.
void ResistBtlHitEffect(kxCScene& scene, int src_id, int chr_id, BTL_DMG_REACT react);
/// The boss at scene 128 shows no faint motion and no monster spell effect.
bool CheckMalgrim();
/// A battle random number in [0, 1).
float BattleRnd();
/// Every combatant back to its base attack position (type 0) or its base command position.
void BtlResetPositionAll(kxCScene& scene, int typ);
/// The previous and the current visual command form a combo attack.
bool CheckComboAttackPrev();
/// The current and the next visual command form a combo attack.
bool CheckComboAttackNext();
/// Attaches the monster spell effect to a casting monster; false when it does not apply.
bool SetMonsterSpellEffect(kxCScene& scene, int scene_id, int act_id);
/// A target or a self reaction of the command has that reaction; false for none.
bool CheckTargetReaction(const VIS_COMMAND_OBJ* vis, BTL_DMG_REACT react);

// What the impacts and runners of the play sequences ask of a combatant's presentation.
/// Sets the combatant's base motion type and status effects from a status, its substatus, HP and tension.
void CheckNowStatus(kxCScene& scene, int scene_id, int64_t status, int substatus, int hp, int hp_max, int tension);
/// 1 when `bit` is set in `after` but not in `before`, -1 when it was cleared, else 0.
int CheckStatusChange(int64_t before, int64_t after, int64_t bit);
/// Switches on the character's texture animation of that base texture type and the others off.
void BtlTexAnimeCtrl(CCharacter2& chara, int tex_type);
/// Resets the motion of a living, present combatant, its reflection and a member's weapon.
void BattleResetMotion(kxCScene& scene, int scene_id);
/// The damage motion of a unit for an amount of damage.
std::string GetDamageMotionName(int unit_id, int damage);
/// The reflect effect on a combatant; only its sound with `sound_only`.
void SetEffSpellmirror(kxCScene& scene, int scene_id, bool sound_only);
/// The living combatants of a side (0 the party's, 1 the monsters').
int GetAliveNum(int side);
/// Deletes a monster's character, reflection and status effects from the battle scene.
void BattleDeleteMonster(kxCScene& scene, int scene_id);
void SetActiveAura(CCharacter2& chara, bool on);
/// The speaker's battle voice file of that type; empty when it has none.
void GetBattleVoiceFileName(std::string& name, int speaker, int type);

}  // namespace btl_ext_func
}  // namespace kx
