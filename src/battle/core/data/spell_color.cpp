/*
 * Loads the light colours that belong to actions and finds them by action id. BuildTable bounds a
 * cursor to the file and passes it to the header's Load, which reads the records. Actions without
 * a record share the Null record, known by its empty col.
 */
#include "battle/core/data/spell_color.hpp"

#include <algorithm>

#include "battle/core/data/table_reader.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"

namespace kx {

void BTL_SPELL_COLOR::Load(BytePtr& p) {
    p.Span(kSize);
    act_id = p.GetInt32();
    // Creates the array the next line reads into; a filled col also makes isNull() false.
    col.emplace();
    p.GetByteArray(*col);
    p += 1;
}

bool BTL_SPELL_COLOR_INFO_HEADER::Load(BytePtr& p, std::string_view path) {
    num = 0;
    dat.clear();
    if (!p.Has(4)) return false;
    const int32_t count = p.GetInt32();
    dat = btl_table::ReadRecords<BTL_SPELL_COLOR>(p.PeekBytePtr(std::max(p.remain(), 0)), count, 0, path,
                                                  "spell colours");
    num = static_cast<int32_t>(dat.size());
    // ReadRecords leaves p where it was, so it is moved here: three records take it 24 bytes on.
    p += num * BTL_SPELL_COLOR::kSize;
    return count <= num;
}

void CMonsSpelColorInfo::Load(FileBytePtr buffer) {
    // Needed besides the call in BuildTable, which is not reached when the file does not load.
    Initialize();
    file::ChangeDir("btl/");
    int size = 0;
    if (file::LoadFile2(kFileName, buffer.byteptr(), size)) {
        Debug::AssertMsg(size < kLargestFile, "\n\n\n\nbtl_splcolor.bin SIZEOVER!!!!\n\n\n\n");
        BuildTable(buffer, size, file::return_filepath());
    }
    file::ChangeDir();
}

void CMonsSpelColorInfo::BuildTable(const BytePtr& bytes, int size, std::string_view path) {
    Initialize();
    BytePtr file = btl_table::FileBytes(bytes, size);
    if (!file.Has(4)) {
        engine::ReportError(path, "it is too short for the count of spell colours");
        return;
    }
    m_Info.Load(file, path);
}

// The reference to a found record lasts only until the table is emptied or built again.
const BTL_SPELL_COLOR& CMonsSpelColorInfo::Search(int act_id) const {
    const auto found = std::ranges::find(m_Info.dat, act_id, &BTL_SPELL_COLOR::act_id);
    return found == m_Info.dat.end() ? BTL_SPELL_COLOR::Null : *found;
}

std::array<uint8_t, 4> CMonsSpelColorInfo::GetLightColor(int act_id) const {
    const BTL_SPELL_COLOR& color = Search(act_id);
    if (color.isNull()) return {128, 128, 128, 128};
    return {(*color.col)[0], (*color.col)[1], (*color.col)[2], 255};
}

}  // namespace kx
