#pragma once

#include "engine/render/render_texture.hpp"
#include "engine/scene/component.hpp"
#include "port/types.hpp"

namespace kx {

/// Runs the full-screen image effects over what the scene's cameras drew.
class ImageEffectManager : public engine::Component {
public:
    static void Create(engine::Object* parent);
    /// Null before it is created.
    static Link<ImageEffectManager> GetInstance() { return instance; }

    /// What the scene's cameras draw into.
    Ref<engine::RenderTexture> renderTarget;

private:
    static inline Link<ImageEffectManager> instance;
};

}  // namespace kx
