#include <functional>
#include <set>

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/chara/villager/villager_manager.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/map.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/stage/stage_map_parts.hpp"
#include "field/object/collision/collision_attr.hpp"
#include "field/object/collision/kx_move.hpp"
#include "port/conversion.hpp"
#include "port/file.hpp"
#include "port/mg_calc.hpp"
#include "save/kx_save_data.hpp"
#include "support/collision.hpp"
#include "support/map_scene.hpp"
#include "support/streamed_field.hpp"

namespace kx {
namespace {

constexpr auto kChara = COL_SELECT::CHARA;
constexpr auto kFlags = STAGE_COL_FLAG::Map | STAGE_COL_FLAG::SceneCharaAll | STAGE_COL_FLAG::PartyTalk |
                        STAGE_COL_FLAG::Tree | STAGE_COL_FLAG::PlaceShip | STAGE_COL_FLAG::Treasure;
constexpr auto kWalker = COLATR_CHARA_PASS::CTRLCHR;
constexpr float kPi = std::numbers::pi_v<float>;

/// A case of the walks below goes by its name, in the test's name and in what a failure prints.
template <class Case>
    requires requires(const Case& walk) { std::string_view(walk.name); }
void PrintTo(const Case& walk, std::ostream* out) {
    *out << walk.name;
}

template <class Case>
std::string NameOf(const testing::TestParamInfo<Case>& info) {
    return std::string(info.param.name);
}

Vec3 Along(float yaw) { return {std::sin(yaw), 0.0f, std::cos(yaw)}; }
Vec3 Flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

// The hero's walk as the game steps it in a window, 15 frames a second: each frame goes twice as far as one of the 30
// that his speeds are written for, and his control moves him through it in two halves; his turn and the stick's
// start-up count frames.
constexpr int kHalves = 2;
constexpr float kRate = 30.0f / 15.0f + 0.01f;  // the motion rate the frame time gives, its bias in
constexpr float kWalk = 3.8f * kRate;           // game units a frame, at full stick in a town
constexpr float kFall = -0.6f * kRate * kRate;  // what gravity adds to his fall each frame
constexpr float kFastestFall = -10.0f * kRate;

/// How much faster than in a town he walks on the map he is on: on the Downs, half as fast again.
float Pace() { return kx_move::kxCtrlMapMoveRate(kx_mapjump::GetNowMapNo()); }

MoveCheckInfo WalkerInfo() {
    MoveCheckInfo info;
    info.width = 10.0f;
    info.wall_slope = 0.5f;
    info.width_chk_height = 4.0f;
    return info;
}

/// One frame of his walk toward `wanted` (units a frame), from `pos`, with the fall that `velocity` carries: ground too
/// steep to stand on puts him back at the height he had and off it.
void Stride(Vec3& pos, Vec3& velocity, MoveCheckInfo& info, Vec3 wanted) {
    velocity = {wanted.x, velocity.y + kFall, wanted.z};
    const Vec3 start = pos;
    for (int half = 0; half < kHalves; ++half) {
        Vec3 share = velocity / static_cast<float>(kHalves);
        move::StageMoveCheck(kChara, kFlags, pos, share, pos, info, kWalker, false, true);
    }
    if (info.foot) {
        if (velocity.y < 0) velocity.y = 0;
        kx_ctrl::CheckSlope(info.fpoly.get(), start, pos, velocity);
    }
    velocity.y = std::max(velocity.y, kFastestFall);
}

/// How far one push of the pad toward `heading` takes the hero from `start` in `frames` frames, as his control takes
/// it on the map he is on: the stick's start-up, his turn toward the push, and the movement check of each frame; `end`
/// is where it leaves him. The push ends early once it has taken him `reach` from where he stood.
float Push(Vec3 start, float facing, float heading, int frames, float stick, Vec3* end = nullptr, float reach = 6) {
    MoveCheckInfo info = WalkerInfo();
    Vec3 pos = start, velocity;
    float yaw = facing;
    const float pace = Pace();
    for (int frame = 0; frame < frames; ++frame) {
        const float held = static_cast<float>(frame);  // frames held before this one
        float n = stick;
        if (held <= 2)
            n = 0;
        else if (held <= 12)
            n = std::min(n, held <= 4 ? 0.6f : 0.6f + 0.4f * (held - 4) / 8);
        const float k = std::max(0.0f, 1.0f - std::abs(mg_calc::mgAngleLimit(heading - yaw)) / kPi);
        if (n > 0) {
            const float d = mg_calc::mgAngleLimit(heading - yaw);
            yaw = mg_calc::mgAngleLimit(yaw + std::clamp(d, -0.3f, 0.3f));
        }
        const Vec3 before = pos;
        Stride(pos, velocity, info, Along(heading) * (kWalk * pace * n * k));
        if (glm::distance(Flat(pos), Flat(start)) > reach) break;
        // Once the stick is full over, standing fast on the ground, he stands so for the rest of the push.
        if (held > 12 && pos == before && info.foot) break;
    }
    if (end) *end = pos;
    return glm::distance(Flat(pos), Flat(start));
}

/// The two walls within a walker's width of `at` whose faces turn the most apart, and the angle between them: 90 in a
/// corner, 180 across a lane. What he lifts away does not count.
struct Walls {
    float angle = 0;
    Vec3 one, other;
};

/// Whether a hit is on what a walker lifts out of his way with a tap when it holds him: a pot, a barrel or a crate.
bool Liftable(const RaycastHit& hit) {
    for (Link<engine::Object> at = hit.object(); at; at = at->parent())
        if (at->name == "taru-a" || at->name == "tsubo-a" || at->name == "kibako-a") return true;
    return false;
}

Walls WallsAbout(Vec3 at) {
    constexpr int kRays = 32;
    std::vector<Vec3> faces;
    for (int i = 0; i < kRays; ++i) {
        RaycastHit hit;
        const Vec3 from = at + Vec3(0, 4, 0);
        if (!move::StageCheckHit(kChara, kFlags, from, from + Along(i * 2 * kPi / kRays) * 10.5f, hit, true, kWalker) ||
            Liftable(hit))
            continue;
        const Vec3 normal = Conversion::ToKX3Dir(hit.normal);
        if (std::abs(normal.y) < 0.5f) faces.push_back(engine::Normalized(Flat(normal)));
    }
    Walls walls;
    for (const Vec3 a : faces) {
        for (const Vec3 b : faces) {
            const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)) * 180 / kPi;
            if (angle > walls.angle) walls = {angle, a, b};
        }
    }
    return walls;
}

/// Where a walker standing still at the point comes to rest, or nothing when there is no ground for him there.
std::optional<Vec3> Settle(Vec3 point) {
    MoveCheckInfo info = WalkerInfo();
    Vec3 pos = point, velocity;
    for (int i = 0; i < 3; ++i) Stride(pos, velocity, info, {});
    if (!info.foot || std::abs(pos.y - point.y) > 3) return std::nullopt;
    return pos;
}

/// The floors at (x, z) with room above them for a walker, highest first.
std::vector<Vec3> Floors(float x, float z, float top) {
    std::vector<Vec3> floors;
    const Vec3 from(x, top, z);
    float ceiling = 1e9f;
    for (const RaycastHit& hit : move::StageCheckHits(kChara, kFlags, from, Vec3(x, -400, z), true, kWalker)) {
        const Vec3 at = Conversion::ToKX3Pos(hit.point);
        const Vec3 normal = Conversion::ToKX3Dir(hit.normal);
        if (std::abs(normal.y) > 0.7f && ceiling - at.y > 40) floors.push_back(at);
        ceiling = at.y;
    }
    return floors;
}

