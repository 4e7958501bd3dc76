#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "port/byte_ptr.hpp"
#include "port/cpp_class.hpp"
#include "text/font/font_state.hpp"
#include "text/font/message_icons.hpp"
#include "text/i_message_control.hpp"
#include "text/message_defs.hpp"
#include "text/table/msg_string.hpp"
#include "text/tag_scanner.hpp"

namespace kx {

/// The message engine: one message on one control. Call `InitAll` after making one. Then, for each message, fill the
/// slots that its tags read, `Make` it, and `Step` and `Draw` once a frame until `State` says that it is finished.
///
/// A setting without an accessor is a public field at the end of the class.
/// Lengths and positions count UTF-16 units. A slot or line number outside its table is ignored, or reads as 0.
/// "Gyou" is a line, "okuri" the page-feed mark, "fukidashi" a balloon and "kagikakko" the bracket that opens speech.
class CMessage : public CppClass, public engine::Linkable {
public:
    static constexpr int MAKE_MSG_NO_INVALID = -1;
    static constexpr int MAKE_MSG_NO_FROM_STRING = -2;
    static constexpr int COLOR_CHANGE_TAG_MAX = 16;
    static constexpr int TITLE_STR_LEN = 34;  // the speaker's separator lies within this many characters
    static constexpr int SURPRISE_TIME_1 = 8, SURPRISE_TIME_2 = 24;
    static constexpr float SURPRISE_ADD_SCALE = 0.1f;
    /// A window that closes by itself stands at least this long before a touch can close it: a second at 30 steps.
    static constexpr int kAutoCloseReadSteps = 30;
    static constexpr std::array<int, 2> SELMES_YesNo = {60400, 60401};

    enum class COLOR_ID { DEF, WHITE, BLACK, RED, BLUE, GREEN, GRAY, YELLOW, PINCHI, HINSHI, DEAD, BROWN, NOTHING };
    /// `AUTO` capitalises a name whose tag comes after "<Cap>".
    enum class CAP_FLAG { AUTO, TRUE_, FALSE_ };
    /// In `GETSTRITEMN` an item slot that holds message 60 gives the hero's name.
    enum class GETITEMSTR { NORMAL, GETSTRITEMN };
    enum MessageState { kDrawing = 2, kFinished = 3, kPageWait = 5, kScrolling = 6, kNotFound = 7 };
    enum PresetMode { kPresetTalk = 0, kPresetPlain = 1, kPresetCompact = 5 };

    struct ColorChangeTagInfo {
        void Clear() { *this = {}; }

        font::ColorChangeTag mKind = font::ColorChangeTag::Num;
        int mPos = -1;
    };

    using Pages = std::vector<std::u16string>;
    template <class T>
    using PerLine = std::array<T, message::MES_LINE_NUM>;

    /// On a control that shows nothing.
    CMessage();
    explicit CMessage(MessageControlHandle control);
    CMessage(const CMessage&) = delete;
    CMessage& operator=(const CMessage&) = delete;
    virtual ~CMessage() = default;

    // Binding and resets (message.cpp).

    /// By value, so that a control that is replaced during a call on it lives to the end of that call.
    MessageControlHandle Control() const { return mControl; }
    /// Takes the control over. The old one loses its owner, unless it is a window that another engine is using.
    void SetControl(MessageControlHandle control);
    void OpenQuessarSelectWindow();
    void OpenAnotherMessage();

    void InitAll();
    /// Closes the window and clears the slots for a new text; the table and the window's settings stay.
    void Init();
    /// `Init`, then the style of a `PresetMode`.
    virtual void Preset(int mode);

    // The window.

    /// Also sets the mode's frame, colour, page-feed mark and centring.
    void SetWindowMode(int mode);
    void SetWindowKind(message::WINDOW_KIND kind) { mWindowKind = kind; }
    message::WINDOW_KIND GetWindowKind() const { return mWindowKind; }
    void SetWindowFlg(bool on) { mWindowFlg = on; }
    bool GetWindowFlg() const { return mWindowFlg; }
    void SetWindowCloseFlg(bool on) { mWindowCloseFlg = on; }
    bool GetWindowCloseFlg() const { return mWindowCloseFlg; }
    bool GetLabelCentering() const { return mLabelCentering; }
    void SetNowPageEndY(int y) { mNowPageEndY = y; }
    int GetNowPageEndY() const { return mNowPageEndY; }
    void SetKXWinCP(float x, float y) { mKXWinCP = {x, y}; }
    void SetWindowRect(int x, int y, int w, int h) { mWindowRect = {x, y, w, h}; }
    font::RECT GetWindowRect() const { return mWindowRect; }

