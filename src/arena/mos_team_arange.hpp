#pragma once

namespace kx {
class mgCMemory;
}

/// The monster team's arrangement and the arena's reception in the command menu.
namespace kx::mos_team_arange {

void MonsTeamInitArg();
void MonsTeamRankInit(mgCMemory* stack);
/// The key functions of the monster join and arena modes.
int MonsTeamJoinKey(int skey, int pkey);
int MonsTeamRankKey(int skey, int pkey);
/// Asks (`type` 0) whether a monster is other than one of the story's first placed monsters not yet taken in, or
/// records (`type` 1) that it was taken in.
bool CheckInitPlaceMonster(int mons_id, int type);

}  // namespace kx::mos_team_arange

/// The registration of a name in the command menu.
namespace kx::nameregi {

/// Starts registering `name`, at most `input_len` characters and `input_lenmaxb` bytes.
void KxNameRegistInit(mgCMemory* argstack, std::u16string name, int input_len, int input_lenmaxb);
/// 0 while it runs, 2 when a name was registered, 1 when it was closed without one.
int KxNameRegistKey(int skey, int pkey);

}  // namespace kx::nameregi
