#pragma once

#include "port/byte_ptr.hpp"

namespace kx {
class CMap;
class CMapInfo;
}  // namespace kx

/// The passes over a map's texts (docs/formats/maps.md). Each skips the commands of the others, and a malformed line
/// loses only its own effect.
namespace kx::map_text {

/// Lights, sky and other settings.
void ReadInfo(CMapInfo& info, const FileBytePtr& text, int size);
/// The names of an additional text.
void ReadAddedInfo(CMapInfo& info, const FileBytePtr& text, int size);
/// Definitions, placements and function points.
void ReadMap(CMap& map, const FileBytePtr& text, int size);
/// The configuration file: rectangles, and further event and position points.
void ReadCfg(CMap& map, const FileBytePtr& text, int size);

}  // namespace kx::map_text
