#pragma once

#include "engine/render/texture.hpp"

namespace engine {

/// A texture that is drawn into. Its storage is made on first use, and starts as transparent black.
class RenderTexture : public Texture {
public:
    /// A side is kept within 1 and Image::kLargestSide. `depthBits` is 0 for no depth buffer, 16 or 24.
    RenderTexture(int width, int height, int depthBits = 0);

    /// One from the pool, or a new one. What it shows is left over from its last use.
    static Ref<RenderTexture> GetTemporary(int width, int height, int depthBits = 0);
    static void ReleaseTemporary(const Ref<RenderTexture>& texture);

    int depthBits() const { return m_depthBits; }

    /// True from Create, or the first drawing into it, until Release.
    bool IsCreated() const { return m_created; }
    void Create() { m_created = true; }

    /// Frees the storage and forgets the picture. The texture can be used again.
    void Release();

    /// For the renderer: makes it OpenGL's framebuffer.
    void BindAsTarget();

private:
    int m_depthBits;
    bool m_created = false;
    gpu::Name m_framebuffer, m_depth;
};

}  // namespace engine
