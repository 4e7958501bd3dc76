/*
 * Builds a map out of part definitions and finds the parts placed on it. AddParts stores
 * definitions by type, PlaceParts copies them into the place lists, and CreatePlaceListTable
 * gathers those lists into the flat tables that the searches run over. PlacePartsEnd must
 * therefore come before AssignFuncPoint, CreateDrawRect and the GetPlaceParts lookups. A part
 * placed later is not found until the tables are made again.
 */
#include "field/map/map.hpp"

#include "field/map/i_stage_map.hpp"
#include "field/map/map_piece.hpp"
#include "field/map/text/map_text.hpp"
#include "field/object/gimmick/obj_anime.hpp"
#include "port/debug.hpp"
#include "port/mg_calc.hpp"

// Building a map, and finding its parts.
namespace kx {
namespace {

// One type may belong to several tables. VIEW goes by the order of the enumerators, so a type
// inserted before MAP_PTS_TYPE::VIEW joins that table too.
bool BelongsIn(CMap::PTS kind, MAP_PTS_TYPE type) {
    switch (kind) {
        case CMap::PTS::ALL: return true;
        case CMap::PTS::VIEW: return type <= MAP_PTS_TYPE::VIEW;
        case CMap::PTS::FP: return type == MAP_PTS_TYPE::FULL;
        case CMap::PTS::WATER: return type == MAP_PTS_TYPE::WATER;
        default: return false;
    }
}

// Returns how many parts were stored, not how many matched. With a list of 4, a start of 2 and
// five matches, entries 2 and 3 are filled and the result is 2. A caller can add the result to
// `start` to go on filling the same list.
int Collect(CMap::PartsTable all, std::span<Ref<CMapParts>> list, int start, auto wanted) {
    int next = start;
    for (const Ref<CMapParts>& parts : all) {
        if (engine::HasIndex(list, next) && wanted(*parts)) list[next++] = parts;
    }
    return next - start;
}

}  // namespace

void CMap::PLACE_LIST::CreateTable(int num) {
    Table.resize(std::max(num, 0));
    std::ranges::generate(Table, MakeRef<CMapParts>);
}

// Only ever shrinks: of 10 entries, 4 keeps the first four, 15 keeps all ten and -1 leaves none.
void CMap::PLACE_LIST::ResizeTable(int num) { Table.resize(std::clamp(num, 0, TableNum())); }

void CMap::Initialize() {
    InitObjectFrame();
    MapPartsList = {};
    PlaceList = {};
    PtsList = {};
    PartsGroup = {};
    DrawPartsList.reset();
    for (CDrawRectParts& rect : DrawRect) rect.Initialize();
    FuncPointMngr.Initialize();
    ObjAnime.clear();
    PartsEvent = bbox_flag = m_blResetAlphaFade = false;
    BBox = {};
    now_time = anm_cntf = 0.0f;
    anm_cnt = 0;
}

bool CMap::IsBuilt() const { return stageMap && stageMap->IsBuilt(); }

void CMap::CreateMap() {
    // The order matters for names defined twice: GetPartsList takes the first match in a list, so
    // a definition added by this file is found before one that the map's own file adds to the same
    // list.
    if (MapInfo.add_file && MapInfo.add_file_size > 0) LoadMapFile(MapInfo.add_file, MapInfo.add_file_size, true);
    LoadMapFile(MapInfo.map_file, MapInfo.map_file_size, false);
}

void CMap::LoadMapFile(const BytePtr& text, int size, bool add) {
    xmap::mapAddMode = add;
    if (text) map_text::ReadMap(*this, text, size);
    // A zero offset means none was asked for, and the map keeps the position it has.
    if (xmap::map_build_offset_pos != Vec3()) SetPosition(xmap::map_build_offset_pos);
}

void CMap::LoadCfgFile(const BytePtr& text, int size) {
    if (text) map_text::ReadCfg(*this, text, size);
}

CMap::Definition* CMap::AddParts(MAP_PTS_TYPE type) {
    return PtsTypeCheck(type) ? &engine::At(MapPartsList, type).emplace_back() : nullptr;
}

// Letter case is ignored here, unlike in the search for placed parts by name. `type` is FULL when
// nothing is found too, so callers have to test the pointer.
CMap::Definition* CMap::GetPartsList(std::string_view name, MAP_PTS_TYPE& type) {
    type = MAP_PTS_TYPE::FULL;
    if (name.empty()) return nullptr;
    for (int list = 0; list < engine::Count(MapPartsList); ++list) {
        for (Definition& definition : MapPartsList[list]) {
            if (!definition.parts || !engine::EqualsIgnoringCase(definition.parts->name, name)) continue;
            type = static_cast<MAP_PTS_TYPE>(list);
            return &definition;
        }
    }
    return nullptr;
}

Ref<CMapParts> CMap::GetParts(std::string_view name, MAP_PTS_TYPE& type) {
    const Definition* definition = GetPartsList(name, type);
    return definition ? definition->parts : nullptr;
}

Ref<CMapParts> CMap::GetParts(std::string_view name) {
    MAP_PTS_TYPE type{};
    return GetParts(name, type);
}

CMap::PLACE_LIST* CMap::GetPlaceList(MAP_PTS_TYPE type) {
    return PtsTypeCheck(type) ? &engine::At(PlaceList, type) : nullptr;
}

Ref<CMapParts>* CMap::AddPlaceListPasrt(MAP_PTS_TYPE type) {
    PLACE_LIST* list = GetPlaceList(type);
    return list ? &list->AddList() : nullptr;
}

Ref<CMapParts> CMap::PlaceParts(const std::string& name, std::string_view partsName, Vec3 position, Vec3 rotation,
                                Vec3 scale) {
    MAP_PTS_TYPE type{};
    Definition* definition = GetPartsList(partsName, type);
    if (!definition) return nullptr;

    // Copy is told whether this definition was placed before: false for the first placement, true
    // from the second on.
    const Ref<CMapParts> parts = definition->parts->Copy(std::exchange(definition->placed, true), false);
    *AddPlaceListPasrt(type) = parts;
    parts->SetName(name);
    if (stageMap) {
        stageMap->AddAndAttachParts(*parts);
    } else {
        DebugDefs::MapLog("stageMap is null");
    }
    // Attaching to the stage comes first because it decides this: a part with a stage node takes
    // its placement from there, and the position, rotation and scale passed in go unused.
    if (parts->stageNode) {
        parts->SyncParameterByStage();
    } else {
        parts->SetPosition(position);
        parts->SetRotation(rotation);
        parts->SetScale(scale);
    }
    parts->AssignFuncAnime();
    return parts;
}

// Starts from empty tables, so it can be run again after more parts are placed. Null entries are
// left out, which lets users of the tables dereference without a test. Parts are ordered by type,
// then by placement, and that index is the ID used by GetPlaceParts and ConvertParts.
void CMap::CreatePlaceListTable() {
    PtsList = {};
    for (int type = 0; type < engine::Count(PlaceList); ++type) {
        for (int kind = 0; kind < engine::Count(PtsList); ++kind) {
            if (!BelongsIn(static_cast<PTS>(kind), static_cast<MAP_PTS_TYPE>(type))) continue;
            std::ranges::copy_if(PlaceList[type].PlaceList, std::back_inserter(PtsList[kind]),
                                 [](const Ref<CMapParts>& parts) { return parts != nullptr; });
        }
    }
    DrawPartsList.emplace().reserve(GetPlaceParts(PTS::VIEW).size());
}

void CMap::PlacePartsEnd() {
    CreatePlaceListTable();
    for (const Ref<CMapParts>& parts : GetPlacePartsTable()) {
        mgVu0FBOX box;
        if (parts->IsEmpty() || !parts->GetBoundBox(box)) continue;
        // The first box replaces the reset value instead of being merged with it. Boxes spanning
        // 10 to 20 and 15 to 30 thus give 10 to 30, with nothing of the initial box left in.
        if (!std::exchange(bbox_flag, true)) BBox = box;
        mg_calc::mgBoxMaxMin(BBox, box);
    }
    if (stageMap) stageMap->RegistPlaceTree();
}

void CMap::AssignFuncPoint() {
    for (const Ref<CMapParts>& parts : GetPlacePartsTable()) parts->AttachFire();
    if (stageMap) FuncPointMngr.AttachTransform(*stageMap->GetTransform());

    ObjAnime.clear();
    for (const Ref<CFuncPoint>& point : FuncPointMngr.Points(FP_TYPE::ANIME)) {
        // Added before the data is checked, so ObjAnime keeps one entry for each ANIME point, in
        // the same order, even where the entry stays without a function.
        const Ref<CObjAnime> anime = ObjAnime.emplace_back(MakeRef<CObjAnime>());
        const auto data = point->anime_data();
        if (!data) continue;  // its text gave it data of another kind
        anime->func = point;
        anime->AssignFuncAnime(point, !data->obj1.empty() ? GetPlaceParts(data->obj1).get() : nullptr);
    }
}

// Takes the first unused slot and does nothing once all are taken. The slot keeps `rect`, but its
// parts are chosen by `partsRect`; parts without a bounding box are left out.
void CMap::CreateDrawRect(const mgVu0FBOX& rect, const mgVu0FBOX& partsRect, bool drawFlag) {
    const auto slot = std::ranges::find(DrawRect, false, &CDrawRectParts::flag);
    if (slot == DrawRect.end()) return;
    *slot = {.rect = rect, .flag = true, .draw_flag = drawFlag};
    for (const Ref<CMapParts>& parts : GetPlacePartsTable()) {
        mgVu0FBOX box;
        if (parts->GetBoundBox(box) && mg_calc::mgClipInBox(box.max, box.min, partsRect.max, partsRect.min)) {
            slot->list.push_back(parts);
        }
    }
}

// Shifts the event points of the placed parts, not the parts themselves. The offset is added to
// the present position, so a second call moves them again. The raw place lists are walked here,
// hence the null test.
void CMap::SetWmPosition(float x, float y, float z) {
    for (const PLACE_LIST& list : PlaceList) {
        for (const Ref<CMapParts>& parts : list.PlaceList) {
            if (!parts) continue;
            for (const auto& point : parts->FuncPointMngr.Points(FP_TYPE::EVENT)) {
                point->SetPosition(point->GetPosition() + Vec3(x, y, z));
            }
        }
    }
}

Ref<CMapParts> CMap::GetPlaceParts(std::string_view name) const {
    const PartsTable all = GetPlacePartsTable();
    const auto found = std::ranges::find(all, name, &CMapParts::name);
    return found != all.end() ? *found : nullptr;
}

Ref<CMapParts> CMap::GetPlaceParts(int id) const {
    const PartsTable all = GetPlacePartsTable();
    return engine::HasIndex(all, id) ? all[id] : nullptr;
}

// Compares the name of the definition, which many placed parts can share, not the name given to
// one placement.
int CMap::GetPlaceParts(std::string_view partsName, std::span<Ref<CMapParts>> list, int start) const {
    return Collect(GetPlacePartsTable(), list, start,
                   [&](const CMapParts& parts) { return parts.parts_name == partsName; });
}

int CMap::GetPlaceParts(const mgVu0FBOX& box, std::span<Ref<CMapParts>> list) const {
    return Collect(GetPlacePartsTable(), list, 0, [&](const CMapParts& parts) {
        mgVu0FBOX own;
        return parts.GetBoundBox(own) && mg_calc::mgClipBox(own.max, own.min, box.max, box.min);
    });
}

// Compares addresses, so a copy of a placed part gives -1.
int CMap::ConvertParts(const CMapParts* parts) const {
    const PartsTable all = GetPlacePartsTable();
    const auto found = std::ranges::find(all, parts, &Ref<CMapParts>::get);
    return found != all.end() ? static_cast<int>(found - all.begin()) : -1;
}

}  // namespace kx
