#include "app/app.hpp"
#include "app/game_delta_frame.hpp"
#include "battle/present/btl_mess.hpp"
#include "engine/core/clock_restart.hpp"
#include "engine/core/random.hpp"
#include "engine/core/report_places.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/scene.hpp"
#include "support/errors.hpp"

namespace {

class AfterEachTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        // The objects that a test made without an engine of its own go with it, as they would with its process.
        engine::scene::DestroyAll();
        // So do the clock's time and rate, which a test may have run on or set, the fixed rate that a booted game
        // chose, the frame timing read from them and the battle's waits scaled by that, and the shared random draws.
        engine::clock::Restart();
        kx::App::FixedFrameRate = 0;
        kx::GameDeltaFrame::Restart();
        kx::btl_mess::ForgetScaledWaits();
        engine::Random::Shared() = engine::Random{};
        // So does the size of screen that it chose, which the game reads as it boots.
        engine::screen::SetSize(engine::screen::kDefaultWidth, engine::screen::kDefaultHeight);
        engine::screen::SetRasterising(false);
        // Reports name places as given until a test mounts the game's files again.
        engine::SetPlaceSpeller(nullptr);
        EXPECT_EQ(kx::test::TakeErrorText(), "") << "the engine reported errors that the test did not expect";
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new AfterEachTest);
    return RUN_ALL_TESTS();
}
