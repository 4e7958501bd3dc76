#include "support/errors.hpp"

namespace {

class UnexpectedErrorCheck : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        EXPECT_EQ(kx::test::TakeErrorText(), "") << "the engine reported errors that the test did not expect";
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedErrorCheck);
    return RUN_ALL_TESTS();
}
