#pragma once

#include <vector>

#include "kxbalance/encounters.hpp"

namespace kxbalance {

/// How one battle came out. HP and MP are the party's sums at the end, the fallen counting 0.
struct Outcome {
    bool won = false;
    /// False for a battle still going after the most rounds.
    bool over = true;
    int rounds = 0;
    int hp = 0, hpMax = 0;
    int mp = 0, mpMax = 0;
    int experience = 0;
    /// Members with no HP left at the end.
    int fallen = 0;
};

/// Fights battles with the game's own round: the monsters of an encounter tile as its tables choose them, the party
/// set up as a new game and the story set it up, every member under its tactics. Nothing is drawn or played: each
/// round is decided and carried out at once, as the battle does before it shows the round. The field game must be
/// running, for its scene and its battle tables.
class Arena {
public:
    /// A battle that has not ended after this many rounds counts as lost.
    static constexpr int kMostRounds = 60;

    Arena();

    /// One battle from `seed`. The same seed gives the same battle.
    Outcome Fight(const Encounter& encounter, int seed);

private:
    void SetUpParty(const Encounter& encounter);
    void StartBattle(const Encounter& encounter);
    bool PlayRound();
    Outcome Finish(const Encounter& encounter, bool decided, int rounds);
};

}  // namespace kxbalance
