#pragma once

#include "engine/asset/asset.hpp"
#include "engine/render/property_block.hpp"

namespace engine {

enum class Blend { None, Alpha, Premultiplied, Add, Subtract, Multiply };
enum class Cull { None, Back, Front };

struct RenderState {
    Blend blend = Blend::None;
    Cull cull = Cull::Back;
    bool depthWrite = true;
    bool depthTest = true;

    bool operator==(const RenderState&) const = default;
};

class FieldSource;
class Stored;

namespace gpu {
class Program;
}

/// A GLSL program with its render state, written in content/system/shaders (see docs/rendering.md).
/// It is compiled when first drawn with, unless WarmUpAll has built it before.
class Shader : public Asset {
public:
    static constexpr int kOpaqueQueue = 2000;
    static constexpr Vec4 kPlainTextureTransform{1.0f, 1.0f, 0.0f, 0.0f};

    /// The shader of that name, always the same one; null if there is none.
    static Ref<Shader> Find(std::string_view name);
    /// The file that Find reads it from.
    static std::string PathOf(std::string_view name);
    /// "there is no shader NAME in PATH", for a loader whose Find came back null.
    static std::string Missing(std::string_view name);

    /// Has OpenGL build the programs of every shader of the data, with and without a main texture, and those that the
    /// driver makes mipmaps with, so that the first frame to draw with them does not wait for its compiler. Does
    /// nothing while the frames are not rasterised: what is not drawn needs no program, and a frame drawn later builds
    /// what it draws with. A shader that does not compile is reported as it would be when drawn; one built before is
    /// not built again.
    static void WarmUpAll();

    /// For the renderer. Null if it does not compile, which is reported.
    gpu::Program* program(bool hasMainTexture);
    /// Whether both of its programs have been built, or have failed to.
    bool isBuilt() const { return m_programs[0] && m_programs[1]; }

    /// Lower queues are drawn first.
    int renderQueue = kOpaqueQueue;
    RenderState state;

    /// The properties that it has, with the values that hold where a material sets none.
    PropertyBlock defaults;
    std::string source;

private:
    std::array<std::optional<Ref<gpu::Program>>, 2> m_programs;
};

/// A stored field names a shader as Find does.
void LoadValue(Ref<Shader>& field, const Stored& value, FieldSource&);

}  // namespace engine
