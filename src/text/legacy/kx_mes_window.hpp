#pragma once

#include "menu/legacy/menu_mes_defs.hpp"
#include "port/mg_rect.hpp"
#include "text/message.hpp"

namespace kx {

/// The message window of the console-style menus: a message engine with a frame that follows its text, a drawing
/// switch, a selection, and shortcuts that fill its slots from the party's data.
class CKXMes : public CMessage {
public:
    enum _KXMES_WINTYPE { _KXMES_WINTYPE_NONE, _KXMES_WINTYPE_TITLE };

    CKXMes();
    explicit CKXMes(MessageControlHandle control);

    void InitKXMesCommon();
    void InitKXMes();
    void Preset(int mode) override;
    /// The large font and the place of the window that shows talk and results.
    void SetAnalyzeMode();
    /// Makes a used window ready for other contents.
    void ResetMesParam();
    void PresetMesType(_KXMES_WINTYPE type);

    /// Steps and draws the engine, unless the drawing switch is off.
    void DrawMes() { DrawKXMes(mAlpha); }
    void DrawKXMes(int alpha);
    void SetDrawFlag(bool on) { KXDrawflag = on; }
    bool CheckDrawFlag() const { return KXDrawflag; }
    void SetDrawWindowFlag(bool on) { Draw_WindowFlag = on; }
    void SetNoneActive(bool greyed) { SetActiveMode(greyed ? font::ACTIVE_MODE::INACTIVE : font::ACTIVE_MODE::NORMAL); }
    void SetKxWindowStyle(menu_mes::KX_WINTYPE type);
    void KanjiSpaceOff() { mFont.SetKanjiClearance(0); }
    void KanjiSpaceOn() { mFont.SetKanjiClearance(0); }
    /// On: the page-feed mark shows and the window stays open at the end.
    void MesOkuriSwitch(bool on);
    /// Lays the message out anew, even if it is the one on show.
    void MakeMesWinForce(int number);
    void MakeMesYesNo(int number);

    void KXSetWinRect(int x, int y, int w, int h) { KXWinRect.Set(x, y, w, h); }
    /// The right and the bottom edge.
    int GetKXWinRectW() const { return KXWinRect.left + KXWinRect.right; }
    int GetKXWinRectH() const { return KXWinRect.top + KXWinRect.bottom; }
    /// Fits the frame round the text where that stands.
    void AdjustWinRect(menu_mes::KXMES_ADJUST mode);
    /// The same with the frame's corner, or for `CENTER` its centre, at (x, y).
    void AdjustWinRect(menu_mes::KXMES_ADJUST mode, int x, int y);
    /// The same beside another window, by `KXMES_ADJBIT` bits. Nothing without a parent.
    void AdjustWinRect(const CKXMes* parent, std::uint32_t bits);
    /// Moves the text into the frame. Returns 0.
    int AdjustPutAbs(int type = 0);
    void ResetKXWinCP() { SetKXWinCP(-1.0f, -1.0f); }

    // These reset the first 16 slots or lines only.
    void ResetItemNo() { std::fill_n(ItemNo.begin(), kMenuSlots, -1); }
    void ResetItemValue() { std::fill_n(Value2.begin(), kMenuSlots, 0); }
    void ResetStr() { std::fill_n(mStr.begin(), kMenuSlots, u""); }
    void ResetMovePos() { std::fill_n(mMovePosFlg.begin(), kMenuSlots, false); }
    void ResetMesContents();
    void ResetGyouSpace() { SetGyouSpace(0); }
    void ResetMesOption(int mode = 0);

    // Item slots.
    void SetCharaNameParty(int slot, int order);
    void SetCharaNameScene(int slot, int unit);
    void SetGameItemNo(int slot, int item);
    void SetTacticsItemNo(int slot, int tactics);
    // String slots.
    /// A single space for an action without a name.
    void SetActionNameStr(int slot, int action);
    /// `flags` may hold `ITEMANAME_CAP`.
    void SetGameItemString(int slot, int item, int flags);

    void SetSelect(int line) { mes_cursor = line; }
    void SetSelectCursor(int line) { mes_cursor = mNowCursorGyou = line; }
    int GetNowSelect() const { return mes_cursor; }
    /// A negative `firstLine` keeps the selection.
    void SetCursorMode(menu_mes::KXMES_CURSOR_CTRL mode, int firstLine);
    /// Moves the selection by the keys; returns whether it changed.
    bool AddSelect(int min, int max);
    bool AddSelectCursor(int min, int max);
    /// The same for a paged list that begins at line `offset`. Returns 1 for a new line plus 2 for a new page.
    int AddRectCursor(int offset, int& page, int linesPerPage, int total);
    void ChngInActiveCursor(int line) { in_active_recover_sel = static_cast<std::int16_t>(line); }
    /// Where the cursor mark of the selected line goes.
    void GetActiveGyouXY(int& x, int& y) const;

    void BeginClip() { NowClipFlag = true; }
    void EndClip() { NowClipFlag = false; }
    bool IsClipNow() const { return NowClipFlag; }

    // Status colours, icons and frames are drawn by the touch screens, so these have no effect.
    void ResetMesStatusIcon(int /*line*/ = -1) {}
    void SetMesStatusIcon(int /*line*/, int /*unit*/, int /*offset*/) {}
    void SetPersonStatus(int /*line*/, int /*unit*/, int /*offset*/) {}
    void SetPersonStatusOrder(int /*line*/, int /*order*/) {}
    void SetPersonStatusFontColor(float /*hpRate*/, int /*line*/ = -1) {}
    void SetPersonFontColor(int /*order*/, int /*line*/ = -1) {}
    void SetPersonFontColorUnitID(int /*unit*/) {}
    void ResetPersonFontColor() {}
    void ResetEquipment() {}
    void ResetRightDelta() {}
    void SetFrameTexture(const auto&...) {}
    void MakeMesDarewo(const auto&...) {}
    void StepClip() {}
    void ResetScissorY() {}

    mgIRECT KXWinRect;  // `right` holds the width and `bottom` the height
    bool KXDrawflag = true;
    menu_mes::KX_WINTYPE DrawWindowLineType{};
    bool Draw_WindowFlag = true;
    bool NowClipFlag = false;
    std::int16_t in_active_recover_sel = -1;  // the cursor line to go back to when the window is active again
    menu_mes::KXMES_CURSOR_CTRL mes_cursor_ctrl_mode{};
    int mes_cursor = -1;
    std::array<int, 2> in_active_cursorXY{};

private:
    static constexpr int kMenuSlots = 16;
};

}  // namespace kx