    void SetAbsWinX(int x) { mAbsWinX = static_cast<std::int16_t>(x), mAbsWinXFlg = true; }
    void SetAbsWinY(int y) { mAbsWinY = static_cast<std::int16_t>(y), mAbsWinYFlg = true; }
    void SetAbsWinXY(int x, int y) { SetAbsWinX(x), SetAbsWinY(y); }
    void ResetAbsWinX() { mAbsWinX = 0, mAbsWinXFlg = false; }
    void ResetAbsWinY() { mAbsWinY = 0, mAbsWinYFlg = false; }
    void ResetAbsWinXY() { ResetAbsWinX(), ResetAbsWinY(); }
    /// One of the balloon anchors 1 to 19; any other number means no anchor.
    void AbsFukidashiPosSet(int preset);
    void AbsFukidashiPosSet(float x, float y) { SetFukidashiPos(x, y); }
    void SetFukidashiPos(float x, float y) { mFukidashiPos = {x, y}; }
    void GetFukidashiPos(float& x, float& y) const { x = mFukidashiPos.x, y = mFukidashiPos.y; }
    /// Places this window under the parent's, if there is one.
    void SetEtc(const CMessage* parent, int mode = 0);

    /// The control's width and height.
    int NowYokoHaba() const;
    int NowTateHaba() const;
    void GetWH(int& w, int& h) const { w = NowYokoHaba(), h = NowTateHaba(); }
    static float KxWinPosToCy(float y);
    static int ConvWinPosX_ConsoleToTouch(int x, const CMessage& mes);
    static int ConvWinPosY_ConsoleToTouch(int y, const CMessage& mes);

    // Speed, colour and font.

    /// 0 shows whole pages and switches skip on; any other speed counts characters out.
    void SetFontDrawSpeed(float speed);
    void SetDrawSpeed(float speed) { SetFontDrawSpeed(speed); }
    /// Scaled to the game's frame rate. `GetDrawSpeed` is 0 while whole pages are shown.
    float GetFontDrawSpeed() const;
    float GetDrawSpeed() const;
    void SetFontDrawMode(message::FONT_DRAW_MODE mode);
    message::FONT_DRAW_MODE GetFontDrawMode() const { return mFontDrawMode; }
    void SetFontDrawSkipFlg(bool on);
    bool GetFontDrawSkipFlg() const { return mFontDrawSkipFlg; }
    void SetDefColorId(COLOR_ID id) { mDefFontColorId = mNowFontColorId = id; }
    void SetDefColor(std::uint32_t color);
    void SetFontMode(font::FONT_MODE mode) { mFont.SetFontMode(mode); }
    void SetActiveMode(font::ACTIVE_MODE mode) { mFont.SetActiveMode(mode); }
    font::ACTIVE_MODE GetActiveMode() const { return mFont.GetActiveMode(); }
    /// The character cell, in pixels of the virtual screen.
    void FontW(int width) { mFontW = width; }
    void FontH(int height) { mFontH = height; }
    int FontW() const { return mFontW; }
    int FontH() const { return mFontH; }
    /// Whether a finished page shows the page-feed mark.
    void DrawOkuri(bool on) { mDrawOkuri = on; }
    bool DrawOkuri() const { return mDrawOkuri; }

    // Where texts come from (message_source.cpp).

    void SetBuff(MessageTable table) { mTextLineTbl = std::move(table); }
    void SetBuff(const BytePtr& tableFile);
    const MessageTable& GetBuff() const { return mTextLineTbl; }
    const CMsgString* GetTextLineDataTop(int number) const { return CMsgString::Find(mTextLineTbl, number); }
    static const CMsgString* GetTextLineDataTop(int number, const MessageTable& table);
    /// In the table of item texts for the current font size.
    const CMsgString* GetTextLineDataTop_system(int number) const;
    bool CheckMesNo(int number) const { return GetTextLineDataTop(number) != nullptr; }

