#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "port/byte_ptr.hpp"

namespace kx {

/// Where an auto save at a fixed place puts the party.
struct FIELD_SAVE_INFO {
    std::string mapName;
    int32_t mapNo = 0;
    Vec3 pos{0.0f};
    float rot = 0.0f;
};

/// The fixed auto-save places, and the titles that the slot lists show for a root's `SaveMapNo`.
///
/// That number is a map number, or a save-place number made here so that one title serves a whole area. A name that
/// does not follow its pattern still gives a number, at worst one without a title.
namespace FieldSaveInfo {

constexpr int SaveNameOffset_Encount = 10000;
constexpr int SaveNameOffset_NonMapNo = 30000;
constexpr int SaveNameOffset_ShipFunc = 40000;
constexpr int SaveNameOffset_FieldCode = 300000;
constexpr int MapTitle_ArenaRoad = 1053;
constexpr int MapTitle_Mori = 1055;

/// Reads the places and then, only if that file exists, the titles in the current language.
void Load(BytePtr buffer);

/// `reverse` turns the player round.
std::optional<FIELD_SAVE_INFO> GetFieldSaveInfo(int number, bool reverse);
std::u16string GetSaveMapName(int number);

int MakeSaveNameID_FromEncountNo(int tile_no);
/// From a world-field block name such as "c_04".
int MakeSaveNameID_FromFieldCode(const std::string& block_name);
/// From "ship_land" followed by a number, or by a letter and two digits.
int MakeSaveNameID_FromShipFunc(std::string_view name);
/// From a map name that begins with a letter and two digits.
int MakeSaveNameID_FromNormalMapName(const std::string& name);

}  // namespace FieldSaveInfo
}  // namespace kx
