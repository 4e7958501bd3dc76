// The party record's operations on one character's parameters, HP and MP, spells and levels.

#include "battle/core/ai_param.hpp"
#include "save/itemdata.hpp"
#include "save/player_grow.hpp"
#include "save/user_data.hpp"
#include "save/user_param.hpp"

namespace kx {
namespace {

// By the `para_type` of a skill entry: the SKPRM slot of its value or, where that is -1, its special bit.
constexpr std::array<int, 13> conv_tbl_for_GetCharaParamSkill = {-1, 0, 1, 2, 3, -1, -1, -1, -1, -1, -1, -1, -1};
// A type gives either a slot or a bit, and 0 gives neither: type 3 maps to slot 2, type 6 to slot
// -1 and bit 2. The two tables have to be changed together.
constexpr std::array<int, 13> conv_tbl_bit_for_GetCharaParamSkill = {0, 0, 0, 0, 0, 1, 2, 4, 8, 16, 32, 64, 128};

// These three masks repeat the table's entries for types 6, 7 and 12 and have to follow a change
// there.
constexpr int kThreeQuarterMpBit = 2;
constexpr int kHalfMpBit = 4;
constexpr int kTansySwordBit = 128;

// Two pieces of equipment whose drawbacks the item table cannot express.
constexpr int kMpHalvingAccessory = 249;
constexpr int kAttackCancellingHat = 219;

// The parameter that each of an item's values adds to.
constexpr std::array<KX_PERSON, ITEMVAL_NUM> kItemValueParams = {KX_PERSON_PARAM_POWER, KX_PERSON_PARAM_MAMORI,
                                                                 KX_PERSON_PARAM_SPEED, KX_PERSON_PARAM_WIZDOM,
                                                                 KX_PERSON_PARAM_HPMAX, KX_PERSON_PARAM_MPMAX};

void AddItemValues(CUserData::Params& vol, int item_no) {
    const ITEM_EFFECT_VALUE effect = itemdata::GetItemEffectiveValue(item_no);
    for (int index = 0; index < ITEMVAL_NUM; ++index) vol[kItemValueParams[index]] += effect.value[index];
}

void AddSkillBonus(const LEARN_SKILL_INFO& entry, std::span<int> vol, int& bit) {
    if (!engine::HasIndex(conv_tbl_for_GetCharaParamSkill, entry.para_type)) return;
    bit |= conv_tbl_bit_for_GetCharaParamSkill[entry.para_type];
    const int slot = conv_tbl_for_GetCharaParamSkill[entry.para_type];
    // Bonuses of one slot do not add up: entries of 5 and 10 leave 10. Slot -1 and an empty vol
    // both fail the index test, so a caller with an empty vol receives the bits alone.
    if (engine::HasIndex(vol, slot)) vol[slot] = std::max<int>(vol[slot], entry.para_val);
}

SKILL_INDEX_ID SkillWhileTryingOn(const CUserData& party, int cid, int check_item_no) {
    if (check_item_no == CUserData::USER_SKILL_EXTGET_SUDE) return SKILL_ID_FIGHT;
    if (check_item_no > 0 && itemdata::GetItemType(check_item_no) == ITEMTYPE_WEP) {
        return WieldedSkill(cid, itemdata::GetItemSkillType(check_item_no));
    }
    // Armour, accessories and -1 end up here, since trying them on does not change the weapon
    // line.
    return party.GetActiveWeaponSkillType(cid);
}

// Expects the base values in vol and a valid cid; with another id, bonus would be read without
// having been filled.
void AddSkillsAndEquipment(const CUserData& party, int cid, CUserData::Params& vol, int check_item_no) {
    std::array<int, CUserData::SKPRM_UP_VOLMAX> bonus;
    int bits = 0;
    party.GetCharaParamSkill(cid, SkillWhileTryingOn(party, cid, check_item_no), bonus, bits);
    // The defence bonus has no effect; the game's numbers are balanced without it.
    vol[KX_PERSON_PARAM_POWER] += bonus[CUserData::SKPRM_UP_ATK];
    vol[KX_PERSON_PARAM_SPEED] += bonus[CUserData::SKPRM_UP_SPD];
    vol[KX_PERSON_PARAM_MPMAX] += bonus[CUserData::SKPRM_UP_MP];

    CUserData::Params equipment;
    party.GetEquipParam(cid, equipment, check_item_no);
    std::ranges::transform(vol, equipment, vol.begin(), std::plus());

    const auto wears = [&](EQUIP_ITEM place, int item_no) {
        return check_item_no == item_no || party.GetNowEquipNo(cid, place) == item_no;
    };
    // Comes after the additions so that it halves the whole sum: 100 base, 20 from skills and 10
    // from equipment give 65. The hat likewise wipes out the weapon and skill bonuses.
    if (wears(EQUIP_ITEM_ACCES, kMpHalvingAccessory)) vol[KX_PERSON_PARAM_MPMAX] /= 2;
    if (wears(EQUIP_ITEM_HAT, kAttackCancellingHat)) vol[KX_PERSON_PARAM_POWER] = 0;
}

int SpecialBits(const CUserData& party, int cid, SKILL_INDEX_ID skill) {
    int bits = 0;
    party.GetCharaParamSkill(cid, skill, {}, bits);
    return bits;
}

}  // namespace

int CUserData::GetLevel(int cid, int get_type) const {
    return IsCharaId(cid) ? ParamData[cid].Level + (get_type == 1 ? 1 : 0) : 0;
}

bool CUserData::GetCharaParam(int cid, Params& vol, bool equip_add, int check_item_no) const {
    if (!IsCharaId(cid)) return false;
    for (int id = 0; id < KX_PERSON_PARAM_NUM; ++id) vol[id] = ParamData[cid].GetCharaParam(id);
    if (equip_add) AddSkillsAndEquipment(*this, cid, vol, check_item_no);
    // Capped once at the end, so a sum above the limit is halved first and cut afterwards. Values
    // below 0 pass through; ReadGauge handles them for HP and MP.
    for (int& value : vol) value = std::min(value, kMaxParam);
    return true;
}

int CUserData::GetCharaParamOne(int cid, int para_type, bool equip_add, int check_item_no) const {
    Params vol{};
    GetCharaParam(cid, vol, equip_add, check_item_no);
    return engine::HasIndex(vol, para_type) ? vol[para_type] : 0;
}

bool CUserData::GetCharaParamSkill(int chara_id, SKILL_INDEX_ID now_skill_id, std::span<int> vol, int& bit) const {
    if (!IsCharaId(chara_id)) return false;
    std::ranges::fill(vol, 0);
    bit = 0;
    // The weapon line and the personal line take the same steps, each with its own points. As vol
    // and bit are reset before the loop, the larger bonus of the two wins and the bits of both are
    // joined.
    for (const SKILL_INDEX_ID skill :
         {now_skill_id, player_grow::get_personal_skill_id(chara_id, kPersonalSkillLine)}) {
        const int points = GetSkillParam(chara_id, player_grow::get_personal_same_skill(chara_id, skill));
        player_grow::SkillList granted;
        const int count = player_grow::GetLearningSkill(chara_id, skill, points, GetLevel(chara_id), granted,
                                                        player_grow::SK_GET_STATUS, true);
        for (const LEARN_SKILL_INFO* entry : std::span(granted).first(count)) AddSkillBonus(*entry, vol, bit);
    }
    return true;
}

bool CUserData::GetEquipParam(int cid, Params& vol, int check_item_no) const {
    const int triedPlace = user_param::equip_type_convert2(check_item_no);
    // The piece worn in the tried item's place is left out and the tried one added: a worn sword
    // of 10, a shield of 5 and a tried sword of 14 give 5 + 14 = 19. A negative place matches
    // none, so the worn set counts unchanged.
    if (!GetEquipParamRemoveType(cid, vol, triedPlace)) return false;
    if (triedPlace >= 0) AddItemValues(vol, check_item_no);
    return true;
}

bool CUserData::GetEquipParamRemoveType(int cid, Params& vol, int remove_type) const {
    vol = {};
    if (!IsCharaId(cid)) return false;
    for (int place = 0; place < EQUIP_ITEM_NUM; ++place) {
        if (place != remove_type) AddItemValues(vol, GetNowEquipNo(cid, place));
    }
    return true;
}

SKILL_INDEX_ID CUserData::GetActiveWeaponSkillType(int unit_id) const {
    if (!IsCharaId(unit_id)) return SKILL_ID_NONE;
    const int weapon = GetNowEquipNo(unit_id, EQUIP_ITEM_WEAPON);
    return weapon < 1 ? SKILL_ID_FIGHT : WieldedSkill(unit_id, itemdata::GetItemSkillType(weapon));
}

int CUserData::ReadGauge(int cid, KX_PERSON maximum, GETUSER_PARAM type) {
    const int limit = GetCharaParamOne(cid, maximum, true);
    if (!IsCharaId(cid) || limit < 0) return 0;
    int& now = maximum == KX_PERSON_PARAM_HPMAX ? ParamData[cid].HP.now : ParamData[cid].MP.now;
    // now is a reference, so the lowered value is stored even when the maximum was asked for. 120
    // HP under a limit that fell to 100 become 100 and do not come back when the limit rises
    // again.
    now = std::min(now, limit);
    return type == GETUSER_PARAM_MAX ? limit : now;
}

int CUserData::AddToGauge(int cid, KX_PERSON maximum, int addVal) {
    if (!IsCharaId(cid)) return 0;
    KX_PERSON_STATUS_PARAM& status = ParamData[cid];
    // What skills and equipment add to the base maximum: 130 effective over 100 base passes 30.
    // The halving accessory can make it negative.
    const int addmax = GetCharaParamOne(cid, maximum, true) - status.GetCharaParam(maximum);
    return maximum == KX_PERSON_PARAM_HPMAX ? status.AddHp(addVal, addmax) : status.AddMp(addVal, addmax);
}

int CUserData::GetHpMaxOrg(int cid) const { return IsCharaId(cid) ? ParamData[cid].GetHpMax() : 0; }

int CUserData::GetMpMaxOrg(int cid) const { return IsCharaId(cid) ? ParamData[cid].GetMpMax() : 0; }

int CUserData::GetHpNowEasy(int cid) const { return IsCharaId(cid) ? ParamData[cid].GetHp() : 0; }

float CUserData::CheckHpRate(int cid) const { return IsCharaId(cid) ? ParamData[cid].CheckHpRate() : 1.0f; }

int CUserData::GetUseMp(int cid, int use_mp, int type, int curr_mp) const {
    constexpr int kAllMp = 255;
    constexpr int kUnaffordable = kMaxParam + 1;
    if (!IsCharaId(cid)) return -1;
    if (curr_mp < 0) curr_mp = ParamData[cid].GetMp();
    // Tested before type, so skills do not lower an all-MP cost. With 0 MP the cost would be 0 and
    // seem payable; kUnaffordable lies above the cap on MP and prevents that.
    if (use_mp == kAllMp) return curr_mp == 0 ? kUnaffordable : curr_mp;
    if (type == 0) return use_mp;

    const int bits = SpecialBits(*this, cid, GetActiveWeaponSkillType(cid));
    // The half rate wins over three quarters and the two are not multiplied. Rounding up turns 5 *
    // 0.75 = 3.75 into 4 and keeps a cost of 1 at 1 even when halved.
    const float rate = bits & kHalfMpBit ? 0.5f : bits & kThreeQuarterMpBit ? 0.75f : 1.0f;
    return engine::CeilToInt(static_cast<float>(use_mp) * rate);
}

uint32_t CUserData::AddExp(int cid, int add) { return IsCharaId(cid) ? ParamData[cid].AddExp(add) : 0; }

int64_t CUserData::SetStatusInfo(int cid, int64_t st, bool orflag) {
    if (cid == kHeroId) st &= ~ai_param::BTL_STATUS_CURSE;
    return IsCharaId(cid) ? ParamData[cid].SetStatusInfo(st, orflag) : 0;
}

bool CUserData::CheckStatusInfo(int cid, int64_t st) const {
    return IsCharaId(cid) && ParamData[cid].CheckStatusInfo(st);
}

void CUserData::LearnSpell(int unit_id, int bit) {
    if (IsCharaId(unit_id)) ParamData[unit_id].SetMagicBit(bit);
}

bool CUserData::IsLearningSpell(int unit_id, int bit) const {
    return IsCharaId(unit_id) && ParamData[unit_id].CheckMagicBitDirect(bit);
}

int CUserData::GetSkillParam(int unit_id, int type) const {
    return IsCharaId(unit_id) ? ParamData[unit_id].GetSkillParam(type) : 0;
}

void CUserData::SetSkillParam(int unit_id, int type, int vol) {
    // AddSkillParam takes a difference: going from 12 points to 20 passes 8, going to 5 passes -7.
    if (IsCharaId(unit_id)) ParamData[unit_id].AddSkillParam(type, vol - GetSkillParam(unit_id, type));
}

bool CUserData::CheckTansyEnableSword(int item_no) const {
    // Looks up the short sword line, so the answer does not depend on the weapon now worn.
    return (SpecialBits(*this, kTansyId, SKILL_ID_SHORT_SWORD) & kTansySwordBit) != 0 &&
           std::ranges::count(user_param::CheckTansyEnableSwordTbl, item_no) > 0;
}

bool CUserData::LevelUp(int unit_id, LEVELUP_INFO* inf) {
    if (!IsCharaId(unit_id)) return false;
    KX_PERSON_STATUS_PARAM& status = ParamData[unit_id];
    const int level = status.AddLevel();

    // A negative entry of the table lowers the value, even below 0, and is reported as no gain.
    const auto grow = [&]<class Value>(Value& value, _BASE_USERPARAM column) {
        // The value grows by the step between two table rows: 36 in row level + 1 and 30 in row
        // level add 6. Adding the step keeps earlier gains, such as those of GrowUp, which setting
        // the value from the table would erase.
        const int gain = player_grow::GetUserBaseParam(unit_id, level + 1, column) -
                         player_grow::GetUserBaseParam(unit_id, level, column);
        const int before = std::exchange(value, static_cast<Value>(std::min(value + gain, kMaxParam)));
        return std::max(value - before, 0);
    };
    using enum _BASE_USERPARAM;
    // Building this record is what changes the character, since grow writes as it computes, so it
    // has to run even when inf is null. The skill points come from one row, not from a difference,
    // and are reported without being added to RemainSkillPoint.
    const LEVELUP_INFO gains = {
        .hpmp = {grow(status.HP.max, HP), grow(status.MP.max, MP)},
        .param = {grow(status.st_param[KX_PERSON_PARAM_POWER], POWER),
                  grow(status.st_param[KX_PERSON_PARAM_SPEED], SPEED),
                  grow(status.st_param[KX_PERSON_PARAM_MAMORI], MAMORI),
                  grow(status.st_param[KX_PERSON_PARAM_WIZDOM], IQ), 0},
        .bp = player_grow::GetUserBaseParam(unit_id, level, SK),
    };
    if (inf) *inf = gains;
    return true;
}

int CUserData::GrowUp(int cid, KX_PERSON id, int& add_val) {
    return IsCharaId(cid) ? ParamData[cid].AddCharaParam(id, add_val) : 0;
}

}  // namespace kx
