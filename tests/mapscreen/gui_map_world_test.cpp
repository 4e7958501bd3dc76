#include "mapscreen/gui_map_world.hpp"

#include <gtest/gtest.h>

#include "app/app.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_panel.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_widget.hpp"
#include "field/chara/camera_control.hpp"
#include "mapscreen/gui_map.hpp"
#include "mapscreen/gui_map_detail.hpp"
#include "mapscreen/guide/guidmap.hpp"
#include "save/kx_save_data.hpp"
#include "support/map_arrows.hpp"
#include "support/test_field.hpp"
#include "ui/framework/captured_bg_ux.hpp"

namespace kx {
namespace {

constexpr Vec3 kByTheTown{0.0f, 0.0f, 300.0f};  // on the Downs, just out of Larkmead's gate

int DetailStatus() {
    const Link<GUIMap> screen = GUIMap::Get();
    const Link<GUIMapDetailBase> detail = screen && screen->mapCommon ? screen->mapCommon->mapDetail : nullptr;
    return detail ? detail->Status() : -1;
}

Link<engine::Object> InScreen(std::string_view path) {
    const Link<GUIMap> screen = GUIMap::Get();
    return screen ? screen->object().FindInTree(path) : nullptr;
}

Ref<CCharacter2> Player() { return mloop::GetMainScene().GetControlChara(); }

void Close(test::TestField& field) {
    field.Back();
    field.Play("until map_window == 0 300\nuntil mapscreen == -1 30\nwait 10\nexpect locks == 0");
}

// Opens the Downs' map from the field with the player standing at `at` while the screen lays itself out, and puts
// him back by the town.
void OpenWithThePlayerAt(test::TestField& field, Vec3 at) {
    const auto moved = std::make_shared<bool>(false);
    test::TestEngine::EveryFrame(engine::frame::Phase::End, [moved, at] {
        if (!*moved && DetailStatus() == 8) Player()->SetPosition(at), *moved = true;
    });
    field.Play("tap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 15 300");
    Player()->SetPosition(kByTheTown);
    ASSERT_TRUE(*moved);
}

// Opened for the light route or the dark body, the map shows the whole world first: the world view in
// front, zoomable, its switch offering the local map, and the route's or the body's marker on both views.
TEST(WorldMap, OpenedForTheLightRouteOrTheDarkBodyItShowsTheWorldViewFirst) {
    struct Case {
        GUID_SUBI why;
        const char* marker;
    };
    // The dark body first: the light route, once shown, stays on for the rest of the game.
    for (const Case c :
         {Case{GUID_SUBI_ANKOKU_TAIJYU, "icon_ankokutaizyu"}, Case{GUID_SUBI_HIKARI_KOURO, "icon_lightRoute"}}) {
        SCOPED_TRACE(c.marker);
        test::TestField field{"k_14"};
        Player()->SetPosition(kByTheTown);
        field.Play("until minimap == 6 300");
        GUIMap::gMapMode = GUIMapMode::World;
        GUIMap::gMapEntrance = GUIMapEntrance::None;  // as the world map's event opens it
        guidmap::InitGuidMap(mloop::GetMainScene(), nullptr, 0, 0, c.why);
        field.Play("until mapscreen == 13 300\nwait 2\nexpect shown:btn_Plus == 1\nexpect shown:btn_Minus == 1");
        ASSERT_TRUE(InScreen("small_wmap") && InScreen("big_wmap"));
        const Link<engine::Object> world = InScreen("small_wmap")->Find("change_panel");
        const Link<engine::Object> local = InScreen("big_wmap")->Find("change_panel");
        ASSERT_TRUE(world && local);
        EXPECT_LT(world->localPosition().z, local->localPosition().z) << "the world view stands in front";
        const Link<engine::Object> label = InScreen("Label_blue");
        ASSERT_TRUE(label);
        EXPECT_EQ(engine::ToUtf8(label->Get<engine::UILabel>()->processedText()), "Local map");
        for (const char* end : {"S", "B"}) {
            const Link<engine::Object> marker = InScreen(std::string(c.marker) + end);
            ASSERT_TRUE(marker) << end;
            EXPECT_TRUE(marker->activeInScene()) << end;
        }
        field.Play("tap-on btn_04blue\nuntil mapscreen == 15 60\nuntil locks == 0 60");
        EXPECT_LT(local->localPosition().z, world->localPosition().z) << "the switch brings the local view forward";
        Close(field);
    }
}

// The moored ship is drawn where it lies, on both views: moored where the player stands, it is beside his arrow,
// by the marker's own small lift. Before the story gives the party the ship, neither view shows it.
TEST(WorldMap, TheShipIsDrawnWhereItLiesOnceThePartyHasIt) {
    test::TestField field{"k_14"};
    Player()->SetPosition(kByTheTown);
    field.Play("until minimap == 6 300");
    kx_main::SaveData().UserData.set_ShipPosition(kByTheTown);
    field.Play("tap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 15 300");
    for (const char* ship : {"icon_ShipBig", "icon_ShipSmall"}) {
        ASSERT_TRUE(InScreen(ship)) << ship;
        EXPECT_FALSE(InScreen(ship)->activeInScene()) << ship << ": no ship yet";
    }
    Close(field);

    CScenario& story = kx_main::SaveData().Scenario;
    story.SetProgress(6);
    story.SetChapter(6, 6);
    field.Play("tap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 15 300");
    struct Case {
        const char* ship;
        const char* view;
        float lift;  // the marker stands this much above the place it marks
    };
    for (const Case c :
         {Case{"icon_ShipBig", "big_wmap", 12.0f * 1.5f}, Case{"icon_ShipSmall", "small_wmap", 4.0f * 1.1383928f}}) {
        SCOPED_TRACE(c.ship);
        const Link<engine::Object> ship = InScreen(c.ship);
        const Link<engine::Object> view = InScreen(c.view);
        ASSERT_TRUE(ship && view);
        EXPECT_TRUE(ship->activeInScene());
        const Vec3 arrow = view->FindInTree("icon_cursor")->position();
        EXPECT_NEAR(ship->position().x, arrow.x, 1.5f);
        EXPECT_NEAR(ship->position().y, arrow.y + c.lift, 1.5f);
    }
    Close(field);
}

// The local view lays the nine tiles round the player's own; where they pass the world's grid of 7 columns, copies
// of the sea stand in, and every one of the nine places holds one tile.
TEST(WorldMap, PastTheGridsEdgeTheLocalViewLaysCopiesOfTheSea) {
    struct Case {
        const char* where;
        float x;
        int seaColumns;
    };
    for (const Case c : {Case{"on the grid's west edge", -58000.0f, 1}, Case{"just west of it", -58010.0f, 2},
                         Case{"on the grid's east edge", 54000.0f, 2}, Case{"by the town", 0.0f, 0}}) {
        SCOPED_TRACE(c.where);
        test::TestField field{"k_14"};
        Player()->SetPosition(kByTheTown);
        field.Play("until minimap == 6 300");
        OpenWithThePlayerAt(field, {c.x, 0.0f, 300.0f});
        ASSERT_TRUE(InScreen("big_wmap"));
        const Link<engine::Object> tiles = InScreen("big_wmap")->Find("change_panel/map_all");
        ASSERT_TRUE(tiles);
        std::vector<Vec2> sea, land;
        for (const Link<engine::Object>& tile : tiles->Children()) {
            const Vec2 at(tile->position());
            if (!tile->activeInScene() || std::abs(at.x) > 5000.0f || std::abs(at.y) > 5000.0f) continue;
            const bool copy = tile->name.find("(sea)") != std::string::npos;
            (copy ? sea : land).push_back(at);
        }
        EXPECT_EQ(sea.size(), 3u * static_cast<unsigned>(c.seaColumns));
        EXPECT_EQ(sea.size() + land.size(), 9u);
        std::vector<Vec2> all = sea;
        all.insert(all.end(), land.begin(), land.end());
        for (std::size_t i = 0; i < all.size(); ++i)
            for (std::size_t j = i + 1; j < all.size(); ++j) EXPECT_NE(all[i], all[j]) << "two tiles in one place";
        for (const Vec2 water : sea)
            for (const Vec2 ground : land) EXPECT_EQ(water.x < ground.x, c.x < 0.0f) << "the sea lies beyond the edge";
        Close(field);
    }
}

// The world map has east to the right and north up: a hero walking west, east, north or south on the Downs, whichever
// way the camera looks, has the mini map's arrow and both of the world map's pointing that way.
TEST(WorldMap, TheArrowsPointWhereTheHeroWalksOnTheDowns) {
    test::TestField field{"k_14"};
    Player()->SetPosition(kByTheTown);
    field.Play("until minimap == 6 300");
    using test::ArrowWalk;
    for (const ArrowWalk c :
         {ArrowWalk{"west", -80.0f, 0.0f, {-1.0f, 0.0f}, 1.5708f}, ArrowWalk{"east", 80.0f, 0.0f, {1.0f, 0.0f}, 0.0f},
          ArrowWalk{"north", 0.0f, -80.0f, {0.0f, 1.0f}, -2.3562f},
          ArrowWalk{"south", 0.0f, 80.0f, {0.0f, -1.0f}, 0.7854f}}) {
        SCOPED_TRACE(c.way);
        Player()->SetPosition(kByTheTown);
        mloop::GetMainScene().GetActiveCamera()->SetRotate(c.cameraYaw);
        ASSERT_NO_FATAL_FAILURE(test::WalkAndCheckTheMiniMapArrow(field, kByTheTown, c));
        field.Play("tap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 15 300");
        for (const char* view : {"big_wmap", "small_wmap"}) {
            const Link<engine::Object> arrow = InScreen(view) ? InScreen(view)->FindInTree("icon_cursor") : nullptr;
            ASSERT_TRUE(arrow) << view;
            EXPECT_GT(glm::dot(test::Pointing(*arrow), c.onScreen), 0.9f) << view;
        }
        Close(field);
    }
}

// What the view behind draws in front of the view that shows: each of its widgets that stands no farther off than
// the front view's own layer, by name (a label by its text). Empty while each view shows only its own.
std::vector<std::string> DrawnFromBehind() {
    const Link<engine::Object> big = InScreen("big_wmap"), small = InScreen("small_wmap");
    const Link<engine::Object> local = big ? big->Find("change_panel") : nullptr;
    const Link<engine::Object> world = small ? small->Find("change_panel") : nullptr;
    if (!local || !world) return {"no views"};
    const bool localInFront = local->position().z < world->position().z;
    const engine::Object& front = localInFront ? *local : *world;
    engine::Object& back = localInFront ? *world : *local;
    std::vector<std::string> over;
    for (const Link<engine::UIWidget>& widget : back.GetAllInTree<engine::UIWidget>()) {
        if (!widget->enabled() || !widget->object().activeInScene()) continue;
        if (widget->object().position().z > front.position().z + 0.01f) continue;
        const Link<engine::UILabel> label = widget->object().Get<engine::UILabel>();
        over.push_back((localInFront ? "world's " : "local's ") +
                       (label ? engine::ToUtf8(label->text()) : widget->object().name));
    }
    return over;
}

// South of Larkmead's wall the hero's arrow leaves the town's name no clear side in the world view, so it stands
// in front of the arrow there; yet it, like every other name and mark, stays in its own view: the local view shows
// none of the world view's, nor the world view any of the local's, at the three shapes of screen, in every frame of
// the switch both ways, and with the marks hidden and shown again.
TEST(WorldMap, EachViewShowsOnlyItsOwnNamesSouthOfTheTown) {
    for (const auto [width, height] : {std::pair{640, 960}, std::pair{720, 1280}, std::pair{1280, 720}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine::screen::SetSize(width, height);
        test::TestField field{"k_14"};
        // Below the town's wall, facing west, as after walking round its east side.
        field.Play("until minimap == 6 300");
        Player()->SetPosition(Vec3(0.0f, 0.0f, 1360.0f));
        Player()->SetRotation(Vec3(0.0f, -1.4854f, 0.0f));
        field.Step(2);
        field.Play("tap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 15 300\nwait 10");
        EXPECT_EQ(DrawnFromBehind(), std::vector<std::string>{}) << "opened";
        for (const auto [to, status] : {std::pair{"world", 13}, std::pair{"local", 15}, std::pair{"world", 13}}) {
            SCOPED_TRACE(std::string("to the ") + to + " view");
            field.Play("tap-on btn_04blue");
            for (int frame = 0; frame < 40; ++frame) {
                field.Step(1);
                EXPECT_EQ(DrawnFromBehind(), std::vector<std::string>{}) << "frame " << frame;
            }
            field.Play(fmt::format("until mapscreen == {} 60\nuntil locks == 0 60\nwait 2", status));
            EXPECT_EQ(DrawnFromBehind(), std::vector<std::string>{});
            for (const char* marks : {"hidden", "shown"}) {
                field.Play("tap-on btn_02\nwait 2");
                EXPECT_EQ(DrawnFromBehind(), std::vector<std::string>{}) << "marks " << marks;
            }
        }
        Close(field);
    }
    engine::screen::SetSize(640, 960);
}

// The hollow's name on the local view stands close by its rock, seen whole, wherever the hero stands when the map
// opens: it stood so far off, on the far side of the rock from the screen's edge, that it lay over a hill's patch
// and read as the hill's.
TEST(WorldMap, TheHollowsNameStandsWholeBesideItsRock) {
    constexpr float kNear = 30.0f;  // from the hollow's point to the name's nearest edge, in the layout's units
    for (const auto [width, height] : {std::pair{640, 960}, std::pair{720, 1280}, std::pair{1280, 720}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine::screen::SetSize(width, height);
        test::TestField field{"k_14"};
        field.Play("until minimap == 6 300");
        // West of the road, by the town, at the hollow's mouth, on the path behind its rock and east of it.
        for (const Vec3 at : {Vec3(-3650.0f, 0.0f, -550.0f), kByTheTown, Vec3(0.0f, 0.0f, -4000.0f),
                              Vec3(0.0f, 0.0f, -4715.0f), Vec3(3000.0f, 0.0f, -3500.0f)}) {
            SCOPED_TRACE(fmt::format("hero at ({}, {})", at.x, at.z));
            ASSERT_NO_FATAL_FAILURE(OpenWithThePlayerAt(field, at));
            field.Step(5);
            const Link<engine::Object> names =
                InScreen("big_wmap") ? InScreen("big_wmap")->FindInTree("names") : nullptr;
            const Link<engine::Object> place = names ? names->Find("Drippling Hollow") : nullptr;
            const Link<engine::Object> name = place ? place->Find("Name") : nullptr;
            const Link<engine::UILabel> label = name ? name->Get<engine::UILabel>() : nullptr;
            ASSERT_TRUE(label);
            const Rect local = label->localRect();
            const Vec3 low = name->ToWorld(Vec3(local.x, local.y, 0.0f));
            const Vec3 high = name->ToWorld(Vec3(local.xMax(), local.yMax(), 0.0f));
            const Rect box{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                           std::abs(high.y - low.y)};
            const Vec2 point(place->position());
            const Vec2 nearest = glm::clamp(point, Vec2(box.x, box.y), Vec2(box.xMax(), box.yMax()));
            EXPECT_LT(glm::distance(point, nearest), kNear);
            const std::optional<Rect> view = engine::UIPanel::ClipOf(*names);
            ASSERT_TRUE(view);
            if (view->Contains(point)) {
                EXPECT_TRUE(box.x >= view->x && box.xMax() <= view->xMax() && box.y >= view->y &&
                            box.yMax() <= view->yMax())
                    << "cut by the view's edge";
            }
            Close(field);
        }
    }
    engine::screen::SetSize(640, 960);
}

// On the whole world's picture, unzoomed, each place's name reads clear of the island's coast and beside its place,
// wherever the hero stands when the map opens: it lies wholly on the land or wholly on the sea round it, where the
// coast's line cut through the hollow's name over the north shore and Larkmead's, moved aside from the hero's arrow,
// over the east one; and its nearest edge stands close by its place's point.
TEST(WorldMap, OnTheWorldViewEachNameStandsClearOfTheCoastBesideItsPlace) {
    // The island on the world view's panel, in the layout's units: its middle and its land's half-widths.
    constexpr Vec2 kIsland{-5.0f, 58.0f}, kLand{48.5f, 47.6f};
    constexpr float kClear = 1.5f;  // between a name and the coast's line
    constexpr float kNear = 20.0f;  // from a place's point to its name's nearest edge
    for (const auto [width, height] : {std::pair{640, 960}, std::pair{720, 1280}, std::pair{1280, 720}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine::screen::SetSize(width, height);
        test::TestField field{"k_14"};
        field.Play("until minimap == 6 300");
        // By the town, south, west and east of it on the road's sides, at the hollow's mouth and on the east shore.
        for (const Vec3 at : {kByTheTown, Vec3(0.0f, 0.0f, 2500.0f), Vec3(-3650.0f, 0.0f, -550.0f),
                              Vec3(3000.0f, 0.0f, 400.0f), Vec3(0.0f, 0.0f, -4000.0f), Vec3(6500.0f, 0.0f, 1200.0f)}) {
            SCOPED_TRACE(fmt::format("hero at ({}, {})", at.x, at.z));
            ASSERT_NO_FATAL_FAILURE(OpenWithThePlayerAt(field, at));
            field.Play("tap-on btn_04blue\nuntil mapscreen == 13 60\nuntil locks == 0 60\nwait 5");
            const Link<engine::Object> names =
                InScreen("small_wmap") ? InScreen("small_wmap")->FindInTree("names") : nullptr;
            ASSERT_TRUE(names);
            for (const char* placeName : {"Larkmead", "Drippling Hollow", "Larkmead Bay"}) {
                SCOPED_TRACE(placeName);
                const Link<engine::Object> place = names->Find(placeName);
                const Link<engine::Object> name = place ? place->Find("Name") : nullptr;
                const Link<engine::UILabel> label = name ? name->Get<engine::UILabel>() : nullptr;
                ASSERT_TRUE(label);
                const Rect local = label->localRect();
                const Vec2 low(names->ToLocal(name->ToWorld(Vec3(local.x, local.y, 0.0f))));
                const Vec2 high(names->ToLocal(name->ToWorld(Vec3(local.xMax(), local.yMax(), 0.0f))));
                const Vec2 from = glm::min(low, high) - kIsland, to = glm::max(low, high) - kIsland;
                // How far out a point stands, 1 on the coast, in the land's half-widths grown by `grow`.
                const auto out = [&](Vec2 point, float grow) { return glm::length(point / (kLand + grow)); };
                const Vec2 nearest = glm::clamp(Vec2(0.0f), from, to);
                const Vec2 farthest(std::abs(from.x) > std::abs(to.x) ? from.x : to.x,
                                    std::abs(from.y) > std::abs(to.y) ? from.y : to.y);
                const bool onLand = out(farthest, -kClear) <= 1.0f, atSea = out(nearest, kClear) >= 1.0f;
                EXPECT_TRUE(onLand || atSea) << fmt::format("across the coast: ({:.1f}, {:.1f}) to ({:.1f}, {:.1f})",
                                                            from.x, from.y, to.x, to.y);
                const Vec2 point = Vec2(names->ToLocal(place->position())) - kIsland;
                EXPECT_LT(glm::distance(point, glm::clamp(point, from, to)), kNear)
                    << fmt::format("point ({:.1f}, {:.1f}), name ({:.1f}, {:.1f}) to ({:.1f}, {:.1f})", point.x,
                                   point.y, from.x, from.y, to.x, to.y);
            }
            Close(field);
        }
    }
    engine::screen::SetSize(640, 960);
}

// The banner names what the view in front shows, the Downs or the whole world, and turns with the switch; on the
// whole world's picture the hero's arrow is small beside the island, which it stood half as wide as.
TEST(WorldMap, TheBannerNamesTheViewInFrontAndTheWorldViewsArrowIsSmallBesideTheIsland) {
    test::TestField field{"k_14"};
    field.Play("until minimap == 6 300\ntap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 15 300\nwait 10");
    const auto banner = [] {
        const Link<engine::Object> text = InScreen("Banner") ? InScreen("Banner")->FindInTree("Label") : nullptr;
        const Link<engine::UILabel> label = text ? text->Get<engine::UILabel>() : nullptr;
        return label && text->activeInScene() ? engine::ToUtf8(label->text()) : std::string("(none)");
    };
    EXPECT_EQ(banner(), "The Downs");
    for (const auto [status, title] : {std::pair{13, "World map"}, std::pair{15, "The Downs"}}) {
        field.Play(fmt::format("tap-on btn_04blue\nuntil mapscreen == {} 60\nuntil locks == 0 60\nwait 2", status));
        EXPECT_EQ(banner(), title);
    }
    const Link<engine::Object> arrow =
        InScreen("small_wmap") ? InScreen("small_wmap")->FindInTree("icon_cursor") : nullptr;
    const Link<engine::Object> drawn = arrow ? arrow->Find("Sprite") : nullptr;
    const Link<engine::UIWidget> sprite = drawn ? drawn->Get<engine::UIWidget>() : nullptr;
    ASSERT_TRUE(sprite);
    const Rect local = sprite->localRect();
    const float width =
        std::abs(arrow->ToWorld(Vec3(local.xMax(), 0.0f, 0.0f)).x - arrow->ToWorld(Vec3(local.x, 0.0f, 0.0f)).x);
    constexpr float kIsland = 97.0f;  // across, on the whole world's picture unzoomed
    EXPECT_LT(width, kIsland / 4.0f);
    Close(field);
}

// The still of the local view over which the world view fades in is drawn by the menus' camera, which counts the
// layout's units: it fills that camera's view, 640 x 960, on a screen of any shape.
class WorldMapShapes : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(WorldMapShapes, TheCrossFadesStillFillsTheMenusView) {
    engine::screen::SetSize(GetParam().first, GetParam().second);
    test::TestField field{"k_14"};
    field.Play("until minimap == 6 300\ntap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 15 300\nwait 10");
    field.Play("tap-on btn_04blue");
    ASSERT_TRUE(App::captureUx);
    Link<engine::Object> still;
    for (const Link<engine::Object>& each : App::captureUx->object().parent()->Children()) {
        const auto capture = each ? each->Get<CapturedBgUx>() : nullptr;
        if (capture && capture != App::captureUx && capture->IsEnabled()) still = each->FindInTree("Picture");
    }
    ASSERT_TRUE(still);
    EXPECT_EQ(still->localScale(), Vec3(640.0f, 960.0f, 1.0f));
}

INSTANTIATE_TEST_SUITE_P(Screens, WorldMapShapes,
                         testing::Values(std::pair{640, 960}, std::pair{720, 1280}, std::pair{1280, 720},
                                         std::pair{720, 1600}, std::pair{1080, 2400}));

}  // namespace
}  // namespace kx
