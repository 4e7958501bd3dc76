#pragma once

#include "facility/church_ui.hpp"

namespace kx {

/// Prayer: the priest asks whether to pray, the three logs are shown beside the game in progress, the chosen log is
/// written after a question and the save jingle, and the priest asks whether to go on with the adventure. A failed
/// write is said and nothing is removed; the road saves go only after a good write.
class ChurchCtrlPray {
public:
    enum class ePrayStatus : int {
        Init = 0,
        InitSelectPray = 1,
        UpdateSelectPray = 2,
        TermSelectPray = 3,
        InitSelectSavefile = 4,
        UpdateSelectSavefile = 5,
        TermSelectSavefile = 6,
        InitCheckOverWriting = 7,
        UpdateCheckOverWriting = 8,
        TermCheckOverWriting = 9,
        InitMeWait = 10,
        UpdateMeWait = 11,
        TermMeWait = 12,
        InitWriting = 13,
        UpdateWriting = 14,
        TermWriting = 15,
        InitMissWritingMessage = 16,
        UpdateMissWritingMessage = 17,
        TermMissWritingMessage = 18,
        InitCheckContinueAfterWriting = 19,
        UpdateCheckContinueAfterWriting = 20,
        TermCheckContinueAfterWriting = 21,
        InitCheckContinueNoWriting = 22,
        UpdateCheckContinueNoWriting = 23,
        TermCheckContinueNoWriting = 24,
        InitCheckExitNoWriting = 25,
        UpdateCheckExitNoWriting = 26,
        TermCheckExitNoWriting = 27,
        Term = 28,
    };

    /// The message shown while the log is written: the set's own number, not an offset.
    static constexpr int MSG_SYSTEM_ID = 300;
    /// Seconds of real time between the jingle's end and the write.
    static constexpr float kAfterJingle = 0.5f;
    // Offsets of the priest's words.
    static constexpr int kFirstWords = 10, kAskPray = 11, kChooseLog = 20, kNoPray = 21, kAskGoOnNoWrite = 23,
                         kAskOverwrite = 24, kAskGoOn = 25, kDeclinedGoOn = 27, kAskEnd = 28, kWriteFailed = 80;

    ChurchCtrlPray(ChurchUI& church, ChurchPrayWindow* prayWindow, ChurchTitleWindow* titleWindow,
                   FieldBackCloseButtonWindow* backCloseBtn, int priestType, int msgPriestID,
                   ColorChanger* colorChanger);

    void Init() { prayStatus = ePrayStatus::Init; }
    /// One step; the status of the church to enter once prayer ends, else None.
    eChurchUIStatus Update();
    eChurchUIStatus Term() const { return termStatus; }
    /// A yes-or-no question on screen is answered No.
    void OnClickPhysicalBackButton();

    ePrayStatus Status() const { return prayStatus; }
    int WriteId() const { return writeId; }

private:
    void Go(ePrayStatus next) { prayStatus = next; }
    void Open(int msgNo, int style, bool pageCursor);
    void SlideBackClose(bool in);
    void SetPrayWindowBrightness(float rate);

    ChurchUI* pChurchUI;
    ChurchPrayWindow* pPrayWindow;
    [[maybe_unused]] ChurchTitleWindow* pTitleWindow;  // kept, not used
    FieldBackCloseButtonWindow* pBackCloseBtn;
    ColorChanger* pColorChanger;
    ePrayStatus prayStatus = ePrayStatus::Init;
    eChurchUIStatus termStatus = eChurchUIStatus::InitLeaveChurchMessage;
    int writeId = 0;
    int msgPriestID;
    float save_wait_sec = 0.0f, save_wait_sec_beg = 0.0f, save_wait_sec_cur = 0.0f;
    bool save_sound_end_once = false;
};

}  // namespace kx
