#pragma once

#include <string_view>

#include "menu/field/field_small_types.hpp"
#include "ui/framework/gui_delay_window.hpp"
#include "ui/framework/state_field_flow_base.hpp"

namespace kx {

/// The card of one memo: the monster's picture and six lines of text, the rest fixed in its stored object.
class VarroMemoWindow : public GUIDelayWindow {
public:
    static constexpr int MsgOffsetBase = 64000;
    static constexpr int Memo1Base = 64200, Memo2Base = 64206, Memo3Base = 64212;
    static constexpr int IdxNickName = 0, IdxName = 1, IdxRace = 2, IdxBattleType = 3, IdxInfo = 4, IdxExplanation = 5;

    enum ListIndex {
        LabelNicname = 0,
        LabelName = 1,
        LabelMonsterName = 2,
        LabelRace = 3,
        LabelRaceName = 4,
        LabelBattleType = 5,
        LabelBattleTypeName = 6,
        LabelInfo = 7,
        LabelInfoName = 8,
        LabelExplanation = 9,
        LabelExplanationName = 10,
        MoveTween = 0,
        InvokeBtnScreen = 0,
        ChildMonster = 0,
    };
    enum ChildMonsterIndex { SpriteMonster = 0 };

    struct Memo {
        std::string_view picture;
        int firstMessage;
    };
    /// Memo 1 and 2 are their own; any other number is memo 0.
    static Memo MemoOf(int number);

    static void Describe(engine::Class<VarroMemoWindow>& c) { c.Base<GUIDelayWindow>(); }

    using GUIDelayWindow::Init;
    /// Fills the card for the memo and binds the tap on it.
    void Init(int number);
};

using VarroMemoStatus = FieldMenuPartStatus;

/// The memo's flow in the field menu: the card slides in with the close button acting as back, and a tap on the card
/// or the back button slides both out and gives the item list back.
class VarroMemo : public StateFieldFlowBase<VarroMemo, VarroMemoStatus> {
public:
    static void Describe(engine::Class<VarroMemo>& c);

    void StartMenu() override;
    void Begin() override;
    void End() override;
    void BackButton() override;
    void BringInBack(int /*type*/) override {}

    /// Each of the two slide-outs reports here.
    void UIMoveFinished();
    /// The card's tap: the same as the back button.
    void PressVarroMemoWindow();
    /// The flow has finished and its card is gone.
    bool IsStatusExit() const;
    VarroMemoStatus Status() const { return currentStatus; }

    Link<VarroMemoWindow> memoWindow;
    int UIMoveEndCount = 0;

protected:
    void OnCreate() override { InitInstance(this); }
    void UpdateStatus() override;
    void Quit() override {}
    void OnDestroyInner() override;
    void LockInputFieldFlow() override;
    void UnlockInputFieldFlow() override;

private:
    void FinishProc();

    bool flowLocked = false;
};

}  // namespace kx
