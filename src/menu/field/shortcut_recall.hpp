#pragma once

#include "port/types.hpp"

namespace kx {

/// Walks the field menu to the spell screen's Recall destinations when the player presses the display's Recall
/// button. The display's hub steps it once a frame, late, and drops it when it has ended.
class ShortcutRecall {
public:
    enum class FlowStatus { Start = 0, MagicInit = 1, RecallInit = 2, ShowStart = 3, ShowEnd = 4, End = 5 };
    static constexpr int kRecallAction = 258;
    static constexpr int kHero = 0, kOrvel = 3;

    /// Whether the hero, or Orvel, can cast Recall now.
    static bool CanUseRecallPlayer();
    static bool CanUseRecallOrvel();
    /// The place of Recall in the member's field spells; the list's length when it is not there.
    static int GetRecallIndexByMagicList(int partyOrderIndex);

    /// Chooses the caster; without one the shortcut ends at its first step.
    void StartShortcutRecall();
    /// One step; true when the shortcut is over.
    bool CheckRecallWindowStatus();

    FlowStatus flowStatus = FlowStatus::End;
    int useCharacterIndex = -1;

private:
    /// Lets the held pages slide in again and brings in the spell list.
    void ShowPages();
    /// Gives the menu back to the player.
    void Finish();
};

}  // namespace kx
