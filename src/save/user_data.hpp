#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "port/types.hpp"
#include "save/bit_flags.hpp"
#include "save/party_def.hpp"
#include "save/party_item_data.hpp"
#include "save/persist_item.hpp"
#include "save/person_status_param.hpp"

namespace kx {

/// The party of one saved game: members and their order, status, items, gold, tactics, guests and the ship.
///
/// `cid`, `unit_id` and `chara_id` are character ids (for items also `kBagHolder`); `order` is a party position. An id
/// or index out of range changes nothing and gives 0 unless stated. Equipping works on the active root's party only.
class CUserData {
public:
    enum PTLINE : int32_t { PTLINE_INIT, PTLINE_DFLT };
    enum eGETPARTYLINEMODE : int32_t { GETPARTYLINE_NORMAL, GETPARTYLINE_SUBPLAYER };
    enum SKPRM : int32_t { SKPRM_UP_ATK, SKPRM_UP_DEF, SKPRM_UP_SPD, SKPRM_UP_MP, SKPRM_UP_VOLMAX };

    /// What one level-up gave.
    struct LEVELUP_INFO {
        std::array<int32_t, 2> hpmp{};
        std::array<int32_t, KX_PERSON_PARAM_STD_NUM> param{};
        int32_t bp = 0;  // skill points
    };

    using Line = std::span<int, kCharaCount>;
    using ConstLine = std::span<const int, kCharaCount>;
    /// Indexed by KX_PERSON.
    using Params = std::array<int, KX_PERSON_PARAM_NUM>;

    static constexpr int PLAYER_NAME_LEN = 16;  // UTF-16 units
    static constexpr PLAYER_AI_TYPE DEFAULT_PLAYER_AI_TYPE = PLAYER_AI_TYPE::BALANCE;
    static constexpr EQUIP_ITEM EQUIP_ITEM_SWORD = EQUIP_ITEM_WEAPON;
    static constexpr int USER_SKILL_EXTGET_SUDE = -2;  // as an item tried on: bare hands
    static constexpr int kMaxMoney = 99'999'999;

    CUserData() { Initialize(); }
    CUserData(const CUserData&) = delete;  // use CopyTo
    CUserData& operator=(const CUserData&) = delete;

    /// Keeps gold, bank gold, the ship position and a valid party line; puts all four characters into the party.
    void Initialize();
    void CopyTo(CUserData& other) const;

    const std::optional<std::u16string>& PlayerName() const { return m_playerName; }
    void set_PlayerName(std::optional<std::u16string> name);
    int Money() const { return m_money; }
    void set_Money(int money);
    int BankMoney() const { return m_bankMoney; }
    void set_BankMoney(int money);
    /// On the world field; y is dropped.
    Vec3 ShipPosition() const { return {ShipPos[0], 0.0f, ShipPos[1]}; }
    void set_ShipPosition(const Vec3& pos) { ShipPos = {pos.x, pos.z}; }
    /// The block at which the ship waits, until the field turns it into a position.
    const std::optional<std::string>& ShipBlock() const { return m_shipBlock; }
    /// An empty name is stored as none; any other also zeroes the position.
    void set_ShipBlock(std::optional<std::string> block);

    /// The name as it is shown; none for an unknown id.
    std::optional<std::u16string> GetName(int cid) const;
    /// The same, but the hero's name as it is stored.
    std::optional<std::u16string> GetNamePtr(int cid) const;

    // Members and the party line.

