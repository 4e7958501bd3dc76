/*
 * Reads the table of a world's blocks from script text, then attaches to those blocks the
 * characters and map packs that depend on the story. The table must be loaded first, since the
 * later readers only fill in blocks that they find in it. Lookups then choose by time band and by
 * progress in the save data. A flag records that the placements are in, and keeps them from being
 * read again until InitFieldMemSubInfo clears it.
 */
#include "field/map/world/memory_map.hpp"

#include "app/field/kx_main_save.hpp"
#include "field/map/world/block_grid.hpp"
#include "port/debug.hpp"
#include "port/script_interpreter.hpp"

namespace kx {
namespace {

using namespace strinput;

struct State {
    field_sub::MemoryMap fldmap_table;
    bool fldmap_now_subinfo_flag = false;
};
State& state() { return engine::Immortal<State>(); }

constexpr int kBirdCounter = 8;
// Pairs of a block's cord and its story counter. Several blocks may share a counter, as 921 and
// 922 do.
constexpr std::pair<int, int> kCounterOfBlock[] = {
    {921, 1},   {922, 1},   {1206, 3},  {606, 4},   {1706, 5},   {905, 6},   {2011, 7},
    {1421, 18}, {1422, 18}, {820, 26},  {920, 26},  {1017, 31},  {1303, 33}, {1304, 33},
    {1923, 37}, {1924, 37}, {1112, 62}, {402, 124}, {1009, 125},
};

// A key of three letters, a separator and a value.
void ApplyOption(FLDMEM_MAPTABLE& block, std::string_view option) {
    // A shorter option has no fourth character, and taking the value from index 4 would throw. In
    // "lgt=abc" the key is "lgt" and the value "abc"; the separator itself is not checked.
    if (option.size() < 4) return;
    const std::string_view key = option.substr(0, 3), value = option.substr(4);
    if (key == "cam") block.bit_flag |= FLDMEM_MAPTABLE::FLDBK_BIT_CAMON;
    if (key == "lgt") block.light_file = value;
    if (key == "drw" && value == "after") block.bit_flag |= FLDMEM_MAPTABLE::FLDBK_BIT_DRAWAFT;
}

Ref<FLDMEM_MAPTABLE> ReadBlock(SPI_STACK stack, int argc) {
    const auto block = MakeRef<FLDMEM_MAPTABLE>();
    block->block_name = spiGetStackString(stack);
    block->field_cord = kx_fieldmap::GetFieldCord(block->block_name);
    const std::string letter = spiGetStackString(stack + 2);
    // The area is the letter's place in the alphabet: 'a' gives 1 and 'c' gives 3. An empty string
    // gives 0.
    block->area_type = static_cast<FIELD_AREA>(letter.empty() ? 0 : letter[0] - 'a' + 1);
    for (int arg = 3; arg < argc; ++arg) ApplyOption(*block, (stack + arg).s());
    return block;
}

// None for an animal that has no item to give.
std::optional<FIELD_NPC_BASEINFO> ReadCharacter(SPI_STACK stack, int argc) {
    // Arguments that the line leaves out read as 0.
    const auto integer = [&](int arg) { return arg < argc ? spiGetStackInt(stack + arg) : 0; };
    FIELD_NPC_BASEINFO npc{.unique_id = integer(0)};
    // A line with nothing but an id is kept, with the defaults for all else; the item test below
    // applies to the longer form.
    if (argc == 1) return npc;
    npc.place_type = 1;
    npc.pos = {spiGetStackFloat(stack + 1), spiGetStackFloat(stack + 2)};
    npc.move_type = integer(3);
    npc.item_no = integer(4);
    npc.model_type = integer(5);
    if (argc > 6) npc.move_speed = integer(6);
    return npc.item_no != 0 ? std::optional(npc) : std::nullopt;
}

Ref<FLDMEM_MAPTABLE> BlockNamed(const SPI_STACK& stack, FIELD_AREA area) {
    return field_sub::GetMemMapTable(kx_fieldmap::GetFieldCord(stack.s()), area);
}

// None while the story has not begun, or keeps the block empty.
std::optional<int> PlaceIdNow(const FLDMEM_MAPTABLE& block) {
    const int counter = block.GetMapCounter();
    // An empty result stands for no placement at all, which differs from counter 0, a valid id.
    return kx_main::SaveData().Scenario.GetProgress() > 0 && counter >= 0 ? std::optional(counter) : std::nullopt;
}

}  // namespace

const FIELD_NPC_BASEINFO* FLDMEM_SUBINFO::Find(int unique_id) const {
    const auto found = std::ranges::find(pNpcInfo, unique_id, &FIELD_NPC_BASEINFO::unique_id);
    // Points into the list itself, so the result must not be kept across a change to that list.
    return found != pNpcInfo.end() ? &*found : nullptr;
}

std::string FLDMEM_MAPTABLE::GetBlockFileName() const {
    const FLDMEM_PRG_INFO* pack = GetFldProgInfo();
    // Without a pack for the present state of the story, the block's own name serves.
    return pack ? pack->packname : block_name;
}

const FLDMEM_PRG_INFO* FLDMEM_MAPTABLE::GetFldProgInfo() const {
    const int value = kx_main::SaveData().GetShortFlag(m_pProgInfo_sv_elem_id);
    // The saved value must match exactly. With packs for 0 and 3, a value of 3 picks the second,
    // while 2 picks none.
    const auto found = std::ranges::find(m_pProgInfo, value, &FLDMEM_PRG_INFO::sv_chk_vol);
    return found != m_pProgInfo.end() ? &*found : nullptr;
}

int FLDMEM_MAPTABLE::GetMapCounter() const {
    // The cord is negated because ConvertMapCnt compares with negated cords: block 921 is passed
    // as -921 and gives counter 1.
    return kx_main::SaveData().Scenario.GetMapCounter(field_sub::ConvertMapCnt(-field_cord));
}

const FLDMEM_SUBINFO* FLDMEM_MAPTABLE::GetFldNowSubInfo(int time_band) const {
    const std::optional<int> placeId = PlaceIdNow(*this);
    for (const FLDMEM_SUBINFO& info : subinfo) {
        // An empty `placeId` equals no number, so the result is then null.
        if (info.time == time_band && info.place_id == placeId) return &info;
    }
    return nullptr;
}

std::vector<const FLDMEM_SUBINFO*> FLDMEM_MAPTABLE::GetFldNowSubInfos(int time_band) const {
    const std::optional<int> placeId = PlaceIdNow(*this);
    std::vector<const FLDMEM_SUBINFO*> infos;
    for (const FLDMEM_SUBINFO& info : subinfo) {
        const bool holds = info.place_id == placeId || info.place_id == FLDMEM_SUBINFO::FIELD_NPC_PLACE_ID_ANIMAL;
        // `placeId` is tested by itself because animals match whatever the counter is; without the
        // test they would appear before the story begins.
        if (placeId && holds && info.time == time_band) infos.push_back(&info);
    }
    return infos;
}

namespace field_sub {

std::optional<MemoryMap> ParseMemoryMap(const FileBytePtr& text, int size) {
    std::optional<MemoryMap> table;
    int declared = 0;
    // Each NUM line starts an empty table, so blocks read before it are lost. Text without such a
    // line gives no table at all.
    const auto count = [&](SPI_STACK stack) { table.emplace(), declared = spiGetStackInt(stack); };
    const auto block = [&](SPI_STACK stack, int argc) {
        // The limit is on blocks that were stored: a MAP line with fewer than three arguments is
        // passed over and does not use up a place.
        if (!table || engine::Count(*table) >= declared) return Debug::LogError("teigi over!!");
        if (argc >= 3) table->push_back(ReadBlock(stack, argc));
    };
    if (text) CScriptInterpreter::Analysis(text, size, {{"NUM", count}, {"MAP", block}});
    return table;
}

void InitFieldMemMapFile() { state().fldmap_table.clear(); }

void LoadFieldMemMapFile(const FileBytePtr& text, int size) {
    // When nothing could be parsed, the present table stays in use.
    if (std::optional<MemoryMap> table = ParseMemoryMap(text, size)) state().fldmap_table = std::move(*table);
}

const MemoryMap& MemMapTables() { return state().fldmap_table; }

Ref<FLDMEM_MAPTABLE> GetMemMapTable(int cord, FIELD_AREA area_id) {
    if (area_id < FIELD_AREA::NONE) return nullptr;
    for (const Ref<FLDMEM_MAPTABLE>& block : MemMapTables()) {
        // NONE accepts any area, and the first match in file order wins.
        if (block->field_cord == cord && (area_id == FIELD_AREA::NONE || block->area_type == area_id)) return block;
    }
    return nullptr;
}

Ref<FLDMEM_MAPTABLE> GetMemMapTableID(int id) {
    return engine::HasIndex(MemMapTables(), id) ? MemMapTables()[id] : nullptr;
}

Ref<FLDMEM_MAPTABLE> GetMemMapTableID(std::string_view bk_name) {
    const auto found = std::ranges::find(MemMapTables(), bk_name, &FLDMEM_MAPTABLE::block_name);
    return !bk_name.empty() && found != MemMapTables().end() ? *found : nullptr;
}

FIELD_AREA GetWorldFieldAreaNo(int cord) {
    const Ref<FLDMEM_MAPTABLE> block = GetMemMapTable(cord, FIELD_AREA::NONE);
    return block ? block->area_type : FIELD_AREA::INVALID;
}

int ConvertMapCnt(int map_id) {
    // In the air all blocks share one counter; elsewhere a block that is not listed uses counter
    // 0.
    if (kx_fieldmap::IsMapBGMode() == MAPBG::BIRD) return kBirdCounter;
    for (const auto& [cord, counter] : kCounterOfBlock) {
        if (map_id == -cord) return counter;
    }
    return 0;
}

// Lines beyond the number that was declared for them are dropped.
void LoadFieldMemMapFileSub(const FileBytePtr& text, int size, FIELD_AREA area_id) {
    // Placements that are already in stay as they are; InitFieldMemSubInfo has to run before
    // another area's can be read.
    if (IsFieldNPCInfo() || !text) return;
    Ref<FLDMEM_MAPTABLE> block;
    int placementsLeft = 0, charactersLeft = 0;
    const auto select = [&](SPI_STACK stack, int argc) {
        block = BlockNamed(stack, area_id);
        // An unknown block leaves the count at 0, so the lines that follow are skipped and the
        // null `block` is never used.
        placementsLeft = block && argc >= 2 ? spiGetStackInt(stack + 1) : 0;
        charactersLeft = 0;
        if (block) block->DelFldSubInfo();
    };
    const auto placement = [&](SPI_STACK stack, int argc) {
        // Cleared before the checks, so the characters of a dropped placement do not end up in the
        // one before it.
        charactersLeft = 0;
        if (placementsLeft <= 0 || argc < 3) return;
        --placementsLeft;
        // The place id comes first in the line and the time second: the arguments 5, 0, 3 mean
        // place 5, band 0 and three characters.
        block->subinfo.push_back({.time = spiGetStackInt(stack + 1), .place_id = spiGetStackInt(stack)});
        charactersLeft = spiGetStackInt(stack + 2);
    };
    const auto character = [&](SPI_STACK stack, int argc) {
        if (charactersLeft <= 0 || argc < 1) return;
        // Counts the line even when ReadCharacter gives nothing, which keeps the count in step
        // with the text. A count above 0 also means that a placement was just added, so `back()`
        // is valid.
        --charactersLeft;
        if (const auto npc = ReadCharacter(stack, argc)) block->subinfo.back().pNpcInfo.push_back(*npc);
    };
    CScriptInterpreter::Analysis(text, size, {{"SUB_IFNUM", select}, {"SUB_IF", placement}, {"SUB_AD", character}});
    // Goes through the same text a second time, now for the lines that name packs.
    LoadFieldMemMapFilePrg(text, size, area_id);
    state().fldmap_now_subinfo_flag = true;
}

void LoadFieldMemMapFilePrg(const FileBytePtr& text, int size, FIELD_AREA area_id) {
    Ref<FLDMEM_MAPTABLE> block;
    int packsLeft = 0;
    const auto select = [&](SPI_STACK stack, int argc) {
        block = argc >= 3 ? BlockNamed(stack, area_id) : nullptr;
        // As with the placements, a count of 0 makes the pack lines of an unknown block pass
        // without effect.
        packsLeft = block ? spiGetStackInt(stack + 1) : 0;
        if (!block) return;
        block->DelFldProgressInfo();
        block->m_pProgInfo_sv_elem_id = spiGetStackInt(stack + 2);
    };
    const auto pack = [&](SPI_STACK stack, int argc) {
        if (packsLeft <= 0 || argc < 2) return;
        --packsLeft;
        // The line gives the saved value first and the pack's name second.
        block->m_pProgInfo.push_back({spiGetStackString(stack + 1), spiGetStackInt(stack)});
    };
    if (text) CScriptInterpreter::Analysis(text, size, {{"PRG_NUM", select}, {"PRG", pack}});
}

void InitFieldMemSubInfo() {
    // The blocks themselves stay in the table; only what the story attached to them goes.
    for (const Ref<FLDMEM_MAPTABLE>& block : MemMapTables()) {
        block->DelFldSubInfo();
        block->DelFldProgressInfo();
    }
    state().fldmap_now_subinfo_flag = false;
}

bool IsFieldNPCInfo() { return state().fldmap_now_subinfo_flag; }

const FIELD_NPC_BASEINFO* GetNpcFieldInfo(int unique_id) {
    for (const Ref<FLDMEM_MAPTABLE>& block : MemMapTables()) {
        for (const FLDMEM_SUBINFO& info : block->subinfo) {
            // Villagers are passed over, even when one has the id that is sought.
            if (info.place_id != FLDMEM_SUBINFO::FIELD_NPC_PLACE_ID_ANIMAL) continue;
            if (const FIELD_NPC_BASEINFO* npc = info.Find(unique_id)) return npc;
        }
    }
    return nullptr;
}

int GetFieldNPCPlaceType(int unique_id) {
    int bands = 0;
    for (const Ref<FLDMEM_MAPTABLE>& block : MemMapTables()) {
        for (const FLDMEM_SUBINFO& info : block->subinfo) {
            // One bit for each time band: an id placed in bands 0 and 1 gives 1 | 2 = 3, and one
            // placed nowhere gives 0.
            if (info.Find(unique_id)) bands |= engine::ShiftLeft(1, info.time);
        }
    }
    return bands;
}

bool CheckNPCReplace() {
    return IsFieldNPCInfo() && std::ranges::any_of(MemMapTables(), [](const Ref<FLDMEM_MAPTABLE>& block) {
               // Compares addresses, not contents. A record belongs to one band, so the two are
               // equal only when both are null: a single block with a current placement in either
               // band makes this true.
               return block->GetFldNowSubInfo(0) != block->GetFldNowSubInfo(1);
           });
}

}  // namespace field_sub
}  // namespace kx
