/*
 * Keeps the items of the characters and the bag, together with the marks that say what is worn. A
 * character's slot holds one item and a bag entry a stack, while `equip_list` names worn items by
 * slot number, so code that moves an item between slots must move its mark too. Giving runs
 * through `GetItem` to `GetItemOrder` or `GetItemHukuro`; removing runs through `DeleteItem` to
 * `DeleteItemOne` or `DeleteFromBag`, and `PackItem` then closes the gap. For a holder that is no
 * character `GetItemAdr` gives an empty span, so the loops over slots do nothing.
 */
#include "save/party_item_data.hpp"

#include "port/debug.hpp"
#include "save/itemdata.hpp"
#include "save/user_param.hpp"
#include "text/desc/msg_utility.hpp"

namespace kx {
namespace {

using user_param::EQUIP_OFF;

// Goes by the item number alone; the count of a bag stack plays no part.
constexpr auto IsFilled = [](const auto& entry) { return entry.item_no > 0; };

bool IsPlace(int place) { return place >= 0 && place < EQUIP_ITEM_NUM; }

}  // namespace

void CPartyItemData::Initialize() {
    for (int holder = 0; holder <= kBagHolder; ++holder) InitItemList(holder);
}

// Slots and marks are cleared together, so that no mark is left on an emptied slot. For the bag
// all 480 stored entries are cleared, not just the 396 in use.
void CPartyItemData::InitItemList(int cid) {
    if (cid == kBagHolder) hukuro = {};
    if (!IsCharaId(cid)) return;
    user_person_item_data[cid] = {};
    equip_list[cid].fill(EQUIP_OFF);
}

// `OrderMismatchedMarks` and `MoveWornItemForward` index the slots directly with a mark, so a
// loaded mark outside 0 to 11 has to become `EQUIP_OFF` first. Only the range is tested, not the
// kind of item in the slot.
void CPartyItemData::Repair() {
    for (auto& marks : equip_list) {
        std::ranges::replace_if(
            marks, [](int slot) { return slot < 0 || slot >= kSlotCount; }, EQUIP_OFF);
    }
}

std::span<USER_PERSON_ITEM_DATA> CPartyItemData::GetItemAdr(int unit_id) {
    if (!IsCharaId(unit_id)) return {};
    return user_person_item_data[unit_id];
}

std::span<const USER_PERSON_ITEM_DATA> CPartyItemData::GetItemAdr(int unit_id) const {
    if (!IsCharaId(unit_id)) return {};
    return user_person_item_data[unit_id];
}

USER_PERSON_ITEM_DATA* CPartyItemData::GetItemListAdr(std::span<USER_PERSON_ITEM_DATA> baseList, int no) {
    return engine::HasIndex(baseList, no) ? &baseList[no] : nullptr;
}

// `GetWornItem` passes `EQUIP_OFF` for a place with nothing worn; the range check turns that into
// 0.
int CPartyItemData::GetItemListNo(int cid, int pos_no) const {
    const auto itemAt = [&](auto list) { return engine::HasIndex(list, pos_no) ? list[pos_no].item_no : 0; };
    return cid == kBagHolder ? itemAt(Bag()) : itemAt(GetItemAdr(cid));
}

int CPartyItemData::GetItemCount(int cid) const {
    return static_cast<int>(std::ranges::count_if(GetItemAdr(cid), IsFilled));
}

int CPartyItemData::CountNumChara(int cid) {
    if (cid == kBagHolder) return static_cast<int>(std::ranges::count_if(Bag(), IsFilled));
    PackItem(cid);
    return GetItemCount(cid);
}

int CPartyItemData::CountNumItemNo(int cid, int item_no) const {
    if (cid != kBagHolder)
        return static_cast<int>(std::ranges::count(GetItemAdr(cid), item_no, &USER_PERSON_ITEM_DATA::item_no));
    // `GetItemHukuro` adds to an existing stack before it takes a new entry, so the first match
    // carries the whole count.
    const auto stack = std::ranges::find(Bag(), item_no, &USER_ITEM_DATA::item_no);
    return stack == Bag().end() ? 0 : stack->num;
}

int CPartyItemData::SearchSameItemTopPos(int cid, int item_no) const {
    const auto slots = GetItemAdr(cid);
    // Stopping at the first gap means that an item behind one is not found until the list is
    // packed.
    for (int slot = 0; slot < engine::Count(slots) && IsFilled(slots[slot]); ++slot) {
        if (slots[slot].item_no == item_no) return slot;
    }
    return -1;
}

int CPartyItemData::CheckItemSpace(int cid) const {
    const auto slots = GetItemAdr(cid);
    const auto space = std::ranges::find_if_not(slots, IsFilled);
    return space == slots.end() ? -1 : static_cast<int>(space - slots.begin());
}

int CPartyItemData::GetCursorTop(int unit_id, int /*mode*/) const {
    const auto slots = GetItemAdr(unit_id);
    for (int slot = 0; slot < engine::Count(slots); ++slot) {
        if (!IsFilled(slots[slot])) continue;
        // An item number unknown to the item data ends the search at the top row, even if that
        // slot is worn.
        if (!itemdata::IsExistItem(slots[slot].item_no)) return 0;
        if (!CheckEquipListNo(unit_id, slot)) return slot;
    }
    return 0;
}

// The id is tested here because `GetItemOrder` would accept the bag. A full list gives position
// -1, which `GetItemOrder` answers with 0.
int CPartyItemData::GetItem(int cid, int item_no) {
    return IsCharaId(cid) ? GetItemOrder(cid, item_no, CheckItemSpace(cid)) : 0;
}

int CPartyItemData::GetItem(int cid, int item_no, int num) {
    if (cid == kBagHolder) return GetItemHukuro(item_no, num);
    int placed = 0;
    while (placed < std::min(num, kSlotCount) && GetItem(cid, item_no) != 0) ++placed;
    return placed;
}

int CPartyItemData::GetItemHukuro(int item_no, int num) {
    const auto item = static_cast<int16_t>(item_no);
    if (num < 1 || item < 1) return 0;
    USER_ITEM_DATA* stack = user_param::SearchUSER_ITEM_DATA(item, hukuro, kBagSize);
    if (!stack) stack = user_param::SpaceUSER_ITEM_DATA(hukuro, kBagSize);
    if (!stack) return 0;

    // With 995 in the stack and `num` 10, 4 are added and 4 is returned; the other 6 do not open a
    // second stack. `num` is at least 1 here, which keeps the bounds of the clamp in order.
    const int added = std::clamp(kMaxStack - stack->num, 0, num);
    *stack = {item, static_cast<int16_t>(stack->num + added)};
    return added;
}

int CPartyItemData::GetItemOrder(int cid, int item_no, int list_pos) {
    if (cid == kBagHolder) return GetItemHukuro(item_no, 1);
    USER_PERSON_ITEM_DATA* slot = GetItemListAdr(GetItemAdr(cid), list_pos);
    if (!slot) return 0;
    slot->item_no = static_cast<int16_t>(item_no);
    return 1;
}

int CPartyItemData::DeleteItem(int cid, int item_no, int del_num) {
    int rest = static_cast<int16_t>(del_num);
    if (cid == kBagHolder) return DeleteFromBag(item_no, rest);
    while (rest > 0 && DeleteItemOne(cid, item_no) != 0) --rest;
    return rest;
}

int CPartyItemData::DeleteFromBag(int item_no, int del_num) {
    if (item_no < 1 || del_num < 1) return 0;
    USER_ITEM_DATA* stack = user_param::SearchUSER_ITEM_DATA(item_no, hukuro, kBagSize);
    if (!stack) return 0;

    // Negative when the stack holds more than is asked for. Removing 2 from 5 gives -3, so 3 stay
    // and 0 is returned; removing 8 from 5 gives 3, so the entry is emptied and 3 is returned.
    const int missing = del_num - stack->num;
    if (missing >= 0) {
        stack->Init();
    } else {
        stack->num = static_cast<int16_t>(-missing);
    }
    PackItem(kBagHolder);
    return std::max(missing, 0);
}

int CPartyItemData::DeleteItemOne(int cid, int item_no) {
    if (item_no < 1) return 0;
    const auto slots = GetItemAdr(cid);
    // From the back, so that with the same item in slots 0 and 5 the one in slot 5 goes first and
    // a worn one at the front is kept longest.
    for (int slot = engine::Count(slots) - 1; slot >= 0; --slot) {
        if (slots[slot].item_no != item_no) continue;
        // The mark must go before the packing below, or the item that moves up into this slot
        // would count as worn.
        RemoveEquip(cid, slot);
        return DeleteItemOrder(cid, slot, 1, true);
    }
    return 0;
}

// `item_num` matters only for the bag; a character's slot is emptied whatever it says. With `pack`
// false the other positions stay as they are, so a caller can go on using them.
int CPartyItemData::DeleteItemOrder(int cid, int listno, int item_num, bool pack) {
    if (cid == kBagHolder) {
        if (!engine::HasIndex(hukuro, listno)) return 0;
        USER_ITEM_DATA& stack = hukuro[listno];
        if (DebugDefs::CONSOLEM_LOG_OUT)
            Debug::Log("Discard item is ", MsgUtility::GetNameStringForItem(stack.item_no));
        const int left = stack.num - std::max(item_num, 0);
        if (left > 0) {
            stack.num = static_cast<int16_t>(left);
            return 1;
        }
        stack.Init();
    } else {
        if (GetItemListNo(cid, listno) < 1) return 0;
        user_person_item_data[cid][listno].Init();
    }
    if (pack) PackItem(cid);
    return 1;
}

int CPartyItemData::ExchangeItem(int id_s, int listpos_s, int id_d, int /*listpos_d*/) {
    if (id_s == kBagHolder && id_d == kBagHolder && engine::HasIndex(Bag(), listpos_s)) {
        // The entries above `listpos_s` each move down by one: A B C D with position 2 becomes C A
        // B D.
        std::rotate(hukuro.begin(), hukuro.begin() + listpos_s, hukuro.begin() + listpos_s + 1);
    }
    return 0;
}

// `target` is the next slot to fill and never passes `slot`, so the order of the items is kept.
// Filled slots 0, 2 and 5 end up as 0, 1 and 2.
void CPartyItemData::PackItem(int cid) {
    if (cid == kBagHolder) std::ranges::fill(std::ranges::remove_if(Bag(), std::not_fn(IsFilled)), USER_ITEM_DATA{});

    const auto slots = GetItemAdr(cid);
    int target = 0;
    for (int slot = 0; slot < engine::Count(slots); ++slot) {
        if (!IsFilled(slots[slot])) continue;
        if (slot != target) {
            // Read before `RemoveEquip` clears the mark; `EquipItem` can set it again only once
            // the item lies in its new slot.
            const bool worn = CheckEquipListNo(cid, slot);
            RemoveEquip(cid, slot);
            slots[target] = std::exchange(slots[slot], {});
            if (worn) EquipItem(cid, target);
        }
        ++target;
    }
}

int CPartyItemData::SeiriItemPerson(int cid) {
    if (!IsCharaId(cid)) return 0;
    int moved = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        USER_PERSON_ITEM_DATA& entry = user_person_item_data[cid][slot];
        if (CheckEquipListNo(cid, slot) || !itemdata::IsItemSort(entry.item_no)) continue;
        // The bag takes the item before the slot is emptied, so one that the bag refuses stays
        // with the character. Packing waits until after the loop, since it would shift slots not
        // yet visited.
        if (GetItemHukuro(entry.item_no, 1) == 0) continue;
        entry.Init();
        ++moved;
    }
    PackItem(cid);
    return moved;
}

