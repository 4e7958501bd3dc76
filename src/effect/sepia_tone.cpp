/*
 * Copies the source picture to the destination through the effect's own material.
 */
#include "effect/sepia_tone.hpp"

#include "engine/render/graphics.hpp"

namespace kx {

void SepiaTone::RenderImage(const Target& source, const Target& destination) {
    engine::graphics::Blit(source, destination, material());
}

}  // namespace kx
