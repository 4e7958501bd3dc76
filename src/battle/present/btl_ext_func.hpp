#pragma once

#include <string>
#include <string_view>

#include "chara/motion_defs.hpp"

namespace kx {

class kxCScene;

/// The motions, skins and visibility of combatants.
namespace btl_ext_func {

/// How the last battle ended.
int GetBattleResult();

void CheckBaseMotion(kxCScene& scene, int scene_id);
void SetBaseMotion(kxCScene& scene, int scene_id, MTN type);
void SetCharaActive(kxCScene& scene, int scene_id, bool flg);
void SetLightShamsheer(kxCScene& scene, bool in_battle);
/// `type` is "SKIN_NORMAL" or "SKIN_HIGHTENSION"; any other leaves `file` as it is.
void GetSkinFileName(int member, std::string_view type, std::string& file);

}  // namespace btl_ext_func
}  // namespace kx
