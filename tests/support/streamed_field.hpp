#pragma once

#include "support/test_game.hpp"

namespace kx {
class CCharacter2;
class kxCScene;
}  // namespace kx

namespace kx::test {

/// The booted game with a player on the streamed field, stepped and drawn as the field loop does it.
struct StreamedField {
    explicit StreamedField(std::initializer_list<std::string_view> sets = {});

    /// Returns once the first blocks stand.
    void Enter(std::string_view block);
    void Draw();
    void Run(int frames);

    TestGame game;
    kxCScene& scene;
    engine::Ref<CCharacter2> player;
};

}  // namespace kx::test
