#pragma once

#include <array>
#include <string>
#include <vector>

#include "port/types.hpp"

// The records that a character's info text fills.
namespace kx {

class AssetAccessor;
class TexPatternAnime;

namespace character {

// The kinds of entry objects.
inline constexpr int INDEXOBJ_ID_CENTER = 0;
inline constexpr int INDEXOBJ_ID_FOOT = 1;
inline constexpr int INDEXOBJ_ID_BODY = 2;
inline constexpr int INDEXOBJ_ID_DMG = 3;
inline constexpr int INDEXOBJ_ID_MOV = 4;
inline constexpr int INDEXOBJ_ID_NECK = 5;
inline constexpr int INDEXOBJ_ID_WAIST = 6;
inline constexpr int INDEXOBJ_ID_END = 7;

/// The kinds below this are also the character's object ids.
inline constexpr int INDEX_OBJECT_NUM = 2;
/// The size of the table when the text gives none.
inline constexpr int INDEX_OBJECT_NUM2 = 24;

}  // namespace character

/// An entry object: a node that other code finds by its kind.
struct CHRINFO_INDEXOBJ {
    static constexpr int PARAM_NUM = 4;

    /// As the text wrote it; empty in an unused entry.
    std::string frm_id;
    int id = 0;
    std::array<float, PARAM_NUM> param{};

    void Initialize() { *this = {}; }
};

/// Which sub body a data id occupies; both -1 while free.
struct CHRINFO_MODEL {
    int m_DataID = -1;
    int m_BodyID = -1;

    void Init() { *this = {}; }
};

/// One pack's texture animations on a character.
struct CHRINFO_TPA {
    Ref<AssetAccessor> texAnimAsset;
    Ref<TexPatternAnime> tpa;
    int data_id = 0;
    bool bind = false;
    std::string name;
    /// The draws that are still forced after binding.
    int count = 0;

    void Unbind();
    /// Also releases the bundle.
    void DeleteTexAnime();
};

/// Pairs of frame ids by which a shadow model follows the main model.
struct CCharaFrameMatching {
    int frame_num = 0;
    std::vector<int> SrcFrame, DestFrame;
    int max_src_id = 0, max_dest_id = 0;

    void Initialize() { *this = {}; }
};

}  // namespace kx
