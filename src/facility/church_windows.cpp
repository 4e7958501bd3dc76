/*
 * Gives the church windows their sliding, their texts and their button presses. The base keeps two
 * flags: openFlg changes as soon as a slide is asked for, while moveFlg stays set until the slide
 * ends, so a window can be open and still moving. The title and the top menu add their text or
 * choice to that Open and Close, and the experience panel fills its rows from the party in the
 * save data. That panel has to be created and opened before its texts are set.
 */
#include "facility/church_windows.hpp"

#include "app/field/kx_main_save.hpp"
#include "port/debug.hpp"
#include "save/kx_save_data.hpp"
#include "save/player_grow.hpp"
#include "save/user_param.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ux_global_setting.hpp"

namespace kx {
namespace {

// A reference into the save data and not a copy, so each call reads the party as it stands.
CUserData& Party() { return kx_main::SaveData().UserData; }

}  // namespace

// The base.

void ChurchDelayWindow::Describe(engine::Class<ChurchDelayWindow>& c) {
    c.Base<GUIDelayWindow>();
    // Open and Close pass this name as a string for the tween's end, so the two must match.
    c.Operation("MoveFinishCallback", &ChurchDelayWindow::MoveFinishCallback);
}

// False means the window was already open and no slide was started. moveFlg is set before the call
// because MoveWindowAndFinished may clear it at once; set afterwards, a window with no tween would
// count as moving for ever.
bool ChurchDelayWindow::Open(int move_no) {
    if (openFlg) return false;
    moveFlg = true;
    MoveWindowAndFinished(true, &object(), "MoveFinishCallback", move_no);
    openFlg = true;
    return true;
}

// Plays the tween backwards. As openFlg is set at the start of opening, a window can be closed
// while it is still sliding in.
bool ChurchDelayWindow::Close(int move_no) {
    if (!openFlg) return false;
    moveFlg = true;
    MoveWindowAndFinished(false, &object(), "MoveFinishCallback", move_no);
    openFlg = false;
    return true;
}

void ChurchDelayWindow::MoveWindowAndFinished(bool forward, engine::Object* receiver, std::string_view method,
                                              int tweenIndex) {
    // A window that is not there has nothing to slide; it is not left moving for ever.
    if (!windowPrefabTag || !engine::HasIndex(windowPrefabTag->tweenList, tweenIndex)) {
        moveFlg = false;
        return;
    }
    PlayTagTween(tweenIndex, forward, receiver, method);
}

// Asks for the load and reports whether it is already done; the argument has no effect, so the
// caller has to ask again.
bool ChurchDelayWindow::Load(bool /*wait*/) {
    Load();
    return IsLoaded();
}

// The buttons.

void ChurchCmnBtnWindow::Describe(engine::Class<ChurchCmnBtnWindow>& c) { c.Base<ChurchDelayWindow>(); }

void ChurchCmnBtnWindow::UpdateInner() {
    pressBtn = static_cast<PressCmnBtn>(static_cast<int>(dataBtn) & ~static_cast<int>(oldBtn));
    oldBtn = pressBtn;
    dataBtn = PressCmnBtn::None;
}

void ChurchBackCloseBtnWindow::Describe(engine::Class<ChurchBackCloseBtnWindow>& c) {
    c.Base<ChurchCmnBtnWindow>();
    c.Operation("PressBackBtn", &ChurchBackCloseBtnWindow::PressBackBtn);
    c.Operation("PressCloseBtn", &ChurchBackCloseBtnWindow::PressCloseBtn);
}

void ChurchCloseBtnWindow::Describe(engine::Class<ChurchCloseBtnWindow>& c) {
    c.Base<ChurchCmnBtnWindow>();
    c.Operation("PressCloseBtn", &ChurchCloseBtnWindow::PressCloseBtn);
}

// The title.

void ChurchTitleWindow::Describe(engine::Class<ChurchTitleWindow>& c) { c.Base<ChurchDelayWindow>(); }

// Unlike the base, the argument is a message number, and a call through a base pointer lands here
// too. The text is replaced even when the window is already open, in which case the result is
// false. An unknown message gives an empty title.
bool ChurchTitleWindow::Open(int msgNo) {
    if (windowPrefabTag && !windowPrefabTag->textList.empty()) {
        if (const auto label = windowPrefabTag->textList.front()) {
            label->set_text(MessageManager::GetCommonMsgBody(msgNo, true).value_or(u""));
            label->messageId = msgNo;
        }
    }
    return ChurchDelayWindow::Open(kTitleTween);
}

// The top menu.

void ChurchTopMenuWindow::Describe(engine::Class<ChurchTopMenuWindow>& c) {
    c.Base<ChurchDelayWindow>();
    c.Operation("PressPrayBtn", &ChurchTopMenuWindow::PressPrayBtn);
    c.Operation("PressPoisonBtn", &ChurchTopMenuWindow::PressPoisonBtn);
    c.Operation("PressDeathBtn", &ChurchTopMenuWindow::PressDeathBtn);
    c.Operation("PressCurseBtn", &ChurchTopMenuWindow::PressCurseBtn);
}

// Clearing the choice keeps an earlier press from being taken for a new one by
// ChurchCtrlTopMenu::UpdateCommand.
bool ChurchTopMenuWindow::Open(int move_no) {
    pressBtn = TopMenuPressBtnc::None;
    return ChurchDelayWindow::Open(move_no);
}

bool ChurchTopMenuWindow::Close(int move_no) {
    pressBtn = TopMenuPressBtnc::None;
    return ChurchDelayWindow::Close(move_no);
}

// The experience panel.

void ChurchTopExpWindow::Describe(engine::Class<ChurchTopExpWindow>& c) { c.Base<ChurchDelayWindow>(); }

// Rows count from 0 but the objects from 1: row 0 is win_12_1. Null until the window is created.
Link<engine::Object> ChurchTopExpWindow::Row(int row) const {
    if (!IsCreateWindow || !windowInstance) return nullptr;
    const auto panel = windowInstance->FindInTree("Church_Top2(Clone)");
    return panel ? panel->Find(fmt::format("win_12_{}", row + 1)) : nullptr;
}

// The prefab's text list is taken in row order; a row beyond its end gives null.
Link<engine::UILabel> ChurchTopExpWindow::RowLabel(int row) const {
    if (!IsCreateWindow || !windowPrefabTag) return nullptr;
    return engine::HasIndex(windowPrefabTag->textList, row) ? windowPrefabTag->textList[row] : nullptr;
}

void ChurchTopExpWindow::SetTextActivity(bool shown, int row) {
    if (const auto object = Row(row)) object->set_active(shown);
}

// Does nothing while the panel is shut, so Open has to come first.
void ChurchTopExpWindow::SetText(int msgNo, int row) {
    if (!IsCreateWindow || !openFlg) return;
    const auto label = RowLabel(row);
    Debug::AssertMsg(label, "the experience panel has no label {0}", row);
    if (!label) return;
    SetLabelText(label.get(), msgNo);
    label->messageId = msgNo;
}

void ChurchTopExpWindow::SetTextMessage() {
    if (!IsCreateWindow) return;
    CUserData& party = Party();
    for (int row = 0; row < PARTY_NUM; ++row) {
        const int chara = party.GetPartyOrder(row);
        // An empty or invalid party position hides its row.
        if (chara < CHAR_ID_MIN || chara > CHAR_ID_MAX) {
            SetTextActivity(false, row);
            continue;
        }
        // A member with no status record is counted as level 0 with no experience.
        int level = 0, exp = 0;
        if (const KX_PERSON_STATUS_PARAM* status = party.GetUnitParamCharaID(chara)) {
            level = status->GetLevel();
            exp = static_cast<int>(status->GetExp());
            Debug::AssertMsg(exp >= 0, "sign bit err!");
        }
        // Tested before GetNextExp, so no level above the next one after the limit is ever asked
        // for.
        if (level >= ENOUGH_STRONG_LV) {
            SetText(kStrongestMessage, row);
            continue;
        }
        // GetNextExp is set against the member's total: if it gives 120 and he has 100, the row
        // shows 20; at 120 the rest is 0 and he is ready.
        const int need = player_grow::GetNextExp(chara, level + 1) - exp;
        if (need < 1) {
            SetText(kReadyMessage, row);
            continue;
        }
        SetText(kNeedMessage, row);
        // openFlg is tested again because SetText leaves a shut panel's label without the message
        // that holds this tag.
        if (const auto label = RowLabel(row); label && openFlg) {
            SetTagValue(label.get(), 0, need, true);
        }
    }
}

void ChurchTopExpWindow::SetFontColor() {
    if (!IsCreateWindow) return;
    CUserData& party = Party();
    // The count is capped at the panel's rows.
    const int members = std::min(user_param::CheckNowPartyExistNum(), PARTY_NUM);
    for (int row = 0; row < members; ++row) {
        const auto label = RowLabel(row);
        if (!label) continue;
        const int chara = party.GetPartyOrder(row);
        // The record is checked before the hit points are read; a member without one gets the dead
        // colour.
        const bool alive = party.GetUnitParamCharaID(chara) && party.GetHpNowEasy(chara) > 0;
        label->color = alive ? UxGlobalSetting::COLOR_DEFAULT : UxGlobalSetting::COLOR_DEAD;
    }
}

// The purse.

void ChurchMoneyWindow::Describe(engine::Class<ChurchMoneyWindow>& c) { c.Base<iMoneyWindow>(); }

void ChurchMoneyWindow::OnCreate() {
    iMoneyWindow::OnCreate();
    // Set after the base's OnCreate, so that this value is the one that stands.
    SetAutoFlg(false);
}

}  // namespace kx
