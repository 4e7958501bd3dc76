/*
 * Turns targets, geometry and materials into OpenGL calls. `Bind` picks the framebuffer and
 * remembers the viewport in shared state, where `Clear` finds it again. The upload functions
 * create a geometry's buffers on first use and record their layout in its vertex array, which is
 * all that `Draw` has to bind later. Each draw sets the blend, depth and cull state it needs
 * instead of restoring what was there before, so code that depends on such state must set it
 * itself.
 */
#include "engine/render/gpu.hpp"

#include <GLES3/gl3.h>

#include "engine/host/screen.hpp"
#include "engine/render/gpu_program.hpp"

namespace engine::gpu {
namespace {

struct State {
    PropertyId mainTexture = "_MainTex";
    glm::ivec4 viewport;
};

void SetEnabled(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void SetBlend(Blend blend) {
    SetEnabled(GL_BLEND, blend != Blend::None);
    if (blend == Blend::None) return;
    // Subtract takes the source colour away from what the target holds. Alpha is added in every
    // mode, so the factors below alone decide what becomes of it.
    glBlendEquationSeparate(blend == Blend::Subtract ? GL_FUNC_REVERSE_SUBTRACT : GL_FUNC_ADD, GL_FUNC_ADD);
    // The target's alpha keeps saying how much of it is covered.
    switch (blend) {
        case Blend::Alpha:
            // Coverage accumulates: a source alpha of 0.5 over a target alpha of 0.5 gives 0.5 +
            // 0.5 * 0.5 = 0.75. The multiplying and default modes leave the target's alpha as it
            // is.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case Blend::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
        default: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
    }
}

void SetRenderState(const RenderState& state, bool twoSided, const Mat4& objectToWorld) {
    SetBlend(state.blend);
    // OpenGL writes no depth while the depth test is disabled. A state that writes without testing
    // therefore enables the test and lets everything pass.
    SetEnabled(GL_DEPTH_TEST, state.depthTest || state.depthWrite);
    glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(state.depthWrite);

    const bool culls = state.cull != Cull::None && !twoSided;
    SetEnabled(GL_CULL_FACE, culls);
    if (!culls) return;
    glCullFace(state.cull == Cull::Back ? GL_BACK : GL_FRONT);
    // Front faces are clockwise. A mirroring transform, such as a scale of (-1, 1, 1) with
    // determinant -1, reverses the winding on screen, so the front is swapped to keep the same
    // faces culled.
    glFrontFace(glm::determinant(glm::mat3(objectToWorld)) < 0.0f ? GL_CCW : GL_CW);
}

void DescribeAttribute(Attribute attribute, int size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

void BindGeometry(Geometry& geometry) {
    if (geometry.vertexArray) {
        glBindVertexArray(geometry.vertexArray.id());
        glBindBuffer(GL_ARRAY_BUFFER, geometry.vertices.id());
        return;
    }
    geometry.vertexArray = Name(Name::Kind::VertexArray);
    geometry.vertices = Name(Name::Kind::Buffer);
    // The second call finds the new vertex array and only binds. Both objects must be bound before
    // the attributes are described, as each attribute pointer captures the current array buffer.
    // That buffer binding is not part of the vertex array, which is why the early path binds it
    // too, for uploads.
    BindGeometry(geometry);
    DescribeAttribute(kPosition, 3, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(kNormal, 3, GL_FLOAT, offsetof(Vertex, normal));
    DescribeAttribute(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

}  // namespace

Target Target::Whole(Ref<RenderTexture> texture) {
    // The size is read before the texture is moved into the result.
    const Vec2 size = texture ? Vec2(texture->width(), texture->height()) : Vec2(screen::Width(), screen::Height());
    return {std::move(texture), {0.0f, 0.0f, size.x, size.y}};
}

void UploadVertices(Geometry& geometry, std::span<const Vertex> vertices) {
    BindGeometry(geometry);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(vertices)), vertices.data(), GL_DYNAMIC_DRAW);
}

void UploadIndices(Geometry& geometry, std::span<const int> indices) {
    BindGeometry(geometry);
    if (!geometry.indices) geometry.indices = Name(Name::Kind::Buffer);
    // This binding is stored in the bound vertex array, so `BindGeometry` must come first;
    // otherwise the indices would attach to another geometry.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indices.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_STATIC_DRAW);
}

void Bind(const Target& target) {
    if (target.texture) {
        target.texture->BindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, screen::Framebuffer());
    }
    // Edges are rounded, not sizes, so that neighbouring viewports meet without gap or overlap: 0
    // to 100.5 and 100.5 to 201 become 0 to 101 and 101 to 201. The clamp keeps huge values within
    // the range of the integer conversion, and a size never goes below 0, which `glViewport` would
    // reject.
    const auto nearest = [](float edge) { return ToInt(std::clamp(std::round(edge), -32768.0f, 32768.0f)); };
    const int x = nearest(target.viewport.x), y = nearest(target.viewport.y);
    glm::ivec4& viewport = Immortal<State>().viewport;
    viewport = {x, y, std::max(nearest(target.viewport.xMax()) - x, 0),
                std::max(nearest(target.viewport.yMax()) - y, 0)};
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
}

void Clear(bool depth, std::optional<Color> color) {
    const glm::ivec4 viewport = Immortal<State>().viewport;
    // `glClear` ignores the viewport but obeys the scissor and the depth mask. The mask is
    // therefore turned on, as the last draw may have left it off, and the scissor is turned off
    // again so that it does not cut later draws.
    glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    // Clearing the stencil with the depth spares a read of the buffer that they share.
    glClear((depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0) | (color ? GL_COLOR_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
}

void Draw(const Range& range, const Matrices& matrices, const Material& material, const PropertyBlock* overrides) {
    if (range.count <= 0) return;
    const Ref<Shader> shader = material.shader ? material.shader : Shader::Find("Hidden/Missing");
    const PropertySources sources{overrides, &material, shader ? &shader->defaults : nullptr};
    const Ref<Texture>* mainTexture = sources.Find(&PropertyBlock::FindTexture, Immortal<State>().mainTexture);
    // The shader picks its program by whether a main texture is present. Without a shader or a
    // program the draw is silently skipped.
    Program* program = shader ? shader->program(mainTexture && *mainTexture) : nullptr;
    if (!program) return;

    program->Use(matrices, sources);
    SetRenderState(shader->state, material.twoSided, matrices.objectToWorld);
    glBindVertexArray(range.geometry->vertexArray.id());
    const GLenum mode = range.lines ? GL_LINES : GL_TRIANGLES;
    if (range.geometry->indices) {
        // OpenGL expects an offset in bytes here: with 4-byte indices, a first index of 6 becomes
        // 24.
        glDrawElements(mode, range.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(range.first * sizeof(int)));
    } else {
        glDrawArrays(mode, range.first, range.count);
    }
}

Image ReadPixels(int width, int height) {
    Image image(width, height);
    // Rows arrive from the bottom up, starting at the lower left corner of the framebuffer
    // whatever the viewport. Four bytes per pixel also satisfy the default row alignment of 4.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    return image;
}

}  // namespace engine::gpu
