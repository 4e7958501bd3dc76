/*
 * Loads the monsters' parameters and the battle rate tables, and converts between the three ids of
 * a monster: unit id (unique_id), monster id and book id. Load works in a fixed order: the tables
 * are built, the names are loaded, and monsters still without a name get a placeholder. The
 * lookups scan m_Params from the front and hand out pointers into it, which do not outlive the
 * next Clear or BuildTable.
 */
#include "battle/core/monster_param.hpp"

#include <algorithm>

#include "battle/core/data/table_reader.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"

namespace kx {
namespace {

constexpr std::u16string_view kDeletedName = u"(Deleted)";

}  // namespace

// The reads follow the layout of the file, so their order and widths must not change. The dammy
// and padding fields are read to keep the cursor in step.
void BTL_MONSTER_PARAM::Load(BytePtr& p) {
    p.Span(kSize);      // all or nothing
    p += NAME_STR_LEN;  // replaced by the name text
    monsterId = p.GetUInt16();
    book_series_id = BOOK_SERIES{p.GetByte()};
    dammy1 = p.GetByte();
    series = p.GetUInt16();
    level = p.GetByte();
    dammy2 = p.GetByte();
    book_id = p.GetUInt16();
    dammy3 = p.GetUInt16();
    // Seven 32-bit values in a row; the order of the list is their order in the file.
    for (int32_t* field : {&maxHP, &maxMP, &agility, &power, &defence, &exp, &gold}) *field = p.GetInt32();
    p.GetUInt16Array(aItem);
    p.GetByteArray(aItemProbability);
    absolutelyOmiyage = p.GetByte();
    p.GetByteArray(aSpellDefence);
    aTensionDefence = p.GetByte();
    initStatus = p.GetByte();
    initStatusRate = p.GetByte();
    p.GetByteArray(zeroPadding1);
    intelligence = INTELLIGENCE{p.GetByte()};
    pattern = PATTERN_AI{p.GetByte()};
    p.GetUInt16Array(aAction);
    p.GetByteArray(aGroup);
    tripleAction = TRIPLE_ACTION{p.GetByte()};
    concentratedAttack = CONCENTRATED_ATTACK{p.GetByte()};
    recovery = p.GetByte();
    mikawashi = p.GetByte();
    frighten = p.GetByte();
    dammy4 = p.GetByte();
    unique_id = p.GetUInt16();
    p.GetByteArray(zeroPadding2);
}

void BTL_MONSTER_PARAM_HEADER::Load(BytePtr& p) {
    p.Span(kSize);
    VersionInfo.Load(p);
    Version = p.GetString(VERSION_STR_LEN);
    monster_num = p.GetInt32();
    monster_param_offset = p.GetInt32();
    table_num = p.GetInt32();
    table_offset = p.GetInt32();
}

void CMonsterParam::Load(FileBytePtr buffer) {
    int size = 0;
    if (!file::LoadFileLocal(kFileName, buffer.byteptr(), size)) {
        // Returns before anything is cleared, so a failed load keeps the parameters that were
        // there.
        return file::ReportNotLoaded(kFileName, "the monsters have no parameters");
    }
    const std::string path = file::return_filepath();
    Debug::AssertMsg(size < kx_battle_data::BTL_MONSTER_PARAM_BUFFSIZE,
                     "\n\n\n\nMONSTER_PARAM.bin SIZEOVER!!!!\n\n\n\n");
    // False means the header could not be read and the table is empty, so there is nothing to
    // name.
    if (!BuildTable(buffer, size, path)) return;
    // Gets the same buffer the parameters were read into, so the tables must have been built from
    // it by now.
    kx_battle::LoadMonsterName(buffer, true, false, {});
    // Comes last because BuildTable leaves the records without a name; run any earlier, it would
    // put the placeholder on monsters whose names were still to come.
    NameUnnamed();
}

// Also true when records were cut short. m_Header then keeps the counts the file claims, while
// m_Params and m_Tables hold only what fits, so loops must go by their sizes.
bool CMonsterParam::BuildTable(const BytePtr& bytes, int size, std::string_view path) {
    Clear();
    const BytePtr file = btl_table::FileBytes(bytes, size);
    if (size < BTL_MONSTER_PARAM_HEADER::kSize || file.isNull()) {
        engine::ReportError(path, "it is too short for the header of the monster parameters");
        return false;
    }
    BytePtr p = file;
    m_Header.Load(p);
    m_Params = btl_table::ReadRecords<BTL_MONSTER_PARAM>(file, m_Header.monster_num, m_Header.monster_param_offset,
                                                         path, "monster records");
    m_Tables = btl_table::ReadRecords<BATTLE_TABLE>(file, m_Header.table_num, m_Header.table_offset, path,
                                                    "battle rate tables");
    return true;
}

void CMonsterParam::NameUnnamed() {
    for (BTL_MONSTER_PARAM& param : m_Params) {
        if (param.name.empty()) param.name = kDeletedName;
    }
}

void CMonsterParam::Clear() {
    m_Header = {};
    m_Params.clear();
    m_Tables.clear();
}

BTL_MONSTER_PARAM* CMonsterParam::GetMonsterParam(int unit_id) {
    const auto found = std::ranges::find(m_Params, unit_id, [](const auto& p) { return int{p.unique_id}; });
    return found == m_Params.end() ? nullptr : &*found;
}

const BTL_MONSTER_PARAM* CMonsterParam::GetMonsterParam(int unit_id) const {
    // The overload called here only searches, so casting const away changes nothing, and the
    // result is const again on return.
    return const_cast<CMonsterParam*>(this)->GetMonsterParam(unit_id);
}

const BTL_MONSTER_PARAM* CMonsterParam::GetMonsterParamByMonsterId(int monster_id) const {
    const auto found = std::ranges::find(m_Params, monster_id, [](const auto& p) { return int{p.monsterId}; });
    return found == m_Params.end() ? nullptr : &*found;
}

// Several units can share a book id. The lowest unit id wins whatever the order in the file: of
// units 40 and 12 with the same book id, 12 is returned. Null when no unit has it.
const BTL_MONSTER_PARAM* CMonsterParam::GetMonsterParamForBook(int book_id) const {
    const BTL_MONSTER_PARAM* lowest = nullptr;
    for (const BTL_MONSTER_PARAM& param : m_Params) {
        if (param.book_id == book_id && (!lowest || param.unique_id < lowest->unique_id)) lowest = &param;
    }
    return lowest;
}

const BTL_MONSTER_PARAM* CMonsterParam::GetArrayData(int index) const {
    return engine::HasIndex(m_Params, index) ? &m_Params[static_cast<size_t>(index)] : nullptr;
}

int CMonsterParam::MonsterIDtoUnitID(int monster_id) const {
    const BTL_MONSTER_PARAM* param = GetMonsterParamByMonsterId(monster_id);
    return param ? param->unique_id : -1;
}

// An unknown unit gives 0 here, but -1 in MonsterIDtoUnitID and UnitIDtoMonsterID, so a test for
// failure cannot be shared between them.
int CMonsterParam::UnitIDtoBookID(int unit_id) const {
    const BTL_MONSTER_PARAM* param = GetMonsterParam(unit_id);
    return param ? param->book_id : 0;
}

int CMonsterParam::UnitIDtoMonsterID(int unit_id) const {
    const BTL_MONSTER_PARAM* param = GetMonsterParam(unit_id);
    return param ? param->monsterId : -1;
}

// Searches the table held by kx_battle_data, not the m_Params of an object it may be called on. An
// unknown unit has no actions and gives false.
bool CMonsterParam::checkMonsterHasAction(int unit_id, int action_id) {
    const BTL_MONSTER_PARAM* param = kx_battle_data::btlMonsterParam().GetMonsterParam(unit_id);
    return param && std::ranges::count(param->aAction, action_id, [](uint16_t a) { return int{a}; }) > 0;
}

}  // namespace kx
