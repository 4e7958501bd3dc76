#pragma once

#include <string>

#include "event/ev_boot.hpp"

namespace kx {
class kxCScene;
}

/// What the party's items do in the field.
namespace kx::field_use_item {

/// True while a party member wears item 231, which keeps random battles away.
bool CheckBattleEncount();
/// The effects of equipped items that work by walking, for that distance.
void WalkingItemEffective(float distance);
/// Forgets the item use in progress.
void InitFieldItemUse();
/// Whether a bit of the item use in progress is set.
bool CheckUseFieldItemBit(int bit);
/// The result that the field use of an item reports for its action; the item command sets it before the use.
int& action_error_result();
/// Starts the field use of an item: 1 when the item reserved an event and the menu must close.
int StartFieldItemUse(kxCScene& scene, int item);
/// 1 once the use may go on, 0 while it still loads what it needs.
int CheckFieldItemAction(kxCScene& scene);
/// Ends the use, with the code that says how the menu goes on.
int EndFieldItemUse(kxCScene& scene);
/// The memo screen draws itself: nothing.
void VarroMemoDraw();

// Beyond its battle action an item may reserve an event, and worn equipment works while the party walks: each
// walking effect advances at most one step per call, a larger remainder waiting for the following calls.

/// Use bits of the item use in progress.
inline constexpr int MENU_ITEMUSE_ALLOFF = 1;  // the legacy command menu is not drawn
inline constexpr int MENU_ITEMUSE_EXTMOT = 2;  // an extra event motion was loaded for the controlled character

inline constexpr int ITEM_ANZEN_SHOESE = 0;
/// The first scene character slot of the items' effect characters.
inline constexpr int FIELD_ITEM_CHARA_TOP = 160;
/// The first scene character from 96 to 127 that holds nothing, or -1.
int _search_scenechara(kxCScene& scene);

/// Echo flute results of `IsYamabikoMeCheck`.
inline constexpr int YAMABIKO_NONE = 0, YAMABIKO_FAINT = 1, YAMABIKO_STRONG = 2;

bool IsEnableFieldItemUse();
/// Hands an event boot that an item reserved to the event boot queue, and forgets it.
void ReserveEventBoot();
/// The reservation that `ReserveEventBoot` hands over; type 0 when there is none.
MAINCHECK_BOOTTASK& ReservedBoot();
/// Whether darkness has fallen on the world: short flag 28 above 3.
bool CheckAnkokuTaijyuHa();
/// "effect/<model>.chr", or "effect/<model>_blur.chr"; `path` is emptied when the item has no model.
void _make_itemeffect_path(int item_no, bool blur, std::string& path);
/// End state 2 (a won battle) gives each present member wearing item 248 five per cent of its maximum MP. 1, or 0
/// without user data.
int BattleEndMpHeal(int end_state);
/// Whether a unit may still gain skill points: fewer than 500 in all.
bool CheckSkillUpEnable(int unit_id);
/// Whether the echo flute is heard on the map, for an orb not yet found: 0 not, 1 faintly, 2 strongly. `item` becomes
/// the orb of the last strong match, else 0.
int IsYamabikoMeCheck(int map_no, int& item);
/// Readies the flute's jingle for a result of `IsYamabikoMeCheck`.
void yamabikohue_init(int result);
/// Once a frame: 0 while the jingle runs, 2 as it starts, 1 once it is over and the music is back.
int yamabiko_loop(kxCScene& scene);
/// Starts the party talk that the orb `item` belongs to, after a strong echo.
void use_yamabiko_no_fue(int item);
/// The step and the result the echo jingle runs with.
int YamabikoProgress();
int YamabikoType();
/// Opens the arena master's memo `number` (0 to 2).
void InitVarroMemo(int number);
/// Steps the memo screen: not 0 once it has closed.
int VarroMemoLoop();
/// The memo being read: 0 to 2.
int VarroMemoNumber();

}  // namespace kx::field_use_item
