/*
 * Builds the item panels for menus, shops, the prize counter and the item collection. Most
 * composers choose a message number from a Panel and pass their numbers to Compose, which sets the
 * strings, then the values, and makes the message last. The parameters shown come from the party
 * in the save data, by way of the category that the item's kind selects. The collection panel
 * differs: two of its strings are composed beforehand as messages of their own on passing engines.
 */
#include "app/field/kx_main_save.hpp"
#include "save/itemdata.hpp"
#include "save/user_param.hpp"
#include "text/desc/description_msg.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/message.hpp"
#include "text/table/message_manager.hpp"

namespace kx::DescriptionMsg {
namespace {

constexpr bool kDescription = false, kName = true;

/// One kind of item panel: as the menus show it, in a shop, and at the prize counter.
struct Panel {
    // Message numbers in the common table. The three columns do not advance in step (63060 and
    // 63061, but 63560 and 63563), so none can be derived from another.
    int plain, shop, casino;
};
constexpr Panel kItself{60202, 63060, 63560};
constexpr Panel kWorn{60203, 63061, 63563};
constexpr Panel kWearable{60204, 63062, 63564};
constexpr Panel kUnwearable{60205, 63063, 63565};
constexpr Panel kPrecious{60206, 63064, 63566};

constexpr int kCollectedItem = 61862;  // and, by the number of effects, its parameter line
// One wearer gives 61865, so the base number itself is not used for a wearers line.
constexpr int kWearersLine = 61864;    // by the number of wearers
constexpr int kEffectNames = 60237;
constexpr int kEffectTypeShownAtZero = 5;

/// Makes an item panel with `values` in the first value slots.
void Compose(CMessage& mes, int item, bool nameMode, std::initializer_list<int> values, int messageNumber) {
    // Values go into slots 0, 1 and so on in list order. Slots beyond the list are left alone, and
    // the wearable panels rely on that to pass a third value.
    SetItemDescription(mes, item, nameMode);
    for (int slot = 0; const int value : values) SetTagValueCMessage(mes, slot++, value);
    ApplyTagToCMessage(mes, messageNumber);
}

// Stays 0 when GetItemValue writes nothing.
int ShownValue(int item) {
    int value = 0;
    itemdata::GetItemValue(item, value);
    return value;
}

// The item only selects which parameter is read; it is not put on, so this is the value with the
// current equipment. An item without a category gives -1.
int CurrentParam(int item, int unit) { return GetCharacterParam(unit, GetParamCategoryFromItem(item)); }

/// Values 0 and 1 are the member's parameter now and with the item.
void CommonItemCharaParamChange(CMessage& mes, int item, int unit, bool nameMode, int messageNumber) {
    // With 20 now and 25 with the item, the slots hold 20 and 25 and colour slot 0 turns green.
    // The colour must be set before Compose, which already makes the message.
    const int before = CurrentParam(item, unit);
    const int after = GetCharacterParam(unit, GetParamCategoryFromItem(item), item);
    SetTagColor2CMessage(mes, 0, before, after);
    Compose(mes, item, nameMode, {before, after}, messageNumber);
}

}  // namespace

void SetItemDescription(CMessage& mes, int item, bool nameMode) {
    std::u16string parameterName;
    itemdata::GetItemSubCommentString2(item, parameterName);
    SetTagStringCMessage(mes, 0,
                         nameMode ? MsgUtility::GetNameStringForItem(item) : MsgUtility::GetItemDescriptionLine(item));
    SetTagStringCMessage(mes, 1, GetItemCategoryName(item));
    SetTagStringCMessage(mes, 2, parameterName);
}

// Weapons ask for their type text with an extra flag, other items with none.
std::u16string GetItemCategoryName(int item) {
    const bool weapon = itemdata::GetItemType(item) == ITEMTYPE_WEP;
    std::u16string name;
    itemdata::GetItemTypeString(item, name, weapon ? itemdata::GETITEMTYPE_STR_WEPSKILL : 0);
    return name;
}

// The item's type serves as an index: 1 is Power and 4 is Wizdom. Type 0, a type outside the table
// and an item without info all end as Error, so a new kind has to be added at its own index.
ParamCategory GetParamCategoryFromItem(int item) {
    using enum ParamCategory;
    constexpr ParamCategory kByKind[] = {Error, Power, Defence, Speed, Wizdom};
    const ITEM_MESINFO* const info = itemdata::GetItemMesInfo(item);
    return info && engine::HasIndex(kByKind, info->type) ? kByKind[info->type] : Error;
}

// The basic and the full variant of a parameter differ only in the flag handed to
// GetCharaParamOne. The item has no influence on the HP and MP categories, which are read straight
// from the party.
int GetCharacterParam(int unit, ParamCategory category, int item) {
    CUserData& party = kx_main::SaveData().UserData;
    switch (category) {
        case ParamCategory::BasicPower: return party.GetCharaParamOne(unit, KX_PERSON_PARAM_POWER, false, item);
        case ParamCategory::BasicDefense: return party.GetCharaParamOne(unit, KX_PERSON_PARAM_MAMORI, false, item);
        case ParamCategory::Power: return party.GetCharaParamOne(unit, KX_PERSON_PARAM_POWER, true, item);
        case ParamCategory::Defence: return party.GetCharaParamOne(unit, KX_PERSON_PARAM_MAMORI, true, item);
        case ParamCategory::Speed: return party.GetCharaParamOne(unit, KX_PERSON_PARAM_SPEED, true, item);
        case ParamCategory::Wizdom: return party.GetCharaParamOne(unit, KX_PERSON_PARAM_WIZDOM, true, item);
        case ParamCategory::Hp: return party.GetHp(unit);
        case ParamCategory::Mp: return party.GetMp(unit);
        case ParamCategory::MaxHp: return party.GetHpMax(unit);
        case ParamCategory::MaxMp: return party.GetMpMax(unit);
        default: return -1;
    }
}

void CommonItemItselfParam(CMessage& mes, int item, bool nameMode) {
    Compose(mes, item, nameMode, {ShownValue(item)}, kItself.plain);
}

void ItemBuyPass(CMessage& mes, int item, int number) {
    Compose(mes, item, kName, {ShownValue(item), number}, kItself.shop);
}

void ItemCasinoShopPass(CMessage& mes, int item, int coins) {
    Compose(mes, item, kName, {ShownValue(item), coins}, kItself.casino);
}

// The item is already worn, so there is one value and no comparison.
void ItemHaveEquip(CMessage& mes, int item, int unit) {
    Compose(mes, item, kDescription, {CurrentParam(item, unit)}, kWorn.plain);
}

void ItemPassEquip(CMessage& mes, int item, int unit) {
    Compose(mes, item, kName, {CurrentParam(item, unit)}, kWorn.plain);
}

void ItemBuyPassEquip(CMessage& mes, int item, int number, int unit) {
    Compose(mes, item, kName, {CurrentParam(item, unit), number}, kWorn.shop);
}

void ItemCasinoShopPassEquip(CMessage& mes, int item, int coins, int unit) {
    Compose(mes, item, kName, {CurrentParam(item, unit), coins}, kWorn.casino);
}

void ItemHaveCanEquip(CMessage& mes, int item, int unit) {
    CommonItemCharaParamChange(mes, item, unit, kDescription, kWearable.plain);
}

void ItemPassCanEquip(CMessage& mes, int item, int unit) {
    CommonItemCharaParamChange(mes, item, unit, kName, kWearable.plain);
}

void ItemBuyPassCanEquip(CMessage& mes, int item, int number, int unit) {
    // The comparison fills value slots 0 and 1, so the number goes into slot 2 ahead of it; set
    // afterwards it would miss the message.
    SetTagValueCMessage(mes, 2, number);
    CommonItemCharaParamChange(mes, item, unit, kName, kWearable.shop);
}

void ItemCasinoShopPassCanEquip(CMessage& mes, int item, int coins, int unit) {
    SetTagValueCMessage(mes, 2, coins);
    CommonItemCharaParamChange(mes, item, unit, kName, kWearable.casino);
}

void ItemHaveCanNotEquip(CMessage& mes, int item) { Compose(mes, item, kDescription, {}, kUnwearable.plain); }

void ItemPassCanNotEquip(CMessage& mes, int item) { Compose(mes, item, kName, {}, kUnwearable.plain); }

// With no parameter to show, the number takes value slot 0. It is slot 1 for an item by itself or
// a worn one, and slot 2 for a wearable one, so each message must read its own slot.
void ItemBuyPassCanNotEquip(CMessage& mes, int item, int number) {
    Compose(mes, item, kName, {number}, kUnwearable.shop);
}

void ItemCasinoShopPassCanNotEquip(CMessage& mes, int item, int coins) {
    Compose(mes, item, kName, {coins}, kUnwearable.casino);
}

void CommonItemPrecious(CMessage& mes, int item, bool nameMode) { Compose(mes, item, nameMode, {}, kPrecious.plain); }

void ItemPreciousBuy(CMessage& mes, int item, int count, int number) {
    Compose(mes, item, kName, {count, number}, kPrecious.shop);
}

void ItemPreciousCasinoShop(CMessage& mes, int item, int count, int coins) {
    Compose(mes, item, kName, {count, coins}, kPrecious.casino);
}

// Both inner texts are composed on engines of their own, so they do not disturb the slots of this
// one.
void CollectItemList(CMessage& mes, int item) {
    SetTagStringCMessage(mes, 0, MsgUtility::GetItemDescriptionLine(item));
    SetTagStringCMessage(mes, 1, GetCollectItemParam(item));
    SetTagStringCMessage(mes, 2, GetCollectEquipMemberText(item));
    ApplyTagToCMessage(mes, kCollectedItem);
}

// Effects are packed into the slots without gaps, and their count selects the message. Values of
// 0, 8, 0 and 3 put 8 and 3 into slots 0 and 1, with the names from messages 60238 and 60240, and
// give message 61864.
std::u16string GetCollectItemParam(int item) {
    const ITEM_EFFECT_VALUE effects = itemdata::GetItemEffectiveValue(item);
    return ComposeText([&](CMessage& mes) {
        int shown = 0;
        for (int i = 0; i < 4; ++i) {
            // Values of 0 or less are left out, except the first one when the effect type is the
            // one shown at zero.
            if (effects.value[i] <= 0 && (i != 0 || effects.type != kEffectTypeShownAtZero)) continue;
            SetTagValueCMessage(mes, shown, effects.value[i]);
            // The slot number advances only here, so that the value and its name share a slot.
            SetTagStringCMessage(mes, shown++, MessageManager::GetCommonMsgBody(kEffectNames + i));
        }
        return kCollectedItem + shown;
    });
}

// Names appear in party order, as the loop walks the places and turns each into a unit number. Two
// wearers fill string slots 0 and 1 and give message 61866.
std::u16string GetCollectEquipMemberText(int item) {
    const CUserData& party = kx_main::SaveData().UserData;
    std::vector<int> wearers;
    for (int order = 0; order < user_param::CheckNowPartyExistNum(); ++order) {
        const int unit = party.GetPartyOrder(order);
        if (itemdata::CheckEquipItemChara(item, unit)) wearers.push_back(unit);
    }
    // Returns before composing, since the wearers' messages start at one name.
    if (wearers.empty()) return {};
    return ComposeText([&](CMessage& mes) {
        for (int slot = 0; const int unit : wearers) SetTagStringCMessage(mes, slot++, party.GetName(unit));
        return kWearersLine + engine::Count(wearers);
    });
}

}  // namespace kx::DescriptionMsg
