/*
 * Looks up a material's values, with a fallback for those it lacks: a vector comes from the
 * shader's defaults if they have it. A texture's scale and offset share one vector under an id
 * derived from the texture's, scale in x and y, offset in z and w.
 */
#include "engine/render/material.hpp"

namespace engine {

Material::Material(Ref<Shader> shader) : shader(shader) {
    if (shader) name = shader->name;
}

Ref<Material> Material::Create(std::string_view shaderName) {
    Ref<Shader> shader = Shader::Find(shaderName);
    // An unknown name is only reported; the caller still gets a material, one without a shader.
    if (!shader) ReportError(Shader::PathOf(shaderName), "no such shader");
    return MakeRef<Material>(shader);
}

Ref<Material> Material::Clone() const { return MakeRef<Material>(*this); }

int Material::renderQueue() const {
    // Any negative queue counts as unset, so the shader's queue is looked up at each call and
    // follows a change of shader.
    if (m_renderQueue >= 0) return m_renderQueue;
    return shader ? shader->renderQueue : Shader::kOpaqueQueue;
}

bool Material::HasProperty(PropertyId id) const { return Contains(id) || (shader && shader->defaults.Contains(id)); }

Vec4 Material::GetVector(PropertyId id) const {
    const Vec4* value = FindVector(id);
    if (!value && shader) value = shader->defaults.FindVector(id);
    return value ? *value : Vec4();
}

Mat4 Material::GetMatrix(PropertyId id) const {
    const Mat4* value = FindMatrix(id);
    return value ? *value : Mat4();
}

Ref<Texture> Material::GetTexture(PropertyId id) const {
    const Ref<Texture>* value = FindTexture(id);
    return value ? *value : nullptr;
}

Vec4 Material::GetTextureTransform(PropertyId id) const {
    const Vec4* value = FindVector(id.TextureTransform());
    return value ? *value : Shader::kPlainTextureTransform;
}

Vec2 Material::GetTextureScale(PropertyId id) const { return Vec2(GetTextureTransform(id)); }

Vec2 Material::GetTextureOffset(PropertyId id) const {
    const Vec4 transform = GetTextureTransform(id);
    return {transform.z, transform.w};
}

void Material::SetTextureScale(PropertyId id, Vec2 scale) {
    // The other half is read back and written again: a scale of (2, 2) over a stored (1, 1, 0.5,
    // 0) gives (2, 2, 0.5, 0).
    SetVector(id.TextureTransform(), Vec4(scale, GetTextureOffset(id)));
}

void Material::SetTextureOffset(PropertyId id, Vec2 offset) {
    SetVector(id.TextureTransform(), Vec4(GetTextureScale(id), offset));
}

}  // namespace engine
