#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace kx {

class CMap;
class CScene;

/// The parts of maps that the story switches on and off.
namespace field_sub {

/// The flags of CKxSaveData::GetMapFlagOnOff.
enum : int {
    SCENARIO_PTS_FLG_A_GATE,
    SCENARIO_PTS_FLG_A_HUKURO,
    SCENARIO_PTS_FLG_B_ELMORA,
    SCENARIO_PTS_FLG_A_KODAISHIP_EV,
    SCENARIO_PTS_FLG_A_GAKEKUZURE,
    SCENARIO_PTS_FLG_Z_HIKARI_KOURO,
    SCENARIO_PTS_FLG_N_YABUREME,
    SCENARIO_PTS_FLG_C_SEKISYO,
    SCENARIO_PTS_FLG_A_KODAISHIP_OFF,
    SCENARIO_PTS_FLG_C_D09_OPEN,
    SCENARIO_PTS_FLG_M08,
    SCENARIO_PTS_FLG_M05,
    SCENARIO_PTS_FLG_X05i08_EV,
    SCENARIO_PTS_FLG_X05i02_EV,
    SCENARIO_PTS_FLG_X05i08,
    SCENARIO_PTS_FLG_X05i02,
    SCENARIO_PTS_FLG_STONESPAN,
    SCENARIO_PTS_FLG_GYARUZAR,
    SCENARIO_PTS_FLG_SILVER_ORB,
    SCENARIO_PTS_FLG_JYORO,
    SCENARIO_PTS_FLG_KAIROU_GAREKI,
    SCENARIO_PTS_FLG_HOUOU_WORLD,
    SCENARIO_PTS_FLG_BTLLOAD_STATUE,
    SCENARIO_PTS_FLG_DUNMERE_SMOKE,
    SCENARIO_PTS_FLG_X05_TRESURE,
    SCENARIO_PTS_FLG_X03_LIGHT,
};

/// What is enabled while a flag is set, and what while it is clear.
struct MAP_PARTS_CTRL_INFO {
    int map_flag_no = 0;
    std::vector<std::string_view> on_parts, off_parts, on_pieces, off_pieces;
};

/// Until this has run, no control is applied.
void InitMapPartsFlgCtrl();
/// The table is never read from a file.
inline void LoadMapPartsFlgCtrl() {}
/// One table serves every map: names that the map lacks are skipped.
void CheckMapPartsFlgCtrl(CMap& map);
/// The maps from slot `start_id` up to but not including `end_id`.
void CheckMapPartsFlgCtrl(CScene& scene, int end_id, int start_id);
void MapObjectShowControl(CMap& map, std::span<const std::string_view> parts, std::span<const std::string_view> pieces,
                          bool flag);

}  // namespace field_sub
}  // namespace kx
