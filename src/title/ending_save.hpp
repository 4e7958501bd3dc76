#pragma once

#include "ui/framework/color_changer.hpp"
#include "ui/framework/state_flow_base.hpp"

namespace kx {

class ChurchPrayWindow;
class FieldCloseButtonWindow;

/// The legacy menu's key function of the ending save, which an event script selects after the ending.
class EndingSave : public engine::Component {
public:
    enum class EndingSaveStep { Init = 0, Update = 1, Term = 2 };

    /// Once a frame: opens the screen, and answers 1 once it has destroyed itself.
    static int EndingSaveKey(int skey, int pkey);
    static EndingSaveStep Step();
};

enum class eEndingSaveUIStatus {
    Init = 0,
    Load = 1,
    WaitLoad = 2,
    Create = 3,
    WaitCreate = 4,
    InitSelectData = 5,
    UpdtSelectData = 6,
    TermSelectData = 7,
    InitCheckOverWriting = 8,
    UpdtCheckOverWriting = 9,
    TermCheckOverWriting = 10,
    InitMeWait = 11,
    UpdtMeWait = 12,
    TermMeWait = 13,
    InitWriting = 14,
    UpdtWriting = 15,
    TermWriting = 16,
    InitMissWriting = 17,
    UpdtMissWriting = 18,
    TermMissWriting = 19,
    InitWrote = 20,
    UpdtWrote = 21,
    TermWrote = 22,
    Close = 23,
    WaitClose = 24,
    Destroy = 25,
    WaitDestroy = 26,
    Term = 27,
    None = 28,
};

/// The screen of the ending save: the field hidden, the church's window of logs with a close button, a question
/// before writing, the save jingle, the write, and a word that it is done.
class EndingSaveUI : public StateFlowBaseTemplate<EndingSaveUI, eEndingSaveUIStatus> {
public:
    enum class PressCmnBtn { None = 0, Back = 1, Close = 2 };
    static constexpr int ENDING_SAVE_MSG_ID_BASE = 2100;
    static constexpr int MSG_SYSTEM_ID = 300;
    /// The flag that the story reads once the cleared game is kept.
    static constexpr int kWrittenFlag = 822;

    static void Describe(engine::Class<EndingSaveUI>& c);

    void PressCloseBtn() { pressCmnBtn = PressCmnBtn::Close; }
    static void FieldOff();
    static void FieldOn();

    eEndingSaveUIStatus CurrentStatus() const { return currentStatus; }

    Link<ChurchPrayWindow> prayWindow;

private:
    using Status = eEndingSaveUIStatus;

    void OnCreate() override;
    void OnStart() override;
    void UpdateStatus() override;
    void Go(Status next) { SetNextStatus(next); }
    void ShowMessage(int msgNo, int style);

    Link<FieldCloseButtonWindow> closeBtn;
    ColorChanger colorChanger;
    int writeId = 0;
    Status nextNextStatus = Status::None;
    float save_wait_sec = 0.0f, save_wait_sec_beg = 0.0f, save_wait_sec_cur = 0.0f;
    bool save_sound_end_once = false;
    PressCmnBtn pressCmnBtn = PressCmnBtn::None;
};

}  // namespace kx
