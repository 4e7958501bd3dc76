#pragma once

#include "engine/render/gpu.hpp"

namespace engine::gpu {

enum Attribute : unsigned { kPosition, kNormal, kUv, kColor };

/// Where a draw's property values come from; the first block that has one wins. Any may be null.
struct PropertySources {
    std::array<const PropertyBlock*, 3> blocks;

    template <class T>
    const T* Find(const T* (PropertyBlock::*find)(PropertyId) const, PropertyId id) const {
        for (const PropertyBlock* block : blocks) {
            if (const T* value = block ? (block->*find)(id) : nullptr) return value;
        }
        return nullptr;
    }
};

/// A linked GLSL program that feeds its own uniforms.
class Program {
public:
    /// Throws Error with the compiler's message.
    explicit Program(const std::string& source);

    void Use(const Matrices& matrices, const PropertySources& sources);

private:
    struct Uniform {
        PropertyId id;
        int location;
    };

    void FindUniforms();
    void SendMatrices(const Matrices& matrices) const;
    void SendFog() const;

    Name m_program;
    int m_objectToClip, m_objectToView, m_objectToWorld, m_fog, m_fogColor;
    std::vector<Uniform> m_vectors, m_matrices, m_textures;
};

}  // namespace engine::gpu
