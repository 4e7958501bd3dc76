/*
 * Advances an open message by one step: waits, automatic closing, the count of characters shown,
 * page ends and scrolling. Step first catches up with the control's page, then StepCore raises
 * mNowDrawFontCnt towards the due count mNeedDrawFontCnt, and StepScroll moves the table. At the
 * end of a page that has another after it mPageWaitFlg stops the counting until OnGoNextPage
 * clears it.
 */
#include "app/input/game_pad.hpp"
#include "app/mloop.hpp"
#include "engine/core/trace.hpp"
#include "port/debug_defs.hpp"
#include "text/label/ui_label_message_control.hpp"
#include "text/message.hpp"

#include "ui/message/message_window.hpp"
#include "ui/message/message_window_control.hpp"

namespace kx {
namespace {

using namespace message;

struct Wait {
    bool CMessage::*flag;
    float seconds;
};
constexpr Wait kWaits[] = {
    {&CMessage::mWait_sTagFlg, 1.0f},
    {&CMessage::mWait_mTagFlg, 2.0f},
    {&CMessage::mWait_lTagFlg, 4.0f},
};

// Turns the draw speed into characters per second: a speed of 0.5 makes 30 due in a second, or 3
// in a tenth of one.
constexpr float kSpeedStepsPerSecond = 60.0f;

}  // namespace

// The order matters: scrolling hides the other states, and a page wait is reported only while
// something is left to count.
CMessage::MessageState CMessage::State() const {
    if (GetDrawFontPause()) return kScrolling;
    if (mMsgNotFoundFlag) return kNotFound;
    if (IsAllCounted()) return kFinished;
    return mPageWaitFlg ? kPageWait : kDrawing;
}

void CMessage::Step() {
    if (DebugDefs::UI_FIELDUx_SCENE_OFF || mControl.As<UILabelMessageControl>()) return;
    while (mNowPage < Control()->NowPage()) OnGoNextPage();
    StepCore();
    StepScroll();
}

void CMessage::StepCore() {
    if (mCloseTagFlg && mControl.As<MessageWindowControl>()) MessageWindowControl::CloseTag = true;
    StepWaits();
    StepAutoClose();
    UpdateFrame();
    UpdateCentering();
    // The waits, the automatic close and the layout above go on while a page waits for its turn;
    // only the counting stops.
    if (mPageWaitFlg) return;

    UpdateDueCount();
    const bool sudden = mFontDrawMode == FONT_DRAW_MODE::SUDDEN;
    if (sudden && IsAllCounted()) return;
    mNeedDrawFontCnt = std::min(mNeedDrawFontCnt, static_cast<float>(GetMesWinTblCnt()));

    // Each character counted also raises the due count, so once one is due the loop runs on to the page's end.
    const bool timed = !sudden && !mFontDrawSkipFlg;
    // With 4 counted, a due count of 4.6 is not enough, while 5.0 starts the run.
    if (timed && mNeedDrawFontCnt - static_cast<float>(mNowDrawFontCnt) < 1.0f) return;
    do {
        if (StepCore_sub() != Counted::kInsidePage) return;
    } while (!IsAllCounted());
    SetFontDrawSkipFlg(false);
    mNeedDrawFontCnt = static_cast<float>(mNowDrawFontCnt);
}

// The count is compared before it is raised. On a first page of 10 the counts 0 to 9 are inside;
// the next call leaves 11 and ends the page, which is where GetPageStartCnt puts the second page.
CMessage::Counted CMessage::StepCore_sub() {
    const bool insidePage = mNowDrawFontCnt++ < GetMesWinTblCnt(mNowPage + 1);
    if (!insidePage && GetPageNum() - mNowPage - 1 > 0) {
        mPageWaitFlg = true;
        return Counted::kPageEnd;
    }
    mNeedDrawFontCnt += 1.0f;
    return insidePage ? Counted::kInsidePage : Counted::kMessageEnd;
}

// The flags share the one timer mWaitTime, which must go back to zero when a wait ends so that the
// next one starts afresh.
void CMessage::StepWaits() {
    for (const auto& [flag, seconds] : kWaits) {
        if (!(this->*flag)) continue;
        mWaitTime += engine::clock::DeltaTime();
        if (mWaitTime <= seconds) continue;
        mWaitTime = 0.0f;
        this->*flag = false;
    }
}

void CMessage::StartAutoClose(int steps) {
    mAutoCloseCnt = steps;
    mAutoCloseShown = 0;
    mAutoCloseTouched = false;
}

void CMessage::StepAutoClose() {
    if (mAutoCloseCnt <= 0) return;
    // A touch ends the window early, but never before it has stood long enough to be read: the touch may have been
    // meant for what lay there a moment before, as the thumb that goes back to the pad as soon as a throw is over.
    if (mloop::GetMainGamePad().Down(pad_def::PAD_OK)) mAutoCloseTouched = true;
    const bool read = ++mAutoCloseShown >= kAutoCloseReadSteps;
    // An early touch is remembered, so it takes effect on the step that completes the reading
    // time. A count shorter than that time still closes the window when it runs out.
    if (--mAutoCloseCnt > 0 && !(mAutoCloseTouched && read)) return;
    engine::trace::Line(engine::trace::Channel::Find, "a notice closes {} after {} steps",
                        mAutoCloseCnt > 0 ? "under a touch" : "by itself", mAutoCloseShown);
    // Cleared only after the trace line, which tells a touch from a run-out count by what is left.
    mAutoCloseCnt = 0;
    mNowCursorGyou = -1;
    CloseMesWin();
    AbsFukidashiPosSet(0);
    SetWindowMode(MESWIN_TOUCH_BALLOON);
}

void CMessage::UpdateDueCount() {
    if (mMesWinWaitCnt > 0) {
        --mMesWinWaitCnt;
        return;
    }
    if (GetDrawFontPause() || mFontDrawMode != FONT_DRAW_MODE::NORMAL) return;
    if (mFontDrawSkipFlg) {
        Control()->set_DrawCount(MessageWindow::GetDrawCountInitialValue(MessageControlDefs::DrawType::Talk));
        return;
    }
    const float now = engine::clock::RealTime();
    // The exchange stores the present time as it reads the old one, so that each stretch of time
    // is paid out once.
    mNeedDrawFontCnt += GetFontDrawSpeed() * kSpeedStepsPerSecond * (now - std::exchange(BeforeDrawFontCntTime, now));
}

void CMessage::StepScroll() {
    if (GetDrawFontPause()) {
        // The maximum keeps the last move from overshooting: from 5 to an end of -20 by 10, the
        // positions are -5, -15 and -20.
        mMesWinTblNowY = std::max(mMesWinTblNowY - GetMesWinTblDY(), mMesWinTblEndY);
    } else if (mMesWinTblNowY <= 0) {
        MoveMesWinTbl_forward(std::min(GetPageNum() - 1, engine::Count(mPageLength)));
    }
}

// Turns this message's page along with the control's, because Step turns pages itself whenever the
// control is ahead.
void CMessage::GoNextPage() {
    if (!mPageWaitFlg) return;
    OnGoNextPage();
    Control()->GoNextPage();
}

void CMessage::OnGoNextPage() {
    mPageWaitFlg = false;
    mNowGyou = mDrawTime = 0;
    ++mNowPage;
    // If the due count led by 1.0 when the page began to run, the page-end step used up that lead
    // and this makes it -1.0, so timed drawing starts the next page only after two more
    // characters' time.
    mNeedDrawFontCnt -= 1.0f;
    SetTextScroll_PageStart();
    SetFontDrawSkipFlg(false);
    mDrawOkuriSub = true;
}

// Needs mNowPage already raised, as it looks at the page before it. The two fixed-height windows
// scroll up a line only if that page had filled them.
void CMessage::SetTextScroll_PageStart() {
    const bool fixedHeight = mWindowMode == MESWIN_TOUCH_BALLOON || mWindowMode == MESWIN_KX_FUKIDASHI_SHOP;
    const int previous = mNowPage - 1;
    const bool wasFull = engine::HasIndex(mPageGyouNum, previous) && mPageGyouNum[previous] == KX_FIXWIN_GYOU;
    if (!fixedHeight || wasFull) mMesWinTblEndY = mMesWinTblNowY - mFontH;
}

void CMessage::CloseMesWin() {
    if (!mWindowCloseFlg) return;
    ClearIconFont();
    Control()->Close();
    SetFontDrawSkipFlg(false);
    mMakePtr.reset();
    mMakeMesNo = MAKE_MSG_NO_INVALID;
    mNonKagikakkoVoiceSeFlg = mMsgRegistFlag = mCloseTagFlg = false;
    InitMesWinTbl();
    AbsFukidashiPosSet(0);
    mColorChangeTagInfo = {};
}

}  // namespace kx
