/*
 * Works out where a message window stands and how large it is. Two spaces meet here: console
 * units, which count from the top left with y downwards, and window positions, which give a
 * window's centre relative to the screen's centre with y upwards. A position is first computed
 * from an anchor or from fractions of the screen, and SetAbsWinData then overwrites just the parts
 * that were set explicitly. The free functions at the end hold the arithmetic for scaling and for
 * sharing out room.
 */
#include "app/mloop.hpp"
#include "app/mloop_sub.hpp"
#include "engine/host/screen.hpp"
#include "text/message.hpp"
#include "ui/message/message_window.hpp"

namespace kx {

using engine::ToInt;

int CMessage::NowYokoHaba() const { return ToInt(Control()->GetSize().x); }

int CMessage::NowTateHaba() const { return ToInt(Control()->GetSize().y); }

// Turns a height above the screen's centre into a fraction from the top: on a screen 960 high, 240
// gives (480 - 240) / 960 = 0.25.
float CMessage::KxWinPosToCy(float y) {
    const int height = engine::screen::Height();
    return (static_cast<float>(height / 2) - y) / static_cast<float>(height);
}

// From a left edge to a centre: a window 600 wide at x = 20 gives 20 + 300 - 320 = 0, the middle
// of the screen.
int CMessage::ConvWinPosX_ConsoleToTouch(int x, const CMessage& mes) {
    return x + mes.NowYokoHaba() / 2 - message::kConsoleWidth / 2;
}

// The sign of y turns over as well: a window 160 high at the top edge, y = 0, gives 480 - 0 - 80 =
// 400.
int CMessage::ConvWinPosY_ConsoleToTouch(int y, const CMessage& mes) {
    return message::kConsoleHeight / 2 - y - mes.NowTateHaba() / 2;
}

bool CMessage::SetOuterRectXYFromFukidashiPos(font::RECT& rect) const {
    const auto onScreen = [](float fraction) { return fraction >= 0.0f && fraction <= 1.0f; };
    // Both fractions must lie within 0 to 1; otherwise `rect` is left as it came and the caller
    // has to place the window by other means.
    if (!onScreen(mFukidashiPos.x) || !onScreen(mFukidashiPos.y)) return false;
    const engine::Vec3 position = MessageWindow::CalcPos(mFukidashiPos.x, mFukidashiPos.y, 0.0f);
    rect.x = ToInt(position.x);
    rect.y = ToInt(position.y);
    return true;
}

void CMessage::SetAbsWinData(font::RECT& rect) const {
    // Positions need flags, as 0 and negative numbers can be real coordinates, while a size counts
    // as set when it is above 0. The conversion uses the window's present size, so its result
    // holds only until that size changes.
    if (mAbsWinXFlg) rect.x = ConvWinPosX_ConsoleToTouch(mAbsWinX, *this);
    if (mAbsWinYFlg) rect.y = ConvWinPosY_ConsoleToTouch(mAbsWinY, *this);
    if (mAbsWinW > 0) rect.w = mAbsWinW;
    if (mAbsWinH > 0) rect.h = mAbsWinH;
}

glm::ivec2 CMessage::GetWindowCentre() const {
    // Fractions count from the top left, the result from the centre with y upwards: 0.5 across and
    // 0.25 down give x = 0 and y = (1 - 0.25 - 0.5) * 960 = 240.
    font::RECT rect{ToInt((mKXWinCP.x - 0.5f) * message::kConsoleWidth),
                    ToInt((1.0f - mKXWinCP.y - 0.5f) * message::kConsoleHeight)};
    SetAbsWinData(rect);
    return {rect.x, rect.y};
}

// Derives this window from its parent's rectangle: with the parent at y = 100 and 186 high, the
// frame gets y = 276, overlapping by 10, and the text gets y = 286. The width and the line-feed
// width are the parent's; without a parent nothing changes.
void CMessage::SetEtc(const CMessage* parent, int /*mode*/) {
    constexpr int kFrameOverlap = 10, kTextInset = 16;
    if (!parent) return;
    font::RECT above;
    message::GetWinRect(parent, above);
    mWindow.SetAbsRectX(above.x);
    mWindow.SetAbsRectY(above.y + above.h - kFrameOverlap);
    mWindow.SetAbsRectW(above.w);
    mAutoLinefeedW = parent->GetAutoLinefeedW();
    SetAbsWinXY(above.x + kTextInset, above.y + above.h);
}

namespace message {

void GetWinRect(const CMessage* mes, font::RECT& rect) {
    constexpr int kTalkMargins = 8 + 4, kWideMargins = 8 + 8, kFrameHeight = 26;
    if (!mes) return;
    rect = {0, 0, mes->NowYokoHaba(), mes->NowTateHaba()};
    mes->SetOuterRectXYFromFukidashiPos(rect);
    mes->SetAbsWinData(rect);
    // Other modes keep the plain text size and position; only balloons get room for a frame below.
    if (!IsFukidashiMode(mes->mWindowMode)) return;

    const glm::ivec2 centre = mes->GetWindowCentre();
    const bool wide = mes->mWindowMode != MESWIN_KX_FUKIDASHI;
    // With mFontW at 20, a wide balloon measures 600 + 40 + 16 = 656 whatever its text, while a
    // talk balloon grows with its text.
    const int width =
        wide ? KX_FIXWIN_W + 2 * mes->mFontW + kWideMargins : mes->NowYokoHaba() + mes->mFontW + kTalkMargins;
    const int height = (wide ? KX_FIXWIN_H : mes->NowTateHaba()) + kFrameHeight;

    const font::RECT& fixed = mes->mWindow.AbsRect;
    // -1 means "not set", so a fixed value of 0 still wins over the computed one.
    const auto setOr = [](int value, int computed) { return value >= 0 ? value : computed; };
    rect = {setOr(fixed.x, centre.x), setOr(fixed.y, centre.y), setOr(fixed.w, width), setOr(fixed.h, height)};
}

// {0, 0, 100, 50} at 0.5 becomes {25, 13, 50, 25}: the halves are whole numbers, so an odd size
// sits up to one unit off the exact centre.
font::RECT CalcRectScale(font::RECT rect, float scale) {
    const int w = CalcIntFromScale(rect.w, 0, scale);
    const int h = CalcIntFromScale(rect.h, 0, scale);
    return {rect.x + rect.w / 2 - w / 2, rect.y + rect.h / 2 - h / 2, w, h};
}

// A fraction of 0 puts the box at the left or top edge, 1 at the right or bottom. A box larger
// than the rectangle leaves negative room and sticks out.
void GetPos_AbsPosSet(font::RECT rect, int width, int height, float fractionX, float fractionY, int& x, int& y) {
    x = rect.x + CalcIntFromScale(rect.w - width, 0, fractionX);
    y = rect.y + CalcIntFromScale(rect.h - height, 0, fractionY);
}

float CalcAutoPosSet(float min, float max, float size, float fraction) { return (max - min - size) * fraction + min; }

// Only the distance from `centre` is scaled: 30 about 10 at 0.5 gives 10 + 10 = 20.
int CalcIntFromScale(int value, int centre, float scale) {
    return centre + ToInt(static_cast<float>(value - centre) * scale);
}

int GetMesWinTblDY() {
    constexpr float kFullRateScroll = 6.0f;
    // With both rates at 1 a step is 6; when their product is 0.5 it is 3.
    return ToInt(mloop::getMessDrawSpeedRate() * kFullRateScroll * mloop_sub::GetStepRateByFrameRate());
}

}  // namespace message
}  // namespace kx
