#include "engine/host/screen.hpp"
#include "engine/scene/scene.hpp"
#include "support/errors.hpp"

namespace {

class AfterEachTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        // The objects that a test made without an engine of its own go with it, as they would with its process.
        engine::scene::DestroyAll();
        // So does the size of screen that it chose, which the game reads as it boots.
        engine::screen::SetSize(engine::screen::kDefaultWidth, engine::screen::kDefaultHeight);
        engine::screen::SetRasterising(false);
        EXPECT_EQ(kx::test::TakeErrorText(), "") << "the engine reported errors that the test did not expect";
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new AfterEachTest);
    return RUN_ALL_TESTS();
}
