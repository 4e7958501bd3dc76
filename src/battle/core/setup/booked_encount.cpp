#include "battle/core/kx_battle.hpp"

namespace kx::kx_battle {
namespace {

/// A fixed encounter booked by the entry points or the end of a battle with a field monster.
struct BookedEncount {
    int tile = -1;
    ENCOUNT_MONSTER_LIST list;
    int first_attack = -1;
};

BookedEncount& booked() { return engine::Immortal<BookedEncount>(); }

}  // namespace

int& Debug_Encount_TileNo() { return booked().tile; }
ENCOUNT_MONSTER_LIST& dbg_encount_list() { return booked().list; }
int& dbg_battle_first_attack() { return booked().first_attack; }

void SetOrderEncount(int tile, const ENCOUNT_MONSTER_LIST* list) {
    booked().tile = tile;
    booked().list = list ? *list : ENCOUNT_MONSTER_LIST{};
}

const ENCOUNT_MONSTER_LIST& get_encount_list() { return booked().list; }

const CVersionInfo* GetEncountTileVersionInfo() { return EncountMonsters().GetVersionInfo(); }

}  // namespace kx::kx_battle