bool NearSomething(Vec3 at, float reach) {
    for (int i = 0; i < 8; ++i) {
        RaycastHit hit;
        const Vec3 from = at + Vec3(0, 8, 0);
        if (move::StageCheckHit(kChara, kFlags, from, from + Along(i * kPi / 4) * reach, hit, false, kWalker))
            return true;
    }
    return false;
}

constexpr float kNotch = 100;  // degrees: a corner with some to spare

/// Whether a walker at `at` stands in a notch: between walls that meet at less than a corner's angle, where the
/// push-out from both at once throws one who walks in along either back where he came from. Between two that face
/// each other across a lane, the push-out sets him in its middle, and he walks on along it either way.
bool InNotch(Vec3 at) {
    const Walls walls = WallsAbout(at);
    if (walls.angle <= kNotch) return false;
    // Along the lane between them, or into the notch and out of it.
    const Vec3 apart = walls.one - walls.other;
    const float heading = std::atan2(apart.z, -apart.x);
    return Push(at, heading, heading, 24, 1.0f) <= 3 || Push(at, heading + kPi, heading + kPi, 24, 1.0f) <= 3;
}

/// What a walker standing at `at` presses against: each face within his width, with where the ray round him met it.
/// What he lifts away counts: it stops him until he lifts it.
using Pressed = test::PressedFace;

std::vector<Pressed> PressedAbout(Vec3 at) { return test::FacesAbout(at, 10.5f); }

/// Whether a push toward `heading` that leaves him standing at `at` is held aslant: against what stands in his way
/// but not square into it. Pushed within 40 degrees of square into a face, or of the nearest point in his way, or
/// into two faces at once, as in a corner, he is meant to stand; along a face, further aslant, the push-out slides
/// him on.
bool HeldAslant(Vec3 at, float heading) {
    const float square = std::cos(40 * kPi / 180);
    const float alike = std::cos(20 * kPi / 180);
    const Vec3 ahead = Along(heading);
    std::vector<Vec3> against;
    std::optional<Pressed> nearest;
    for (const Pressed& face : PressedAbout(at)) {
        const float into = -glm::dot(face.normal, ahead);
        if (into <= 0) continue;
        if (into >= square) return false;
        against.push_back(face.normal);
        if (glm::dot(Flat(face.point - at), ahead) > 0 && (!nearest || face.distance < nearest->distance))
            nearest = face;
    }
    if (against.empty()) return false;
    if (nearest && glm::dot(engine::Normalized(Flat(nearest->point - at)), ahead) >= square) return false;
    for (const Vec3 a : against)
        for (const Vec3 b : against)
            if (glm::dot(a, b) < alike) return false;
    return true;
}

/// Where a walker goes from the seeds by walking, as cells of `kCell` on the ground plan and in height: from each
/// place he stands, a short walk in each of four directions, and the cell where it leaves him. A floor that the search
/// finds under solid rock or inside furniture, which nobody walks into, is in none of them.
class Walked {
public:
    static constexpr float kCell = 8;

    /// Nothing is walked until the first question, which most searches never ask.
    Walked(std::vector<Vec3> seeds, float x0, float x1, float z0, float z1)
        : m_seeds(std::move(seeds)), m_x0(x0), m_x1(x1), m_z0(z0), m_z1(z1) {}

    /// Whether a walker comes to the cell of the point, or one beside it.
    bool Has(Vec3 at) {
        if (!m_walked) Walk();
        const auto [x, y, z] = Cell(at);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dz = -1; dz <= 1; ++dz)
                    if (m_cells.contains({x + dx, y + dy, z + dz})) return true;
        return false;
    }

    /// Whether a walker stands in the cell of the point itself: nobody stands with his middle on a wall's face, inside
    /// the house whose ground runs on under it, though one who walks along the wall stands in the cell beside it.
    bool Stands(Vec3 at) {
        if (!m_walked) Walk();
        const auto [x, y, z] = Cell(at);
        for (int dy = -1; dy <= 1; ++dy)
            if (m_cells.contains({x, y + dy, z})) return true;
        return false;
    }

private:
    static std::tuple<int, int, int> Cell(Vec3 at) {
        return {engine::RoundToInt(at.x / kCell), engine::RoundToInt(at.y / kCell), engine::RoundToInt(at.z / kCell)};
    }

    void Walk() {
        m_walked = true;
        std::vector<Vec3> open;
        for (const Vec3 seed : m_seeds) {
            if (const auto at = Settle(seed + Vec3(0, 1, 0)); at && m_cells.insert(Cell(*at)).second)
                open.push_back(*at);
        }
        MoveCheckInfo info = WalkerInfo();
        const float pace = Pace();
        while (!open.empty()) {
            const Vec3 from = open.back();
            open.pop_back();
            for (int way = 0; way < 4; ++way) {
                const Vec3 step = Along(way * kPi / 2) * (kWalk * pace);
                Vec3 pos = from, velocity;
                Stride(pos, velocity, info, step);
                if (!info.foot || pos.x < m_x0 || pos.x > m_x1 || pos.z < m_z0 || pos.z > m_z1) continue;
                if (m_cells.insert(Cell(pos)).second) open.push_back(pos);
            }
        }
    }

    std::vector<Vec3> m_seeds;
    float m_x0, m_x1, m_z0, m_z1;
    bool m_walked = false;
    std::set<std::tuple<int, int, int>> m_cells;
};

struct Sweep {
    int places = 0;                          // where a walker was pushed from
    std::vector<std::string> held;           // where he was held, and which ways let him go
    std::set<std::tuple<int, int>> notches;  // the notches found, by where he stands in them
    std::set<std::tuple<int, int>> aslant;   // where a push was held aslant
    // Whether a notch found with everybody about is one too with the people of one time alone.
    std::function<bool(Vec3)> alone = [](Vec3) { return true; };
    // Where a walker goes; without it, everywhere there is ground under him.
    Walked* walked = nullptr;
};

/// Whether a walker who heads for the point from open ground round it, as a player steers for a spot, comes to it.
bool Reached(Vec3 goal) {
    MoveCheckInfo info = WalkerInfo();
    const float pace = Pace();
    for (int from = 0; from < 16; ++from) {
        for (const float out : {30.0f, 50.0f}) {
            const auto start = Settle(goal + Along(from * kPi / 8) * out + Vec3(0, 1, 0));
            if (!start) continue;
            Vec3 pos = *start, velocity;
            for (int frame = 0; frame < 30; ++frame) {
                const Vec3 ahead = Flat(goal - pos);
                if (glm::length(ahead) < 1.5f) return true;
                Stride(pos, velocity, info, engine::Normalized(ahead) * std::min(kWalk * pace, glm::length(ahead)));
            }
            if (glm::length(Flat(goal - pos)) < 1.5f) return true;
        }
    }
    return false;
}

