#include "app/field/kx_main.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "event/scene_event_data.hpp"
#include "field/chara/navi_win.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/map.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

// A start event that no map has: the field starts without the map's arrival talk.
constexpr int kNoStartEvent = 9'999;

struct Door {
    const char* map;
    Vec2 face;  // the middle of the door on the wall's collider, x and z
    Vec2 out;   // the way out of the wall, towards the one who uses the door
};

// The reeve's door, from the town and from within.
constexpr Door kDoors[] = {
    {"m01", {0.0f, -242.0f}, {0.0f, 1.0f}},
    {"m01i01", {100.0f, 102.0f}, {0.0f, -1.0f}},
};

class DoorReach : public testing::TestWithParam<Door> {};

const cNaviWin::sNaviWinInfo* OfferedDoor() {
    for (const cNaviWin::sNaviWinInfo& window : cNaviWin::state().NaviWinInfo) {
        if (window.status == cNaviWin::eNaviStatus::BALLOON && window.info.kind == cNaviWin::eNaviKind::DOOR &&
            window.info.edata && !window.info.edata->balloon_off)
            return &window;
    }
    return nullptr;
}

// One who walks up to a door stands against it and is offered it there, as on every step of the way.
TEST_P(DoorReach, AHeroWhoWalksUpAgainstADoorIsOfferedIt) {
    const Door& door = GetParam();
    test::TestField field{door.map, kNoStartEvent};
    kxCScene& scene = *kx_main::GetActiveScene();
    const Vec2 start = door.face + door.out * 50.0f;
    scene.GetControlChara()->SetPosition({start.x, 0.0f, start.y});
    field.Step(10);

    // The pad lets go once the hero is within 10 of the point 1 before the wall: against it, as the hero is 10 wide.
    for (const float before : {30.0f, 20.0f, 1.0f}) {
        const Vec2 to = door.face + door.out * before;
        field.WalkTo(to.x, to.y, 120);
        field.Step(4);
        const Vec3 at = scene.GetControlChara()->GetPosition();
        EXPECT_TRUE(OfferedDoor()) << door.map << ": not offered at " << at.x << ", " << at.z;
    }
}

INSTANTIATE_TEST_SUITE_P(SampleDoors, DoorReach, testing::ValuesIn(kDoors),
                         [](const auto& info) { return std::string(info.param.map); });

}  // namespace
}  // namespace kx
