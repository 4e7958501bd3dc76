#pragma once

#include "engine/scene/component.hpp"

namespace kx {

/// The display that shows while the game loads.
class LoadingIcon : public engine::Component {
public:
    static bool IsRender();
    /// For a change of language.
    static void Reload();
};

}  // namespace kx
