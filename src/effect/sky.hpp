#pragma once

#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"
#include "port/types.hpp"

// The components of a map's sky, which CMapSky feeds each frame.
namespace kx {

/// Fills the view behind everything with a gradient.
class SkyFarthestPlate : public engine::Component {
public:
    Link<engine::Camera> camera_to_look_at;
    Color zenith_color, horizon_color;
};

/// Keeps its object round the camera.
class SkyDome : public engine::Component {
public:
    Link<engine::Object> followTarget;
};

/// Tints a layer of clouds with a weighted mix of colours.
class SkyCloudsColors : public engine::Component {
public:
    struct ColorAndWeight {
        Color color;
        float weight = 0.0f;
    };

    std::vector<ColorAndWeight> colorAndWeight;
    Color lightColor = engine::kWhite;
};

}  // namespace kx
