/*
 * Ties map parts to story flags in the save data: a table gives, for each flag, the names to
 * enable while it is set and those to enable while it is clear. InitMapPartsFlgCtrl fills the
 * table; the check functions then read the flags as they stand and apply them to a map. Nothing
 * here watches the flags, so a map keeps its old look after a flag changes until a check runs on
 * it again.
 */
#include "field/map/world/parts_flags.hpp"

#include "app/field/kx_main_save.hpp"
#include "app/scene/scene.hpp"
#include "field/map/map.hpp"
#include "field/map/map_piece.hpp"

namespace kx::field_sub {
namespace {

using Controls = std::vector<MAP_PARTS_CTRL_INFO>;

Controls& map_parts_ctrl_info() { return engine::Immortal<Controls>(); }

}  // namespace

// A row's lists follow the field order, on_parts before off_parts, so an empty first list means
// that the names show only while the flag is clear. With SCENARIO_PTS_FLG_A_GATE set,
// "p01_gate_b-1" is enabled and "p01_gate-1" disabled; clearing it swaps them. The assignment
// replaces the old rows, so a second call does not double them.
void InitMapPartsFlgCtrl() {
    map_parts_ctrl_info() = {
        {SCENARIO_PTS_FLG_A_GATE, {"p01_gate_b-1"}, {"p01_gate-1"}},
        {SCENARIO_PTS_FLG_A_HUKURO, {"p01_f23_03-1"}},
        {SCENARIO_PTS_FLG_B_ELMORA, {"p04_f01c02-1"}, {"p03_f01c02-1"}},
        {SCENARIO_PTS_FLG_A_KODAISHIP_EV, {}, {"p01_h19event-1"}},
        {SCENARIO_PTS_FLG_A_GAKEKUZURE, {"p02_i21-1"}},
        {SCENARIO_PTS_FLG_Z_HIKARI_KOURO, {"p01_kouro"}},
        {SCENARIO_PTS_FLG_N_YABUREME, {"p02_s09"}},
        {SCENARIO_PTS_FLG_C_SEKISYO, {"p03_f01s15-1", "p_kami-0"}, {"p02_f01s15-2"}},
        {SCENARIO_PTS_FLG_A_KODAISHIP_OFF, {}, {"k_ship", "p01_h18kage-1"}},
        {SCENARIO_PTS_FLG_C_D09_OPEN, {"p01_f01d06_03-1"}, {"p01_f01d06_02-1"}},
        {SCENARIO_PTS_FLG_M08, {"p01_f01i09_02-1", "p01_f01i09_a_02-1"}},
        {SCENARIO_PTS_FLG_M05, {"p01_f01m05_04"}, {"p01_f01m05_02"}},
        {SCENARIO_PTS_FLG_X05i08_EV, {"p_dummy02-0"}},
        {SCENARIO_PTS_FLG_X05i02_EV, {"p_dummy01-0"}},
        {SCENARIO_PTS_FLG_X05i08, {}, {"p_x05zo14-0"}},
        {SCENARIO_PTS_FLG_X05i02, {}, {"p_x05zo01-0", "p_x05zo02-0", "p_x05zo03-0", "p_x05zo04-0"}},
        {SCENARIO_PTS_FLG_STONESPAN, {"p02_w01m08"}},
        {SCENARIO_PTS_FLG_GYARUZAR, {"p01_s12"}},
        {SCENARIO_PTS_FLG_SILVER_ORB},
        {SCENARIO_PTS_FLG_JYORO, {}, {"p_joro-1"}},
        {SCENARIO_PTS_FLG_KAIROU_GAREKI,
         {"p_x05i02eff", "p_x05i03eff", "p_x05i04eff", "p_x05i05eff", "p_x05i06eff", "p_x05i07eff", "p_x05i08eff",
          "p_x05gare01", "p_x05gare02", "p_x05gare03", "p_x05gare04", "p_x05gare05", "p_x05gare06", "p_x05gare07",
          "p_x05light01", "p_x05light02", "p_x05light03", "p_x05light04", "p_gareki-0"},
         {"p_x05mark04", "p_x05mark01", "p_x05mark02", "p_x05mark03"}},
        {SCENARIO_PTS_FLG_HOUOU_WORLD, {"p02_w01s16"}},
        {SCENARIO_PTS_FLG_BTLLOAD_STATUE, {"p01_zou-0"}},
        {SCENARIO_PTS_FLG_DUNMERE_SMOKE, {}, {"p01_d22smork"}},
        {SCENARIO_PTS_FLG_X05_TRESURE, {"p_x05ibox2"}, {"p_x05ibox1"}},
        {SCENARIO_PTS_FLG_X03_LIGHT, {"p_light-1"}},
    };
}

// Rows are applied in table order, so a part named by two rows ends up as the later one says.
void CheckMapPartsFlgCtrl(CMap& map) {
    for (const MAP_PARTS_CTRL_INFO& control : map_parts_ctrl_info()) {
        const bool set = kx_main::SaveData().GetMapFlagOnOff(control.map_flag_no);
        MapObjectShowControl(map, control.on_parts, control.on_pieces, set);
        MapObjectShowControl(map, control.off_parts, control.off_pieces, !set);
    }
}

void CheckMapPartsFlgCtrl(CScene& scene, int end_id, int start_id) {
    for (int id = start_id; id < end_id; ++id) {
        if (const Ref<CMap> map = scene.GetMap(id)) CheckMapPartsFlgCtrl(*map);
    }
}

void MapObjectShowControl(CMap& map, std::span<const std::string_view> parts, std::span<const std::string_view> pieces,
                          bool flag) {
    for (const std::string_view name : parts) {
        if (const Ref<CMapParts> part = map.GetPlaceParts(name)) part->SetEnable(flag);
    }
    // A piece is looked for in every placed part, so each part that holds the name has its piece
    // switched, while a part name reaches just the one that GetPlaceParts returns.
    for (const std::string_view name : pieces) {
        for (const Ref<CMapParts>& part : map.GetPlacePartsTable()) {
            if (const Ref<CMapPiece> piece = part->SearchPiece(name)) piece->SetEnable(flag);
        }
    }
}

}  // namespace kx::field_sub
