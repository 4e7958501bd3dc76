/*
 * Answers queries about items from the shared tables without changing them. Most go through
 * FieldOf, which finds a record by item number and reads one member, or through ItemWith, which
 * searches the other way, from a member's value to an item number. Every search is a linear scan,
 * and the tables must be loaded first or each item counts as unknown. Wear checks also read the
 * save data, because Tansy's swords depend on her skills.
 */
#include "save/itemdata.hpp"

#include "app/field/kx_main_save.hpp"
#include "save/item_tables.hpp"

namespace kx::itemdata {
namespace {

constexpr std::array<ITEM_EFFECTIVE_TYPE, ITEMVAL_NUM> GetItemEffectiveValue_tbl = {
    ITEM_EFFECTIVE_ATTACK, ITEM_EFFECTIVE_DEFENCE, ITEM_EFFECTIVE_SPEED,
    ITEM_EFFECTIVE_IQ,     ITEM_EFFECTIVE_MAXHP,   ITEM_EFFECTIVE_MAXMP};

// By ITEM_SEIRI.
constexpr std::array kSortIds = {&ITEM_LIST_INFO::seiton_id_aiueo, &ITEM_LIST_INFO::seiton_id_syubetsu,
                                 &ITEM_LIST_INFO::collecter_id};

// A weapon whose values are all 0, but which is described as an attack item.
constexpr int kValuelessWeapon = 35;

int FieldOf(int item_no, auto member, int otherwise = 0) {
    const ITEM_LIST_INFO* record = FindRecord(item_no);
    return record ? record->*member : otherwise;
}

// When several records share the value, the first in table order wins.
int ItemWith(int16_t ITEM_LIST_INFO::*member, int value) {
    const ITEM_LIST_INFO* record = FindBy(tables().item_list_top, member, value);
    return record ? record->unique_no : 0;
}

int SellPrice(const ITEM_LIST_INFO& record, int sellnum) {
    enum Market { kSteady, kFalling, kRarity, kBoom };
    const int price = record.money_sell;
    // In single precision, as the prices were balanced: 100 at 0.3 gives 31.
    const auto reduced = [&](float rate) { return engine::CeilToInt(static_cast<float>(price) * rate); };
    // `sellnum` includes the piece being sold. A falling item priced 100 brings 100 up to the 5th,
    // 70 from the 6th to the 10th and 31 after that. A boom item brings three times its price from
    // the 30th to the 49th, then the plain price again.
    switch (record.souba_hendou) {
        case kFalling: return sellnum <= 5 ? price : reduced(sellnum <= 10 ? 0.7f : 0.3f);
        case kRarity: return sellnum <= 1 ? price : reduced(0.3f);
        case kBoom: return sellnum >= 30 && sellnum < 50 ? price * 300 / 100 : price;
        default: return price;
    }
}

}  // namespace

int GetItemListNum() { return engine::Count(tables().item_list_top); }

int GetEnableItemCount() {
    return static_cast<int>(std::ranges::count_if(
        tables().item_list_top, [](const ITEM_LIST_INFO& record) { return record.collecter_id > 0; }));
}

const ITEM_LIST_INFO* GetItemListInfo(int item_no) { return FindRecord(item_no); }

// Takes a position in the table, not an item number; the two need not agree.
const ITEM_LIST_INFO* GetItemListInfoIndex(int index_no) {
    return engine::HasIndex(tables().item_list_top, index_no) ? &tables().item_list_top[index_no] : nullptr;
}

const ITEM_MESINFO* GetItemMesInfo(int item_no) { return FindTexts(item_no); }

bool IsExistItem(int item_no) { return FindRecord(item_no) != nullptr; }

ITEMTYPE GetItemType(int item_no) { return static_cast<ITEMTYPE>(FieldOf(item_no, &ITEM_LIST_INFO::type1)); }

EQUIPTYPE GetItemType2(int item_no) { return static_cast<EQUIPTYPE>(FieldOf(item_no, &ITEM_LIST_INFO::type2)); }

SKILL_INDEX_ID GetItemSkillType(int item_no) {
    return static_cast<SKILL_INDEX_ID>(FieldOf(item_no, &ITEM_LIST_INFO::skill_type));
}

int GetItemIconNo(int item_no) { return FieldOf(item_no, &ITEM_LIST_INFO::icon_no); }

bool IsEnableEquipItem(int item_no) {
    const ITEMTYPE type = GetItemType(item_no);
    // Relies on the equipment types being consecutive in ITEMTYPE, from weapon to accessory.
    return type >= ITEMTYPE_WEP && type <= ITEMTYPE_ACCES;
}

int IsEquipWeaponItem(int item_no) {
    // The type test comes first, so an unknown item, whose type is 0, never reaches the skill
    // check.
    const bool forTansy =
        GetItemType2(item_no) == WTYPE_SWORD && kx_main::SaveData().UserData.CheckTansyEnableSword(item_no);
    return FieldOf(item_no, &ITEM_LIST_INFO::equip_bit) | (forTansy ? 1 << kTansyId : 0);
}

// Gives the character's bit itself, not 1: for character 2 the result is 4 or 0.
int CheckEquipItemChara(int item_no, int unit_id) { return IsEquipWeaponItem(item_no) & engine::ShiftLeft(1, unit_id); }

int IsCheckItemBit(int item_no, int chk_bit) { return FieldOf(item_no, &ITEM_LIST_INFO::sub_bit) & chk_bit; }

bool IsItemSpend(int item_no) { return FieldOf(item_no, &ITEM_LIST_INFO::enable_spend) != 0; }

int GetItemMoney(int item_no, int buysell, int sellnum) {
    const ITEM_LIST_INFO* record = FindRecord(item_no);
    if (record && buysell == ITEM_PRICE_BUY) return record->money_buy;
    if (record && buysell == ITEM_PRICE_SELL) return SellPrice(*record, sellnum);
    return 0;
}

ITEM_EFFECT_VALUE GetItemEffectiveValue(int item_no) {
    ITEM_EFFECT_VALUE effect;
    const ITEM_LIST_INFO* record = FindRecord(item_no);
    if (!record) return effect;

    std::ranges::copy(record->effective_value, effect.value.begin());
    // With all values 0 the loop below would leave the type at none, so it is set beforehand. This
    // takes effect only once the texts are loaded.
    if (item_no == kValuelessWeapon && FindTexts(item_no)) effect.type = ITEM_EFFECTIVE_ATTACK;
    // Stops before the maximum HP and MP bonuses, which are copied but never decide the type.
    for (int index = 0; index < ITEMVAL_STD_NUM; ++index) {
        // On a tie the earlier value keeps its place: 0, 12, 5, 12 gives defence with 12. A value
        // of 0 never sets a type.
        if (effect.value[index] <= effect.max_vol) continue;
        effect.max_vol = effect.value[index];
        effect.type = GetItemEffectiveValue_tbl[index];
    }
    return effect;
}

bool GetItemValue(int itemNo, int& num) {
    const ITEM_EFFECT_VALUE effect = GetItemEffectiveValue(itemNo);
    switch (GetItemType(itemNo)) {
        case ITEMTYPE_WEP: num = effect.value[ITEMVAL_ATK]; return true;
        case ITEMTYPE_DRESS:
        case ITEMTYPE_SHIELD:
        case ITEMTYPE_HEAD: num = effect.value[ITEMVAL_DEF]; return true;
        // An accessory shows its largest standard value, so one that raises only maximum HP or MP
        // shows 0 and still returns true.
        case ITEMTYPE_ACCES: num = effect.max_vol; return true;
        default: num = 0; return false;
    }
}

int GetItemSeitonID(int item_no, int type) {
    // -1 stands both for an unknown order and for an item without a record, since 0 can be a
    // stored id.
    return engine::HasIndex(kSortIds, type) ? FieldOf(item_no, kSortIds[type], -1) : -1;
}

int GetItemNoBySeitonID(int seiri_id, int type) {
    return engine::HasIndex(kSortIds, type) ? ItemWith(kSortIds[type], seiri_id) : 0;
}

int GetActionBattleID(int item_no) { return FieldOf(item_no, &ITEM_LIST_INFO::action_id); }

int GetActionNormalID(int item_no) { return FieldOf(item_no, &ITEM_LIST_INFO::action_id_normal); }

int GetItemNoFromActionID(int action_id) {
    // Narrowed to the width of the stored field before comparing.
    return ItemWith(&ITEM_LIST_INFO::action_id, static_cast<int16_t>(action_id));
}

int GetBtlItemNo(int item_no) { return FieldOf(item_no, &ITEM_LIST_INFO::battle_item_id, -1); }

bool GetItemModelInfo(int item_no, int type, std::string& buff, int arg_no) {
    const ITEM_MODELINFO* info = FindBy(tables().item_model_info, &ITEM_MODELINFO::item_no, item_no);
    std::optional<std::string> model;
    if (info && type == ITEM_MD_NRL) model = info->model;
    // `arg_no` matters only for battle models. An unknown item, kind or index, or a model that was
    // never set, all leave `model` empty and end in the same failure.
    if (info && type == ITEM_MD_BTL && engine::HasIndex(info->model_battle, arg_no)) model = info->model_battle[arg_no];
    buff = model.value_or("");
    return model.has_value();
}

}  // namespace kx::itemdata
