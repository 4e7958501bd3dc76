#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class Texture;

/// The name of a shader property, such as "_TintColor". Made from the text wherever one is wanted; code that runs for
/// every material in every frame keeps one in a local static instead.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    /// The vector that holds the scale (xy) and offset (zw) of the texture of this name: the name plus "Transform".
    PropertyId TextureTransform() const;

    const std::string& name() const { return *m_name; }
    bool operator==(const PropertyId&) const = default;

private:
    const std::string* m_name;  // interned
};

/// Shader values by name. Colours and single numbers are vectors; a number is the x of one.
class PropertyBlock {
public:
    void SetVector(PropertyId id, Vec4 value);
    void SetColor(PropertyId id, Color value) { SetVector(id, value.vector()); }
    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0.0f, 0.0f, 0.0f}); }
    void SetMatrix(PropertyId id, const Mat4& value);
    void SetTexture(PropertyId id, Ref<Texture> value);
    void Clear();

    /// Null for what was not set.
    const Vec4* FindVector(PropertyId id) const;
    const Mat4* FindMatrix(PropertyId id) const;
    const Ref<Texture>* FindTexture(PropertyId id) const;

    bool Contains(PropertyId id) const { return FindVector(id) || FindTexture(id) || FindMatrix(id); }

    template <class T>
    using Values = std::vector<std::pair<PropertyId, T>>;
    const Values<Ref<Texture>>& textures() const { return m_textures; }

private:
    Values<Vec4> m_vectors;
    Values<Mat4> m_matrices;
    Values<Ref<Texture>> m_textures;
};

}  // namespace engine
