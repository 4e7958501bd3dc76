/*
 * Keeps the table of block slots and the parts of the world that appear at dawn. A slot with a
 * negative map_id is free; SetMapInfo fills it, GetFieldFuncPoint then finds its dawn parts, and
 * Check shows or hides them by the scene's time. The searches run through the one shared table in
 * slot order and give the first match.
 */
#include "field/map/world/block_data.hpp"

#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "field/map/map.hpp"
#include "field/map/world/block_grid.hpp"
#include "field/map/world/field_light.hpp"
#include "field/map/world/field_treasure.hpp"
#include "port/debug.hpp"

namespace kx {
namespace {

using Block = Ref<FLD_BLOCK_DATA>;

// The position in this table is also the index into m_ext_parts.
constexpr std::pair<std::string_view, FLD_BLOCK_DATA::FPARTS_EXT> kPartsOfDawn[FLD_BLOCK_DATA::FPB_EXT_NUM] = {
    {"p01_i05_02-1", FLD_BLOCK_DATA::FPARTS_EXT_OWAKARE},
    {"p01_i05_03-1", FLD_BLOCK_DATA::FPARTS_EXT_SEKAIJYU},
};
constexpr float kDawnStart = 4.0f, kDawnEnd = 6.0f;
// The second part yields it, and stays away while the party has one.
constexpr int kItemOfDawn = 274;

std::vector<Block>& fld_block_data() { return engine::Immortal<std::vector<Block>>(); }

Block FindSlot(const auto& test) {
    const auto found = std::ranges::find_if(fld_block_data(), test);
    return found != fld_block_data().end() ? *found : nullptr;
}

}  // namespace

// The chest characters must be deleted before the reset, which empties the list that refers to
// them. The reset also puts map_id back to -1, which marks the slot as free.
void FLD_BLOCK_DATA::Initialize() {
    for (const BUILD_TREASURE_B& chest : p_list_treasure) chest.pChr->DeleteChara();
    *this = {};
}

void FLD_BLOCK_DATA::SetMapInfo(int id, const std::string& name, FIELD_AREA world_area_id) {
    map_id = id;
    map_name = name;
    field_cord = kx_fieldmap::GetFieldCord(name);
    m_pos = kx_fieldmap::BlockCentre(name);
    fld_block_info = field_sub::GetMemMapTableID(name);
    // The name is tried first, and the code with its area serves as the second way to find the
    // record.
    if (!fld_block_info) fld_block_info = field_sub::GetMemMapTable(field_cord, world_area_id);
    // This needs the record found above, since GetLightMapName reads the light file from it and
    // gives an empty name without one.
    pLightInfo = field_sub::SearchFieldLightInfo(GetLightMapName());
}

void FLD_BLOCK_DATA::GetFieldFuncPoint(const CMap& map) {
    for (int no = 0; no < FPB_EXT_NUM; ++no) {
        const Ref<CMapParts> parts = map.GetPlaceParts(kPartsOfDawn[no].first);
        if (!parts) continue;
        m_ext_parts[no] = {.m_code = kPartsOfDawn[no].second, .m_parts = parts};
        parts->SetFadeFlag(true);
    }
}

void FLD_BLOCK_DATA::Check(const kxCScene& scene, bool initflag) {
    if (map_id < 0) return;
    // Both ends belong to dawn: 4.0 and 6.0 show the parts, 6.1 does not.
    const bool dawn = scene.GetTime() >= kDawnStart && scene.GetTime() <= kDawnEnd;
    for (FPB_INFO& extra : m_ext_parts) {
        if (!extra.m_parts) continue;
        bool shown = dawn, restartFade = initflag;
        if (extra.m_code == FPARTS_EXT_SEKAIJYU) {
            // The request is used up only at dawn; at other hours it stays set and waits for the
            // next dawn check.
            const bool hideNow = dawn && std::exchange(extra.hide_once, false);
            shown = dawn && !hideNow && kx_main::SaveData().UserData.IsHaveItem(kItemOfDawn) < 1;
            // For this part the fade restarts at dawn only, or at once when it is being hidden,
            // while the other part restarts on `initflag` at any hour.
            restartFade = hideNow || (dawn && initflag);
            extra.m_parts->SetEnable(shown);
        }
        if (shown) {
            extra.m_parts->ResetDrawOffFlag(FPARTS_EXT_DRAW_OFFBIT);
        } else {
            extra.m_parts->SetDrawOffFlag(FPARTS_EXT_DRAW_OFFBIT);
        }
        if (restartFade) extra.m_parts->ResetAlphaFade();
    }
}

void FLD_BLOCK_DATA::Sekaijyu(const kxCScene& scene) {
    for (FPB_INFO& extra : m_ext_parts) {
        if (extra.m_code != FPARTS_EXT_SEKAIJYU) continue;
        extra.hide_once = true;
        Check(scene, true);
    }
}

namespace field_sub {

// The old slots are cleared before the table is replaced, so that their chests are deleted. A
// negative total gives an empty table.
void InitializeFieldBlockData(int total_block) {
    ClearFieldBlockData();
    fld_block_data() = mg_memory::NEW_TABLE<FLD_BLOCK_DATA>(std::max(total_block, 0));
}

void Delete() {
    InitializeFieldBlockData(0);
    FieldTreasureInit();
}

void ClearFieldBlockData() {
    for (const Block& block : fld_block_data()) block->Initialize();
}

int BuildFieldBlockNum() { return engine::Count(fld_block_data()); }
const std::vector<Block>& BlockSlots() { return fld_block_data(); }

std::vector<Block> LoadedBlocks() {
    // This copies the list, so erasing the free slots leaves the table as it is.
    std::vector<Block> blocks = fld_block_data();
    std::erase_if(blocks, [](const Block& block) { return block->map_id < 0; });
    return blocks;
}

Block SearchFieldBlockInfoIndex(int id) {
    return engine::HasIndex(fld_block_data(), id) ? fld_block_data()[id] : nullptr;
}

Block SearchFieldBlockInfoID(int map_id) {
    // Free slots hold -1 after a reset, so a search for -1 finds one of them.
    return FindSlot([&](const Block& block) { return block->map_id == map_id; });
}

Block SearchFieldBlockInfo(int search_cord) {
    return FindSlot([&](const Block& block) {
        return search_cord >= 1 ? block->CompareFieldCord(search_cord) : block->map_id < 0;
    });
}

void StepFieldBlockInfo(const kxCScene& scene, int type) {
    if (type != 0 && type != 1) return Debug::AssertMsg(false, "StepFieldBlockInfo: type error.");
    for (const Block& block : fld_block_data()) {
        // At dawn this hides the part and uses up its request, so the check that follows shows it
        // again with a new fade, provided the party lacks the item.
        if (type == 1) block->Sekaijyu(scene);
        block->Check(scene, type == 1);
    }
}

int GetPlacedNPCMapID(int unique_id) {
    const Block home = FindSlot([&](const Block& block) {
        // Slots without a record are passed over, so a villager is found only while the home block
        // has a slot.
        const FLDMEM_SUBINFO* byDay = block->fld_block_info ? block->fld_block_info->GetFldNowSubInfo(0) : nullptr;
        return byDay && byDay->Find(unique_id);
    });
    return home ? home->map_id : -1;
}

}  // namespace field_sub
}  // namespace kx
