/*
 * Loads the action data file into seven typed record tables and answers lookups in them, beside a
 * few that pass on to the monster parameters. Load reads the file and hands it to BuildTables,
 * which empties the old tables, reads the header and fills each table from its count and offset.
 * The lookups return pointers into these vectors, so no pointer may be kept across a rebuild or a
 * clear. Actions and damage are addressed by position and fall back to record 0, while effects and
 * statuses are searched by their stored id and give null on a miss.
 */
#include "battle/ai/monster_ai.hpp"

#include <algorithm>

#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/monster_param.hpp"
#include "engine/core/errors.hpp"
#include "port/file.hpp"

namespace kx {
namespace {

// Reads `count` records of `Record::kSize` bytes from `offset`, as many as lie inside the file.
template <class Record>
std::vector<Record> ReadTable(const BytePtr& file, int size, int32_t count, int32_t offset) {
    std::vector<Record> records;
    // A senseless count or offset gives an empty table, not an error. An offset equal to size
    // passes, but then no record fits and the result is empty as well.
    if (count <= 0 || offset < 0 || offset > size) return records;
    // Integer division drops a cut-off last record: with 100 bytes after the offset and records of
    // 24 bytes, 4 fit, so a count of 10 becomes 4.
    const int fit = (size - offset) / Record::kSize;
    records.resize(static_cast<size_t>(std::min(count, fit)));
    BytePtr p = file + offset;
    // The loop has no step for p, so each Load has to leave it at the start of the next record.
    for (Record& record : records) record.Load(p);
    return records;
}

// Linear search by the stored id, not the position; of several records with the same id the first
// wins.
template <class Record, class Id>
const Record* FindById(const std::vector<Record>& table, Id Record::*field, int id) {
    const auto found = std::ranges::find_if(table, [&](const Record& r) { return static_cast<int>(r.*field) == id; });
    return found == table.end() ? nullptr : &*found;
}

}  // namespace

void CMonsterAI::Load(FileBytePtr buffer, CMonsterParam& monsterParam) {
    // Set before the file is read, so the monster lookups work even when the action data is
    // missing. Only the address is kept: monsterParam must outlive its use here.
    m_pMonsterParam = &monsterParam;
    int size = 0;
    if (!file::LoadFileLocal(kActionFileName, buffer.byteptr(), size)) {
        // Without it no action has a record: a battle cannot go on.
        return engine::ReportError(file::GetDevFullPath(kActionFileName), "the action data is missing");
    }
    BuildTables(buffer.PeekBytePtr(size), size, file::return_filepath());
}

bool CMonsterAI::BuildTables(const BytePtr& file, int size, std::string_view path) {
    // Clearing comes before the size check, so a file that is too short leaves empty tables, not
    // those of an earlier load.
    ClearTables();
    if (size < ACTION_DATA_HEADER::kSize || !file.Has(size)) {
        engine::ReportError(path, "it is too short for the header of the action data");
        return false;
    }
    // Only these bytes are read, whatever follows them in the cursor's array.
    const BytePtr bytes = file.PeekBytePtr(size);
    BytePtr p = bytes;
    ACTION_DATA_HEADER header;
    header.Load(p);
    m_pActionData = ReadTable<ACTION_DATA>(bytes, size, header.action_num, header.action_offset);
    m_pActionTable = ReadTable<ACTION_TABLE>(bytes, size, header.table_num, header.table_offset);
    m_pDamageData = ReadTable<ACTION_DAMAGE>(bytes, size, header.damage_num, header.damage_offset);
    m_pActionEffectData = ReadTable<ACTION_EFFECT>(bytes, size, header.effect_num, header.effect_offset);
    m_pActionSubEffectData = ReadTable<ACTION_SUBEFFECT>(bytes, size, header.subeffect_num, header.subeffect_offset);
    m_pActionStatusData = ReadTable<ACTION_STATUS>(bytes, size, header.status_num, header.status_offset);
    m_pActionSubStatusData = ReadTable<ACTION_SUBSTATUS>(bytes, size, header.substatus_num, header.substatus_offset);
    if (m_pActionData.size() < static_cast<size_t>(ACTION_LIST_E::COUNT_C)) {
        engine::ReportError(path, fmt::format("it holds {} of the {} action records; the others read record 0",
                                              m_pActionData.size(), static_cast<int>(ACTION_LIST_E::COUNT_C)));
    }
    return true;
}

void CMonsterAI::ClearTables() {
    m_pActionData.clear();
    m_pActionTable.clear();
    m_pDamageData.clear();
    m_pActionEffectData.clear();
    m_pActionSubEffectData.clear();
    m_pActionStatusData.clear();
    m_pActionSubStatusData.clear();
}

void CMonsterAI::Clear() {
    ClearTables();
    beginBattle(FIRST_ATTACK::NG, 0);
    _beginRound();
}

int CMonsterAI::getSpellDefence(const BTL_CHARA_INFO* pCharInfo, int sort) const {
    return pCharInfo->GetSpellDefence(sort);
}

const ACTION_DATA* CMonsterAI::getActionDataPtr(int id) const {
    if (m_pActionData.empty()) return nullptr;
    // An id that is negative, above kLastActionRecord or past the loaded records reads record 0,
    // so null comes back only when the table is empty.
    if (id < 0 || id > kLastActionRecord || !engine::HasIndex(m_pActionData, id)) id = 0;
    return &m_pActionData[static_cast<size_t>(id)];
}

const ACTION_DAMAGE* CMonsterAI::getDamageDataPtr(int index) const {
    if (m_pDamageData.empty()) return nullptr;
    if (!engine::HasIndex(m_pDamageData, index)) index = 0;
    return &m_pDamageData[static_cast<size_t>(index)];
}

const ACTION_EFFECT* CMonsterAI::getActionEffectDataPtr(int id) const {
    return FindById(m_pActionEffectData, &ACTION_EFFECT::action_effect_id, id);
}

const ACTION_SUBEFFECT* CMonsterAI::getActionSubEffectDataPtr(int id) const {
    return FindById(m_pActionSubEffectData, &ACTION_SUBEFFECT::action_subeffect_id, id);
}

const ACTION_STATUS* CMonsterAI::getActionStatusDataPtr(int id) const {
    return FindById(m_pActionStatusData, &ACTION_STATUS::action_status_id, id);
}

const ACTION_SUBSTATUS* CMonsterAI::getActionSubStatusDataPtr(int id) const {
    return FindById(m_pActionSubStatusData, &ACTION_SUBSTATUS::action_substatus_id, id);
}

// Unlike actions and damage, a bad index has no fallback record here: callers must expect null.
const ACTION_TABLE* CMonsterAI::getActionTablePtr(int index) const {
    return engine::HasIndex(m_pActionTable, index) ? &m_pActionTable[static_cast<size_t>(index)] : nullptr;
}

const BATTLE_TABLE* CMonsterAI::getBattleTablePtr() const {
    return m_pMonsterParam ? m_pMonsterParam->GetMonsterActionTable() : nullptr;
}

const BTL_MONSTER_PARAM* CMonsterAI::getMonsterDataPtr(int unit_id) const {
    return m_pMonsterParam ? std::as_const(*m_pMonsterParam).GetMonsterParam(unit_id) : nullptr;
}

int CMonsterAI::getMonsterDataCount() const { return m_pMonsterParam ? m_pMonsterParam->GetMonsterNum() : 0; }

}  // namespace kx
