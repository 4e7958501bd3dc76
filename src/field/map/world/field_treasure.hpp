#pragma once

#include "engine/core/routine.hpp"
#include "port/mg_memory.hpp"
#include "port/version_info.hpp"

namespace kx {

class CCharacter2;
class kxCScene;

struct FIELD_TREASUREBOX {
    Vec3 m_pos;
    /// Its id in the treasure manager.
    std::string m_kanri_str;
    float m_rot = 0.0f;
    /// The block that it lies in.
    int area_cord = 0;
};

/// The chests of the open field. They are listed once for the whole world, and each block builds its own.
namespace field_sub {

inline constexpr std::string_view FIELD_TREASURE_FILENAME = "fld_tre0.cfg";
inline constexpr std::string_view FIELD_TREASURE_FILE = "bin_ext/fld_tre0.cfg";

void FieldTreasureInit();
/// From the world's base pack, or else from the loose file.
void FieldTreasureLoad(const FileBytePtr& pack);
/// Loads the model that every chest copies. Without it there are no chests.
engine::Routine FieldTreasureBaseChara(Link<mgCStack> stack);
const std::vector<FIELD_TREASUREBOX>& GetFieldTreasureList();
const CVersionInfo& FieldTresureVersion();
bool IsFieldTrasureEnable();
void FieldTreasureDraw(kxCScene& scene);
/// Null unless its block is switched on.
Ref<CCharacter2> pFieldTreasureObj(kxCScene& scene, std::string_view name);

}  // namespace field_sub
}  // namespace kx