/// Where a walker is held: each place where one who stands at a point of the grid near something solid comes to rest
/// is pushed at in 16 directions, and those from which at most three of them move him, that one who heads there comes
/// to, are a pocket. A wall stops three pushes of 16, a corner five or six, and the end of a lane a walker's width
/// across ten or eleven.
void SweepBox(Sweep& sweep, const std::string& where, float x0, float x1, float z0, float z1, float top,
              const std::function<bool(float, float)>& within = {}, float bottom = -1e9f) {
    constexpr float kStep = 8;
    constexpr int kExits = 3;
    std::set<std::tuple<int, int, int>> seen;
    constexpr int kWays = 16;
    for (float x = x0; x <= x1; x += kStep) {
        for (float z = z0; z <= z1; z += kStep) {
            if (within && !within(x, z)) continue;
            for (const Vec3 floor : Floors(x, z, top)) {
                if (floor.y < bottom || !NearSomething(floor, 22)) continue;
                const auto rest = Settle(floor + Vec3(0, 1, 0));
                if (!rest) continue;
                const auto key =
                    std::tuple(engine::RoundToInt(rest->x), engine::RoundToInt(rest->y), engine::RoundToInt(rest->z));
                if (!seen.insert(key).second) continue;
                ++sweep.places;
                // Each full push once: where it leaves him, and how far that is.
                std::array<Vec3, kWays> ends;
                std::array<float, kWays> pushed;
                for (int way = 0; way < kWays; ++way) {
                    const float heading = way * 2 * kPi / kWays;
                    pushed[way] = Push(*rest, heading, heading, 24, 1.0f, &ends[way]);
                }
                // A push at half the stick goes where one at full is held only now and then: it is tried only where
                // the full ones leave him few ways out.
                std::array<bool, kWays> moves{};
                int moving = 0;
                for (int way = 0; way < kWays; ++way) moving += moves[way] = pushed[way] > 3;
                for (int way = 0; way < kWays && moving <= kExits; ++way) {
                    const float heading = way * 2 * kPi / kWays;
                    if (!moves[way] && Push(*rest, heading, heading, 24, 0.5f) > 3) moving += moves[way] = true;
                }
                // A push at full or half the stick that is held aslant, where the push-out should slide him on.
                for (int way = 0; way < kWays; ++way) {
                    const float heading = way * 2 * kPi / kWays;
                    for (const float stick : {1.0f, 0.5f}) {
                        Vec3 end = ends[way];
                        if ((stick == 1 ? pushed[way] : Push(*rest, heading, heading, 24, stick, &end)) > 3 ||
                            !HeldAslant(end, heading))
                            continue;
                        const auto at = std::tuple(engine::RoundToInt(rest->x / 4), engine::RoundToInt(rest->z / 4));
                        if (sweep.aslant.insert(at).second && (!sweep.walked || sweep.walked->Stands(*rest)) &&
                            Reached(*rest))
                            sweep.held.push_back(fmt::format(
                                "{} at {:.0f}, {:.0f}, {:.0f}, held aslant pushing {} at {}", where, rest->x, rest->y,
                                rest->z, way * 360 / kWays, stick == 1 ? "full" : "half"));
                        break;
                    }
                }
                std::string free;
                for (int way = 0; way < kWays; ++way)
                    if (moves[way]) free += fmt::format(" {}", way * 360 / kWays);
                if (moving <= kExits && (!sweep.walked || sweep.walked->Has(*rest)) && Reached(*rest))
                    sweep.held.push_back(fmt::format("{} at {:.0f}, {:.0f}, {:.0f}, free to go only at:{}", where,
                                                     rest->x, rest->y, rest->z, free));
                // Where he stands, and where each push leaves him: nowhere may two things hold him in a notch.
                for (int way = -1; way < kWays; ++way) {
                    const Vec3 end = way < 0 ? *rest : ends[way];
                    if (!InNotch(end)) continue;
                    const auto at = std::tuple(engine::RoundToInt(end.x / 4), engine::RoundToInt(end.z / 4));
                    if (!sweep.notches.insert(at).second || !sweep.alone(end) ||
                        (sweep.walked && !sweep.walked->Has(end)) || !Reached(end))
                        continue;
                    sweep.held.push_back(fmt::format("{} at {:.0f}, {:.0f}, {:.0f}, held in a notch of {:.0f} degrees",
                                                     where, end.x, end.y, end.z, WallsAbout(end).angle));
                }
            }
        }
    }
}

/// A piece of a map to search, by name, with the box it spans and the height above its floors.
struct Area {
    std::string map, piece;
    float x0, x1, z0, z1, top;
    float bottom = -1e9f;  // the floors below are out of a walker's way
    // Where a walker comes into the map, and the box that holds all of it: only where he walks from there is searched.
    // Without them, every floor is.
    std::vector<Vec3> entries = {};
    std::array<float, 4> reach = {};
};

void PrintTo(const Area& area, std::ostream* out) { *out << area.map << ' ' << area.piece; }

std::string AreaName(const testing::TestParamInfo<Area>& info) {
    return fmt::format("{}_{}", info.param.map, info.param.piece);
}

class TownPockets : public testing::TestWithParam<Area>, public test::MapScene {
protected:
    void Enter(const std::string& mapName) {
        ASSERT_TRUE(Jump(mapName));
        DrawFrame();
    }
    /// Every villager of the town's dispositions, at every stage, standing in the body that one who keeps to his
    /// place stands in, 24 square, turned as he stands: a talk turns him to the hero, and back once it is over.
    void Villagers(const std::string& town, std::initializer_list<int> stages, int least) {
        // The town's people stand about once the story has begun, in the records of the disposition.
        kx_main::SaveData().Scenario.SetProgress(1);
        mgCStack unused;
        npcload::AssignVillagerStack(scene, unused);
        int placed = 0;
        for (const int stage : stages) {
            test::Terrain bodies;
            npcload::InitVillagerSceneData(scene);
            npcload::LoadVillagerSceneData(file::LoadFile2(npcload::DispositionPath(town)), scene, 1, stage, 0);
            for (const auto& villager : scene.GetVillagerMan().Villagers()) {
                ++placed;
                const Vec3 c = villager->init_pos;
                const Vec3 u = Along(villager->init_rot + kPi / 2) * 12.0f, v = Along(villager->init_rot) * 12.0f;
                const Vec3 corners[] = {c + u + v, c - u + v, c - u - v, c + u - v};
                for (int i = 0; i < 4; ++i) {
                    const Vec3 a = corners[i], b = corners[(i + 1) % 4];
                    bodies.Quad(a, b, b + Vec3(0, 40, 0), a + Vec3(0, 40, 0), {.mask = COL_SELECT::CHARA});
                }
            }
            m_bodies.push_back(bodies.Build(move::kCharaLayer));
        }
        EXPECT_GE(placed, least);
        npcload::InitVillagerSceneData(scene);
        // On the night of the lanterns each stands beside the lantern set out on the bank for them.
        if (town == "m01" && std::ranges::find(stages, kLanternNight) != stages.end()) {
            for (int lantern = 1; lantern <= 6; ++lantern) {
                const Ref<CMapParts> part = scene.GetMainMap()->GetPlaceParts(fmt::format("lantern{}", lantern));
                ASSERT_TRUE(part) << lantern;
                part->Show(true);
            }
        }
    }
    static constexpr int kLanternNight = 3;
    /// Whether the people of some one time of the story, alone, leave a notch at `at`: those of different times
    /// never stand about together.
    bool NotchAlone(Vec3 at) {
        bool found = m_bodies.empty();
        for (size_t stage = 0; stage < m_bodies.size() && !found; ++stage) {
            for (size_t other = 0; other < m_bodies.size(); ++other) m_bodies[other]->set_active(other == stage);
            found = InNotch(at);
        }
        for (const Link<engine::Object>& body : m_bodies) body->set_active(true);
        return found;
    }
    /// The town's people of each time of the story, in bodies of their own.
    std::vector<Link<engine::Object>> m_bodies;
};

