#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "port/byte_ptr.hpp"
#include "port/version_info.hpp"

namespace kx {

/// One entry of the bestiary's list file.
struct MONC_DIC_LISTINFO {
    static constexpr int kSize = 224;
    static constexpr int kTopicSize = 192;

    int16_t unique_id = 0;                    // the monster's unit
    int16_t list_id = 0;                      // its bestiary number and battle-record index; 0 is not listed
    int16_t type = 0;                         // its family, 0 to 13
    int16_t sort_id_aiueo = 0;                // where it comes in name order
    int32_t appear_area = 0;                  // kept with the entry; nothing reads it
    std::array<uint8_t, kTopicSize> topic{};  // UTF-8, padded with zero bytes

    /// Reads one entry and leaves the cursor behind it.
    void Load(BytePtr& p);
};

/// The bestiary's list file as loaded.
struct MONC_DIC_LISTINFO_HEADER {
    static constexpr int kSize = 80;

    CVersionInfo VersionInfo;
    int32_t num = 0;  // as the file claims it
    std::string Version;
    std::vector<MONC_DIC_LISTINFO> data;  // the whole entries that the file holds, at most `num`

    /// Reads the header and the entries that lie within the cursor's bytes; what the file claims beyond them is
    /// reported against `path`.
    void Load(BytePtr p, std::string_view path = {});
};

/// The bestiary's list of monsters, "bin_ext/slay_monster_list_3.bin".
namespace mons_dic_data {

inline constexpr const char* kFileName = "bin_ext/slay_monster_list_3.bin";

/// Forgets the loaded list and reads the file through `read_buff`, then the current language's monster names into
/// the entries' name order. A missing file leaves no list; the names are read all the same.
void LoadMonsterListBin(FileBytePtr read_buff);
/// Builds the list from a whole file's bytes; false, and no list, when they cannot hold the header.
bool BuildMonsterList(const BytePtr& file, int size, std::string_view path);
/// The first entry of a unit; null when no list is loaded or it lists no such unit.
MONC_DIC_LISTINFO* GetMonsterZukanInfo(int unique_id);
/// Null when no list is loaded.
const CVersionInfo* GetMonsterSlayListVersionInfo();
/// The loaded list, or null.
const MONC_DIC_LISTINFO_HEADER* GetMonsterList();
/// Forgets the loaded list.
void DestroyTest();

}  // namespace mons_dic_data

}  // namespace kx
