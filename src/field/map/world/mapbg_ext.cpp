/*
 * Prepares and reads the files of map blocks, and keeps records of the texture blocks that their
 * images occupy. GetFieldBlockLoadMapInfo fills in a load request, and LoadFileBGMap reads a pack
 * onto a stack. The image functions share one set of records and one texture range, which
 * InitIMGStackBase must set before a search for free blocks can find any.
 */
#include "field/map/world/mapbg_ext.hpp"

#include "app/scene/scene.hpp"
#include "chara/character2.hpp"
#include "field/map/world/field_state.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/mglib.hpp"

namespace kx::mapbg_ext {
namespace {

constexpr int kBlockPartsNum = 10;

struct Images {
    mgCStack IMGMapStackAll;
    std::vector<FLD_MAPIMG_USEINFO_STR> records;
    /// The texture blocks that they may use.
    TEXB_INFO_F range;
};
Images& images() { return engine::Immortal<Images>(); }

bool IsTextureBlockUsed(int block) {
    return std::ranges::any_of(images().records, [&](const FLD_MAPIMG_USEINFO_STR& use) {
        // The end is exclusive: a record with `texb` 40 and `num` 3 holds 40, 41 and 42.
        return !use.name.empty() && block >= use.texbNum.texb && block < use.texbNum.texb + use.texbNum.num;
    });
}

}  // namespace

bool GetFieldBlockLoadMapInfo(SCN_LOADMAP_INFO2& info, const std::string& rootpath, const std::string& block_name) {
    if (block_name.empty()) return false;
    info.map_id = -1;
    // A positive number from the caller is kept.
    if (info.place_parts_num < 1) info.place_parts_num = kBlockPartsNum;
    info.file_info.path = rootpath;
    info.file_info.load_flag = info.file_info.load_pak = true;
    info.file_info.fname = info.map_name = block_name;
    return true;
}

bool LoadFileBGMap(MAP_FILE_INFO& info, mgCStack& read_stack, bool loadbg) {
    const std::string path = info.MakePath("pak");
    if (loadbg) kx_fieldmap::RestartReader();
    info.pak_file = read_stack.GetAddress();
    const int units = mg_memory::GetReverseSize(file::GetFileSize(path)) + 1;
    // The size is checked first, because the read goes straight to the stack's cursor.
    info.load_pak = units <= read_stack.GetRemain() && LoadFileField(path, info.pak_file, loadbg);
    if (!info.load_pak) return info.pak_file = {}, false;
    info.pak_size = info.pak_file.filesize;
    // The space is taken only once the read was accepted, so a failure leaves the stack as it was.
    read_stack.Alloc(units);
    return true;
}

bool LoadFileField(std::string_view path, FileBytePtr& adr, bool loadbg) {
    return loadbg ? file::LoadFileBG(path, adr) : file::LoadFile2(path, adr);
}

Vec3 get_easy_ctrlchara_position(const CScene& scene) {
    const Ref<CCharacter2> player = scene.GetControlChara();
    return player ? player->GetPosition() : Vec3();
}

std::optional<std::string> GetBGMapMemoryFileName(MAPBG world) {
    if (world == MAPBG::FIELD) return std::string(kx_fieldmap::FIELD_MEMMAP_CFG);
    if (world == MAPBG::SEA || world == MAPBG::BIRD) return std::string(kx_fieldmap::SEA_MEMMAP_CFG);
    return std::nullopt;
}

void InitIMGStackBase(int manage_num, int texb, int tnum) {
    images().records.assign(manage_num, {});
    images().range = {texb, tnum};
}

void InitIMGStack(mgCStack* stack, int alloc_size) {
    // A null stack leaves the heap empty; the records are cleared either way, but their number
    // stays.
    images().IMGMapStackAll.SetHeapMem(stack ? stack->Alloc(alloc_size) : BytePtr(), stack ? alloc_size : 0);
    for (FLD_MAPIMG_USEINFO_STR& use : images().records) use.Init();
}

std::span<FLD_MAPIMG_USEINFO_STR> FldMapUseImgInfo() { return images().records; }

void DeleteBlockHeapImage() {
    const auto [first, count] = images().range;
    // Only the textures go; the records still count their blocks as used until they are cleared.
    for (int no = 0; no < count; ++no) mglib::mgGetDrawManager().GetTextureManager().DeleteBlock(first + no);
}

int GetFieldIMGBlockTexNo(int use_num) {
    const auto [first, count] = images().range;
    std::vector<TEXB_INFO_F> runs;
    for (int block = first; block < first + count; ++block) {
        // A used block breaks the run. With the range 10 to 17 and block 13 in use, the runs are
        // 10 to 12 and 14 to 17: a request for 3 gives 10, for 4 gives 14, and for 5 gives 0.
        // Between runs of equal length the first wins.
        if (IsTextureBlockUsed(block)) continue;
        if (runs.empty() || runs.back().texb + runs.back().num != block) runs.push_back({block, 0});
        ++runs.back().num;
    }
    std::erase_if(runs, [&](const TEXB_INFO_F& run) { return run.num < use_num; });
    return runs.empty() ? 0 : std::ranges::min(runs, {}, &TEXB_INFO_F::num).texb;
}

}  // namespace kx::mapbg_ext
