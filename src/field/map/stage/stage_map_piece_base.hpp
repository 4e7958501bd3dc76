#pragma once

#include "engine/scene/object.hpp"
#include "port/types.hpp"

namespace kx {

/// The engine's side of a part or a piece: a node of the map's scene.
class StageMapObject : public engine::Linkable {
public:
    explicit StageMapObject(engine::Object& object) : node(&object), nodeParent(object.parent()) {}
    StageMapObject(const StageMapObject&) = delete;

    /// The child of exactly that name, which is never read as a path; or null.
    static Link<engine::Object> FindChild(const engine::Object& parent, std::string_view name);

    Link<engine::Object> node;
    /// Its parent when it was bound.
    Link<engine::Object> nodeParent;
};

/// Shows the renderers at and below a node in the frames in which it is drawn, tinted with the scene's light. A
/// material whose name holds "__c0" takes the light-off colour, one with "__t" the environment's, others the ambient.
class StageMapPieceBase : public StageMapObject {
public:
    explicit StageMapPieceBase(engine::Object& object);
    ~StageMapPieceBase();

    bool hasMaterialList() const { return static_cast<bool>(lightColorSetter); }
    /// Whether the node or one above it carries an animation.
    static bool HasAnimation(const engine::Object& object);

    /// Takes the current light colours, and the shaders that its alpha calls for.
    void SetLightColor();
    /// Marks it as drawn in this frame.
    void Draw(bool shown = true, float alpha = 1.0f) { draw = shown, globalAlpha = ownAlpha = alpha; }
    /// The alpha it was last drawn with.
    float DrawnAlpha() const { return globalAlpha; }
    /// Draws it no more than `alpha` in this frame's picture, with the shaders that calls for, if it is shown in it:
    /// once the frame's end has shown what was drawn, and before the frame's tints are laid on. What only adds light,
    /// as the pool a lamp casts on the ground, hides nothing and keeps the alpha it was drawn with. At 0 it is taken
    /// out of the picture, but for what only adds light.
    void DrawFaint(float alpha);
    /// How faint it is to be drawn in this frame's picture, from 1 (whole) down to `faintest`, given whether it stands
    /// before one kept in sight now: it fades out over a few frames once it does, and back in over more once it has
    /// stood clear for a while, so that a thing on the edge of a line of sight, as a house behind one who sways by its
    /// wall, does not flicker. After a `cut` of the camera, or once it has moved, it is drawn at once as it stands.
    float FaintInSight(bool between, bool cut, float faintest);
    /// Whether it is faint only for having stood before one kept in sight a few frames ago, fading back in.
    bool FadingBack() const { return faintness > 0.0f && !inSight; }
    /// At the end of the frame: shows it if it was drawn, and takes the mark away.
    void DrawUpdate();

private:
    class LightColorSetter;

    void CreateMaterialList();
    /// The shaders that its alpha calls for, and the alpha for its tint.
    void ApplyAlpha();

    bool draw = false;
    bool shownNow = false;  // drawn in this frame, as its end shows it
    float globalAlpha = 1.0f;
    float ownAlpha = 1.0f;   // as the game drew it, before it was drawn faint to see through it
    float faintness = 0.0f;  // 0 drawn whole, 1 drawn as faint as a thing in sight is
    int faintFor = 0;        // frames for which it stays as faint as it is after it last stood in sight
    bool inSight = false;    // whether it stood before one kept in sight in the last picture
    Vec3 faintAt{0.0f};      // where it stood in the world then
    bool translucentShaders = false;
    /// Null without any material.
    Ref<LightColorSetter> lightColorSetter;
};

// These have no game piece to answer to, and are drawn whenever their map is.
using StageMapTreePiece = StageMapPieceBase;
using StageMapGrassPiece = StageMapPieceBase;
using StageWorldMapPiece = StageMapPieceBase;

}  // namespace kx
