/*
 * Holds two sets of facts about monster models: a binary table of names and measurements, and a
 * text list of memory sizes. Load reads both files through one buffer, and a failure of the first
 * does not keep the second from being read. The model table is searched from front to back by
 * unique id, while the memory list is sorted once when built so that GetUseMemorySize can halve
 * its way through it.
 */
#include "battle/core/monster_id.hpp"

#include <algorithm>
#include <array>

#include "battle/core/data/table_reader.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"

namespace kx {
namespace {

constexpr int kReservedAfterCount = 28;
// These three stand 18 high whatever the file gives them.
constexpr std::string_view kEighteenHigh[] = {"カラクリこぞう", "カラクリマン", "カラクリロード"};
constexpr int kEighteen = 18;

// Gives nothing for text that is not a number or does not fit in 16 bits: 65535 passes, 65536 and
// -1 do not.
std::optional<uint16_t> ParseField(std::string_view text) {
    const std::optional<int> value = engine::ParseInt(text);
    if (!value || *value < 0 || *value > 0xFFFF) return std::nullopt;
    return static_cast<uint16_t>(*value);
}

}  // namespace

void MONSTER_DATA::Load(BytePtr& p) {
    p.Span(kSize);  // all or nothing
    szMonsterName = p.GetString(kNameSize);
    szCHRFileName = file::ConvStr(p.GetString(kNameSize));
    // Read and dropped, to take the cursor past a third text of kNameSize bytes.
    p.GetString(kNameSize);
    szBlurFileName.clear();
    width = p.GetInt32();
    height = p.GetInt32();
    unique_id = p.GetInt16();
    dmy_s = p.GetInt16();
    dic_draw_scale = p.GetFloat();
    dic_draw_y = p.GetFloat();
    length = p.GetInt32();
    fly_height = p.GetInt32();
    p += 4;
    // Has to follow the reading of both name and height, which it overrides. The name must match
    // exactly.
    if (std::ranges::count(kEighteenHigh, szMonsterName) > 0) height = kEighteen;
}

// Compares ids alone, so entries with the same id count as equal whatever their sizes.
int cmpMONSTER_MEM_SIZE(const MONSTER_MEM_SIZE& a, const MONSTER_MEM_SIZE& b) {
    return b.id < a.id ? 1 : a.id < b.id ? -1 : 0;
}

void CMonsterID::SecureMemory() {
    m_Mem.clear();
    m_Mem.reserve(BTL_MONSTER_MEM_TABLE_NUM);
}

void CMonsterID::Load(FileBytePtr buffer) {
    int size = 0;
    m_Path = file::GetDevFullPath(kFileName);
    if (file::LoadFile2(kFileName, buffer.byteptr(), size)) {
        Debug::AssertMsg(size < kx_battle_data::BTL_MONSTER_ID_BUFFSIZE,
                         "\n\n\n\nMONSTER_ID.bin SIZEOVER!!!! size:", size, "byte\n\n\n\n");
        // The models are built before the next load, which uses the same buffer and the same
        // `size`.
        BuildModels(buffer, size, file::return_filepath());
    }
    if (!file::LoadFile2(kMemFileName, buffer.byteptr(), size)) return;
    const BytePtr text = btl_table::FileBytes(buffer, size);
    if (text) BuildMemoryList(BytePtr(text).GetFileString(size));
}

void CMonsterID::BuildModels(const BytePtr& bytes, int size, std::string_view path) {
    // Emptied before the size is checked, so a file that is too short leaves no models rather than
    // the earlier ones.
    m_Version = {};
    m_File = {};
    const BytePtr file = btl_table::FileBytes(bytes, size);
    // The first record lies behind the version info, the 4-byte count and the reserved bytes; the
    // sum serves both as the least file size and as the offset of the records.
    constexpr int kHead = CVersionInfo::kSize + 4 + kReservedAfterCount;
    if (size < kHead || file.isNull()) {
        engine::ReportError(path, "it is too short for the header of the monster models");
        return;
    }
    BytePtr p = file;
    m_Version.Load(p);
    const int32_t count = p.GetInt32();
    m_File.data = btl_table::ReadRecords<MONSTER_DATA>(file, count, kHead, path, "monster models");
    // The number of records read, which is smaller than `count` when the file is cut short.
    m_File.monster_num = static_cast<int32_t>(m_File.data.size());
}

// Takes three tab-separated numbers from each line until the text, the room in the table or an
// "END" line stops it. Runs of tabs count as one, so "12", two tabs, "300", a tab and "40" give
// 12, 300 and 40; anything after the third field is ignored.
void CMonsterID::BuildMemoryList(std::string_view text) {
    m_Mem.clear();
    size_t start = 0;
    while (start < text.size() && engine::Count(m_Mem) < BTL_MONSTER_MEM_TABLE_NUM) {
        // Without a further newline, find gives npos and the minimum makes it the end of the text;
        // `start` then passes the end and the loop stops.
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string line(text.substr(start, end - start));
        start = end + 1;
        std::erase(line, '\r');
        if (line.empty()) continue;
        if (line == "END") break;
        std::array<uint16_t, 3> values{};
        int fields = 0;
        bool numbers = true;
        for (size_t at = 0; at <= line.size() && fields < 3;) {
            const size_t tab = std::min(line.find('\t', at), line.size());
            if (tab > at) {
                const std::optional<uint16_t> value = ParseField(std::string_view(line).substr(at, tab - at));
                // One bad field among the three spoils the whole line.
                numbers = numbers && value;
                if (value) values[static_cast<size_t>(fields)] = *value;
                ++fields;
            }
            at = tab + 1;
        }
        if (fields < 3 || !numbers) continue;  // not a line of the list
        m_Mem.push_back({values[0], values[1], values[2]});
    }
    // The binary search in GetUseMemorySize depends on this order. The sort is stable, so of
    // several lines with one id the first in the file stays first.
    std::ranges::stable_sort(m_Mem, [](const auto& a, const auto& b) { return cmpMONSTER_MEM_SIZE(a, b) < 0; });
}

const MONSTER_DATA* CMonsterID::GetData(int unique_id) const {
    const auto found = std::ranges::find(m_File.data, unique_id, &MONSTER_DATA::unique_id);
    return found == m_File.data.end() ? nullptr : &*found;
}

const MONSTER_DATA* CMonsterID::GetArrayData(int index) const {
    return engine::HasIndex(m_File.data, index) ? &m_File.data[static_cast<size_t>(index)] : nullptr;
}

// An unknown monster gives 0, as in the three getters that follow; GetData tells it apart from a
// recorded 0.
int CMonsterID::GetWidth(int unique_id) const {
    const MONSTER_DATA* data = GetData(unique_id);
    return data ? data->width : 0;
}

int CMonsterID::GetHeight(int unique_id) const {
    const MONSTER_DATA* data = GetData(unique_id);
    return data ? data->height : 0;
}

int CMonsterID::GetLength(int unique_id) const {
    const MONSTER_DATA* data = GetData(unique_id);
    return data ? data->length : 0;
}

int CMonsterID::GetFly(int unique_id) const {
    const MONSTER_DATA* data = GetData(unique_id);
    return data ? data->fly_height : 0;
}

int CMonsterID::GetUseMemorySize(int unique_id, int& copy_kb) const {
    copy_kb = 0;
    // Without this check, size() - 1 would wrap round to a huge index.
    if (m_Mem.empty()) return 0;
    size_t low = 0, high = m_Mem.size() - 1;
    // Closes in on the first entry whose id is not below unique_id. For 7 in ids {3, 7, 7, 9},
    // high drops to 1, then low rises to 1, and the first of the two sevens is found.
    while (low < high) {
        const size_t mid = (low + high) / 2;
        if (m_Mem[mid].id < unique_id) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    // The loop ends on some entry even when the id is missing, so it is compared once more;
    // copy_kb is then still 0.
    if (m_Mem[low].id != unique_id) return 0;
    copy_kb = m_Mem[low].copy_kb;
    return m_Mem[low].size_kb;
}

}  // namespace kx
