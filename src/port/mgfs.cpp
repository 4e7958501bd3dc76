/*
 * Serves package files from memory: Open reads a whole file into a slot of a fixed table, and the
 * slot's index is the handle. Read copies from the slot and moves its pointer on, and Close
 * empties it for reuse. The table is one shared state for the whole process.
 */
#include "port/mgfs.hpp"

#include <algorithm>
#include <array>

#include "port/debug.hpp"
#include "port/file.hpp"

namespace kx::mgfs {
namespace {

struct MG_FS {
    bool used = false;
    std::string name;
    ByteArray contents;
    int pointer = 0;
};

struct State {
    std::array<MG_FS, MAX_OPEN_FILE_NUM> mg_fs;
    bool InitFileFlag = false;
};

State& state() { return engine::Immortal<State>(); }

MG_FS* Find(int fd) {
    return fd >= 0 && fd < MAX_OPEN_FILE_NUM && state().mg_fs[fd].used ? &state().mg_fs[fd] : nullptr;
}

}  // namespace

bool InitFileSystem() {
    if (state().InitFileFlag) return false;
    state() = {.mg_fs = {}, .InitFileFlag = true};
    return true;
}

// Open slots stay as they are and can still be read; the next InitFileSystem clears them.
void ExitFileSystem() { state().InitFileFlag = false; }

int Open(std::string_view fullpath, int /*mode*/) {
    const auto handle = std::ranges::find(state().mg_fs, false, &MG_FS::used);
    if (handle == state().mg_fs.end()) return -1;
    std::string name = file::conv_path(fullpath);
    // The file is read before the slot is filled, so a failure leaves the slot free.
    std::optional<ByteArray> contents = file::ReadAllBytes(name);
    if (!contents) {
        Debug::Log("subOpen() error!\n", name, "\n");
        return -1;
    }
    *handle = {true, std::move(name), std::move(*contents), 0};
    return static_cast<int>(handle - state().mg_fs.begin());
}

int GetSize(int fd) {
    const MG_FS* handle = Find(fd);
    return handle ? static_cast<int>(handle->contents.size()) : -1;
}

int Read(int fd, BytePtr& ptr, int size) {
    MG_FS* handle = Find(fd);
    if (!handle || size < 0) return -1;
    if (!ptr) ptr = BytePtr::New(size);
    // With 100 bytes in the file, the pointer at 90 and a `size` of 32, this is 10. At the end of
    // the file it is 0, which is not an error.
    const int count = std::min(size, GetSize(fd) - handle->pointer);
    if (!ptr.Has(count)) {
        Debug::Log("subRead() error!\n", handle->name, "\n");
        return -1;
    }
    ptr.Write(std::span(handle->contents).subspan(handle->pointer, count));
    handle->pointer += count;
    return count;
}

int Close(int fd) {
    MG_FS* handle = Find(fd);
    if (!handle) return -1;
    *handle = {};
    return 0;
}

}  // namespace kx::mgfs
