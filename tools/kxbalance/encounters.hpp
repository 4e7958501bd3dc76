#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace kxbalance {

/// A member of the party that meets a battle: a character id (0 the hero, 1 Brumo, 2 Tansy, 3 Orvel) and the level
/// at which the straight path brings it there.
struct Member {
    int cid;
    int level;
};

/// A battle of the sample as the straight path meets it: the encounter tile (or event battle), the hour, and the
/// party in its order, at full health unless `health` says what share of it they come with.
struct Encounter {
    std::string_view name;
    int tile;
    float hour;
    std::vector<Member> party;
    float health = 1.0f;
};

/// The sample's encounters, in the order in which the adventure reaches them.
std::span<const Encounter> SampleEncounters();

}  // namespace kxbalance
