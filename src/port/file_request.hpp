#pragma once

#include <string>
#include <string_view>

#include "port/byte_ptr.hpp"

namespace kx {

/// One slot of the request table.
struct BG_READ_INFO {
    bool read_flag = false;
    bool end_flag = false;
    /// The resolved path.
    std::string fname;
    /// The name as it was requested.
    std::string load_fname;
    FileBytePtr adr;
    int size = 0;
    int read_size = 0;
    /// The slot is in use.
    bool flag_ = false;
    int fd_ = 0;

    void Init() { *this = {}; }
    FileBytePtr GetFileBytePtr() const { return {adr, fname, read_size}; }
};

/// "Background" loads. A request reads its file within the call and keeps a slot until that is reset; only the asset
/// bundles that go with the file load over frames. Slots are found by name without regard to case.
namespace file {

inline constexpr int BG_READ_NUM = 96;

/// No thread is made. False when the table was opened before.
bool CreateReadBGThread(int priority = 0);
void DeleteReadBGThread();
/// Frees every slot.
void InitReadBG();
inline void StartReadBG() { InitReadBG(); }
inline void ClearReadBG() { InitReadBG(); }
void BreakReadBG();
void BreakReadBGMain();
void ReadBG();

/// Requests a file to the cursor's position (throws when it does not fit there) and sets the cursor's path and size.
/// A null cursor stays null: the data is then found through the slot. False when the file is missing or no slot is
/// free. Also starts loading the bundles of the file's setting list, and a character's sounds.
bool LoadFileBG(std::string_view name, FileBytePtr& ptr);
bool LoadFileBG(std::string_view name, FileBytePtr& ptr, int& size);
/// A request whose data stays in its slot.
bool LoadFileBG(std::string_view name);
inline bool PreLoadFileBG(std::string_view name, FileBytePtr& ptr) { return LoadFileBG(name, ptr); }
bool LoadFileLocalBG(std::string_view name, FileBytePtr& ptr, int& size, bool preload);
/// The request alone, without bundles and sounds.
bool loadFileAsync(std::string_view name, FileBytePtr& ptr, int& size);

/// Requests a file so that all of it lies below `bottom`, and returns where; null when it is missing or has no room.
FileBytePtr LoadFileBottomBG(std::string_view name, const BytePtr& bottom);
FileBytePtr LoadFileBottomBG(std::string_view name, const BytePtr& bottom, int& size);
FileBytePtr LoadFileBottomLocalBG(std::string_view name, const BytePtr& bottom, int& size, bool preload);

/// The slot in use of that name or number, or null. Slots live as long as the process, but are reused after a reset.
BG_READ_INFO* GetReadBGFile(std::string_view name);
BG_READ_INFO* GetReadBGFile(int slot);
void ResetReadBGFile(std::string_view name);
void ResetReadBGFile(int slot);

/// True while anything is still loading; poll it once a frame.
bool ReadBGSync();

}  // namespace file
}  // namespace kx
