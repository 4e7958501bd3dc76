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
/// party in its order, with full HP and MP unless `hp` and `mp` say what share of them they come with. An event
/// battle is fought as the story starts it: its monsters come whole, nobody strikes first, and the party's tactics
/// know it for one.
struct Encounter {
    std::string_view name;
    int tile;
    float hour;
    std::vector<Member> party;
    float hp = 1.0f, mp = 1.0f;
    bool event = false;
};

/// The sample's encounters, in the order in which the adventure reaches them.
std::span<const Encounter> SampleEncounters();

}  // namespace kxbalance
