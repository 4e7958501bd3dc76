#pragma once

namespace kx {

/// What a map's info text declares.
class CMapInfo {
public:
    /// Radians about the vertical axis.
    float north = 0.0f;
    float sky_height = 0.0f;
    int def_foot_id = 0;
};

}  // namespace kx
