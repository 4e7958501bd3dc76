/*
 * Shows the tactics that can be given to a member on a single page and passes the chosen one to
 * the strategy menu. SetListItems fills the page and disables the tactic already in force. A tap
 * shows the row's description and its button, and a second tap presses that button, which leads to
 * PressButtonChange. Once Result is decided, further taps are ignored.
 */
#include "battle/ui/battle_list_strategy.hpp"

#include "battle/ui/battle_command_routine.hpp"
#include "battle/ui/battle_utility.hpp"
#include "engine/scene/class.hpp"
#include "text/desc/description_msg.hpp"
#include "ui/framework/list_utility.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"

namespace kx {
namespace {

/// Every tactic but following orders: the list offers the first five.
constexpr int kRows = static_cast<int>(BattleTacticsListPage::index2PlayerAIType.size()) - 1;

}  // namespace

void BattleStrategyList::Describe(engine::Class<BattleStrategyList>& c) {
    c.Base<BattleListBase>();
    c.Operation("ActiveItemItem", &BattleStrategyList::ActiveItemItem);
    c.Operation("TwiceTapItem", &BattleStrategyList::TwiceTapItem);
    c.Operation("PressButtonChange", &BattleStrategyList::PressButtonChange);
}

void BattleStrategyList::SetListItems(int /*charIndex*/, BattleTactics nowTactics) {
    listPageData = ListUtility::ApplyBattleTacticsListForBattle(kRows);
    SetupCircularList(listPageData ? std::max(listPageData->totalPageNum(), 1) : 1, PageMax());
    _itemListPage = BattleTacticsNoTouchEmptyListPage();
    UIAreaItemPanelRadioButton* const panel = CurrentAreaItemPanel();
    // Without a panel or page data the list stops here, and ValidAreaItemNum keeps its earlier
    // value.
    if (!panel || !listPageData) return;
    BindPanel(panel);
    ClearRowCosts(*panel);
    _itemListPage.SetUIAreaItemPanelFromListPageData(*panel, *listPageData, 0);
    ValidAreaItemNum = kRows;
    if (nowTactics != BattleTactics::MeireiSasero) {
        // Rows start at 0 and lie one below the tactic's value: a tactic of value 3 disables row
        // 2. MeireiSasero is left out because the list has no row for it, and HasIndex drops
        // values that fall outside the panel.
        const int row = static_cast<int>(nowTactics) - 1;
        if (engine::HasIndex(panel->listItems, row)) panel->DisableListbaseItem(row, false);
    }
    panel->SetFirstActiveRadioButton(0);
}

void BattleStrategyList::ActiveItemItem() {
    // A decided choice must not be changed by a late tap, so neither the row nor the texts move
    // after it.
    if (Result->IsDecide()) return;
    BattleListBase::ActiveItemItem();
    BindPanel(CurrentAreaItemPanel());
    SetDescriptionText();
    SetButtonStyle();
    ShowWhat(false);
    ShowDescriptionWindow(true);
}

void BattleStrategyList::TwiceTapItem() {
    if (Result->IsDecide()) return;
    BindPanel(CurrentAreaItemPanel());
    PressLeftButton(_buttons);
}

void BattleStrategyList::PressButtonChange() {
    BindPanel(CurrentAreaItemPanel());
    const int type = itemListItem.GetListItemsOption();
    // The row holds a PLAYER_AI_TYPE while Result keeps a BattleTactics, hence the conversion. It
    // is stored before DecidePlayerStrategy so that the tactic is in place when the menu acts.
    Result->UseStrategyId(BattleUtility::ConvertTacticsType(static_cast<PLAYER_AI_TYPE>(type)));
    if (const Link<BattleCommandMenuStrategy> menu = BattleCommandMenuStrategy::Get()) menu->DecidePlayerStrategy();
    Result->IsDecide(true);
}

void BattleStrategyList::SetDescriptionText() {
    if (!itemListItem.IsValidSelect()) return;
    const auto type = static_cast<PLAYER_AI_TYPE>(itemListItem.GetListItemsOption());
    for (const Ref<CMessage>& mes : {GetDescriptionCMessageList(), GetDescriptionCMessagePartySelect()})
        if (mes) DescriptionMsg::Tactics(*mes, type);
}

void BattleStrategyList::SetButtonStyle() {
    if (!itemListItem.IsValidSelect() || !_buttons) return;
    _buttons->SetDecideButtonArrangement(BattleListButtons::Style::Button1);
    _buttons->SetActive(true);
    // The handler is given by name and has to match the name registered in Describe.
    SetActionButton(0, 0, kButtonMessages + MSG_ID_CHANGE, "PressButtonChange");
}

}  // namespace kx
