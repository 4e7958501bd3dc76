#pragma once

#include <span>

#include "menu/legacy/id_message_table.hpp"
#include "menu/legacy/menu_mes_defs.hpp"
#include "port/mg_rect.hpp"

namespace kx {

class CCharacter2;
class CKXMes;
class CMessage;
class kxCScene;

/// The small message operations of the console-style menus. Where a window is passed by pointer, it may be missing.
namespace menu_mes {

// Message numbers.
constexpr int MMSG_ITEMCTRL(int n) { return n; }
constexpr int MMSG_STRCTRL(int n) { return n + 199; }
constexpr int MMSG_ENEMYLIST_NO(int n) { return n + 34; }
constexpr int MMSG_SKILLLIST_NO(int id) { return id + 1120; }
/// The message for an item that turns out to be cursed; the hero has his own.
constexpr int GetCurseMesNo(int unit) { return unit == 0 ? 1048 : 1236; }
/// A character's name among the item texts.
constexpr int GetKXCharacterNameID(int unit) { return unit >= 0 && unit <= KXMES_CHARANUM_LIMMIT ? unit + 60 : 0; }

MaybeText GetTacticsString(int tactic);
/// "[lv]" and the level; `spaced` pads it to three digits.
std::u16string GetLvString(int level, bool spaced);
int GetDefaultFontW();
int MES_EQPINFO_H(const CMessage& mes);
/// The gravest condition of a member. The hero never shows as cursed.
MES_USERSTS _status_check(int unit);

/// Moves the selection by the up and down keys, possibly one step out of the range.
void kx_input_keyctrl(int& select, int min, int max);
/// 0 undecided, 1 yes, 2 no.
int yesno_select(CKXMes* mes);
void open_yesmes(CKXMes& mes, int x, int y);

/// The `MESOKURI_` keys that are on.
int GetMessageOkuri();
/// On: the page-feed mark shows and the window stays open at the end.
void MessageOkuriSwitch(CMessage* mes, bool on);
/// Goes on to another message in the open window.
void MessageAddOkuri(CMessage* mes, int number, bool pageFeed);
/// Pages turned since the last `MessageAddOkuri`.
int MesPageCnt();
void CheckOkuriStatus(CMessage* mes);
/// Turns the pages at the player's key. With `keyComplete` the last page needs no key. `sounds` holds `MES_KEYSND_`
/// bits.
MES_CHKSTATE CheckMessageState(CMessage* mes, bool keyComplete, int sounds);

// The character whose mouth moves with the menu's messages.
void InitMenuCtrlMesChara();
void AssignMenuCtrlMesChara(engine::Link<CCharacter2> speaker);
void MenuCtrlMesTalk(bool talking);

void SetMesAbs(CMessage* mes, int x, int y);
void ResetMesAbs(CMessage* mes);
/// Rounds the width and height (`right`, `bottom`) up to whole frame cells.
void AdjustWindowRect(mgIRECT& rect);
engine::Ref<CKXMes> CreateKXMes(MessageTable table);
/// Lays message `number` out in the window, afresh with `force`; a number that the window's table lacks leaves the
/// window as it is, where laying it out would stop the game.
void MakeMesWinIfPresent(CKXMes& mes, int number, bool force = false);
void MakeKXMesText(CMessage* mes, int number);
/// Closes the villagers' talk window.
void scene_message_off(kxCScene& scene);
/// Puts three lines side by side.
void item_commentmes_line(CMessage& mes, int x, int y, int firstLine);
/// Whether a window before the first missing one is being clipped.
bool CheckClipKXMes(std::span<const engine::Ref<CKXMes>> windows);
int GetMessMaxW(const CMessage* mes);
/// Lists what a member wears; an empty window for a negative unit.
void MakeMessageEquipStatus(CKXMes& mes, int unit, int x, int y);
/// Lists the party, to the left of `reference` if there is one.
void MakeMesssageEquipPerson(CKXMes& mes, const CKXMes* reference);

}  // namespace menu_mes
}  // namespace kx