int CPartyItemData::SeiriHukuro(int seiri_id) {
    struct Keyed {
        uint32_t sortId;  // unsigned, so that an item without one comes last
        USER_ITEM_DATA stack;
    };
    const ITEM_SEIRI order = seiri_id == HUKURO_SEIRI_NAME ? ITEM_SEIRI_AIUEO : ITEM_SEIRI_TYPE;
    std::vector<Keyed> stacks;
    for (const USER_ITEM_DATA& stack : Bag()) {
        if (IsFilled(stack))
            stacks.push_back({static_cast<uint32_t>(itemdata::GetItemSeitonID(stack.item_no, order)), stack});
    }
    std::ranges::stable_sort(stacks, {}, &Keyed::sortId);

    // The filled stacks were copied out above, so the bag can be emptied and written again from
    // the top.
    InitItemList(kBagHolder);
    int moves = 0;
    for (uint32_t index = 0; index < stacks.size(); ++index) {
        hukuro[index] = stacks[index].stack;
        if (stacks[index].sortId != index) ++moves;
    }
    return moves;
}

// The place comes from the item, and a mark already in that place is overwritten, which takes the
// former item off. An item without a place gives a negative result and changes no mark.
int CPartyItemData::EquipItem(int cid, int list_no) {
    if (!engine::HasIndex(GetItemAdr(cid), list_no)) return -1;
    const int place = user_param::equip_type_convert2(GetItemListNo(cid, list_no));
    if (place >= 0) equip_list[cid][place] = static_cast<int16_t>(list_no);
    return place;
}