    /// PTLINE_DFLT: all four; otherwise the hero alone.
    void InitJoinParyChara(PTLINE init_type = PTLINE_INIT);
    void JoinPartyChara(int unit_id);
    void LeavePartyChara(int unit_id);
    /// The id is taken modulo 32.
    bool CheckCharaNowParty(int unit_id) const;
    int CheckCharaNowPartyAll() const { return PartyBit; }
    /// The member at a position, or -1. A position outside 0..3 is returned as it is.
    int GetPartyOrder(int order_no) const;
    /// The position of a member, or -1.
    int GetPartyOrderUnitID(int unit_id) const;
    /// Counting without the hero; -1 for none.
    int GetPartyOrderSubPlayer(int order_no) const;
    /// Null when there is no such character.
    KX_PERSON_STATUS_PARAM* GetUnitParamCharaID(int cid) { return IsCharaId(cid) ? &ParamData[cid] : nullptr; }
    const KX_PERSON_STATUS_PARAM* GetUnitParamCharaID(int cid) const {
        return IsCharaId(cid) ? &ParamData[cid] : nullptr;
    }
    KX_PERSON_STATUS_PARAM* GetUnitParamOrderID(int order) { return GetUnitParamCharaID(GetPartyOrder(order)); }
    /// The members in order, then -1. Without the hero, the entries behind the last one written stay.
    void GetNowPartyLine(Line line, eGETPARTYLINEMODE mode = GETPARTYLINE_NORMAL) const;
    /// Members and non-members alike.
    void GetPartyLine(Line line) const;
    /// Writes up to the first negative id, then repairs the line. The three setters return 1.
    int SetPartyLine(ConstLine line);
    /// Reorders the members only; the others keep their places.
    int SetPartyLine_New(ConstLine line);
    int SetPartyLineTop(int chara_id);
    /// A line that does not hold each character once becomes 0, 1, 2, 3.
    void CheckPartyLine();

    // Guests.

    void InitPartyNPC() { PartyNpc = {}; }
    void AddPartyNPC(int id);
    void DeletePartyNPC(int id);
    /// Copies the first `num` guests and returns how many there are in all.
    int GetPartyNPC(std::span<int> tbl, int num) const;

    /// A PLAYER_AI_TYPE value, unchecked.
    void SetTactics(int unit_id, int tactics);
    int GetTactics(int unit_id) const;

    /// Skill points not yet given to a line, clamped to 0..500.
    int GetRemainSkillPoint(int num) const;
    void SetRemainSkillPoint(int num, int point);

    // Items and equipment (user_data_items.cpp).

    /// Gives items to a member or the bag and returns how many were placed. A member with no free slot passes all of
    /// them on to the bag; otherwise what does not fit is not given.
    int GetItem(int cid, int item_no, int num);
    /// The first holder with room for the item, members first, or -1.
    int CheckItemBagSpace(int item_no, bool avoid_dead);
    int CheckItemSpaceNum(int cid, int item_no);
    int CountBagSpace(int item_no) const;
    int CountNumItemNo(int cid, int item_no) const { return PartyItemData.CountNumItemNo(cid, item_no); }
    int CountNumChara(int cid) { return PartyItemData.CountNumChara(cid); }
    /// How many all holders have together, in the party or not.
    int IsHaveItem(int item_no) const;
    /// Removes from the members, by id, and then from the bag. Always 0.
    int DeleteItem(int item_no, int num);
    /// The same: the holder is ignored, and scripts rely on that.
    int DeleteItem(int cid, int item_no, int num);
    /// Removes from the first holder that has the item, and returns that holder or -1.
    int DeleteItem(int item_no, int num, int Dummy, int Dummy2);
    int DeleteItemOrder(int cid, int list_no, int num, bool pack = true);

    /// The place now worn, or -1. These three keep the list's order and the curse in step.
    int EquipItem(int cid, int list_no);
    /// 1, or -1 for a character who is not in the party.
    int RemoveEquip(int cid, int list_no, bool chk_after_equip = true);
    int RemoveEquipType(int cid, int eq_type);
    bool CheckEquipListNo(int cid, int list_no) const { return PartyItemData.CheckEquipListNo(cid, list_no); }
    /// The item worn in a place, or 0.
    int GetNowEquipNo(int cid, int equip_type) const { return PartyItemData.GetWornItem(cid, equip_type); }
    /// Whether a member of the party wears the item.
    bool CheckNowEquip(int cid, int item_no) const;
    int CheckNowEquipCount(int item_no) const;
    /// The EQUIPTYPE of the worn weapon; -1 for anything but a character.
    int CheckSwordType(int cid) const;
    int BtlActionRange(int cid) const;

