#pragma once

#include "save/bp_ctrl_info.hpp"

/// The skill-point control of the legacy menu: prepares the record and the limits when a member gets points to
/// distribute. The touch screens distribute them.
namespace kx::skill_ctrl {

BP_CTRL_INFO& bp_ctrl_info();

/// The highest points a skill line may hold at a level: 2 × level + 27, and 100 from level 37 on.
constexpr int SkillLimit(int level) { return level < 37 ? std::min(2 * level + 27, 100) : 100; }

/// For a member with a status record, the command argument's first value should hold that member's level-up
/// record; without one, or with another member's, the member's own level sets the limits. A negative id does
/// nothing.
void KXMenuPPCtrlInit(int unit_id, int ctrl_point);
void start_skill_pp();
/// The key function of the skill point mode: true once the battle's level-up flow or the tool screen's menu event
/// has ended.
int KXMenuPPCtrlKey(int skey, int pkey);
inline void SkillShipInit() {}
/// The key function of the skill shop: it never ends.
inline int SkillShopKey(int /*skey*/, int /*pkey*/) { return 0; }
inline void next_skill_sel() {}
void DestroyTest();

}  // namespace kx::skill_ctrl