    /// A message file in UTF-8; the null cursor drops the file.
    void SetMesFileBuff(const BytePtr& bytes, int size);
    void SetMesFileBuff(MaybeText text);
    const MaybeText& GetMesFileBuff() const { return mFileBuff; }
    int GetMesFileSize() const { return mFileSize; }
    /// The lines after the header "@number" of a message file, up to the next header.
    static MaybeText GetBuffMesIdPtr(std::u16string_view file, int number);
    /// 0 when there is no digit at `pos` or the digits run to the end; -1 when they exceed 32 bits.
    static int AtoI(std::u16string_view text, int pos);
    static bool IsCommentStr(std::u16string_view text, int pos);
    static int GetNextLinePos(std::u16string_view text, int pos);
    static int GetBuffNextMes(std::u16string_view text, int pos);
    void SetMesMakePtr(MaybeText text) { mMakePtr = std::move(text); }
    const MaybeText& GetMesMakePtr() const { return mMakePtr; }

    // The slots that tags read, from 0: "<val_1>" shows value slot 0.

    /// An absent text leaves the slot as it is.
    void SetStr(int index, MaybeTextView text);
    /// `number` is a message of the item texts.
    void SetItemNo(int index, int number);
    void SetValue(int index, int value, int digits = 0);
    void SetValue(int value) { Value = value; }
    void SetTagColor2(int index, std::u16string_view markup);
    void SetValueClearance(int clearance) { ValueClearance = clearance; }
    void SetDigitDrawMode(int mode) { DigitDrawMode = static_cast<std::uint8_t>(mode); }

    // Lines.

    void SetGyouSpace(int line, int space);
    void SetGyouSpace(int space) { mGyouSpace.fill(space); }
    int GetGyouSpace(int line) const;
    void SetGyouW(int line, int width);
    void AddGyouW(int line, int width) { SetGyouW(line, GetGyouW(line) + width); }
    int GetGyouW(int line) const;
    void SetMovePos(int line, int x, int y);
    /// Leaves `x` and `y` alone unless the line has a fixed position.
    void GetMovePos(int line, int& x, int& y) const;
    void SetMovePosFlg(int line, bool on);
    bool GetMovePosFlg(int line) const;
    int GetGyouY(int line) const;
    void GetGyouXY_offset(int line, int& x, int& y) const;
    void GetGyouXY(int line, int& x, int& y) const;

    // The cursor, the page-feed mark and the flags that windows and scripts read back.

    void SetCursorGyou(int line) { mNowCursorGyou = line; }
    void SetNowCursorGyou(int line) { mNowCursorGyou = line; }
    int GetNowCursorGyou() const { return mNowCursorGyou; }
    void SetInactiveCursorPos(int x, int y) { mInactiveCursorPos = {x, y}; }
    void SetCursorOffset(int x, int y) { mCursorOffset = {x, y}; }
    void SetOkuriCursorPushOffFlg(bool on) { mOkuriCursorPushOffFlg = on; }
    void OkuriCursorPushOffEnable(bool on) { mOkuriCursorPushOffFlg = on; }
    /// The number of the message that was last made, -2 for a text given directly, or below 0 for none.
    int MakeMesNo() const { return mMakeMesNo; }
    bool GetOkuriCursorPushOffFlg() const { return mOkuriCursorPushOffFlg; }
    void SetNonKagikakkoVoiceSeFlg(bool on) { mNonKagikakkoVoiceSeFlg = on; }
    bool GetNonKagikakkoVoiceSeFlg() const { return mNonKagikakkoVoiceSeFlg; }
    void Set_VoiceSeOff_NothingKagikakkoInsidePage_Flg(bool on) { mVoiceSeOff_NothingKagikakkoInsidePage_Flg = on; }
    void VoiceSeOff_NothingKagikakkoInsidePage_Enable(bool on) { mVoiceSeOff_NothingKagikakkoInsidePage_Flg = on; }
    bool Get_VoiceSeOff_NothingKagikakkoInsidePage_Flg() const { return mVoiceSeOff_NothingKagikakkoInsidePage_Flg; }
    void Set_Kagikakko_NonVoiceSe_Flg(bool on) { mKagikakko_NonVoiceSe_Flg = on; }
    bool Get_Kagikakko_NonVoiceSe_Flg() const { return mKagikakko_NonVoiceSe_Flg; }
    void SetVoiceStreamFlag(bool on) { mVoiceStreamFlag = on; }
    bool GetVoiceStreamFlag() const { return mVoiceStreamFlag; }
    void SetSentouBarrowFlag(bool on) { mSentouBarrowFlag = on; }
    bool GetSentouBarrowFlag() const { return mSentouBarrowFlag; }
    void SetAsterkakkoClearanceFlg(bool on) { mAsterkakkoClearanceFlg = on; }
    bool GetAsterkakkoClearanceFlg() const { return mAsterkakkoClearanceFlg; }
    void SetSurprise() { mShakeflag = true; }

