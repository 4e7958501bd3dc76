#pragma once

#include "engine/render/material.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_geometry.hpp"

namespace engine {

/// Anything that the toolkit draws. Its object's local x and y scale is its size.
///
/// Of two widgets the one at the lower world z is on top; at equal z, the one of higher depth; then the later made.
class UIWidget : public Component {
public:
    enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    static void Describe(Class<UIWidget>& c);

    Color color = kWhite;
    Pivot pivot = Pivot::Center;  ///< the point of the widget that lies at its object's origin
    int depth = 0;
    bool visible = true;
    Ref<Material> material;  ///< null for the toolkit's own

    float alpha() const { return color.a; }
    void set_alpha(float alpha) { color.a = alpha; }

    /// How far along the widget the pivot lies, from 0 to 1 rightwards and downwards.
    Vec2 pivotFraction() const;

    /// The extent before scaling.
    virtual Vec2 relativeSize() const { return Vec2(1.0f); }

    /// The extent in the space of the widget's object, with the pivot at the origin.
    Rect localRect() const;

    virtual Ref<Texture> mainTexture() const { return material ? material->mainTexture() : nullptr; }

    /// Gives the widget the size of its picture.
    virtual void MakePixelPerfect() {}

    /// Appends the widget's quads.
    virtual void OnFill(UIGeometry& geometry) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// For a subclass whose own state changed: has OnFill called again.
    void MarkAsChanged() { m_changed = true; }

    /// Asked once a frame: whether an atlas, font or texture changed since the last time.
    virtual bool SourceChanged() { return false; }

    /// Sets the local x and y scale.
    void SetSize(Vec2 size);

private:
    friend class UIDrawList;

    bool m_changed = true;
};

std::span<const EnumName<UIWidget::Pivot>> EnumNames(UIWidget::Pivot);

}  // namespace engine
