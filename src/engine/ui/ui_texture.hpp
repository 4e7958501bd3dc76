#pragma once

#include "engine/ui/ui_widget.hpp"

namespace engine {

/// A whole texture, or a part of one, stretched to the widget's size. Without a texture it draws nothing.
class UITexture : public UIWidget {
public:
    static void Describe(Class<UITexture>& c);

    Ref<Texture> texture;  ///< null for the material's main texture
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    Ref<Texture> mainTexture() const override { return texture ? texture : UIWidget::mainTexture(); }
    void MakePixelPerfect() override;
    void OnFill(UIGeometry& geometry) const override;

private:
    bool SourceChanged() override;

    std::pair<const Texture*, Rect> m_source;
};

}  // namespace engine