    // Each list is reset and filled up to `list_num` entries; the result is the full count, which may be larger.
    int GetPersonItemInfo(int unit_id, std::span<PICKUP_ITEMINFO> list, int list_num) const;
    /// The items that belong in a place; all items for a negative one.
    int GetNowEquipEnableList(int unit_id, int equip_type, std::span<PICKUP_ITEMINFO> list, int list_num) const;
    /// Of those, the ones that the character may wear.
    int GetNowEquipableList(int unit_id, int equip_type, std::span<PICKUP_ITEMINFO> list, int list_num) const;
    /// False for an empty slot.
    bool GetPersonItemInfoPos(int unit_id, int pos, PICKUP_ITEMINFO& arg_list) const;

    int SeiriCharaItem(int cid) { return PartyItemData.SeiriItemPerson(cid); }
    int SeiriHukuro(int hukuro_seiri_flag) { return PartyItemData.SeiriHukuro(hukuro_seiri_flag); }

    /// Whether an item has ever been obtained.
    void SetBitGotItem(int item_no, bool flag = true);
    bool CheckBitGotItem(int item_no) const;
    /// Clamps to 0..255 and returns the new count.
    int AddSellItemCount(int item_no, int addVal);
    int GetSellItemCount(int item_no) const;

    // Parameters and levels (user_data_params.cpp).

    /// The level index; with `get_type` 1 the level as shown.
    int GetLevel(int cid, int get_type = 0) const;
    /// The base values or, with `equip_add`, those with skills and equipment, `check_item_no` being tried on.
    bool GetCharaParam(int cid, Params& vol, bool equip_add, int check_item_no = -1) const;
    int GetCharaParamOne(int cid, int para_type, bool equip_add, int check_item_no = -1) const;
    /// What the weapon line `now_skill_id` and the personal line grant: the largest bonus of each SKPRM slot into
    /// `vol`, which may be empty, and the special bits into `bit`.
    bool GetCharaParamSkill(int chara_id, SKILL_INDEX_ID now_skill_id, std::span<int> vol, int& bit) const;
    bool GetEquipParam(int cid, Params& vol, int check_item_no = -1) const;
    bool GetEquipParamRemoveType(int cid, Params& vol, int remove_type) const;
    SKILL_INDEX_ID GetActiveWeaponSkillType(int unit_id) const;

    /// The effective maximum or the current value. Asking lowers a stored value that exceeds the maximum.
    int GetHp(int cid, GETUSER_PARAM type = GETUSER_PARAM_NOW) { return ReadGauge(cid, KX_PERSON_PARAM_HPMAX, type); }
    int GetHpMax(int cid) { return GetHp(cid, GETUSER_PARAM_MAX); }
    int GetHpMaxOrg(int cid) const;
    int GetHpMaxDiff(int cid) { return GetHpMax(cid) - GetHpMaxOrg(cid); }
    /// The stored value as it stands.
    int GetHpNowEasy(int cid) const;
    int AddHp(int cid, int addVal) { return AddToGauge(cid, KX_PERSON_PARAM_HPMAX, addVal); }
    /// Against the base maximum; 1 for an unknown id.
    float CheckHpRate(int cid) const;
    bool IsLive(int cid) const { return GetHpNowEasy(cid) > 0; }
    int GetMp(int cid, GETUSER_PARAM type = GETUSER_PARAM_NOW) { return ReadGauge(cid, KX_PERSON_PARAM_MPMAX, type); }
    int GetMpMax(int cid) { return GetMp(cid, GETUSER_PARAM_MAX); }
    int GetMpMaxOrg(int cid) const;
    int GetMpMaxDiff(int cid) { return GetMpMax(cid) - GetMpMaxOrg(cid); }
    int AddMp(int cid, int addVal) { return AddToGauge(cid, KX_PERSON_PARAM_MPMAX, addVal); }
    /// What a spell costs; skills lower it unless `type` is 0. A cost of 255 takes all MP. -1 for an unknown id.
    int GetUseMp(int cid, int use_mp, int type, int curr_mp = -1) const;

    uint32_t AddExp(int cid, int add);
    /// The hero never takes the curse.
    int64_t SetStatusInfo(int cid, int64_t st, bool orflag);
    bool CheckStatusInfo(int cid, int64_t st) const;
    /// `bit` is a mask.
    void LearnSpell(int unit_id, int bit);
    bool IsLearningSpell(int unit_id, int bit) const;
    /// The points in skill line `type`.
    int GetSkillParam(int unit_id, int type) const;
    void SetSkillParam(int unit_id, int type, int vol);
    int GetActiveWeaponSkillParam(int unit_id) const { return GetSkillParam(unit_id, 1); }
    bool CheckTansyEnableSword(int item_no) const;

