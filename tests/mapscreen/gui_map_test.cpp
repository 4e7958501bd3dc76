#include "mapscreen/gui_map.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/input/touch_game_utility.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_panel.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_widget.hpp"
#include "field/chara/camera_control.hpp"
#include "mapscreen/gui_map_detail.hpp"
#include "mapscreen/gui_map_town_and_dungeon.hpp"
#include "mapscreen/guide/guidmap.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "save/kx_save_data.hpp"
#include "support/map_arrows.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

int DetailStatus() {
    const Link<GUIMap> screen = GUIMap::Get();
    const Link<GUIMapDetailBase> detail = screen && screen->mapCommon ? screen->mapCommon->mapDetail : nullptr;
    return detail ? detail->Status() : -1;
}

Vec3 PositionOf(std::string_view name) {
    const Link<GUIMap> screen = GUIMap::Get();
    const Link<engine::Object> found = screen ? screen->object().FindInTree(name) : nullptr;
    return found ? found->position() : Vec3(-99999.0f);
}

bool MainCameraOn() {
    const Link<engine::Camera> camera =
        App::cameraManager ? App::cameraManager->GetStageCamera(CameraID::MAIN) : nullptr;
    return AppCameraManager::GetEnable(camera.get());
}

// Every status and the field's state, frame by frame, from the tap to the end.
struct Frame {
    int status;
    bool window, cameraOn, hideAll;
    int locks;
};

bool HudHiddenByTheMap() {
    const auto hub = FieldGUIManager::Get();
    return hub && hub->GetHideRequestTop() == FieldGUIManager::HideRequestPatturn::HideAll;
}

TEST(MapScreen, ADownsOpeningRunsItsSequenceIdlesInTheLocalViewAndGivesEverythingBack) {
    test::TestField field{"k_14"};
    mloop::GetMainScene().GetControlChara()->SetPosition({0.0f, 0.0f, 300.0f});
    field.Step(2);
    std::vector<Frame> frames;
    test::TestEngine::EveryFrame(engine::frame::Phase::End, [&] {
        frames.push_back({DetailStatus(), TouchGameUtility::mapWindowOpened, MainCameraOn(), HudHiddenByTheMap(),
                          engine::UICamera::GetLockCount()});
    });
    field.Play("tap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 15 300");
    std::vector<int> statuses;
    for (const Frame& f : frames)
        if (f.status > 0 && (statuses.empty() || statuses.back() != f.status)) statuses.push_back(f.status);
    EXPECT_EQ(statuses, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15}));
    // Each fade lasts its 8 game frames, 30 to the second: 4 of the engine's 15 a second, not 8.
    const auto framesIn = [&](int status) { return std::ranges::count(frames, status, &Frame::status); };
    EXPECT_LE(framesIn(2), 5);
    EXPECT_LE(framesIn(11), 5);
    EXPECT_EQ(guidmap::GetKXMapMode(), KXMAP_FIELD);
    EXPECT_FALSE(MainCameraOn()) << "the field is switched off under the map";
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);

    // The nine tiles round the player's own, c03, each one tile's size from the next.
    for (const char row : {'b', 'c', 'd'}) {
        for (int column = 2; column <= 4; ++column) {
            const std::string tile = fmt::format("Sprite ({}{:02})", row, column);
            EXPECT_EQ(Vec2(PositionOf(tile)),
                      Vec2(-480.0f + 768.0f * static_cast<float>(column - 3), 432.0f - 672.0f * (row - 'c')))
                << tile;
        }
    }
    const Link<engine::Object> local = GUIMap::Get()->object().FindInTree("big_wmap");
    ASSERT_TRUE(local);
    EXPECT_EQ(Vec2(local->Find("change_panel/icon")->position()), Vec2(-2784.0f, 1776.0f));
    const Link<engine::Object> world = GUIMap::Get()->object().FindInTree("small_wmap");
    ASSERT_TRUE(world);
    const Vec3 cursor = world->FindInTree("icon_cursor")->position();
    EXPECT_FLOAT_EQ(cursor.x, -5.0f);
    EXPECT_NEAR(cursor.y, 56.884f, 1e-3f);
    EXPECT_FALSE(guidmap::GuidMapKey(0));

    field.Back();
    field.Play("until map_window == 0 300\nwait 10\nexpect mode == 1");
    EXPECT_TRUE(guidmap::GuidMapKey(0));
    EXPECT_TRUE(MainCameraOn());
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    EXPECT_FALSE(GUIMap::Get());
    // The flag and the hidden display last as long as the screen; the field is off from the report after the
    // opening fade-out (status 3, so from 4 on) to the one after the closing fade-out (status 18).
    bool opened = false;
    for (const Frame& f : frames) {
        opened = opened || f.window;
        if (f.status > 0) EXPECT_TRUE(f.window) << "status " << f.status;
        EXPECT_EQ(f.hideAll, f.window) << "status " << f.status;
        EXPECT_EQ(f.cameraOn, !(f.status >= 4 && f.status <= 18)) << "status " << f.status;
    }
    EXPECT_TRUE(opened);
    EXPECT_FALSE(frames.back().window);
}

TEST(MapScreen, TheBackKeyWaitsForTheIdleMap) {
    test::TestField field{"m01"};
    field.Play("tap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 2 60");
    field.Back();
    field.Play("until mapscreen == 13 300\nwait 5");
    EXPECT_EQ(DetailStatus(), 13) << "a back key during the opening fade is ignored";
    EXPECT_EQ(guidmap::GetKXMapMode(), KXMAP_TOWN);
    field.Back();
    field.Play("until map_window == 0 300\nwait 10\nexpect locks == 0");
}

