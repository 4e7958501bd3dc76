#pragma once

#include "battle/core/encount_monsters.hpp"
#include "chara/load_chr_info.hpp"

/// How the field starts a battle. Each frame the field loop clears the start flag, lets the entry points raise it
/// (the first that fires wins), and starts the battle from what that entry recorded.
namespace kx::btl_cmn {

enum class ENCOUNT_TYPE : int32_t { SYMBOL = 0, SCOUT = 1, RANDOM = 2, EVENT = 3, DEBUG = 4, NUM = 5, NONE = 6 };

inline constexpr float TOUCH_BATTLE_CAMERA_FOV = 80.0f;
/// In engine units.
inline constexpr float TOUCH_BATTLE_CAMERA_INPUT_Y_ADD = -0.34f;

/// The one request through which packs are loaded onto characters, in and out of battle. Reset it before each load.
inline LoadChrSndInfo& sLoadInfo() { return engine::Immortal<LoadChrSndInfo>(); }
/// That request, set to load a pack's model and motions by its text `cfg`.
inline LoadChrSndInfo& RequestLoad(const FileBytePtr& pack, std::string cfg, mgCStack& stack, bool outline) {
    LoadChrSndInfo& info = sLoadInfo();
    info.Init();
    info.pack = pack;
    info.info = std::move(cfg);
    info.model_stack = info.motion_stack = &stack;
    info.ol_flag = outline;
    return info;
}

/// The battle camera of the command turn, in engine coordinates: a wider view, its aim lowered to leave room for the
/// touch menus. It follows the battle's progress of two calls before.
void AdjustCameraParameters(Vec3& position, Vec3& lookAt, float& fov, Vec3 forward);
/// Progress 21 (the command turn) outside the monster team's first round.
bool IsAdjustCamera(int prg);

// The entry points, in the order of the field loop. Each that refuses (a battle is already starting, or party talk
// runs) changes nothing and answers false.

/// Clears the start flag: the first thing of the frame.
void PreCheckSymbolEncount();
void SetEncountTileNo(int tile);
/// A developer's battle; nothing while the battle debug switches are off.
bool DebugEncount();
/// Starts the booked event battle, when one is booked.
bool EventEncount();
/// Starts a random battle on the current tile.
bool RandomEncount();
/// Starts a battle with a monster of the field that touched the party, with its monster list.
bool ScoutEncount(const ENCOUNT_MONSTER_LIST& mons_list);
/// Told at the end of the battle start: disarms a developer's battle request.
void PostEncount();
/// The battle map becomes "b01z01".
void InitSymbolEncount();

bool IsRunBattle();
ENCOUNT_TYPE GetEncountType();
/// The tile, or the event battle; -1 for a battle with a field monster.
int GetEncountTileNo();
int GetBattleMapNo();
void SetBattleMapNo(int map_no);
/// The first strike that the entry fixed; `NONE` leaves it to the tile's odds.
FIRST_ATTACK GetFirstAttack();

/// A new zeroed buffer of `size` 16-byte units (rounded up to 64 bytes by `Alloc64`); the null cursor for a size of 0
/// or less. `stack` is not used.
BytePtr Alloc(int size, mgCStack* stack = nullptr);
BytePtr Alloc64(int size, mgCStack* stack = nullptr);

}  // namespace kx::btl_cmn