int CPartyItemData::RemoveEquip(int cid, int list_no) {
    if (!IsCharaId(cid)) return -1;
    const auto mark = std::ranges::find(equip_list[cid], list_no);
    if (mark != equip_list[cid].end()) *mark = EQUIP_OFF;
    return 1;
}

int CPartyItemData::RemoveEquipType(int cid, int type) {
    // `SearchNowEquip` also answers `EQUIP_OFF` for a bad character or place, so this one test
    // guards the index below.
    if (SearchNowEquip(cid, type) == EQUIP_OFF) return 0;
    equip_list[cid][type] = EQUIP_OFF;
    return 1;
}

int CPartyItemData::RemoveEquipItem(int cid, int item_no) {
    for (int place = 0; place < EQUIP_ITEM_NUM; ++place) {
        if (GetWornItem(cid, place) == item_no) return RemoveEquipType(cid, place);
    }
    return 0;
}

int CPartyItemData::SearchNowEquip(int cid, int equip_item_type) const {
    return IsCharaId(cid) && IsPlace(equip_item_type) ? equip_list[cid][equip_item_type] : EQUIP_OFF;
}

// Without the range check, -1 would match the `EQUIP_OFF` of an empty place and count as worn.
bool CPartyItemData::CheckEquipListNo(int cid, int list_no) const {
    return engine::HasIndex(GetItemAdr(cid), list_no) && std::ranges::count(equip_list[cid], list_no) > 0;
}

