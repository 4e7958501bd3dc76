// The party record's operations on items and equipment.

#include "battle/action/btlitemdata.hpp"
#include "battle/core/ai_param.hpp"
#include "save/itemdata.hpp"
#include "save/user_data.hpp"
#include "save/user_param.hpp"

namespace kx {
namespace {

constexpr int kMaxSellCount = 255;

// Guards the index into SellItemCount, so DEF_ITEMLIST_MAX_NUM must not exceed that array's 512
// entries.
bool IsSellable(int item_no) { return item_no > 0 && item_no < itemdef::DEF_ITEMLIST_MAX_NUM; }

bool IsInPlace(int item_no, int equip_type) {
    return equip_type < 0 || user_param::equip_type_convert2(item_no) == equip_type;
}

// A filled slot of a character, or a stack of the bag.
std::optional<PICKUP_ITEMINFO> PickUp(const CPartyItemData& items, int holder, int pos) {
    const int item_no = items.GetItemListNo(holder, pos);
    if (item_no < 1) return std::nullopt;
    return PICKUP_ITEMINFO{.item_no = static_cast<int16_t>(item_no),
                           .list_pos = static_cast<int16_t>(pos),
                           .equip = items.CheckEquipListNo(holder, pos),
                           .num = holder == kBagHolder ? items.hukuro[pos].num : int16_t{1}};
}

enum class Counts { Without, With };

// Counting goes on after the list is full: with list_num 2 and five matches, two entries are
// written and 5 is returned, so a caller must cap its loop by its own list size. A negative
// list_num gives the count alone.
int ListItems(const CPartyItemData& items, int holder, std::span<PICKUP_ITEMINFO> list, int list_num, Counts counts,
              auto qualifies) {
    list = list.first(std::clamp(list_num, 0, engine::Count(list)));
    std::ranges::fill(list, PICKUP_ITEMINFO{});
    const int size = holder == kBagHolder ? CPartyItemData::kBagSize : CPartyItemData::kSlotCount;
    int count = 0;
    for (int pos = 0; pos < size; ++pos) {
        auto entry = PickUp(items, holder, pos);
        if (!entry || !qualifies(entry->item_no)) continue;
        if (counts == Counts::Without) entry->num = 0;
        if (count < engine::Count(list)) list[count] = *entry;
        ++count;
    }
    return count;
}

}  // namespace

int CUserData::GetItem(int cid, int item_no, int num) {
    item_no = static_cast<int16_t>(item_no);
    if (!itemdata::IsExistItem(item_no) || !IsHolderAtHand(cid)) return 0;
    SetBitGotItem(item_no);
    // The target is chosen once for the whole number. A member with one free slot is asked to take
    // all five of five items, and the rest is not passed on; with no free slot all five go to the
    // bag.
    return PartyItemData.GetItem(CheckItemSpaceNum(cid, item_no) > 0 ? cid : kBagHolder, item_no, num);
}

bool CUserData::IsHolderAtHand(int holder) const {
    // IsCharaId is needed because CheckCharaNowParty wraps ids modulo 32 and would take 32 for
    // character 0.
    return holder == kBagHolder || (IsCharaId(holder) && CheckCharaNowParty(holder));
}

int CUserData::CheckItemBagSpace(int item_no, bool avoid_dead) {
    for (int order = 0; order < kCharaCount; ++order) {
        const int cid = GetPartyOrder(order);
        // The line ends in -1 when characters are absent. avoid_dead concerns the members; the bag
        // below is the last resort either way.
        if (cid < 0 || (avoid_dead && GetHp(cid) < 1)) continue;
        if (CheckItemSpaceNum(cid, item_no) > 0) return cid;
    }
    return CountBagSpace(item_no) > 0 ? kBagHolder : -1;
}

int CUserData::CheckItemSpaceNum(int cid, int item_no) {
    if (cid == kBagHolder) return CountBagSpace(item_no);
    // A character's slot holds one item whatever its kind, so item_no matters for the bag alone,
    // where it selects the stack to be topped up.
    return IsCharaId(cid) ? CPartyItemData::kSlotCount - CountNumChara(cid) : 0;
}

int CUserData::CountBagSpace(int item_no) const {
    return CPartyItemData::kMaxStack - CountNumItemNo(kBagHolder, item_no);
}

int CUserData::IsHaveItem(int item_no) const {
    int total = 0;
    // Absent characters count too, while DeleteItem passes them over, so a total of 3 does not
    // promise that 3 can be removed.
    for (int holder = 0; holder <= kBagHolder; ++holder) total += CountNumItemNo(holder, item_no);
    return total;
}

int CUserData::DeleteItem(int item_no, int num) {
    for (int holder = 0; holder <= kBagHolder; ++holder) {
        // The result is taken as the number still to be removed: asked for 3, with 1 at the first
        // holder, the next one is asked for 2.
        if (IsHolderAtHand(holder)) num = PartyItemData.DeleteItem(holder, item_no, num);
    }
    return 0;
}

int CUserData::DeleteItem(int /*cid*/, int item_no, int num) { return DeleteItem(item_no, num); }

int CUserData::DeleteItem(int item_no, int num, int /*Dummy*/, int /*Dummy2*/) {
    for (int holder = 0; holder <= kBagHolder; ++holder) {
        if (!IsHolderAtHand(holder)) continue;
        const int before = CountNumItemNo(holder, item_no);
        PartyItemData.DeleteItem(holder, item_no, num);
        // A changed count shows that this holder had the item. The search ends there even if fewer
        // than num were removed; the remainder is not sought elsewhere.
        if (CountNumItemNo(holder, item_no) != before) return holder;
    }
    return -1;
}

int CUserData::DeleteItemOrder(int cid, int list_no, int num, bool pack) {
    return PartyItemData.DeleteItemOrder(cid, list_no, static_cast<int16_t>(num), pack);
}

int CUserData::EquipItem(int cid, int list_no) {
    if (!CheckCharaNowParty(cid)) return -1;
    // Read before equipping, since the arranging may move the item away from list_no and the curse
    // test below needs its number.
    const int item_no = PartyItemData.GetItemListNo(cid, list_no);
    const int place = PartyItemData.EquipItem(cid, list_no);
    ArrangeAfterEquip(cid);
    if (itemdata::IsCheckItemBit(item_no, itemdata::ITEMBIT_CURSE) != 0)
        SetStatusInfo(cid, ai_param::BTL_STATUS_CURSE, true);
    return place;
}

int CUserData::RemoveEquip(int cid, int list_no, bool chk_after_equip) {
    if (!CheckCharaNowParty(cid)) return -1;
    PartyItemData.RemoveEquip(cid, list_no);
    if (chk_after_equip) ArrangeAfterEquip(cid);
    LiftCurseIfFree(cid);
    return 1;
}

int CUserData::RemoveEquipType(int cid, int eq_type) {
    const int removed = PartyItemData.RemoveEquipType(cid, eq_type);
    ArrangeAfterEquip(cid);
    LiftCurseIfFree(cid);
    return removed;
}

void CUserData::ArrangeAfterEquip(int cid) {
    PartyItemData.CheckAfterEquip(cid);
    user_param::ItemListReload();
}

void CUserData::LiftCurseIfFree(int cid) {
    // Looks at what is still worn, so it has to run after the removal: with two cursed pieces,
    // taking off one leaves the curse. The query names no party, which ties it to the active one.
    if (user_param::NowCurseEquipAll(cid) == 0) SetStatusInfo(cid, ai_param::BTL_STATUS_CURSE, false);
}

bool CUserData::CheckNowEquip(int cid, int item_no) const {
    std::array<int, EQUIP_ITEM_NUM> worn;
    // worn has no initial values, so it is searched only after GetEquipItemNoList has reported a
    // non-zero result.
    return CheckCharaNowParty(cid) && PartyItemData.GetEquipItemNoList(cid, worn) != 0 &&
           std::ranges::count(worn, item_no) > 0;
}

int CUserData::CheckNowEquipCount(int item_no) const {
    int count = 0;
    for (int cid = 0; cid < kCharaCount; ++cid) count += CheckNowEquip(cid, item_no);
    return count;
}

int CUserData::CheckSwordType(int cid) const {
    if (!IsCharaId(cid)) return -1;
    const int weapon = GetNowEquipNo(cid, EQUIP_ITEM_SWORD);
    return weapon > 0 ? itemdata::GetWepEquipType(weapon) : WTYPE_NONE;
}

int CUserData::BtlActionRange(int cid) const {
    return btlitemdata::getItemBattleRange(GetNowEquipNo(cid, EQUIP_ITEM_WEAPON));
}

int CUserData::GetPersonItemInfo(int unit_id, std::span<PICKUP_ITEMINFO> list, int list_num) const {
    return ListItems(PartyItemData, unit_id, list, list_num, Counts::With, [](int) { return true; });
}

int CUserData::GetNowEquipEnableList(int unit_id, int equip_type, std::span<PICKUP_ITEMINFO> list, int list_num) const {
    return ListItems(PartyItemData, unit_id, list, list_num, Counts::Without,
                     [&](int item_no) { return IsInPlace(item_no, equip_type); });
}

int CUserData::GetNowEquipableList(int unit_id, int equip_type, std::span<PICKUP_ITEMINFO> list, int list_num) const {
    // unit_id is both the holder searched and the character tested, so this lists what a character
    // carries and may wear, not what it could wear from the bag.
    return ListItems(PartyItemData, unit_id, list, list_num, Counts::Without, [&](int item_no) {
        return IsInPlace(item_no, equip_type) && itemdata::CheckEquipItemChara(item_no, unit_id) != 0;
    });
}

bool CUserData::GetPersonItemInfoPos(int unit_id, int pos, PICKUP_ITEMINFO& arg_list) const {
    const auto entry = PickUp(PartyItemData, unit_id, static_cast<int16_t>(pos));
    arg_list = entry.value_or(PICKUP_ITEMINFO{});
    return entry.has_value();
}

void CUserData::SetBitGotItem(int item_no, bool flag) {
    if (item_no > 0) control_bitflag(GetItemBit, item_no, flag);
}

bool CUserData::CheckBitGotItem(int item_no) const { return item_no > 0 && check_bitflag(GetItemBit, item_no); }

int CUserData::AddSellItemCount(int item_no, int addVal) {
    if (!IsSellable(item_no)) return 0;
    // The sum is an int and is clamped before it is narrowed: 250 + 10 gives 255, where a uint8_t
    // would wrap to 4, and 3 - 5 gives 0.
    return SellItemCount[item_no] = static_cast<uint8_t>(std::clamp(SellItemCount[item_no] + addVal, 0, kMaxSellCount));
}

int CUserData::GetSellItemCount(int item_no) const { return IsSellable(item_no) ? SellItemCount[item_no] : 0; }

}  // namespace kx
