/*
 * Runs the memo card as a small state machine: load, create the window, slide in, wait for a
 * command, slide out, tear down. The flow drives the card window and the field menu's shared close
 * button together, and leaves its End state only when both slide-outs have been reported. Input is
 * locked while either transition runs, through a flag that keeps the base class's lock and unlock
 * paired. The teardown hands control back to the menu before it stops the frame updates.
 */
#include "arena/varro_memo.hpp"

#include "menu/field/field_tool.hpp"
#include "menu/field/strategy/menu_parts.hpp"
#include "menu/legacy/field_use_item.hpp"
#include "ui/framework/ui_button_invoke.hpp"

namespace kx {
namespace {

using Status = VarroMemoStatus;
using menu_parts::Tabs;

// Indexed by memo number. Each first message starts a run of six consecutive texts, so the bases
// lie six apart.
constexpr VarroMemoWindow::Memo kMemos[] = {
    {"_memo_gelbo", VarroMemoWindow::Memo1Base},
    {"_memo_ghostarmour", VarroMemoWindow::Memo2Base},
    {"_memo_squidlet", VarroMemoWindow::Memo3Base},
};

// Null when the tab window or its close button is absent; callers must check, and also check
// windowInstance before sliding it.
FieldCloseButtonWindow* CloseButtonWindow() {
    FieldCharacterTab* tabs = Tabs();
    return tabs && tabs->closeBtn ? tabs->closeBtn.get() : nullptr;
}

}  // namespace

// The card.

VarroMemoWindow::Memo VarroMemoWindow::MemoOf(int number) {
    return number == 1 || number == 2 ? kMemos[number] : kMemos[0];
}

void VarroMemoWindow::Init(int number) {
    if (!windowPrefabTag) return;
    const Memo memo = MemoOf(number);
    // Each text line stands beside its fixed caption, on the odd places after the nickname.
    constexpr int kTextLabels[] = {LabelNicname,        LabelMonsterName, LabelRaceName,
                                   LabelBattleTypeName, LabelInfoName,    LabelExplanationName};
    for (int line = 0; line < engine::Count(kTextLabels); ++line)
        if (engine::HasIndex(windowPrefabTag->textList, kTextLabels[line]))
            SetLabelText(windowPrefabTag->textList[static_cast<size_t>(kTextLabels[line])].get(),
                         memo.firstMessage + line);
    if (engine::HasIndex(windowPrefabTag->prefabChildList, ChildMonster))
        if (PrefabChildTag* child = windowPrefabTag->prefabChildList[ChildMonster].get();
            child && engine::HasIndex(child->spriteList, SpriteMonster))
            if (engine::UISprite* picture = child->spriteList[SpriteMonster].get()) {
                picture->spriteName = std::string(memo.picture);
                // Must follow the new sprite name, since it sizes the widget to the sprite now
                // selected; the other order would keep the previous picture's size.
                picture->MakePixelPerfect();
            }
    if (engine::HasIndex(windowPrefabTag->setInvokeList, InvokeBtnScreen))
        if (const Link<VarroMemo> flow = VarroMemo::Get())
            UIButtonInvoke::SetInvokeParameter(windowPrefabTag->setInvokeList[InvokeBtnScreen].get(), flow.get(),
                                               "PressVarroMemoWindow", 0.0f);
}

// The flow.

void VarroMemo::Describe(engine::Class<VarroMemo>& c) {
    c.Base<StateFieldFlowBase>();
    c.Field("memoWindow", &VarroMemo::memoWindow);
    c.Operation("UIMoveFinished", &VarroMemo::UIMoveFinished);
    c.Operation("PressVarroMemoWindow", &VarroMemo::PressVarroMemoWindow);
}

void VarroMemo::StartMenu() {
    menu_parts::RegisterFlow(*this, object().name);
    Begin();
}

// Takes the input lock before loading starts; the Begin state releases it once the card has been
// told to slide in.
void VarroMemo::Begin() {
    StateFieldFlowBase::Begin();
    LockInputFieldFlow();
    if (memoWindow) {
        memoWindow->stateFlowBase = this;
        memoWindow->Load();
    }
    StartStatusFromInit();
    EnableUIPanel(true);
}

void VarroMemo::End() {
    StateFieldFlowBase::End();
    updateStatus = false;
    UIDebug::LogWarning("End():VarroMemoFlow");
}

void VarroMemo::LockInputFieldFlow() {
    // The flag makes repeated calls harmless: however many paths lock or unlock, the base class
    // sees one lock and one matching unlock.
    if (flowLocked) return;
    flowLocked = true;
    StateFieldFlowBase::LockInputFieldFlow();
}

void VarroMemo::UnlockInputFieldFlow() {
    if (!flowLocked) return;
    flowLocked = false;
    StateFieldFlowBase::UnlockInputFieldFlow();
}

void VarroMemo::BackButton() {
    UIDebug::Log("PressBack:", static_cast<int>(currentStatus));
    // Accepts one press only. Before the card is ready, or once a change to End is already
    // pending, the press is dropped, so the slide-outs can't start twice.
    if (currentStatus != Status::WaitCommand || nextStatus != noneStatus) return;
    LockInputFieldFlow();
    // Cleared before either slide starts, because a window that isn't there reports at once
    // through the direct call below.
    UIMoveEndCount = 0;
    if (memoWindow && memoWindow->windowInstance)
        memoWindow->MoveWindowAndFinished(false, &object(), "UIMoveFinished");
    else
        UIMoveFinished();
    if (FieldCloseButtonWindow* close = CloseButtonWindow(); close && close->windowInstance)
        close->MoveWindowAndFinished(false, &object(), "UIMoveFinished");
    else
        UIMoveFinished();
    if (FieldTool* tool = FieldTool::Get()) tool->SetEndMenuEventDrivenBegin();
    SetNextStatus(Status::End);
}

void VarroMemo::UIMoveFinished() {
    UIDebug::Log("Call UIMoveFinished.");
    ++UIMoveEndCount;
}

// Sends the tap through the close button as a full press, click and release, so the button reacts
// as if touched itself. Without that button the tap goes straight to BackButton.
void VarroMemo::PressVarroMemoWindow() {
    UIDebug::Log("PressVarroMemoWindow()");
    FieldCloseButtonWindow* close = CloseButtonWindow();
    if (!close || !close->windowInstance) return BackButton();
    engine::Object& button = *close->windowInstance;
    button.Broadcast("OnPress", true);
    button.Broadcast("OnClick");
    button.Broadcast("OnPress", false);
}

// Reaching Exit isn't enough: the card's instance must be gone too. The loop that owns the memo's
// object polls this before destroying it.
bool VarroMemo::IsStatusExit() const {
    return currentStatus == Status::Exit && !(memoWindow && memoWindow->windowInstance);
}

void VarroMemo::UpdateStatus() {
    switch (currentStatus) {
        case Status::Init:
            if (!memoWindow || memoWindow->IsLoadFailed()) {
                // Without its card the memo has nothing to show: it finishes at once.
                UnlockInputFieldFlow();
                SetNextStatus(Status::Finish);
            } else if (memoWindow->IsLoaded()) {
                if (!memoWindow->IsCreateWindow) memoWindow->CreateStart();
                SetNextStatus(Status::Begin);
            }
            break;
        case Status::Begin:
            // Creation may take several frames; the state simply repeats until the instance
            // exists, since Init and the slide need it.
            if (!memoWindow || !memoWindow->windowInstance) break;
            if (FieldTool* tool = FieldTool::Get()) tool->SetStartMenuEventDrivenEnd();
            memoWindow->Init(field_use_item::VarroMemoNumber());
            memoWindow->MoveWindow(true);
            // From here the close button means back; FinishProc restores its close meaning.
            if (FieldCharacterTab* tabs = Tabs()) tabs->SetCloseButtonIsBack();
            if (FieldCloseButtonWindow* close = CloseButtonWindow()) close->MoveWindow(true);
            UnlockInputFieldFlow();
            SetNextStatus(Status::WaitCommand);
            break;
        case Status::End:
            // One report is due from the card and one from the close button. If both are missing,
            // BackButton has already counted to two and the flow finishes without waiting.
            if (UIMoveEndCount > 1) SetNextStatus(Status::Finish);
            break;
        case Status::Finish:
            FinishProc();
            SetNextStatus(Status::Exit);
            // FinishProc has ended the frame updates, so the exit is taken now rather than on a frame that never
            // comes.
            ChangeNextStatus();
            [[fallthrough]];
        case Status::Exit:
            if (!isRunFinishDelegate) RunFinishDelegate();
            break;
        default: break;
    }
    ChangeNextStatus();
}

// Also reached when the card failed to load, so each step copes with a missing window. End comes
// last because it clears updateStatus, after which the state machine no longer runs by itself.
void VarroMemo::FinishProc() {
    if (memoWindow && memoWindow->IsCreateWindow) memoWindow->DestroyWindow(0.0f);
    if (FieldCharacterTab* tabs = Tabs()) tabs->SetCloseButtonIsClose();
    if (FieldTool* tool = FieldTool::Get()) tool->SetEndMenuEventDrivenEnd();
    // The tools screen takes bring-back 0 as the memo's return; the memo's object is about to go, so its entry goes
    // with it.
    if (const Link<FieldGUIMenu> menu = menu_parts::Host())
        menu->BackStateFlow(static_cast<int>(FieldTool::BIB::VarroMemo), true);
    // Releases the lock BackButton took. After a failed load it was already released, and this
    // call does nothing.
    UnlockInputFieldFlow();
    End();
}

void VarroMemo::OnDestroyInner() {
    StateFieldFlowBase::OnDestroyInner();
    // Gone with its scene half-way: the lock it holds goes with it.
    UnlockInputFieldFlow();
}

}  // namespace kx
