#pragma once

#include "engine/ui/ui_sprite.hpp"
#include "port/types.hpp"

namespace kx {

/// A sliced sprite whose centre is tiled. It never shrinks below its borders, and grows away from its pivot instead.
class UITiledAndSlicedSprite : public engine::UISlicedSprite {
public:
    void OnFill(engine::UIGeometry& geometry) const override;

private:
    void FillUntextured(engine::UIGeometry& geometry) const;
    void FillInner(engine::UIGeometry& geometry, Vec2 topLeft, Vec2 bottomRight) const;
};

}  // namespace kx
