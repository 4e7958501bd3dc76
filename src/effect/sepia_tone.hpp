#pragma once

#include "effect/image_effect_object.hpp"

namespace kx {

/// The image effect that turns the picture brown.
class SepiaTone : public ImageEffectObject {
public:
    SepiaTone() : ImageEffectObject("Hidden/Sepiatone Effect") {}
    void RenderImage(const Target& source, const Target& destination) override;
};

}  // namespace kx
