/*
 * Blacks out the screen around a circle by drawing a black ring whose hole is the spot. While the
 * flag is set, Draw queues an overlay that holds copies of the origin and radius, so later changes
 * do not affect a frame already queued. The work texture is managed separately and plays no part
 * in the drawing.
 */
#include "effect/spot.hpp"

#include "effect/image_effect_cameras.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/immediate.hpp"
#include "port/mglib.hpp"
#include "port/utility.hpp"

namespace kx {
namespace {

constexpr int kSegments = 64;
constexpr int kWorkTextureBits = 32;

void DrawSurround(const Ref<engine::Material>& material, Vec2 origin, float radius) {
    namespace immediate = engine::immediate;
    const Rect area = Utility::useScreenRect();
    const Vec2 screen(engine::screen::Width(), engine::screen::Height());
    // No pixel is farther from the origin than the origin's length plus the screen's diagonal. The
    // surplus also covers the straight edges between segments, which cut slightly inside the
    // circle.
    const float beyondScreen = radius + glm::length(origin) + 2.0f * glm::length(screen);

    immediate::SetMaterial(material);
    immediate::PushMatrix();
    immediate::LoadOrtho();
    immediate::Begin(immediate::Mode::TriangleStrip);
    immediate::Color(engine::kBlack);
    for (int i = 0; i <= kSegments; ++i) {
        // The remainder makes the last pair of vertices exactly equal to the first, so that the
        // ring closes without a gap.
        const float angle = mg_calc::PI2 * static_cast<float>(i % kSegments) / kSegments;
        for (const float distance : {radius, beyondScreen}) {
            const Vec2 pixel = origin + Vec2(std::sin(angle), std::cos(angle)) * distance;
            // Pixels count downwards but the orthographic view upwards: with a full area 720 high,
            // pixel 180 becomes 0.75.
            immediate::Vertex({(pixel.x - area.x) / area.width, (screen.y - pixel.y - area.y) / area.height, 0.0f});
        }
    }
    immediate::End();
    immediate::PopMatrix();
}

}  // namespace

void Cspot::SetWorkTexture(int tb) {
    if (tb < 0) return;
    mTexb = tb;
    mgCTextureManager& textures = mglib::mgGetTextureManager();
    textures.DeleteBlock(tb);
    textures.EnterTexture(tb, "spot_work", BytePtr::Null, engine::screen::Width(), engine::screen::Height(),
                          kWorkTextureBits);
}

void Cspot::Clear() {
    mglib::mgGetTextureManager().DeleteBlock(mTexb);
    mFlag = false;
}

void Cspot::Draw() const {
    if (!mFlag) return;
    // A negative radius, such as the initial -1, counts as 0 and leaves the whole screen black.
    ImageEffectDraw::AddOverlay([origin = mOrigin, radius = std::max(mRadius, 0.0f)](const auto& material) {
        DrawSurround(material, origin, radius);
    });
}

}  // namespace kx
