/*
 * Lists the party for a treatment, one row per party position, and records which row was pressed.
 * SetTreatList drives the filling: for each member it sets face and name, lets
 * CheckStatusAndSetWindow decide whether the treatment applies, then passes that answer to
 * SetGoldString for the price. Both of these set the row's touch and brightness, so their order
 * matters. Rows come from the window's tag and exist only once the window is created.
 */
#include "facility/church_treat_window.hpp"

#include "app/field/kx_main_save.hpp"
#include "engine/ui/tweens.hpp"
#include "menu/legacy/menu_mes.hpp"
#include "port/debug.hpp"
#include "save/kx_save_data.hpp"
#include "save/user_param.hpp"
#include "text/desc/msg_utility.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_button_invoke.hpp"

namespace kx {
namespace {

// Indexed by row; the names must match those registered in Describe.
constexpr const char* kRowMethods[] = {"PressChar1Btn", "PressChar2Btn", "PressChar3Btn", "PressChar4Btn"};

// Gives a reference to the live save data, so each filling of the list sees the party as it is at
// that moment.
CUserData& Party() { return kx_main::SaveData().UserData; }

}  // namespace

void ChurchTreatWindow::Describe(engine::Class<ChurchTreatWindow>& c) {
    c.Base<ChurchDelayWindow>();
    c.Operation("PressChar1Btn", &ChurchTreatWindow::PressChar1Btn);
    c.Operation("PressChar2Btn", &ChurchTreatWindow::PressChar2Btn);
    c.Operation("PressChar3Btn", &ChurchTreatWindow::PressChar3Btn);
    c.Operation("PressChar4Btn", &ChurchTreatWindow::PressChar4Btn);
}

void ChurchTreatWindow::PreCreate() {
    ChurchDelayWindow::PreCreate();
    IgnoreRootTrs = false;
}

// Row needs a created window, so the buttons are tied here and not in PreCreate.
void ChurchTreatWindow::PostCreate() {
    ChurchDelayWindow::PostCreate();
    for (int row = 0; row < kRows; ++row) {
        const auto tag = Row(row);
        if (const auto invoke = tag ? tag->object().GetInTree<UIButtonInvoke>(engine::Search::InactiveToo) : nullptr)
            UIButtonInvoke::SetInvokeParameter(invoke.get(), this, kRowMethods[row], 0.0f);
    }
}

// The pressed row is cleared even if the base finds the window already open and gives false, so an
// old press cannot be read as a new one.
bool ChurchTreatWindow::Open(int move_no) {
    pressBtn = TreatPressBtn::None;
    return ChurchDelayWindow::Open(move_no);
}

bool ChurchTreatWindow::Close(int move_no) {
    pressBtn = TreatPressBtn::None;
    return ChurchDelayWindow::Close(move_no);
}

// Null for a row the tag does not hold; the methods below then leave that row alone.
Link<PrefabChildTag> ChurchTreatWindow::Row(int row) const {
    Debug::AssertMsg(IsCreateWindow, "window is not created!");
    if (!IsCreateWindow || !windowPrefabTag) return nullptr;
    const auto& rows = windowPrefabTag->prefabChildList;
    return engine::HasIndex(rows, row) ? rows[row] : nullptr;
}

Link<engine::Object> ChurchTreatWindow::RowPart(int row, std::string_view name) const {
    const auto tag = Row(row);
    return tag ? tag->object().FindInTree(name) : nullptr;
}

void ChurchTreatWindow::SetListActivity(bool shown, int row) {
    if (const auto tag = Row(row)) tag->object().set_active(shown);
}

// Sets touch and brightness together for the whole row. Inactive widgets are included, so a part
// shown later has the right brightness.
void ChurchTreatWindow::SetEnabledListWindow(bool enabled, int row) {
    const auto tag = Row(row);
    if (!tag) return;
    GUIUtility::EnableObjectCollider(tag->object(), enabled);
    const auto widgets = tag->object().GetAllInTree<engine::UIWidget>(engine::Search::InactiveToo);
    for (engine::UIWidget* widget : widgets) {
        colorChanger.ChangeBrightness(widget, enabled ? 1.0f : ColorChangerSettings::DEFAULT_DARKNESS_RATE(), false);
    }
}

void ChurchTreatWindow::SetStatusWindow(MaybeTextView text, std::string_view sprite, int row) {
    if (const auto label = RowPart(row, STATUS_LABEL)) {
        if (const auto widget = label->Get<engine::UILabel>()) widget->set_text(text.value_or(u""));
    }
    if (const auto frame = RowPart(row, STATUS_SPRITE)) {
        if (const auto widget = frame->Get<engine::UISprite>()) widget->spriteName = std::string(sprite);
    }
}

void ChurchTreatWindow::SetStatusWindowActivity(bool shown, int row) {
    if (const auto label = RowPart(row, STATUS_LABEL)) label->set_active(shown);
    if (const auto frame = RowPart(row, STATUS_SPRITE)) frame->set_active(shown);
}

// Shows one status per row and returns whether `kind` treats this member. The status being treated
// comes first, then death, curse and poison. A dead and cursed member shows the curse when curses
// are treated, but death in the other treatments. The row can be touched only if the status shown
// is the one being treated.
bool ChurchTreatWindow::CheckStatusAndSetWindow(int chara, eTreatKind kind, int row) {
    CUserData& party = Party();
    const int hp = party.GetHp(chara, GETUSER_PARAM_NOW);
    const bool cursed = user_param::NowCurseEquipAll(chara) != 0;
    const bool poisoned = party.CheckStatusInfo(chara, kPoisonBits);
    const bool deathMatch = kind == eTreatKind::Death && hp < 1;
    const bool curseMatch = kind == eTreatKind::Curse && cursed;
    const bool poisonMatch = kind == eTreatKind::Poison && poisoned;
    const auto show = [&](MaybeText text, std::string_view sprite, bool touch) {
        SetStatusWindow(text, sprite, row);
        SetStatusWindowActivity(true, row);
        SetEnabledListWindow(touch, row);
    };
    // A dead member is shown here under any treatment, unless a curse or poison that is being
    // treated takes precedence.
    if (hp <= 0 && !curseMatch && !poisonMatch) {
        show(MsgUtility::GetDeadString(), STATUS_SPRITE, deathMatch);
    } else if (cursed && !poisonMatch && !deathMatch) {
        show(MsgUtility::GetCurseEquipString(), ABNORMAL_SPRITE, curseMatch);
    } else if (!poisoned || deathMatch || curseMatch) {
        // Nothing is wrong with the member, so the status is hidden and the row darkened and
        // closed to touch.
        SetStatusWindowActivity(false, row);
        SetEnabledListWindow(false, row);
    } else {
        show(MsgUtility::GetPoisonString(), ABNORMAL_SPRITE, poisonMatch);
    }
    return deathMatch || curseMatch || poisonMatch;
}

// Must run after CheckStatusAndSetWindow, whose touch and brightness it refines for a row that
// needs treatment.
void ChurchTreatWindow::SetGoldString(int price, int row, bool needsTreatment) {
    const auto priceObject = RowPart(row, fmt::format("Label_GPoint{:02}", row + 1));
    const auto label = priceObject ? priceObject->Get<engine::UILabel>() : nullptr;
    if (label) {
        // Each row has its own price message, since the price goes into the value tag numbered
        // like the row: row 2 uses kPriceMessage + 2 and tag 2.
        SetLabelText(label.get(), needsTreatment ? kPriceMessage + row : kNoPriceMessage);
        SetTagValue(label.get(), row, price, true);
    }
    // Leaves the row closed to touch, as the status check set it.
    if (!needsTreatment) return;
    // Gold equal to the price is enough: with a price of 100, 99 is short and 100 is not.
    const bool short_ = user_param::GetPartyMoney() < price;
    if (const auto warning = RowPart(row, "Label_MoneyInsufficient")) {
        if (const auto tween = warning->Get<engine::TweenPosition>()) tween->Play(short_);
    }
    if (label) {
        // Darkens the price alone; the rest of the row stays bright, which sets an unaffordable
        // treatment apart from one that is not needed.
        for (engine::UIWidget* widget : priceObject->GetAllInTree<engine::UIWidget>(engine::Search::InactiveToo)) {
            colorChanger.ChangeBrightness(widget, short_ ? ColorChangerSettings::DEFAULT_DARKNESS_RATE() : 1.0f, false);
        }
    }
    if (const auto tag = Row(row)) GUIUtility::EnableObjectCollider(tag->object(), !short_);
}

// `prices` goes by party position, not by character id. A position without a known member has its
// row hidden, and its price is not read.
void ChurchTreatWindow::SetTreatList(const std::array<int, 4>& prices, eTreatKind kind) {
    CUserData& party = Party();
    for (int row = 0; row < kRows; ++row) {
        const int chara = party.GetPartyOrder(row);
        if (chara < 0 || chara >= static_cast<int>(FACE_SPRITE_NAME.size())) {
            SetListActivity(false, row);
            continue;
        }
        if (const auto face = RowPart(row, "face_01")) {
            if (const auto sprite = face->Get<engine::UISprite>())
                sprite->spriteName = std::string(FACE_SPRITE_NAME[static_cast<std::size_t>(chara)]);
        }
        if (const auto name = RowPart(row, NAME_LABEL)) {
            if (const auto label = name->Get<engine::UILabel>()) {
                SetLabelText(label.get(), kNameMessage);
                SetTagItem(label.get(), 0, menu_mes::GetKXCharacterNameID(chara), true);
            }
        }
        // Kept in a variable because the price step needs the answer, and the status step must be
        // finished before it.
        const bool needs = CheckStatusAndSetWindow(chara, kind, row);
        SetGoldString(prices[static_cast<std::size_t>(row)], row, needs);
    }
}

}  // namespace kx
