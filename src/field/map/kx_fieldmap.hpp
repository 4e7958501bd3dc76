#pragma once

#include "app/field_area.hpp"
#include "field/map/mapbg_ext.hpp"
#include "port/types.hpp"

namespace kx {

class kxCScene;

/// Streams the blocks of the world field.
namespace kx_fieldmap {

void PauseLoadFieldBlock(int pause);
bool IsFieldLoadBG();
/// One step of building the field round a block: 1 while there is more to do.
int LoadFieldBlockData(kxCScene& scene, std::string_view centre, int world);
std::string GetFieldDataPath(std::string_view name, int order);
/// The block on which the next jump into the field lands.
std::string fieldmap_cachepack_name();
int GetFieldAreaSoundID(std::string_view areaName);
FIELD_AREA GetFieldActiveWorldID();
/// Which of the streamed worlds is loaded.
MAPBG IsMapBGMode();
/// The code of a block, by its name or by a position in it.
int GetFieldCord(std::string_view name);
int GetFieldCord(const Vec3& pos, MAPBG type);
/// Names the block of the field under a position, and returns its code.
int GetFieldMapBlockName(const Vec3& pos, std::string& name);
void GetFieldMapBlockPosition(std::string_view name, Vec3& pos, int type);
/// The folder of a world; of the loaded one for NONE.
std::string GetFieldRootDir(MAPBG type);
int GetFieldActiveSoundSetID();
void SetFieldActiveSoundSetID(int id);

}  // namespace kx_fieldmap

}  // namespace kx