// Wherever a walker can go in the town, its rooms and the hollow, some push of the pad takes him out again along the
// way he came or another: nowhere do the things that stand about leave a notch between them in which every push but
// one or two only turns him where he stands, and nowhere does he stand, or a push leave him, between two things that
// meet at less than a corner's angle. The north gate's east pillar, the fence and a bush beside it once held a walker
// so with the gate's watchman by, and a crystal by the hollow's chasm did with the rock and the chasm's edge; a bush
// that touched the smithy's corner held one who walked along its north wall, the bushes at the corners of the chapel,
// the inn and the reeve's house did the same, and so did the bank's keeper a step off the stall's end and the inn's
// keeper a step off its door; so did the reeve's wardrobe, a narrow step off her hearth, and two of the hollow's
// crystals, one against the chasm's brink and one a step off the foot of the ledge; so did the reeve herself, standing
// aslant by her table, the corner of her body a step off its edge, and the chapel's keeper by her wall and the tinker
// by his board, each turned by a talk and left so. A crystal half sunk in the hollow's west wall beyond the chasm held
// one so with the wall's bulge when he is stepped as the game steps him, fifteen frames a second. Each map is searched
// in pieces.
TEST_P(TownPockets, NoPlaceHoldsAWalkerFast) {
    const Area& area = GetParam();
    const std::string& name = area.map;
    Enter(name);
    // The reeve stands in her house at the townsfolk's indoor stage, and the ring hall's people in theirs.
    if (name == "m01") Villagers("m01", {1, 2, 3, 5, 6}, 20);
    if (name == "m01i01") Villagers("m01", {2}, 1);
    if (name == "m02") Villagers("m01", {6}, 2);
    DrawFrame();
    Sweep sweep;
    sweep.alone = [this](Vec3 at) { return NotchAlone(at); };
    std::optional<Walked> walked;
    if (!area.entries.empty()) {
        walked.emplace(area.entries, area.reach[0], area.reach[1], area.reach[2], area.reach[3]);
        sweep.walked = &*walked;
    }
    SweepBox(sweep, name, area.x0, area.x1, area.z0, area.z1, area.top, {}, area.bottom);
    EXPECT_GT(sweep.places, 50);
    std::printf("searched %d places\n", sweep.places);
    EXPECT_THAT(sweep.held, testing::IsEmpty()) << fmt::format("{}", fmt::join(sweep.held, "\n"));
}

/// The town in sixteen pieces, four by four on the grid of the search, and the rooms and the hollow.
std::vector<Area> Areas() {
    std::vector<Area> areas;
    // The town is searched where a walker goes from its streets, inside its fences: the ground runs on under its
    // houses and beyond its bounds, where nobody walks, and past the gate's walls the way out takes him onto the Downs.
    const std::vector<Vec3> streets = {{0, 0, 400}, {0, 0, 0}, {-300, 0, 100}, {300, 0, 100}, {0, 0, -170}};
    const std::array<float, 4> townBox = {-550, 550, -550, 566};
    static const char* const kRows[] = {"south", "lower", "upper", "north"};
    static const char* const kColumns[] = {"west", "left", "right", "east"};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // 138 columns and 148 rows of the grid, 8 apart, from (-550, -560).
            const float x0 = -550.0f + 8 * (138 * column / 4), x1 = -550.0f + 8 * (138 * (column + 1) / 4 - 1);
            const float z0 = -560.0f + 8 * (148 * row / 4), z1 = -560.0f + 8 * (148 * (row + 1) / 4 - 1);
            areas.push_back({"m01", fmt::format("{}_{}", kRows[row], kColumns[column]), x0, column == 3 ? 550.0f : x1,
                             z0, row == 3 ? 620.0f : z1, 60, -1e9f, streets, townBox});
        }
    }
    // The room and the hollow are searched where a walker goes from their doors: there are floors under the hollow's
    // rock beyond its walls, and inside the furniture of the room, which nobody walks to.
    const std::vector<Vec3> room = {{98, 0, 60}};
    const std::array<float, 4> roomBox = {-40, 240, -110, 110};
    areas.push_back({"m01i01", "whole", -40, 240, -110, 110, 60, -1e9f, room, roomBox});
    areas.push_back({"m02", "whole", -300, 300, -300, 300, 60});
    // In the hollow nobody walks the chasm's bed, under the bridge. He comes in at its mouth, and climbs the ladder to
    // the ledge at its far end.
    const std::vector<Vec3> hollow = {{0, 0, 380}, {-60, 80, -370}};
    const std::array<float, 4> hollowBox = {-210, 210, -480, 480};
    areas.push_back({"d02", "north", -210, 210, 248, 480, 200, -50, hollow, hollowBox});
    areas.push_back({"d02", "upper", -210, 210, 8, 240, 200, -50, hollow, hollowBox});
    areas.push_back({"d02", "lower", -210, 210, -232, 0, 200, -50, hollow, hollowBox});
    areas.push_back({"d02", "south", -210, 210, -480, -240, 200, -50, hollow, hollowBox});
    return areas;
}

INSTANTIATE_TEST_SUITE_P(Maps, TownPockets, testing::ValuesIn(Areas()), AreaName);

// The same over the Downs, block by block and each block by quarters about its middle: round whatever stands on it,
// the town's gate and wall, the hollow's rock and what grows wild, where a walker goes from the open grass round it:
// under the hollow's mound and shoulders there is ground too, inside their outline, which nobody walks to.
class DownsPockets : public testing::TestWithParam<std::tuple<char, int, int>> {};

TEST_P(DownsPockets, NoPlaceHoldsAWalkerFast) {
    const auto [row, column, quarter] = GetParam();
    test::StreamedField field({});
    ASSERT_TRUE(field.Jump("k_14"));
    Sweep sweep;
    const std::string name = fmt::format("{}_{}", row, column);
    const float middleX = (column - 14) * 4000.0f, middleZ = (row - 'k') * 4000.0f;
    // Nobody walks Larkmead beyond its gate on the Downs: the gateway takes him into the town itself.
    const bool town = name == "k_14";
    const auto beyondGate = [&](float x, float z) {
        return town && std::abs(x - middleX) < 424 && z - middleZ > 480 && z - middleZ < 1240;
    };
    const auto within = [&](float x, float z) {
        return !beyondGate(x, z) && (x < middleX) == (quarter % 2 == 0) && (z < middleZ) == (quarter < 2);
    };
    field.player->SetPosition(middleX, 200.0f, middleZ);
    field.Run(150);
    const Ref<CMap> block = field.scene.GetMap(name);
    ASSERT_TRUE(block) << name;
    for (const Ref<CMapParts>& part : block->GetPlacePartsTable()) {
        if (!part || !part->stageMapParts || !part->stageMapParts->node || part->GetPartsName() == "ground") continue;
        std::optional<std::pair<Vec3, Vec3>> box;
        for (const auto& collider : part->stageMapParts->node->GetAllInTree<engine::MeshCollider>()) {
            const int layer = collider->object().layer;
            if (layer != move::kCharaLayer && layer != move::kSharedLayer) continue;
            const engine::Bounds b = collider->bounds();
            box = box ? std::pair(glm::min(box->first, b.min()), glm::max(box->second, b.max()))
                      : std::pair(b.min(), b.max());
        }
        if (!box) continue;
        const Vec3 a = Conversion::ToKX3Pos(box->first), b = Conversion::ToKX3Pos(box->second);
        const float x0 = std::min(a.x, b.x) - 30, x1 = std::max(a.x, b.x) + 30;
        const float z0 = std::min(a.z, b.z) - 30, z1 = std::max(a.z, b.z) + 30, top = std::max(a.y, b.y) + 100;
        if (!within(x0, z0) && !within(x1, z0) && !within(x0, z1) && !within(x1, z1)) continue;
        // A walker comes to it over the open grass round it, and walks only where he gets from there: never from the
        // town's ground behind its wall.
        std::vector<Vec3> rim;
        const auto open = [&](float x, float z) {
            if (beyondGate(x, z)) return;
            const std::vector<Vec3> floors = Floors(x, z, top);
            if (!floors.empty() && !NearSomething(floors.front(), 22)) rim.push_back(floors.front());
        };
        for (float x = x0; x <= x1; x += 16) {
            open(x, z0);
            open(x, z1);
        }
        for (float z = z0; z <= z1; z += 16) {
            open(x0, z);
            open(x1, z);
        }
        Walked walked(rim, x0, x1, z0, z1);
        sweep.walked = &walked;
        SweepBox(sweep, name + " by the " + part->GetPartsName(), x0, x1, z0, z1, top, within);
        sweep.walked = nullptr;
    }
    std::printf("searched %d places\n", sweep.places);
    EXPECT_THAT(sweep.held, testing::IsEmpty()) << fmt::format("{}", fmt::join(sweep.held, "\n"));
}

