#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "casino/casino.hpp"
#include "casino/casino_common.hpp"
#include "casino/casino_game.hpp"
#include "casino/casino_ux.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "kxplay/state.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/mglib.hpp"
#include "save/kx_save_data.hpp"
#include "script/script_func.hpp"
#include "sound/se/snd_mngr.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"
#include "ui/framework/back_ground_ui.hpp"
#include "ui/framework/ux_resource.hpp"

namespace kx::test {
namespace {

constexpr int kAfterTheGame = 62;  // the short flag that the test town's event sets once the game is over

// A close asked for in the game's first frame still fades the screen out over its 10 frames (20 at 60 frames a second)
// before the game ends, and the field's camera comes back in the frame that ends it.
TEST(CasinoLoop, ACloseFadesOutBeforeTheGameEnds) {
    TestField field{"m01"};
    AppCameraManager& cameras = *App::cameraManager;
    const struct {
        eFRAMERATE rate;
        int frames;
    } cases[] = {{eFRAMERATE::FRMRATE_30, 10}, {eFRAMERATE::FRMRATE_60, 20}};
    for (const auto& c : cases) {
        mglib::mgGetDrawManager().SetFrameRate60(c.rate);
        // As the game's scene has faded in.
        mloop::GetMainScene().FadeIn(1);
        field.Step(4);
        cameras.SetCasinoCamera(AppCameraManager::CasinoGame::SLOT);
        ASSERT_TRUE(casino::InitCasinoGame(casino::CSL::SLOT, {3, 1}));
        EXPECT_TRUE(casino::IsRunCasinoGame());
        EXPECT_EQ(casino::cinfo().m_slot_type, 3);
        EXPECT_EQ(casino::cinfo().m_bingo_type, 1);
        casino::RequestClose();
        // The field loop's casino mode steps the game once a frame.
        kx_main::SetMainLoopMode(LM::LM_KX_CASINO);
        int frames = 0;
        while (casino::IsRunCasinoGame() && frames < 100) {
            EXPECT_TRUE(cameras.mainCamera->orthographic)
                << "the casino's camera stays while the screen fades, " << frames;
            field.Step();
            ++frames;
        }
        EXPECT_GE(frames, c.frames) << c.frames;
        EXPECT_LE(frames, c.frames + 2) << c.frames;
        EXPECT_FALSE(cameras.mainCamera->orthographic) << "restored in the frame the game ended";
        EXPECT_FALSE(casino::IsRunCasinoGame());
        EXPECT_EQ(casino::Step(), casino::STEP::FadeOut) << "kept until the next game";
    }
    mglib::mgGetDrawManager().SetFrameRate60(eFRAMERATE::FRMRATE_30);

    // With no game, neither the loop nor the exit touches anything.
    cameras.SetCasinoCamera(AppCameraManager::CasinoGame::SLOT);
    EXPECT_EQ(casino::CasinoGameLoop(), 0);
    EXPECT_FALSE(casino::ExitCasinoGame());
    EXPECT_TRUE(cameras.mainCamera->orthographic);
    cameras.RestoreCasinoCamera();
}

// A game whose scene cannot be set up ends with a report instead of keeping the loading display up: the casino mode
// fades out, the field comes back and the event that opened the game goes on.
TEST(CasinoLoop, AGameWhoseSceneDoesNotLoadEndsWithAReport) {
    TestField field{"m01", 0, {"casino_loop", "casino_broken"}};
    kxCScene& scene = *kx_main::GetActiveScene();
    ASSERT_GT(ScriptFunc::RunEvent(500, scene), 0);
    kx_main::SetMainCtrlMode(CM::CM_EVENT);
    ASSERT_TRUE(field.StepUntil([] { return kx_main::MainLoopMode() == LM::LM_KX_CASINO; }, 60));
    EXPECT_EQ(casino::CasinoGame(), casino::CSL::SLOT);
    ASSERT_TRUE(field.StepUntil([] { return kx_main::SaveData().GetShortFlag(kAfterTheGame) == 1; }, 300));
    EXPECT_EQ(kx_main::MainLoopMode(), LM::LM_WALK);
    EXPECT_FALSE(casino::IsRunCasinoGame());
    EXPECT_THAT(TakeErrorText(), testing::HasSubstr("Slot"));
}

TEST(CasinoCoins, TheCountStaysWithinItsBounds) {
    TestField field{"m01"};
    CASINO_SAVE_DATA record, copy;
    const struct {
        int value, kept;
    } cases[] = {
        {-5, 0}, {0, 0}, {1, 1}, {99'999'998, 99'999'998}, {99'999'999, 99'999'999}, {100'000'000, 99'999'999}};
    for (const auto& c : cases) {
        record.set_Coin(c.value);
        EXPECT_EQ(record.Coin(), c.kept) << c.value;
        record.CopyTo(copy);
        EXPECT_EQ(copy.Coin(), c.kept);
        CasinoCommon::set_Coin(c.value);
        EXPECT_EQ(CasinoCommon::Coin(), c.kept);
        EXPECT_EQ(CasinoCommon::HasCoinFull(), c.kept == 99'999'999);
    }
    kx_main::SaveData().CasinoData.set_Coin(40);
    EXPECT_EQ(CasinoCommon::GetInitCoinNum(), 40);
    CasinoCommon::set_Coin(65);
    CasinoCommon::SetCoinNumToSaveData();
    EXPECT_EQ(kx_main::SaveData().CasinoData.Coin(), 65);
}

TEST(CasinoCoins, APayoutEarnsItsFanfare) {
    const struct {
        int coins, fanfare;
    } cases[] = {{0, -1}, {1, 58}, {499, 58}, {500, 59}, {9'999, 59}, {10'000, 60}, {99'999'999, 60}};
    for (const auto& c : cases) EXPECT_EQ(FanfareForPayout(c.coins), c.fanfare) << c.coins;
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

/// The test town, whose programs 500 to 502 open the slot, the roulette and the bingo.
class CasinoScene : public testing::Test {
protected:
    void Open(int program) {
        kxCScene& scene = *kx_main::GetActiveScene();
        ASSERT_GT(ScriptFunc::RunEvent(program, scene), 0);
        kx_main::SetMainCtrlMode(CM::CM_EVENT);
        ASSERT_TRUE(field.StepUntil([] { return kx_main::MainLoopMode() == LM::LM_KX_CASINO; }, 60));
    }
    bool BackOnTheField() {
        return field.StepUntil([] { return kx_main::SaveData().GetShortFlag(kAfterTheGame) == 1; }, 600) &&
               kx_main::MainLoopMode() == LM::LM_WALK;
    }

    TestField field{"m01", 0, {"casino_root"}};
};

// The root loads its stored object under itself, gives the main camera the slot's set-up and then reports the set-up
// ended; the close request then fades out and the field's scene tears the root down, the camera back as it was.
TEST_F(CasinoScene, TheRootSetsUpAndGoesWithTheGame) {
    AppCameraManager& cameras = *App::cameraManager;
    mglib::mgFogEnable(true);  // as a foggy field leaves it
    Open(500);
    ASSERT_TRUE(field.StepUntil([] { return CasinoUx::Instance() && CasinoUx::Instance()->IsSetupEnd(); }, 300));
    EXPECT_FALSE(mglib::mgGetFogEnable()) << "the field's fog does not wash the game out";
    EXPECT_TRUE(App::isLoadedGUI());
    EXPECT_TRUE(CasinoUx::Validate);
    const auto root = CasinoUx::Instance()->rootPrefab();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->parent(), &CasinoUx::Instance()->object());
    EXPECT_TRUE(cameras.mainCamera->orthographic) << "the slot's camera";
    CasinoUx::Instance()->CreateRootPrefab();
    EXPECT_EQ(CasinoUx::Instance()->object().childCount(), 2) << "made once, beside its window root";
    field.Step(5);
    EXPECT_EQ(kx_main::MainLoopMode(), LM::LM_KX_CASINO) << "the game runs until it asks to close";

    casino::RequestClose();
    ASSERT_TRUE(BackOnTheField());
    EXPECT_FALSE(CasinoUx::Instance());
    EXPECT_FALSE(CasinoUx::Validate);
    EXPECT_FALSE(cameras.mainCamera->orthographic);
    EXPECT_TRUE(mglib::mgGetFogEnable()) << "the fog comes back with the field";
    EXPECT_FALSE(UxResource::Instance->IsExistFile(CasinoUx::ROOT_PREFAB_PATH[0])) << "its load given back";
}

// A root that names no game, or whose parts are not in the package, says so and closes the game.
TEST_F(CasinoScene, ARootThatCannotBeSetUpClosesTheGame) {
    const struct {
        int program;
        const char* report;
    } cases[] = {{501, "invalid kind: 7"}, {502, "could not be loaded"}};
    for (const auto& c : cases) {
        kx_main::SaveData().SetShortFlag(kAfterTheGame, 0);
        Open(c.program);
        ASSERT_TRUE(BackOnTheField()) << c.program;
        EXPECT_FALSE(casino::IsRunCasinoGame());
        EXPECT_THAT(TakeErrorText(), testing::HasSubstr(c.report));
        field.Step(3);
        EXPECT_FALSE(CasinoUx::Instance()) << c.program;
    }
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

// No fanfare leaves the music alone; a fanfare pauses it, and once the jingle and the few calls of grace after it are
// over the music comes back and the fanfare's flag goes down.
TEST(CasinoFanfare, PausesTheMusicOnlyForAJingle) {
    TestField field{"m01"};
    kxCScene& scene = mloop::GetMainScene();
    kx_menu::GetCmdEnvInfo().m_scene = &scene;
    field.Step(30);
    const bool playing = scene.IsBgmPlaying;
    CasinoCommon::InitMe();
    CasinoCommon::PlayMe(CasinoMeCall::DUMMY);
    EXPECT_FALSE(CasinoMeCall::mePlayed);
    EXPECT_EQ(scene.IsBgmPlaying, playing);

    CasinoCommon::PlayMe(CasinoMeCall::CASINO_FANFARE_MID);
    EXPECT_TRUE(CasinoMeCall::mePlayed);
    EXPECT_FALSE(CasinoCommon::IsMePlayEnd());
    int frames = 0;
    while (CasinoMeCall::mePlayed && frames < 900) {
        CasinoCommon::Update();
        field.Step();
        ++frames;
    }
    EXPECT_FALSE(CasinoMeCall::mePlayed);
    EXPECT_GE(frames, 10) << "not before the grace after the jingle";
    EXPECT_TRUE(CasinoCommon::IsMePlayEnd());
    EXPECT_EQ(kxplay::ReadState("locks"), "0") << "the jingle's block on input is lifted";
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

// A game's bank, as each game names and loads its own.
struct SomeGameSe : CasinoSeCall {
    static void Init(std::string name) {
        sndFileName = std::move(name);
        SndLoad();
    }
};

// The bank's id is shared by the three games: a game whose bank is missing, or one after the banks were freed, plays
// nothing rather than the effects of another game's freed bank.
TEST(CasinoSounds, AMissingOrFreedBankLeavesNoId) {
    TestField field{"m01"};
    CasinoSeCall::sndId = snd_mngr::CreateID(SND_PORT::ENEMY, 2);
    SomeGameSe::Init("EN_999");
    EXPECT_EQ(CasinoSeCall::sndId, SND_ID{});
    CasinoSeCall::sndId = snd_mngr::CreateID(SND_PORT::ENEMY, 2);
    CasinoSeCall::Clear();
    EXPECT_EQ(CasinoSeCall::sndId, SND_ID{});
}

}  // namespace
}  // namespace kx::test

namespace kx::test {
namespace {

class CasinoOnATallPhone : private ScreenShape, public CasinoGame {
protected:
    CasinoOnATallPhone() : ScreenShape({720, 1280}) {}
};

// On a phone taller than the interface, each game's root shows the shared menu background behind the game, whose
// picture fills the band above the interface, and it goes with the game.
TEST_F(CasinoOnATallPhone, EachGameShowsTheMenuBackgroundAboveIt) {
    const engine::Camera& camera = *App::cameraManager->menuBgCamera;
    for (const int program : {500, 501, 502}) {
        SCOPED_TRACE(program);
        kx_main::SaveData().SetShortFlag(kAfterTheGame, 0);
        if (program == 500) random->Give({0, 21}, {0, 0, 0});  // the reels' first faces
        ASSERT_NO_FATAL_FAILURE(StartGame(program, 10));
        ASSERT_TRUE(field.StepUntil([] { return CasinoUx::Instance() && CasinoUx::Instance()->IsSetupEnd(); }, 300));
        const Link<BackGroundUI> background = BackGroundUI::Instance();
        ASSERT_TRUE(background);
        const auto picture = background->object().GetInTree<engine::UISprite>();
        ASSERT_TRUE(picture) << "shown";
        EXPECT_TRUE(camera.object().activeInScene());
        EXPECT_FLOAT_EQ(camera.viewport.y + camera.viewport.height, 1.0f);
        const Rect drawn = DrawnRect(picture->object());
        EXPECT_GE(camera.WorldToViewportPoint({0.0f, drawn.yMax(), 0.0f}).y, 1.0f) << "up to the screen's top";
        casino::RequestClose();
        ASSERT_TRUE(field.StepUntil([] { return kx_main::SaveData().GetShortFlag(kAfterTheGame) == 1; }, 600));
        EXPECT_FALSE(background);
    }
}

}  // namespace
}  // namespace kx::test
