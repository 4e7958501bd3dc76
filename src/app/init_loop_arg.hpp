#pragma once

#include <optional>
#include <string>

#include "app/field_area.hpp"
#include "engine/core/math.hpp"

namespace kx {

/// What one loop tells the next: where the field game starts, and what it restores from a save.
/// Positions are in game units, rotations in radians about the vertical axis.
struct InitLoopArg {
    /// `FuncBit`: the field music is not loaded, and the loading display waits longer.
    static constexpr int kFuncCancelMusic = 1;
    /// `FuncBit`: loading the map tables marks no destination of the return spell.
    static constexpr int kFuncNoRecallMarks = 2;

    int MapNo = 0;
    std::optional<std::string> MapName;
    int Floor = 0;
    /// Run when the map is ready.
    int EventNo = 0;
    /// The game comes from a save, and takes its time of day from `EnvTime`.
    bool McLoad = false;
    int FuncBit = 0;
    /// In hours.
    float EnvTime = 0.0f;
    FIELD_AREA AreaType = FIELD_AREA::NONE;
    SnowLevel MapSnowLevel = SnowLevel::SNOW_NOT;
    bool RideCreature = false;
    bool FieldShip = false;
    engine::Vec3 Position;
    float RotationY = 0.0f;
    int BgmNo = 0;
    bool BgmPlay = false;
    /// Resume from the suspend save.
    bool ResumeFlag = false;
    bool InteriorFlag = false;
    std::optional<std::string> InteriorNowMapName;
    std::optional<std::string> InteriorPrevMapName;
    engine::Vec3 InteriorPosition;
    float InteriorRotationY = 0.0f;
    engine::Vec3 InteriorCameraPos;
    engine::Vec3 InteriorCameraRef;

    /// Not quite a new record: it names no area and no music.
    void Initialize() {
        *this = {.AreaType = FIELD_AREA::INVALID,
                 .BgmNo = -1,
                 .BgmPlay = true,
                 .InteriorNowMapName = "",
                 .InteriorPrevMapName = ""};
    }
    void CopyTo(InitLoopArg& other) const { other = *this; }

    engine::Vec3 Rotation() const { return {0.0f, RotationY, 0.0f}; }
    void set_Rotation(engine::Vec3 rotation) { RotationY = rotation.y; }
    engine::Vec3 InteriorRotation() const { return {0.0f, InteriorRotationY, 0.0f}; }
    void set_InteriorRotation(engine::Vec3 rotation) { InteriorRotationY = rotation.y; }
};

}  // namespace kx