TEST(MapScreen, WithoutItsStoredObjectTheMapCommandEndsAtOnce) {
    test::TestField field{"m01", 0, {"map_screen_missing"}};
    field.Play(
        "tap-on ButtonPanel(Clone)/DirectMap\nwait 90\nexpect map_window == 0\nexpect mapscreen == -1\n"
        "expect locks == 0\nexpect control == 1");
    EXPECT_TRUE(guidmap::GuidMapKey(0));
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

Link<engine::Object> InScreen(std::string_view path) {
    const Link<GUIMap> screen = GUIMap::Get();
    return screen ? screen->object().FindInTree(path) : nullptr;
}

std::string LabelOf(std::string_view path) {
    const Link<engine::Object> object = InScreen(path);
    const Link<engine::UILabel> label = object ? object->Get<engine::UILabel>() : nullptr;
    return label ? engine::ToUtf8(label->processedText()) : std::string();
}

// The Downs' world map: the switch cross-fades to the world view behind a lock that the fade gives back, plus zooms
// and brings the bar, whose knob stops at the track's ends, minus puts the map back where it was, and a double tap on
// the map toggles the zoom only in the world view.
TEST(MapScreen, TheWorldMapSwitchesViewsAndZoomsByButtonsBarAndDoubleTap) {
    test::TestField field{"k_14"};
    mloop::GetMainScene().GetControlChara()->SetPosition({0.0f, 0.0f, 300.0f});
    field.Play("until minimap == 6 300\ntap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 15 300");
    EXPECT_EQ(LabelOf("Label_blue"), "World map");
    field.Play("tap 320 500\ntap 320 500\nwait 10\nexpect mapscreen == 15");  // no zoom in the local view

    field.Play("tap-on btn_04blue\nwait 1\nexpect mapscreen == 13\nexpect locks > 0\nuntil locks == 0 40");
    EXPECT_EQ(LabelOf("Label_blue"), "Local map");
    const Link<engine::Object> map = InScreen("small_wmap");
    ASSERT_TRUE(map);
    const Vec3 before = map->localPosition();

    field.Play("tap-on btn_Plus\nuntil mapscreen == 14 30\nwait 20");
    const Link<engine::Object> knob = engine::scene::Find("slide_bar/Button");
    ASSERT_TRUE(knob);
    const Vec3 knobAt = knob->position();
    const Vec2 screen(knobAt.x + 320.0f, 480.0f - knobAt.y);
    const float knobStart = knob->localPosition().x;
    field.Play(fmt::format("press {} {}\nmove {} {}", screen.x, screen.y, screen.x - 30, screen.y));
    EXPECT_NEAR(knob->localPosition().x, knobStart - 30.0f, 0.01f) << "the knob stays under the finger";
    field.Play(fmt::format("move {} {}\nrelease\nwait 2", screen.x - 600, screen.y));
    EXPECT_FLOAT_EQ(knob->localPosition().x, -122.0f) << "a drag beyond the track leaves the knob at its end";
    const Vec3 endAt = knob->position();
    const Vec2 end(endAt.x + 320.0f, 480.0f - endAt.y);
    field.Play(fmt::format("press {} {}\nmove {} {}\nrelease\nwait 2", end.x, end.y, end.x + 900, end.y));
    EXPECT_FLOAT_EQ(knob->localPosition().x, 122.0f) << "and at its other end the other way";
    field.Step(2);
    EXPECT_NE(map->localPosition().x, before.x) << "the zoomed map follows the knob";

    field.Play("tap-on btn_Minus\nuntil mapscreen == 13 30\nwait 20");
    EXPECT_EQ(map->localPosition(), before);

    field.Play("tap 320 500\ntap 320 500\nuntil mapscreen == 14 30\nwait 20\nexpect locks == 0");
    field.Back();
    field.Play("until map_window == 0 300\nwait 10\nexpect locks == 0");
}

// The switch's cross-fade holds input for half a second of frames, whatever the frame rate, and gives it back at its
// end; each way round.
TEST(MapScreen, TheViewSwitchHoldsInputForHalfASecondAtThirtyAndSixtyFrames) {
    for (const int rate : {30, 60}) {
        SCOPED_TRACE(rate);
        test::TestField field{"k_14"};
        App::SetFixedFrame(rate);
        mloop::GetMainScene().GetControlChara()->SetPosition({0.0f, 0.0f, 300.0f});
        field.Play("until minimap == 6 300\ntap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 15 300");
        for (const int view : {13, 15}) {
            field.TapOn("btn_04blue");  // its release, which presses it, is the frame just stepped
            int held = 0;
            while (engine::UICamera::GetLockCount() > 0 && held < 2 * rate) {
                ++held;
                field.Step();
            }
            EXPECT_EQ(held, rate / 2) << "frames that ended with the lock, from the press";
            EXPECT_EQ(DetailStatus(), view);
            field.Step(5);
            EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
        }
        field.Back();
        field.Play("until map_window == 0 300\nwait 10\nexpect locks == 0");
    }
}

// Once the mini map is closed in Larkmead, the Downs' map button still opens the world map, with the field off under
// it.
TEST(MapScreen, AfterTheMiniMapIsClosedTheModeFollowsTheMap) {
    test::TestField field{"m01"};
    field.Play(
        "until minimap == 6 300\ntap-on ButtonPanel(Clone)/DirectMap/MiniMap/Close\nwait 20\nexpect minimap == 0");
    EXPECT_FALSE(guidmap::isMiniMapOpen());
    field.Play("walk-to 0 600 600\nuntil map == \"k_14\" 600\nuntil control == 1 300\nwait 20");
    field.Play("tap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 15 300\nexpect map_mode == 0");
    EXPECT_FALSE(MainCameraOn()) << "the field is off under the world map";
    field.Back();
    field.Play("until map_window == 0 300\nwait 10\nexpect locks == 0");
    EXPECT_TRUE(MainCameraOn());
}

bool AllSpritesOn(std::string_view layer, std::string_view marker) {
    const Link<engine::Object> icons = InScreen(layer);
    const Link<engine::Object> found = icons ? icons->FindInTree(marker) : nullptr;
    if (!found) return false;
    const auto sprites = found->GetAllInTree<engine::UIWidget>();
    return !sprites.empty() && std::ranges::all_of(sprites, [](const auto& s) { return s->enabled(); });
}

bool AnySpriteOn(std::string_view layer, std::string_view marker) {
    const Link<engine::Object> icons = InScreen(layer);
    const Link<engine::Object> found = icons ? icons->FindInTree(marker) : nullptr;
    if (!found) return true;
    return std::ranges::any_of(found->GetAllInTree<engine::UIWidget>(), [](const auto& s) { return s->enabled(); });
}

// Larkmead's marker, on both views, lights once the town is visited; a marker of no world point keeps its stored
// look. The world cursor stays on the map however far the player stands from the island.
TEST(MapScreen, PlaceMarkersFollowTheVisitsAndTheWorldCursorStaysOnTheMap) {
    test::TestField field{"k_14"};
    kx_main::SaveData().VisitMap(1, false);
    mloop::GetMainScene().GetControlChara()->SetPosition({0.0f, 0.0f, 300.0f});
    field.Step(2);
    field.Play("tap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 15 300");
    for (const char* layer : {"small_wmap", "big_wmap"}) {
        EXPECT_FALSE(AnySpriteOn(layer, "point_mapBlue_01Dunmere")) << layer << ": not visited yet";
    }
    field.Back();
    field.Play("until map_window == 0 300\nwait 10");

    kx_main::SaveData().VisitMap(1, true);
    // Far east and south of the island, read by the screen as it lays itself out.
    const Ref<CCharacter2> player = mloop::GetMainScene().GetControlChara();
    bool moved = false;
    test::TestEngine::EveryFrame(engine::frame::Phase::End, [&] {
        if (!moved && DetailStatus() == 8) {
            player->SetPosition({60000.0f, 0.0f, 50000.0f});
            moved = true;
        }
    });
    field.Play("tap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 15 300");
    ASSERT_TRUE(moved);
    for (const char* layer : {"small_wmap", "big_wmap"}) {
        EXPECT_TRUE(AllSpritesOn(layer, "point_mapBlue_01Dunmere")) << layer << ": visited";
        EXPECT_FALSE(AnySpriteOn(layer, "point_mapBlue_02Calder")) << layer << ": no world point, as stored";
    }
    const Link<engine::Object> world = InScreen("small_wmap");
    ASSERT_TRUE(world);
    const Vec3 cursor = world->FindInTree("icon_cursor")->position();
    EXPECT_FLOAT_EQ(cursor.x, 282.5f);
    EXPECT_FLOAT_EQ(cursor.y, -232.23215f + 38.0f);

    player->SetPosition({0.0f, 0.0f, 300.0f});
    field.Back();
    field.Play("until map_window == 0 300\nwait 10\nexpect locks == 0");
    kx_main::SaveData().VisitMap(1, false);
}

// Far west and north of the island the world cursor stops at the map's other edges.
TEST(MapScreen, TheWorldCursorStopsAtTheWestAndNorthEdges) {
    test::TestField field{"k_14"};
    const Ref<CCharacter2> player = mloop::GetMainScene().GetControlChara();
    player->SetPosition({0.0f, 0.0f, 300.0f});
    field.Step(2);
    bool moved = false;
    test::TestEngine::EveryFrame(engine::frame::Phase::End, [&] {
        if (!moved && DetailStatus() == 8) {
            player->SetPosition({-60000.0f, 0.0f, -50000.0f});
            moved = true;
        }
    });
    field.Play("tap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 15 300");
    ASSERT_TRUE(moved);
    const Link<engine::Object> world = InScreen("small_wmap");
    ASSERT_TRUE(world);
    const Vec3 cursor = world->FindInTree("icon_cursor")->position();
    EXPECT_FLOAT_EQ(cursor.x, -295.0f);
    EXPECT_FLOAT_EQ(cursor.y, 232.23215f + 38.0f);
    player->SetPosition({0.0f, 0.0f, 300.0f});
    field.Back();
    field.Play("until map_window == 0 300\nwait 10\nexpect locks == 0");
}

// The town's projection is what a scene camera standing where the text says would see, drawn at 4:3 whatever the
// screen: the same height on the picture, and the same share of the width once the aspects are allowed for.
TEST(MapScreen, TheTownProjectionIsTheSceneCamerasAtFourThirds) {
    test::TestEngine engine;
    struct Case {
        const char* text;
        Vec3 point;
    };
    const std::vector<Case> cases{
        {"CAMPOS 0,60,1;\nCAMREF 0,0,0;\nCAMPROJ 50;\n", {-300.0f, 0.0f, -20.0f}},
        {"CAMPOS 0,60,1;\nCAMREF 0,0,0;\nCAMPROJ 50;\n", {215.0f, 10.0f, 235.0f}},
        {"CAMPOS 12,30,-25;\nCAMREF 2,0,4;\nCAMPROJ 40;\n", {150.0f, 0.0f, -90.0f}},
    };
    const Link<engine::Object> lens = engine::Object::Create("town lens");
    const Link<engine::Camera> camera = lens->Add<engine::Camera>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        guidmap::Init();
        guidmap::LoadTownNavimapInfo(c.text);
        const TOWNMAP_INFO& town = guidmap::GetTownMapInfo();
        camera->fieldOfView = town.TownDebugFov;
        camera->nearClip = 1.0f;
        camera->farClip = 5000.0f;
        lens->set_position(town.TownCamPos * 20.0f);
        lens->LookAt(town.TownCamRef * 20.0f);
        const Vec2 seen = Vec2(camera->WorldToViewportPoint(c.point)) * 2.0f - 1.0f;
        const Vec2 projected = GUIMapTownAndDungeon::ProjectTownPoint(c.point);
        EXPECT_NEAR(projected.y, seen.y, 1e-4f);
        EXPECT_NEAR(projected.x * 1.3333334f, seen.x * camera->aspect(), 1e-4f);
    }
    lens->Destroy();
}

