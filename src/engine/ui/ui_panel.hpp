#pragma once

#include <optional>

#include "engine/scene/object.hpp"

namespace engine {

/// A layer of widgets: all those below its object. It can cut them off at a rectangle.
class UIPanel : public Component {
public:
    enum class Clipping { None, HardClip };

    static void Describe(Class<UIPanel>& c);

    Clipping clipping = Clipping::None;
    Vec4 clipRange;  ///< centre x and y, width and height, in the panel's own space

    /// In world x and y; none without clipping.
    std::optional<Rect> worldClip() const;

    /// What the clipping panels on and above `object` leave to be seen and touched; none if there is no such panel.
    static std::optional<Rect> ClipOf(const Object& object);

private:
    void OnEnable() override;
    void OnDisable() override;
};

std::span<const EnumName<UIPanel::Clipping>> EnumNames(UIPanel::Clipping);

}  // namespace engine
