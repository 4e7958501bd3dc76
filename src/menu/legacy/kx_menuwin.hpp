#pragma once

namespace kx {

class mgCDrawManager;

/// The layout of the battle's windows and the party's status panes.
namespace kx_menuwin {

inline constexpr int KXWIN_BATTLE_MAIN_X = 21;
inline constexpr int KXWIN_BATTLE_MAIN_H = 120;
inline constexpr int BATTLE_ANIM_START_POS = 84;  // the slide: 6 frames of 14

int KXWIN_BATTLE_MAIN_Y(const mgCDrawManager& dman);
int KXWIN_BATTLE_LIMMIT_X(const mgCDrawManager& dman);
void BtlFontPrimInit();
void BtlCursorPrimInit();
/// Lays out the status panes of the party, or of the called monster team, and returns their width: 111 a pane
/// plus 28.
int SetChrStatusWindow();

}  // namespace kx_menuwin
}  // namespace kx