// Standing by Larkmead's inn, the town map shows the player at the inn's mark, east of the square as the world map
// has the east.
TEST(MapScreen, LarkmeadsMapShowsThePlayerByTheInnsMark) {
    test::TestField field{"m01"};
    mloop::GetMainScene().GetControlChara()->SetPosition({-300.0f, 0.0f, 20.0f});
    field.Step(2);
    field.Play("tap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 13 300");
    const Link<engine::Object> cursor = InScreen("icon_cursor"), inn = InScreen("inn(Clone)");
    ASSERT_TRUE(cursor && inn);
    EXPECT_GT(cursor->position().x, 0.0f);
    EXPECT_NEAR(cursor->position().x, inn->position().x, 12.0f);
    EXPECT_NEAR(cursor->position().y, inn->position().y, 30.0f);
    // The projection is the field interface's camera, placed by the town's text, drawing nothing itself.
    const Link<engine::Camera> lens = GUIMapTownAndDungeon::FindConvCamera();
    ASSERT_TRUE(lens);
    EXPECT_EQ(lens->object().position(), guidmap::GetTownMapInfo().TownCamPos * 20.0f);
    EXPECT_FLOAT_EQ(lens->fieldOfView, 50.0f);
    EXPECT_EQ(lens->cullingMask, 0);
    field.Back();
    field.Play("until map_window == 0 300\nwait 10\nexpect locks == 0");
}

