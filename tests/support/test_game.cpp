/*
 * Boots the game and chooses its loop before the first frame runs.
 */
#include "support/test_game.hpp"

#include "app/boot.hpp"

namespace kx::test {

TestGame::TestGame(std::initializer_list<std::string_view> sets, KXLOOP loop) : TestEngine(sets) {
    BootGame();
    mloop::BootLoopNo = loop;
    Step();
}

}  // namespace kx::test
