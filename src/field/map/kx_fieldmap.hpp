#pragma once

namespace kx {

/// Streams the blocks of the world field.
namespace kx_fieldmap {

void PauseLoadFieldBlock(int pause);
bool IsFieldLoadBG();
std::string GetFieldDataPath(std::string_view name, int order);
/// The block on which the next jump into the field lands.
std::string fieldmap_cachepack_name();
int GetFieldAreaSoundID(std::string_view areaName);
int GetFieldActiveSoundSetID();
void SetFieldActiveSoundSetID(int id);

}  // namespace kx_fieldmap

}  // namespace kx
