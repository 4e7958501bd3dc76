#include <set>

#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/chara/villager/villager_manager.hpp"
#include "field/map/map.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/stage/stage_map_parts.hpp"
#include "field/object/collision/collision_attr.hpp"
#include "port/conversion.hpp"
#include "port/file.hpp"
#include "port/mg_calc.hpp"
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

Vec3 Along(float yaw) { return {std::sin(yaw), 0.0f, std::cos(yaw)}; }
Vec3 Flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

/// How far one push of the pad toward `heading` takes the hero from `start` in `frames` frames, as his control takes
/// it in a town: the stick's start-up, his turn toward the push, and the movement check of each frame.
float Push(Vec3 start, float facing, float heading, int frames, float stick) {
    MoveCheckInfo info;
    info.width = 10.0f;
    info.wall_slope = 0.5f;
    info.width_chk_height = 4.0f;
    Vec3 pos = start, velocity;
    float yaw = facing;
    for (int frame = 0; frame < frames; ++frame) {
        const float held = static_cast<float>(frame);  // frames held before this one, at 30 a second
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
        const Vec3 wanted = Along(heading) * (3.8f * n * k);
        velocity = {wanted.x, (info.foot && velocity.y < 0 ? 0.0f : velocity.y) - 0.6f, wanted.z};
        move::StageMoveCheck(kChara, kFlags, pos, velocity, pos, info, kWalker, false, true);
        if (info.foot && velocity.y < 0) velocity.y = 0;
        if (glm::distance(Flat(pos), Flat(start)) > 6) break;
    }
    return glm::distance(Flat(pos), Flat(start));
}

