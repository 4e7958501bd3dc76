#include "mapscreen/mini_map.hpp"

#include <gtest/gtest.h>

#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_widget.hpp"
#include "field/chara/camera_control.hpp"
#include "mapscreen/guide/guidmap.hpp"
#include "save/kx_save_data.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

Link<engine::Object> DirectMapPart(const char* path) {
    const Link<engine::Object> button = engine::scene::Find("ButtonPanel(Clone)/DirectMap");
    return button ? button->Find(path) : nullptr;
}

bool MapButtonEnabled() {
    const Link<engine::Object> button = engine::scene::Find("ButtonPanel(Clone)/DirectMap");
    const Link<engine::BoxCollider> box = button ? button->Get<engine::BoxCollider>() : nullptr;
    return box && box->enabled();
}

bool NoMapShown() {
    const Link<engine::Object> noMap = DirectMapPart("MiniMap/Clip/NoMap");
    const Link<engine::UIWidget> widget = noMap ? noMap->Get<engine::UIWidget>() : nullptr;
    return widget && widget->color.a > 0.99f;
}

int IconCopies() { return MiniMap::Current() ? static_cast<int>(MiniMap::Current()->IconCopies().size()) : -1; }

Vec3 IconCopy(std::string_view name) {
    for (const MapSprite& icon : MiniMap::Current()->IconCopies()) {
        if (icon.game_object && icon.game_object->name == name) return icon.game_object->localPosition();
    }
    return Vec3(-99999.0f);
}

constexpr std::string_view kSettled = "until minimap == 6 300\nexpect locks == 0";
// The hollow greets the party with a message, under which the display is hidden.
constexpr std::string_view kHollowGreeting = "until event == 100 60\nwait 40\ntap 320 500\nuntil control == 1 300";

// In by the reeve's door, and through her greeting.
constexpr std::string_view kIntoTheReevesHouse =
    "walk-to -40 -110\nwalk-to 0 -130\nwalk-to 0 -220\nwait 10\ntap 320 300\nuntil map == \"m01i01\" 300\n"
    "wait 40\nrepeat 3\ntap 320 500\nwait 30\nend\ntap-on Left\nrepeat 3\nwait 30\ntap 320 500\nend\n"
    "until event == -1 100\nuntil control == 1 300";

