#pragma once

#include "engine/scene/object.hpp"

namespace kx {

/// Enables, darkens and switches the picture of one button object.
class ButtonUtility {
public:
    explicit ButtonUtility(engine::Object& button);

    void ChangeToDefaultSprite();
    void ChangeToSelectedSprite();
};

}  // namespace kx
