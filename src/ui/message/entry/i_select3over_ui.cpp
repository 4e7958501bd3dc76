/*
 * Runs a choice screen as a state machine and fills the window it drives. Each update handles one
 * status: load and build the window, let the player pick a row, confirm the pick if it is a
 * present, then close, destroy and restore the field. The window only records a press; the screen
 * polls it, copies the chosen row and present into static members, and moves on. The window must
 * be loaded and built before its Init, which reads the prefab tag and the instance. Input locks,
 * field hiding and message input are switched in pairs across different statuses, so a new way out
 * must undo whatever is in force at that point.
 */
#include "ui/message/entry/i_select3over_ui.hpp"

#include "app/field/kx_main_save.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "save/kx_save_data.hpp"
#include "text/desc/description_tag.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ui_radio_button.hpp"
#include "ui/message/message_window_manager.hpp"
#include "ui/message/message_window_utility.hpp"
#include "ui/message/talk_msg_manager.hpp"

namespace kx {
namespace {

using Mode = iSelect3overWindow::eSelectMode;
using Status = eSelect3overUIStatus;

constexpr std::u16string_view kUnnamedPresent = u"？？？(仮)";

// Gives null for an index outside the list, so callers need only one null check for a missing and
// an empty entry.
template <class T>
Link<T> Entry(const std::vector<Link<T>>& list, int index) {
    return engine::HasIndex(list, index) ? list[index] : nullptr;
}

/// The first label and the first sprite of a row.
Link<ListItemTag> RowTag(const UIRadioButton& row) { return row.object().Get<ListItemTag>(); }

void SetRowText(const UIRadioButton& row, std::u16string_view text, bool showIcon) {
    const auto tag = RowTag(row);
    if (!tag) return;
    if (const auto label = Entry(tag->textList, 0)) label->set_text(text);
    // The icon is only ever switched off here; passing true leaves it as it was and does not bring
    // back a hidden one.
    if (const auto icon = Entry(tag->spriteList, 0); icon && !showIcon) icon->object().set_active(false);
}

// A row without a tag or label counts as empty too, so RefreshRows treats it like one with blank
// text.
bool RowIsEmpty(const UIRadioButton& row) {
    const auto tag = RowTag(row);
    const auto label = tag ? Entry(tag->textList, 0) : nullptr;
    return !label || label->text().empty();
}

// Switching off also releases the succession lock of the current message window; switching on
// leaves that lock alone.
void MessageWindowInput(bool on) {
    MessageWindowControl::SetEnableInput(on);
    if (on) return;
    if (const auto manager = MessageWindowManager::Instance()) {
        if (const auto window = manager->WindowControl()) window->SetSuccessionInputLockFlag(false);
    }
}

}  // namespace

// The window.

void iSelect3overWindow::Describe(engine::Class<iSelect3overWindow>& c) {
    // These names must match the strings that Init hands to the button and the panel, which call
    // back by name.
    c.Base<ShopDelayWindow>();
    c.Operation("PressDesideBtn", &iSelect3overWindow::PressDesideBtn);
    c.Operation("TwiceTapItem", &iSelect3overWindow::TwiceTapItem);
    c.Operation("ActiveItemItem", &iSelect3overWindow::ActiveItemItem);
}

int iSelect3overWindow::PanelIndex() const {
    return meSelectMode == Mode::QuessarPresent ? AreaItemPanel_5 : AreaItemPanel_3;
}

void iSelect3overWindow::Init(eSelectMode select_mode, std::span<const std::u16string> select_txt) {
    meSelectMode = select_mode;
    mSelectText.assign(select_txt.begin(), select_txt.end());
    const auto fivePanel = Entry(windowPrefabTag->areaItemPanelList, AreaItemPanel_5);
    // Each row starts at -1, and only FillPresents writes a number, so in the other modes every
    // row reports no present.
    mnQuessarListNo.assign(fivePanel ? fivePanel->listItems.size() : 0, -1);

    mpDescTag = windowInstance->GetInTree<DescriptionTag>(engine::Search::InactiveToo);
    if (mpDescTag) {
        if (const auto caption = Entry(mpDescTag->textList, 0))
            caption->set_text(MessageManager::GetCommonMsgBody(kDecideCaption).value_or(u""));
        UIButtonInvoke::SetInvokeParameter(Entry(mpDescTag->setInvokeList, 0).get(), this, "PressDesideBtn", 0.0f);
    }

    for (int index = 0; index < engine::Count(windowPrefabTag->areaItemPanelList); ++index) {
        if (const auto panel = windowPrefabTag->areaItemPanelList[index])
            panel->object().set_active(index == PanelIndex());
    }
    mpAreaItemPanel = Entry(windowPrefabTag->areaItemPanelList, PanelIndex());
    // Without a panel the window has no rows: GetSelectIndex then gives -1 and SetEnable stops
    // after its base call.
    if (!mpAreaItemPanel) return;
    UIAreaItemPanelRadioButton& panel = *mpAreaItemPanel;
    if (meSelectMode == Mode::QuessarPresent) {
        FillPresents();
    } else {
        // Stops at the shorter list: with 2 texts and 3 rows the third row keeps the label it had,
        // and with 4 texts the last is not shown.
        for (int row = 0; row < std::min(engine::Count(panel.listItems), engine::Count(mSelectText)); ++row) {
            if (panel.listItems[row]) SetRowText(*panel.listItems[row], mSelectText[row], true);
        }
    }
    panel.activeScriptWithMethodToInvoke = this;
    panel.activeMethodToInvoke = "ActiveItemItem";
    // A double tap on a row ends in the same press value as the decide button, so the screen
    // handles both alike.
    panel.twiceTapScriptWithMethodToInvoke = this;
    panel.twiceTapMethodToInvoke = "TwiceTapItem";
    panel.set_selectBtnIndex(0);
    panel.SetFirstActiveRadioButton(0);
}

// Builds the list of presents still to give, in rising order, then deals it out to the rows from
// the top. With flag 185 set and presents 1 and 3 given, the list is 2, 4, 5, 6: row 1 holds
// present 4 and the fifth row is blanked.
void iSelect3overWindow::FillPresents() {
    const auto& flags = kx_main::SaveData().Scenario;
    std::vector<int> presents;
    if (flags.GetBitFlag(kFirstPresentFlag) && !flags.GetBitFlag(kPresentFlagBase + 1)) presents.push_back(1);
    for (int present = 2; present <= 5; ++present) {
        if (!flags.GetBitFlag(kPresentFlagBase + present)) presents.push_back(present);
    }
    // Present 6 does not follow the base-plus-number pattern of the others: its flag is 638
    // itself.
    if (!flags.GetBitFlag(kPresentFlagBase)) presents.push_back(kPresentNum);

    // The panel has five rows: a present that finds none free is not shown.
    const auto& rows = mpAreaItemPanel->listItems;
    for (int row = 0; row < engine::Count(rows); ++row) {
        if (!rows[row]) continue;
        if (row >= engine::Count(presents)) {
            // The blank text is also the mark by which RefreshRows later finds the row empty.
            SetRowText(*rows[row], u"", false);
            continue;
        }
        const int present = presents[row];
        MaybeText name = MessageManager::GetCommonMsgBody(kPresentMessage + present - 1);
        if (present == kPresentNum && (!name || name->empty())) name = std::u16string(kUnnamedPresent);
        SetRowText(*rows[row], name.value_or(u""), true);
        // Keeps the present behind each row, since row and present number differ as soon as one is
        // skipped.
        if (engine::HasIndex(mnQuessarListNo, row)) mnQuessarListNo[row] = present;
    }
}

bool iSelect3overWindow::Open(int move_no) {
    // Cleared before opening, so a press left from an earlier round is not taken as an answer to
    // this one.
    pressBtn = eSelect3overPressBtn::None;
    const bool opened = ShopDelayWindow::Open(move_no);
    if (opened) {
        // The tween must belong to the panel that Init made active, hence the same test on the
        // mode as in PanelIndex.
        const int special = meSelectMode == Mode::QuessarPresent ? TweenSpecial_Window5 : TweenSpecial_Window3;
        if (const auto play = Entry(windowPrefabTag->tweenSpecialPlayList, special)) play->PlayForward();
    }
    MessageWindowInput(false);
    return opened;
}

bool iSelect3overWindow::Close(int move_no) {
    MessageWindowInput(true);
    pressBtn = eSelect3overPressBtn::None;
    return ShopDelayWindow::Close(move_no);
}

void iSelect3overWindow::SetEnable(bool enb) {
    ShopDelayWindow::SetEnable(enb);
    if (!mpAreaItemPanel) return;
    UIAreaItemPanelRadioButton& panel = *mpAreaItemPanel;
    const auto selected = panel.GetRadioButtonInList(panel.selectBtnIndex());
    // While disabled, the selected row stops its colour tween and rests at the tween's starting
    // colour, so it does not freeze at an in-between shade.
    if (!enb) {
        if (selected && selected->targetTweenColor) {
            selected->targetTweenColor->set_enabled(false);
            selected->SetColor(selected->trueColor.from);
        }
        return;
    }
    RefreshRows();
    if (selected && selected->targetTweenColor) selected->targetTweenColor->set_enabled(true);
    if (selected) selected->SetColor(engine::kWhite);
}

void iSelect3overWindow::RefreshRows() {
    UIAreaItemPanelRadioButton& panel = *mpAreaItemPanel;
    for (int row = 0; row < engine::Count(panel.listItems); ++row) {
        const auto button = panel.listItems[row];
        if (!button) continue;
        const bool empty = RowIsEmpty(*button);
        // The first row keeps its look even when it is empty, but takes no touch then.
        if (row == 0) {
            panel.DisableListbaseItem(row, true);
            panel.ListItemEnable(row, !empty);
        } else {
            // The flag passed is true for a row with text and false for an empty one.
            panel.DisableListbaseItem(row, !empty);
        }
    }
}

int iSelect3overWindow::GetSelectIndex() const { return mpAreaItemPanel ? mpAreaItemPanel->selectBtnIndex() : -1; }

// The row is checked against the list, so a selection of -1 also gives -1.
int iSelect3overWindow::GetSelectQuessarListNo() const {
    const int row = GetSelectIndex();
    return engine::HasIndex(mnQuessarListNo, row) ? mnQuessarListNo[row] : -1;
}

void iSelect3overWindow::TwichInfoClear() {
    if (mpAreaItemPanel) mpAreaItemPanel->ResetNowTouchButtonFromOutside(true);
}

// The screen.

void iSelect3overUI::Describe(engine::Class<iSelect3overUI>& c) {
    c.Base<StateFieldFlowBase>();
    c.Field("mSelect3overWindow", &iSelect3overUI::mSelect3overWindow);
}

void iSelect3overUI::SetSelectMode(int mode) {
    // A number outside 0 to 5 is ignored and the mode set before stays, which is Select3 if none
    // was.
    if (mode >= static_cast<int>(Mode::QuessarPresent) && mode <= static_cast<int>(Mode::Select3))
        meSelectMode = static_cast<Mode>(mode);
}

void iSelect3overUI::SetSelectText(std::span<const std::u16string> texts) {
    // Copies the texts, because the window reads them only once it has loaded, some updates later.
    mSelectText.assign(texts.begin(), texts.end());
}

void iSelect3overUI::OnStart() {
    currentStatus = Status::Init;
    updateStatus = true;
}

// Hiding happens once the window is built and restoring in Term; the two requests must stay
// paired.
void iSelect3overUI::HideAll(bool hide) const {
    const auto hub = FieldGUIManager::Get();
    if (!hub) return;
    hide ? hub->HideRequest(FieldGUIManager::HideRequestPatturn::HideAll)
         : hub->RestoreRequest(FieldGUIManager::HideRequestPatturn::HideAll);
}

// A case that breaks without SetNextStatus runs again on the next update, which is how the waiting
// steps wait. Without a window nothing runs at all.
void iSelect3overUI::UpdateStatus() {
    iSelect3overWindow* const window = mSelect3overWindow.get();
    if (!window) return;
    switch (currentStatus) {
        case Status::Init:
            Begin();
            // Field input stays locked while the window loads; both ways out of Create unlock it.
            LockInputFieldFlow();
            SetNextStatus(Status::Load);
            break;
        case Status::Load:
            window->Load();
            SetNextStatus(Status::Create);
            break;
        case Status::Create:
            if (window->IsLoadFailed()) {
                // Reported by the loader. Waited for, it would hold the touch for ever: the choice ends unanswered,
                // and nothing of the field was hidden yet.
                UnlockInputFieldFlow();
                object().Destroy();
                End();
                break;
            }
            if (!window->IsLoaded()) break;
            // CreateStart has to come before Init, which searches the built instance for its
            // description tag.
            window->CreateStart();
            HideAll(true);
            window->Init(meSelectMode, mSelectText);
            UnlockInputFieldFlow();
            SetNextStatus(Status::InitSelect);
            break;
        case Status::InitSelect:
            TalkMsgManager::Init(TalkMsgManager::PlaceID::Shop);
            window->ClearPressBtn();
            // This step runs again after a refused confirmation. The window is then still open, so
            // nothing slides in, but the call still turns off the message input that InitConfirm
            // turned on.
            window->Open();
            window->SetEnable(true);
            SetNextStatus(Status::UpdateSelect);
            break;
        case Status::UpdateSelect:
            if (window->PressBtn() != iSelect3overWindow::eSelect3overPressBtn::DesideBtn) break;
            // Stored before the confirmation, so a refused pick stays in these members until the
            // next decision overwrites it.
            mnSelectIndex = window->GetSelectIndex();
            mnSelectQuessarListNo = window->GetSelectQuessarListNo();
            if (const auto control = MessageWindowUtility::Control()) control->UpdateLastSelectButton();
            window->ClearPressBtn();
            SetNextStatus(Status::TermSelect);
            break;
        case Status::TermSelect:
            // Only presents are confirmed; every other mode closes straight away.
            SetNextStatus(meSelectMode == Mode::QuessarPresent ? Status::InitConfirm : Status::Close);
            break;
        case Status::InitConfirm:
            // Opening the window turned message input off, and the yes or no question needs it
            // back. The rows are disabled so that the pick stays put meanwhile.
            MessageWindowControl::SetEnableInput(true);
            window->SetEnable(false);
            SetNextStatus(Status::UpdateConfirm);
            break;
        case Status::UpdateConfirm:
            // Called on each update until it gives true; the result is read only after that.
            if (!MessageWindowUtility::MessageBox(kConfirm, false, MessageWindow::Style::MessageWithSelect2,
                                                  MessageWindow::Style::None, MessageWindow::Position::MiddleLower,
                                                  false, false, true)) {
                break;
            }
            MessageWindowUtility::ReloadMsgBuff();
            // Any result other than Yes counts as a refusal and leads back to the selection.
            if (MessageWindowUtility::GetMessageBoxResult() == MessageWindowUtility::InputResult::Yes) {
                nxtSelect3overStatus = Status::Close;
            } else {
                MessageWindowUtility::AddMessage(kThinkAgain, false);
                MessageWindowUtility::SetStyle(MessageWindow::Style::Message);
                MessageWindowUtility::SetOutScreenPopupWindow();
                window->TwichInfoClear();
                // Kept in its own member because TermConfirm comes in between and reads it to
                // choose where to go.
                nxtSelect3overStatus = Status::InitSelect;
            }
            SetNextStatus(Status::TermConfirm);
            break;
        case Status::TermConfirm: SetNextStatus(nxtSelect3overStatus); break;
        case Status::Close:
            // Closing also gives the message window its input back, which the modes without a
            // confirmation rely on.
            window->Close();
            TalkMsgManager::Exit();
            SetNextStatus(Status::Destroy);
            break;
        case Status::Destroy:
            // Waits until the closing movement is over; destroying the window sooner would cut it
            // off.
            if (window->IsMove()) break;
            window->DestroyWindow(GUIDelayWindow::DelayNextFrame);
            SetNextStatus(Status::Term);
            break;
        case Status::Term:
            // Undoes the hide request made in Create, once the window has been told to go.
            HideAll(false);
            object().Destroy();
            End();
            break;
        case Status::None: break;
    }
    ChangeNextStatus();
}

}  // namespace kx
