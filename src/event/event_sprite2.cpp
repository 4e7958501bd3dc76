/*
 * Turns a sprite's stored settings into a draw primitive. Draw sets the render state first and
 * then branches on the type: a screen sprite gets its vertices from AddCorners, while EST_PRIM
 * gets state and coordinate mode but no vertices.
 */
#include "event/event_sprite2.hpp"

#include "port/mg_def.hpp"
#include "port/mg_draw_manager.hpp"
#include "port/mg_draw_prim.hpp"
#include "port/mglib.hpp"

namespace kx {
namespace {

constexpr float kSmallestTurn = 1.401298e-22f;
// In the order of a strip. An upright rectangle needs only the first and the last.
constexpr glm::ivec2 kCorners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

}  // namespace

Ref<mgCDrawPrim> CEventSprite2::Draw() {
    mgCDrawManager& manager = mglib::mgGetDrawManager();
    const auto texture = mTexName.empty() ? nullptr : manager.GetTextureManager().GetTexture(mTexName, -1);
    const Ref<mgCDrawPrim> prim = manager.BeginDrawPrim();
    prim->DepthTestEnable(1);
    prim->DepthTest(0);
    prim->TextureMapEnable(texture ? 1 : 0);
    prim->AlphaBlendEnable(1);
    prim->AlphaBlend(mAlphab);
    prim->AlphaTestEnable(0);
    prim->Bilinear(1);

    if (mType == SPRITETYPE::EST_PRIM) {
        prim->DepthTest(2);
        prim->ZMask(1);
        prim->Bilinear(0);
        prim->Coord(mg_def::MG_COORD_PRIM);
    } else if (mType == SPRITETYPE::EST_SCREEN) {
        // The same flag picks the primitive type and goes to AddCorners, because the two must
        // agree: MG_SPRITE takes two opposite corners, the strip takes four.
        const bool rotated = std::abs(mRotz) > kSmallestTurn;
        prim->Coord(mg_def::MG_COORD_SCREEN);
        prim->Begin(rotated ? mg_def::MG_TRIANGLE_STRIP : mg_def::MG_SPRITE);
        if (texture) prim->Texture(texture);
        prim->Color(engine::ToInt(mColor.r), engine::ToInt(mColor.g), engine::ToInt(mColor.b), engine::ToInt(mColor.a));
        AddCorners(*prim, rotated, texture != nullptr);
        prim->End();
    } else {
        // A type without a shape switches itself off, so NormalDraw skips it until
        // SetDrawFlag(true).
        mDrawFlag = false;
    }
    return prim;
}

void CEventSprite2::AddCorners(mgCDrawPrim& prim, bool rotated, bool textured) const {
    const Vec2 size = Vec2(mScaleW, mScaleH) * Vec2(mPutSize);
    const float sine = std::sin(mRotz), cosine = std::cos(mRotz);
    for (const glm::ivec2 corner : kCorners) {
        if (!rotated && corner.x != corner.y) continue;
        const glm::ivec2 texel = mGetUV + corner * mGetSize;
        if (textured) prim.TextureCrd(texel.x, texel.y);
        // Offsets run from the centre, so mPos is the middle of the rectangle and the pivot of its
        // turn. A size of 64 by 32 puts corner (0, 0) at (-32, -16).
        const Vec2 offset = (Vec2(corner) - 0.5f) * size;
        prim.Vertex(std::trunc(mPos.x + offset.x * cosine - offset.y * sine),
                    std::trunc(mPos.y + offset.x * sine + offset.y * cosine));
    }
}

}  // namespace kx
