#pragma once

#include <string>
#include <vector>

/// What the tags of a message ask about the party. Each has an answer before a game is loaded, too.
namespace kx::party_facts {

/// The registered name of a member; empty for anyone else.
std::u16string Name(int unit);
std::u16string HeroName();
/// The first living member in party order.
int Leader();
bool IsHeroDown();
bool IsKingControlled();
/// No guest, and one living member, the king counted.
bool IsSolo();
bool IsLeaderMale();
/// The names of the monster teams that are unlocked.
std::vector<std::u16string> MonsterTeamNames();

}  // namespace kx::party_facts