std::vector<std::string> LabelsIn(std::string_view name) {
    const Link<engine::Object> found = InScreen(name);
    std::vector<std::string> texts;
    if (found)
        for (const auto& label : found->GetAllInTree<engine::UILabel>())
            if (label->object().activeInScene()) texts.push_back(engine::ToUtf8(label->text()));
    return texts;
}

// Larkmead's map names its houses under their marks. Zoomed, it stays within its area below the title, and a drag
// moves it: up and down by itself until the picture's edge reaches the area's, sideways with the zoom bar's knob.
TEST(MapScreen, LarkmeadsMapNamesItsHousesAndIsDraggedWithinItsAreaWhenZoomed) {
    test::TestField field{"m01"};
    field.Play("tap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 13 300");
    const std::vector<std::string> names = LabelsIn("icon");
    for (const char* house : {"The Brookside", "The Ring Hall", "Tobin the tinker", "Pell's games", "Reeve's House",
                              "North gate", "Lantern steps", "Bank", "Smithy"})
        EXPECT_NE(std::ranges::find(names, house), names.end()) << house;
    // Each name can be read on its own: "Outfitter" once ran into "The Ring Hall" beside it.
    const auto drawn = [](const engine::UILabel& label) {
        const Rect local = label.localRect();
        const Vec3 a = label.object().ToWorld({local.x, local.y, 0.0f});
        const Vec3 b = label.object().ToWorld({local.xMax(), local.yMax(), 0.0f});
        return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    };
    std::vector<std::pair<std::string, Rect>> boxes;
    for (const auto& label : InScreen("icon")->GetAllInTree<engine::UILabel>())
        if (label->object().activeInScene()) boxes.emplace_back(engine::ToUtf8(label->text()), drawn(*label));
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Rect &a = boxes[i].second, &b = boxes[j].second;
            const bool apart = a.xMax() <= b.x || b.xMax() <= a.x || a.yMax() <= b.y || b.yMax() <= a.y;
            EXPECT_TRUE(apart) << boxes[i].first << " and " << boxes[j].first;
        }

    const Link<engine::Object> map = InScreen("map"), title = InScreen("Title");
    ASSERT_TRUE(map && title);
    const auto area = engine::UIPanel::ClipOf(*map->Find("Sprite_map"));
    ASSERT_TRUE(area);
    EXPECT_LT(area->yMax(), title->position().y) << "the title's band is outside the map's area";

    // Behind the map the menus' background clears to black and draws nothing, also on the game's first opening.
    const Link<engine::Camera> background = App::cameraManager->menuBgCamera;
    ASSERT_TRUE(background);
    EXPECT_EQ(background->clearMode, engine::ClearMode::SolidColor);
    EXPECT_EQ(background->cullingMask, 0u);

    field.Play("tap-on btn_Plus\nuntil mapscreen == 14 30\nwait 20");
    const Vec3 before = map->localPosition();
    field.Play("press 320 480\nmove 320 500\nmove 320 560\nwait 2");
    EXPECT_LT(map->localPosition().y, before.y) << "the map follows the finger down";
    field.Play("move 320 1900\nrelease\nwait 2");
    EXPECT_FLOAT_EQ(map->localPosition().y, 300.0f - 2.0f * 291.0f) << "no further than the picture's top";
    field.Play("press 320 480\nmove 300 480\nmove 220 480\nrelease\nwait 2");
    const Link<engine::Object> knob = engine::scene::Find("slide_bar/Button");
    ASSERT_TRUE(knob);
    EXPECT_GT(knob->localPosition().x, 0.0f) << "the knob goes the other way";
    EXPECT_NEAR(map->localPosition().x, knob->localPosition().x * -2.2f, 0.01f);
    EXPECT_LT(map->localPosition().x, -50.0f);

    field.Play("tap-on btn_Minus\nuntil mapscreen == 13 30\nwait 20");
    EXPECT_EQ(map->localPosition(), before) << "back where it was before the zoom";
    field.Play("press 320 480\nmove 320 560\nrelease\nwait 2");
    EXPECT_EQ(map->localPosition(), before) << "unzoomed, the map stays put";
    field.Back();
    field.Play("until map_window == 0 300\nwait 10\nexpect locks == 0");
}

