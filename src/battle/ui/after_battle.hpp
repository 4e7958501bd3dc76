#pragma once

#include <span>
#include <string_view>

#include "save/user_data.hpp"

/// The screens after a battle.
namespace kx::AfterBattle {

/// Tells the screens that the party ran away.
void SetEscapePlayer(bool escaped);
/// A line that the screen shows to everyone once the battle is left; `sound_change` plays it with the next cue.
void AddMessageForAll(std::u16string_view text, bool sound_change);
/// The line of the experience won.
void AddMessageGetExp(std::u16string_view text);
/// One level that the member of a party order gained, with what it gave.
void AddLvUp(int order, const CUserData::LEVELUP_INFO& info);
/// Actions that the member of a party order learnt, in the order learnt.
void SetLearnList(int order, std::span<const int> actions);
/// The line of the vigour left.
void AddMessageGenkiRest(std::u16string_view text);
/// A defeated monster that offers to join the monster team.
void SetJoinMonster(int monster_id);
/// Lets the screens check the last message phase of the battle's end, showing the page cursor in it.
void CheckLastMessagePhase(bool show_cursor);
/// The field's music has started again.
void SetStartBGM();
/// Opens the after-battle screens.
void StartMenu();
/// Closes them; every talk set goes back to none.
void End();
/// The after-battle screens have closed.
bool IsExit();
/// They show their close button, which the device's back key presses.
bool IsThereCloseButton();

}  // namespace kx::AfterBattle
