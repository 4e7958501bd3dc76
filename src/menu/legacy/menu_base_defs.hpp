#pragma once

#include <string_view>

// The constants that the legacy menus' modules share, and the tutorial hooks that do nothing.
namespace kx {

class CMessage;

namespace menu_base {

inline constexpr int MSTS_ERR_NUM = 3;
inline constexpr bool _isdraw_check_flag = false;
// Font primitive attributes.
inline constexpr int DEF_FONTPRIM_CAP_BIG = 1;
inline constexpr int DEF_FONTPRIM_CAP_BTL = 2;
inline constexpr int DEF_FONTPRIM_FONTBIG = 4;
inline constexpr int DEF_FONTPRIM_DEFCONV = 8;
inline constexpr int DEF_FONTPRIM_DEFCONVITEM = 16;
inline constexpr int DEF_FONTPRIM_USEMES = 256;
// Primitive attributes.
inline constexpr int PRIMG_ATTR_NONE = 0;
inline constexpr int PRIMG_ATTR_VIS = 1;
inline constexpr int PRIMG_ATTR_APP = 2;
inline constexpr int PRIMG_ATTR_SUB = 4;
inline constexpr int PRIMG_ATTR_LINEAR = 8;
inline constexpr int PRIMG_ATTR_TERMINATE = 32768;
inline constexpr int PRIMG_ATTR_DATA_DEF = 0;
// How a value is applied.
inline constexpr int MPARTS_ADD_DIRECT = 0;
inline constexpr int MPARTS_ADD_SUB = -1;
inline constexpr int MPARTS_ADD_ADD = 1;
// The healing display, in screen units.
inline constexpr float HEAL_DRAW_PUTW = 42.0f;
inline constexpr float HEAL_EFF_W = 24.0f;

}  // namespace menu_base

namespace menu_ctrl_util {

/// A filler text.
inline constexpr std::u16string_view dmy_space_string = u" ";

}  // namespace menu_ctrl_util

/// The layout of the console field menu, in screen units of its layout.
namespace menu_field_def_coord {

inline constexpr float DEF_CURSOR_MOVERATE_DEF = 0.6f;
inline constexpr float DEF_CURSOR_MOVERATE_SLOW = 0.28f;
inline constexpr float DEF_CURSOR_MOVERATE = 0.6f;
inline constexpr int DEF_ITEMWIN_OFS_X = 4, DEF_ITEMWIN_OFS_Y = 4;
inline constexpr int ITEMBRD_TATENUM = 3, ITEMBRD_YOKONUM = 4;
inline constexpr int DEF_CHRBAG_ITEMBRD_OFS_X = 32, DEF_CHRBAG_ITEMBRD_OFS_Y = 22;
inline constexpr int DEF_CHRBAG_ITEMBRD_REPW = 48, DEF_CHRBAG_ITEMBRD_REPH = 48;
inline constexpr int DEF_ITEMPUTSIZE_W = 46, DEF_ITEMPUTSIZE_H = 46;
inline constexpr int HUKURO_TATENUM = 3, HUKURO_YOKONUM = 4, HUKURO_ONEPAGEONE_NUM = 6;
inline constexpr int DEF_HUKUROBRD_OFS_X = 24, DEF_HUKUROBRD_OFS_Y = 20;
inline constexpr int HUKURO_ITEMBRD_REPX = 48, HUKURO_ITEMBRD_REPY = 48;
inline constexpr int DEF_FIELD_UBAR_BASEX = 20, DEF_FIELD_UBAR_BASEY = 60, DEF_FIELD_UBAR_BASEH = 66;
inline constexpr int DEF_FIELD_UBAR_PARAM_H = 86;
inline constexpr int DEF_TEXCRD_ITEMBRD_NAMEBRDW = 16;
inline constexpr int DEF_PUTCRD_ITEMBRD_NAMEBRD_CENTERX = 114;
inline constexpr int DEF_CURSOR_OFS_ITEM_X = -30, DEF_CURSOR_OFS_ITEM_Y = 8;

}  // namespace menu_field_def_coord

/// The tutorial messages and voice numbers of the console menus, which have none here.
namespace DummyFunc {

inline void PresetTutorialMessage(CMessage* /*mes*/) {}
inline void RecoverTutorialMessage(CMessage* /*mes*/) {}
inline void GetVoiceDivideNo(int /*in_no*/, int& out_no_a, int& out_no_b, int& out_no_c) {
    out_no_a = out_no_b = out_no_c = 0;
}

}  // namespace DummyFunc
}  // namespace kx
