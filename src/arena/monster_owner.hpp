#pragma once

#include <string_view>
#include <vector>

#include "port/byte_ptr.hpp"
#include "port/version_info.hpp"
#include "text/text_ops.hpp"

namespace kx {

/// The texts of one of the arena's opponents, in the current language.
struct MONSTER_OWNER_LANGEXTEND {
    int id = 0;
    MaybeText owner_name, team_caption, team_name;

    static const MONSTER_OWNER_LANGEXTEND Null;
    /// No text, or only empty ones.
    bool isNull() const;
};

/// One of the arena's opponents: 64 bytes of "mos_owner_1.bin".
struct MONSTER_OWNER_DATA {
    static constexpr int kSize = 64;
    static constexpr int OWNER_NAME_LEN = 10;
    static constexpr int TEAM_CAPS_LEN = 26;
    static constexpr int TEAM_NAME_LEN = 20;

    uint16_t id = 0;  // the key of the owner texts
    uint16_t rank_id = 0;
    uint16_t battle_order = 0;
    /// The villager model that stands for the owner.
    uint16_t object_id = 0;
    MaybeText owner_name, team_caption, team_name;

    static const MONSTER_OWNER_DATA Null;
    bool isNull() const;
    void Load(BytePtr& p);
};

struct MONSTER_OWNER_HEADER {
    static constexpr int kSize = 48;
    CVersionInfo VersionInfo;
    uint32_t cDataCount = 0;
    std::vector<MONSTER_OWNER_DATA> data;
};

/// The arena's opponents, one for each battle of each rank, with their texts in the current language.
class CMonsterOwner {
public:
    static constexpr const char* kFileName = "mos_owner_1.bin";
    static constexpr const char* kTextFile = "btlload_owner.txt";
    static constexpr int kSizeBound = 4096;

    void Initialize() { *this = {}; }
    /// Reads "mos_owner_1.bin" and the owner texts from the current folder through the read buffer. A missing file
    /// leaves the table empty; a file whose count runs past its end gives the whole records it holds, reported.
    void Load(FileBytePtr buffer);
    /// Builds the records from a whole file's bytes, bounded by them; `path` is named in what it refuses.
    void BuildTable(const BytePtr& bytes, int size, std::string_view path);
    /// The language texts start as the records' own; each element of the text, in order, replaces those of one record
    /// in record order. Answers false, as callers expect, whatever happened.
    bool LoadOwnerInfoText(FileBytePtr buffer);
    /// The same from a text already read.
    void ApplyOwnerInfoText(std::u16string_view text);

    const MONSTER_OWNER_HEADER& GetHeader() const { return m_pHeader; }
    /// Null before loading.
    const CVersionInfo* GetVersionInfo() const { return m_Loaded ? &m_pHeader.VersionInfo : nullptr; }
    const std::vector<MONSTER_OWNER_DATA>& GetData() const { return m_pHeader.data; }
    /// The first record with that rank and order; `MONSTER_OWNER_DATA::Null` when there is none.
    MONSTER_OWNER_DATA GetData(int rank_id, int battle_order) const;
    /// The texts of that record; `MONSTER_OWNER_LANGEXTEND::Null` when there is none.
    MONSTER_OWNER_LANGEXTEND GetDataLang(int rank_id, int battle_order) const;

private:
    const MONSTER_OWNER_DATA* Find(int rank_id, int battle_order) const;

    MONSTER_OWNER_HEADER m_pHeader;
    std::vector<MONSTER_OWNER_LANGEXTEND> m_pLangData;
    bool m_Loaded = false;
};

}  // namespace kx