    // Making a message (message_make.cpp).

    /// Makes a message of the table; throws `ScriptAssertException` when it is not there. Asking for the number on
    /// show while it waits at a page end turns the page instead. A negative number makes nothing.
    void Make(int number) { MakeNumbered(number, false); }
    /// `append` moves the open window on to the new text; `addPages` queues it behind the pages on show.
    /// An absent text gives the state `kNotFound`; one that is empty or all comment leaves the control as it is.
    void Make(MaybeTextView text, bool append = false, bool addPages = false);
    void MakeAdd(int number) { MakeNumbered(number, true); }
    void MakeAdd(MaybeTextView text) { Make(text, true); }
    void MakeMesWin(int number) { Make(number); }
    void MakeMesWin(MaybeTextView text, bool /*open*/ = true) { Make(text); }
    void MakeMesWin2(MaybeTextView text, bool /*open*/ = true) { Make(text); }
    void MakeMesWinAdd(int number) { MakeAdd(number); }
    void MakeMesWinAdd(MaybeTextView text) { MakeAdd(text); }
    void MakeMesWin2Add(MaybeTextView text, bool /*open*/ = true) { MakeAdd(text); }
    /// Queues each text as a page of the open window.
    void AddMessage(std::span<const std::u16string> texts);
    /// Opens a choice between two or three common messages.
    void SetNSelecter(std::span<const int> numbers);
    static MaybeText GetSelecterMessage(std::span<const int> numbers);
    /// Makes the first message of the present-giving talk, whose speaker is always cut from the text.
    void CorrectQuessarMes(std::u16string_view text, int appendFlag);
    void MakeMesWin_init();
    static int GetMsgSeparatePos(std::u16string_view text, int start);
    static Pages ConvTag(std::u16string_view text);
    static Pages ConvTag(const CMsgString& text) { return ConvTag(text.str); }

    // Opening the pages on the control (message_open.cpp).

    void OpenMessage(int windowMode, Pages pages);
    /// With a cursor line set, wraps the control in a choice between the lines of the first page.
    bool CheckGenerateSelector(const Pages& pages);

    // Line breaking and the layout tables (message_layout.cpp).

    void SetAutoLinefeedW(int width) { mAutoLinefeedW = width; }
    /// The width of the current window mode.
    void SetAutoLinefeedW();
    void SetAutoLinefeedNum() { SetAutoLinefeedW(); }
    /// 0 means that lines are not broken.
    std::uint32_t GetAutoLinefeedW() const;
    void SetAutoLinefeedGyouMax(int lines) { mAutoLinefeedGyouMax = static_cast<std::uint8_t>(lines); }
    int GetAutoLinefeedGyouMax() const { return mAutoLinefeedGyouMax; }
    void SetHalfSpaceW(int width) { mHalfSpaceW = width; }
    int GetHalfSpaceW() const { return mHalfSpaceW; }

    /// Unifies line ends, puts in the string slots and drops the speaker's name where a later page repeats it.
    std::u16string PreMesMake(std::u16string_view text) const;
    /// Breaks the lines. Gives nothing when they would be too many, unless `forced`, which leaves them too wide.
    MaybeText PreMesMake2(std::u16string_view text, bool forced);
    float PreMesMake2_GetStrWidth(std::u16string_view text) const { return Control()->GetTextWidth(text); }
    float PreMesMake2_GetTagExpandedStrWidth(std::u16string_view text);
    /// Measures the lines of an expanded text into the line and page tables.
    void NeedMesWinWH(std::u16string text);
    void SetCenteringOffset();
    void AddPage(int line, int page);
    void InitPageGyouNum() { mPageGyouNum.fill(0); }
    int GetPageEndGyou(int page) const;
    void RebuildPageData();

    // Character counts and the character table (message_table.cpp).

    /// The characters of the whole message, or of its first `pages` pages (at least one).
    int GetMesWinTblCnt() const { return GetMesWinTblCnt(engine::Count(mPageLength)); }
    int GetMesWinTblCnt(int pages) const;
    /// -1 for a page that the message does not have.
    int GetPageStartCnt(int page) const;
    int GetPageEndCnt(int page) const;
    int GetPageNum() const { return Control()->GetPageNum(); }

