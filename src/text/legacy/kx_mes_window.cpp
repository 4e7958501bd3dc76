/*
 * Extends the message engine into a menu window with its own frame, cursor and text slots. The
 * constructor puts in the defaults, and the Preset and Reset methods change groups of them for a
 * kind of message. Callers fill the slots, make the message, fit the frame with one of the
 * AdjustWinRect overloads and then call DrawKXMes, which steps and draws. The frame is KXWinRect,
 * whose `right` and `bottom` hold width and height, while the text position is kept apart in
 * mAbsWinX and mAbsWinY; the two must be moved together.
 */
#include "text/legacy/kx_mes_window.hpp"

#include "app/field/kx_main_save.hpp"
#include "app/input/game_pad.hpp"
#include "app/mloop.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/kx_menu_sub.hpp"
#include "menu/legacy/menu_mes.hpp"
#include "save/itemdata.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/lang/action_name.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message_grammar.hpp"
#include "ui/message/null_message_control.hpp"

namespace kx {
namespace {

using namespace menu_mes;

constexpr int kUnusedAbsSize = -10;
constexpr int kWidestText = 512;
constexpr int kTacticsNames = 400;
constexpr int kTitleSpacing = 8;
constexpr int kCursorMarkOffset = 30;
constexpr int kPageMarkHeight = 16;
constexpr int kCursorRoom = 10;

// From a frame's corner to its text.
constexpr int kInsetX = 14, kInsetY = 12;
constexpr int kCursorInsetX = 26;

// The first pair whose bit is set wins, so the order of the list settles conflicts. With no bit
// set the place is 0.
int AlongAxis(std::uint32_t bits, std::initializer_list<std::pair<KXMES_ADJBIT, int>> places) {
    for (const auto& [bit, place] : places) {
        if (bits & bit) return place;
    }
    return 0;
}

}  // namespace

CKXMes::CKXMes() : CKXMes(engine::MakeRef<NullMessageControl>()) {}

CKXMes::CKXMes(MessageControlHandle control) : CMessage(std::move(control)) { InitKXMes(); }

void CKXMes::InitKXMesCommon() {
    // Runs before the settings below so that they are not lost to it.
    Init();
    SetAutoLinefeedW(0);
    ResetKXWinCP();
    ResetAbsWinXY();
    mAbsWinW = mAbsWinH = kUnusedAbsSize;
    KXWinRect = {};
    AbsFukidashiPosSet(-1);
    mValueZeroFlg = false;
    SetDrawSpeed(0.0f);
    mDrawOkuri = false;
    mFontW = GetDefaultFontW();
    mFontH = MENU_FONT_H;
}

void CKXMes::InitKXMes() {
    // The common part sets mValueZeroFlg and mFontH to other values, so it must run before the
    // lines below replace them.
    InitKXMesCommon();
    SetWindowMode(message::MESWIN_NOTHING);
    SetNoneActive(false);
    NowClipFlag = false;
    KXDrawflag = Draw_WindowFlag = true;
    mes_cursor = -1;
    // The -1 leaves mes_cursor as set just above.
    SetCursorMode(KXMES_CURSOR_CTRL::UDLIMMITLOOP, -1);
    SetKxWindowStyle(KX_WINTYPE::_NORMAL);
    in_active_cursorXY = {-1, -1};
    in_active_recover_sel = -1;
    SetFontMode(font::FONT_MODE::SMALL);
    SetValueClearance(KXMES_NUMBER_CLEARANCE);
    SetDigitDrawMode(1);
    mValueZeroFlg = true;
    mFontH = KX_FONT_MENU_H;
    VoiceSeOff_NothingKagikakkoInsidePage_Enable(true);
}

void CKXMes::Preset(int mode) {
    CMessage::Preset(mode);
    if (mode == kPresetTalk) {
        SetAnalyzeMode();
        VoiceSeOff_NothingKagikakkoInsidePage_Enable(true);
    }
    // Comes after the talk settings and applies to every preset: other languages use digit mode 0,
    // Japanese keeps what the preset chose.
    if (lang_func::GetLanguageCode() != LANG_JPN) SetDigitDrawMode(0);
}

void CKXMes::SetAnalyzeMode() {
    SetFontMode(font::FONT_MODE::LARGE);
    SetValueClearance(KXMES_NUMBER_CLEARANCE);
    SetDigitDrawMode(0);
    SetKXWinCP(message::KXWINCX_DEF, message::KXWINCY_DEF);
    mFontW = font::FONT_HABA;
}

void CKXMes::ResetMesParam() {
    ResetMesOption();
    ResetMesContents();
    ResetMovePos();
    SetCursorOffset(0, 0);
    Draw_WindowFlag = true;
    SetWindowKind(message::WINDOW_KIND::NORMAL);
    in_active_recover_sel = -1;
}

// Other types get only the reset. The title's spacing and style must follow it, because
// ResetMesOption clears both.
void CKXMes::PresetMesType(_KXMES_WINTYPE type) {
    ResetMesParam();
    if (type != _KXMES_WINTYPE_TITLE) return;
    SetGyouSpace(0, kTitleSpacing);
    SetKxWindowStyle(KX_WINTYPE::WINTYPE_38);
}

void CKXMes::DrawKXMes(int alpha) {
    // A hidden window is not stepped either, so its message stands still.
    if (!KXDrawflag) return;
    mAlpha = static_cast<std::uint8_t>(alpha);
    Step();
    Draw();
}

void CKXMes::SetKxWindowStyle(KX_WINTYPE type) {
    DrawWindowLineType = type;
    if (type == KX_WINTYPE::_NORMAL || type == KX_WINTYPE::KX_WINTYPE_EXT_CUSTOM) mWindow.Init();
}

void CKXMes::MesOkuriSwitch(bool on) { MessageOkuriSwitch(this, on); }

void CKXMes::MakeMesWinForce(int number) {
    mMakeMesNo = MAKE_MSG_NO_INVALID;
    MakeMesWin(number);
}

// Clears the slots before making the message, so it cannot take names or values; use
// MakeMesWinForce to keep them.
void CKXMes::MakeMesYesNo(int number) {
    ResetMesContents();
    ResetMesOption();
    ResetMovePos();
    MakeMesWinForce(number);
}

void CKXMes::AdjustWinRect(KXMES_ADJUST mode) {
    // The step comes first so that the line widths read below belong to the current message.
    Step();
    // Blank lines have width 0 and are not counted; NowTateHaba below can still make the frame
    // taller.
    const int lines = static_cast<int>(std::ranges::count_if(mGyouW, [](int width) { return width > 0; }));
    const int w = std::min(std::max(GetMessMaxW(this), NowYokoHaba()), kWidestText);
    const int h = std::max(lines * mFontH, NowTateHaba());
    switch (mode) {
        case KXMES_ADJUST::NORMAL:
        case KXMES_ADJUST::CENTER:
            // Text of 100 by 48 at (50, 40) gets a frame at (36, 28) of 128 by 72.
            return KXSetWinRect(mAbsWinX - kInsetX, mAbsWinY - kInsetY, w + 2 * kInsetX, h + 2 * kInsetY);
        case KXMES_ADJUST::CURSOR:
            // Of the 44 extra in width, 26 lie left of the text for the cursor and 18 to its
            // right.
            return KXSetWinRect(mAbsWinX - kCursorInsetX, mAbsWinY - 16, w + 44, h + 2 * kInsetY);
    }
    KXSetWinRect(0, 0, w, h);
}

// The first two calls treat (x, y) as the text's corner to get the size. The switch then moves
// frame and text so that the point means the frame's middle or its corner.
void CKXMes::AdjustWinRect(KXMES_ADJUST mode, int x, int y) {
    SetAbsWinXY(x, y);
    AdjustWinRect(mode);
    switch (mode) {
        case KXMES_ADJUST::CENTER:
            // A frame of 128 by 72 around (320, 240) goes to (256, 204), and its text to (270,
            // 216).
            KXWinRect.left = x - (KXWinRect.right >> 1);
            KXWinRect.top = y - (KXWinRect.bottom >> 1);
            return SetAbsWinXY(KXWinRect.left + kInsetX, KXWinRect.top + kInsetY);
        case KXMES_ADJUST::CURSOR:
            // The frame was placed 26 left of x and 16 above y, so this brings it to x and y - 4.
            KXWinRect.left += kCursorInsetX;
            KXWinRect.top += kInsetY;
            return SetAbsWinXY(x + kCursorInsetX, y + 10);
        case KXMES_ADJUST::NORMAL:
            KXWinRect.left += kInsetX;
            KXWinRect.top += kInsetY;
            return SetAbsWinXY(x + kInsetX, y + kInsetY);
    }
}

// Places this window against its parent. One bit picks the place on each axis, others copy the
// parent's width or height, and a null parent changes nothing.
void CKXMes::AdjustWinRect(const CKXMes* parent, std::uint32_t bits) {
    if (!parent) return;
    AdjustWinRect(KXMES_ADJUST::NORMAL);
    const mgIRECT& beside = parent->KXWinRect;
    // The extra room counts only for the window's own size; a size copied from the parent leaves
    // it out.
    const int ownW = KXWinRect.right + (bits & MES_ADJ_MODE_1 ? kCursorRoom : 0);
    const int ownH = KXWinRect.bottom + (bits & MES_ADJ_SIZE_PAGEMARKOR ? kPageMarkHeight : 0);
    const int w = bits & MES_ADJ_SIZE_W_SAME ? beside.right : ownW;
    const int h = bits & MES_ADJ_SIZE_H_SAME ? beside.bottom : ownH;
    // GetKXWinRectW serves here as the parent's right edge, and GetKXWinRectH below as its bottom
    // edge. With a parent at 100 and a width of 80, MES_ADJ_L_LEFT gives 20, so the frames touch.
    const int x = AlongAxis(bits, {{MES_ADJ_L_LEFT, beside.left - w},
                                   {MES_ADJ_L_RIGHT, beside.left},
                                   {MES_ADJ_R_RIGHT, parent->GetKXWinRectW()},
                                   {MES_ADJ_R_LEFT, parent->GetKXWinRectW() - w}});
    const int y = AlongAxis(bits, {{MES_ADJ_BTM_UP, parent->GetKXWinRectH() - h},
                                   {MES_ADJ_BTM_DOWN, parent->GetKXWinRectH()},
                                   {MES_ADJ_TOP_UP, beside.top - h},
                                   {MES_ADJ_TOP_DOWN, beside.top}});
    KXSetWinRect(x, y, w, h);
    mWindow.SetAbsRect(x, y, w, h);
    // Without either mode bit the text stays where it was. MES_ADJ_MODE_1 alone shifts it 10
    // further right, into the room added to the width above.
    if (bits & (MES_ADJ_MODE_0 | MES_ADJ_MODE_1))
        SetAbsWinXY(x + kInsetX + (bits & MES_ADJ_MODE_0 ? 0 : kCursorRoom), y + kInsetY);
}

int CKXMes::AdjustPutAbs(int /*type*/) {
    SetAbsWinXY(KXWinRect.left + 12, KXWinRect.top + 8);
    return 0;
}

void CKXMes::ResetMesContents() {
    ResetItemNo();
    ResetStr();
    ResetItemValue();
}

void CKXMes::ResetMesOption(int /*mode*/) {
    ResetGyouSpace();
    SetKxWindowStyle(KX_WINTYPE::_NORMAL);
}

void CKXMes::SetCharaNameParty(int slot, int order) {
    SetCharaNameScene(slot, kx_main::SaveData().UserData.GetPartyOrder(order));
}

void CKXMes::SetCharaNameScene(int slot, int unit) { SetItemNo(slot, GetKXCharacterNameID(unit)); }

void CKXMes::SetGameItemNo(int slot, int item) { SetItemNo(slot, itemdata::GetItemNameSystemNo(item)); }

void CKXMes::SetTacticsItemNo(int slot, int tactics) { SetItemNo(slot, kTacticsNames + tactics); }

// Action 0 and a missing or empty name give one space, so the slot is never set to an empty text.
void CKXMes::SetActionNameStr(int slot, int action) {
    const MaybeText name = action == 0 ? std::nullopt : action_name::GetActionNameEx(action);
    SetStr(slot, name && !name->empty() ? *name : u" ");
}

void CKXMes::SetGameItemString(int slot, int item, int flags) {
    std::u16string name = MsgUtility::GetNameStringForItem(item);
    if (flags & ITEMANAME_CAP) message::CapSyori(name);
    SetStr(slot, name);
}

// A negative line changes the mode but keeps the cursor where it is.
void CKXMes::SetCursorMode(KXMES_CURSOR_CTRL mode, int firstLine) {
    mNowCursorMode = -1;
    mes_cursor_ctrl_mode = mode;
    if (firstLine >= 0) mes_cursor = firstLine;
}

bool CKXMes::AddSelect(int min, int max) {
    using enum KXMES_CURSOR_CTRL;
    const int old = mes_cursor;
    if (mes_cursor_ctrl_mode == UDLIMMIT || mes_cursor_ctrl_mode == UDLIMMITLOOP) {
        kx_input_keyctrl(mes_cursor, min, max);
    } else if (mes_cursor_ctrl_mode == LRLIMMITLOOP) {
        const CGamePad& pad = mloop::GetMainGamePad();
        // Right and left pressed together cancel out.
        mes_cursor += pad.Down(kx_menu::KXCMD_PAD_RIGHT) - pad.Down(kx_menu::KXCMD_PAD_LEFT);
    } else {
        // In other modes the cursor is neither moved nor brought into the range.
        return false;
    }
    // With a range of 0 to 3, going past 3 leads back to 0, but UDLIMMIT stays at 3.
    const bool wraps = mes_cursor_ctrl_mode != UDLIMMIT;
    if (mes_cursor < min) mes_cursor = wraps ? max : min;
    if (mes_cursor > max) mes_cursor = wraps ? min : max;
    // Compared after wrapping, so a range of one line never reports a move.
    return mes_cursor != old;
}

bool CKXMes::AddSelectCursor(int min, int max) {
    const bool moved = AddSelect(min, max);
    SetCursorGyou(mes_cursor);
    return moved;
}

// The page selection counts lines from the start of the list, so `offset`, the cursor line where
// the list begins, is taken off before it and added again afterwards.
int CKXMes::AddRectCursor(int offset, int& page, int linesPerPage, int total) {
    int line = mes_cursor - offset;
    const int changes = kx_menu_sub::menu_page_select_2(line, page, linesPerPage, total);
    SetSelectCursor(offset + line);
    return changes;
}

void CKXMes::GetActiveGyouXY(int& x, int& y) const {
    GetGyouXY(mes_cursor, x, y);
    x -= kCursorMarkOffset;
}

}  // namespace kx