int CPartyItemData::GetEquipItemNoList(int cid, std::span<int, EQUIP_ITEM_NUM> item_no) const {
    if (!IsCharaId(cid)) return 0;
    for (int place = 0; place < EQUIP_ITEM_NUM; ++place) item_no[place] = GetWornItem(cid, place);
    return 1;
}

// Each round makes at most one move forward. With the weapon in slot 3 and the shield in slot 0,
// the first round swaps the two, the second brings the shield from 3 to 1, and the third finds
// nothing to move.
void CPartyItemData::CheckAfterEquip(int cid) {
    if (!IsCharaId(cid)) return;
    // Sound marks need one round for each place. The bound is for marks left on the wrong kind of item.
    constexpr int kMaxRounds = EQUIP_ITEM_NUM * kSlotCount;
    for (int round = 0; round < kMaxRounds; ++round) {
        OrderMismatchedMarks(cid);
        if (!MoveWornItemForward(cid)) return;
    }
}

// Changes nothing while every mark points at an item of its own place.
void CPartyItemData::OrderMismatchedMarks(int cid) {
    auto& slots = user_person_item_data[cid];
    const auto placeOf = [&](int slot) { return user_param::equip_type_convert2(slots[slot].item_no); };
    for (int place = 0; place < EQUIP_ITEM_NUM; ++place) {
        for (int later = place + 1; later < EQUIP_ITEM_NUM; ++later) {
            // Read again for each pair, because a swap in an earlier step may have changed the
            // marks.
            const int first = equip_list[cid][place];
            const int second = equip_list[cid][later];
            if (first == EQUIP_OFF || second == EQUIP_OFF || placeOf(second) >= placeOf(first)) continue;
            // Both marks are dropped and then set from the items. If the weapon place marks a hat
            // in slot 4 and the hat place a weapon in slot 2, the swap puts the weapon in 4 and
            // the hat in 2, and each place then marks its own kind.
            equip_list[cid][place] = equip_list[cid][later] = EQUIP_OFF;
            user_param::SwapUSER_PERSON_ITEM_DATA(slots[first], slots[second]);
            EquipItem(cid, second);
            EquipItem(cid, first);
        }
    }
}

// Swaps the first worn item that stands too far back into its slot; false when there is none.
bool CPartyItemData::MoveWornItemForward(int cid) {
    auto& slots = user_person_item_data[cid];
    int target = 0;
    for (int16_t& mark : equip_list[cid]) {
        if (mark == EQUIP_OFF) continue;
        if (target < mark) {
            // Must be known before the swap: a worn item standing in `target` is pushed back to
            // `source`, and its mark has to follow it there.
            const bool targetWasWorn = CheckEquipListNo(cid, target);
            const int source = std::exchange(mark, EQUIP_OFF);
            user_param::SwapUSER_PERSON_ITEM_DATA(slots[source], slots[target]);
            EquipItem(cid, target);
            if (targetWasWorn) EquipItem(cid, source);
            user_param::PrintNowEquipList(cid, source, target);
            return true;
        }
        // Only places with something worn use up a slot, so empty places leave no gap at the
        // front.
        ++target;
    }
    return false;
}

}  // namespace kx