    void InitMesWinTbl();
    bool SetMesWinTbl(font::CONTROL code);
    void SetMesWinTbl_no(int index, font::CONTROL code);
    font::CONTROL GetMesWinTbl_no(int index) const;
    void SetMesWinTblCnt(int count) { mMesWinTblCnt = count; }
    void AddMesWinTblCnt(int count) { mMesWinTblCnt += count; }
    /// Drops that many pages from the front of the character table; false when it holds fewer page ends.
    bool MoveMesWinTbl_forward(int pages = 1);
    void ForwardMesWinTbl(int count);
    void MoveMesWinTbl_forward_skipbutton();

    // Tag expansion (message_expand.cpp). Tags nested too deeply, or too often, expand to nothing.

    /// Prepares the character table, then expands the text.
    std::u16string MakeMesWinTbl(std::u16string_view text, bool append = false);
    std::u16string MakeMesWinTbl_str(std::u16string_view text);
    std::u16string MakeMesWinTbl_item(int itemCode, bool capital = false);
    std::u16string MakeMesWinTbl_item2(int itemN, bool capital, message::MODE form);
    std::u16string MakeMesWinTbl_value(int index) const;
    std::u16string& ReplaceTagCOLOR_1(std::u16string& text) const;

    // Names and item words (message_words.cpp). `itemN` counts item slots from 1.

    /// The length of the name tag at `pos`, or 0 when none is there.
    int GetPartyMemberName(std::u16string_view text, int pos, MaybeText& name, CAP_FLAG cap = CAP_FLAG::AUTO) const;
    int GetPartyMemberNameEndWithPartyWord(std::u16string_view partyWord, std::u16string_view text, int pos,
                                           MaybeText& name, CAP_FLAG cap = CAP_FLAG::AUTO) const;
    static TagMatch GetPartyMemberNamePos(std::u16string_view text, int start);
    /// The leader's name, and the hero's or, while he has no HP, the leader's.
    MaybeText GetSentouName() const;
    MaybeText GetYuusyuName() const;

    int GetSysMesNoFromItemN(int itemN) const;
    /// The slot's text, or the hero's name when that is what it stands for.
    MaybeText WriteItemN(int itemN) const;
    /// Nothing when the slot's text is missing or empty.
    MaybeText GetItemStr(int itemN, bool capital, message::MODE form, GETITEMSTR lookup) const;
    MaybeText GetStrItemN(int itemN, bool capital, message::MODE form) const;
    MaybeText WriteStrFromItemN(int itemN, message::MODE form) const;
    /// "herb" for a count of 1, otherwise "3 herbs". `valueN` counts value slots from 1.
    MaybeText GetStr_NUM_I_NAME(int itemN, int valueN) const;
    /// Converts word commands and name tags. Empty when a word that needs an article is not in the word table.
    std::u16string StrCopy_ConvCommandAnalysis(std::u16string_view source) const;

    // Branch tags (message_branch.cpp).

    /// Keeps one branch of every block. Does nothing on a control without branch tags, unless `debug`.
    void StrConv_BranchCommandAnalysis(std::u16string& text, bool debug = false);

    /// Resolves the blocks of one family from `start` on: `codes` are its branch tags and then its end tag, and a
    /// branch whose `drop` flag is on goes. All blocks, or only the first. Returns the new length; 0, with the text
    /// unchanged, when a code has no tag.
    static int StrConv_Common(std::u16string& text, int start, std::span<const font::CONTROL> codes,
                              std::span<const bool> drop, bool allBlocks);
    static int StrConv_Common(std::u16string& text, int start, font::CONTROL ifCode, font::CONTROL elseCode,
                              font::CONTROL endCode, bool dropIf, bool dropElse, bool allBlocks);
    /// Rewrites every tag of a code to its canonical one, which it returns.
    static MaybeTextView StrConv_TagReplace(std::u16string& text, font::CONTROL code);

    // One resolver for each family, from `start` on. Each returns the new length of the text, or 0 for a member
    // outside its family, a family without tags, a block that cannot be judged, or a text left empty. Members count
    // from 1, as the tags do.

