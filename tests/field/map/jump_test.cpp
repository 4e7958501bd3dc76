/*
 * Jumps between the sample's maps and checks what each arrival leaves behind: the player's place,
 * the camera's pose, the active script, the parts with their colliders, and the number of objects.
 * Most tests begin with a successful Jump and then read the scene and kx_mapjump's shared record
 * of the current map. The last test needs no map and feeds box bits directly to the corridor's
 * progress counter.
 */
#include "app/app.hpp"
#include "app/scene/kx_scene.hpp"
#include "app/stage_main.hpp"
#include "chara/character2.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/scene.hpp"
#include "field/chara/camera_control.hpp"
#include "field/map/kx_main_mapjump.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/map.hpp"
#include "field/map/x05_progress.hpp"
#include "port/conversion.hpp"
#include "port/mglib.hpp"
#include "support/errors.hpp"
#include "support/map_scene.hpp"

namespace kx {
namespace {

class MapJump : public testing::Test, public test::MapScene {
protected:
    MapJump() : MapScene({"maps"}) {}

    // A part's changes reach its collider through a drawn frame, so the tests call this after a
    // jump or a Disable and before they ask SolidAt.
    void DrawFrame() {
        scene.GetMainMap()->PreDraw({});
        scene.GetMainMap()->Draw();
        game.Step();
    }

