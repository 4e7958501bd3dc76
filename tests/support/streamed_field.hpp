#pragma once

#include "support/map_scene.hpp"

namespace kx::test {

/// A scene whose streamed field is stepped and drawn as the field loop does it. Jump to a block first.
struct StreamedField : MapScene {
    explicit StreamedField(std::initializer_list<std::string_view> sets = {});

    void DrawField();
    void Run(int frames);
};

}  // namespace kx::test
