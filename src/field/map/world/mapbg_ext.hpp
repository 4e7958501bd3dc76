#pragma once

#include "field/map/world/field_defs.hpp"
#include "port/mg_memory.hpp"

namespace kx {

class CScene;
struct MAP_FILE_INFO;
struct SCN_LOADMAP_INFO2;

/// The files of blocks, and the books on their images. No block has images of its own, so those stay empty.
namespace mapbg_ext {

inline constexpr int FLD_BLOCKIMG_NUM = 12;

struct TEXB_INFO_F {
    int texb = 0, num = 0;
};

/// The images of one block; in use while it has a name.
struct FLD_MAPIMG_USEINFO_STR {
    std::string name;
    TEXB_INFO_F texbNum;

    void Init() { *this = {}; }
};

/// False without a name.
bool GetFieldBlockLoadMapInfo(SCN_LOADMAP_INFO2& info, const std::string& rootpath, const std::string& block_name);
/// Reads a map's pack onto the stack. False when it is missing or does not fit.
bool LoadFileBGMap(MAP_FILE_INFO& info, mgCStack& read_stack, bool loadbg);
/// The file must fit at the cursor.
bool LoadFileField(std::string_view path, FileBytePtr& adr, bool loadbg);
/// Zero without a controlled character.
Vec3 get_easy_ctrlchara_position(const CScene& scene);
/// None for an unknown world.
std::optional<std::string> GetBGMapMemoryFileName(MAPBG world);
inline void ErrorMapBG() {}

/// Makes that many records, which share `tnum` texture blocks from `texb` on.
void InitIMGStackBase(int manage_num, int texb, int tnum);
/// Empties the records, and takes the image heap from the stack, if there is one.
void InitIMGStack(mgCStack* stack, int alloc_size);
std::span<FLD_MAPIMG_USEINFO_STR> FldMapUseImgInfo();
void DeleteBlockHeapImage();
/// The first block of the shortest free run that is long enough, or 0.
int GetFieldIMGBlockTexNo(int use_num);

}  // namespace mapbg_ext
}  // namespace kx