    /// Raises the level and the base values only: no experience, healing or spells. `inf` may be null.
    bool LevelUp(int unit_id, LEVELUP_INFO* inf);
    // Each returns the new value and leaves in `add_val` what was really added. Current HP and MP never change.
    int GrowUpHpMax(int cid, int& add_val, bool /*with_hp*/ = false) {
        return GrowUp(cid, KX_PERSON_PARAM_HPMAX, add_val);
    }
    int GrowUpMpMax(int cid, int& add_val, bool /*with_mp*/ = false) {
        return GrowUp(cid, KX_PERSON_PARAM_MPMAX, add_val);
    }
    int GrowUpPower(int cid, int& add_val) { return GrowUp(cid, KX_PERSON_PARAM_POWER, add_val); }
    int GrowUpSpeed(int cid, int& add_val) { return GrowUp(cid, KX_PERSON_PARAM_SPEED, add_val); }
    int GrowUpMamori(int cid, int& add_val) { return GrowUp(cid, KX_PERSON_PARAM_MAMORI, add_val); }
    int GrowUpWisdom(int cid, int& add_val) { return GrowUp(cid, KX_PERSON_PARAM_WIZDOM, add_val); }
    int GrowUpLuck(int cid, int& add_val) { return GrowUp(cid, KX_PERSON_PARAM_LUCK, add_val); }

    void Repair();

    static void Stored(auto& c) {
        c.Name("CUserData");
        c.Field("m_playerName", &CUserData::m_playerName);
        c.Field("m_money", &CUserData::m_money);
        c.Field("m_partyBit", &CUserData::PartyBit);
        c.Field("m_partyOrder", &CUserData::PartyOrder);
        c.Field("m_partyNpc", &CUserData::PartyNpc);
        c.Field("m_paramData", &CUserData::ParamData);
        c.Field("m_partyItemData", &CUserData::PartyItemData);
        c.Field("m_battleTactics", &CUserData::BattleTactics);
        c.Field("m_bankMoney", &CUserData::m_bankMoney);
        c.Field("m_shipPosition", &CUserData::ShipPos);
        c.Field("m_shipBlock", &CUserData::m_shipBlock);
        c.Field("m_remainSkillPoint", &CUserData::RemainSkillPoint);
        c.Field("m_persistItem", &CUserData::PersistItem);
        c.Field("m_getItemBit", &CUserData::GetItemBit);
        c.Field("m_sellItemCount", &CUserData::SellItemCount);
        c.Null("_GetCharaParamSkill_sts_skill");
        c.Null("_GetCharaParamSkill_skl");
    }

    uint16_t PartyBit = 0;                          // bit n: character n is in the party
    std::array<int16_t, kCharaCount> PartyOrder{};  // each character once, member or not
    std::array<int32_t, 8> PartyNpc{};              // guest ids, 0 in a free slot
    std::array<KX_PERSON_STATUS_PARAM, kCharaCount> ParamData{};
    CPartyItemData PartyItemData;
    std::array<int8_t, kCharaCount> BattleTactics{};
    std::array<float, 2> ShipPos{};  // x, z
    std::array<int32_t, kCharaCount> RemainSkillPoint{};
    CPersistItem PersistItem;
    BitFlags<512> GetItemBit{};
    std::array<uint8_t, 512> SellItemCount{};

private:
    int ReadGauge(int cid, KX_PERSON maximum, GETUSER_PARAM type);
    int AddToGauge(int cid, KX_PERSON maximum, int addVal);
    int GrowUp(int cid, KX_PERSON id, int& add_val);
    /// The bag, or a character who is in the party.
    bool IsHolderAtHand(int holder) const;
    void ArrangeAfterEquip(int cid);
    void LiftCurseIfFree(int cid);

    std::optional<std::u16string> m_playerName;
    int32_t m_money = 0;
    int32_t m_bankMoney = 0;
    std::optional<std::string> m_shipBlock;
};

}  // namespace kx
