// How EventScript brings breakable objects and chests in line with the saved game when a map is entered.
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/map.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/map_piece.hpp"
#include "field/object/gimmick/find_item_control.hpp"
#include "field/object/gimmick/treasure_manager.hpp"
#include "save/resume_extension_data.hpp"
#include "script/event_script.hpp"

namespace kx {
namespace {

using Treasures = std::vector<CTreasure*>;

// Room for one lookup over all its names; the lists are cut to the number found afterwards.
constexpr size_t kMostObjects = 256;
constexpr int kAreasOfMap = 32;
constexpr Vec3 kOpenLid{-2.0f, 0.0f, 0.0f};

/// The treasures of the map and all its interiors or floors.
Treasures TreasuresOf(CTreasureManager& manager, std::string_view mapName) {
    // The first three letters are shared by a map and its areas. "e01i02" gives "e01", then
    // "e01i01" to "e01i31"; "d01" is numbered with an underscore instead, from "d01_01".
    const std::string prefix(mapName.substr(0, 3));
    Treasures treasures(kMostObjects);
    int count = 0;
    for (int area = 0; area < kAreasOfMap; ++area) {
        const std::string name =
            area == 0 ? prefix : fmt::format("{}{}{:02}", prefix, prefix == "d01" ? '_' : 'i', area);
        // The count is both the total so far and the place where the next area's treasures go, so
        // each lookup adds to the ones before.
        count += manager.GetListFromMapname(name, treasures, count);
    }
    treasures.resize(count);
    return treasures;
}

std::vector<Ref<CMapParts>> PartsWithId(const CMap& map, std::initializer_list<std::string_view> kinds) {
    std::vector<Ref<CMapParts>> parts(kMostObjects);
    int count = 0;
    for (const std::string_view kind : kinds) count += map.GetPlaceParts(kind, parts, count);
    parts.resize(count);
    // Parts are matched to treasures by their id, so one without an id has nothing to be matched
    // with.
    std::erase_if(parts, [](const Ref<CMapParts>& part) { return part->GetPartsID().empty(); });
    return parts;
}

void HideIfBroken(CMapParts& part, const Treasures& treasures) {
    const std::string& id = part.GetPartsID();
    // An object counts as broken either through the suspend data or through its treasure's status.
    // In both cases a treasure with the same id has to be on the list, or the part stays visible.
    const bool brokenBeforeSuspend = ResumeExtensionData::IsResumeDestroyTaru(kx_main::SaveData().SuspendData, id);
    const auto isBroken = [&](const CTreasure* treasure) {
        return treasure->admin_id == id &&
               (brokenBeforeSuspend || treasure->status == CTreasure::STATUS::STATUS_DESTROY);
    };
    if (std::ranges::none_of(treasures, isBroken)) return;
    part.Show(false);
    // Hiding alone is not relied on; the part is disabled too.
    part.Disable();
    // Enters the id again in the resume data, but only for objects that were found there.
    if (brokenBeforeSuspend) ResumeExtensionData::SetDestroyTaru(id);
}

void OpenIfEmptied(CMapParts& chest, const Treasures& treasures) {
    // The first treasure with the chest's id decides; a chest that has none stays closed.
    const auto found = std::ranges::find(treasures, chest.GetPartsID(), &CTreasure::admin_id);
    if (found == treasures.end()) return;
    CTreasure& treasure = **found;
    // The number is checked before it is used to look up a saved flag. Valid ones run from 0 to
    // TREASURE_NUM - 1, and any other fails the script.
    if (treasure.save_flag < 0 || treasure.save_flag >= CScenario::TREASURE_NUM) {
        ScriptFail("TREASURE_NUM over[{}]", treasure.save_flag);
    }
    if (!kx_main::SaveData().Scenario.GetTreasureFlag(treasure.save_flag)) return;
    // The two kinds of chest name their lid differently, so both names are tried and a missing
    // piece is passed over.
    for (const std::string_view name : {"ibox_f-m", "ibox2_f-m"}) {
        if (const auto lid = chest.SearchPiece(name)) lid->SetRotation(kOpenLid);
    }
    // Set along with the lid, so that the treasure's status agrees with what is shown.
    treasure.status = CTreasure::STATUS::STATUS_OPENBOX;
}

}  // namespace

void EventScript::EdSetBrokenObject() {
    // A map has one heap of shards of each kind, which is shown wherever such an object breaks.
    std::vector<Ref<CMap>> maps(CScene::MapNum);
    // The list starts with room for the most maps and is cut to the active ones, so the loops
    // below meet no empty entries.
    maps.resize(mloop::GetMainScene().GetActiveMap(maps));
    for (const std::string_view name : {"p_tarucrj", "p_tsubocrj", "p_kibakocrj"}) {
        for (const auto& map : maps) {
            if (const auto shards = map->GetPlaceParts(name)) {
                shards->Show(false);
                // The first active map that has this kind of shards is enough; the search goes on
                // with the next kind.
                break;
            }
        }
    }
    mScriptData.mFindItemCtrl->Initialize();
}

void EventScript::EdSetMapBrokenObj() {
    // Comes before the scene check, so the statuses are cleared even when no field scene is bound.
    mScriptData.mCTreasureManager->ClearAllTreasureStatus();
    const Link<kxCScene> scene = mEventScene.As<kxCScene>();
    if (!scene) return;
    const int subMap = scene->GetNowSubMapNo();
    // Inside a sub map its own name leads to the treasures. A battle field is no such place, so
    // there the name of the main map is used, as it is when the number is below 1.
    const bool inSubMap = subMap >= 1 && kx_mapinfo::GetMapSelType(subMap) != KX_MT::BATTLE_FIELD;
    if (const auto name = kx_mapinfo::GetMapName(inSubMap ? subMap : scene->GetNowMapNo())) {
        UpdateMapobjTreasureStatus(*scene, *name);
    }
}

void EventScript::UpdateMapobjTreasureStatus(kxCScene& scene, std::string_view mapName) {
    const auto map = scene.GetMainMap();
    if (!map) return;
    // Gathered once and used for both breakable objects and chests. The entries are pointers to
    // the manager's treasures, so OpenIfEmptied changes the originals.
    const Treasures treasures = TreasuresOf(*mScriptData.mCTreasureManager, mapName);
    for (const auto& part : PartsWithId(*map, {"p_taru", "p_tsubo", "p_kibako"})) HideIfBroken(*part, treasures);
    for (const auto& chest : PartsWithId(*map, {"p_ibox", "p_ibox2"})) OpenIfEmptied(*chest, treasures);
}

}  // namespace kx
