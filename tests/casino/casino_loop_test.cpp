#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "casino/casino.hpp"
#include "casino/casino_common.hpp"
#include "engine/render/camera.hpp"
#include "save/kx_save_data.hpp"
#include "script/script_func.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"

namespace kx::test {
namespace {

constexpr int kAfterTheGame = 62;  // the short flag that the test town's event sets once the game is over

// A close asked for in the game's first frame still fades the screen out over its 10 frames before the game ends, and
// the field's camera comes back in the frame that ends it.
TEST(CasinoLoop, ACloseFadesOutBeforeTheGameEnds) {
    TestField field{"m01"};
    // As the game's scene has faded in.
    mloop::GetMainScene().FadeIn(1);
    field.Step(2);
    AppCameraManager& cameras = *App::cameraManager;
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
        EXPECT_TRUE(cameras.mainCamera->orthographic) << "the casino's camera stays while the screen fades, " << frames;
        field.Step();
        ++frames;
    }
    EXPECT_GE(frames, 10);
    EXPECT_LE(frames, 12);
    EXPECT_FALSE(cameras.mainCamera->orthographic) << "restored in the frame the game ended";
    EXPECT_FALSE(casino::IsRunCasinoGame());
    EXPECT_EQ(casino::Step(), casino::STEP::FadeOut) << "kept until the next game";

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
    TestField field{"m01", 0, {"casino_loop"}};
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
