#pragma once

#include <span>
#include <string>
#include <string_view>

#include "chara/motion_defs.hpp"
#include "port/types.hpp"

namespace kx {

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

}  // namespace btl_ext_func
}  // namespace kx