/// Where a walker standing still at the point comes to rest, or nothing when there is no ground for him there.
std::optional<Vec3> Settle(Vec3 point) {
    MoveCheckInfo info;
    info.width = 10.0f;
    info.wall_slope = 0.5f;
    info.width_chk_height = 4.0f;
    Vec3 pos = point;
    for (int i = 0; i < 6; ++i) {
        Vec3 velocity(0, -0.6f, 0);
        move::StageMoveCheck(kChara, kFlags, pos, velocity, pos, info, kWalker, false, true);
    }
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

struct Sweep {
    int places = 0;                 // where a walker was pushed from
    std::vector<std::string> held;  // where he was held, and which ways let him go
};

/// Whether a walker who heads for the point from open ground round it, as a player steers for a spot, comes to it.
bool Reached(Vec3 goal) {
    MoveCheckInfo info;
    info.width = 10.0f;
    info.wall_slope = 0.5f;
    info.width_chk_height = 4.0f;
    for (int from = 0; from < 16; ++from) {
        for (const float out : {30.0f, 50.0f}) {
            const auto start = Settle(goal + Along(from * kPi / 8) * out + Vec3(0, 1, 0));
            if (!start) continue;
            Vec3 pos = *start, velocity;
            for (int frame = 0; frame < 60; ++frame) {
                const Vec3 ahead = Flat(goal - pos);
                if (glm::length(ahead) < 1.5f) return true;
                const Vec3 wanted = engine::Normalized(ahead) * std::min(3.8f, glm::length(ahead));
                velocity = {wanted.x, (info.foot ? 0.0f : velocity.y) - 0.6f, wanted.z};
                move::StageMoveCheck(kChara, kFlags, pos, velocity, pos, info, kWalker, false, true);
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
void SweepBox(Sweep& sweep, const std::string& where, float x0, float x1, float z0, float z1, float top) {
    constexpr float kStep = 8;
    constexpr int kExits = 3;
    std::set<std::tuple<int, int, int>> seen;
    constexpr int kWays = 16;
    for (float x = x0; x <= x1; x += kStep) {
        for (float z = z0; z <= z1; z += kStep) {
            for (const Vec3 floor : Floors(x, z, top)) {
                if (!NearSomething(floor, 22)) continue;
                const auto rest = Settle(floor + Vec3(0, 1, 0));
                if (!rest) continue;
                const auto key =
                    std::tuple(engine::RoundToInt(rest->x), engine::RoundToInt(rest->y), engine::RoundToInt(rest->z));
                if (!seen.insert(key).second) continue;
                ++sweep.places;
                int moving = 0;
                std::string free;
                for (int way = 0; way < kWays && moving <= kExits; ++way) {
                    const float heading = way * 2 * kPi / kWays;
                    if (Push(*rest, heading, heading, 24, 1.0f) > 3 || Push(*rest, heading, heading, 24, 0.5f) > 3) {
                        ++moving;
                        free += fmt::format(" {}", way * 360 / kWays);
                    }
                }
                if (moving <= kExits && Reached(*rest))
                    sweep.held.push_back(fmt::format("{} at {:.0f}, {:.0f}, {:.0f}, free to go only at:{}", where,
                                                     rest->x, rest->y, rest->z, free));
            }
        }
    }
}

class TownPockets : public testing::TestWithParam<const char*>, public test::MapScene {
protected:
    void Enter(const std::string& mapName) {
        ASSERT_TRUE(Jump(mapName));
        DrawFrame();
    }
    /// Every villager of the town's dispositions, at every stage, standing in the body that one who keeps to his
    /// place stands in, turned as he stands.
    void Villagers(const std::string& town, std::initializer_list<int> stages) {
        test::Terrain bodies;
        for (const int stage : stages) {
            npcload::InitVillagerSceneData(scene);
            npcload::LoadVillagerSceneData(file::LoadFile2(npcload::DispositionPath(town)), scene, 1, stage, 0);
            for (const auto& villager : scene.GetVillagerMan().Villagers()) {
                const Vec3 c = villager->m_pos;
                const Vec3 u = Along(villager->m_rot + kPi / 2) * 12.0f, v = Along(villager->m_rot) * 12.0f;
                const Vec3 corners[] = {c + u + v, c - u + v, c - u - v, c + u - v};
                for (int i = 0; i < 4; ++i) {
                    const Vec3 a = corners[i], b = corners[(i + 1) % 4];
                    bodies.Quad(a, b, b + Vec3(0, 40, 0), a + Vec3(0, 40, 0), {.mask = COL_SELECT::CHARA});
                }
            }
        }
        npcload::InitVillagerSceneData(scene);
        m_bodies = bodies.Build(move::kCharaLayer);
    }
    Link<engine::Object> m_bodies;
};

// Wherever a walker can go in the town, its rooms and the hollow, some push of the pad takes him out again along the
// way he came or another: nowhere do the things that stand about leave a notch between them in which every push but
// one or two only turns him where he stands. The north gate's east pillar, the fence and a bush beside it once held a
// walker so with the gate's watchman by, and a crystal by the hollow's chasm did with the rock and the chasm's edge.
TEST_P(TownPockets, NoPlaceHoldsAWalkerFast) {
    const std::string name = GetParam();
    Enter(name);
    if (name == "m01") Villagers("m01", {1, 2, 3, 5, 6});
    DrawFrame();
    struct Box {
        float x0, x1, z0, z1, top;
    };
    const std::map<std::string, Box> boxes = {{"m01", {-550, 550, -560, 620, 60}},
                                              {"m01i01", {-40, 240, -110, 110, 60}},
                                              {"m02", {-300, 300, -300, 300, 60}},
                                              {"d02", {-210, 210, -480, 480, 200}}};
    const Box& box = boxes.at(name);
    Sweep sweep;
    SweepBox(sweep, name, box.x0, box.x1, box.z0, box.z1, box.top);
    EXPECT_GT(sweep.places, 200);
    EXPECT_THAT(sweep.held, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Maps, TownPockets, testing::Values("m01", "m01i01", "m02", "d02"));

// The same over the Downs, block by block in rows north to south: round whatever stands on each block, the town's
// gate and wall, the hollow's rock and what grows wild.
class DownsPockets : public testing::TestWithParam<char> {};

TEST_P(DownsPockets, NoPlaceHoldsAWalkerFast) {
    const char row = GetParam();
    test::StreamedField field({});
    ASSERT_TRUE(field.Jump("k_14"));
    Sweep sweep;
    for (int column = 12; column <= 16; ++column) {
        const std::string name = fmt::format("{}_{}", row, column);
        field.player->SetPosition((column - 14) * 4000.0f, 200.0f, (row - 'k') * 4000.0f);
        field.Run(150);
        const Ref<CMap> block = field.scene.GetMap(name);
        ASSERT_TRUE(block) << name;
        for (const Ref<CMapParts>& part : block->GetPlacePartsTable()) {
            if (!part || !part->stageMapParts || !part->stageMapParts->node || part->GetPartsName() == "ground")
                continue;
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
            SweepBox(sweep, name + " by the " + part->GetPartsName(), std::min(a.x, b.x) - 30, std::max(a.x, b.x) + 30,
                     std::min(a.z, b.z) - 30, std::max(a.z, b.z) + 30, std::max(a.y, b.y) + 100);
        }
    }
    EXPECT_GT(sweep.places, 50);
    EXPECT_THAT(sweep.held, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Rows, DownsPockets, testing::Values('i', 'j', 'k', 'l', 'm'));

}  // namespace
}  // namespace kx
