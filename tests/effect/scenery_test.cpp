/*
 * Covers the effects of the surroundings: snow, rain and sky in a running game, glitter and a
 * ship's wake on a character stage, and a texture animation on a bare object. Each test steps
 * frames, then looks at the engine objects behind the effect, telling one that is merely inactive
 * from one that is destroyed. Some also save a screenshot. Where a duration matters, the frame
 * rate is fixed first.
 */
#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/scene/kx_scene.hpp"
#include "app/stage_main.hpp"
#include "effect/kira.hpp"
#include "effect/object/effect_controller.hpp"
#include "effect/object/effect_texture_anime.hpp"
#include "effect/sky.hpp"
#include "effect/weather.hpp"
#include "effect/zanpa_effect.hpp"
#include "engine/asset/bundle.hpp"
#include "engine/host/screen.hpp"
#include "support/character_stage.hpp"
#include "support/test_game.hpp"

namespace kx {
namespace {

using engine::Object;

TEST(Weather, FloatsBeforeTheCameraInTheFramesInWhichItIsDrawn) {
    test::TestGame game;
    game.Step(5);
    StageMapManager& maps = App::stageMain().mapManager;
    maps.Init();
    mloop::GetMainScene().ActiveCameraID = CameraID::MAIN;
    CSnow snow;
    CRainMod rain;
    // The lambda holds rain and snow by reference, so the changes made to them further down show
    // in the next frame that the Drawer component draws.
    const auto draw = [&] {
        rain.Draw({}, 1);
        snow.Draw({});
    };
    // As the field does: within the loop's pass, before the maps show what was drawn.
    struct Drawer : engine::Component {
        void OnUpdate() override { draw(); }
        int executionOrder() const override { return -200; }
        std::function<void()> draw;
    };
    Object::Create("Drawer")->Add<Drawer>()->draw = draw;

    const auto camera = App::cameraManager->mainCamera;
    const auto plate = Object::Create("FarthestPlate")->Add<SkyFarthestPlate>();
    plate->camera_to_look_at = camera;
    plate->zenith_color = {0.15f, 0.35f, 0.8f};
    plate->horizon_color = {0.55f, 0.7f, 0.85f};
    const auto sky = engine::LoadResource<engine::StoredObject>("map/sky/fair")->root()->Instantiate();
    EXPECT_EQ(sky->FindInTree("back0")->Get<SkyCloudsColors>()->colorAndWeight.size(), 4u);
    game.Screenshot("effect_sky");

    snow.ChangeLevel(SnowLevel::SNOW_NORMAL);
    snow.SetAttrSwitch(true);
    game.Step(5);
    game.Screenshot("effect_snow");
    // The link does not keep the object alive, so it can tell hiding from destruction later on.
    const Link<Object> flakes = snow.effect.transform();
    EXPECT_EQ(flakes->position(), Vec3(0.0f, 4.0f, 8.0f));
    EXPECT_TRUE(flakes->active());
    snow.SetAttrSwitch(false);
    // Choosing the same level with the switch off only hides the flakes; the object stays for the
    // next use.
    snow.ChangeLevel(SnowLevel::SNOW_NORMAL);
    game.Step();
    EXPECT_FALSE(flakes->active());

    snow.SetAttrSwitch(true);
    snow.ChangeLevel(SnowLevel::SNOW_HUBUKI);
    game.Step(5);
    game.Screenshot("effect_blizzard");
    // Another level uses another effect, so here the old object is destroyed and not just hidden.
    EXPECT_FALSE(flakes);
    snow.ChangeLevel(SnowLevel::SNOW_NOT);

    rain.Initialize();
    rain.Start({});
    game.Step(5);
    game.Screenshot("effect_rain");
    rain.SetWeatherLevel(0);
    game.Step();
    // Level 0 hides the rain but keeps its object, which is why the transform can still be asked.
    EXPECT_FALSE(rain.effect->transform()->active());
}

TEST(Sky, ThePlateFillsTheViewAndKnowsItsCorners) {
    test::TestEngine test;
    engine::screen::SetSize(800, 400);
    const auto camera = Object::Create("Camera")->Add<engine::Camera>();
    camera->fieldOfView = 90.0f;
    camera->nearClip = 1.0f;
    camera->farClip = 101.0f;
    const auto plate = Object::Create("Plate")->Add<SkyFarthestPlate>();
    plate->camera_to_look_at = camera;
    // The plate follows its camera through LatestUpdateEngine, which is run by hand here before
    // the frame is stepped.
    LatestUpdateEngine::Update();
    test.Step();
    EXPECT_LT(glm::distance(plate->shader_factors(), Vec4(1.0f, 1.0f, -1.0f, -1.0f) * 0.8165f), 1e-4f);
    // A screen of 800 by 400 is twice as wide as high, and the plate's scale keeps that ratio: 100
    // to 50.
    EXPECT_LT(glm::distance(plate->object().localScale(), Vec3(100.0f, 50.0f, 1.0f)), 1e-3f);
    plate->object().DestroyNow();
    // A destroyed plate has to take its updater off the list, or the engine would go on calling
    // into it.
    EXPECT_EQ(LatestUpdateEngine::updater_count(), 0);
}

TEST(Glitter, OutlivesItsEmission) {
    test::CharacterStage stage{"effect"};
    App::FixedFrameRate = 15;
    stage.Load("effect/tutikemuri.chr");
    // The camera stands 5 units up and is pitched by 90 degrees, so it looks straight down on the
    // character.
    Object::Create("Camera")->Add<engine::Camera>()->object().SetLocalTransform(
        {0.5f, 5.0f, -1.5f}, engine::FromEuler({90.0f, 0.0f, 0.0f}), Vec3(1.0f));
    CKira kira;
    kira.Setup(stage.cast.front());
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) kira.Step(), kira.Draw(), stage.Frames();
    };
    kira.On();
    frames(10);
    stage.Screenshot("effect_glitter");
    kira.Off();
    frames(1);
    // Off ends the emission but not the particles already out, so the object has to stay active
    // for now. At 15 frames a second, the 15 frames that follow are the second they get to fade.
    EXPECT_TRUE(kira.m_effect.transform()->active());
    frames(15);
    EXPECT_FALSE(kira.m_effect.transform()->active());
}

