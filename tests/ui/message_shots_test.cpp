#include "ui/message_fixture.hpp"

namespace kx::test {
namespace {

/// Pictures of the windows at a small and a tall screen, in build/<preset>/shots/, to be looked at.
class MessageShots : public MessageTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    MessageShots() : MessageTest(GetParam().first, GetParam().second) {}

    void Shot(std::string_view what) {
        game.Step(4);
        game.Screenshot(fmt::format("message_{}_{}x{}", what, GetParam().first, GetParam().second));
    }
};

TEST_P(MessageShots, Window) {
    MessageWindowUtility::Open(101, Style::MessageClick, Position::Lower);
    Shot("name_tab");
    MessageWindowUtility::Open(102, Style::MessageWithSelect2, Position::Lower);
    Shot("select2");
    MessageWindowUtility::Open(102, Style::MessageWithSelect3, Position::MiddleLower);
    const int captions[] = {60402, 60403, 60404};
    MessageWindowUtility::SetButtonString(Style::MessageWithSelect3, captions);
    Shot("select3");
    MessageWindowUtility::Open(100, Style::MessageWithSelect2, Position::Upper);
    Shot("select2_upper");
}

INSTANTIATE_TEST_SUITE_P(Sizes, MessageShots, testing::Values(std::pair(640, 960), std::pair(720, 1600)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

}  // namespace
}  // namespace kx::test
