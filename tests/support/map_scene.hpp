#pragma once

#include "port/types.hpp"
#include "support/test_game.hpp"

namespace kx {
class CCharacter2;
}

namespace kx::test {

/// The booted game with as much of a field as a change of map needs: the map table, the scene's stacks, a camera and
/// a player without a model.
class MapScene {
public:
    MapScene(std::initializer_list<std::string_view> sets = {});

    /// False when the jump is refused or never ends.
    bool Jump(const std::string& mapName);
    /// Draws the map for one frame and steps the game.
    void DrawFrame();

    TestGame game;
    kxCScene& scene;
    Ref<CCharacter2> player;
};

}  // namespace kx::test