    static bool SolidAt(Vec3 position) {
        // The start, 100 above the spot, is given in the game's units and converted; the ray's
        // length of 5 is already in stage units.
        const engine::Ray down{Conversion::KX3ToStagePos(position + Vec3(0, 100, 0)), {0, -1, 0}};
        return !engine::physics::RaycastAll(down, 5.0f, -1).empty();
    }
};

TEST_F(MapJump, APartStandsWhereItsNodeIsAndTakesItsColliderWithIt) {
    ASSERT_TRUE(Jump("m90"));
    const auto crate = scene.GetMainMap()->GetPlaceParts("crate");
    EXPECT_EQ(crate->GetPosition(), Vec3(100, 0, 200));
    DrawFrame();
    // The spot is 2 and 3 off the node's own position, so a collider left at the origin would not
    // be hit.
    EXPECT_TRUE(SolidAt({102, 0, 203}));
    crate->Disable();
    DrawFrame();
    EXPECT_FALSE(SolidAt({102, 0, 203}));

    scene.UpDateMapInfo(16.5f);
    EXPECT_EQ(mglib::mgGetAmbient(), (Color{80, 80, 80, 128}));
}

TEST_F(MapJump, AnInteriorIsEnteredAtItsDoorAndLeftAsItWasEntered) {
    ASSERT_TRUE(Jump("m01"));
    EXPECT_EQ(player->GetPosition(), Vec3(0, 0, 400));
    CCameraControl& camera = *scene.GetActiveCamera();
    // A pose that no arrival would choose, so that finding it again after the exit proves it was
    // restored. The reference point is noted before the interior moves it.
    camera.SetPos({1, 2, 3});
    const Vec3 outsideRef = camera.GetRef();

    // Entering takes several frames; Finish runs them until it is done, and the checks below need
    // the room in place.
    ASSERT_TRUE(game.Finish(kx_main_mapjump::GotoInteriorKX(&scene, "m01i01")));
    EXPECT_EQ(player->GetPosition(), Vec3(98, 0, 32));
    EXPECT_FLOAT_EQ(player->GetRotation().y, mg_calc::PI);
    EXPECT_EQ(scene.GetMainMapID(), 27);
    EXPECT_EQ(kx_mapjump::GetNowScriptPath(), "map/m01/m01i01.stb");

    // The room's ceiling lowers the height the camera keeps; outside again it keeps the height it stands at.
    camera.SetPos({});
    camera.GetParam().height_offset = camera.control_height = -15.0f;
    kx_mapjump::ExitInterior(scene, false);
    EXPECT_EQ(player->GetPosition(), Vec3(0, 0, 400));
    EXPECT_EQ(camera.GetPos(), Vec3(1, 2, 3));
    const CameraParam& param = camera.GetParam();
    // The level distance from the restored camera position, x 1 and z 3, to the old reference
    // point.
    const float distance = glm::length(glm::vec2(outsideRef.x - 1, outsideRef.z - 3));
    // The camera stands at height 2. What remains after the reference height, the height due to
    // the distance and the sampled height are taken off is the offset, so the room's -15 must not
    // survive.
    EXPECT_NEAR(param.height_offset, 2 - outsideRef.y - param.CalcDistHeight(distance) - camera.sample_height, 1e-3f);
    EXPECT_EQ(camera.control_height, param.height_offset);
    EXPECT_EQ(scene.GetMainMapName(), "m01");
    EXPECT_EQ(kx_mapjump::GetNowScriptPath(), "map/m01/m01.stb");
}

TEST_F(MapJump, TheFieldCameraLooksTheWayThePlayerFacesAtHisArrival) {
    const auto camera = scene.GetCamera(CameraID::MAIN);
    for (const float yaw : {0.0f, 1.2f, mg_calc::PI, -2.5f}) {
        // Where it stood on the map before.
        camera->SetPos({-3000, 80, 2500});
        camera->SetRef({-3000, 30, 2400});
        player->SetRotation(0.0f, yaw, 0.0f);
        ASSERT_TRUE(Jump("m01"));

        const Vec3 feet = player->GetPosition();
        EXPECT_EQ(feet, Vec3(0, 0, 400));
        EXPECT_FLOAT_EQ(player->GetRotation().y, yaw) << "the player keeps his facing";
        EXPECT_EQ(camera->GetRef(), feet + Vec3(0, 30, 0)) << yaw;
        // The next pose must equal the current one, or the camera would glide in from its old
        // place.
        EXPECT_EQ(camera->GetNextRef(), camera->GetRef()) << yaw;
        EXPECT_EQ(camera->GetNextPos(), camera->GetPos()) << yaw;
        const Vec3 look = camera->GetRef() - camera->GetPos();
        const CameraParam& param = camera->GetParam();
        EXPECT_FLOAT_EQ(-look.y, param.CalcDistHeight(param.max_dist) + param.height_offset) << yaw;
        // The second component holds z. Facing is measured from +z, so yaw 0 gives (0, 1) and the
        // expected direction is (sin, cos).
        const glm::vec2 ahead = glm::normalize(glm::vec2(look.x, look.z));
        EXPECT_NEAR(ahead.x, std::sin(yaw), 1e-4f) << yaw;
        EXPECT_NEAR(ahead.y, std::cos(yaw), 1e-4f) << yaw;
        EXPECT_NEAR(glm::length(glm::vec2(look.x, look.z)), param.max_dist, 1e-3f) << yaw;
        // The camera's angle is half a circle off the player's facing; the wrap makes a difference
        // of a full circle count as zero.
        EXPECT_NEAR(mg_calc::mgAngleLimit(camera->GetAngleY() - yaw + mg_calc::PI), 0.0f, 1e-4f)
            << "the pose is built " << yaw;
    }
}

TEST_F(MapJump, AMapThatCannotBeLoadedIsRefusedAndThePlayerStays) {
    ASSERT_TRUE(Jump("m90"));
    // Held to show that a refused jump keeps this very map, still built, and does not load it
    // again.
    const auto map = scene.GetMainMap();
    game.WriteFile("map/d02/d02.stage3d", "damaged");
    // Unknown; without a pack; without a bundle; with a broken one.
    for (const char* name : {"nowhere", "m92", "m91", "d02"}) {
        EXPECT_FALSE(Jump(name)) << name;
        EXPECT_TRUE(engine::Contains(test::TakeErrorText(), "the jump is refused")) << name;
        EXPECT_EQ(scene.GetMainMap(), map);
        EXPECT_TRUE(map->IsBuilt());
        EXPECT_EQ(kx_mapjump::GetNowMapName(), "m90");
    }
}

TEST_F(MapJump, ChangesOfMapLeaveNothingBehind) {
    const auto objectsAfterTour = [&] {
        // Each tour ends on m01, so both counts are taken with the same map standing.
        for (const char* name : {"e01", "d02", "m01"}) EXPECT_TRUE(Jump(name));
        // Also a map that is deleted while its scene is on its way.
        StageMapManager& manager = App::stageMain().mapManager;
        const auto dropped = manager.MapLoad({.map_name = "d02"}, true);
        // Waits at most ten frames for the load to reach the start of its instance, so that the
        // deletion falls in the middle of it.
        for (int frame = 0; frame < 10 && dropped->state() != StageMapLoadState::StartInstance; ++frame) game.Step();
        manager.Delete(dropped);
        game.Step(3);
        EXPECT_FALSE(dropped);
        return engine::scene::ObjectCount();
    };
    // The first tour sets the baseline, since what is created once and kept is not a leak; only
    // growth in the second one is.
    const int objects = objectsAfterTour();
    EXPECT_EQ(objectsAfterTour(), objects);
}

TEST(Corridor, OnlyACrossingFromSideToSideIsAStep) {
    using enum MAP_ANKOKUMAJYO_INFO::POS_BIT;
    MAP_ANKOKUMAJYO_INFO corridor;
    const auto walk = [&](std::initializer_list<int> boxes, std::string_view resetBox) {
        // The corridor is shared by all the walks, so chara_prog carries over from one to the
        // next.
        for (const int bits : boxes) corridor.Step(bits, resetBox);
        return corridor.chara_prog;
    };
    EXPECT_EQ(walk({RIGHT, RESET, LFET, 0}, "rst_0"), 0);
    // Turning back at the reset box and leaving by the side he came from counts for nothing.
    EXPECT_EQ(walk({LFET, RESET, LFET, 0}, "rst_1"), 0);
    EXPECT_EQ(walk({RIGHT, RESET, LFET, 0}, "rst_1"), -1);
    EXPECT_EQ(corridor.check_x05_loading_map()[1], "x05i04");
    // From -1, nine steps to the right would reach 8 if each counted; the progress ends at 6.
    for (int i = 0; i < 9; ++i) walk({LFET, RESET, RIGHT, 0}, "rst_2");
    EXPECT_EQ(corridor.chara_prog, 6);
}

}  // namespace
}  // namespace kx
