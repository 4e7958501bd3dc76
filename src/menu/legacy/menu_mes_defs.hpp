#pragma once

#include <cstdint>

#include "text/font/font.hpp"

/// The enumerations and measures of the console-style menus' message windows.
namespace kx::menu_mes {

enum class MES_CHKSTATE { CONTINUE, END, GOPAGE };
enum class MES_USERSTS { NORMAL, DEAD, DOKU_HIGH, DOKU, CURSE };
enum class MENU_MES_PRIM { NOMRAL };

/// The line style of a window's frame.
enum class KX_WINTYPE {
    _NORMAL,
    INDEX_LINE,
    MAGIC_LINE,
    SYOHIMP_LINE,
    ITEMANALYZE_LINE,
    BPHURIWAKE_LINE,
    SPHURIWAKE_LINE,
    WINTYPE_36,
    WINTYPE_38,
    WINTYPE_40,
    KX_WINTYPE_TUYOSA_PARAM,
    KX_WINTYPE_EXT_CUSTOM,
};

/// How keys move a window's selection.
enum class KXMES_CURSOR_CTRL {
    NONE,
    UDLIMMIT,      // up and down, stopping at the ends
    UDLIMMITLOOP,  // up and down, wrapping
    LRLIMMITLOOP,  // left and right, wrapping
    PAGELIST,
};

/// How a frame is fitted round its text.
enum class KXMES_ADJUST { NORMAL, CURSOR, CENTER };

/// Where a window goes beside another: at which of its edges, and to which side of that edge.
enum KXMES_ADJBIT : std::uint32_t {
    MES_ADJ_R_RIGHT = 0x1,
    MES_ADJ_R_LEFT = 0x2,
    MES_ADJ_L_RIGHT = 0x4,
    MES_ADJ_L_LEFT = 0x8,
    MES_ADJ_TOP_DOWN = 0x10,
    MES_ADJ_TOP_UP = 0x20,
    MES_ADJ_BTM_DOWN = 0x40,
    MES_ADJ_BTM_UP = 0x80,
    MES_ADJ_SIZE_W_SAME = 0x4000,
    MES_ADJ_SIZE_H_SAME = 0x8000,
    MES_ADJ_SIZE_PAGEMARKOR = 0x40000,  // room for the page-feed mark
    MES_ADJ_MODE_0 = 0x1000000,         // the text follows the frame
    MES_ADJ_MODE_1 = 0x2000000,         // the same, with room for a cursor
    MES_ADJ_LIMIT_HOR = 0x40000000,
    MES_ADJ_LIMIT_VER = 0x80000000,
};

inline constexpr int DISP_SAFETY_W = 20, DISP_SAFETY_H = 16;
inline constexpr int DISP_SAFETY_ABS_LX = 20, DISP_SAFETY_ABS_RX = 492;
inline constexpr int DISP_SAFETY_ABS_TY = 16, DISP_SAFETY_ABS_BY = 432;
inline constexpr int CMD_PUT_LIMMIT_LEFT = 20, CMD_PUT_LIMMIT_TOP = 16;
inline constexpr int CMDMES_WINCELLW = 18, CMDMES_WINCELLH = 18;
inline constexpr int CMDMES_WINCELL_DRAWOFS_W = 2, CMDMES_WINCELL_DRAWOFS_H = 2;
inline constexpr int NRL_YESNO_X = 400, NRL_YESNO_Y = 250;
inline constexpr int WIN_DRAWLINE_MODE_INDEX_H = 29, WIN_DRAWLINE_MODE_MAGIC_H = 28;
inline constexpr int KXEQUIPMENT_DISP_NORMALX = -12, KXEQUIPMENT_DISP_NORMALY = 6, KXEQUIPMENT_DISP_KETASOROEX = -10;
inline constexpr int KXMES_ITEM_COMMENT_WINW = 154;
inline constexpr int KXMES_DELTA_OFFSETX = 4, KXMES_DELTA_OFFSETY = 3;
inline constexpr int MENU_FONT_W = 15, MENU_FONT_H = 24, KX_FONT_MENU_H = 25;
inline constexpr int KXMES_NUMBER_CLEARANCE = 0;

inline constexpr int STR_ADD_LEFT = 0, STR_ADD_RIGHT = 1;
inline constexpr int ITEMANAME_CAP = 1;
inline constexpr int KXMES_BATTLECMD_MESOFFSET = 1000;
inline constexpr int KXMES_CHARANUM_LIMMIT = 9, KXMES_NRLACT_CHR_LIMMIT = 7;
inline constexpr float KXMES_BTLSPEED_DEF = 2.0f, KXMES_SHOPSPEED_DEF = 1.8f;

// When a key press in a message makes a sound.
inline constexpr int MES_KEYSND_NON = 0, MES_KEYSND_END = 1, MES_KEYSND_PAGE = 2, MES_KEYSND_ALL = 0xFFFF;
// The page-feed keys.
inline constexpr int MESOKURI_PAGE = 1, MESOKURI_SKIP = 2;

inline constexpr std::uint32_t KXMES_FONT_PINCHI_COLOR = font::FONT_COLOR_PINCHI;
inline constexpr std::uint32_t KXMES_FONT_HINSHI_COLOR = font::FONT_COLOR_HINSHI;
inline constexpr std::uint32_t KXMES_FONT_DEAD_COLOR = font::FONT_COLOR_DEAD;
inline constexpr std::uint32_t KXMES_FONT_BLACK = 0x80060606;

}  // namespace kx::menu_mes
