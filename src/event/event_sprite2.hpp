/*
 * Stores what a script sets for one sprite; the setters only record values, which take effect when
 * Draw reads them. A fresh or reinitialized sprite has type EST_NON and its draw flag off, so it
 * needs both SetSpriteType and SetDrawFlag(true) before NormalDraw builds a shape.
 */
#pragma once

#include <string>

#include "port/types.hpp"

namespace kx {

class mgCDrawPrim;

/// A picture that an event script places on the screen.
class CEventSprite2 : public engine::Linkable {
public:
    enum class SPRITETYPE : int { EST_NON = -1, EST_SCREEN, EST_PRIM, EST_MAX };

    void Initialize() { *this = {}; }
    void SetTexture(std::string name, int block) { mTexName = std::move(name), mTexb = block; }
    void SetSpriteType(SPRITETYPE type) { mType = type; }
    SPRITETYPE GetSpriteType() const { return mType; }
    void SetPosition(Vec3 position) { mPos = position; }
    Vec3 GetPosition() const { return mPos; }
    void SetScale(float horizontal, float vertical) { mScaleW = horizontal, mScaleH = vertical; }
    float GetScaleW() const { return mScaleW; }
    float GetScaleH() const { return mScaleH; }
    void SetRotZ(float angle) { mRotz = angle; }
    float GetRotZ() const { return mRotz; }
    void SetColor(Vec4 color) { mColor = color; }
    Vec4 GetColor() const { return mColor; }
    void SetPutSize(int width, int height) { mPutSize = {width, height}; }
    // The source area in texels. AddCorners adds the size to the start for the far corner, so u 16
    // with width 32 ends at 48.
    void SetUvSize(int u, int v, int width, int height) { mGetUV = {u, v}, mGetSize = {width, height}; }
    void SetAlphaBlend(int mode) { mAlphab = mode; }
    void SetDrawFlag(bool flag) { mDrawFlag = flag; }

    void NormalDraw() {
        if (mDrawFlag) Draw();
    }
    /// Builds the sprite's primitive. Nothing submits that, so it never reaches the screen.
    Ref<mgCDrawPrim> Draw();

private:
    void AddCorners(mgCDrawPrim& prim, bool rotated, bool textured) const;

    std::string mTexName;  // empty for a plain rectangle
    Vec3 mPos;
    Vec4 mColor{kFullIntensity};
    // In radians, as it goes straight to std::sin and std::cos.
    float mRotz = 0.0f;
    float mScaleW = 1.0f, mScaleH = 1.0f;
    // mPutSize is multiplied by the scale: 64 wide at scale 0.5 is drawn 32 wide.
    glm::ivec2 mPutSize, mGetUV, mGetSize;
    SPRITETYPE mType = SPRITETYPE::EST_NON;
    int mTexb = -1;
    int mAlphab = 1;
    bool mDrawFlag = false;
};

}  // namespace kx
