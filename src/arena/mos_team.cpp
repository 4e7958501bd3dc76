/*
 * Turns the header's key and phase lists into one handler per pair, each answering 0, and adds the
 * remaining entry points by hand with empty bodies or null, so no call here changes any state.
 */
#include "arena/mos_team.hpp"

namespace kx::mos_team {

#define KX_MOS_TEAM_DEFINE(name) \
    int name(MKEY_FUNC_ARG&, CMenuPartsGroupManager*) { return 0; }
// _KEY_MT_SWITCH, for one, yields six functions, _KEY_MT_SWITCH_KEYINIT to _KEY_MT_SWITCH_LRPUSH.
#define KX_MOS_TEAM_DEFINE_KEY(key) KX_MOS_TEAM_PHASES(KX_MOS_TEAM_DEFINE, key)
KX_MOS_TEAM_KEYS(KX_MOS_TEAM_DEFINE_KEY)
#undef KX_MOS_TEAM_DEFINE_KEY
#undef KX_MOS_TEAM_DEFINE

void MonsTeamArrangeInit_2() {}
void MonsTeamArrangeEnd2() {}
void MonsTeamArrangeDraw_2() {}
int MonsTeamArrangeKey_2() { return 0; }
int IsNewMonsTeamMenu() { return 0; }
void TeamAllCharaInit() {}
void TeamAlllCharaExit() {}
void TeamAllCharaDraw() {}
void UpdateDraw() {}
void SetCursorPosition() {}
void SetListPosition() {}
void* get_monster_team() { return nullptr; }
void* get_mt_partsman() { return nullptr; }
void* get_mt_ctrlif() { return nullptr; }
void* get_mt_env() { return nullptr; }

}  // namespace kx::mos_team
