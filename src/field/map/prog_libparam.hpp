#pragma once

#include "port/byte_ptr.hpp"

namespace kx {

struct CCHARA_WINDPARAM;

/// A camera setting that maps name.
struct MAP_DEF_CAMERA_INFO {
    std::string name;
    float fov = 0.0f;            // degrees
    float nz = 0.0f, fz = 0.0f;  // the clip distances
    float cam_min_dist = 0.0f, cam_max_dist = 0.0f, cam_max_height = 0.0f;
};

struct MAP_DEF_WINDPARAM_SUB {
    float amp = 0.0f;
    Vec3 dir;
};

/// A wind that maps name.
struct MAP_DEF_WINDPARAM {
    static constexpr int MAP_DEF_WINDPARAM_SUBNUM = 1;

    std::string name;
    std::array<MAP_DEF_WINDPARAM_SUB, MAP_DEF_WINDPARAM_SUBNUM> info;
};

/// The tables of camera settings and winds (docs/formats/map-tables.md).
namespace prog_libparam {

void InitCameraParamFileInfo();
void InitWindFileInfo();
/// Empties both.
void InitConsoleGameParam();
/// The null cursor empties the table. So does a file too short for its count, which is reported with its path.
void LoadCameraParamInfo(const FileBytePtr& file);
void LoadWindInfo(const FileBytePtr& file);

/// The first of that name, or null; valid until the next load.
const MAP_DEF_CAMERA_INFO* GetMapCamInfo(std::string_view name);
const MAP_DEF_WINDPARAM* GetDefWindParamInfo(std::string_view name);
/// A copy.
std::optional<MAP_DEF_WINDPARAM> GetDefaultWindParam(std::string_view name);
/// No wind for null.
void GetConvertWindParam(CCHARA_WINDPARAM& param, const MAP_DEF_WINDPARAM* wind, float time);

}  // namespace prog_libparam

}  // namespace kx