    int StrConv_IfSing(std::u16string& text, int start, int valueN);
    int StrConv_IfSolo(std::u16string& text, int start);
    int StrConv_IfMale(std::u16string& text, int start);
    int StrConv_IfCharacterMale(std::u16string& text, int start, int itemN);
    /// Only the first block: each is judged by the word after it.
    int StrConv_IfVowel(std::u16string& text, int start);
    int StrConv_IfIName(std::u16string& text, int start, int itemN);
    int StrConv_IfVowelCharacter(std::u16string& text, int start, int itemN);
    int StrConv_IfVowelIName(std::u16string& text, int start, int itemN);
    int StrConv_IfVowelHero(std::u16string& text, int start);
    int StrConv_IfVowelLeader(std::u16string& text, int start);
    /// Only the first block: each is judged by the word before it.
    int StrConv_IfLastLetterS(std::u16string& text, int start);
    /// The word that "<string_2>" shows; there is only member 1.
    int StrConv_IfStr(std::u16string& text, int start, int strN);
    // Korean: whether a word ends in a vowel, and in the In forms also in the exception final.
    int StrConv_IfRVowelHero(std::u16string& text, int start);
    int StrConv_IfRVowelLeader(std::u16string& text, int start);
    int StrConv_IfRVowelMostHeroic(std::u16string& text, int start);
    int StrConv_IfRVowelNickname(std::u16string& text, int start);
    int StrConv_IfRVowelItem(std::u16string& text, int start, int itemN);
    /// `Value`; with a member, value slot n - 1 as its tag shows it.
    int StrConv_IfRVowelValue(std::u16string& text, int start);
    int StrConv_IfRVowelValue(std::u16string& text, int start, int valueN);
    int StrConv_IfRVowelString(std::u16string& text, int start, int strN);
    int StrConv_IfRVowelHeroIn(std::u16string& text, int start);
    int StrConv_IfRVowelLeaderIn(std::u16string& text, int start);
    int StrConv_IfRVowelMostHeroicIn(std::u16string& text, int start);
    int StrConv_IfRVowelNicknameIn(std::u16string& text, int start);
    int StrConv_IfRVowelItemIn(std::u16string& text, int start, int itemN);
    int StrConv_IfRVowelValueIn(std::u16string& text, int start);
    int StrConv_IfRVowelValueIn(std::u16string& text, int start, int valueN);
    int StrConv_IfRVowelStringIn(std::u16string& text, int start, int strN);

    // Over a text of codes, which no message is: they resolve nothing and return 0.
    int BinConv_IfSing(std::span<font::CONTROL> codes, int start, int valueN);
    int StrConv_IfStr(std::span<font::CONTROL> codes, int start, int strN);

    static bool CheckSolo();
    static bool CheckMale();
    int GetItemSex(int itemN) const;
    int GetStrSex(int index) const;

    // Stepping (message_step.cpp).

    void Step();
    MessageState State() const;
    /// Only while the message waits at a page end.
    void GoNextPage();
    void OnGoNextPage();
    void SetTextScroll_PageStart();
    /// Only while `mWindowCloseFlg` is on.
    void CloseMesWin();
    bool CheckMesWinTblInCloseCommand() const { return mCloseTagFlg; }

    void SetNowPage(int page) { mNowPage = page; }
    void AddNowPage(int pages) { mNowPage += pages; }
    int GetNowPage() const { return mNowPage; }
    void SetPageWaitFlg(bool on) { mPageWaitFlg = on; }
    bool GetPageWaitFlg() const { return mPageWaitFlg; }
    void SetNowDrawFontCnt(int count) { mNowDrawFontCnt = count; }
    void AddNowDrawFontCnt(int count) { mNowDrawFontCnt += count; }
    int GetNowDrawFontCnt() const { return mNowDrawFontCnt; }
    /// Hands out the count and clears it.
    int SaveDrawFontCnt() { return std::exchange(mNowDrawFontCnt, 0); }
    void SetDrawTime(int steps) { mDrawTime = steps; }
    void StepDrawTime() { ++mDrawTime; }
    int GetDrawTime() const { return mDrawTime; }
    void SetMesWinTblNowY(int y) { mMesWinTblNowY = y; }
    void AddMesWinTblNowY(int dy) { mMesWinTblNowY += dy; }
    int GetMesWinTblNowY() const { return mMesWinTblNowY; }
    void SetMesWinTblEndY(int y) { mMesWinTblEndY = y; }
    void AddMesWinTblEndY(int dy) { mMesWinTblEndY += dy; }
    int GetMesWinTblEndY() const { return mMesWinTblEndY; }
    /// Whether the text is scrolling.
    bool GetDrawFontPause() const { return mMesWinTblNowY != mMesWinTblEndY; }

