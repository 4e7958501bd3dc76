#pragma once

#include "engine/render/renderer.hpp"
#include "port/types.hpp"

// Components that give every material below some named objects of the scene another shader, in the update after
// `inject` is set.
namespace kx {

/// Also does so by itself, in its 31st update.
class InjectShader : public engine::Component {
public:
    static void Describe(engine::Class<InjectShader>& c);

    bool inject = false;
    Ref<engine::Shader> myShader;

private:
    void OnUpdate() override;

    int frame = 0;
};

/// Sets off its object's InjectShader in its eleventh update.
class InitiateShaderReplacement : public engine::Component {
    void OnUpdate() override;

    int frame = 0;
    bool initialised = false;
};

/// Tints the fog to match.
class InjectSepia : public engine::Component {
public:
    static void Describe(engine::Class<InjectSepia>& c) { c.Field("inject", &InjectSepia::inject); }

    bool inject = false;

private:
    void OnStart() override { sepiaShader = engine::Shader::Find("Custom/Sepia"); }
    void OnUpdate() override;

    Ref<engine::Shader> sepiaShader;
};

/// Greys the fog too, and leaves the player in colour.
class InjectMonochrome : public engine::Component {
public:
    static void Describe(engine::Class<InjectMonochrome>& c) { c.Field("inject", &InjectMonochrome::inject); }

    bool inject = false;

private:
    void OnStart() override { monochromeShader = engine::Shader::Find("Custom/Monochrome"); }
    void OnUpdate() override;

    Ref<engine::Shader> monochromeShader;
};

/// Also dims the materials, and keeps telling them where the player is.
class InjectLighting : public engine::Component {
public:
    static void Describe(engine::Class<InjectLighting>& c);

    bool inject = false;
    Ref<engine::Shader> myShader;

private:
    void OnUpdate() override;

    int timer = 0;
    engine::Renderer::Materials material_list;
};

}  // namespace kx