// A rectangle of the screen, in pixels, that an object's own rectangle covers.
Rect OnScreen(const engine::Object& object, const Rect& local) {
    const Vec3 a = object.ToWorld({local.x, local.y, 0.0f}), b = object.ToWorld({local.xMax(), local.yMax(), 0.0f});
    const auto p = engine::UICamera::ScreenPointOf(a, object.layer),
               q = engine::UICamera::ScreenPointOf(b, object.layer);
    if (!p || !q) return {};
    return {std::min(p->x, q->x), std::min(p->y, q->y), std::abs(q->x - p->x), std::abs(q->y - p->y)};
}

bool Apart(const Rect& a, const Rect& b) {
    return a.xMax() <= b.x || b.xMax() <= a.x || a.yMax() <= b.y || b.yMax() <= a.y;
}

// The mark of the town map's place of that name, or none.
Link<engine::Object> PlaceNamed(std::string_view name) {
    for (const auto& label : InScreen("icon")->GetAllInTree<engine::UILabel>())
        if (label->object().activeInScene() && engine::ToUtf8(label->text()) == name) return label->object().parent();
    return {};
}

// The faintest that a glyph's widget is drawn over the next 30 frames, as its glow comes and goes.
float FaintestOver30Frames(test::TestField& field, const engine::Object& glyph) {
    const Link<engine::UIWidget> widget = glyph.Get<engine::UIWidget>();
    if (!widget) return 0.0f;
    float faintest = 1.0f;
    for (int frame = 0; frame < 30; ++frame) {
        field.Step(1);
        faintest = std::min(faintest, widget->alpha());
    }
    return faintest;
}

