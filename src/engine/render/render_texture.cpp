/*
 * Gives a texture a framebuffer, made when it is first bound as a target, and keeps a small pool
 * of idle ones for reuse. A pooled texture keeps its storage, so taking one out again avoids
 * making it anew.
 */
#include "engine/render/render_texture.hpp"

#include <GLES3/gl3.h>

#include "engine/render/canvas.hpp"

namespace engine {
namespace {

constexpr std::size_t kMostPooled = 8;

struct Pool {
    std::vector<Ref<RenderTexture>> idle;  // oldest first
};

int FitSide(int side) { return std::clamp(side, 1, Image::kLargestSide); }

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(WithoutPixels(), FitSide(width), FitSide(height)), m_depthBits(depthBits) {}

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits) {
    auto& idle = Immortal<Pool>().idle;
    const auto match = std::find_if(idle.begin(), idle.end(), [&](const Ref<RenderTexture>& texture) {
        return texture->width() == width && texture->height() == height && texture->depthBits() == depthBits;
    });
    if (match == idle.end()) return MakeRef<RenderTexture>(width, height, depthBits);
    // Only an exact match in size and depth will do. It leaves the pool while in use, so no two
    // callers get the same one.
    Ref<RenderTexture> texture = *match;
    idle.erase(match);
    return texture;
}

void RenderTexture::ReleaseTemporary(const Ref<RenderTexture>& texture) {
    auto& idle = Immortal<Pool>().idle;
    // A second entry for the same texture would let it be handed out twice.
    if (!texture || std::find(idle.begin(), idle.end(), texture) != idle.end()) return;
    if (idle.size() == kMostPooled) idle.erase(idle.begin());
    idle.push_back(texture);
}

void RenderTexture::Release() {
    m_created = false;
    // Without a framebuffer, the next BindAsTarget builds and clears everything again.
    m_framebuffer = {};
    m_depth = {};
    m_texture = {};
    canvas::Forget(*this);
}

void RenderTexture::BindAsTarget() {
    if (m_framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.id());
        return;
    }
    // Comes before the framebuffer is set up, which attaches m_texture by its id.
    Bind();
    m_framebuffer = gpu::Name(gpu::Name::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture.id(), 0);
    if (m_depthBits > 0) {
        m_depth = gpu::Name(gpu::Name::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depth.id());
        glRenderbufferStorage(GL_RENDERBUFFER, m_depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, width(),
                              height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth.id());
    }
    // glClear leaves the depth buffer alone while depth writes are off, and an earlier draw may
    // have turned them off.
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine
