/*
 * Turns the record file of the arena's opponents into a searchable table and lays the current
 * language's texts over it. Building the records also fills a second list with one text entry per
 * record in the same order, so that the language texts can then be matched by position. Lookups go
 * by rank and battle order and hand out copies, with a shared Null value standing for no match.
 */
#include "arena/monster_owner.hpp"

#include <algorithm>

#include "battle/core/data/table_reader.hpp"
#include "engine/core/text.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "text/lang/at_mark_index_format.hpp"
#include "text/lang/lang_func.hpp"

namespace kx {
namespace {

bool IsEmpty(const MaybeText& text) { return !text || text->empty(); }

MaybeText Field(BytePtr& p, int size) { return engine::ToUtf16(p.GetString(size)); }

}  // namespace

const MONSTER_OWNER_LANGEXTEND MONSTER_OWNER_LANGEXTEND::Null;
const MONSTER_OWNER_DATA MONSTER_OWNER_DATA::Null;

bool MONSTER_OWNER_LANGEXTEND::isNull() const {
    return IsEmpty(owner_name) && IsEmpty(team_caption) && IsEmpty(team_name);
}

bool MONSTER_OWNER_DATA::isNull() const { return IsEmpty(owner_name) && IsEmpty(team_caption) && IsEmpty(team_name); }

// The reads must follow the file's layout: four 16-bit numbers take 8 bytes and the texts 10 + 26
// + 20 = 56, together the 64 of kSize.
void MONSTER_OWNER_DATA::Load(BytePtr& p) {
    id = p.GetUInt16();
    rank_id = p.GetUInt16();
    battle_order = p.GetUInt16();
    object_id = p.GetUInt16();
    owner_name = Field(p, OWNER_NAME_LEN);
    team_caption = Field(p, TEAM_CAPS_LEN);
    team_name = Field(p, TEAM_NAME_LEN);
}

void CMonsterOwner::Load(FileBytePtr buffer) {
    int size = 0;
    if (file::LoadFile2(kFileName, buffer.byteptr(), size)) {
        Debug::AssertMsg(size < kSizeBound, "\n\n\n\nMONSTER_OWNER.bin SIZEOVER!!!!\n\n\n\n");
        BuildTable(buffer, size, file::return_filepath());
    }
    // Comes after BuildTable because both reads use the same buffer, so the records must have been
    // taken out of it by then. With no records there are no entries to fill, and the text changes
    // nothing.
    LoadOwnerInfoText(buffer);
}

void CMonsterOwner::BuildTable(const BytePtr& bytes, int size, std::string_view path) {
    Initialize();
    const BytePtr file = btl_table::FileBytes(bytes, size);
    if (size < MONSTER_OWNER_HEADER::kSize || file.isNull()) {
        engine::ReportError(path, "it is too short for the header of the arena's opponents");
        return;
    }
    BytePtr p = file;
    m_pHeader.VersionInfo.Load(p);
    m_pHeader.cDataCount = p.GetUInt32();
    m_pHeader.data = btl_table::ReadRecords<MONSTER_OWNER_DATA>(file, m_pHeader.cDataCount, MONSTER_OWNER_HEADER::kSize,
                                                                path, "opponents");
    // Goes over the records really read, not cDataCount, which keeps the file's figure even when
    // fewer whole records fit.
    for (const MONSTER_OWNER_DATA& record : m_pHeader.data) {
        m_pLangData.push_back({record.id, record.owner_name, record.team_caption, record.team_name});
    }
    m_Loaded = true;
}

bool CMonsterOwner::LoadOwnerInfoText(FileBytePtr buffer) {
    int size = 0;
    if (!lang_func::LoadFile2_Lang(kTextFile, buffer, &size)) return false;
    ApplyOwnerInfoText(engine::ToUtf16(buffer.GetFileString(size)));
    return false;
}

void CMonsterOwner::ApplyOwnerInfoText(std::u16string_view text) {
    TextDataAnalyzer::AtMarkIndexFormat elements;
    elements.Exec(text);
    // One element for each record, in record order; an element beyond the records has none to fill.
    const int count = std::min(elements.GetElementNum(), static_cast<int>(m_pLangData.size()));
    for (int n = 0; n < count; ++n) {
        const auto& lines = elements.GetElement(n)->lines;
        MONSTER_OWNER_LANGEXTEND& entry = m_pLangData[static_cast<size_t>(n)];
        MaybeText* const fields[] = {&entry.owner_name, &entry.team_caption, &entry.team_name};
        // Lines map to owner name, caption and team name in that order. An element of two lines
        // leaves the record's own team name in place, and a fourth line is ignored.
        for (size_t line = 0; line < std::size(fields) && line < lines.size(); ++line) *fields[line] = lines[line];
    }
}

// The pointer goes into m_pHeader.data and holds only until the table is built again.
const MONSTER_OWNER_DATA* CMonsterOwner::Find(int rank_id, int battle_order) const {
    const auto found = std::ranges::find_if(m_pHeader.data, [&](const MONSTER_OWNER_DATA& each) {
        return each.rank_id == rank_id && each.battle_order == battle_order;
    });
    return found != m_pHeader.data.end() ? &*found : nullptr;
}

MONSTER_OWNER_DATA CMonsterOwner::GetData(int rank_id, int battle_order) const {
    const MONSTER_OWNER_DATA* record = Find(rank_id, battle_order);
    return record ? *record : MONSTER_OWNER_DATA::Null;
}

MONSTER_OWNER_LANGEXTEND CMonsterOwner::GetDataLang(int rank_id, int battle_order) const {
    const MONSTER_OWNER_DATA* record = Find(rank_id, battle_order);
    // The record's own texts decide here: if all three are empty the answer is Null, even when the
    // language file supplied some.
    if (!record || record->isNull()) return MONSTER_OWNER_LANGEXTEND::Null;
    const auto found =
        std::ranges::find_if(m_pLangData, [&](const MONSTER_OWNER_LANGEXTEND& each) { return each.id == record->id; });
    return found != m_pLangData.end() ? *found : MONSTER_OWNER_LANGEXTEND::Null;
}

}  // namespace kx
