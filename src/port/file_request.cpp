/*
 * Serves load requests within the call itself and records each finished one in a ring of slots. A
 * request through `LoadFileLocalBG` starts the bundles first, then claims a free slot, reads the
 * file and fills the slot as already complete. Callers later find the slot by name or number, take
 * its data and reset it, since a slot is not freed by itself. `ReadBGSync` is polled for what
 * still runs over frames.
 */
#include "port/file_request.hpp"

#include <algorithm>
#include <array>

#include "app/asset/pack_bundles.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/text.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "port/mg_memory.hpp"

namespace kx::file {
namespace {

struct State {
    std::array<BG_READ_INFO, BG_READ_NUM> bg_read_info;
    /// Where the search for a free slot starts.
    int bg_last_id = 0;
    bool CreateReadBGFlag = false;
    bool ReadBGLoopFlag = false;
    bool read_bg_break_flag = false;
};

State& state() { return engine::Immortal<State>(); }

/// -1 when all are in use.
int FindFreeSlot() {
    for (int i = 0; i < BG_READ_NUM; ++i) {
        // Starts behind the slot filled last and wraps, so slots are used in turn: after a start
        // at 95, the next one tried is 96 % 96 = 0.
        const int slot = (state().bg_last_id + i) % BG_READ_NUM;
        if (!state().bg_read_info[slot].flag_) return slot;
    }
    return -1;
}

}  // namespace

bool CreateReadBGThread(int /*priority*/) {
    // Nothing here clears this flag, so a second call returns false and changes nothing.
    if (state().CreateReadBGFlag) return false;
    state().read_bg_break_flag = false;
    state().CreateReadBGFlag = state().ReadBGLoopFlag = true;
    return true;
}

void DeleteReadBGThread() {
    if (!state().CreateReadBGFlag) return;
    state().ReadBGLoopFlag = false;
    state().read_bg_break_flag = true;
}

void InitReadBG() {
    // The data of a request made with a null cursor is reached only through its slot, so it must
    // be taken before this.
    for (BG_READ_INFO& info : state().bg_read_info) info.Init();
    state().bg_last_id = 0;
}

void BreakReadBG() {
    BreakReadBGMain();
    InitReadBG();  // every request has ended, so none holds a handle to close
}

void BreakReadBGMain() { state().read_bg_break_flag = true; }

void ReadBG() { state().read_bg_break_flag = false; }

bool LoadFileBG(std::string_view name, FileBytePtr& ptr, int& size) { return LoadFileLocalBG(name, ptr, size, true); }

bool LoadFileBG(std::string_view name, FileBytePtr& ptr) {
    int size = 0;
    return LoadFileBG(name, ptr, size);
}

bool LoadFileBG(std::string_view name) {
    FileBytePtr none;
    return LoadFileBG(name, none);
}

bool LoadFileLocalBG(std::string_view name, FileBytePtr& ptr, int& size, bool preload) {
    const std::string fullpath = GetDevFullPath(name);
    if (loadAssetBundleAsync(fullpath, preload)) pack_bundles::LoadSound(FullpathToDatapath(fullpath).value_or(""));
    return loadFileAsync(name, ptr, size);
}

bool loadFileAsync(std::string_view name, FileBytePtr& ptr, int& size) {
    size = 0;
    if (name.empty()) return false;
    const int slot = FindFreeSlot();
    if (slot < 0) {
        Debug::LogError("loadbg over ", name);
        return false;
    }
    std::string requested(name);  // `name` may be a view of the cursor's path
    // The read works on a copy: a null `ptr` stays null, while `data` can come to point at the
    // bytes that the slot keeps.
    BytePtr data = ptr;
    const bool loaded = loadFileSync(name, data, size);
    // Set even when the load fails, unlike `filesize` and the slot.
    ptr.filepath = return_filepath();
    if (!loaded) return false;

    ptr.filesize = size;
    state().bg_read_info[slot] = {.read_flag = true,
                                  .end_flag = true,
                                  .fname = ptr.filepath,
                                  .load_fname = std::move(requested),
                                  .adr = {data, ptr.filepath, size},
                                  .size = size,
                                  .read_size = size,
                                  .flag_ = true,
                                  .fd_ = -1};
    state().bg_last_id = (slot + 1) % BG_READ_NUM;
    return true;
}

FileBytePtr LoadFileBottomBG(std::string_view name, const BytePtr& bottom) {
    int size = 0;
    return LoadFileBottomBG(name, bottom, size);
}

FileBytePtr LoadFileBottomBG(std::string_view name, const BytePtr& bottom, int& size) {
    return LoadFileBottomLocalBG(name, bottom, size, true);
}

FileBytePtr LoadFileBottomLocalBG(std::string_view name, const BytePtr& bottom, int& size, bool preload) {
    size = 0;
    const int length = GetFileSize(name);
    // Found by going back from `bottom`. A null place skips the check for room and is returned as
    // null even after a successful load, the data then being in the slot.
    FileBytePtr place = bottom - mg_memory::algn64_size(length);
    if (length == 0) return {};
    if (place && !place.Has(length)) {
        // Caught before the request, which would throw and would already have started the bundles.
        engine::ReportError(GetDevFullPath(name),
                            fmt::format("it holds {} bytes, more than the {} its reader has room for", length,
                                        std::max(bottom.pos, 0)));
        return {};
    }
    return LoadFileLocalBG(name, place, size, preload) ? place : FileBytePtr();
}

BG_READ_INFO* GetReadBGFile(std::string_view name) {
    // Names can repeat. The lowest slot wins, which after a wrap is not always the oldest request.
    const auto info = std::ranges::find_if(state().bg_read_info, [&](const BG_READ_INFO& slot) {
        return slot.flag_ && engine::EqualsIgnoringCase(slot.load_fname, name);
    });
    return info != state().bg_read_info.end() ? &*info : nullptr;
}

BG_READ_INFO* GetReadBGFile(int slot) {
    return slot >= 0 && slot < BG_READ_NUM && state().bg_read_info[slot].flag_ ? &state().bg_read_info[slot] : nullptr;
}

void ResetReadBGFile(std::string_view name) {
    if (BG_READ_INFO* info = GetReadBGFile(name)) info->Init();
}

void ResetReadBGFile(int slot) {
    if (BG_READ_INFO* info = GetReadBGFile(slot)) info->Init();
}

bool ReadBGSync() {
    ReadBG();
    if (pack_bundles::IsLoading()) return true;
    // Slots filled by `loadFileAsync` have both flags set from the start, so they do not hold this
    // back.
    return std::ranges::any_of(state().bg_read_info, [](const BG_READ_INFO& slot) {
        return slot.flag_ && !(slot.read_flag && slot.end_flag);
    });
}

}  // namespace kx::file
