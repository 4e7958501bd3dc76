#pragma once

#include <functional>

#include "save/party_def.hpp"
#include "text/text_ops.hpp"

namespace engine {
class UILabel;
}

namespace kx {

class CMessage;

/// Composes the description panels of the menus: each composer fills an engine's slots and makes the common message
/// whose tags place them. A message that the table lacks leaves the label as it was.
namespace DescriptionMsg {

enum class ParamCategory { Error, BasicPower, BasicDefense, Power, Defence, Speed, Wizdom, Hp, Mp, MaxHp, MaxMp };
enum class eSpellAndAbilitySubInfo { None, InsufficientMP, InvalidMpgift };
enum class AlchemyPot_CantCreateReason { MissingMaterial, UnknownMaterial, DontFit };

/// A new engine that writes into the label, over the common messages and with freely placed icons.
engine::Ref<CMessage> AddLabel(engine::UILabel& label);
void AdjustLabelWidth(engine::UILabel& label);
/// The first page of the common message whose number `fill` returns after filling the slots of a passing engine.
std::u16string ComposeText(const std::function<int(CMessage&)>& fill);

void ApplyTagToCMessage(CMessage& mes, int messageNumber);
void SetTagStringCMessage(CMessage& mes, int slot, MaybeTextView text);
void SetTagValueCMessage(CMessage& mes, int slot, int value);
/// Green for a rise, red for a fall.
void SetTagColor2CMessage(CMessage& mes, int slot, int before, int after);
/// String slots 0 to 2: the description (or, with `nameMode`, the name), the kind and the parameter's name.
void SetItemDescription(CMessage& mes, int item, bool nameMode);
std::u16string GetItemCategoryName(int item);
ParamCategory GetParamCategoryFromItem(int item);
/// With `item` put on, or with the current equipment for -1. -1 for the category `Error`.
int GetCharacterParam(int unit, ParamCategory category, int item = -1);

// An item by itself. "Pass" composers are for handing it over, and show its name in place of its description.
void CommonItemItselfParam(CMessage& mes, int item, bool nameMode);
inline void ItemInBag(CMessage& mes, int item) { CommonItemItselfParam(mes, item, false); }
inline void ItemInAlchemyPot(CMessage& mes, int item) { CommonItemItselfParam(mes, item, false); }
inline void ItemBuy(CMessage& mes, int item) { CommonItemItselfParam(mes, item, false); }
inline void ItemPass(CMessage& mes, int item) { CommonItemItselfParam(mes, item, true); }
void ItemBuyPass(CMessage& mes, int item, int number);
void ItemCasinoShopPass(CMessage& mes, int item, int coins);

// An item that the member wears.
void ItemHaveEquip(CMessage& mes, int item, int unit);
void ItemPassEquip(CMessage& mes, int item, int unit);
void ItemBuyPassEquip(CMessage& mes, int item, int number, int unit);
void ItemCasinoShopPassEquip(CMessage& mes, int item, int coins, int unit);

// An item that the member could wear.
void ItemHaveCanEquip(CMessage& mes, int item, int unit);
void ItemPassCanEquip(CMessage& mes, int item, int unit);
void ItemBuyPassCanEquip(CMessage& mes, int item, int number, int unit);
void ItemCasinoShopPassCanEquip(CMessage& mes, int item, int coins, int unit);

// An item that the member cannot wear.
void ItemHaveCanNotEquip(CMessage& mes, int item);
void ItemPassCanNotEquip(CMessage& mes, int item);
void ItemBuyPassCanNotEquip(CMessage& mes, int item, int number);
void ItemCasinoShopPassCanNotEquip(CMessage& mes, int item, int coins);

// An item that is not equipment.
void CommonItemPrecious(CMessage& mes, int item, bool nameMode);
inline void ItemPrecious(CMessage& mes, int item) { CommonItemPrecious(mes, item, false); }
inline void ItemPreciousAlchemyPot(CMessage& mes, int item) { CommonItemPrecious(mes, item, false); }
inline void ItemPreciousBuy(CMessage& mes, int item) { CommonItemPrecious(mes, item, false); }
inline void ItemPreciousPass(CMessage& mes, int item) { CommonItemPrecious(mes, item, true); }
void ItemPreciousBuy(CMessage& mes, int item, int count, int number);
void ItemPreciousCasinoShop(CMessage& mes, int item, int count, int coins);

// The item collection.
void CollectItemList(CMessage& mes, int item);
void CommonOnlyItemDescription(CMessage& mes, int item);
inline void CollectItemListPrecious(CMessage& mes, int item) { CommonOnlyItemDescription(mes, item); }
std::u16string GetCollectItemParam(int item);
/// Empty when no member of the party can wear the item.
std::u16string GetCollectEquipMemberText(int item);

// The alchemy pot. Without a reason, or without an item, the result is described as unknown.
void AlchemyPot(CMessage& mes, int item);
void AlchemyPot(CMessage& mes, int item, AlchemyPot_CantCreateReason reason);
void AlchemyPot(CMessage& mes, AlchemyPot_CantCreateReason reason);
int GetMsgIdAlchemyPotReason(AlchemyPot_CantCreateReason reason);

void Tactics(CMessage& mes, PLAYER_AI_TYPE type);

void Spell(CMessage& mes, int action, int unit);
void Ability(CMessage& mes, int action, int unit);
void SpellMpNotEnough(CMessage& mes, int action, int unit);
inline void AbilityMpNotEnough(CMessage& mes, int action, int unit) { SpellMpNotEnough(mes, action, unit); }
void AbilityCatNotUse(CMessage& mes, int action, int unit);

}  // namespace DescriptionMsg
}  // namespace kx