    // Drawing (message_draw.cpp).

    void Draw();
    void DrawFont();
    void DrawPushButton();
    void UpdateFrame();
    void UpdateCentering();
    /// Moves the rectangle to the balloon anchor; false when there is none.
    bool SetOuterRectXYFromFukidashiPos(font::RECT& rect) const;
    /// Overrides the rectangle with the absolute position and size that are in force.
    void SetAbsWinData(font::RECT& rect) const;
    /// The centre point, or the absolute position, in touch-screen units.
    glm::ivec2 GetWindowCentre() const;

    void CheckIconFont(std::u16string& text) { mIcons.CheckIconFont(text); }
    void SetIconFontDisp(bool display, bool force);
    void ClearIconFont();

    // Settings of the console's own text drawing, which menus and scripts still give. They have no effect.

    void SetBuff_system(const auto&...) {}
    void SetHalfFontWPercent(float /*ratio*/) {}
    void SetCursorMoveMode(int /*mode*/) {}
    int GetCursorMoveMode() const { return 0; }
    void SetNowCursorPos(int /*x*/, int /*y*/) {}
    int NowCursorTime() const { return 0; }
    void SetDrawFuchi(font::FUCHI /*style*/) {}
    void SetFilterMode(int /*mode*/) {}
    void ShippoOn(bool /*on*/) {}
    void AutoSet(const auto&...) {}
    void AnalysisMovieCC(const auto&...) {}
    void FadeOut(int /*frames*/ = 0) {}
    void FadeStep() {}
    void FadeDraw() {}
    void SetTextScroll_PageEnd() {}
    int GetPageNum(int /*messageNumber*/) const { return 0; }
    int GetStrWidth(const auto& /*textOrNumber*/) const { return 0; }
    int GetHalfFontW() const { return 0; }

    // The window.
    CWindow mWindow;
    int mWindowMode = 0;
    engine::Vec2 mKXWinCP;  // the centre, as fractions of the screen
    message::WINDOW_KIND mWindowKind{};
    font::RECT mWindowRect;
    bool mWindowCloseFlg = false;             // the window may close
    bool mWindowFlg = false;                  // the frame is shown
    std::int16_t mAbsWinX = 0, mAbsWinY = 0;  // console units
    bool mAbsWinXFlg = false, mAbsWinYFlg = false;
    std::int16_t mAbsWinW = 0, mAbsWinH = 0;  // in force when above 0
    int mMesWinX = 0, mMesWinY = 0;           // the text's origin, set by each Draw
    engine::Vec2 mFukidashiPos;               // fractions of the screen; outside 0..1 there is no anchor
    bool mCloseSeFlg = false, mShakeflag = false;
    std::uint8_t mAlpha = 0;

    // The message.
    std::u16string mTitleStr;  // the speaker
    MessageTable mTextLineTbl;
    MaybeText mMakePtr;
    int mMakeMesNo = 0;
    bool mMsgNotFoundFlag = false;
    bool mMsgRegistFlag = false;  // a text was made since the window last closed
    MaybeText mFileBuff;
    int mFileSize = 0;
    MessageIcons mIcons;

    // The slots.
    std::array<MaybeText, message::MES_STR_NUM> mStr;
    std::array<int, message::MES_ITEMNO_NUM> ItemNo{};
    std::array<int, message::MES_VALUE2_NUM> Value2{};
    std::array<std::u16string, message::MES_TAGCOLOR_NUM> TagColor2;
    int Value = 0;
    bool mValueZeroFlg = false;      // a value of 0 is shown
    bool mSentouBarrowFlag = false;  // the leader tag may name the king

    // The layout.
    std::vector<int> mPageLength;
    /// Lines of each page; the first entry is one too high and the one after the last page is -1.
    std::array<int, message::PAGE_MAX> mPageGyouNum{};
    PerLine<int> mGyouW{}, mGyouSpace{}, CenteringOffset{};
    PerLine<std::array<int, 2>> mMovePos{};
    PerLine<bool> mMovePosFlg{};
    CFont mFont;
    int mFontW = 0, mFontH = 0;
    int mHalfSpaceW = message::kHalfSpaceWidth;  // the width assumed for a blank, also before any reset
    std::uint32_t mAutoLinefeedW = 0;
    std::uint8_t mAutoLinefeedGyouMax = 0;  // over all pages; 0 for no limit
    bool mLabelCentering = false, mAutoCenteringH = false;
    COLOR_ID mDefFontColorId{}, mNowFontColorId{};
    std::array<message::FontData, message::MESWINTBL_MAX> mMesWinTbl;  // holds page ends only
    int mMesWinTblCnt = 0;

