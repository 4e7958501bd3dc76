/*
 * Creates and deletes single OpenGL objects, choosing the call by the kind stored beside the id.
 */
#include "engine/render/gpu_name.hpp"

#include <GLES3/gl3.h>

namespace engine::gpu {

Name::Name(Kind kind) : m_kind(kind) {
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &m_id); break;
        case Kind::Buffer: glGenBuffers(1, &m_id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &m_id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &m_id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &m_id); break;
        case Kind::Program: m_id = glCreateProgram(); break;
    }
}

Name::~Name() {
    // An empty or moved-from name has id 0 and makes no OpenGL call, so it may be destroyed
    // without a context. Otherwise the kind must still be the one it was created with, since ids
    // of different kinds can be equal.
    if (!m_id) return;
    switch (m_kind) {
        case Kind::Texture: glDeleteTextures(1, &m_id); break;
        case Kind::Buffer: glDeleteBuffers(1, &m_id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &m_id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &m_id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_id); break;
        case Kind::Program: glDeleteProgram(m_id); break;
    }
}

}  // namespace engine::gpu
