#pragma once

#include <cstdint>

#include "text/font/font.hpp"

namespace kx {

class CMessage;

/// The rectangle of a message window; -1 stands for "not set".
class CWindow {
public:
    void Init() { *this = {}; }
    void Copy(const CWindow& source) { *this = source; }
    void SetAbsRect(int x, int y, int w, int h) { AbsRect = {x, y, w, h}; }
    void SetAbsRectX(int x) { AbsRect.x = x; }
    void SetAbsRectY(int y) { AbsRect.y = y; }
    void SetAbsRectW(int w) { AbsRect.w = w; }
    int GetAbsRectX() const { return AbsRect.x; }
    int GetAbsRectY() const { return AbsRect.y; }
    int GetAbsRectW() const { return AbsRect.w; }
    int GetAbsRectH() const { return AbsRect.h; }

    font::RECT AbsRect{-1, -1, -1, -1};
};

/// Sizes, window modes and geometry of the message engine. Console units are a 640 x 960 space, origin top left.
namespace message {

inline constexpr int kConsoleWidth = 640, kConsoleHeight = 960;

inline constexpr int MAKE_MES_STR_SIZE = 800;
inline constexpr int MESWINTBL_MAX = 512, MESWINTBL_WORK = 650;
inline constexpr int MES_LINE_NUM = 100;
inline constexpr int PAGE_MAX = 24;
inline constexpr int MES_STR_NUM = 28, MES_STR_LEN = 58;
inline constexpr int MES_ITEMNO_NUM = 16;
inline constexpr int MES_VALUE2_NUM = 20;
inline constexpr int MES_TAGCOLOR_NUM = 4;
inline constexpr int ITEM_NAME_LEN = 128;
inline constexpr int ONE_COMMAND_LEN = 32;

inline constexpr int KX_FIXWIN_W = 600, KX_FIXWIN_H = 160, KX_FIXWIN_GYOU = 3;
inline constexpr int KX_SHOPWIN_W = 600, KX_SHOPWIN_H = 160;
inline constexpr int TALK_WIN_OFFSET_L = -8;
inline constexpr int AUTO_LINE_FEED_LEN_TALK = 560, AUTO_LINE_FEED_LEN_SHOP = 560;
inline constexpr int AUTOLINEFEED_SPACEW_MIN = 6;
inline constexpr int kHalfSpaceWidth = 8;  // a blank as line breaking counts it: wider than a label draws one
inline constexpr float FONT_DRAW_SPEED_DEF = 0.0f;
inline constexpr float HALF_FONT_W_PERCENT_DEF = 0.55f;

// Window centres, as fractions of the screen.
inline constexpr float KXWINCY_LOWER = 0.86458f, KXWINCY_UPPER = 0.25f;
inline constexpr float KXWINCX_DEF = 0.5f, KXWINCY_DEF = KXWINCY_LOWER;
inline constexpr float KXSHOPWINCX_DEF = 0.7f, KXSHOPWINCY_DEF = KXWINCY_LOWER;

// Window modes.
inline constexpr int MESWIN_NOTHING = 0;
inline constexpr int MESWIN_KX_FUKIDASHI = 1, MESWIN_KX_FUKIDASHI_NEW = 1;
inline constexpr int MESWIN_KX_FUKIDASHI_SHOP = 2;
inline constexpr int MESWIN_CLOSEDCAPTION = 7;
inline constexpr int MESWIN_KX_FUKIDASHI_2 = 9, MESWIN_TOUCH_BALLOON = 9;
inline constexpr int MESWIN_TOUCH_NORMAL = 10;

enum class WINDOW_KIND { NORMAL, BROWN };
enum class FONT_DRAW_MODE {
    NORMAL,  // characters are counted out over time
    SUDDEN,  // a whole page at once
};

/// The form in which an item slot's word is wanted.
enum class MODE { INDEF_ART_SGL, DEF_ART_SGL, SGL, PLR, DEF_PLR, INDEF_SGL };

/// One entry of an engine's character table.
struct FontData {
    void Reset() { no = font::CONTROL::None; }

    font::CONTROL no = font::CONTROL::None;
};

/// The talk, shop and touch balloons.
constexpr bool IsFukidashiMode(int mode) {
    return mode == MESWIN_KX_FUKIDASHI || mode == MESWIN_KX_FUKIDASHI_SHOP || mode == MESWIN_KX_FUKIDASHI_2;
}

/// The screen rectangle of an engine's window; `rect` stays as it is without an engine.
void GetWinRect(const CMessage* mes, font::RECT& rect);
/// Scales about the centre.
font::RECT CalcRectScale(font::RECT rect, float scale);
/// The corner of a box inside a rectangle; the fractions share out the room that is left.
void GetPos_AbsPosSet(font::RECT rect, int width, int height, float fractionX, float fractionY, int& x, int& y);
float CalcAutoPosSet(float min, float max, float size, float fraction);
int CalcIntFromScale(int value, int centre, float scale);
/// How far the text scrolls in one step.
int GetMesWinTblDY();

}  // namespace message
}  // namespace kx
