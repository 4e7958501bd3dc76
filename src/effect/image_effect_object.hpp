#pragma once

#include <string_view>

#include "engine/render/material.hpp"
#include "engine/render/render_texture.hpp"
#include "port/types.hpp"

namespace kx {

/// Lower priorities run first.
enum class eIMAGE_EFF_PRI : int {
    PRI_DEFAULT,
    PRI_CROSS_FADE,
    PRI_MOTION_BLUR,
    PRI_SCRNEFF_FADE_STREATCH,
    PRI_SCRNEFF_FADE_SPIN,
    PRI_SCRNEFF_FADE_WHITE,
    PRI_SCRNEFF_FADE_BLUE,
};

/// A full-screen effect. Its user owns it, and it drops out of the manager's list when it is destroyed.
class ImageEffectObject : public engine::Linkable {
public:
    using Target = Ref<engine::RenderTexture>;

    ImageEffectObject(const ImageEffectObject&) = delete;
    ImageEffectObject& operator=(const ImageEffectObject&) = delete;
    virtual ~ImageEffectObject() = default;

    virtual void Enable(bool on) { enable = on; }
    /// Gives up the material for good: from then on the effect only copies.
    virtual void Release();
    virtual void RenderImage(const Target& source, const Target& destination) = 0;

    /// Enables and registers it, or disables and removes it.
    void SwitchOn(eIMAGE_EFF_PRI at);
    void SwitchOff();

    /// Made on first use, so that an effect can be built before the data is mounted. Null after Release.
    const Ref<engine::Material>& material();

    bool enable = false;
    eIMAGE_EFF_PRI priority = eIMAGE_EFF_PRI::PRI_DEFAULT;

protected:
    /// The name must be a literal.
    explicit ImageEffectObject(std::string_view shaderName) : m_shaderName(shaderName) {}

private:
    std::string_view m_shaderName;
    Ref<engine::Material> m_material;
};

}  // namespace kx
