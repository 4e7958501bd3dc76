/*
 * Answers questions about the party of the active save root and makes small changes to it, such as
 * healing. Members are addressed by character id or by party position, which GetPartyCharaID turns
 * into an id. Moving a newly equipped item takes two calls: PrintNowEquipList notes the slot in a
 * record shared by all characters, and ItemListReload later does the swaps and uses up the note.
 */
#include "save/user_param.hpp"

#include "app/field/kx_main_save.hpp"
#include "battle/core/ai_param.hpp"

namespace kx::user_param {
namespace {

CUserData& Party() { return kx_main::SaveData().UserData; }

EQUIP_SORT& PendingSort() { return engine::Immortal<EQUIP_SORT>(); }

int LookUp(std::span<const int> table, int index) { return engine::HasIndex(table, index) ? table[index] : -1; }

USER_ITEM_DATA* FindStack(std::span<USER_ITEM_DATA> top, int num, auto matches) {
    // The count is clamped to the span, so a negative one searches nothing and one that is too
    // large stops at the end.
    top = top.first(std::clamp(num, 0, engine::Count(top)));
    const auto stack = std::ranges::find_if(top, matches, &USER_ITEM_DATA::item_no);
    return stack == top.end() ? nullptr : &*stack;
}

bool IsPosition(int no) { return no >= 0 && no < kCharaCount; }

void Revive(int unit_id, int hp) {
    Party().AddHp(unit_id, hp);
    Party().SetStatusInfo(unit_id, ai_param::BTL_STATUS_DEAD, false);
}

}  // namespace

// clang-format off
constexpr std::array<std::u16string_view, 40> main_chara_name = {
    u"しゅじんこう", u"ブルモ", u"タンジー", u"オーヴェル",  // p2j
    u"Hero", u"Brumo", u"Tansy", u"Orvel",                 // eng
    u"Held", u"Brumo", u"Tansy", u"Orvel",                 // ger
    u"H<'e>ros", u"Brumo", u"Tansy", u"Orvel",             // fre
    u"Eroe", u"Brumo", u"Tansy", u"Orvel",                 // ita
    u"H<'e>roe", u"Brumo", u"Tansy", u"Orvel",             // spa
    u"しゅじんこう", u"ブルモ", u"タンジー", u"オーヴェル",  // jpn
    u"しゅじんこう", u"ブルモ", u"タンジー", u"オーヴェル",  // kan
    u"しゅじんこう", u"ブルモ", u"タンジー", u"オーヴェル",  // han
    u"しゅじんこう", u"ブルモ", u"タンジー", u"オーヴェル",  // kor
};
// clang-format on

constexpr std::array<int, 19> CheckTansyEnableSwordTbl = {3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                          13, 14, 15, 16, 17, 18, 19, 20, 353};

USER_ITEM_DATA* SearchUSER_ITEM_DATA(int item_no, std::span<USER_ITEM_DATA> top, int num) {
    return FindStack(top, num, [&](int held) { return held == item_no; });
}

USER_ITEM_DATA* SpaceUSER_ITEM_DATA(std::span<USER_ITEM_DATA> top, int num) {
    // Numbers below 1 count as empty. Init wipes what is left in the entry before the caller fills
    // it.
    USER_ITEM_DATA* space = FindStack(top, num, [](int held) { return held < 1; });
    if (space) space->Init();
    return space;
}

// The effect type is the index into the table, and types may share a parameter: 1 and 5 both give
// 0, 3 and 6 both give 2. Types 0 and 8 have none.
int convert_userparam_voltype(int effective_type) {
    constexpr int kParams[] = {-1, 0, 1, 2, 3, 0, 2, 4, -1, 5, 6};
    return LookUp(kParams, effective_type);
}

int equip_param_convert(int equip_type) {
    constexpr int kParams[] = {KX_PERSON_PARAM_POWER, KX_PERSON_PARAM_MAMORI, KX_PERSON_PARAM_MAMORI,
                               KX_PERSON_PARAM_MAMORI, KX_PERSON_PARAM_MAMORI};
    return LookUp(kParams, equip_type);
}

int equip_type_convert(int item_src_type) {
    constexpr int kPlaces[] = {
        -1, EQUIP_ITEM_WEAPON, EQUIP_ITEM_DRESS, EQUIP_ITEM_SHIELD, EQUIP_ITEM_HAT, EQUIP_ITEM_ACCES};
    return LookUp(kPlaces, item_src_type);
}

int equip_type_convert2(int item_no) { return equip_type_convert(itemdata::GetItemType(item_no)); }

const EQUIP_SORT& Equip_Sort() { return PendingSort(); }

void EquipSort_InitStruct() { PendingSort() = {}; }

void PrintNowEquipList(int cid, int now, int /*now_set*/) {
    int worn = 0;
    for (int place = 0; place < EQUIP_ITEM_NUM; ++place) worn += Party().GetNowEquipNo(cid, place) > 0;
    PendingSort() = {.Chr_ID = cid, .PurgeItemListID = now, .EquipNum = worn, .EquipReload = EQUIP_RELOAD_ON};
}

// Moves the noted item up by swapping neighbours, which keeps the order of the items it passes.
// With slot 6 and 2 worn items the swaps are 6-5, 5-4, 4-3 and 3-2: the item ends in slot 2, right
// behind slots 0 and 1, and the old slots 2 to 5 move down by one.
void ItemListReload() {
    EQUIP_SORT& sort = PendingSort();
    // The flag is cleared before the slot is checked, so a note with a bad slot is dropped, not
    // retried.
    if (std::exchange(sort.EquipReload, EQUIP_RELOAD_OFF) != EQUIP_RELOAD_ON) return;
    const auto slots = Party().PartyItemData.GetItemAdr(sort.Chr_ID);
    if (!engine::HasIndex(slots, sort.PurgeItemListID)) return;
    for (int slot = sort.PurgeItemListID; slot > sort.EquipNum; --slot)
        SwapUSER_PERSON_ITEM_DATA(slots[slot], slots[slot - 1]);
}

// The steps run in a fixed order and later ones see what earlier ones did: with options 16 + 8 a
// fallen member is revived with 1 HP, then counts as living for the inn step and is filled up.
void HealPartyAllParam(int unit_id, int recv_option) {
    CUserData& party = Party();
    if (!IsCharaId(unit_id) || !party.CheckCharaNowParty(unit_id)) return;

    if (recv_option & UNIT_PARAM_RCV_RECOVER_HP1 && party.GetHp(unit_id) < 1) Revive(unit_id, 1);
    // Half is rounded up: a maximum of 25 gives 13, and a maximum of 1 still gives 1 instead of 0.
    if (recv_option & UNIT_PARAM_RCV_RECOVER_HPHALF && party.GetHp(unit_id) < 1)
        Revive(unit_id, (party.GetHpMax(unit_id) + 1) / 2);
    if (recv_option & UNIT_PARAM_RCV_HP) Revive(unit_id, kMaxParam);
    if (recv_option & UNIT_PARAM_RCV_MP) party.AddMp(unit_id, kMaxParam);
    if (recv_option & UNIT_PARAM_RCV_STS) party.ParamData[unit_id].SetState(0);
    if (recv_option & UNIT_PARAM_RCV_INN && party.GetHp(unit_id) > 0) {
        party.AddHp(unit_id, kMaxParam);
        party.AddMp(unit_id, kMaxParam);
    }
    // This must stay last, because SetState(0) above wipes the status, and the curse has to hold
    // while the item is worn. It runs for any option, even 0.
    if (NowCurseEquipAll(unit_id) > 0) party.SetStatusInfo(unit_id, ai_param::BTL_STATUS_CURSE, true);
}

void HealPartyAllParamAll(int recv_option) {
    for (int cid = 0; cid < kCharaCount; ++cid) HealPartyAllParam(cid, recv_option);
}

bool NowCurseEquip(int unit_id, int equip_type, bool p1_check_off) {
    if (unit_id == kHeroId && !p1_check_off) return false;
    return itemdata::IsCheckItemBit(Party().GetNowEquipNo(unit_id, equip_type), itemdata::ITEMBIT_CURSE) != 0;
}

// Passing false leaves the hero out, so for kHeroId the count is 0 whatever is worn.
int NowCurseEquipAll(int unit_id) {
    int count = 0;
    for (int place = 0; place < EQUIP_ITEM_NUM; ++place) count += NowCurseEquip(unit_id, place, false);
    return count;
}

bool CheckPartyPoisonStatus() {
    constexpr int64_t kPoisoned = ai_param::BTL_STATUS_POISON | ai_param::BTL_STATUS_POISON_HIGH;
    CUserData& party = Party();
    for (int cid = 0; cid < kCharaCount; ++cid) {
        // The status comes first because this runs on every step, and asking for HP sums up the equipment.
        if (party.CheckStatusInfo(cid, kPoisoned) && party.CheckCharaNowParty(cid) && party.GetHp(cid) > 0) return true;
    }
    return false;
}

int GetPartyMoney() { return Party().Money(); }

int CheckNowPartyExistNum() { return CheckPartyExistNumOnSaveData(kx_main::SaveData()); }

int CheckPartyExistNumOnSaveData(const CKxSaveData& svd) {
    int count = 0;
    for (int cid = 0; cid < kCharaCount; ++cid) count += svd.UserData.CheckCharaNowParty(cid);
    return count;
}

bool CheckCharaNowParty(int unit_id) { return Party().CheckCharaNowParty(unit_id); }

int GetPartyCharaID(int no, int /*livecheck*/) { return Party().GetPartyOrder(no); }

int GetPartyHp(int no) { return Party().GetHp(GetPartyCharaID(no)); }

// The range test comes first, so a number outside 0 to 3 gives false and does not count as a
// fallen member.
bool CheckPartyStatus(int no) { return IsPosition(no) && GetPartyHp(no) < 1; }

// The result is a character id, not a position. kHeroId also stands for nobody alive;
// GetPlayerLiveNum tells the two cases apart.
int GetPartyLiveTop() {
    Party().CheckPartyLine();
    for (int no = 0; no < kCharaCount; ++no) {
        if (GetPartyHp(no) > 0) return GetPartyCharaID(no);
    }
    return kHeroId;
}

int GetPlayerLiveNum() {
    int count = 0;
    for (int no = 0; no < kCharaCount; ++no) count += GetPartyHp(no) > 0;
    return count;
}

std::optional<std::u16string> GetCharacterPartyName(int party_id) {
    return IsPosition(party_id) ? Party().GetName(GetPartyCharaID(party_id)) : u"";
}

std::u16string GetNameregistUnit(int unit_id) { return Party().GetName(unit_id).value_or(u""); }

void DebugGetItem(CPartyItemData& itemman, int patturnNo) {
    struct Outfit {
        std::vector<int> items;
        int worn = 0;  // how many of them, from the front
    };
    using Pattern = std::array<Outfit, kCharaCount>;
    const Pattern plain = {{
        {{1, 31, 4, 40, 3, 180, 49}},
        {{57, 58, 64, 56, 66, 71, 67, 180}},
        {{88, 123, 124, 125, 116, 108, 114, 195, 243}},
        {{23, 88, 98, 343}},
    }};
    const Pattern equipped = {{
        {{45, 133, 176, 188, 282, 274, 261, 68, 7, 54}, 4},
        {{71, 132, 182, 189, 274, 261, 261, 87, 62, 67}, 4},
        {{76, 119, 165, 195, 243, 298, 34, 95, 116, 123, 124, 114}, 5},
        {{24, 139, 168, 342, 274, 261, 98, 89, 99, 118}, 4},
    }};
    const bool equip = patturnNo == 1;
    for (int cid = 0; cid < kCharaCount; ++cid) {
        const Outfit& outfit = (equip ? equipped : plain)[cid];
        itemman.InitItemList(cid);
        for (const int item_no : outfit.items) itemman.GetItem(cid, item_no);
        // The slots are taken as indexes of the items just added, so the list must be emptied
        // first and filled in order, worn items in front. In pattern 1, character 0 wears 45, 133,
        // 176 and 188.
        for (int slot = 0; slot < outfit.worn; ++slot) itemman.EquipItem(cid, slot);
    }
    if (equip) itemman.GetItemHukuro(itemdef::kStartingItem, 1);
}

}  // namespace kx::user_param
