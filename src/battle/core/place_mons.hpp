#pragma once

#include "battle/core/encount_monsters.hpp"
#include "port/byte_ptr.hpp"

namespace kx {

class kxCScene;
class mgCMemory;

/// The monsters that walk visibly in the field.
namespace place_mons {

/// 0 pauses their loading and movement, 1 resumes it.
void SeqPlaceMonsterOrder(int flag);
void InitPlaceMonster();
void ClearPlaceBuildMonster();
void CancelLoadPlaceMonster();
void LoadPlaceMonsterInfo(mgCMemory& first, mgCMemory& second, int texb, int scene_id);
void StepPlaceMonster(kxCScene& scene);
void LoadingPlaceMonster(kxCScene& scene, int map_no);
bool IsLoadPlaceMonster();

/// After a battle with one of them.
void EndPlaceMonsterBattle(kxCScene& scene, int result);
/// True when one touches the party; `mons_list` is then its monster party.
bool CheckPlaceMonsterBattle(kxCScene& scene, ENCOUNT_MONSTER_LIST& mons_list);

}  // namespace place_mons

/// The tables of the monsters that walk the field.
namespace place_mons_data {
/// Reads the language's "haikai_name_3.bin" from the current folder through the read buffer.
void LoadHaikaiMonsterName(FileBytePtr buffer);
}  // namespace place_mons_data

}  // namespace kx
