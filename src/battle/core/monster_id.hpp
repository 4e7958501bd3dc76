#pragma once

#include <string>
#include <vector>

#include "port/byte_ptr.hpp"
#include "port/version_info.hpp"

namespace kx {

/// The model and body size of a monster unit. Sizes are in game units.
struct MONSTER_DATA {
    static constexpr int kSize = 128;
    static constexpr int kNameSize = 32;

    /// Only the height rule reads it.
    std::string szMonsterName;
    /// The character pack under "chara/", in lower case.
    std::string szCHRFileName;
    /// Read, then cleared: no blur model is loaded.
    std::string szBlurFileName;
    int width = 0;
    int height = 0;
    /// The unit id, the key.
    int unique_id = 0;
    int dmy_s = 0;
    float dic_draw_scale = 0.0f;
    float dic_draw_y = 0.0f;
    int length = 0;
    int fly_height = 0;

    /// Reads the 128 bytes at the cursor and leaves it behind them, applying the rules above.
    void Load(BytePtr& p);
};

/// The memory that a monster's model takes, in KB, and that a copy of it takes.
struct MONSTER_MEM_SIZE {
    uint16_t id = 0;
    uint16_t size_kb = 0;
    uint16_t copy_kb = 0;
};

inline constexpr int BTL_MONSTER_MEM_TABLE_NUM = 700;

/// The monsters' models and sizes, found by unit id, with the memory list.
/// The model file after its version record: the count of records (those read, within the file) and the records.
struct MONSTER_DATA_FILE {
    int32_t monster_num = 0;
    std::vector<MONSTER_DATA> data;
};

class CMonsterID {
public:
    static constexpr const char* kFileName = "btl_monster_id_6.bin";
    static constexpr const char* kMemFileName = "mons_mem.txt";

    /// Empties the memory list; it holds up to 700 entries.
    void SecureMemory();
    /// Reads the model file and the memory list from the current folder through `buffer` (a new array when null).
    /// Each that does not load leaves its table as it was.
    void Load(FileBytePtr buffer);
    /// Builds the model table from a whole file's bytes, bounded by them; `path` is named in what it refuses.
    void BuildModels(const BytePtr& file, int size, std::string_view path);
    /// Builds the memory list from its text: lines of three tab-separated numbers up to one that is "END", at most
    /// 700; a line without three numbers from 0 to 65535 is skipped. The list ends sorted by id.
    void BuildMemoryList(std::string_view text);

    /// The first model record of a unit id, or null.
    const MONSTER_DATA* GetData(int unique_id) const;
    /// Null outside the records read.
    const MONSTER_DATA* GetArrayData(int index) const;
    int GetDataNum() const { return m_File.monster_num; }
    // 0 when the unit has no record.
    int GetWidth(int unique_id) const;
    int GetHeight(int unique_id) const;
    int GetLength(int unique_id) const;
    int GetFly(int unique_id) const;
    /// The model's size in KB, and its copy's through `copy_kb`; 0 and 0 for a unit that the list lacks.
    int GetUseMemorySize(int unique_id, int& copy_kb) const;
    int GetUseMemoryNum() const { return static_cast<int>(m_Mem.size()); }
    const std::vector<MONSTER_MEM_SIZE>& GetUseMemoryTable() const { return m_Mem; }
    const CVersionInfo& GetVersionInfo() const { return m_Version; }
    /// Where the model file was last looked for, read or not: what a missing model record is blamed on.
    const std::string& GetFilePath() const { return m_Path; }

private:
    std::string m_Path = kFileName;
    CVersionInfo m_Version;
    MONSTER_DATA_FILE m_File;
    std::vector<MONSTER_MEM_SIZE> m_Mem;
};

/// Orders memory entries by id: 1 when b's is the smaller, -1 when a's, else 0.
int cmpMONSTER_MEM_SIZE(const MONSTER_MEM_SIZE& a, const MONSTER_MEM_SIZE& b);

}  // namespace kx
