#include "app/app.hpp"
#include "app/scene/kx_scene.hpp"
#include "app/stage_main.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/triangle_tests.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"
#include "field/map/map.hpp"
#include "field/map/map_lighting_info.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/map_piece.hpp"
#include "field/map/stage/stage_map_parts.hpp"
#include "field/object/collision/collision_attr.hpp"
#include "field/object/geometry/usk.hpp"
#include "field/object/gimmick/bridge.hpp"
#include "field/object/gimmick/taru.hpp"
#include "field/object/gimmick/treasure_manager.hpp"
#include "port/conversion.hpp"
#include "port/frame/object_draw_flag.hpp"
#include "port/utility.hpp"
#include "script/script_func.hpp"
#include "support/collision.hpp"
#include "support/map_scene.hpp"

namespace kx {
namespace {

using test::IsAt;

constexpr auto kChara = COL_SELECT::CHARA;
constexpr auto kMap = STAGE_COL_FLAG::Map;
constexpr auto kWalker = COLATR_CHARA_PASS::CTRLCHR;

class SampleMaps : public testing::Test, public test::MapScene {
protected:
    void Enter(const std::string& mapName) {
        ASSERT_TRUE(Jump(mapName));
        DrawFrame();
    }

    /// How many of the four kinds of ground query find something within 10 of the point.
    static int GroundAnswers(Vec3 point) {
        const Vec3 rise(0, 10, 0);
        Ref<CCPoly> poly;
        Vec3 contact;
        return move::StageCheckHitVertical(kChara, kMap, point + rise, -20, poly, contact, kWalker) +
               move::StageCheckHitVertical(kChara, kMap, point - rise, 20, poly, contact, kWalker) +
               move::StageGetFootPolyMoveSphere(kChara, kMap, point + rise, 20, 4, poly, contact, kWalker) +
               move::StageGetFootPolyCylinderConsole(kChara, kMap, point + rise, 20, 4, poly, contact, kWalker);
    }
};

TEST_F(SampleMaps, AMapIsSolidOnlyWhileItIsDrawn) {
    Enter("m01");
    const Vec3 street(3, 0, 400);
    EXPECT_EQ(GroundAnswers(street), 4);
    game.Step();
    EXPECT_EQ(GroundAnswers(street), 0);
    DrawFrame();
    EXPECT_EQ(GroundAnswers(street), 4);
}

TEST_F(SampleMaps, TheGroundIsFoundFromAboveAndFromBelow) {
    for (const char* name : {"m01", "m01i01", "d02", "e01"}) {
        Enter(name);
        EXPECT_EQ(GroundAnswers(player->GetPosition()), 4) << name;
    }
}

TEST_F(SampleMaps, RoofsAndTreeTopsStopTheCameraButNoWalker) {
    Enter("m01");
    const auto meets = [](COL_SELECT select, Vec3 from, Vec3 to) {
        RaycastHit hit;
        return move::StageCheckHit(select, kMap, from, to, hit, true, COLATR_CHARA_PASS::NONE);
    };
    struct Case {
        const char* what;
        Vec3 from, to;
    };
    const Case tops[] = {
        {"the well's roof", {0, 66, 80}, {0, 66, 0}},
        {"an oak's crown", {150, 80, 220}, {150, 80, 90}},
        {"the air over the stall, from above", {-112, 170, -128}, {-112, 120, -128}},
        {"the air over the stall, from the lane", {-40, 90, -128}, {-112, 90, -128}},
    };
    for (const Case& top : tops) {
        EXPECT_TRUE(meets(COL_SELECT::CAMERA, top.from, top.to)) << top.what;
        EXPECT_FALSE(meets(kChara, top.from, top.to)) << top.what;
    }
    // Under the gate the way stays open for both.
    EXPECT_FALSE(meets(kChara, {0, 30, 580}, {0, 30, 460}));
    EXPECT_FALSE(meets(COL_SELECT::CAMERA, {0, 30, 580}, {0, 30, 460}));
    EXPECT_FALSE(meets(COL_SELECT::CAMERA, {0, 90, 580}, {0, 90, 460}));

    // A trunk and a pillar of the gate are pillars to the camera, met on both faces, so that it knows when it stands
    // inside; the gate's pillar still stops a walker.
    const Case pillars[] = {
        {"an oak's trunk", {150, 30, 140}, {150, 30, 40}},
        {"the gate's east pillar", {-58, 30, 560}, {-58, 30, 480}},
    };
    for (const Case& pillar : pillars) {
        const auto hits =
            move::StageCheckHits(COL_SELECT::CAMERA, kMap, pillar.from, pillar.to, true, COLATR_CHARA_PASS::NONE);
        ASSERT_EQ(hits.size(), 2u) << pillar.what;
        for (const RaycastHit& hit : hits) {
            ASSERT_NE(CollisionAttr::FindData(hit), nullptr) << pillar.what;
            EXPECT_EQ(static_cast<COLATR_CAMERA_ATARI>(CollisionAttr::FindData(hit)->atari),
                      COLATR_CAMERA_ATARI::Pillar)
                << pillar.what;
        }
    }
    EXPECT_TRUE(meets(kChara, {-58, 30, 560}, {-58, 30, 480}));
}

// Beyond Larkmead's north gate the way runs on between walls to the way out to the Downs, which fills the strip up to
// the town's bounds: a walker who turned aside along the fence outside walked the grass beyond the town with its map
// still on show.
TEST_F(SampleMaps, BeyondTheSouthGateNobodyTurnsAsideAlongTheFence) {
    Enter("m01");
    const auto meets = [](Vec3 from, Vec3 to) {
        RaycastHit hit;
        return move::StageCheckHit(kChara, kMap, from, to, hit, true, COLATR_CHARA_PASS::NONE);
    };
    for (const float side : {-1.0f, 1.0f}) {
        EXPECT_TRUE(meets({0, 30, 530}, {side * 200, 30, 530})) << side;
        EXPECT_TRUE(meets({0, 30, 560}, {side * 200, 30, 560})) << side;
    }
    EXPECT_FALSE(meets({0, 30, 530}, {0, 30, 600})) << "the way on to the Downs";
}

// Every vertex the node's tree draws, in game units.
std::vector<Vec3> DrawnVertices(const engine::Object& node) {
    std::vector<Vec3> vertices;
    for (const auto& renderer : node.GetAllInTree<engine::Renderer>()) {
        const Ref<engine::Mesh> mesh = renderer->mesh();
        for (const Vec3& vertex : mesh ? mesh->vertices() : std::vector<Vec3>{})
            vertices.push_back(Conversion::ToKX3Pos(engine::TransformPoint(renderer->object().worldMatrix(), vertex)));
    }
    return vertices;
}

// The triangles of the part's leaves as drawn, in game units.
std::vector<engine::Triangle> LeavesOf(const CMapParts& part) {
    std::vector<engine::Triangle> leaves;
    for (const auto& renderer : part.stageMapParts->node->GetAllInTree<engine::Renderer>()) {
        const Ref<engine::Mesh> mesh = renderer->mesh();
        const auto& materials = renderer->sharedMaterials();
        for (std::size_t sub = 0; mesh && sub < mesh->subMeshes().size() && sub < materials.size(); ++sub) {
            if (!materials[sub] || materials[sub]->name != "leaves") continue;
            const auto corner = [&](int index) {
                const Vec3 drawn = mesh->vertices()[mesh->triangles()[index]];
                return glm::dvec3(
                    Conversion::ToKX3Pos(engine::TransformPoint(renderer->object().worldMatrix(), drawn)));
            };
            const auto [first, count] = mesh->subMeshes()[sub];
            for (int i = first; i + 2 < first + count; i += 3)
                leaves.push_back({corner(i), corner(i + 1), corner(i + 2)});
        }
    }
    return leaves;
}

// The material of what the part draws highest over the point (x, z), or nothing where it draws nothing there.
std::optional<std::string> MaterialOnTop(const CMapParts& part, float x, float z) {
    std::optional<std::string> top;
    double highest = -1e9;
    for (const auto& renderer : part.stageMapParts->node->GetAllInTree<engine::Renderer>()) {
        const Ref<engine::Mesh> mesh = renderer->mesh();
        const auto& materials = renderer->sharedMaterials();
        for (std::size_t sub = 0; mesh && sub < mesh->subMeshes().size() && sub < materials.size(); ++sub) {
            const auto corner = [&](int index) {
                const Vec3 drawn = mesh->vertices()[mesh->triangles()[index]];
                return glm::dvec3(
                    Conversion::ToKX3Pos(engine::TransformPoint(renderer->object().worldMatrix(), drawn)));
            };
            const auto [first, count] = mesh->subMeshes()[sub];
            for (int i = first; i + 2 < first + count; i += 3) {
                const engine::Triangle triangle{corner(i), corner(i + 1), corner(i + 2)};
                for (const engine::Triangle& side : {triangle, engine::Triangle{triangle.a, triangle.c, triangle.b}}) {
                    const auto at = engine::IntersectRay(side, {x, 100.0, z}, {0.0, -200.0, 0.0});
                    if (at && 100.0 - *at * 200.0 > highest && materials[sub]) {
                        highest = 100.0 - *at * 200.0;
                        top = materials[sub]->name;
                    }
                }
            }
        }
    }
    return top;
}

// The brook's dry bed, which the lantern steps reach out over, shows its stones either side of the mud down its
// middle, as the steps' board says, and not the dirt of the lane that comes down to the steps.
TEST_F(SampleMaps, TheBrooksDryBedShowsItsStones) {
    Enter("m01");
    const Ref<CMapParts> ground = scene.GetMainMap()->GetPlaceParts("ground");
    ASSERT_TRUE(ground && ground->stageMapParts && ground->stageMapParts->node);
    for (const float x : {-506.0f, -464.0f})
        for (const float z : {-500.0f, 60.0f, 200.0f, 500.0f})
            EXPECT_EQ(MaterialOnTop(*ground, x, z), "stones") << "the bed at x " << x << ", z " << z;
    EXPECT_EQ(MaterialOnTop(*ground, -380, 130), "dirt") << "the lane to the steps";
}

// How far along the way from `from` to `to` it first meets one of the triangles from either side, as a share of it.
std::optional<double> FirstCrossing(const std::vector<engine::Triangle>& triangles, Vec3 from, Vec3 to) {
    std::optional<double> first;
    for (const engine::Triangle& triangle : triangles) {
        for (const engine::Triangle& side : {triangle, engine::Triangle{triangle.a, triangle.c, triangle.b}}) {
            const std::optional<double> at = engine::IntersectRay(side, from, glm::dvec3(to - from));
            if (at && *at < 1.0 && (!first || *at < *first)) first = at;
        }
    }
    return first;
}

// How far along its line the camera is first stopped, as a share of the line: by the first thing it meets that is not
// a pillar, which it passes behind.
std::optional<double> CameraStop(Vec3 from, Vec3 to) {
    for (const RaycastHit& hit :
         move::StageCheckHits(COL_SELECT::CAMERA, kMap, from, to, true, COLATR_CHARA_PASS::CTRLCHRONLY)) {
        const CollisionAttrData* data = CollisionAttr::FindData(hit);
        if (data && static_cast<COLATR_CAMERA_ATARI>(data->atari) == COLATR_CAMERA_ATARI::Pillar) continue;
        return glm::distance(Conversion::ToKX3Pos(hit.point), from) / glm::distance(to, from);
    }
    return std::nullopt;
}

// Beside an oak the camera's line to the hero runs under the leaves, and the camera stands out as it does in the open;
// wherever the line would go into the leaves, the crown stops it first.
TEST_F(SampleMaps, AnOaksCrownStopsTheCameraBeforeItsLeavesAndNotBeneathThem) {
    Enter("m01");
    const Vec3 trunk(150, 0, 90);
    Ref<CMapParts> oak;
    for (const Ref<CMapParts>& part : scene.GetMainMap()->GetPlacePartsTable()) {
        if (part && glm::distance(part->GetPosition(), trunk) < 1.0f) oak = part;
    }
    ASSERT_TRUE(oak && oak->stageMapParts && oak->stageMapParts->node);
    const std::vector<engine::Triangle> leaves = LeavesOf(*oak);
    ASSERT_FALSE(leaves.empty());
    // Where the camera would stand in the open, 150 out from the point it looks at, that way and rising so much.
    const auto line = [](Vec3 look, float yaw, float climb) {
        return look + Vec3(std::sin(yaw) * 150.0f, climb * 150.0f, std::cos(yaw) * 150.0f);
    };
    constexpr float kUsualClimb = 0.42f;
    struct Free {
        const char* what;
        Vec3 look;
        float yaw;
    };
    const Free beneath[] = {
        {"south of the tree, the camera past it", {148.7f, 30, 27.1f}, glm::radians(-50.0f)},
        {"under the leaves, the camera out past the trunk", {124.5f, 30, 95.1f}, glm::radians(-73.0f)},
    };
    for (const Free& free : beneath) {
        const Vec3 camera = line(free.look, free.yaw, kUsualClimb);
        EXPECT_FALSE(FirstCrossing(leaves, free.look, camera)) << free.what;
        EXPECT_FALSE(CameraStop(free.look, camera)) << free.what;
    }

    std::vector<std::string> into;
    for (int bearing = 0; bearing < 360; bearing += 15) {
        for (const float distance : {55.0f, 75.0f, 95.0f}) {
            for (const float climb : {0.25f, kUsualClimb, 0.7f}) {
                for (int aim = -30; aim <= 30; aim += 10) {
                    const float toward = glm::radians(static_cast<float>(bearing));
                    const Vec3 look = trunk + Vec3(std::sin(toward) * distance, 30, std::cos(toward) * distance);
                    const Vec3 camera =
                        line(look, toward + glm::pi<float>() + glm::radians(static_cast<float>(aim)), climb);
                    const std::optional<double> leaf = FirstCrossing(leaves, look, camera);
                    const std::optional<double> stop = CameraStop(look, camera);
                    if (leaf && !(stop && *stop <= *leaf) && into.size() < 5) {
                        into.push_back(
                            fmt::format("from {} at {}, {} degrees off, climbing {}: leaves at {:.0f}, "
                                        "stopped at {:.0f}",
                                        bearing, distance, aim, climb, *leaf * 150, stop ? *stop * 150 : -1));
                    }
                }
            }
        }
    }
    EXPECT_THAT(into, testing::IsEmpty());
}

// The camera takes what it meets within 10 above it for a ceiling and keeps the height that this gave it, so a roof or
// a crown over open air would leave it low for the rest of the walk. A camera never stands lower than its clearance
// of 25 over the ground, nor inside a pillar.
TEST_F(SampleMaps, NothingThatStopsTheCameraOutdoorsHangsOverOpenAir) {
    for (const char* name : {"m01", "e01"}) {
        Enter(name);
        std::vector<std::string> over;
        for (float x = -540; x <= 540; x += 12) {
            for (float z = -600; z <= 600; z += 12) {
                for (float y = 26; y <= 130; y += 13) {
                    const Vec3 camera(x, y, z);
                    for (const RaycastHit& hit :
                         move::StageCheckHits(COL_SELECT::CAMERA, kMap, camera, camera + Vec3(0, 10, 0), true,
                                              COLATR_CHARA_PASS::NONE)) {
                        const CollisionAttrData* data = CollisionAttr::FindData(hit);
                        if (data && static_cast<COLATR_CAMERA_ATARI>(data->atari) == COLATR_CAMERA_ATARI::Pillar)
                            continue;
                        const std::string what = hit.object() ? hit.object()->name : "?";
                        if (over.size() < 5) over.push_back(fmt::format("{} over ({}, {}, {})", what, x, y, z));
                        break;
                    }
                }
            }
        }
        EXPECT_THAT(over, testing::IsEmpty()) << name;
    }
}

// Pressed to a house, the camera stands beyond the reach of its roof, not under the eaves or inside them.
TEST_F(SampleMaps, TheCameraStopsBeyondAHousesEaves) {
    Enter("m01");
    const Ref<CMapParts> house = scene.GetMainMap()->GetPlaceParts("reeve_house");
    ASSERT_TRUE(house && house->stageMapParts && house->stageMapParts->node);
    float reach = 0;  // of the drawn house, along +x from its middle
    for (const auto& renderer : house->stageMapParts->node->GetAllInTree<engine::Renderer>()) {
        reach = std::max(reach, Conversion::ToKX3Pos(renderer->bounds().min()).x - house->GetPosition().x);
        reach = std::max(reach, Conversion::ToKX3Pos(renderer->bounds().max()).x - house->GetPosition().x);
    }
    ASSERT_GT(reach, 100);
    const Vec3 middle = house->GetPosition();
    for (const float y : {40.0f, 75.0f, 90.0f}) {
        RaycastHit hit;
        const Vec3 from = middle + Vec3(reach + 60, y, 0);
        ASSERT_TRUE(move::StageCheckHit(COL_SELECT::CAMERA, kMap, from, middle + Vec3(0, y, 0), hit, true,
                                        COLATR_CHARA_PASS::NONE))
            << y;
        EXPECT_GE(Conversion::ToKX3Pos(hit.point).x - middle.x, reach) << y;
    }
}

TEST_F(SampleMaps, RandomInputNeverTakesThePlayerOutOfTheTownOrUnderIt) {
    Enter("m01");
    engine::Random random(3);
    MoveCheckInfo info;
    Vec3 pos = player->GetPosition(), heading;
    for (int step = 0; step < 4'000; ++step) {
        if (step % 24 == 0) heading = engine::FromEuler({0, random.Range(0.0f, 360.0f), 0}) * Vec3(0, 0, 9);
        Vec3 velocity = heading - Vec3(0, info.foot ? 1.2f : 5.0f, 0);
        move::StageMoveCheck(kChara, kMap, pos, velocity, pos, info, kWalker, false, true);
        ASSERT_TRUE(std::abs(pos.x) < 550 && std::abs(pos.z - 30) < 580 && pos.y > -0.01f && pos.y < 60)
            << "step " << step << ": " << pos.x << ", " << pos.y << ", " << pos.z;
    }
}

// What stands on the ground stops a walker. Only what is walked over or on, climbed, or drawn beyond the bounds has no
// body that the party meets. That holds for what stands hidden too: the lanterns that the night sets out on the bank,
// once a walker passed through them, are as solid once they are shown. Water and the shards of what breaks lie flat.
TEST_F(SampleMaps, EveryPropThatStandsUpIsSolid) {
    const std::set<std::string> walkedThrough = {"flowers",    "rug",       "lantern_steps", "ladder",
                                                 "hill",       "p_tarucrj", "p_tsubocrj",    "brook_water",
                                                 "pond_water", "well_water"};
    for (const char* name : {"m01", "m01i01", "m02", "d02", "e01"}) {
        Enter(name);
        std::vector<std::string> hollow;
        for (const Ref<CMapParts>& part : scene.GetMainMap()->GetPlacePartsTable()) {
            if (!part || !part->stageMapParts || !part->stageMapParts->node) continue;
            const auto& node = part->stageMapParts->node;
            const auto colliders = node->GetAllInTree<engine::MeshCollider>(engine::Search::InactiveToo);
            const bool solid = std::ranges::any_of(colliders, [](const auto& collider) {
                const int layer = collider->object().layer;
                return layer == move::kCharaLayer || layer == move::kSharedLayer;
            });
            if (!solid && !node->GetAllInTree<engine::Renderer>(engine::Search::InactiveToo).empty() &&
                !walkedThrough.contains(part->GetPartsName()))
                hollow.push_back(part->name);
        }
        EXPECT_THAT(hollow, testing::IsEmpty()) << name;
    }
}

// The lantern steps reach out over the brook's dry bed, and the bank's walls about them stop a walker at their end and
// at their sides as far as they lie over the bed. Where he is stopped, the steps show it at his height: one who walked
// to their end and pushed on toward the bed saw the flat stones before him and only turned on the spot.
TEST_F(SampleMaps, TheLanternStepsShowWhereTheyStopAWalker) {
    Enter("m01");
    const Ref<CMapParts> steps = scene.GetMainMap()->GetPlaceParts("lantern_steps");
    ASSERT_TRUE(steps && steps->stageMapParts && steps->stageMapParts->node);
    std::vector<engine::Triangle> drawn;
    for (const auto& renderer : steps->stageMapParts->node->GetAllInTree<engine::Renderer>()) {
        const Ref<engine::Mesh> mesh = renderer->mesh();
        if (!mesh) continue;
        const Mat4 world = renderer->object().worldMatrix();
        const auto at = [&](int i) {
            return glm::dvec3(Conversion::ToKX3Pos(Vec3(world * Vec4(mesh->vertices()[i], 1))));
        };
        const std::vector<int>& corners = mesh->triangles();
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            drawn.push_back({at(corners[i]), at(corners[i + 1]), at(corners[i + 2])});
            drawn.push_back({at(corners[i]), at(corners[i + 2]), at(corners[i + 1])});
        }
    }
    // A level line from on the boards out over the bed: at a walker's waist across the end, at his feet to the sides.
    const auto shown = [&](Vec3 from, Vec3 to) {
        return std::ranges::any_of(drawn, [&](const engine::Triangle& t) {
            const auto along = engine::IntersectRay(t, glm::dvec3(from), glm::dvec3(to - from));
            return along && *along <= 1;
        });
    };
    constexpr float kWaist = 20, kFeet = 4;
    std::vector<std::string> bare;
    // The boards run from x -438 on the grass to -482 over the bed, from z 115 to 145; the bed's edge is at x -454.
    for (const float z : {118.0f, 124.0f, 130.0f, 136.0f, 142.0f})
        if (!shown({-470, kWaist, z}, {-492, kWaist, z})) bare.push_back(fmt::format("the end at z {:.0f}", z));
    for (const float x : {-478.0f, -470.0f, -462.0f, -456.0f})
        for (const float side : {-1.0f, 1.0f})
            if (!shown({x, kFeet, 130}, {x, kFeet, 130 + side * 25}))
                bare.push_back(fmt::format("the side toward z {:.0f} at x {:.0f}", 130 + side * 25, x));
    EXPECT_THAT(bare, testing::IsEmpty()) << fmt::format("{}", fmt::join(bare, "\n"));
}

// Walked straight at, a bush, a crystal, the hollow's newt or one of the ring hall's rope posts stops the walker at its
// side.
TEST_F(SampleMaps, AWalkerStopsAtABushACrystalTheNewtOrARopePost) {
    struct Case {
        const char* map;
        Vec3 from, prop;
        float clearance;  // the least that the walker's middle keeps from the prop's
    };
    for (const Case& c :
         {Case{"m01", {-290, 0, 170}, {-290, 0, 79}, 24},  // the bush against the inn's north wall
          Case{"m01", {-395, 0, -140}, {-395, 0, -200}, 24}, Case{"d02", {-70, 0, -305}, {-130, 0, -305}, 16},
          Case{"d02", {78, 0, 300}, {78, 0, 230}, 18},   // the newt on the hall floor, from the way in
          Case{"d02", {20, 0, 230}, {78, 0, 230}, 18},   // and from the middle of the hall
          Case{"m02", {63, 0, 30}, {63, 0, 67.1f}, 10},  // the post west of the way in from the door
          Case{"m02", {174, 0, -40}, {174, 0, 3}, 10}}) {
        Enter(c.map);
        MoveCheckInfo info;
        info.width = 10;
        Vec3 pos = c.from;
        float closest = glm::distance(pos, c.prop);
        for (int step = 0; step < 40; ++step) {
            Vec3 velocity = engine::Normalized(c.prop - pos) * 5.0f - Vec3(0, 1, 0);
            move::StageMoveCheck(kChara, kMap, pos, velocity, pos, info, kWalker, false, true);
            closest = std::min(closest, glm::distance(Vec3(pos.x, 0, pos.z), c.prop));
        }
        EXPECT_GE(closest, c.clearance) << c.map << " at " << c.prop.x << ", " << c.prop.z;
    }
}

// A walker that heads past a boulder on its way to open ground slides round it, unless what stands beside it is too
// close for him to pass. Walked at from every side and aimed a little to either side of it, no boulder leaves him
// stuck fast where he touches both it and something else.
TEST_F(SampleMaps, NoBoulderLeavesANotchBesideItWhereAWalkerSticksFast) {
    const std::map<std::string, float> radii = {{"boulder", 18}};
    const auto flat = [](Vec3 v) { return Vec3(v.x, 0, v.z); };
    for (const char* name : {"m01", "d02", "e01", "b01z01", "b01z02"}) {
        Enter(name);
        for (const Ref<CMapParts>& part : scene.GetMainMap()->GetPlacePartsTable()) {
            if (!part || !part->stageMapParts || !part->stageMapParts->node) continue;
            const auto radius = radii.find(part->GetPartsName());
            if (radius == radii.end()) continue;
            const auto& node = part->stageMapParts->node;
            const Vec3 middle = Conversion::ToKX3Pos(node->position());
            // What is met farther out than the prop's own body is something else.
            const float reach = radius->second * glm::length(Vec3(node->worldMatrix()[0])) + 3;
            const auto other = [&](const RaycastHit& hit) {
                return glm::distance(flat(Conversion::ToKX3Pos(hit.point)), flat(middle)) > reach;
            };
            for (int angle = 0; angle < 360; angle += 15) {
                const Vec3 along(std::sin(glm::radians(float(angle))), 0, std::cos(glm::radians(float(angle))));
                for (const float side : {-12.0f, 12.0f}) {
                    const Vec3 goal = middle - along * 80.0f + Vec3(along.z, 0, -along.x) * side;
                    const Vec3 rise(0, 10, 0);
                    if (std::ranges::any_of(move::StageCheckHits(kChara, kMap, middle + rise, goal + rise, true,
                                                                 COLATR_CHARA_PASS::NONE),
                                            other))
                        continue;  // the goal lies behind something else
                    MoveCheckInfo info;
                    info.width = 10;
                    Vec3 pos = middle + along * 70.0f + Vec3(0, 5, 0);
                    int still = 0;
                    for (int step = 0; step < 80 && still <= 15; ++step) {
                        const Vec3 last = pos;
                        Vec3 velocity = engine::Normalized(flat(goal - pos)) * 5.0f - Vec3(0, 1, 0);
                        move::StageMoveCheck(kChara, kMap, pos, velocity, pos, info, kWalker, false, true);
                        still = glm::distance(flat(pos), flat(last)) < 0.3f ? still + 1 : 0;
                    }
                    if (still <= 15 || glm::distance(flat(pos), flat(middle)) > reach + 10) continue;
                    bool wedged = false;
                    for (int around = 0; around < 360 && !wedged; around += 20) {
                        const float turn = glm::radians(float(around));
                        RaycastHit hit;
                        const Vec3 from = pos + rise;
                        wedged = move::StageCheckHit(kChara, kMap, from,
                                                     from + Vec3(std::sin(turn), 0, std::cos(turn)) * 14.0f, hit, true,
                                                     COLATR_CHARA_PASS::NONE) &&
                                 other(hit);
                    }
                    EXPECT_FALSE(wedged) << name << ": " << part->name << " at " << middle.x << ", " << middle.z
                                         << " from " << angle << " degrees, stuck at " << pos.x << ", " << pos.z;
                }
            }
        }
    }
}

TEST_F(SampleMaps, ABarrelIsSolidUntilItIsLiftedAndBreaksOnTheGround) {
    Enter("d02");
    const auto hero = engine::Object::Create("hero");
    const auto hand = engine::Object::Create("box", hero);
    player->CreateModel(hero);
    player->StageAttachRoot(hero);
    hand->set_position(Conversion::KX3ToStagePos({0, 40, 300}));
    std::array<Ref<CMapParts>, 1> barrel;
    ASSERT_EQ(scene.GetMainMap()->GetPlaceParts("p_taru", barrel, 0), 1);
    const auto solidAt = [](Vec3 at) {
        RaycastHit hit;
        return move::StageCheckHit(kChara, kMap, at + Vec3(-20, 10, 1), at + Vec3(0, 10, 1), hit, false, kWalker);
    };
    EXPECT_TRUE(solidAt(barrel[0]->GetPosition()));

    CTaru taru;
    const auto step = [&] {
        taru.Step();
        DrawFrame();
    };
    taru.Hold(barrel[0].get(), player.get());
    for (int i = 0; i < 3; ++i) step();
    EXPECT_THAT(taru.GetPosition(), IsAt(0, 40, 300));
    EXPECT_FALSE(solidAt(taru.GetPosition()));

    taru.Throw(player.get());
    EXPECT_EQ(taru.GetStatus(), CTaru::BRL::BRL_FLY);
    for (int i = 0; i < 10; ++i) step();
    ASSERT_EQ(taru.GetStatus(), CTaru::BRL::BRL_BROKEN);
    for (int i = 0; taru.GetStatus() == CTaru::BRL::BRL_BROKEN; ++i, step()) {
        ASSERT_LT(i, 30) << "the fragments should have faded";
        EXPECT_THAT(taru.GetPosition(), test::IsNear(Vec3(0, 40, 300), 40.0f)) << "they stay above the floor";
    }
}

TEST_F(SampleMaps, APushedStatueIgnoresItsOwnColliderAndStopsAtTheWall) {
    Enter("d02");
    const auto owl = scene.GetMainMap()->GetPlaceParts("owl");
    for (int i = 0; i < 30; ++i) {
        Vec3 pos = owl->GetPosition();
        usk::StageCheckMoveCircle(kChara, kMap, COLATR_CHARA_PASS::CTRLCHRONLY, pos, pos, 15, {-4, 0, 0}, 2, 0.96f,
                                  0.002f, owl->GetName());
        owl->SetPosition(pos);
        DrawFrame();
    }
    // The sluice house door's face stands in the west wall, at x = -185; the owl keeps its radius of 15 from it.
    EXPECT_THAT(owl->GetPosition(), IsAt(-169.998f, 0, -200));
}

// One who holds the stone owl stands 21 from her middle, his own radius of 13 out: nothing she draws, plinth and all,
// reaches out farther than her collider's 9, so that he is never drawn sunk into her stone.
TEST_F(SampleMaps, TheStoneOwlIsDrawnNoWiderThanHerCollider) {
    Enter("d02");
    const auto owl = scene.GetMainMap()->GetPlaceParts("owl");
    ASSERT_TRUE(owl);
    const Vec3 middle = owl->GetPosition();
    float widest = 0;
    for (const Vec3& vertex : DrawnVertices(*owl->stageMapParts->node)) {
        const Vec3 at = vertex - middle;
        widest = std::max(widest, std::hypot(at.x, at.z));
    }
    EXPECT_GT(widest, 7.0f) << "she is drawn";
    EXPECT_LE(widest, 9.05f);
}

// The sluice house door swung in, as its event leaves it, lies wholly behind the dark of the house in its doorway:
// nothing of its leaf, bands or handle is drawn before that dark. Shut, its face stands out of the dark.
TEST_F(SampleMaps, TheSluiceDoorSwungInLiesBehindTheDarkOfTheHouse) {
    Enter("d02");
    const auto door = scene.GetMainMap()->GetPlaceParts("sluice_door");
    ASSERT_TRUE(door);
    const Ref<CMapPiece> leaf = door->SearchPiece("door_leaf");
    ASSERT_TRUE(leaf && leaf->stageMapPiece && leaf->stageMapPiece->node);
    constexpr float kDarkFace = 5.7f;  // how far the dark of the house stands out of the door's middle
    // How far out of the door's middle the leaf's foremost point stands, among those within the doorway's width.
    const auto foremost = [&](float yaw) {
        leaf->SetRotation(0.0f, yaw, 0.0f);
        DrawFrame();
        const Vec3 middle = door->GetPosition();
        const float turn = door->GetRotation().y;
        float front = -1000.0f;
        int drawn = 0;
        for (const Vec3& vertex : DrawnVertices(*leaf->stageMapPiece->node)) {
            const Vec3 at = vertex - middle;
            // Into the door's own frame: x along its face, z out of it.
            const float across = at.x * std::cos(turn) - at.z * std::sin(turn);
            const float out = at.x * std::sin(turn) + at.z * std::cos(turn);
            ++drawn;
            if (std::abs(across) <= 30.0f) front = std::max(front, out);
        }
        EXPECT_GT(drawn, 0) << "the leaf is drawn";
        return front;
    };
    EXPECT_GT(foremost(0.0f), kDarkFace) << "shut, the leaf stands before the dark";
    EXPECT_LE(foremost(1.4f), kDarkFace) << "swung in, nothing of it stands before the dark";
}

// A walker of the hero's radius goes along the keeper's ledge's back wall, behind the notice that stands before it.
TEST_F(SampleMaps, AWalkerAlongTheKeepersLedgesBackWallPassesBehindTheNotice) {
    Enter("d02");
    Vec3 pos(-50, 80, -469);
    for (int i = 0; i < 30; ++i) {
        Vec3 next = pos;
        usk::StageCheckMoveCircle(kChara, kMap, kWalker, next, pos, 10, {4, 0, 0}, 2, 0.96f, 0.002f, "");
        pos = next;
        DrawFrame();
    }
    EXPECT_GT(pos.x, 40.0f);
}

TEST_F(SampleMaps, TheRopeBridgeCarriesAWalkerAcross) {
    Enter("d02");
    CBridge bridge;
    bridge.SetUp(scene.GetMainMap().get(), "bridge", &scene);
    for (float z = 70; z > -70; z -= 5) {
        std::array<BRIDGEINFO, 1> walker{{{.pos = {4, 0, z}, .swing = true, .swing_amp = 0.5f}}};
        bridge.Update();
        bridge.OnChara(walker, &scene);
        EXPECT_TRUE(walker[0].on) << z;
    }
}

// A battle is lit as the field it was met in: the Downs' battleground once had the morning's light at every hour.
TEST_F(SampleMaps, TheOpenBattlegroundTakesTheLightOfTheHour) {
    Enter("b01z01");
    const Ref<CMap> ground = scene.GetMainMap();
    const auto brightness = [&](float hour) {
        scene.UpDateMapInfo(hour);
        CMapLightingInfo light;
        ground->GetLightInfo(light);
        return light.ambient.r + light.ambient.g + light.ambient.b;
    };
    const float noon = brightness(12.0f), evening = brightness(18.5f), night = brightness(22.0f);
    EXPECT_EQ(ground->GetNowTimeBand(), 2);
    EXPECT_LT(night, evening);
    EXPECT_LT(evening, noon);
}

// What a room's windows and the hollow's mouth show of the outside follows the hour: the ring hall's window showed the
// day at night, as a map of one light set stands at noon.
TEST_F(SampleMaps, WindowsAndTheHollowsMouthShowTheDayOrTheNightOutside) {
    struct Case {
        const char* map;
        const char* day;
        const char* night;
    };
    for (const Case& c : {Case{"m02", "day_windows", "night_windows"}, Case{"m01i01", "day_windows", "night_windows"},
                          Case{"d02", "mouth_by_day", "mouth_by_night"}}) {
        SCOPED_TRACE(c.map);
        Enter(c.map);
        const auto shown = [&](const char* name) {
            for (const Ref<CMapParts>& parts : scene.GetMainMap()->GetPlacePartsTable())
                for (const Ref<CMapPiece>& piece : parts->GetPieceList())
                    if (piece->GetName() == name) return (piece->GetDrawOffFlag() & xobject::TIME_DRAW_OFF) == 0;
            ADD_FAILURE() << "no piece " << name;
            return false;
        };
        for (const float hour : {10.0f, 21.0f}) {
            scene.UpDateMapInfo(hour);
            DrawFrame();
            EXPECT_EQ(shown(c.day), hour < 12.0f) << hour;
            EXPECT_EQ(shown(c.night), hour > 12.0f) << hour;
        }
    }
}

// A part of the map drawn faint is drawn with the faint characters, after the solid ones: drawn before them, it would
// hide whoever stands behind it, while the ground and walls behind it show through.
TEST_F(SampleMaps, APartDrawnFaintIsDrawnAfterTheCharacters) {
    Enter("m01");
    Ref<CMapParts> lamp;
    for (const Ref<CMapParts>& parts : scene.GetMainMap()->GetPlacePartsTable())
        if (parts && parts->stageMapParts && parts->stageMapParts->node &&
            parts->stageMapParts->node->name.starts_with("lamp"))
            lamp = parts;
    ASSERT_TRUE(lamp);
    const auto queues = [&] {
        std::vector<int> found;
        for (const auto& renderer : Utility::EnumerateComponent<engine::Renderer>(lamp->stageMapParts->node.get()))
            for (const Ref<engine::Material>& material : renderer->materials())
                if (material && material->shader && StageCharacter::is_fcs_shader(material->shader->name))
                    found.push_back(material->renderQueue());
        return found;
    };
    ASSERT_FALSE(queues().empty());
    const int characters =
        Utility::ForRenderQueue::RenderQueueOffsetOf(Utility::ForRenderQueue::RenderQueueOffset::Character);
    for (const int queue : queues()) EXPECT_LT(queue, characters);
    const auto drawAll = [&](float alpha) {
        for (const Ref<CMapPiece>& piece : lamp->GetPieceList()) {
            if (!piece->stageMapPiece) continue;
            StageMapPieceBase& drawn = *piece->stageMapPiece;
            drawn.Draw(true, alpha);
            drawn.SetLightColor();
        }
    };
    drawAll(0.5f);
    for (const int queue : queues()) EXPECT_GT(queue, characters + 4000) << "faint";
    drawAll(1.0f);
    for (const int queue : queues()) EXPECT_LT(queue, characters) << "solid again";
}

// A lamp seen through still lights the ground: its pool of light hides nobody, and keeps the alpha that the lamp is
// drawn with while its panes are drawn faint with its post. As the lamp fades out with distance, its light goes with
// it.
TEST_F(SampleMaps, ALampSeenThroughStillLightsTheGround) {
    Enter("m01");
    scene.UpDateMapInfo(21.0f);
    DrawFrame();
    StageMapPieceBase* light = nullptr;
    for (const Ref<CMapParts>& parts : scene.GetMainMap()->GetPlacePartsTable())
        if (parts && parts->stageMapParts && parts->stageMapParts->node &&
            parts->stageMapParts->node->name.starts_with("lamp"))
            for (const Ref<CMapPiece>& piece : parts->GetPieceList())
                if (piece->GetName() == "light" && piece->stageMapPiece) light = piece->stageMapPiece.get();
    ASSERT_TRUE(light);
    const engine::PropertyId tint("_TintColor");
    const auto alphaOf = [&](std::string_view name) {
        for (const auto& renderer : Utility::EnumerateComponent<engine::Renderer>(light->node.get()))
            for (const Ref<engine::Material>& material : renderer->materials())
                if (material && material->name.starts_with(name)) return material->GetColor(tint).a;
        ADD_FAILURE() << "no material " << name;
        return -1.0f;
    };
    struct Case {
        float drawn, seenThrough, pool, pane;
    };
    for (const Case& c : {Case{1.0f, 1.0f, 1.0f, 1.0f}, Case{1.0f, 0.3f, 1.0f, 0.3f}, Case{0.5f, 0.3f, 0.5f, 0.3f},
                          Case{0.5f, 1.0f, 0.5f, 0.5f}, Case{1.0f, 1.0f, 1.0f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.drawn << " seen through at " << c.seenThrough);
        light->Draw(true, c.drawn);
        light->SetLightColor();
        light->DrawUpdate();
        light->DrawFaint(c.seenThrough);
        App::stageMain().mapManager.OnLateUpdate();
        EXPECT_FLOAT_EQ(alphaOf("halo__c0"), c.pool);
        EXPECT_FLOAT_EQ(alphaOf("lit_pane__c0"), c.pane);
    }
}

// A pot or a barrel that is broken says what it held: one with nothing in the list breaks without a word, which reads
// as a fault. Each find is remembered by a flag of its own.
TEST_F(SampleMaps, EveryPotAndBarrelHoldsAFindOfItsOwn) {
    ScriptFunc::LoadTreasureList();
    std::set<int> flags;
    for (const char* name : {"m01", "m01i01", "d02"}) {
        Enter(name);
        int breakables = 0;
        for (const Ref<CMapParts>& part : scene.GetMainMap()->GetPlacePartsTable()) {
            if (!part) continue;
            const std::string& kind = part->GetPartsName();
            const bool breaks = kind == "p_taru" || kind == "p_tsubo" || kind == "p_kibako";
            if (!breaks || part->GetPartsID().empty()) continue;
            ++breakables;
            const auto treasure = ScriptFunc::GetTreasureManager().GetTreasure(part->GetPartsID());
            ASSERT_TRUE(treasure) << part->GetPartsID();
            EXPECT_GT(treasure->item_no[0], 0) << part->GetPartsID();
            EXPECT_TRUE(flags.insert(treasure->save_flag).second) << part->GetPartsID();
        }
        EXPECT_GT(breakables, 0) << name;
    }
}

}  // namespace
}  // namespace kx
