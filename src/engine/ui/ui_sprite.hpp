#pragma once

#include "engine/ui/ui_atlas.hpp"
#include "engine/ui/ui_widget.hpp"

namespace engine {

/// One picture of an atlas, stretched to the widget's size. A name that the atlas lacks draws nothing.
class UISprite : public UIWidget {
public:
    static void Describe(Class<UISprite>& c);

    Link<UIAtlas> atlas;
    std::string spriteName;  ///< empty for the atlas's first picture

    /// The atlas's entry, or null.
    UIAtlas::Sprite* sprite() const;

    Ref<Texture> mainTexture() const override { return atlas ? atlas->texture : nullptr; }
    void MakePixelPerfect() override;
    void OnFill(UIGeometry& geometry) const override;

protected:
    void OnCreate() override;

private:
    bool SourceChanged() override;

    bool m_pixelPerfect = false;  // stored without a size of its own
    mutable int m_index = -1;     // where the name was last found
    std::tuple<const Texture*, Rect, Rect> m_source;
};

/// A sprite whose border keeps its thickness, down to the size at which only the border is left.
class UISlicedSprite : public UISprite {
public:
    static void Describe(Class<UISlicedSprite>& c);

    bool fillCenter() const { return m_fillCenter; }
    void set_fillCenter(bool fill);

    /// A sliced sprite has no size of its own, so this only rounds it.
    void MakePixelPerfect() override;
    void OnFill(UIGeometry& geometry) const override;

protected:
    /// Points on the diagonal of the nine cells, from the top left to the bottom right.
    using Corners = std::array<Vec2, 4>;

    // These need a sprite().

    /// The thickness of the left and top, and of the right and bottom border, as shares of the widget's size.
    std::pair<Vec2, Vec2> borders() const;
    Corners uvCorners() const;
    void FillCells(UIGeometry& geometry, const Corners& corners, bool withCenter) const;

private:
    bool m_fillCenter = true;
};

}  // namespace engine
