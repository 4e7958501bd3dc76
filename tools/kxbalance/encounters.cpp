#include "kxbalance/encounters.hpp"

namespace kxbalance {
namespace {

constexpr int kHero = 0, kBrumo = 1, kTansy = 2, kOrvel = 3;
constexpr float kDay = 10.0f, kNight = 21.0f;
// The sluice house's battle, which its door starts (content/sample/map/d02/d02.kxs).
constexpr int kGorgeroot = 9020;

// The party that sets out: the hero at the level of a new game, Brumo and Tansy at the levels at which they join.
// Tansy joins at the north gate, before the first step on the Downs; Orvel at the mouth of the hollow. The straight
// path crosses no tile where battles come before the hollow, so the hero comes to the meadow, the ferry road and the
// hollow as he left the town, and to the sluice house with at most a battle or two on the wet stones behind him. The
// way home crosses the Downs by night after the Gorgeroot's battle, whose experience brings the hero and Brumo a level.
const std::vector<Member> kOutward = {{kHero, 1}, {kBrumo, 2}, {kTansy, 4}};
// Nothing keeps the hero and Brumo in the town before the reeve sends them out, and Tansy with them.
const std::vector<Member> kEarly = {{kHero, 1}, {kBrumo, 2}};
const std::vector<Member> kHollow = {{kHero, 1}, {kBrumo, 2}, {kTansy, 4}, {kOrvel, 6}};
const std::vector<Member> kHomeward = {{kHero, 3}, {kBrumo, 3}, {kTansy, 4}, {kOrvel, 6}};

const Encounter kEncounters[] = {
    {"meadow by day, before Tansy", 2701, kDay, kEarly},
    {"meadow by day", 2701, kDay, kOutward},
    {"ferry road by day", 2702, kDay, kOutward},
    {"meadow by night", 2701, kNight, kOutward},
    {"meadow by night, half the MP", 2701, kNight, kOutward, 1.0f, 0.5f},
    {"ferry road by night", 2702, kNight, kOutward},
    {"wet stones", 1201, kNight, kHollow},
    {"Gorgeroot", kGorgeroot, kNight, kHollow, 1.0f, 1.0f, true},
    {"Gorgeroot, half the MP", kGorgeroot, kNight, kHollow, 1.0f, 0.5f, true},
    {"Gorgeroot, half HP and MP", kGorgeroot, kNight, kHollow, 0.5f, 0.5f, true},
    {"meadow by night, home", 2701, kNight, kHomeward},
};

}  // namespace

std::span<const Encounter> SampleEncounters() { return kEncounters; }

}  // namespace kxbalance