TEST(Wake, FadesOutAndRunsWithoutItsModel) {
    test::CharacterStage stage{"effect"};
    App::FixedFrameRate = 21;
    // The first pass uses a pack without the model, in which the wake has to count its sprays down
    // all the same; the alpha can be checked only in the second.
    for (const bool hasModel : {false, true}) {
        CZanpaEffect wake;
        wake.Initialize(hasModel ? stage.Read("ship.pac") : stage.PackOf("", "empty.pac"), stage.stack);
        wake.Creat(0.0f);
        wake.Creat(0.0f);
        for (int i = 0; i < 45; ++i) wake.Step({1.0f, 0.0f, 0.0f});
        wake.Draw({});
        EXPECT_LE(wake.sprays[1].cnt, 0.0f);
        if (hasModel) EXPECT_FLOAT_EQ(wake.sprays[0].chr->GetCharaAlpha(), 0.5f);
    }
}

TEST(EffectObject, StepsItsSheetAndGoesAfterItsDelay) {
    test::TestEngine test;
    const auto object = Object::Create("Effect");
    const auto material = MakeRef<engine::Material>();
    material->SetVector("_TexAnim0", {1.0f, 20.0f, 0.0f, 0.0f});
    // The last two numbers are the sheet's 4 columns and 2 rows, so the offset expected at the
    // end, (0.25, 0.5), is one column and one row in.
    material->SetVector("_TexAnim0a", {0.25f, 0.5f, 4.0f, 2.0f});
    material->SetVector("_TexAnim1", {1.0f, 20.0f, 0.0f, 0.0f});  // a sheet of no frames
    object->Add<engine::MeshRenderer>()->set_material(material);
    object->Add<EffectTextureAnime>();
    const auto controller = object->Add<EffectController>();
    controller->delayTime = 5.5f;
    controller->autoDestroy = true;
    // The object vanishes by autoDestroy once the delay of 5.5 has passed. The material has its
    // own reference here, so its offset can still be read afterwards.
    EXPECT_TRUE(test.StepUntil([&] { return !object; }));
    EXPECT_EQ(material->GetTextureOffset("_Layer0"), Vec2(0.25f, 0.5f));
}

}  // namespace
}  // namespace kx
