#include "alchemy/alchemy_pot_free_window.hpp"

#include "alchemy/alchemy_ctrl_common.hpp"
#include "alchemy/ctrl_alchemy_pot_mix.hpp"
#include "alchemy/kx_renkin.hpp"
#include "app/field/kx_main_save.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "save/kx_save_data.hpp"
#include "save/party_def.hpp"
#include "save/party_item_data.hpp"
#include "text/desc/msg_utility.hpp"
#include "ui/framework/ui_button_invoke.hpp"

namespace kx {
namespace {

using Press = AlchemyPotFreeWindow::FreePressBtn;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kChosen{1.0f, 0.85f, 0.3f, 1.0f};

constexpr std::array<std::string_view, AlchemyPotFreeWindow::ITEM_NUM_PAR_PAGE> kRowMethods = {
    "PressRow0", "PressRow1", "PressRow2", "PressRow3", "PressRow4",
    "PressRow5", "PressRow6", "PressRow7", "PressRow8", "PressRow9"};
constexpr std::array<std::string_view, 3> kMaterialMethods = {"PressMaterial1", "PressMaterial2", "PressMaterial3"};

}  // namespace

void AlchemyPotFreeWindow::Describe(engine::Class<AlchemyPotFreeWindow>& c) {
    c.Base<AlchemyWindowBase>();
    c.Operation("PressRow0", [](AlchemyPotFreeWindow& w) { w.PressRow(0); });
    c.Operation("PressRow1", [](AlchemyPotFreeWindow& w) { w.PressRow(1); });
    c.Operation("PressRow2", [](AlchemyPotFreeWindow& w) { w.PressRow(2); });
    c.Operation("PressRow3", [](AlchemyPotFreeWindow& w) { w.PressRow(3); });
    c.Operation("PressRow4", [](AlchemyPotFreeWindow& w) { w.PressRow(4); });
    c.Operation("PressRow5", [](AlchemyPotFreeWindow& w) { w.PressRow(5); });
    c.Operation("PressRow6", [](AlchemyPotFreeWindow& w) { w.PressRow(6); });
    c.Operation("PressRow7", [](AlchemyPotFreeWindow& w) { w.PressRow(7); });
    c.Operation("PressRow8", [](AlchemyPotFreeWindow& w) { w.PressRow(8); });
    c.Operation("PressRow9", [](AlchemyPotFreeWindow& w) { w.PressRow(9); });
    c.Operation("PressMaterial1", [](AlchemyPotFreeWindow& w) { w.PressMaterial(0); });
    c.Operation("PressMaterial2", [](AlchemyPotFreeWindow& w) { w.PressMaterial(1); });
    c.Operation("PressMaterial3", [](AlchemyPotFreeWindow& w) { w.PressMaterial(2); });
    c.Operation("PressAlchemyBtn", &AlchemyPotFreeWindow::PressAlchemyBtn);
    c.Operation("PressUnfinishedBtn", &AlchemyPotFreeWindow::PressUnfinishedBtn);
    c.Operation("PressSortItem", &AlchemyPotFreeWindow::PressSortItem);
    c.Operation("PressCandidateBtn", &AlchemyPotFreeWindow::PressCandidateBtn);
    c.Operation("PressPageBack", &AlchemyPotFreeWindow::PressPageBack);
    c.Operation("PressPageForward", &AlchemyPotFreeWindow::PressPageForward);
}

void AlchemyPotFreeWindow::PostCreate() {
    AlchemyWindowBase::PostCreate();
    const auto& invokes = GetInvokeList();
    const auto bind = [&](int index, std::string_view method) {
        if (engine::HasIndex(invokes, index))
            UIButtonInvoke::SetInvokeParameter(invokes[index].get(), this, method, 0.0f);
    };
    for (int row = 0; row < ITEM_NUM_PAR_PAGE; ++row) bind(InvokeRow + row, kRowMethods[row]);
    bind(InvokePageBack, "PressPageBack");
    bind(InvokePageForward, "PressPageForward");
    for (int slot = 0; slot < 3; ++slot) bind(InvokeMaterial1 + slot, kMaterialMethods[slot]);
    bind(InvokeAlchemy, "PressAlchemyBtn");
    bind(InvokeUnfinished, "PressUnfinishedBtn");
    bind(InvokeSort, "PressSortItem");
    bind(InvokeCandidate, "PressCandidateBtn");
}

void AlchemyPotFreeWindow::SetText(int index, std::u16string_view text, const Color* color) {
    if (!windowPrefabTag || !engine::HasIndex(GetTextList(), index) || !GetTextList()[index]) return;
    GetTextList()[index]->set_text(text);
    if (color) GetTextList()[index]->color = *color;
}

bool AlchemyPotFreeWindow::Open(int move_no) {
    pressBtn = FreePressBtn::None;
    if (windowInstance) EnableObjectCollider(*windowInstance, true);
    return AlchemyWindowBase::Open(move_no);
}

bool AlchemyPotFreeWindow::Close(int move_no) {
    pressBtn = FreePressBtn::None;
    return AlchemyWindowBase::Close(move_no);
}

void AlchemyPotFreeWindow::ChangeList() {
    items.clear();
    for (const USER_ITEM_DATA& place : kx_main::SaveData().UserData.PartyItemData.Bag()) {
        if (place.item_no > 0 && std::ranges::find(items, place.item_no) == items.end()) items.push_back(place.item_no);
    }
    ShowPage(page);
}

void AlchemyPotFreeWindow::ShowPage(int wanted) {
    const int rows = engine::Count(items);
    const int pages = rows / ITEM_NUM_PAR_PAGE + (rows % ITEM_NUM_PAR_PAGE != 0 ? 1 : 0);
    if (std::clamp(wanted, 0, std::max(pages - 1, 0)) != page) selectedRow = -1;
    page = std::clamp(wanted, 0, std::max(pages - 1, 0));
    const CUserData& party = kx_main::SaveData().UserData;
    for (int row = 0; row < ITEM_NUM_PAR_PAGE; ++row) {
        const int index = page * ITEM_NUM_PAR_PAGE + row;
        const bool shown = engine::HasIndex(items, index);
        if (const auto invoke = GetInvoke(InvokeRow + row)) {
            invoke->object().set_active(shown);
            EnableObjectCollider(invoke->object(), shown);
        }
        if (!shown) {
            SetText(RowText + row, u"");
            continue;
        }
        const int item_no = items[index];
        const int inPot = CtrlAlchemyPotFree::GetExistItemNumInAlchemyPot(item_no);
        const int left = party.CountNumItemNo(kBagHolder, item_no) - inPot;
        const bool allowed = kx_renkin::IsCheckEnableRecipeItem(item_no) != 0;
        const Color& color = row == selectedRow ? kChosen : !allowed ? kGrey : inPot > 0 ? kCyan : kWhite;
        const std::u16string text =
            MsgUtility::GetNameStringForItem(item_no) + u"  " + engine::ToUtf16(fmt::format("{}", std::max(left, 0)));
        SetText(RowText + row, text, &color);
    }
    SetText(PageText, pages > 1 ? engine::ToUtf16(fmt::format("{}/{}", page + 1, pages)) : std::u16string());
}

int AlchemyPotFreeWindow::GetItemCursorOn() const {
    const int index = page * ITEM_NUM_PAR_PAGE + selectedRow;
    return selectedRow >= 0 && engine::HasIndex(items, index) ? items[index] : 0;
}

void AlchemyPotFreeWindow::PressRow(int row) {
    const int index = page * ITEM_NUM_PAR_PAGE + row;
    if (!engine::HasIndex(items, index)) return;
    // The first tap chooses the thing; a second on it asks the pot to take it, if the pot may.
    if (row == selectedRow) {
        if (!kx_renkin::IsCheckEnableRecipeItem(items[index])) return;
        pressBtn = FreePressBtn::ActivateRadioBtn;
        return;
    }
    selectedRow = row;
    ShowPage(page);
}

void AlchemyPotFreeWindow::PressMaterial(int slot) {
    pressBtn = static_cast<FreePressBtn>(static_cast<int>(FreePressBtn::Material1) + slot);
}

void AlchemyPotFreeWindow::PressAlchemyBtn() { PressLocked(FreePressBtn::Alchemy); }

void AlchemyPotFreeWindow::PressLocked(FreePressBtn press) {
    pressBtn = press;
    engine::UICamera::LockInput(kLockName);
}

void AlchemyPotFreeWindow::DropPress() {
    const FreePressBtn press = std::exchange(pressBtn, FreePressBtn::None);
    if (press != FreePressBtn::Alchemy && press != FreePressBtn::Unfinished && press != FreePressBtn::Sort &&
        press != FreePressBtn::Candidate)
        return;
    alchemy_ctrl::ReleaseLockIfHeld(kLockName);
}

void AlchemyPotFreeWindow::SetAlchemyPotInWindow(bool three) {
    threePlaces = three;
    if (const auto invoke = GetInvoke(InvokeMaterial1 + 2)) invoke->object().set_active(three);
}

void AlchemyPotFreeWindow::SetLabelAlchemyPotInWindow(const std::array<std::u16string, 3>& names,
                                                      std::u16string_view result, int count) {
    pressBtn = FreePressBtn::None;
    for (int slot = 0; slot < 3; ++slot) SetText(MaterialText + slot, names[slot]);
    SetText(ResultText, count >= 2 ? result : std::u16string_view{});
    ShowPage(page);
}

void AlchemyPotFreeWindow::SetEnableAlchemyBtn(bool enable) {
    if (const auto invoke = GetInvoke(InvokeAlchemy)) EnableObject(invoke->object(), enable);
}

void AlchemyPotFreeWindow::SetEnableCandidateBtn(bool enable) {
    if (const auto invoke = GetInvoke(InvokeCandidate)) EnableObject(invoke->object(), enable);
}

void AlchemyPotFreeWindow::SetCandidateBtn(int count, int most) {
    pressBtn = FreePressBtn::None;
    SetEnableCandidateBtn(count != 0 && count != most);
}

void AlchemyPotFreeWindow::SetTelop(std::u16string_view text) {
    const Link<engine::UILabel> label =
        windowPrefabTag && engine::HasIndex(GetTextList(), TelopText) ? GetTextList()[TelopText] : nullptr;
    if (!label) return;
    const std::u16string shown(text);  // the text may be lastTelopString itself
    lastTelopString = label->text();
    label->set_text(shown);
    if (const auto tween = label->object().Get<engine::UITweener>()) tween->Reset();
    if (!PlayTelop(true)) {
        const Vec3 at = label->object().localPosition();
        label->object().set_localPosition({0.0f, at.y, at.z});
    }
}

bool AlchemyPotFreeWindow::PlayTelop(bool play) {
    const Link<engine::UILabel> label =
        windowPrefabTag && engine::HasIndex(GetTextList(), TelopText) ? GetTextList()[TelopText] : nullptr;
    if (!label) return false;
    const bool scroll = play && engine::Count(label->text()) > kTelopStillLength;
    if (const auto tween = label->object().Get<engine::UITweener>()) tween->set_enabled(scroll);
    return scroll;
}

}  // namespace kx