// Each place of the sample's road: which picture the mini map loads, how many icons it lays out, and whether a tap
// on it may open the full map.
TEST(MiniMap, EachPlaceOfTheRoadGetsItsPictureIconsAndButton) {
    struct Case {
        const char* map;
        Vec3 at;
        const char* atlas;
        int icons;
        bool button;
    };
    const Case cases[] = {
        {"e01", {0.0f, 0.0f, 0.0f}, "", 0, false},
        {"m01", {0.0f, 0.0f, 200.0f}, "Ux/Texture/GUIMap/navi_m01Atlas", 12, true},
        {"k_14", {0.0f, 0.0f, 300.0f}, "Ux/Texture/GUIMap/mini_mapAtlas", 2, true},
        {"d02", {0.0f, 0.0f, 200.0f}, "Ux/Texture/GUIMap/navi_d021Atlas", 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        test::TestField field{c.map};
        if (std::string_view(c.map) == "d02") field.Play(kHollowGreeting);
        mloop::GetMainScene().GetControlChara()->SetPosition(c.at);
        field.Play(kSettled);
        EXPECT_EQ(MiniMap::Current()->TextureName(), c.atlas);
        EXPECT_EQ(IconCopies(), c.icons);
        EXPECT_EQ(MapButtonEnabled(), c.button);
        EXPECT_EQ(NoMapShown(), std::string_view(c.atlas).empty());
        EXPECT_TRUE(guidmap::isMiniMapOpen());
    }
}

// The full-map button's collider decides what a tap on the mini map does: in the reeve's house, a room seen on
// Larkmead's map, it is on and the tap opens the town's map with the star at the house; in the wilds, which have no
// map, it is off and the same tap opens nothing.
TEST(MiniMap, TheFullMapButtonOpensTheMapExactlyWhereOneCanOpen) {
    struct Case {
        const char* map;
        bool on;
    };
    for (const Case& c : {Case{"m01", true}, Case{"e01", false}}) {
        SCOPED_TRACE(c.map);
        test::TestField field{c.map};
        if (c.on) field.Play(kIntoTheReevesHouse);
        field.Play(kSettled);
        const Link<engine::BoxCollider> collider = MiniMap::Current()->MapAllButtonCollider();
        ASSERT_TRUE(collider) << "the mini map took its button's collider";
        EXPECT_EQ(collider.get(),
                  engine::scene::Find("ButtonPanel(Clone)/DirectMap")->Get<engine::BoxCollider>().get());
        EXPECT_EQ(collider->enabled(), c.on);
        field.TapOn("ButtonPanel(Clone)/DirectMap");
        if (c.on) {
            field.Play("until mapscreen == 13 300\nexpect map_mode == 2\nexpect shown:icon_star == 1");
            field.Back();
            field.Play("until map_window == 0 300\nwait 20");
        } else {
            field.Play("wait 60\nexpect map_window == 0\nexpect mapscreen == -1");
        }
        EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    }
}

// On the Downs the picture and the sea move under the arrow, and each place stands at its guide position.
TEST(MiniMap, OnTheDownsThePictureTheSeaAndThePlacesFollowThePlayer) {
    test::TestField field{"k_14"};
    mloop::GetMainScene().GetControlChara()->SetPosition({0.0f, 0.0f, 300.0f});
    field.Play(kSettled);
    const Vec3 picture = DirectMapPart("MiniMap/Clip/Picture")->localPosition();
    EXPECT_NEAR(picture.x, -847.321f, 1e-3f);
    EXPECT_NEAR(picture.y, 446.872f, 1e-3f);
    const Vec3 sea = DirectMapPart("MiniMap/Clip/Sea")->localPosition();
    EXPECT_NEAR(sea.x, -1135.713f, 1e-3f);
    EXPECT_NEAR(sea.y, 135.595f, 1e-3f);
    // Larkmead is not yet visited, so its icon is grey: its base is (847.321, -448.397), just south of the player.
    const Vec3 larkmead = IconCopy("point_mapGraym01");
    EXPECT_NEAR(larkmead.x, 0.0f, 1e-3f);
    EXPECT_NEAR(larkmead.y, -1.525f, 1e-3f);
    EXPECT_NE(IconCopy("point_mapGrayd02").x, -99999.0f) << "the hollow is grey until visited";
}

// Once visited, Larkmead's icon turns blue at the same base, and the hollow's red.
TEST(MiniMap, OnTheDownsVisitedPlacesChangeTheirIcons) {
    test::TestField field{"k_14"};
    mloop::GetMainScene().GetControlChara()->SetPosition({0.0f, 0.0f, 300.0f});
    field.Play(kSettled);
    kx_main::SaveData().VisitMap(1, true);
    kx_main::SaveData().VisitMap(12, true);
    // The icons are laid out as the mini map is set up, here again from the magnifier.
    field.Play("tap-on ButtonPanel(Clone)/DirectMap/MiniMap/Close\nwait 20\ntap-on ButtonPanel(Clone)/Map");
    field.Play(kSettled);
    const Vec3 larkmead = IconCopy("point_mapBluem01");
    EXPECT_NEAR(larkmead.x, 0.0f, 1e-3f);
    EXPECT_NEAR(larkmead.y, -1.525f, 1e-3f);
    EXPECT_NE(IconCopy("point_mapRedd02").x, -99999.0f);
    EXPECT_EQ(IconCopy("point_mapGraym01").x, -99999.0f);
    EXPECT_EQ(IconCopy("point_mapGrayd02").x, -99999.0f);
}

// Without the chart the full map cannot open on the Downs, and the mini map darkens.
TEST(MiniMap, WithoutTheChartTheDownsMapButtonIsOff) {
    test::TestField field{"k_14"};
    CUserData& user = kx_main::SaveData().UserData;
    while (user.IsHaveItem(guidmap::kWorldMapItem) > 0) user.DeleteItem(guidmap::kWorldMapItem, 1);
    field.Play(kSettled);
    EXPECT_FALSE(MapButtonEnabled());
    EXPECT_EQ(MiniMap::Current()->TextureName(), "Ux/Texture/GUIMap/mini_mapAtlas");
}

// The hollow's ledge is a floor of its own: the mini map starts over with the ledge's picture and its markers.
TEST(MiniMap, ClimbingToTheLedgeChangesThePicture) {
    test::TestField field{"d02"};
    field.Play(kHollowGreeting);
    const Ref<CCharacter2> player = mloop::GetMainScene().GetControlChara();
    player->SetPosition({0.0f, 0.0f, 200.0f});
    field.Play(kSettled);
    EXPECT_EQ(MiniMap::Current()->TextureName(), "Ux/Texture/GUIMap/navi_d021Atlas");
    player->SetPosition({60.0f, 80.0f, -440.0f});
    field.Play("until minimap_atlas == \"Ux/Texture/GUIMap/navi_d022Atlas\" 300\nuntil minimap == 6 60");
    EXPECT_GE(IconCopies(), 1);
}

// The magnifier reopens a closed mini map, holding input under its lock until Larkmead's picture is set up again.
TEST(MiniMap, TheMagnifierHoldsInputUntilThePictureIsUp) {
    test::TestField field{"m01"};
    field.Play(kSettled);
    const Link<engine::Object> magnifier = engine::scene::Find("ButtonPanel(Clone)/Map");
    EXPECT_EQ(magnifier->localScale().x, 0.0f) << "the open mini map takes the magnifier's place";
    field.Play("tap-on ButtonPanel(Clone)/DirectMap/MiniMap/Close\nwait 20\nexpect minimap == 0");
    EXPECT_EQ(magnifier->localScale().x, 1.0f);
    EXPECT_EQ(MiniMap::Current()->TextureName(), "Ux/Texture/GUIMap/navi_m01Atlas") << "kept loaded until the next map";
    field.TapOn("ButtonPanel(Clone)/Map");
    EXPECT_TRUE(MiniMap::Current()->IsLockInputOnPressMap());
    EXPECT_GT(engine::UICamera::GetLockCount(), 0);
    field.Play(kSettled);
    EXPECT_FALSE(MiniMap::Current()->IsLockInputOnPressMap());
    EXPECT_EQ(IconCopies(), 12);
}

// Larkmead's marks lie on the picture where the player would stand on them: standing south of the well, its mark is
// just north of the arrow, up the picture.
TEST(MiniMap, InTownAMarkLiesOnThePictureWhereItsPlaceIs) {
    test::TestField field{"m01"};
    mloop::GetMainScene().GetControlChara()->SetPosition({0.0f, 0.0f, -60.0f});
    field.Play(kSettled);
    const Link<engine::Object> arrow = DirectMapPart("MiniMap/Clip/Arrow");
    const Link<engine::Object> well = DirectMapPart("MiniMap/Clip/TandGmap/icon/ido(Clone)");
    ASSERT_TRUE(arrow && well);
    const Vec3 off = well->position() - arrow->position();
    EXPECT_NEAR(off.x, 0.0f, 6.0f);
    EXPECT_GT(off.y, 10.0f);
    EXPECT_LT(off.y, 40.0f);
}

// The town's atlas packs the mini map's picture beside the map screen's: the window that the mini map shows is taken
// from its own picture, round the hero's place on it, never from the other one.
TEST(MiniMap, InTownTheWindowIsTakenFromTheMiniMapsOwnPicture) {
    test::TestField field{"m01"};
    const Ref<CCharacter2> hero = mloop::GetMainScene().GetControlChara();
    const Link<engine::Object> picture = DirectMapPart("MiniMap/Clip/Picture");
    const auto window = [&](Vec3 at) {
        hero->SetPosition(at);
        field.Play(kSettled);
        field.Play("wait 2");
        const Link<engine::UISprite> sprite = picture ? picture->Get<engine::UISprite>() : nullptr;
        const engine::UIAtlas::Sprite* entry = sprite && sprite->atlas ? sprite->atlas->GetSprite({}) : nullptr;
        const engine::UIAtlas::Sprite* other = sprite && sprite->atlas ? sprite->atlas->GetSprite("map") : nullptr;
        EXPECT_TRUE(entry && other);
        if (!entry || !other) return Rect{};
        const Rect w = entry->outer, m = other->outer;
        const bool overlaps =
            w.x < m.x + m.width && m.x < w.x + w.width && w.y < m.y + m.height && m.y < w.y + w.height;
        EXPECT_FALSE(overlaps) << "window at " << w.x << ", " << w.y;
        return w;
    };
    // By the reeve's house, and on the square: the window moves by the picture's half scale (a texel two pixels), the
    // town's +z up the picture and its +x to the left.
    const Rect house = window({120.0f, 0.0f, -230.0f}), square = window({0.0f, 0.0f, 60.0f});
    EXPECT_NEAR(house.x - square.x, -0.3027f * 120.0f * 0.5f, 1.0f);
    EXPECT_NEAR(house.y - square.y, -0.3531f * -290.0f * 0.5f, 1.0f);
}

// The town's picture stays north up and the arrow points the way the hero faces on it, wherever the camera looks
// from: north (+z) is up the picture, east (-x) to its right.
TEST(MiniMap, InTownTheArrowShowsTheHerosFacingNotTheCamerasHeading) {
    test::TestField field{"m01"};
    const Ref<CCharacter2> hero = mloop::GetMainScene().GetControlChara();
    hero->SetPosition({0.0f, 0.0f, 60.0f});
    field.Play(kSettled);
    const Link<engine::Object> arrow = DirectMapPart("MiniMap/Clip/Arrow");
    ASSERT_TRUE(arrow);
    const Ref<CCameraControl> camera = mloop::GetMainScene().GetCamera(CameraID::MAIN);
    for (const char* walk : {"walk-to 60 60", "walk-to 60 120", "walk-to 0 120"}) {
        field.Play(walk);
        for (const float side : {-1.0f, 1.0f}) {
            SCOPED_TRACE(std::string(walk) + (side < 0.0f ? ", camera to the east" : ", camera to the west"));
            const Vec3 at = hero->GetPosition();
            camera->SetPos(at + Vec3(side * 150.0f, 60.0f, 0.0f));
            camera->SetRef(at + Vec3(0.0f, 25.0f, 0.0f));
            camera->CreatePose();
            field.Play("wait 2");
            const float facing = hero->GetRotation().y;
            const float turn = arrow->localEuler().z / 57.29578f;
            EXPECT_NEAR(std::sin(turn), std::sin(facing), 0.01f);
            EXPECT_NEAR(std::cos(turn), std::cos(facing), 0.01f);
        }
    }
    EXPECT_LT(std::sin(hero->GetRotation().y), -0.9f) << "the last walk went east";
}

// A picture that cannot be loaded shows the no-map display once reported, and leaves no lock held, also the one the
// magnifier's press takes.
TEST(MiniMap, AnUnreadablePictureShowsNoMapAndGivesTheLockBack) {
    test::TestField field{"m01", 0, {"minimap_atlas_broken"}};
    field.Play("until minimap == 6 300");
    EXPECT_TRUE(NoMapShown());
    EXPECT_FALSE(MapButtonEnabled());
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    EXPECT_NE(test::TakeErrorText().find("navi_m01Atlas"), std::string::npos);
    field.Play("tap-on ButtonPanel(Clone)/DirectMap/MiniMap/Close\nwait 20\ntap-on ButtonPanel(Clone)/Map\nwait 60");
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    EXPECT_TRUE(NoMapShown());
    test::TakeErrorText();
}

}  // namespace
}  // namespace kx