// On each shape of the screen, every name on Larkmead's map stands inside the town as its picture draws it, within
// its fences and clear of them, where the player reads it whole and as the town's: the gate's name sat on the
// picture's edge and read as cut off, and "The Ring Hall" ran out past the fence beside it. The names keep their places
// wherever the hero stands, and his arrow is drawn over any of them, so that it shows where he is when he stands at a
// door or before those that the names send him to: players who found a name over it lost sight of where they stood.
TEST(MapScreen, LarkmeadsNamesStandWholeInsideTheTownUnderTheArrowWhereTheHeroStands) {
    struct Stand {
        const char* where;
        float x, z;
    };
    const Stand stands[] = {
        {"at the way in at the gate", 0.0f, 480.0f},
        {"where the town starts him", 0.0f, 400.0f},
        {"coming up to Tobin", -215.0f, 385.0f},
        {"west of Tobin", -210.0f, 350.0f},
        {"before Pell", -185.0f, 120.0f},
        {"before the money-changer", -140.0f, -112.0f},
        {"at the inn's door", -215.0f, -20.0f},
        {"at the outfitter's door", 220.0f, -30.0f},
        {"at the smithy's door", 135.0f, 235.0f},
        {"at the chapel's door", -135.0f, 245.0f},
        {"at the ring hall's door", 465.0f, -35.0f},
        {"at the reeve's door", 0.0f, -232.0f},
        {"on the lantern steps", -440.0f, 130.0f},
    };
    // The fences stand at x -555 and 555 and z -555 and 520; the picture draws the town's (x, z) at pixel
    // (256 - 0.3027 x, 224 - 0.3531 z) of 512 x 448, its north (+z) and the gate at the top.
    const float left = (256.0f - 0.3027f * 555.0f) / 512.0f, right = (256.0f + 0.3027f * 555.0f) / 512.0f;
    const float top = (224.0f - 0.3531f * 520.0f) / 448.0f, bottom = (224.0f + 0.3531f * 555.0f) / 448.0f;
    for (const auto [width, height] : {std::pair{640, 960}, std::pair{720, 1280}, std::pair{1280, 720}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine::screen::SetSize(width, height);
        test::TestField field{"m01"};
        for (const Stand& stand : stands) {
            SCOPED_TRACE(stand.where);
            const Ref<CCharacter2> player = mloop::GetMainScene().GetControlChara();
            player->SetPosition({stand.x, 0.0f, stand.z});
            player->SetRotation({0.0f, 3.1416f, 0.0f});
            field.Step(2);
            field.Play("tap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 13 300");
            const Link<engine::Object> picture = InScreen("Sprite_map"), arrow = InScreen("map_cursor");
            ASSERT_TRUE(picture && arrow);
            const Rect frame = OnScreen(*picture, {-0.5f, -0.5f, 1.0f, 1.0f});
            // The screen's y runs up, the picture's down.
            const Rect town{frame.x + frame.width * left, frame.yMax() - frame.height * bottom,
                            frame.width * (right - left), frame.height * (bottom - top)};
            const float margin = 8.0f * frame.height / picture->localScale().y;  // eight layout units
            for (const auto& label : InScreen("icon")->GetAllInTree<engine::UILabel>()) {
                if (!label->object().activeInScene()) continue;
                const std::string name = engine::ToUtf8(label->text());
                const Rect box = OnScreen(label->object(), label->localRect());
                EXPECT_GE(box.x, town.x + margin) << name;
                EXPECT_LE(box.xMax(), town.xMax() - margin) << name;
                // The way out is named where it leads, on the road beyond the north fence.
                EXPECT_GE(box.y, town.y + margin) << name;
                EXPECT_LE(box.yMax(), name == "North gate" ? frame.yMax() - margin : town.yMax() - margin) << name;
                EXPECT_LT(arrow->position().z, label->object().position().z) << name << " over the arrow";
            }
            field.Back();
            field.Play("until map_window == 0 300\nwait 10\nexpect locks == 0");
        }
    }
    engine::screen::SetSize(640, 960);
}

// In the reeve's house the town map shows the party by the star at the house's mark, drawn over the mark and larger
// than it: a star smaller than the mark lay inside its pale house, and players saw no marker at all.
TEST(MapScreen, InTheReevesHouseTheStarStandsOutOfTheHousesMark) {
    test::TestField field{"m01"};
    field.Play(
        "walk-to -40 300\nwalk-to -40 -110\nwalk-to 0 -130\nwalk-to 0 -220\nwait 10\ntap-on AnyTouch\n"
        "until map == \"m01i01\" 300\nwait 40\nwhile control != 1 60\nif shown:Left == 1\ntap-on Left\nend\ntap 320 "
        "500\nwait 20\nend\n"
        "until minimap == 6 300\n"
        "tap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 13 300\nwait 5");
    const Link<engine::Object> star = InScreen("icon_star"), glyph = InScreen("map_star");
    ASSERT_TRUE(star && glyph);
    EXPECT_TRUE(glyph->activeInScene());
    EXPECT_FALSE(InScreen("icon_cursor")->activeInScene());
    const Rect drawn = OnScreen(*glyph, {-0.5f, -0.5f, 1.0f, 1.0f});
    const Link<engine::Object> house = PlaceNamed("Reeve's House");
    ASSERT_TRUE(house);
    const Link<engine::Object> mark = house->Find("Sprite");
    ASSERT_TRUE(mark);
    const Rect under = OnScreen(*mark, {-0.5f, -0.5f, 1.0f, 1.0f});
    EXPECT_FALSE(Apart(drawn, under)) << "the star stands at the house";
    EXPECT_GT(drawn.width, under.width * 1.1f);
    EXPECT_GT(drawn.height, under.height * 1.1f);
    EXPECT_LT(star->position().z, house->position().z) << "drawn in front of the mark";
    EXPECT_GE(FaintestOver30Frames(field, *glyph), 0.99f) << "it glows without fading: the mark never shows through";
    field.Back();
    field.Play("until map_window == 0 300\nwait 10\nexpect locks == 0");
}

// Standing at the bank, behind the money-changer's stall, the hero's arrow lies on the bank's round blue mark. It is
// drawn in front of the mark and of its name, and its glow never lets the blue show through it: at half its strength
// it ran into the blue and could hardly be found.
TEST(MapScreen, AtTheBankTheArrowStandsWholeOverTheBanksMark) {
    test::TestField field{"m01"};
    mloop::GetMainScene().GetControlChara()->SetPosition({-220.0f, 0.0f, -170.0f});
    field.Step(2);
    field.Play("tap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 13 300");
    const Link<engine::Object> cursor = InScreen("icon_cursor"), glyph = InScreen("map_cursor");
    ASSERT_TRUE(cursor && glyph);
    const Link<engine::Object> bank = PlaceNamed("Bank");
    ASSERT_TRUE(bank);
    const Link<engine::Object> mark = bank->Find("Sprite");
    ASSERT_TRUE(mark);
    EXPECT_FALSE(Apart(OnScreen(*glyph, {-0.5f, -0.5f, 1.0f, 1.0f}), OnScreen(*mark, {-0.5f, -0.5f, 1.0f, 1.0f})))
        << "the arrow stands on the bank's mark";
    EXPECT_LT(glyph->position().z, mark->position().z) << "drawn in front of the mark";
    EXPECT_LT(glyph->position().z, bank->Find("Name")->position().z) << "and of its name";
    EXPECT_GE(FaintestOver30Frames(field, *glyph), 0.99f) << "the arrow's glow leaves it opaque";
    field.Back();
    field.Play("until map_window == 0 300\nwait 10\nexpect locks == 0");
}

// On a phone of 16:9 the interface keeps to the lower part of the screen, and above it the background behind the map
// screens clears to black. The screens' own backdrop, under their title and buttons, is that black too: a dark blue one
// left a black band across the top alone.
TEST(MapScreen, TheMapScreensBackdropIsTheBlackOfTheBandAboveThem) {
    engine::screen::SetSize(720, 1280);
    test::TestField field{"m01"};
    field.Step(2);
    const auto check = [](const char* screen) {
        SCOPED_TRACE(screen);
        const Link<engine::Camera> background = App::cameraManager->menuBgCamera;
        const Link<engine::Object> backdrop = InScreen("Backdrop");
        ASSERT_TRUE(background && backdrop);
        EXPECT_EQ(background->clearMode, engine::ClearMode::SolidColor);
        const Link<engine::UISprite> sprite = backdrop->Get<engine::UISprite>();
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->spriteName, "shade") << "a plain sprite, drawn in its colour alone";
        const Color drawn = sprite->color, band = background->backgroundColor;
        EXPECT_EQ(Vec3(drawn.r, drawn.g, drawn.b), Vec3(band.r, band.g, band.b));
    };
    field.Play("tap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 13 300\nwait 10");
    check("Larkmead");
    field.Back();
    field.Play(
        "until map_window == 0 300\nwait 10\nwalk-to 0 600\nuntil map == \"k_14\" 600\nuntil control == 1 300\n"
        "wait 20\ntap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 15 300\nwait 10");
    check("the Downs");
    field.Back();
    field.Play("until map_window == 0 300\nwait 10\nexpect locks == 0");
    engine::screen::SetSize(640, 960);
}

