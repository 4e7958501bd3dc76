/*
 * Turns game data such as carried items, spells, skills, tactics and equipment into paged lists.
 * Each Apply method gathers or counts its source, gives it to an adapter where one is needed, and
 * leaves the rest to Filled, which makes the pages and has the adapter write the entries. The
 * methods that check the member's order return null when it is not valid, while a valid member
 * with nothing to list gets a list without pages.
 */
#include "ui/framework/list_utility.hpp"

#include "battle/ui/battle_tactics_list_page.hpp"
#include "menu/field/action_list_pages.hpp"
#include "menu/field/equipment_list_pages.hpp"
#include "menu/field/magic_spell_utility.hpp"
#include "menu/field/party_bag_list_pages.hpp"
#include "menu/legacy/fldcmd_item.hpp"
#include "save/item_utility.hpp"
#include "ui/framework/gui_utility.hpp"

namespace kx {
namespace {

// The last enumerator counts as an entry here; the battle list asks for one fewer and so leaves it
// out.
constexpr int kTacticsCount = static_cast<int>(PLAYER_AI_TYPE::NULL_) + 1;
constexpr int kEquipableItemsPerPage = 6;

template <class Kind>
Ref<ListPageData> Filled(AbstractGetSetListPage& adapter, const AbstractGetSetListPage::GetSourceData& source,
                         int count, int numPerPage) {
    // Kind decides which entry type every page is made of, so it has to match what the adapter
    // writes. A count of 0 makes no pages.
    const auto data = ListPageData::Create(ListUtility::GetNeedPage(count, numPerPage), numPerPage, &Kind::Create);
    adapter.SetListPageData(*data, source, count);
    return data;
}

template <class Adapter, class Kind>
Ref<ListPageData> CarriedItems(int charIndex, int records, int numPerPage) {
    // The record count is both the size of the buffer and the limit given to the query.
    auto items = ItemUtility::DimCreate<PICKUP_ITEMINFO>(records);
    const int count = ItemUtility::GetUserItemDataForPass(items, charIndex, records);
    Adapter adapter;
    adapter.SetUserItemList(charIndex, items);
    // The source points at the local adapter, which is enough because Filled finishes reading
    // before it returns.
    return Filled<Kind>(adapter, {&adapter, &Adapter::GetPickUpItemData}, count, numPerPage);
}

Ref<ListPageData> Tactics(int count, int numPerPage) {
    BattleTacticsListPage adapter;
    return Filled<ListDataOne>(adapter, {&adapter, &BattleTacticsListPage::GetAITypeListData}, count, numPerPage);
}

std::vector<int> UsableActions(decltype(GUIUtility::GetUsableMagicList) list, ListUtility::MagicListType type,
                               int charIndex) {
    constexpr std::array kRadius{ACTION_RADIUS::ALL, ACTION_RADIUS::FIELD, ACTION_RADIUS::BATTLE};
    // The type is used as a place in kRadius, so the order there must follow MagicListType. A type
    // outside it, like a query without a value, gives an empty list.
    if (!engine::HasIndex(kRadius, type)) return {};
    return list(charIndex, engine::At(kRadius, type)).value_or(std::vector<int>());
}

}  // namespace

int ListUtility::GetNeedPage(int totalDataCount, int numPerPage) {
    // Rounds up: 12 entries at 6 per page need 2 + 0 = 2 pages, 13 need 2 + 1 = 3, and 0 need
    // none. A page size below 1 gives 0 and avoids dividing by zero.
    return numPerPage < 1 ? 0 : totalDataCount / numPerPage + (totalDataCount % numPerPage > 0);
}

Ref<ListPageData> ListUtility::ApplyItemList(int charIndex, int numPerPage) {
    return CarriedItems<ToolItemListPage, ListItemOne>(charIndex, CPartyItemData::kSlotCount, numPerPage);
}

Ref<ListPageData> ListUtility::ApplyItemListForPass(int charIndex, int numPerPage) {
    // The page size is also the record limit, so the query is asked for no more than one page of
    // items.
    return CarriedItems<ItemForPassListPage, LisItemForPassOne>(charIndex, numPerPage, numPerPage);
}

Ref<ListPageData> ListUtility::ApplyPartyBagForPass(int numPerPage) {
    ItemForPassToBagListPage adapter;
    // No source is given and the count is fixed at 1, so there is a single page whatever the bag
    // holds, for any page size of at least 1.
    return Filled<LisItemForPassOne>(adapter, {}, 1, numPerPage);
}

Ref<ListPageData> ListUtility::ApplyItemListForBag(std::span<PARTYBAG_USER_ITEM_DATA> shiborikomiDat, int numPerPage,
                                                   std::span<const ITEMTYPE> narrowDownType) {
    // Only the first type is looked at: an empty span or a leading ITEMTYPE_NONE means no
    // narrowing.
    const bool narrowed = !narrowDownType.empty() && narrowDownType.front() != ITEMTYPE_NONE;
    // Runs before the adapter is filled, since its result decides how many entries of the caller's
    // buffer are listed.
    const int count =
        ItemUtility::HUKURO_SHIBORIKOMI_EXE(shiborikomiDat, narrowed ? std::optional(narrowDownType) : std::nullopt);
    PartyBagListPage adapter;
    adapter.SetNarrowDownItemData(shiborikomiDat);
    return Filled<ListPartyBagItemOne>(adapter, {&adapter, &PartyBagListPage::GetPartyBagNarrowDownItemData}, count,
                                       numPerPage);
}

Ref<ListPageData> ListUtility::ApplyBattleTacticsList(int numPerPage) { return Tactics(kTacticsCount, numPerPage); }

Ref<ListPageData> ListUtility::ApplyBattleTacticsListForBattle(int numPerPage) {
    return Tactics(kTacticsCount - 1, numPerPage);
}

Ref<ListPageData> ListUtility::ApplyMagicSpellList(MagicListType sortType, int charIndex, int numPerPage) {
    if (!GUIUtility::IsPlayerIndex(charIndex)) return nullptr;
    const auto spells = UsableActions(GUIUtility::GetUsableMagicList, sortType, charIndex);
    MagicSpellNoTouchEmptyListPage adapter;
    // The spells are kept in a local that outlives the adapter and the fill.
    adapter.SetPlayerMagicList(charIndex, spells);
    return Filled<ListMagicSpellOne>(adapter, {&adapter, &MagicSpellListPage::GetPlayerMagicListData},
                                     engine::Count(spells), numPerPage);
}

Ref<ListPageData> ListUtility::ApplySkillList(SkillListType sortType, int charIndex, int numPerPage) {
    if (!GUIUtility::IsPlayerIndex(charIndex)) return nullptr;
    const auto skills = UsableActions(GUIUtility::GetUsableSkillList, sortType, charIndex);
    AbilityListPage adapter;
    adapter.SetPlayerAbilityList(charIndex, skills);
    return Filled<ListAbilityOne>(adapter, {&adapter, &AbilityListPage::GetPlayerAbilityListData},
                                  engine::Count(skills), numPerPage);
}

Ref<ListPageData> ListUtility::ApplyRecallDestinationList(int numPerPage) {
    RecallDestinationListPage adapter;
    return Filled<ListRecallDestinationOne>(adapter, {&adapter, &RecallDestinationListPage::GetRecallDestinationData},
                                            MagicSpellUtility::CheckRecallDestination(0, 0), numPerPage);
}

Ref<ListPageData> ListUtility::ApplyCharacterEquipmentList(int charIndex) {
    if (!GUIUtility::IsPlayerIndex(charIndex)) return nullptr;
    const int unitId = GUIUtility::GetUnitIDByOrder(charIndex);
    std::array<PICKUP_ITEMINFO, EQUIP_ITEM_NUM> worn;
    for (int place = 0; place < EQUIP_ITEM_NUM; ++place) {
        worn[place].item_no = static_cast<std::int16_t>(kx_main::SaveData().UserData.GetNowEquipNo(unitId, place));
        // A place without a positive item number keeps its row, so row and equipment place stay
        // the same number. A worn item counts as one piece.
        if (worn[place].item_no > 0) worn[place].equip = worn[place].num = 1;
    }
    CharacterEquipmentList adapter;
    adapter.SetUserItemList(charIndex, worn);
    return Filled<ListItemOne>(adapter, {&adapter, &CharacterEquipmentList::GetPickUpItemData}, EQUIP_ITEM_NUM,
                               EQUIP_ITEM_NUM);
}

Ref<ListPageData> ListUtility::ApplyCharacterEquipableItemList(int charIndex, int /*itemtype*/) {
    if (!GUIUtility::IsPlayerIndex(charIndex)) return nullptr;
    CharacterEquipableItemNoTouchEmptyListPage adapter;
    // Reads a list shared with fldcmd_item, which must have been filled for this member
    // beforehand. With 7 items the result has 2 pages of 6.
    adapter.SetUserItemList(charIndex, fldcmd_item::g_PickUpList());
    return Filled<ListItemOne>(adapter, {&adapter, &CharacterEquipableItemListPage::GetPickUpItemData},
                               fldcmd_item::g_PickUpListNum(), kEquipableItemsPerPage);
}

}  // namespace kx
