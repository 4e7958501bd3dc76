#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "save/party_def.hpp"

namespace kx {

/// One slot of a character. An item number below 1 means empty.
struct USER_PERSON_ITEM_DATA {
    int16_t item_no = 0;

    void Init() { *this = {}; }
    void CopyTo(USER_PERSON_ITEM_DATA& other) const { other = *this; }

    static void Stored(auto& c) {
        c.Name("USER_PERSON_ITEM_DATA");
        c.Field("item_no", &USER_PERSON_ITEM_DATA::item_no);
    }
};

/// One stack in the bag.
struct USER_ITEM_DATA {
    int16_t item_no = 0;
    int16_t num = 0;

    void Init() { *this = {}; }
    void CopyTo(USER_ITEM_DATA& other) const { other = *this; }

    static void Stored(auto& c) {
        c.Name("USER_ITEM_DATA");
        c.Field("item_no", &USER_ITEM_DATA::item_no);
        c.Field("num", &USER_ITEM_DATA::num);
    }
};

/// An entry of a filtered list of the bag.
struct PARTYBAG_USER_ITEM_DATA : USER_ITEM_DATA {
    int32_t hukuroIdx = 0;  // where it lies in the bag

    void Init() { *this = {}; }
};

/// An entry of an item list shown in a menu.
struct PICKUP_ITEMINFO {
    int16_t item_no = 0;
    int16_t list_pos = -1;  // the slot or bag entry it came from
    int16_t equip = 0;
    int16_t num = 0;

    static const PICKUP_ITEMINFO Zero;

    void Init() { *this = {}; }
    void CopyTo(PICKUP_ITEMINFO& dst) const { dst = *this; }
};
inline constexpr PICKUP_ITEMINFO PICKUP_ITEMINFO::Zero{.list_pos = 0};

/// The item chosen for a field command.
struct USECMD_ITEM_INFO {
    int32_t who = 0;      // the character who acts
    int32_t who_exe = 0;  // the holder of the item
    int32_t list_no = 0;
};

enum HUKURO_SEIRI : int32_t { HUKURO_SEIRI_CATEGORY, HUKURO_SEIRI_NAME };

/// The inventory: twelve slots for each character, the bag, and which slots are worn.
///
/// `cid` is a character id or, where the bag is mentioned, `kBagHolder`. Any other holder, and any slot or place out
/// of range, changes nothing and gives the operation's failure value. `CUserData` adds the rules of the party.
class CPartyItemData {
public:
    static constexpr int kSlotCount = 12;
    static constexpr int kBagSize = 396;
    static constexpr int kStoredBagSize = 480;  // the entries behind kBagSize are saved but never filled
    static constexpr int kMaxStack = 999;

    CPartyItemData() { Initialize(); }
    void Initialize();
    /// Empties one character or the bag.
    void InitItemList(int cid);
    void CopyTo(CPartyItemData& other) const { other = *this; }

    /// Empty for anything but a character.
    std::span<USER_PERSON_ITEM_DATA> GetItemAdr(int unit_id);
    std::span<const USER_PERSON_ITEM_DATA> GetItemAdr(int unit_id) const;
    /// All stored entries.
    std::span<USER_ITEM_DATA> GetItemAdrHukuro() { return hukuro; }
    /// The entries that can hold items.
    std::span<USER_ITEM_DATA> Bag() { return std::span(hukuro).first(kBagSize); }
    std::span<const USER_ITEM_DATA> Bag() const { return std::span(hukuro).first(kBagSize); }
    /// Null outside the list.
    static USER_PERSON_ITEM_DATA* GetItemListAdr(std::span<USER_PERSON_ITEM_DATA> baseList, int no);

    /// The item in a slot or bag entry; 0 for none.
    int GetItemListNo(int cid, int pos_no) const;
    /// A character's filled slots.
    int GetItemCount(int cid) const;
    /// Filled slots or bag entries. Packs a character's list first.
    int CountNumChara(int cid);
    /// How many of the item a character or the bag holds.
    int CountNumItemNo(int cid, int item_no) const;
    /// The first slot with the item before the first empty one, or -1.
    int SearchSameItemTopPos(int cid, int item_no) const;
    /// The first empty slot, or -1.
    int CheckItemSpace(int cid) const;
    /// The first slot whose item is not worn, or 0.
    int GetCursorTop(int unit_id, int mode) const;

    // Giving. Each returns how many were placed.
    int GetItem(int cid, int item_no);
    /// Also for the bag.
    int GetItem(int cid, int item_no, int num);
    int GetItemHukuro(int item_no, int num);
    /// Overwrites slot `list_pos` and leaves the marks; for the bag, adds one.
    int GetItemOrder(int cid, int item_no, int list_pos);

    /// Removes from a character or the bag and returns how many are still to remove. A bag without the item answers 0.
    int DeleteItem(int cid, int item_no, int del_num);
    /// Removes the last such item of a character; 1 when there was one.
    int DeleteItemOne(int cid, int item_no);
    /// Removes at one slot or bag entry; 1 on success. The mark of a worn slot stays: clear it first.
    int DeleteItemOrder(int cid, int listno, int item_num, bool pack);

    /// With the bag as both holders, brings entry `listpos_s` to the top. Always 0.
    int ExchangeItem(int id_s, int listpos_s, int id_d, int listpos_d);
    /// Closes the gaps of a character's list or of the bag; marks follow their items.
    void PackItem(int cid);
    /// Moves a character's unworn sortable items into the bag and returns how many.
    int SeiriItemPerson(int cid);
    /// Sorts the bag by a HUKURO_SEIRI order and returns how many stacks stand at another index than their sort id.
    int SeiriHukuro(int seiri_id);

    /// Wears a slot in its item's place, whoever may wear it. Returns the place, or -1.
    int EquipItem(int cid, int list_no);
    /// 1, also when the slot was not worn; -1 for anything but a character.
    int RemoveEquip(int cid, int list_no);
    /// 1 when something was taken off.
    int RemoveEquipType(int cid, int type);
    int RemoveEquipItem(int cid, int item_no);
    /// The slot worn in a place, or -1.
    int SearchNowEquip(int cid, int equip_item_type) const;
    /// The item worn in a place, or 0.
    int GetWornItem(int cid, int place) const { return GetItemListNo(cid, SearchNowEquip(cid, place)); }
    bool CheckEquipListNo(int cid, int list_no) const;
    /// Writes the item worn in each place, 0 for none; 1 on success.
    int GetEquipItemNoList(int cid, std::span<int, EQUIP_ITEM_NUM> item_no) const;
    /// Brings the worn items to the front of the list, in the order of their places.
    void CheckAfterEquip(int cid);

    void Repair();

    static void Stored(auto& c) {
        c.Name("CPartyItemData");
        c.Field("user_person_item_data", &CPartyItemData::user_person_item_data);
        c.Field("hukuro", &CPartyItemData::hukuro);
        c.Field("equip_list", &CPartyItemData::equip_list);
    }

    std::array<std::array<USER_PERSON_ITEM_DATA, kSlotCount>, kCharaCount> user_person_item_data{};
    std::array<USER_ITEM_DATA, kStoredBagSize> hukuro{};
    std::array<std::array<int16_t, EQUIP_ITEM_NUM>, kCharaCount> equip_list{};  // the worn slot, or -1

private:
    int DeleteFromBag(int item_no, int del_num);
    void OrderMismatchedMarks(int cid);
    bool MoveWornItemForward(int cid);
};

}  // namespace kx
