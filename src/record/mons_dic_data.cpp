/*
 * Owns the bestiary list read from its binary file and finds entries in it by unit.
 * LoadMonsterListBin reads the file and hands it to BuildMonsterList, which parses the header and
 * records and keeps them in the module's single state. Each load first drops the old list, so
 * after a failure the lookups answer null.
 */
#include "record/mons_dic_data.hpp"

#include <memory>

#include "battle/core/data/table_reader.hpp"
#include "battle/core/kx_battle.hpp"
#include "engine/core/errors.hpp"
#include "port/file.hpp"

namespace kx {

namespace {

constexpr int kVersionOffset = 48;
constexpr int kVersionSize = 32;

struct State {
    std::unique_ptr<MONC_DIC_LISTINFO_HEADER> p_mons_dic_header;
};

State& state() { return engine::Immortal<State>(); }

}  // namespace

// Takes p by reference and moves it past the record, so the fields must be read in exactly this
// order.
void MONC_DIC_LISTINFO::Load(BytePtr& p) {
    unique_id = p.GetInt16();
    list_id = p.GetInt16();
    type = p.GetInt16();
    sort_id_aiueo = p.GetInt16();
    appear_area = p.GetInt32();
    // Steps over 20 bytes that are not kept, to reach the topic.
    p += 20;
    const auto bytes = p.Span(kTopicSize);
    std::copy(bytes.begin(), bytes.end(), topic.begin());
    p += kTopicSize;
}

void MONC_DIC_LISTINFO_HEADER::Load(BytePtr p, std::string_view path) {
    // Reading the version info and count moves p, while the offsets below are measured from the
    // file's start.
    const BytePtr file = p;
    VersionInfo.Load(p);
    num = p.GetInt32();
    p = file + kVersionOffset;
    Version = p.GetString(kVersionSize);
    data = btl_table::ReadRecords<MONC_DIC_LISTINFO>(file, num, kSize, path, "bestiary entries");
}

namespace mons_dic_data {

bool BuildMonsterList(const BytePtr& bytes, int size, std::string_view path) {
    DestroyTest();
    const BytePtr file = btl_table::FileBytes(bytes, size);
    if (size < MONC_DIC_LISTINFO_HEADER::kSize || file.isNull()) {
        engine::ReportError(path, "it is too short for the header of the bestiary list");
        return false;
    }
    auto header = std::make_unique<MONC_DIC_LISTINFO_HEADER>();
    header->Load(file, path);
    // Stored only after the header and its records have been loaded.
    state().p_mons_dic_header = std::move(header);
    return true;
}

void LoadMonsterListBin(FileBytePtr read_buff) {
    DestroyTest();
    int size = 0;
    if (file::LoadFile2(kFileName, read_buff, size)) BuildMonsterList(read_buff, size, file::return_filepath());
    // The monster names are loaded whether or not the list could be read.
    kx_battle::LoadMonsterName(FileBytePtr(), false, true, "bin_ext/");
}

MONC_DIC_LISTINFO* GetMonsterZukanInfo(int unique_id) {
    MONC_DIC_LISTINFO_HEADER* header = state().p_mons_dic_header.get();
    if (!header) return nullptr;
    // The pointer returned leads into the loaded list and dies with it at the next load or
    // DestroyTest.
    const auto found = std::ranges::find(header->data, unique_id, [](const auto& e) { return int{e.unique_id}; });
    return found == header->data.end() ? nullptr : &*found;
}

const CVersionInfo* GetMonsterSlayListVersionInfo() {
    const MONC_DIC_LISTINFO_HEADER* header = state().p_mons_dic_header.get();
    return header ? &header->VersionInfo : nullptr;
}

const MONC_DIC_LISTINFO_HEADER* GetMonsterList() { return state().p_mons_dic_header.get(); }

void DestroyTest() { state().p_mons_dic_header.reset(); }

}  // namespace mons_dic_data

}  // namespace kx
