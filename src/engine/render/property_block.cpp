/*
 * Stores shader values in one short list for each kind, searched from the front by PropertyId.
 * Names are interned, so two ids are equal exactly when their pointers are, and no text is
 * compared in the search.
 */
#include "engine/render/property_block.hpp"

namespace engine {
namespace {

struct Names {
    std::set<std::string, std::less<>> all;
};

template <class T>
const T* Find(const PropertyBlock::Values<T>& values, PropertyId id) {
    for (const auto& [key, value] : values) {
        if (key == id) return &value;
    }
    return nullptr;
}

template <class T>
void Set(PropertyBlock::Values<T>& values, PropertyId id, T value) {
    // The cast is sound because `values` itself is not const here; only Find's return type adds
    // it.
    if (const T* known = Find(values, id)) {
        *const_cast<T*>(known) = std::move(value);
    } else {
        values.emplace_back(id, std::move(value));
    }
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
    auto& names = Immortal<Names>().all;
    const auto known = names.find(name);
    // Elements of a std::set stay where they are when others are added, so the pointer keeps its
    // meaning. A string is built only for a name not seen before.
    m_name = &*(known != names.end() ? known : names.emplace(name).first);
}

PropertyId PropertyId::TextureTransform() const { return name() + "Transform"; }

void PropertyBlock::SetVector(PropertyId id, Vec4 value) { Set(m_vectors, id, value); }
void PropertyBlock::SetMatrix(PropertyId id, const Mat4& value) { Set(m_matrices, id, value); }
void PropertyBlock::SetTexture(PropertyId id, Ref<Texture> value) { Set(m_textures, id, std::move(value)); }

void PropertyBlock::Clear() {
    m_vectors.clear();
    m_matrices.clear();
    m_textures.clear();
}

const Vec4* PropertyBlock::FindVector(PropertyId id) const { return Find(m_vectors, id); }
const Mat4* PropertyBlock::FindMatrix(PropertyId id) const { return Find(m_matrices, id); }
const Ref<Texture>* PropertyBlock::FindTexture(PropertyId id) const { return Find(m_textures, id); }

}  // namespace engine