    // Stepping.
    int mNowPage = 0, mNowGyou = 0;
    bool mPageWaitFlg = false;
    float mFontDrawSpeed = 0.0f;
    int mNowDrawFontCnt = 0;             // rests one past the last character of a finished page
    float mNeedDrawFontCnt = 0.0f;       // characters due by now
    float BeforeDrawFontCntTime = 0.0f;  // when they were last worked out, in real seconds
    int mMesWinWaitCnt = 0;              // steps for which none become due
    int mDrawTime = 0;                   // draws since the page began
    /// Closes the window by itself after that many steps, or once touched after it has stood kAutoCloseReadSteps.
    void StartAutoClose(int steps);
    int mAutoCloseCnt = 0;           // steps until the window closes by itself
    int mAutoCloseShown = 0;         // steps for which such a window has stood
    bool mAutoCloseTouched = false;  // it was touched before it had stood long enough to be read
    int mMesWinTblNowY = 0, mMesWinTblEndY = 0;
    bool mCloseTagFlg = false;
    bool mWait_sTagFlg = false, mWait_mTagFlg = false, mWait_lTagFlg = false;
    float mWaitTime = 0.0f;
    int SaveMesMakeX = 0;  // the position of the first page's last wait tag

    // The cursor and the page-feed mark.
    int mNowCursorGyou = 0;  // negative for no cursor
    std::int8_t mNowCursorMode = 0;
    std::array<int, 2> mInactiveCursorPos{}, mCursorOffset{};
    bool mDrawOkuri = false;
    bool mDrawOkuriSub = false;           // the mark is still allowed on this page
    bool mOkuriCursorPushOffFlg = false;  // a key press hides the mark
    int mDrawOkuriCnt = 0;

    // Kept for the menus and scripts that set and read them; the engine does not act on them.
    int mNowPageEndY = 0, mMesMakeX = 0, mMesMakeY = 0, MesMakeGyou = 0;
    std::array<ColorChangeTagInfo, COLOR_CHANGE_TAG_MAX> mColorChangeTagInfo;
    int mColorChangeTagLastIndex = -1;
    bool mAutoCentering = false, mCursorAutoCenteringH = false, mAsterkakkoClearanceFlg = false;
    int mMesScissorY1 = 0, mMesScissorY2 = 0;
    int mQuestionGyou = 0, mQuestionSpace = 0;
    bool mVoiceSeOff_NothingKagikakkoInsidePage_Flg = false, mVoiceStreamFlag = false;
    bool mKagikakko_NonVoiceSe_Flg = false, mNonKagikakkoVoiceSeFlg = false;
    std::uint8_t ValueSignFlg = 0, DigitDrawMode = 0;
    int ValueClearance = 0, SpaceW = 0, SpaceAutoW = 0;

private:
    void ResetForNewText();
    void ResetDrawSpeed(float talkModeSpeed);

    void MakeNumbered(int number, bool append);
    void MakeText(int number, std::u16string_view source, bool append, bool addPages);
    struct Speaker;
    Speaker FindSpeaker(std::u16string_view text);
    std::u16string_view TakeTitle(std::u16string_view text);
    std::u16string_view DropRepeatedSpeaker(std::u16string_view text);
    MaybeText ResolveWords(std::u16string_view text);
    std::u16string BreakLines(std::u16string_view text);
    void QueuePages(const Pages& pages);
    void TakeWaitTags(std::u16string& page);

    std::u16string ExpandName(std::u16string_view text, int pos, CAP_FLAG cap);
    std::u16string ExpandStringSlot(int index);

    enum class Counted { kInsidePage, kPageEnd, kMessageEnd };
    void StepCore();
    Counted StepCore_sub();
    void StepWaits();
    void StepAutoClose();
    void UpdateDueCount();
    void StepScroll();
    bool IsAllCounted() const { return mNowDrawFontCnt >= GetMesWinTblCnt(); }
    bool DrawPushButtonInner();

    MessageControlHandle mControl;
    message::FONT_DRAW_MODE mFontDrawMode{};
    bool mFontDrawSkipFlg = false;
    int mExpansionDepth = 0, mNestedExpansions = 0;
};

}  // namespace kx
