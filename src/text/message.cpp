/*
 * Holds the settings of the message engine: its binding to a control, its resets, the window
 * style, the text speed, the slots that tags read and the places of lines. InitAll sets the
 * lasting defaults and then runs ResetForNewText, which Init and Preset also reach. Speed settings
 * end in SetFontDrawMode, which tells the control whether to count text out or show it whole. The
 * line tables feed GetGyouXY, which turns a line number into a position.
 */
#include "text/message.hpp"

#include "port/debug_defs.hpp"
#include "text/message_tags.hpp"
#include "ui/message/another_message_control.hpp"
#include "ui/message/message_window_control.hpp"
#include "ui/message/null_message_control.hpp"
#include "ui/message/sp_selector_message_control.hpp"

namespace kx {
namespace {

using namespace message;

constexpr int kTalkLines = 4;
constexpr int kCompactLineHeight = 22;
constexpr std::uint8_t kOpaque = 128;
// The factor is 4, so a speed of 0.6 reads back as 2.4.
constexpr float kSpeedScale = 60.0f / 15.0f;  // speeds are given for 60 steps a second; the game takes 15

// clang-format off
constexpr std::array<float, 2> AbsFukidashiPosSet_tbl[] = {
    {-1.0f, -1.0f},
    {0.17f, 0.25f},         {0.5f, 0.25f},         {0.83f, 0.25f},
    {0.17f, 0.5f},          {0.5f, 0.5f},          {0.83f, 0.5f},
    {0.17f, 0.83f},         {0.5f, 0.83f},         {0.83f, 0.83f},
    {0.0f, 0.0f},           {0.5f, 0.0f},          {1.0f, 0.0f},
    {0.0f, 0.5f},                                  {1.0f, 0.5f},
    {0.0f, KXWINCY_LOWER},  {0.5f, KXWINCY_LOWER}, {1.0f, KXWINCY_LOWER},
    {0.5f, 0.42f},          {0.5f, 0.375f},
};
// clang-format on

void StoreIfInside(auto& table, int index, auto value) {
    if (engine::HasIndex(table, index)) table[index] = value;
}

template <class T, std::size_t N>
T ReadOrZero(const std::array<T, N>& table, int index) {
    return engine::HasIndex(table, index) ? table[index] : T{};
}

}  // namespace

CMessage::CMessage() : CMessage(engine::MakeRef<NullMessageControl>()) {}

CMessage::CMessage(MessageControlHandle control) { SetControl(std::move(control)); }

void CMessage::SetControl(MessageControlHandle control) {
    // The local handle keeps the old control alive until its owner has been cleared, and mControl
    // already names the new one by then.
    const MessageControlHandle old = std::exchange(mControl, std::move(control));
    if (old && (!old.As<MessageWindowControl>() || old->Owner() == this)) old->set_Owner(nullptr);
    Control()->set_Owner(this);
}

void CMessage::OpenQuessarSelectWindow() {
    // The selector is built round the current control, so it has to be made before SetControl
    // replaces that.
    const auto selector = engine::MakeRef<QuessarMessageControl>(mControl);
    SetControl(selector);
    selector->Open({}, this);
}

void CMessage::OpenAnotherMessage() {
    const auto panel = engine::MakeRef<AnotherMessageControl>();
    SetControl(panel);
    panel->Open(this);
}

void CMessage::InitAll() {
    mFont.Init();
    mMesWinX = 100;
    mMesWinY = 50;
    mFontW = font::FONT_HABA;
    mFontH = font::FONT_TAKASA;
    mHalfSpaceW = kHalfSpaceWidth;
    // Entry 0 is (-1, -1), which lies outside the screen and so means no anchor.
    AbsFukidashiPosSet(0);
    SetKXWinCP(KXWINCX_DEF, KXWINCY_DEF);
    mWindowKind = WINDOW_KIND::NORMAL;
    ResetAbsWinXY();
    mAbsWinW = mAbsWinH = 0;
    mWindowFlg = true;
    mWindowMode = MESWIN_KX_FUKIDASHI;
    ResetDrawSpeed(0.6f);
    SetDefColorId(COLOR_ID::WHITE);
    mAutoCentering = mLabelCentering = mAutoCenteringH = false;
    mAsterkakkoClearanceFlg = true;
    mAutoLinefeedW = 0;
    mAutoLinefeedGyouMax = 0;
    mDrawOkuri = mDrawOkuriSub = true;
    mOkuriCursorPushOffFlg = false;
    mDrawOkuriCnt = 0;
    mTextLineTbl = nullptr;
    SetMesFileBuff(std::nullopt);
    InitMesWinTbl();
    ResetForNewText();
    // ResetForNewText has just set this to 0, so the -1 has to come after it.
    mNowCursorMode = -1;
}

void CMessage::Init() {
    // The close comes first and so obeys the mWindowCloseFlg that the last text left; the reset
    // then turns the flag on again.
    CloseMesWin();
    ResetForNewText();
}

// Clears what belongs to one text: counters, line tables, cursor and slots. The window mode, draw
// speed, line-break width and message table are left alone, so a style outlives the text it was
// set for.
void CMessage::ResetForNewText() {
    mWindowCloseFlg = true;
    mAlpha = kOpaque;
    mNowFontColorId = mDefFontColorId;
    mTitleStr.clear();
    mMakePtr.reset();
    mMakeMesNo = MAKE_MSG_NO_INVALID;

    mMesWinWaitCnt = mDrawTime = mAutoCloseCnt = 0;
    mNowPage = mNowPageEndY = mNowGyou = mQuestionGyou = 0;
    mNowDrawFontCnt = 0;
    mNeedDrawFontCnt = 0.0f;
    mPageWaitFlg = mFontDrawSkipFlg = false;

    mPageGyouNum = {};
    mGyouW = mGyouSpace = CenteringOffset = {};
    mMovePos = {};
    mMovePosFlg = {};

    mCursorAutoCenteringH = false;
    mNowCursorGyou = -1;
    mNowCursorMode = 0;
    mInactiveCursorPos = {-1, -1};
    mCursorOffset = {};

    mVoiceSeOff_NothingKagikakkoInsidePage_Flg = mVoiceStreamFlag = false;
    mKagikakko_NonVoiceSe_Flg = mNonKagikakkoVoiceSeFlg = false;

    mStr = {};
    ItemNo.fill(-1);
    Value2 = {};
    Value = ValueClearance = 0;
    ValueSignFlg = DigitDrawMode = 0;
    SpaceW = SpaceAutoW = -1;
    mValueZeroFlg = mSentouBarrowFlag = true;
}

// The argument counts only while UI_MSG_FORCE_TALK_MODE is on; otherwise the default speed is
// used. Skip is cleared last because SetFontDrawSpeed switches it on for a speed of 0.
void CMessage::ResetDrawSpeed(float talkModeSpeed) {
    SetFontDrawSpeed(DebugDefs::UI_MSG_FORCE_TALK_MODE ? talkModeSpeed : FONT_DRAW_SPEED_DEF);
    SetFontDrawSkipFlg(false);
}

// The talk preset returns early to keep its counted text and its limit of four lines. The other
// two share the tail, which shows text at once and turns line breaking off. An unknown mode does
// no more than Init.
void CMessage::Preset(int mode) {
    Init();
    switch (mode) {
        case kPresetTalk:
            SetWindowMode(MESWIN_KX_FUKIDASHI);
            ResetDrawSpeed(1.8f);
            // The width is taken from the current window mode, so the mode must be set before
            // this.
            SetAutoLinefeedW();
            mAutoLinefeedGyouMax = kTalkLines;
            return;
        case kPresetPlain:
            SetWindowMode(MESWIN_NOTHING);
            // SetWindowMode resets the colour to white, so black has to be chosen after it.
            SetDefColorId(COLOR_ID::BLACK);
            break;
        case kPresetCompact:
            SetWindowMode(MESWIN_KX_FUKIDASHI);
            mFontW = font::FONT_HABA;
            mFontH = kCompactLineHeight;
            mHalfSpaceW = kHalfSpaceWidth;
            mAutoCentering = mAutoCenteringH = false;
            break;
        default: return;
    }
    SetFontDrawMode(FONT_DRAW_MODE::SUDDEN);
    mAutoLinefeedW = 0;
    mAutoLinefeedGyouMax = 0;
}

// Choosing a mode overwrites the frame, page-feed mark, label centring, cursor mode and default
// colour, so a caller's own values for these must be set afterwards. A closed caption, for
// example, gets no frame but keeps the page-feed mark, and its text is blue.
void CMessage::SetWindowMode(int mode) {
    const bool framed = IsFukidashiMode(mode) || mode == MESWIN_TOUCH_NORMAL;
    const bool caption = mode == MESWIN_CLOSEDCAPTION;
    mWindowMode = mode;
    mWindowFlg = framed;
    mDrawOkuri = framed || caption;
    mLabelCentering = caption;
    mNowCursorMode = framed ? -1 : 0;
    SetDefColorId(caption ? COLOR_ID::BLUE : COLOR_ID::WHITE);
    mCloseSeFlg = true;
    mShakeflag = false;
    if (mode == MESWIN_KX_FUKIDASHI_SHOP) {
        SetAutoLinefeedW();
        SetKXWinCP(KXSHOPWINCX_DEF, KXSHOPWINCY_DEF);
    }
}

void CMessage::AbsFukidashiPosSet(int preset) {
    // An unknown preset falls back to entry 0. Preset 5, for example, gives the middle of the
    // screen, (0.5, 0.5).
    const auto [x, y] = AbsFukidashiPosSet_tbl[engine::HasIndex(AbsFukidashiPosSet_tbl, preset) ? preset : 0];
    SetFukidashiPos(x, y);
}

void CMessage::SetFontDrawSpeed(float speed) {
    const bool atOnce = speed == 0.0f;
    SetFontDrawMode(atOnce ? FONT_DRAW_MODE::SUDDEN : FONT_DRAW_MODE::NORMAL);
    SetFontDrawSkipFlg(atOnce);
    mFontDrawSpeed = speed;
}

float CMessage::GetFontDrawSpeed() const { return mFontDrawSpeed * kSpeedScale; }

// The stored speed survives a switch to whole pages, so the mode has to be checked as well as the
// number.
float CMessage::GetDrawSpeed() const { return mFontDrawMode == FONT_DRAW_MODE::SUDDEN ? 0.0f : GetFontDrawSpeed(); }

void CMessage::SetFontDrawMode(FONT_DRAW_MODE mode) {
    using enum MessageControlDefs::DrawType;
    // The debug switch overrides every request for whole pages. The control is given the resulting
    // mode, not the requested one, so that both agree.
    mFontDrawMode = DebugDefs::UI_MSG_FORCE_TALK_MODE ? FONT_DRAW_MODE::NORMAL : mode;
    Control()->SetDrawType(mFontDrawMode == FONT_DRAW_MODE::NORMAL ? Talk : Immediate);
}

void CMessage::SetFontDrawSkipFlg(bool on) {
    // The time is taken only when skip goes from off to on; setting it again while on keeps the
    // first time.
    if (on && !mFontDrawSkipFlg) BeforeDrawFontCntTime = engine::clock::RealTime();
    mFontDrawSkipFlg = on;
}

void CMessage::SetDefColor(std::uint32_t color) { SetDefColorId(ColorIdFromUint(color)); }

void CMessage::SetStr(int index, MaybeTextView text) {
    // An empty text is still a text and is stored; only an absent one leaves the slot alone.
    if (text) StoreIfInside(mStr, index, std::u16string(*text));
}

void CMessage::SetItemNo(int index, int number) { StoreIfInside(ItemNo, index, number); }

void CMessage::SetValue(int index, int value, int /*digits*/) { StoreIfInside(Value2, index, value); }

void CMessage::SetTagColor2(int index, std::u16string_view markup) { StoreIfInside(TagColor2, index, markup); }

void CMessage::SetGyouSpace(int line, int space) { StoreIfInside(mGyouSpace, line, space); }

int CMessage::GetGyouSpace(int line) const { return ReadOrZero(mGyouSpace, line); }

void CMessage::SetGyouW(int line, int width) { StoreIfInside(mGyouW, line, width); }

int CMessage::GetGyouW(int line) const { return ReadOrZero(mGyouW, line); }

void CMessage::SetMovePos(int line, int x, int y) {
    StoreIfInside(mMovePos, line, std::array{x, y});
    SetMovePosFlg(line, true);
}

void CMessage::GetMovePos(int line, int& x, int& y) const {
    // The flag reads false for a line outside the table, so the direct indexing below stays within
    // it.
    if (!GetMovePosFlg(line)) return;
    x = mMovePos[line][0];
    y = mMovePos[line][1];
}

void CMessage::SetMovePosFlg(int line, bool on) { StoreIfInside(mMovePosFlg, line, on); }

bool CMessage::GetMovePosFlg(int line) const { return ReadOrZero(mMovePosFlg, line); }

int CMessage::GetGyouY(int line) const {
    const int lines = std::max(line, 0);
    return std::accumulate(mGyouSpace.begin(), mGyouSpace.begin() + std::min(lines, MES_LINE_NUM), lines * mFontH);
}

void CMessage::GetGyouXY_offset(int line, int& x, int& y) const {
    x = mAutoCenteringH ? ReadOrZero(CenteringOffset, line) : 0;
    y = GetGyouY(line) + mMesWinTblNowY;
    // A fixed position replaces both values, so such a line ignores centring and scrolling.
    GetMovePos(line, x, y);
}

void CMessage::GetGyouXY(int line, int& x, int& y) const {
    GetGyouXY_offset(line, x, y);
    // A fixed position is already absolute, so the text origin is added to the other lines only.
    // With the origin at (100, 50), an offset of (0, 54) becomes (100, 104).
    if (GetMovePosFlg(line)) return;
    x += mMesWinX;
    y += mMesWinY;
}

}  // namespace kx