// The pictures of Larkmead's map and of the Downs' close view are not stretched soft: on the widest of the screens, 720
// across, no texel is drawn over more than 1.75 pixels.
TEST(MapScreen, TheTownAndTheDownsArePaintedAsFineAsTheScreenDrawsThem) {
    engine::screen::SetSize(720, 1280);
    test::TestField field{"m01"};
    field.Step(2);
    const auto texelsToPixels = [](std::string_view name) {
        const Link<engine::Object> found = InScreen(name);
        const Link<engine::UISprite> sprite = found ? found->Get<engine::UISprite>() : nullptr;
        if (!sprite || !sprite->sprite()) return 0.0f;
        const Vec3 left = found->ToWorld({0, 0, 0}), right = found->ToWorld({1, 0, 0});
        const auto a = engine::UICamera::ScreenPointOf(left, found->layer);
        const auto b = engine::UICamera::ScreenPointOf(right, found->layer);
        return a && b ? sprite->sprite()->outer.width / std::abs(b->x - a->x) : 0.0f;
    };
    field.Play("tap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 13 300\nwait 10");
    EXPECT_GE(texelsToPixels("Sprite_map"), 1.0f / 1.75f) << "Larkmead";
    field.Back();
    field.Play(
        "until map_window == 0 300\nwait 10\nwalk-to 0 600\nuntil map == \"k_14\" 600\nuntil control == 1 300\n"
        "wait 20\ntap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 15 300\nwait 10");
    EXPECT_GE(texelsToPixels("Sprite (c03)"), 1.0f / 1.75f) << "the Downs";
    field.Back();
    field.Play("until map_window == 0 300\nwait 10\nexpect locks == 0");
}

// A dungeon picture is laid one unit a pixel upwards, as its markers and the cursor are placed: the ladder's foot and
// the way out stand on the rows of the picture that their texts give, and the player's arrow on the row of his place.
TEST(MapScreen, TheHollowsMarkersAndArrowLieOnThePictureWhereTheirPlacesAre) {
    test::TestField field{"d02"};
    field.Play("until event == 100 60\nwait 40\ntap 320 500\nuntil control == 1 300\nuntil minimap == 6 300");
    const Ref<CCharacter2> player = mloop::GetMainScene().GetControlChara();
    player->SetPosition({0.0f, 0.0f, 215.0f});
    field.Play("wait 5\ntap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 13 300");
    const Link<GUIMap> screen = GUIMap::Get();
    const Link<engine::Object> picture = screen ? screen->object().FindInTree("Sprite_map") : nullptr;
    ASSERT_TRUE(picture);
    // The picture's row r of its 448, on the screen.
    const float top = picture->position().y + picture->localScale().y * 0.5f;
    const float perRow = picture->localScale().y / 448.0f;
    const auto rowAt = [&](float y) { return (top - y) / perRow; };
    struct Case {
        const char* name;
        float row;  // the marker's centre: its text's top plus half its drawn height
    };
    for (const Case c : {Case{"u_kai(Clone)", 20.0f + 16.0f}, Case{"up(Clone)", 415.0f + 11.0f}})
        EXPECT_NEAR(rowAt(PositionOf(c.name).y), c.row, 1.0f) << c.name;
    // The hall's picture is centred on z 55 at half a pixel a unit.
    EXPECT_NEAR(rowAt(PositionOf("icon_cursor").y), 224.0f + (215.0f - 55.0f) * 0.5f, 1.5f);
    field.Back();
    field.Play("until map_window == 0 300\nwait 10\nexpect locks == 0");
}

