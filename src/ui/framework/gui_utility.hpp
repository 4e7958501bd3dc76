#pragma once

#include <optional>
#include <span>

#include "battle/ai/action_def.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "port/types.hpp"
#include "save/party_def.hpp"
#include "text/text_ops.hpp"

namespace kx {

class GUIDelayWindow;
struct KX_PERSON_STATUS_PARAM;

enum class GUIUtilityString { FUKURO_NO_NAKA, FUKURO };

/// Small operations that the screens share. An order is a place in the party, 0 to 3, or 4 for the bag.
namespace GUIUtility {

/// The sprite that shows nothing.
inline constexpr std::string_view CLEAR_SPRITE_NAME = "_air";

// Objects and widgets (gui_utility.cpp).

/// False when there is no object or it has no collider.
bool SetEnableCollider(engine::Object* object, bool sw);
void ChangeColliderEnable(std::span<const Link<engine::BoxCollider>> colliders, bool enable);
inline void SetActiveRecursively(engine::Object& object, bool sw) { object.set_active(sw); }

// These act on what is active on and below the object. Enabling gives full brightness, not the earlier colours.
void EnableObject(engine::Object& object, bool enb);
void EnableObjectColor(engine::Object& object, bool enb);
void EnableObjectCollider(engine::Object& object, bool enb);
/// A colour tween that is switched off rests at its more transparent colour.
void EnableObjectTweenColor(engine::Object& object, bool enb);

void SetUIWidgetColor(std::span<const Link<engine::UIWidget>> widgets, float r, float g, float b, float a);
void SetTweenParams(engine::UITweener* tween, engine::Object* receiver, std::string_view method);
inline void SetInstanceInitialPosition(engine::Object& instance, const engine::Object& prefab) {
    instance.set_localPosition(prefab.localPosition());
}

/// A copy of a loaded stored object under `root`, on the named layer or else on `root`'s; null if it is not loaded.
/// `ignoreTrs` resets the copy's transform.
Link<engine::Object> CreatePrefabUI(engine::Object* root, std::string_view path, std::string_view layerName = {},
                                    bool ignoreTrs = true);
/// Nothing for a window that is null or created already.
void SafeCreateWindow(GUIDelayWindow* window);

template <class T>
std::vector<T> DimCreate(int length) {
    return std::vector<T>(std::max(length, 0));
}

// The layout's three origins: centre and left bottom with y up, left top with y down.
inline constexpr Vec2 kHalfLayout(320.0f, 480.0f);
inline Vec2 CCToLB(Vec2 point) { return point + kHalfLayout; }
inline Vec2 LBToCC(Vec2 point) { return point - kHalfLayout; }
inline Vec2 CCToLT(float x, float y) { return Vec2(x, -y) + kHalfLayout; }
inline Vec2 CCToLT(Vec2 point) { return CCToLT(point.x, point.y); }

// The party (gui_utility_party.cpp).

constexpr bool IsPlayerIndex(int partyOrderIndex) { return partyOrderIndex >= 0 && partyOrderIndex < kCharaCount; }
constexpr bool IsBagIndex(int partyOrderIndex) { return partyOrderIndex >= kCharaCount; }
void AssertPartyOrderIndex(int partyOrderIndex);
void AssertPartyOrderIndexWithBag(int partyOrderIndex);

// Both give -1 for none.
int GetUnitIDByOrder(int partyOrderIndex);
int GetOrderByUnitID(int unitId);
int GetCurrentPartyPlayerNum();

/// The bag's name above 3; none for an empty place.
MaybeText GetNameByOrder(int partyOrderIndex);
MaybeText GetNameByUnitID(int unit_id);
/// Null for an empty place.
KX_PERSON_STATUS_PARAM* GetPersonStatusParam(int partyOrder);
MaybeText GetStringSystem(GUIUtilityString eStr, int opt0 = 0, int opt1 = 0);
MaybeText GetTeamMonsterShortName(int unit_id);

// Sprite names; the first member's for anyone who is not a member.
std::string_view GetFaceName(int unitId);
std::string_view GetFaceButtonName(int unitId);

PLAYER_AI_TYPE GetTacticsByOrder(int partyOrderIndex);
MaybeText GetTacticsStringByOrder(int partyOrderIndex);
void SetTacticsByOrder(int partyOrderIndex, PLAYER_AI_TYPE aiType);

// In battle `now` is the combatant's.
void GetHpInfo(int unitId, int& now, int& max);
void GetMpInfo(int unitId, int& now, int& max);
/// 1 for a place without a member.
float GetRateByHP(int orderIndex);
Color GetHPColor(int unitId);
bool IsPlayerDead(int charId);
bool IsPlayerIndexDead(int playerIndex);

/// 0 when `max` is 0.
constexpr float CalcRate(std::int64_t now, std::int64_t max) {
    return max == 0 ? 0.0f : static_cast<float>(now) / static_cast<float>(max);
}

/// Has every status display redraw in the next frame.
void UpdateCharacterStatus();

// Both give 0 for a slot outside the list.
int GetPlayerCarryItem(int partyOrderIndex, int itemInsideIndex);
int GetCarryItem(int partyOrderIndex, int itemInsideIndex);
void SetItemIconSprite(engine::UISprite& sprite, int itemNo);
constexpr bool IsValidNameItemID(int itemID) { return itemID > 0; }

// Spells and skills, by action number.

bool IsFieldMagic(int id);
bool IsBattleMagic(int id);
TARGET_DIR GetMagicTargetDir(int id);
TARGET_RANGE GetMagicRange(int id);
/// It is aimed at one member of the user's own side.
bool IsNeedTargetPartyPlayer(int id);
constexpr int GetEnableRecallLocationNum(int /*charIndex*/) { return 35; }

// None for a radius other than FIELD, BATTLE and ALL.
std::optional<std::vector<int>> GetUsableMagicList(int charIndex, ACTION_RADIUS radius);
std::optional<std::vector<int>> GetUsableSkillList(int charIndex, ACTION_RADIUS radius);

/// Throws RangeError if either list is shorter than `count`.
void CopyToActionList(const auto& source, std::span<int> target, int count) {
    for (int i = 0; i < count; ++i) engine::At(target, i) = engine::At(source, i);
}

}  // namespace GUIUtility
}  // namespace kx
