#include "app/field/kx_draw.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/main_ctrl_info.hpp"
#include "chara/character2.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shader.hpp"
#include "save/save_def.hpp"
#include "support/test_engine.hpp"

#include <random>

namespace kx {
namespace {

CPersistItem& Counters() { return kx_main::SaveData().UserData.PersistItem; }

TEST(WalkedDistance, NeverGoesBelowZero) {
    MAIN_CTRL_INFO info;
    int changed = -1;
    EXPECT_EQ(info.addWalkDistance(-5.0f, changed, true), 0.0f);
    EXPECT_EQ(info.walk_dist_one, 0.0f);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(info.addWalkDistance(20.0f, changed, true), 20.0f);
    EXPECT_EQ(info.addWalkDistance(-30.0f, changed, true), 0.0f);
}

TEST(WalkedDistance, EachStepOf56LowersTheCountersThatRun) {
    const struct {
        int repel, shinobi, seisui, superSeisui;
        float walked;
        bool encount;
        int changed;
        int repelAfter;
    } cases[] = {
        {1, 0, 0, 0, 56.0f, true, 1, 0},    // a counter of 1 runs out on the next step, once
        {1, 0, 0, 0, 55.9f, true, 0, 1},    // not before the step is whole
        {0, 0, 0, 0, 112.0f, true, 0, 0},   // a counter of 0 stays and sets nothing
        {1, 1, 1, 1, 56.0f, true, 27, 0},   // all four end on one step
        {3, 0, 0, 0, 112.0f, true, 0, 1},   // two steps in one call
        {1, 0, 0, 0, 112.0f, false, 0, 1},  // without encounters the steps are used up idly
    };
    for (const auto& c : cases) {
        Counters().set_Repel(c.repel);
        Counters().set_Shinobi(c.shinobi);
        Counters().set_Seisui(c.seisui);
        Counters().set_SuperSeisui(c.superSeisui);
        MAIN_CTRL_INFO info;
        int changed = -1;
        info.addWalkDistance(c.walked, changed, c.encount);
        EXPECT_EQ(changed, c.changed) << c.walked;
        EXPECT_EQ(Counters().Repel(), c.repelAfter) << c.walked;
        EXPECT_LT(info.walk_dist_one, 56.0f);
    }
}

TEST(WalkedDistance, OutOfRangeCountersReadZeroAndKeepTheRest) {
    Counters().Initialize();  // as a new game has them
    Counters().set_Seisui(7);
    EXPECT_EQ(MAIN_CTRL_INFO::field_jyumon_count(2), 7);
    EXPECT_EQ(MAIN_CTRL_INFO::field_jyumon_count(4), 0);
    EXPECT_EQ(MAIN_CTRL_INFO::field_jyumon_count(-1), 0);
    MAIN_CTRL_INFO::set_field_jyumon_count(4, 99);
    MAIN_CTRL_INFO::SetFieldAction(7);
    EXPECT_EQ(MAIN_CTRL_INFO::GetFieldActionStatus(), 8);
    MAIN_CTRL_INFO::SetFieldAction(0);
    EXPECT_EQ(Counters().Repel(), 255);
    EXPECT_EQ(MAIN_CTRL_INFO::GetFieldActionStatus(), 9);
}

TEST(EncounterTile, TheLastAreasTilesLie50FurtherOnTheField) {
    MAIN_CTRL_INFO info;
    kx_main::SaveData().SetBitFlag(save_def::SVBIT_FLG_ENC_LAST, true);
    for (const auto [tile, field, expected] :
         {std::tuple{12, true, 62}, {0, true, 0}, {-4, true, 0}, {12, false, 12}}) {
        info.enc_poly.attr.encountNo = static_cast<std::int16_t>(tile);
        info.field_encflag = field;
        EXPECT_EQ(info.GetEncountTileNo(), expected) << tile;
    }
    info.enc_poly.attr.encountNo = -1234;
    EXPECT_EQ(info.GetAreaCode(), 12);
}

TEST(FieldDrawing, TheControlledCharacterFadesNearTheCamera) {
    const struct {
        float distance;
        bool riding, fade, hide, flying;
        float alpha;
    } cases[] = {
        {21.0f, false, true, false, false, 0.65f},  // between near and far
        {30.0f, false, true, false, false, 1.0f},  {18.0f, false, true, false, false, 0.3f},
        {10.0f, false, true, false, false, 0.0f},   // hidden close to the camera
        {10.0f, true, true, false, false, 0.3f},    // but not while riding
        {10.0f, false, true, false, true, 1.0f},    // always opaque in the flying view
        {10.0f, false, false, true, true, 0.0f},    // unless an event hides it near the camera
        {21.0f, false, false, false, false, 1.0f},  // events switch the fade off
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(kx_draw::CameraDistanceAlpha(c.distance, c.riding, c.fade, c.hide, c.flying), c.alpha, 1e-5f)
            << c.distance;
    }
}

TEST(FieldDrawing, ACompanionStandsInSightOnlyOnTheLineShortOfTheOneWatched) {
    // The camera 100 behind and 20 above the point 25 up the watched one's body; bodies 40 tall and 10 round.
    const Vec3 eye(0, 45, 100), target(0, 25, 0);
    const struct {
        const char* what;
        Vec3 foot;
        bool inSight;
    } cases[] = {
        {"halfway along", {0, 0, 50}, true},
        {"a little off the line, within his reach", {8, 0, 50}, true},
        {"beside the line", {15, 0, 50}, false},
        {"close before him", {0, 0, 20}, true},
        {"close behind him", {0, 0, -5}, false},
        {"beyond him", {0, 0, -30}, false},
        {"near the camera, where the line passes over his head", {0, 0, 95}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(kx_draw::StandsInSight(eye, target, c.foot, 40, 10), c.inSight) << c.what;
}

// One pressed up before one side of the hero hides that side of him and is drawn faint, though he stands off the
// lines to the hero's middle; one whose sleeve only crosses a line beside him, or who stands at his side, is not.
TEST(FieldDrawing, OneWhoHidesASideOfTheHeroIsDrawnFaint) {
    // The hero 0.5 wide and 1.6 tall, seen from 6 behind and 2.5 up.
    const engine::Bounds hero{{0, 0.8f, 0}, {0.5f, 1.6f, 0.5f}};
    const Vec3 eye(0, 2.5f, 6);
    const auto box = [](Vec3 low, Vec3 high) { return engine::Bounds::FromMinMax(low, high); };
    const struct {
        const char* what;
        std::vector<engine::Bounds> parts;
        bool faint;
    } cases[] = {
        {"legs pressed before his left side", {box({-0.3f, 0, 0.4f}, {-0.05f, 1.0f, 0.6f})}, true},
        {"legs pressed before his right side", {box({0.05f, 0, 0.4f}, {0.3f, 1.0f, 0.6f})}, true},
        {"a head before his middle", {box({-0.1f, 0.6f, 0.5f}, {0.1f, 1.0f, 0.7f})}, true},
        {"a sleeve across one line beside his middle",
         {box({-0.6f, 1.6f, 1.0f}, {-0.4f, 1.8f, 1.2f}), box({-0.35f, 0.85f, 0.4f}, {-0.1f, 1.05f, 0.6f})},
         false},
        {"an arm that reaches past his side", {box({-0.6f, 0.4f, 0.4f}, {-0.2f, 0.9f, 0.6f})}, false},
        {"legs at his side, inside his box", {box({0.1f, 0, -0.1f}, {0.3f, 0.9f, 0.1f})}, false},
        {"legs behind his left side", {box({-0.3f, 0, -0.6f}, {-0.05f, 1.0f, -0.4f})}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(kx_draw::PartsStandBefore(eye, hero, c.parts), c.faint) << c.what;
}

TEST(FieldDrawing, ALineOfSightEndsWhereItEntersTheBodyItGoesTo) {
    // A body 0.6 across and 1.6 tall, seen from 10 behind and 3 above its middle.
    const engine::Bounds body{Vec3(0.0f, 0.8f, 0.0f), Vec3(0.6f, 1.6f, 0.6f)};
    const Vec3 eye(0.0f, 3.8f, 10.0f), middle = body.center;
    const Vec3 end = kx_draw::SightLineEnd(eye, body, middle);
    EXPECT_NEAR(end.z, 0.3f, 1e-3f) << "at the face towards the camera";
    // One pressed up close before him, his own box 0.3 to 0.9 before the middle, all within the line's last tenth,
    // stands on it.
    const engine::Bounds close{Vec3(0.0f, 0.8f, 0.6f), Vec3(0.6f, 1.6f, 0.6f)};
    EXPECT_TRUE(close.IntersectsSegment(eye, end));
    // From inside the box the line has no length; past it, it ends short of its last tenth.
    EXPECT_EQ(kx_draw::SightLineEnd(middle, body, middle + Vec3(0.0f, 0.1f, 0.0f)), middle);
    const Vec3 far = kx_draw::SightLineEnd(eye, body, Vec3(5.0f, 0.8f, 0.0f));
    EXPECT_NEAR(glm::length(far - eye), 0.9f * glm::length(Vec3(5.0f, 0.8f, 0.0f) - eye), 1e-3f);
}

// A flat four-cornered shape of the map, drawn as two triangles, in the world as its corners stand.
Link<engine::Renderer> Quad(const char* name, std::array<Vec3, 4> corner) {
    const auto mesh = MakeRef<engine::Mesh>();
    mesh->SetVertices({corner.begin(), corner.end()});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    const auto shape = engine::Object::Create(name);
    shape->Add<engine::MeshFilter>()->mesh = mesh;
    return shape->Add<engine::MeshRenderer>();
}

// The quick judgement of a look against a shape gives what its lines one by one give, for thin posts and rails and
// for faces far and near, in a shape turned and scaled in the world: what it rules out no line meets.
TEST(FieldDrawing, ALookMeetsAShapeWhereOneOfItsLinesDoes) {
    test::TestEngine engine;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-6.0f, 6.0f), small(0.02f, 0.6f), unit(0.0f, 1.0f);
    const auto mesh = MakeRef<engine::Mesh>();
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    for (int n = 0; n < 60; ++n) {
        // Slivers: a post's or a rail's side, one way long and the other thin.
        const Vec3 at(spread(random), spread(random) * 0.5f + 2.0f, spread(random));
        const Vec3 along = n % 2 ? Vec3(0, 3 * unit(random), 0) : Vec3(3 * unit(random), 0, 0);
        const Vec3 thin(small(random) * 0.1f, 0, small(random) * 0.1f);
        const int first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {at, at + along, at + thin});
        triangles.insert(triangles.end(), {first, first + 1, first + 2});
    }
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    const auto shape = engine::Object::Create("shape");
    shape->set_position({3, -1, 2});
    shape->set_euler({10, 35, 0});
    shape->set_localScale({1.5f, 0.8f, 1.2f});
    shape->Add<engine::MeshFilter>()->mesh = mesh;
    const auto renderer = shape->Add<engine::MeshRenderer>();

    int met = 0, missed = 0, fanMet = 0, fanMissed = 0;
    for (int n = 0; n < 400; ++n) {
        const Vec3 eye(spread(random) * 3, 4 + 6 * unit(random), spread(random) * 3);
        const engine::Bounds body{{spread(random), 1 + 2 * unit(random), spread(random)},
                                  {small(random) * 2, 1 + 2 * unit(random), small(random) * 2}};
        const bool lines = std::ranges::any_of(kx_draw::LookPoints(body, eye), [&](Vec3 point) {
            return kx_draw::SegmentMeetsShape(eye, kx_draw::ShortOfBody(eye, point, body), *renderer);
        });
        ASSERT_EQ(kx_draw::LookMeetsShape(eye, body, *renderer), lines) << "look " << n;
        ++(lines ? met : missed);
        // And lines up a column through the body, most of their way, which lie in one plane with the camera.
        std::vector<Vec3> fan;
        for (int k = 0; k <= 8 + n % 24; ++k)
            fan.push_back(eye + (Vec3(body.center.x, body.min().y - 2 + 0.25f * k, body.center.z) - eye) * 0.9f);
        const bool any =
            std::ranges::any_of(fan, [&](Vec3 end) { return kx_draw::SegmentMeetsShape(eye, end, *renderer); });
        ASSERT_EQ(kx_draw::FanMeetsShape(eye, fan, *renderer), any) << "fan " << n;
        // Each line counted once, however many faces it crosses.
        const auto meeting =
            std::ranges::count_if(fan, [&](Vec3 end) { return kx_draw::SegmentMeetsShape(eye, end, *renderer); });
        ASSERT_EQ(kx_draw::FanLinesMeetingShape(eye, fan, *renderer), meeting) << "fan " << n;
        ++(any ? fanMet : fanMissed);
    }
    // Both answers were put to the test.
    EXPECT_GT(met, 20);
    EXPECT_GT(missed, 20);
    EXPECT_GT(fanMet, 10);
    EXPECT_GT(fanMissed, 20);
}

TEST(FieldDrawing, AWallInsideTheBodysBoxStandsBesideItNotBeforeIt) {
    test::TestEngine engine;
    // A body 8 wide and 40 tall at the origin, looked at from 160 away along -z and 60 up.
    const engine::Bounds body{{0, 20, 0}, {8, 40, 8}};
    const Vec3 eye(0, 60, 160);
    // Walls across the line of sight, facing the camera, at some depth; and walls along the line of sight.
    const auto across = [&](float z) {
        return Quad("across", {Vec3(-30, 0, z), Vec3(30, 0, z), Vec3(30, 60, z), Vec3(-30, 60, z)});
    };
    const struct {
        const char* what;
        Link<engine::Renderer> shape;
        bool before;
    } cases[] = {
        {"a wall a stride before him", across(15), true},
        {"a wall that touches his front", across(4.5f), true},
        {"a wall he has walked into, up to his middle", across(1.5f), false},
        {"a wall behind his back", across(-3), false},
        {"a wall through his side that ends at his front",
         Quad("along", {Vec3(2, 0, -30), Vec3(2, 0, 3), Vec3(2, 60, 3), Vec3(2, 60, -30)}), false},
        {"a wall he walks along, clear of his side",
         Quad("clear", {Vec3(6, 0, 8), Vec3(6, 0, 100), Vec3(6, 60, 100), Vec3(6, 60, 8)}), false},
    };
    for (const auto& c : cases) EXPECT_EQ(kx_draw::LookMeetsShape(eye, body, *c.shape), c.before) << c.what;
    // Every line ends where it enters the box, on its face.
    for (const Vec3 point : kx_draw::LookPoints(body, eye)) {
        const Vec3 end = kx_draw::ShortOfBody(eye, point, body);
        EXPECT_NEAR(end.z, 4.0f, 1e-3f);
    }
}

// A lantern's glow laid round it, drawn only to add light, hides nobody behind it: a look that crosses it meets the
// lantern only where the lantern itself stands in the way.
TEST(FieldDrawing, AGlowThatOnlyAddsLightStandsBeforeNobody) {
    test::TestEngine engine;
    const engine::Bounds body{{0, 20, 0}, {8, 40, 8}};
    const Vec3 eye(0, 60, 160);
    // One shape of two sub-meshes: the lantern well off the line of sight, and its glow across it a stride before him.
    const auto lantern = [](engine::RenderState glow) {
        const auto mesh = MakeRef<engine::Mesh>();
        mesh->SetVertices({Vec3(60, 0, 15), Vec3(70, 0, 15), Vec3(70, 10, 15), Vec3(60, 10, 15), Vec3(-30, 0, 15),
                           Vec3(30, 0, 15), Vec3(30, 60, 15), Vec3(-30, 60, 15)});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        const std::array<int, 6> across{4, 5, 6, 4, 6, 7};
        mesh->AddSubMesh(across);
        const auto shape = engine::Object::Create("lantern");
        shape->Add<engine::MeshFilter>()->mesh = mesh;
        const auto light = MakeRef<engine::Shader>();
        light->state = glow;
        const auto renderer = shape->Add<engine::MeshRenderer>();
        renderer->set_sharedMaterials(
            {MakeRef<engine::Material>(MakeRef<engine::Shader>()), MakeRef<engine::Material>(light)});
        return renderer;
    };
    const struct {
        const char* what;
        engine::RenderState glow;
        bool before;
    } cases[] = {
        {"a glow that adds light", {.blend = engine::Blend::Add, .depthWrite = false}, false},
        {"a solid face in its place", {}, true},
        {"a see-through face in its place", {.blend = engine::Blend::Alpha, .depthWrite = false}, true},
        {"an added face that hides what is behind it", {.blend = engine::Blend::Add, .depthWrite = true}, true},
    };
    for (const auto& c : cases) {
        const auto shape = lantern(c.glow);
        EXPECT_EQ(kx_draw::LookMeetsShape(eye, body, *shape), c.before) << c.what;
        // The lines of the picture over his head and beside him, and each line on its own, judge it alike.
        EXPECT_EQ(kx_draw::SegmentMeetsShape(eye, body.center, *shape), c.before) << c.what;
        const std::array fan{body.center, body.center + Vec3(0, 10, 0), body.center + Vec3(0, 20, 0)};
        EXPECT_EQ(kx_draw::FanLinesMeetingShape(eye, fan, *shape), c.before ? 3 : 0) << c.what;
    }
}

TEST(FieldDrawing, ALookTakesInTheBodyAsDrawnFromItsSolesAndOutToItsArms) {
    test::TestEngine engine;
    // A body lifting with both arms out, 1.2 across and 0.4 deep, looked at from 6 away along -z and a little above.
    const engine::Bounds body{{0, 0.9f, 0}, {1.2f, 1.8f, 0.4f}};
    const Vec3 eye(0, 1.5f, 6);
    const engine::Bounds torso{{0, 0.9f, 0}, {0.4f, 1.8f, 0.4f}};
    const engine::Bounds arms[] = {{{0.45f, 1.2f, 0}, {0.3f, 0.15f, 0.15f}}, {{-0.45f, 1.2f, 0}, {0.3f, 0.15f, 0.15f}}};
    const std::vector<engine::Bounds> drawn{torso, arms[0], arms[1]};
    const std::vector<engine::Bounds> armsDown{torso};
    // A lamp's post a stride before him, before his right arm and clear of his side.
    const auto post = Quad("post", {Vec3(0.3f, 0, 1), Vec3(0.37f, 0, 1), Vec3(0.37f, 2.5f, 1), Vec3(0.3f, 2.5f, 1)});
    // A bush close before his feet, up to his shins.
    const auto bush =
        Quad("bush", {Vec3(-0.3f, 0, 0.8f), Vec3(0.3f, 0, 0.8f), Vec3(0.3f, 0.35f, 0.8f), Vec3(-0.3f, 0.35f, 0.8f)});
    // The ground under both.
    const auto ground = Quad("ground", {Vec3(-5, 0, -5), Vec3(5, 0, -5), Vec3(5, 0, 7), Vec3(-5, 0, 7)});
    const struct {
        const char* what;
        Link<engine::Renderer> shape;
        const std::vector<engine::Bounds>* parts;
        bool before;
    } cases[] = {
        {"a post before his arm held out", post, &drawn, true},
        {"the same post with his arms down: it stands before nothing of him", post, &armsDown, false},
        {"a post before a thing that fills its box", post, nullptr, true},
        {"a bush before his feet", bush, &drawn, true},
        {"the ground he stands on", ground, &drawn, false},
    };
    for (const auto& c : cases) {
        const std::span<const engine::Bounds> parts =
            c.parts ? std::span<const engine::Bounds>(*c.parts) : std::span<const engine::Bounds>{};
        EXPECT_EQ(kx_draw::LookMeetsShape(eye, body, *c.shape, parts), c.before) << c.what;
    }
    // Seen aslant, the look is as wide as the box stands across the line of sight, not as its narrower side.
    const engine::Bounds square{{0, 0.9f, 0}, {0.6f, 1.8f, 0.6f}};
    const std::array<Vec3, 4> corner = kx_draw::SightRectangle(square, Vec3(4, 1.5f, 4));
    EXPECT_NEAR(glm::length(corner[1] - corner[0]), 0.6f * std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(corner[0].y, 0.0f, 1e-4f) << "from the soles";
}

TEST(FieldDrawing, ADamageFlashTintsAndFadesOverSixteenDraws) {
    kx_main::SetMainCtrlMode(CM::CM_PAD);
    kxCScene::SCENE_DRAWFUNC_ARG arg;
    arg.chara_id = 0;
    arg.chara = MakeRef<CCharacter2>();
    const auto tinted = [&] {
        arg.light_info = MakeRef<mgLightInfo>();
        arg.light_info->ambient = Color(64.0f, 64.0f, 64.0f, 128.0f);
        kx_draw::main_sub_drawchara(arg);
        return arg.light_info->ambient;
    };
    kx_draw::SetCharaLightCtrl(0, 0);
    EXPECT_EQ(tinted(), Color(255.0f, 44.0f, 0.0f, 128.0f)) << "red up by 200 and clamped, green down 20, blue 98";
    for (int draw = 0; draw < 8; ++draw) kx_draw::main_sub_stepchara();
    EXPECT_EQ(tinted(), Color(164.0f, 54.0f, 15.0f, 128.0f)) << "half as strong eight draws later";

    kx_main::SetMainCtrlMode(CM::CM_EVENT);
    EXPECT_EQ(tinted().g, 64.0f) << "party members flash only in pad control";
    kx_draw::SetCharaLightCtrl(8, 0);  // beyond the table: ignored
}

}  // namespace
}  // namespace kx