// The maps have east to the right and north up: a hero walking west, east or north, whichever way the camera looks,
// has both arrows, the mini map's and the town map's, pointing that way.
TEST(MapScreen, TheArrowsPointWhereTheHeroWalks) {
    test::TestField field{"m01"};
    field.Play("until minimap == 6 300");
    const Ref<CCharacter2> player = mloop::GetMainScene().GetControlChara();
    const Vec3 start = player->GetPosition();
    using test::ArrowWalk;
    // Larkmead's north is +z, where its gate leads out onto the Downs' road north, and its east -x.
    for (const ArrowWalk c : {ArrowWalk{"west", 80.0f, 0.0f, {-1.0f, 0.0f}, -1.5708f},
                              ArrowWalk{"east", -80.0f, 0.0f, {1.0f, 0.0f}, 1.5708f},
                              ArrowWalk{"north", 0.0f, 80.0f, {0.0f, 1.0f}, 0.0f}}) {
        SCOPED_TRACE(c.way);
        player->SetPosition(start);
        mloop::GetMainScene().GetActiveCamera()->SetRotate(c.cameraYaw);
        field.Play("wait 5\ntap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 13 300");
        Vec3 before{};
        {
            const Link<GUIMap> screen = GUIMap::Get();
            const Link<engine::Object> arrow = screen ? screen->object().FindInTree("icon_cursor") : nullptr;
            ASSERT_TRUE(arrow);
            before = arrow->position();
        }
        field.Back();
        field.Play("until map_window == 0 300\nuntil mapscreen == -1 30\nwait 10");
        ASSERT_NO_FATAL_FAILURE(test::WalkAndCheckTheMiniMapArrow(field, start, c));
        field.Play("tap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 13 300");
        const Link<GUIMap> screen = GUIMap::Get();
        const Link<engine::Object> arrow = screen ? screen->object().FindInTree("icon_cursor") : nullptr;
        ASSERT_TRUE(arrow);
        EXPECT_GT(glm::dot(test::Pointing(*arrow), c.onScreen), 0.9f) << "the town map's arrow";
        // and the mark itself moves the way its arrow points
        const Vec3 moved = arrow->position() - before;
        EXPECT_GT(glm::dot(glm::normalize(Vec2(moved.x, moved.y)), test::Pointing(*arrow)), 0.9f) << "the mark's way";
        field.Back();
        field.Play("until map_window == 0 300\nuntil mapscreen == -1 30\nwait 10");
    }
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

// Larkmead's names keep one place, wherever the hero stands when the map opens, and on every shape of the screen each
// stands apart from every other name and from the marks of the other places: "The Ring Hall" once lay on the
// outfitter's mark, four names east of the square ran together, and "Tobin the tinker" moved up onto "Chapel" when
// the map was opened beside him.
TEST(MapScreen, LarkmeadsNamesKeepTheirPlacesApartFromEachOtherAndFromTheMarks) {
    struct Drawn {
        std::string name;
        Rect box;
    };
    const auto layout = [] {
        std::vector<Drawn> names, marks;
        for (const auto& label : InScreen("icon")->GetAllInTree<engine::UILabel>()) {
            if (!label->object().activeInScene()) continue;
            const std::string name = engine::ToUtf8(label->text());
            names.push_back({name, OnScreen(label->object(), label->localRect())});
            if (const Link<engine::Object> mark = label->object().parent()->Find("Sprite"))
                marks.push_back({name, OnScreen(*mark, {-0.5f, -0.5f, 1.0f, 1.0f})});
        }
        return std::pair{names, marks};
    };
    for (const auto [width, height] :
         {std::pair{640, 960}, std::pair{720, 1280}, std::pair{720, 1600}, std::pair{1280, 720}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine::screen::SetSize(width, height);
        test::TestField field{"m01"};
        std::vector<Drawn> first;
        for (const Vec3 stand : {Vec3(0.0f, 0.0f, 400.0f), Vec3(-215.0f, 0.0f, 385.0f), Vec3(-440.0f, 0.0f, 130.0f),
                                 Vec3(-185.0f, 0.0f, 120.0f), Vec3(465.0f, 0.0f, -35.0f)}) {
            mloop::GetMainScene().GetControlChara()->SetPosition(stand);
            field.Step(2);
            field.Play("tap-on ButtonPanel(Clone)/DirectMap\nuntil mapscreen == 13 300");
            const auto [names, marks] = layout();
            // Two names stand a little apart, so that they read as two and not as one list.
            const float gap = 2.0f * static_cast<float>(height) / 960.0f;
            for (size_t i = 0; i < names.size(); ++i) {
                for (size_t j = i + 1; j < names.size(); ++j) {
                    Rect a = names[i].box;
                    a = {a.x - gap, a.y - gap, a.width + 2 * gap, a.height + 2 * gap};
                    EXPECT_TRUE(Apart(a, names[j].box)) << names[i].name << " and " << names[j].name;
                }
                for (const Drawn& mark : marks)
                    if (mark.name != names[i].name)
                        EXPECT_TRUE(Apart(names[i].box, mark.box)) << names[i].name << " on the mark of " << mark.name;
            }
            // A name keeps its place wherever the hero stands, but for one the arrow would lie on: that one stands
            // aside, clear of the arrow, so that it is still read whole.
            const Link<engine::Object> arrow = InScreen("map_cursor");
            ASSERT_TRUE(arrow);
            const Rect under = OnScreen(*arrow, {-0.5f, -0.5f, 1.0f, 1.0f});
            if (first.empty()) {
                first = names;
            } else {
                ASSERT_EQ(names.size(), first.size());
                for (size_t i = 0; i < names.size(); ++i) {
                    if (names[i].box.center() == first[i].box.center()) continue;
                    EXPECT_FALSE(Apart(first[i].box, under)) << names[i].name << " moved, the arrow not on its place";
                    EXPECT_TRUE(Apart(names[i].box, under)) << names[i].name << " moved under the arrow";
                }
            }
            field.Back();
            field.Play("until map_window == 0 300\nwait 10\nexpect locks == 0");
        }
    }
    engine::screen::SetSize(640, 960);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

// The mini map's arrow turns with the hero alone: after he walks off at each of a table of bearings it points the way
// he faces, north up and east to the right, in the town and on the Downs.
TEST(MiniMap, TheArrowPointsTheWayTheHeroFacesAtEveryYaw) {
    // A hero of yaw 0 faces +z: north in Larkmead, whose picture has its gate and the Downs' road at the top, and
    // south on the Downs, whose maps draw their north (-z) up. On the screen he then faces up the town's picture and
    // down the Downs'.
    for (const auto [map, up] : {std::pair{"m01", 1.0f}, std::pair{"k_14", -1.0f}}) {
        SCOPED_TRACE(map);
        test::TestField field{map};
        field.Play("until minimap == 6 300");
        const Ref<CCharacter2> player = mloop::GetMainScene().GetControlChara();
        const Link<engine::Object> arrow = engine::scene::Find("ButtonPanel(Clone)/DirectMap/MiniMap/Clip/Arrow");
        ASSERT_TRUE(player && arrow);
        const Vec3 start = player->GetPosition();
        for (const float yaw : {0.0f, 0.7f, 1.5708f, 2.4f, 3.1416f, -2.4f, -1.5708f, -0.7f}) {
            SCOPED_TRACE(yaw);
            player->SetPosition(start);
            const Vec3 to = start + Vec3(std::sin(yaw), 0.0f, std::cos(yaw)) * 60.0f;
            field.Play(fmt::format("walk-to {} {}", to.x, to.z));
            const float now = player->GetRotation().y;
            EXPECT_NEAR(std::remainder(now - yaw, 6.2831853f), 0.0f, 0.1f) << "the hero faces his way";
            EXPECT_GT(glm::dot(test::Pointing(*arrow), Vec2(std::sin(now), -std::cos(now)) * -up), 0.999f);
        }
    }
}

}  // namespace
}  // namespace kx
