#pragma once

#include <utility>

namespace engine::gpu {

/// Owns one OpenGL object. It is empty until one is made, which needs the context.
class Name {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    Name() = default;
    explicit Name(Kind kind);
    Name(Name&& other) noexcept { Swap(other); }
    Name& operator=(Name other) noexcept {
        Swap(other);
        return *this;
    }
    ~Name();

    explicit operator bool() const { return m_id != 0; }
    unsigned id() const { return m_id; }

private:
    void Swap(Name& other) {
        std::swap(m_kind, other.m_kind);
        std::swap(m_id, other.m_id);
    }

    Kind m_kind = Kind::Texture;
    unsigned m_id = 0;
};

/// Vertices and indices as OpenGL holds them.
struct Geometry {
    Name vertexArray, vertices, indices;
};

}  // namespace engine::gpu
