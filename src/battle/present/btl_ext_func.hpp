#pragma once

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
struct BTL_CHARA_INFO;

/// The motions, skins and visibility of combatants.
namespace btl_ext_func {

/// How the last battle ended.
int GetBattleResult();

void CheckBaseMotion(kxCScene& scene, int scene_id);
void SetBaseMotion(kxCScene& scene, int scene_id, MTN type);
void SetCharaActive(kxCScene& scene, int scene_id, bool flg);
void SetLightShamsheer(kxCScene& scene, bool in_battle);
/// The name at `index` of the unit's battle motion name table: 0 standing, 3 dying, 6 and 11 guarding, 7 asleep,
/// 8 paralysed, 9 weakened, 15 dancing, 16 laughing, 17 fallen.
std::string GetBtlMotName(int unit_id, int index);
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
/// The base facing of a battle character towards the other side, as a rotation about the vertical axis.
void GetUnitBaseAngle(kxCScene& scene, Vec3& rotation, int scene_id);

}  // namespace btl_ext_func
}  // namespace kx
