#pragma once

#include "engine/render/texture.hpp"
#include "engine/scene/object.hpp"

namespace engine {

/// A texture divided into named pictures. It sits on the root of a stored object, which sprites refer to.
class UIAtlas : public Component {
public:
    /// Rectangles are texture pixels from the top left. Sprites follow a change to them.
    struct Sprite {
        static void Describe(Class<Sprite>& c);

        std::string name;
        Rect outer;
        Rect inner;  ///< the part that a sliced sprite stretches
    };

    static void Describe(Class<UIAtlas>& c);

    Ref<Texture> texture;
    float pixelSize = 1.0f;  ///< layout units to a texture pixel
    std::vector<Sprite> spriteList;

    /// The empty name gives the first picture, an unknown one null.
    Sprite* GetSprite(std::string_view name);

    /// A pixel rectangle as texture coordinates, whose origin is the bottom left. Empty without a texture.
    Rect ToUV(const Rect& pixels) const;
};

}  // namespace engine
