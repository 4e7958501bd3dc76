#pragma once

#include "engine/render/shader.hpp"
#include "engine/render/texture.hpp"

namespace engine {

/// A shader with values for its properties. Values outlast a change of shader.
class Material : public Asset, public PropertyBlock {
public:
    /// Named like the shader. Without a shader it draws in magenta.
    explicit Material(Ref<Shader> shader = nullptr);

    /// A material of the shader of that name. A name that no shader has is reported.
    static Ref<Material> Create(std::string_view shaderName);

    Ref<Material> Clone() const;

    /// The shader's queue, until one is set. Setting -1 returns to the shader's.
    int renderQueue() const;
    void set_renderQueue(int queue) { m_renderQueue = queue; }

    /// Whether the shader declares the property, or the material was given a value for it.
    bool HasProperty(PropertyId id) const;

    /// The material's value, else the shader's, else zero (the identity for a matrix, null for a texture).
    Vec4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id) const { return Color::FromVector(GetVector(id)); }
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Mat4 GetMatrix(PropertyId id) const;
    Ref<Texture> GetTexture(PropertyId id) const;

    /// A texture is sampled at uv x scale + offset.
    Vec2 GetTextureScale(PropertyId id) const;
    Vec2 GetTextureOffset(PropertyId id) const;
    void SetTextureScale(PropertyId id, Vec2 scale);
    void SetTextureOffset(PropertyId id, Vec2 offset);

    Ref<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void set_mainTexture(Ref<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    Color color() const { return GetColor("_Color"); }
    void set_color(Color color) { SetColor("_Color", color); }

    Ref<Shader> shader;

    /// Draws both faces, whatever the shader culls.
    bool twoSided = false;

private:
    Vec4 GetTextureTransform(PropertyId id) const;

    int m_renderQueue = -1;
};

}  // namespace engine
