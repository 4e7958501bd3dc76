#pragma once

#include "battle/core/encount_monsters.hpp"
#include "chara/load_chr_info.hpp"

namespace kx::btl_cmn {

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

/// Fits the battle camera's view to the screen.
void AdjustCameraParameters(Vec3& position, Vec3& lookAt, float& fov, Vec3 forward);

/// Clears the battle-start flags of this frame.
void PreCheckSymbolEncount();
void SetEncountTileNo(int tile);
int GetEncountTileNo();
void DebugEncount();
/// True when an event battle was booked.
bool EventEncount();
void RandomEncount();
/// A battle with a monster that walks the field.
void ScoutEncount(int group);
bool IsRunBattle();
/// 1 for a battle with a monster that walks the field.
int GetEncountType();
/// The first strike that the entry fixed; `NONE` leaves it to the tile's odds.
FIRST_ATTACK GetFirstAttack();
/// Told at the end of the battle start that the encounter is under way.
void PostEncount();

}  // namespace kx::btl_cmn
