/*
 * Places and fills the menu parts of the field command pop-ups and marks the active party face,
 * while character status is passed on to the touch panels. Pop-up helpers reach their parts by
 * fixed offsets from the pop-up's id, so a caller passes only that id: it makes the text first,
 * then sets the cursor on one of its rows. Nothing is stored here; what is shown lives in the
 * parts manager, which is fetched anew on each call unless the caller hands it in.
 */
#include "menu/legacy/fieldcmd/fieldcmd_util.hpp"

#include "menu/legacy/menu_parts.hpp"
#include "menu/legacy/parts/menu_parts_utl.hpp"
#include "save/user_param.hpp"
#include "text/legacy/kx_mes_window.hpp"
#include "ui/framework/gui_utility.hpp"

namespace kx::fieldcmd_util {
namespace {

constexpr int kTextPart = 4, kCursorFrame = 5;  // offsets from a pop-up's id
constexpr int kPopupLines = 12;
constexpr int kSmallFaces = 5;
constexpr int kBag = 4;

CMenuPartsGroupManager* Parts() { return menu_base::GetMenuPartsMan(); }

}  // namespace

// Widths 100, 140, 0 and 90 give three lines with 140 the widest, so w is 140 + 72 = 212 and h is
// 3 * 24 + 68 = 140. With no text the result is 72 by 68. Without a group, w and h are left
// untouched. It also moves the text part, so it is more than a measurement.
int GetAdjustGraphicWindowWH(CMenuPartsGroupManager* group, int /*win_id*/, int mes_id, int& w, int& h) {
    if (!group) return 0;
    int lines = 0, widest = 0;
    for (int line = 0; line < kPopupLines; ++line) {
        const int width = group->GetMessGyouW(mes_id, line);
        // A blank line is skipped rather than ending the scan, since text may follow it.
        if (width <= 0) continue;
        ++lines;
        widest = std::max(widest, width);
    }
    w = widest + 72;
    h = lines * 24 + 68;
    group->SetPos(mes_id, 0, -1);
    return 1;
}

void UpdateDrawPopupWindowSetup(int popup_id, int /*title*/, int w, int h, int /*line_w*/) {
    CMenuPartsGroupManager* const parts = Parts();
    if (!parts) return;
    const int text = popup_id + kTextPart;
    if (w < 0 || h < 0) {
        int fit_w = 0, fit_h = 0;
        GetAdjustGraphicWindowWH(parts, popup_id, text, fit_w, fit_h);
    }
    parts->SetVisibilityEx(MUID_FRM_FLD_PAGEMARK, false, -1);
    parts->SetPos(text, 0, -1);
    // The text part may have no message object assigned, hence the check.
    if (CKXMes* mes = parts->GetAssignMessCls(text)) mes->SetSelectCursor(-1);
}

void UpdateDrawPopupWindowMesMake(int popup_id, std::u16string_view text) {
    if (CMenuPartsGroupManager* parts = Parts()) parts->MakeMess(popup_id + kTextPart, text);
}

void UpdateDrawPopupWindowMesMake(int popup_id, int mes_no) {
    if (CMenuPartsGroupManager* parts = Parts()) parts->MakeMess(popup_id + kTextPart, mes_no);
}

// `direct` only chooses how the cursor part reaches the row; both ways use the same offset from
// the text.
void UpdateDrawPopupWindowCursor(int popup_id, int cursor_id, int row, bool direct) {
    CMenuPartsGroupManager* const parts = Parts();
    if (!parts) return;
    const int text = popup_id + kTextPart;
    if (direct) {
        parts->SyncPositionMes(text, row, cursor_id, -33, -2);
    } else {
        parts->SyncPositionNextMes(text, row, cursor_id, -33, -2, 0.0f, 0);
    }
    // The frame is set at once in either mode. Rows are 25 apart from 13 down: row 0 gives 13, row
    // 3 gives 88.
    parts->SetPosY(popup_id + kCursorFrame, row * 25 + 13);
}

void UpdateDrawPersonSts(int /*chara*/) { GUIUtility::UpdateCharacterStatus(); }

void UpdateDrawPersonSts() {
    for (int slot = 0; slot < 4; ++slot) GUIUtility::UpdateCharacterStatus();
    menu_parts_utl::UpdateDrawPartyFaceEffect(0, false);
}

void UpdateDrawPartyFaceActive(int party_pos) {
    CMenuPartsGroupManager* const parts = Parts();
    if (!parts) return;
    // All small windows are shown again first, which brings back the one hidden by the previous
    // mark. This must stay ahead of the early return, so that clearing the mark restores it too.
    for (int face = 0; face < kSmallFaces; ++face) parts->SetVisibility(MUID_FLD_FACE_SMALLWIN_0 + face, true, true);
    if (party_pos < 0) {
        parts->SetVisibilityEx(MUID_FLD_CHRSEL_WIN, false, -1);
        return;
    }
    parts->SetVisibilityEx(MUID_FLD_CHRSEL_WIN, true, -1);
    parts->SyncPosition(MUID_FRM_FLD_PARTYFACE_0 + party_pos, MUID_FLD_CHRSEL_WIN, 0, 0);
    if (party_pos == kBag) {
        parts->SetPos(MUID_FLD_CHRSEL_WAKU, 16, 12);
    } else {
        parts->SetPos(MUID_FLD_CHRSEL_WAKU, 12, 6);
    }
    // Small windows are numbered by character id, not by seat: with character 3 in seat 1, marking
    // seat 1 hides window 3.
    parts->SetVisibility(MUID_FLD_FACE_SMALLWIN_0 + user_param::GetPartyCharaID(party_pos), false, true);
}

void UpdateDrawPartyFaceWindowAnime(bool flag) {
    menu_parts_utl::MenuPartsEasyAnimeBlink1(Parts(), MUID_FLD_CHRSEL_WIN, flag);
}

// Covers characters 1 to 3; character 0 has no label here. Both id ranges start at 1, so unit 2
// pairs the second label with the second face, and the ids in each range must stay consecutive.
void UpdateDrawTacticsPersonString() {
    CMenuPartsGroupManager* const parts = Parts();
    if (!parts) return;
    for (int unit = 1; unit <= 3; ++unit) {
        const int name = MUID_FRM_FLDTAC_CHARATAC_1 + (unit - 1);
        if (user_param::CheckCharaNowParty(unit)) {
            parts->SetVisibilityEx(name, true, -1);
            parts->SyncPosition(MUID_FLD_FACEDATA_1 + (unit - 1), name, 70, 32);
        } else {
            parts->SetVisibilityEx(name, false, -1);
        }
    }
}

// The caller must pass the move's own target, as it isn't read from the move. A part at rest keeps
// its position, whatever x and y say.
void EndMove(CMenuPartsGroupManager* group, int id, int x, int y) {
    if (!group || !group->CheckMoving(id)) return;
    group->ReleaseMoveInfo(id);
    group->SetPos(id, x, y);
}

}  // namespace kx::fieldcmd_util