std::string BlockName(const testing::TestParamInfo<DownsPockets::ParamType>& info) {
    const auto [row, column, quarter] = info.param;
    return fmt::format("{}_{}_quarter{}", row, column, quarter);
}

INSTANTIATE_TEST_SUITE_P(Blocks, DownsPockets,
                         testing::Combine(testing::Values('i', 'j', 'k', 'l', 'm'), testing::Range(12, 17),
                                          testing::Range(0, 4)),
                         BlockName);

// A walker who heads for the water on the Downs walks down to its edge: the walls round the island and round the mere
// and the long water stand where the drawn ground goes under it, not on the grass before it. They once stood on dry
// beach all round, and 60 to 100 units up the shore in the south-east, where a hill comes down to the sea; and round
// the island, traced at bearings too far apart, the wall cut inside the water's edge between them where the drawn
// ground bends, and held a walker 20 and more short of the water at bearings between those searched.
struct Shore {
    const char* name;
    float x, z;     // the middle of the island or the water
    float from;     // how far from the middle the walker starts
    float towards;  // +1 to walk away from the middle, -1 toward it
};

class DownsShore : public testing::TestWithParam<Shore> {};

TEST_P(DownsShore, WalkerReachesTheWatersEdge) {
    constexpr float kSea = -24;   // the water's level
    constexpr float kAhead = 16;  // past a walker's middle: his width, and a little
    constexpr int kBearings = 144;
    const Shore& shore = GetParam();
    test::StreamedField field({});
    ASSERT_TRUE(field.Jump("k_14"));
    std::vector<std::string> short_of_it;
    for (int bearing = 0; bearing < kBearings; ++bearing) {
        const float yaw = bearing * 2 * kPi / kBearings;
        const Vec3 out = Along(yaw) * shore.towards;
        const Vec3 start = Vec3(shore.x, 0, shore.z) + Along(yaw) * shore.from;
        field.player->SetPosition(start.x, 200.0f, start.z);
        field.Run(60);
        const std::vector<Vec3> floors = Floors(start.x, start.z, 800);
        ASSERT_FALSE(floors.empty()) << fmt::format("no ground at ({}, {})", start.x, start.z);
        MoveCheckInfo info = WalkerInfo();
        Vec3 pos = floors.front() + Vec3(0, 1, 0), velocity;
        for (int frame = 0; frame < 60; ++frame) {
            const Vec3 before = pos;
            Stride(pos, velocity, info, out * (kWalk * Pace()));
            if (frame > 4 && glm::distance(Flat(pos), Flat(before)) < 0.05f) break;
            // The field streams in round him as he goes, over a seam between blocks too.
            field.player->SetPosition(pos);
            field.Run(1);
        }
        // He stands at the edge, his feet wet at most, and the ground a step on is under the water.
        const Vec3 ahead = pos + out * kAhead;
        const std::vector<Vec3> below = Floors(ahead.x, ahead.z, pos.y + 100);
        if (pos.y < kSea - 2 || below.empty() || below.front().y >= kSea + 0.5f)
            short_of_it.push_back(
                fmt::format("{:.1f} degrees: stands at ({:.0f}, {:.1f}, {:.0f}), ground {:.1f} a step on",
                            yaw * 180 / kPi, pos.x, pos.y, pos.z, below.empty() ? 0.0f : below.front().y));
    }
    EXPECT_THAT(short_of_it, testing::IsEmpty()) << fmt::format("{}", fmt::join(short_of_it, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Downs, DownsShore,
                         testing::Values(Shore{"island", 0, 0, 8650, 1}, Shore{"mere", 1050, -1150, 650, -1},
                                         Shore{"long_water", 4400, -900, 1100, -1}),
                         NameOf<Shore>);

// The quay's boards reach out past the water's edge, and the shore's wall goes round them: a walker goes out along them
// to their end, and stays on them.
TEST(DownsQuay, WalkerWalksToTheEndOfTheBoards) {
    constexpr float kEnd = 8940;  // where the boards end, out over the water
    test::StreamedField field({});
    ASSERT_TRUE(field.Jump("k_14"));
    field.player->SetPosition(8450.0f, 200.0f, -170.0f);
    field.Run(60);
    const std::vector<Vec3> floors = Floors(8450, -170, 800);
    ASSERT_FALSE(floors.empty());
    for (const float heading : {kPi / 2}) {
        MoveCheckInfo info = WalkerInfo();
        Vec3 pos = floors.front() + Vec3(0, 1, 0), velocity;
        for (int frame = 0; frame < 80; ++frame) Stride(pos, velocity, info, Along(heading) * (kWalk * Pace()));
        EXPECT_GT(pos.x, kEnd - 20) << "heading " << heading;
        EXPECT_GT(pos.y, -2) << "heading " << heading;
        EXPECT_THAT(pos.z, testing::AllOf(testing::Gt(-205.0f), testing::Lt(-135.0f))) << "heading " << heading;
    }
}

// A walker who pushes up against a post of Larkmead's gate, from the town or from the Downs, square or a little aslant,
// slides off it into the gateway and walks through: against square faces the push-out carried one who stood at the west
// post away along the fence or the wall, whichever way he leaned toward the gate.
struct GatePost {
    const char* map;
    float x;     // the post's middle, east of the gateway; the west post is its mirror image
    float face;  // where its face stands, north of which the gateway goes through
    float through;
};

void PrintTo(const GatePost& post, std::ostream* out) { *out << post.map; }

class GatePosts : public testing::TestWithParam<GatePost> {};

TEST_P(GatePosts, APushUpAgainstAPostGoesThroughTheGateway) {
    const GatePost& post = GetParam();
    std::optional<test::MapScene> town;
    std::optional<test::StreamedField> downs;
    if (post.map == std::string_view("m01")) {
        town.emplace();
        ASSERT_TRUE(town->Jump("m01"));
        town->DrawFrame();
    } else {
        downs.emplace(std::initializer_list<std::string_view>{});
        ASSERT_TRUE(downs->Jump(post.map));
        downs->player->SetPosition(0.0f, 200.0f, post.face - 10);
        downs->Run(60);
    }
    constexpr float kLean = 0.12f;  // some 7 degrees
    std::vector<std::string> held;
    for (const float side : {-1.0f, 1.0f}) {
        // From its outer third, its middle and its third by the gateway, square, leaning toward the gateway and, but
        // at the outer third, away from it.
        for (const float in : {-6.0f, 0.0f, 6.0f}) {
            for (const float lean : {0.0f, kLean, -kLean}) {
                if (in < 0 && lean < 0) continue;
                const float x = side * (post.x - in);
                const auto start = Settle({x, 1, post.face - 10});
                ASSERT_TRUE(start) << x;
                MoveCheckInfo info = WalkerInfo();
                Vec3 pos = *start, velocity;
                const float heading = -side * lean;
                for (int frame = 0; frame < 30 && pos.z < post.through; ++frame)
                    Stride(pos, velocity, info, Along(heading) * (kWalk * Pace()));
                if (pos.z < post.through)
                    held.push_back(
                        fmt::format("from x {:.0f} heading {:.2f}: at ({:.0f}, {:.0f})", x, heading, pos.x, pos.z));
            }
        }
    }
    EXPECT_THAT(held, testing::IsEmpty()) << fmt::format("{}", fmt::join(held, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Larkmead, GatePosts,
                         testing::Values(GatePost{"m01", 58, 509, 530}, GatePost{"k_14", 82, 468, 500}),
                         [](const testing::TestParamInfo<GatePost>& info) { return std::string(info.param.map); });

// One who walks along the fence inside Larkmead's gate toward the gateway and turns from it into the town on his way
// there, as a push of the pad to one side does while the camera swings round behind him, walks on for a second: he
// meets nothing in the lane by the fence, nor on his way in from it. A bush on each side stood between the lane and
// the way to the gateway, the east one under the oak's leaves, where the camera barely showed it: a push from the
// lane toward the gateway, turned some 40 degrees into the town, ran square into its side and held him there,
// turning on the spot.
TEST(GateLane, APushFromTheFenceTowardTheGatewayWalksOn) {
    test::MapScene town;
    ASSERT_TRUE(town.Jump("m01"));
    town.DrawFrame();
    constexpr int kFrames = 16;  // a push of a little over a second
    constexpr float kOn = 30;    // some four strides
    std::vector<std::string> held;
    int pushes = 0;
    for (const float side : {-1.0f, 1.0f}) {
        // Toward the gateway along the fence, and up to 45 degrees from it into the town.
        const float along = -side * kPi / 2;
        for (float out = 100; out <= 260; out += 6) {
            for (const float z : {498.0f, 505.0f}) {
                const auto start = Settle({side * out, 1, z});
                ASSERT_TRUE(start) << side * out << ", " << z;
                for (int turn = 0; turn <= 6; ++turn) {
                    const float heading = along - side * turn * kPi / 24;
                    ++pushes;
                    Vec3 end;
                    if (Push(*start, along, heading, kFrames, 1.0f, &end, 1e9f) < kOn)
                        held.push_back(fmt::format("from ({:.0f}, {:.0f}) heading {:.1f}: at ({:.1f}, {:.1f})",
                                                   start->x, start->z, heading * 180 / kPi, end.x, end.z));
                }
            }
        }
    }
    EXPECT_GT(pushes, 500);
    EXPECT_THAT(held, testing::IsEmpty()) << fmt::format("{}", fmt::join(held, "\n"));
}

// What grows wild on the Downs stands on the ground at its middle, and on a slope its wall goes on down into the
// ground on its downhill side: a walker who stands against a bush, a rock or a tree, all round it, and pushes along it
// a little into it, as the pad held across the picture does, slides on along it. A bush on the hill south-west of the
// gate once held one who pushed along its downhill side, where its wall stood up off the grass.
class DownsWild : public testing::TestWithParam<std::tuple<char, int>> {};

TEST_P(DownsWild, AWalkerSlidesAlongWhatGrowsWild) {
    const auto [row, column] = GetParam();
    test::StreamedField field({});
    ASSERT_TRUE(field.Jump("k_14"));
    const std::string name = fmt::format("{}_{}", row, column);
    field.player->SetPosition((column - 14) * 4000.0f, 200.0f, (row - 'k') * 4000.0f);
    field.Run(150);
    const Ref<CMap> block = field.scene.GetMap(name);
    ASSERT_TRUE(block) << name;
    std::vector<std::string> held;
    int tried = 0;
    for (const Ref<CMapParts>& part : block->GetPlacePartsTable()) {
        if (!part || !part->stageMapParts || !part->stageMapParts->node) continue;
        const std::string kind = part->GetPartsName();
        if (kind != "bush" && kind != "boulder" && kind != "oak" && kind != "pine") continue;
        const Vec3 middle = Conversion::ToKX3Pos(part->stageMapParts->node->position());
        for (int side = 0; side < 16; ++side) {
            const float out = side * 2 * kPi / 16;
            const Vec3 from = middle + Along(out) * 70.0f;
            const std::vector<Vec3> floors = Floors(from.x, from.z, middle.y + 300);
            if (floors.empty() || NearSomething(floors.front(), 22)) continue;
            // Up to it, square.
            MoveCheckInfo info = WalkerInfo();
            Vec3 pos = floors.front() + Vec3(0, 1, 0), velocity;
            for (int frame = 0; frame < 20; ++frame) Stride(pos, velocity, info, Along(out + kPi) * (kWalk * Pace()));
            if (glm::distance(Flat(pos), Flat(middle)) > 60) continue;
            // Along it either way, a tenth of a right angle into it or off it.
            for (const float way : {-1.0f, 1.0f}) {
                for (const float lean : {-1.0f, 1.0f}) {
                    const float heading = out + way * (kPi / 2 + lean * kPi / 20);
                    ++tried;
                    if (Push(pos, out + kPi, heading, 24, 1.0f) <= 6)
                        held.push_back(fmt::format("{} at {:.0f}, {:.0f}, {:.0f} from {:.0f} degrees, heading {:.0f}",
                                                   kind, pos.x, pos.y, pos.z, out * 180 / kPi, heading * 180 / kPi));
                }
            }
        }
    }
    std::printf("tried %d pushes\n", tried);
    EXPECT_THAT(held, testing::IsEmpty()) << fmt::format("{}", fmt::join(held, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Blocks, DownsWild,
                         testing::Combine(testing::Values('i', 'j', 'k', 'l', 'm'), testing::Range(12, 17)),
                         [](const testing::TestParamInfo<DownsWild::ParamType>& info) {
                             return fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param));
                         });

/// The reeve's room, and where one who starts there at full pace along `heading` comes to after `frames` strides.
class ReevesRoom : public test::MapScene {
protected:
    /// Where one stands who is set down at (x, z) in the room, or none.
    std::optional<Vec3> StandAt(float x, float z) {
        if (!Jump("m01i01")) return std::nullopt;
        DrawFrame();
        return Settle({x, 1, z});
    }

    static Vec3 Strode(Vec3 from, float heading, int frames) {
        MoveCheckInfo info = WalkerInfo();
        Vec3 pos = from, velocity;
        for (int frame = 0; frame < frames; ++frame) Stride(pos, velocity, info, Along(heading) * kWalk);
        return pos;
    }
};

// One who walks along a wall of the reeve's room into a corner where her pot or her barrel stands is stopped before
// it, or goes round it, and from wherever the walk leaves him most pushes of the pad take him on: the barrel's
// corner once stood 15 off the wall by the door, narrower than he is, and the push-out from both set him through the
// gap into the corner behind it, where only pushes back along the wall he came by moved him.
struct CornerWalk {
    const char* name;
    float x, z;     // where he starts, against the wall
    float heading;  // degrees, along the wall toward the corner
};

class ReeveCorners : public testing::TestWithParam<CornerWalk>, public ReevesRoom {};

TEST_P(ReeveCorners, AWalkAlongAWallIntoACornerLeavesHimFreeToGo) {
    const CornerWalk& walk = GetParam();
    const auto start = StandAt(walk.x, walk.z);
    ASSERT_TRUE(start);
    const float heading = walk.heading * kPi / 180;
    const Vec3 pos = Strode(*start, heading, 40);
    constexpr int kWays = 16;
    std::string free;
    int moving = 0;
    for (int way = 0; way < kWays; ++way) {
        const float push = way * 2 * kPi / kWays;
        if (Push(pos, heading, push, 24, 1.0f) > 3) {
            ++moving;
            free += fmt::format(" {}", way * 360 / kWays);
        }
    }
    // Against a wall 13 of the 16 move him, in a corner 11, and in the wedge between a wall and a barrel's slanting
    // face 9.
    EXPECT_GE(moving, 8) << fmt::format("at ({:.1f}, {:.1f}), free to go only at:{}", pos.x, pos.z, free);
}

INSTANTIATE_TEST_SUITE_P(Room, ReeveCorners,
                         testing::Values(CornerWalk{"barrel_along_the_door_wall", 40, 92, -90},
                                         CornerWalk{"barrel_along_the_west_wall", -20, 30, 0},
                                         CornerWalk{"pot_along_the_hearth_wall", 20, -88, -90},
                                         CornerWalk{"pot_along_the_west_wall", -20, -30, 180}),
                         NameOf<CornerWalk>);

// The reeve's hearth, its hearthstone and her table stand in one line down her room, their sides flush: one who pushes
// a little aslant against their side slides along it. The hearthstone once stood out 2 beyond the sides of the hearth
// and of the table, and one who pushed into the hearth's side from the bed's corner slid a step along it and was
// caught on the hearthstone's corner, walking on the spot.
struct SideSlide {
    const char* name;
    float x, z;    // where he starts, against the side
    float into;    // degrees: square into the side
    float toward;  // +1 or -1: which way along it he leans
    float beyond;  // where along z he comes to, past the hearthstone's end
};

class HearthSide : public testing::TestWithParam<SideSlide>, public ReevesRoom {};

TEST_P(HearthSide, APushALittleAslantSlidesAlongIt) {
    const SideSlide& slide = GetParam();
    const auto start = StandAt(slide.x, slide.z);
    ASSERT_TRUE(start);
    std::vector<std::string> held;
    // 20 and 30 degrees off square, toward the way along it.
    for (const float off : {20.0f, 30.0f}) {
        const Vec3 pos = Strode(*start, (slide.into + slide.toward * off) * kPi / 180, 24);
        if ((pos.z - slide.beyond) * (start->z - slide.beyond) > 0)
            held.push_back(fmt::format("{} off square: at ({:.1f}, {:.1f})", off, pos.x, pos.z));
    }
    EXPECT_THAT(held, testing::IsEmpty()) << fmt::format("{}", fmt::join(held, "\n"));
}

// Headings in degrees from +z toward +x: the east side is pushed into at -90, the west at 90.
INSTANTIATE_TEST_SUITE_P(Room, HearthSide,
                         testing::Values(SideSlide{"east_from_the_wall_north", 141, -88, -90, 1, -70},
                                         SideSlide{"east_from_the_table_south", 141, -38, -90, -1, -60},
                                         SideSlide{"west_from_the_table_south", 59, -38, 90, 1, -58}),
                         NameOf<SideSlide>);

/// How many of 16 pushes of the pad, each way round, take one standing at `at` on by more than a step.
int FreeWays(Vec3 at, float facing) {
    constexpr int kWays = 16;
    int moving = 0;
    for (int way = 0; way < kWays; ++way) moving += Push(at, facing, way * 2 * kPi / kWays, 24, 1.0f) > 3;
    return moving;
}

// The outfitter's barrels stand before his front, the one past its north corner. One who walks along the front from
// the south or the north, or along his north wall from behind the house, is stopped short of the gap between that
// barrel and the corner, and is left free to go: the gap is narrower than he is, and one who came from the north was
// set into it, his middle on the line of the front, pressed between the barrel and the corner.
struct WallWalk {
    const char* name;
    float x, z;     // where he starts, against the wall
    float heading;  // degrees, along the wall
};

class TownWallGaps : public testing::TestWithParam<WallWalk>, public test::MapScene {
protected:
    static constexpr float kFront = 242;  // x of the face of the outfitter's front
};

TEST_P(TownWallGaps, AWalkAlongAWallPastTheBarrelsLeavesHimFreeToGo) {
    const WallWalk& walk = GetParam();
    ASSERT_TRUE(Jump("m01"));
    DrawFrame();
    const auto start = Settle({walk.x, 1, walk.z});
    ASSERT_TRUE(start);
    MoveCheckInfo info = WalkerInfo();
    const float heading = walk.heading * kPi / 180;
    Vec3 pos = *start, velocity;
    for (int frame = 0; frame < 30; ++frame) Stride(pos, velocity, info, Along(heading) * kWalk);
    const float off = std::abs(kFront - pos.x);
    EXPECT_GE(off, 9) << fmt::format("at ({:.1f}, {:.1f}), {:.1f} off the line of his front", pos.x, pos.z, off);
    EXPECT_GE(FreeWays(pos, heading), 8) << fmt::format("held at ({:.1f}, {:.1f})", pos.x, pos.z);
}

INSTANTIATE_TEST_SUITE_P(Town, TownWallGaps,
                         testing::Values(WallWalk{"outfitters_barrels_from_the_south", 234, 0, 0},
                                         WallWalk{"outfitters_barrels_from_the_north", 234, 95, 180},
                                         WallWalk{"outfitters_barrels_from_behind_his_house", 290, 61, 270}),
                         NameOf<WallWalk>);

/// Whether something stands over a spot: a roof or a ceiling. One set down inside a house from the street outside it
/// walks out through its walls.
bool Indoors(Vec3 at) {
    RaycastHit hit;
    return move::StageCheckHit(kChara, kFlags, at + Vec3(0, 150, 0), at + Vec3(0, 4, 0), hit, true, kWalker);
}

// Whoever walks up to a pot or a barrel from any side he can reach and is stopped by it, or by what stands close
// against it, is offered it: it stands well within its balloon's reach of 40, with nothing between them on the line
// along which he looks for it. What is set beside one to fill a gap must leave that line free.
class LiftablesAround : public testing::TestWithParam<const char*>, public test::MapScene {};

TEST_P(LiftablesAround, WhoStandsAgainstOneIsOfferedIt) {
    ASSERT_TRUE(Jump(GetParam()));
    DrawFrame();
    constexpr int kWays = 16;
    constexpr float kOut = 50;      // where he starts from, off its middle
    constexpr float kAgainst = 32;  // stopped by it, or by what stands close against it
    constexpr float kSearchHeight = 10;
    std::vector<std::string> unoffered;
    int against = 0;
    const auto parts = kx_ctrl_ext::CollectPlaceParts(scene, kx_ctrl_ext::kLiftFiles);
    ASSERT_FALSE(parts.empty());
    for (const Ref<CMapParts>& part : parts) {
        if (!part || !part->IsEnable()) continue;
        const Vec3 at = part->GetPosition();
        for (int way = 0; way < kWays; ++way) {
            const float from = way * 2 * kPi / kWays;
            const auto start = Settle(at + Along(from) * kOut + Vec3(0, 1, 0));
            if (!start || Indoors(*start) != Indoors(at)) continue;
            MoveCheckInfo info = WalkerInfo();
            Vec3 pos = *start, velocity;
            const float heading = from + kPi;
            for (int frame = 0; frame < 30; ++frame) Stride(pos, velocity, info, Along(heading) * kWalk);
            const float distance = glm::distance(Flat(pos), Flat(at));
            if (distance >= kAgainst) continue;
            ++against;
            const bool blocked = kx_ctrl_ext::GetObjSearchObstacle(pos, at, part->GetName(), kSearchHeight);
            if (blocked)
                unoffered.push_back(fmt::format("{} ({}) from {} degrees, at ({:.1f}, {:.1f}), {:.1f} off",
                                                part->GetName(), part->GetPartsID(), way * 360 / kWays, pos.x, pos.z,
                                                distance));
        }
    }
    EXPECT_GT(against, 0);
    EXPECT_THAT(unoffered, testing::IsEmpty()) << fmt::format("{}", fmt::join(unoffered, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Maps, LiftablesAround, testing::Values("m01", "m01i01", "d02"));

// The sluice house door stands in the hollow's west wall, and the stone owl before it leaves a walker's width and more
// between them: one who walks along the wall past her, from the bridge or from the ledge, straight or leaning into the
// wall, goes by her with room on both sides. The door once stood out of the wall, 19.7 from her side, narrower than a
// walker, and the push-out from both drew one who came along it into the gap and held him there between them.
struct AlongTheDoor {
    const char* name;
    float z;        // where he starts, against the wall
    float heading;  // degrees from +z toward +x: 180 towards the ledge, 0 towards the bridge
    float past;     // where along z he comes to, beyond her
};

class SluiceDoorWay : public testing::TestWithParam<AlongTheDoor>, public test::MapScene {};

/// Whether two faces that face each other press on a walker at `at`, each within his width: he stands squeezed between.
bool Squeezed(Vec3 at) {
    const std::vector<Pressed> faces = PressedAbout(at);
    return std::ranges::any_of(faces, [&](const Pressed& a) {
        return std::ranges::any_of(faces, [&](const Pressed& b) { return glm::dot(a.normal, b.normal) < -0.9f; });
    });
}

/// Walks a walker from `start` towards `heading` (radians) for `frames` frames, or only until he comes past z `past`
/// when `untilPast`, and tells under `lean` where he was first squeezed and whether he never came past `what`.
void WalkPast(Vec3 start, float heading, float past, int frames, bool untilPast, float lean, std::string_view what,
              std::vector<std::string>& held) {
    MoveCheckInfo info = WalkerInfo();
    Vec3 pos = start, velocity;
    std::optional<Vec3> squeezed;
    const auto before = [&] { return (pos.z - past) * (start.z - past) > 0; };
    for (int frame = 0; frame < frames && (!untilPast || before()); ++frame) {
        Stride(pos, velocity, info, Along(heading) * kWalk);
        if (!squeezed && Squeezed(pos)) squeezed = pos;
    }
    if (squeezed)
        held.push_back(fmt::format("leaning {:.0f}: squeezed at ({:.1f}, {:.1f})", lean, squeezed->x, squeezed->z));
    if (before())
        held.push_back(fmt::format("leaning {:.0f}: never past{}, at ({:.1f}, {:.1f})", lean, what, pos.x, pos.z));
}

TEST_P(SluiceDoorWay, AWalkerAlongTheWallPassesTheOwlWithRoom) {
    const AlongTheDoor& walk = GetParam();
    ASSERT_TRUE(Jump("d02"));
    DrawFrame();
    const Ref<CMapParts> owl = scene.GetMainMap()->GetPlaceParts("owl");
    ASSERT_TRUE(owl);
    ASSERT_LT(glm::distance(owl->GetPosition(), Vec3(-150, 0, -200)), 0.5f) << "she stands where the story has her";
    constexpr float kWall = -185;  // the hollow's west wall
    std::vector<std::string> held;
    for (const float lean : {0.0f, 10.0f}) {
        // Leaning into the wall turns him towards -x.
        const float heading = (walk.heading + (walk.heading < 90 ? -lean : lean)) * kPi / 180;
        const auto start = Settle({kWall + 11, 1, walk.z});
        ASSERT_TRUE(start);
        WalkPast(*start, heading, walk.past, 30, false, lean, " her", held);
    }
    EXPECT_THAT(held, testing::IsEmpty()) << fmt::format("{}", fmt::join(held, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Hollow, SluiceDoorWay,
                         testing::Values(AlongTheDoor{"from_the_bridge", -140, 180, -230},
                                         AlongTheDoor{"from_the_ledge", -260, 0, -170}),
                         NameOf<AlongTheDoor>);

// What stands on the hollow's floor by its side walls, a boulder or a crystal, leaves a walker's width and more between
// it and the wall, or stands into the wall: one who walks along the wall, straight or leaning into it, goes past with
// room on both sides. The crystal up the hall on the west stood 14.8 from the wall, narrower than a walker, and one who
// walked along the wall past it was squeezed between the two.
struct AlongTheWall {
    const char* name;
    float wall;     // the wall's x: -185 the west wall, 185 the east
    float z;        // where he starts, against the wall
    float heading;  // degrees from +z toward +x: 0 towards the mouth, 180 towards the chasm
    float past;     // where along z he comes to, beyond what stands there
};

class HollowWalls : public testing::TestWithParam<AlongTheWall>, public test::MapScene {};

TEST_P(HollowWalls, AWalkerAlongTheWallPassesWhatStandsByIt) {
    const AlongTheWall& walk = GetParam();
    ASSERT_TRUE(Jump("d02"));
    DrawFrame();
    const float inwards = walk.wall < 0 ? 1.0f : -1.0f;
    std::vector<std::string> held;
    for (const float lean : {0.0f, 10.0f, 30.0f}) {
        // Leaning into the wall turns him towards it.
        const float toward_wall = (walk.heading < 90) == (walk.wall < 0) ? -lean : lean;
        const float heading = (walk.heading + toward_wall) * kPi / 180;
        const auto start = Settle({walk.wall + inwards * 11, 1, walk.z});
        ASSERT_TRUE(start);
        WalkPast(*start, heading, walk.past, 40, true, lean, "", held);
    }
    EXPECT_THAT(held, testing::IsEmpty()) << fmt::format("{}", fmt::join(held, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Hollow, HollowWalls,
                         testing::Values(AlongTheWall{"west_boulder_to_the_mouth", -185, 340, 0, 440},
                                         AlongTheWall{"west_boulder_from_the_mouth", -185, 445, 180, 360},
                                         AlongTheWall{"west_crystal_to_the_mouth", -185, 130, 0, 250},
                                         AlongTheWall{"west_crystal_from_the_mouth", -185, 250, 180, 130},
                                         AlongTheWall{"east_boulder_to_the_mouth", 185, 340, 0, 440},
                                         AlongTheWall{"east_boulder_from_the_mouth", 185, 445, 180, 360},
                                         AlongTheWall{"east_crystal_to_the_mouth", 185, 260, 0, 380},
                                         AlongTheWall{"east_crystal_from_the_mouth", 185, 380, 180, 260},
                                         AlongTheWall{"far_boulder_to_the_chasm", 185, -340, 0, -200},
                                         AlongTheWall{"far_boulder_from_the_chasm", 185, -200, 180, -340}),
                         NameOf<AlongTheWall>);

// On the night of the lanterns the town stands along the brook's bank, each with a lantern beside them. One who
// walks along the bank, against its wall or a step off it, north or south, straight or leaning into the wall, comes
// past every lantern: each stood between its owner and the wall, in the lane a walker's width across between them,
// and one who walked along it was stopped by the lantern with the wall on one side and its owner on the other.
class BankAtNight : public TownPockets {};

TEST_F(BankAtNight, AWalkerAlongTheBankComesPastEveryLantern) {
    Enter("m01");
    Villagers("m01", {kLanternNight}, 6);
    DrawFrame();
    constexpr float kWall = -454;  // the face of the bank's wall
    constexpr float kBeyond = 45;  // past a lantern and its owner
    std::vector<std::string> held;
    for (int lantern = 1; lantern <= 6; ++lantern) {
        const Ref<CMapParts> part = scene.GetMainMap()->GetPlaceParts(fmt::format("lantern{}", lantern));
        ASSERT_TRUE(part);
        const Vec3 at = part->GetPosition();
        for (const float off : {11.0f, 14.0f}) {
            for (const float way : {1.0f, -1.0f}) {  // north, south
                for (const float lean : {0.0f, 10.0f}) {
                    const auto start = Settle({kWall + off, 1, at.z - way * kBeyond});
                    ASSERT_TRUE(start) << lantern;
                    // Leaning into the wall turns him towards -x.
                    const float heading = (way > 0 ? -lean : 180 + lean) * kPi / 180;
                    std::vector<std::string> walk;
                    WalkPast(*start, heading, at.z + way * kBeyond, 40, true, lean, "", walk);
                    for (const std::string& line : walk)
                        if (line.find("never") != std::string::npos)
                            held.push_back(fmt::format("lantern{} from {:.0f}, {:.0f} going {}: {}", lantern, start->x,
                                                       start->z, way > 0 ? "north" : "south", line));
                }
            }
        }
    }
    EXPECT_THAT(held, testing::IsEmpty()) << fmt::format("{}", fmt::join(held, "\n"));
}

}  // namespace
}  // namespace kx
