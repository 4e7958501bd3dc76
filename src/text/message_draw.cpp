/*
 * Places an engine's window at each draw, brings its count of visible characters up to date and
 * decides whether the page-feed mark shows. Draw settles the position first, then the character
 * count, then the draw time, and last the mark, which depends on the state that those steps leave.
 * An engine that writes to a UI label leaves Draw early, after its icons have been switched on.
 * The other methods pass flags of the engine on to its control, or show and hide the icons.
 */
#include "app/input/pad_control.hpp"
#include "app/input/pad_def.hpp"
#include "app/mloop.hpp"
#include "port/debug_defs.hpp"
#include "text/label/ui_label_message_control.hpp"
#include "text/message.hpp"
#include "ui/message/message_window.hpp"
#include "ui/message/message_window_control.hpp"

namespace kx {
namespace {

using namespace message;

bool IsNextOrSkipPressed() {
    const CPadControl& pad = mloop::GetMainPadCtrl();
    return pad.Btn(pad_def::BTN_MES_NEXT) || pad.Btn(pad_def::BTN_MES_SKIP);
}

}  // namespace

void CMessage::Draw() {
    if (DebugDefs::UI_FIELDUx_SCENE_OFF) return;
    // This has an effect only for a label control, the very kind for which the next line returns,
    // so it has to come first.
    SetIconFontDisp(true, false);
    if (mControl.As<UILabelMessageControl>() || mMakeMesNo == MAKE_MSG_NO_INVALID) return;

    font::RECT rect;
    const bool anchored = SetOuterRectXYFromFukidashiPos(rect);
    SetAbsWinData(rect);
    const bool placedByCentre =
        IsFukidashiMode(mWindowMode) || mWindowMode == MESWIN_CLOSEDCAPTION || mWindowMode == MESWIN_TOUCH_NORMAL;
    // An absolute position wins on both paths: SetAbsWinData has already changed `rect`, and
    // GetWindowCentre applies it again to its own result.
    const glm::ivec2 place = placedByCentre && !anchored ? GetWindowCentre() : glm::ivec2(rect.x, rect.y);

    auto* const window = mControl.As<MessageWindowControl>();
    if (Control()->IsOpened()) {
        const engine::Vec3 position(place, 0.0f);
        Control()->SetPos(position);
        if (window && window->GetOpenType() == MessageWindowControl::OpenType::Balloon) {
            // A balloon's two end points move along with the window, so that all three agree.
            window->SetBalloonStartPos(position);
            window->SetBalloonEndPos(position);
        }
    }

    font::RECT origin{place.x, place.y};
    if (IsFukidashiMode(mWindowMode)) {
        const engine::Vec2 size(NowYokoHaba(), NowTateHaba());
        // This is a corner in console units, not a centre: with a width of 600 and a fraction of
        // 0.5, (640 - 600) * 0.5 gives 20, and the offset of -8 makes it 12.
        origin.x = engine::ToInt(CalcAutoPosSet(0, kConsoleWidth, size.x, mKXWinCP.x)) + TALK_WIN_OFFSET_L;
        origin.y = engine::ToInt(CalcAutoPosSet(0, kConsoleHeight, size.y, mKXWinCP.y));
        SetAbsWinData(origin);
    }
    mMesWinX = origin.x;
    mMesWinY = origin.y;

    DrawFont();
    StepDrawTime();
    DrawPushButton();
    if (window) window->SetNameTabText(mTitleStr);
}

void CMessage::DrawFont() {
    if (mFontDrawMode == FONT_DRAW_MODE::SUDDEN) {
        // While a wait tag holds the text, a sudden page shows only as far as SaveMesMakeX and not
        // to its end.
        const bool waiting = mWait_sTagFlg || mWait_mTagFlg || mWait_lTagFlg;
        const int everything = MessageWindow::GetDrawCountInitialValue(MessageControlDefs::DrawType::Immediate);
        Control()->set_DrawCount(waiting ? SaveMesMakeX : everything);
    } else if (Control()->DrawCount() < mNowDrawFontCnt - 1) {
        Control()->set_DrawCount(mNowDrawFontCnt - 1);
    }
}

void CMessage::DrawPushButton() {
    auto* const control = mControl.As<MessageWindowControl>();
    if (!control) return;
    // Several engines may draw on the one window, such as the battle narration's blank second window: the mark is
    // that of the page on show, so only the engine that opened the window sets it.
    if (control->IsOpened() && control->Owner().get() != this) return;
    const bool shown = DrawPushButtonInner();
    if (const auto window = control->WindowControl()) window->SetSendingCursorDisp(shown);
}

/// Whether the page-feed mark is due in this draw.
bool CMessage::DrawPushButtonInner() {
    if (!mDrawOkuri) return false;
    if (mWindowCloseFlg) {
        // This test also changes state: a page number that disagrees with the control's falls back
        // to 0 before it is used. When GetPageNum gives 3 and mNowPage is 2, the difference is 1
        // and the closing window shows no mark.
        if (mNowPage != Control()->NowPage()) mNowPage = 0;
        if (GetPageNum() - mNowPage == 1) return false;
    }
    if (mCloseTagFlg || State() == kDrawing || State() == kScrolling) return false;
    if (!mPageWaitFlg && !(IsAllCounted() && mNowCursorGyou < 0)) return false;
    if (mOkuriCursorPushOffFlg) {
        // A press counts only after an earlier draw has reached the counter below, so a button
        // already down when the mark first falls due does not put it out.
        if (mDrawOkuriSub && mDrawOkuriCnt >= 1 && IsNextOrSkipPressed()) mDrawOkuriSub = false;
        if (!mDrawOkuriSub) return false;
    }
    // The counter also runs in window modes for which the next line refuses the mark.
    ++mDrawOkuriCnt;
    return IsFukidashiMode(mWindowMode) || mWindowMode == MESWIN_NOTHING || mWindowMode == MESWIN_TOUCH_NORMAL;
}

void CMessage::UpdateFrame() {
    // The control is touched only when its setting differs, and not at all before there is a
    // message.
    if (mMakeMesNo != MAKE_MSG_NO_INVALID && Control()->IsDispFrame() != mWindowFlg)
        Control()->SetDispFrame(mWindowFlg);
}

void CMessage::UpdateCentering() {
    if (mMakeMesNo != MAKE_MSG_NO_INVALID && Control()->IsCenteringLabel() != mLabelCentering)
        Control()->SetCenteringLabel(mLabelCentering);
}

void CMessage::SetIconFontDisp(bool display, bool force) {
    const auto* const control = mControl.As<UILabelMessageControl>();
    if (control && control->TargetLabel) mIcons.SetIconFontDisp(display, force, *control->TargetLabel);
}

void CMessage::ClearIconFont() {
    // Hiding comes before clearing, while mIcons still holds the icons that are to be hidden.
    SetIconFontDisp(false, true);
    mIcons.Clear();
}

}  // namespace kx
