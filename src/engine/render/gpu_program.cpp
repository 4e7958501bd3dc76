/*
 * Builds a GLSL program from one source text compiled once per stage, and feeds its uniforms
 * before a draw. The constructor attaches both stages, links them, and sorts the active uniforms
 * whose names start with an underscore into lists by type. Use then walks those lists, sending
 * what the property sources hold or a default, while the matrices and the fog go through locations
 * looked up by name. A texture's index in its list is also its texture unit: FindUniforms fixes
 * that pairing and Use relies on it.
 */
#include "engine/render/gpu_program.hpp"

#include <GLES3/gl3.h>

#include "engine/render/fog.hpp"

namespace engine::gpu {
namespace {

// Binding these names to fixed indices lets vertex arrays be laid out by Attribute alone, without
// asking a program where its inputs ended up.
constexpr std::pair<Attribute, const char*> kAttributeNames[] = {
    {kPosition, "a_position"}, {kNormal, "a_normal"}, {kUv, "a_uv"}, {kColor, "a_color"}};

/// What a sampler without a texture reads.
struct Blank {
    // One white pixel, so a shader that multiplies its colour by the sample keeps that colour.
    Texture texture{Image(1, 1, Pixel::From(kWhite))};
};

// `read` is either the shader or the program variant of the GL call, as both share one signature.
// A log of more than 1023 characters is cut; the buffer starts zeroed, so an empty log gives an
// empty string.
std::string LogOf(GLuint object, void (*read)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    std::array<char, 1024> text{};
    read(object, text.size(), nullptr, text.data());
    return text.data();
}

void AttachStage(GLuint program, GLenum stage, const std::string& source) {
    // GLSL ES wants #version ahead of everything else, so it is put here and `source` must not
    // bring its own. The define tells the one source which stage it is being compiled for.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n#define {}\n{}",
                                         stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", source);
    const char* lines = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &lines, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lives on while attached
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) throw Error(LogOf(shader, glGetShaderInfoLog));
}

/// See fogClearness in common.glsl.
Vec4 FogFactors(const Fog& fog) {
    if (!fog.enabled) return {0.0f, 1.0f, 0.0f, 0.0f};
    if (fog.mode == FogMode::Exponential) return {0.0f, 1.0f, fog.density, 0.0f};
    if (fog.mode == FogMode::ExponentialSquared) return {0.0f, 1.0f, 0.0f, fog.density};
    const float span = fog.endDistance - fog.startDistance;
    // Rejects a zero, subnormal, infinite or NaN span before it divides, and falls back to the
    // factors of disabled fog. With a start of 10 and an end of 30 the span is 20 and the factors
    // are -0.05 and 1.5: distance x -0.05 + 1.5 is 1 at 10 and 0 at 30.
    if (!std::isnormal(span)) return {0.0f, 1.0f, 0.0f, 0.0f};
    return {-1.0f / span, fog.endDistance / span, 0.0f, 0.0f};
}

void Send(int location, const Mat4& matrix) { glUniformMatrix4fv(location, 1, GL_FALSE, &matrix[0].x); }
void Send(int location, const Vec4& vector) { glUniform4fv(location, 1, &vector.x); }

}  // namespace

Program::Program(const std::string& source) : m_program(Name::Kind::Program) {
    const GLuint id = m_program.id();
    AttachStage(id, GL_VERTEX_SHADER, source);
    AttachStage(id, GL_FRAGMENT_SHADER, source);
    // Attribute bindings take effect at the next link, so they have to come before it.
    for (const auto& [attribute, name] : kAttributeNames) glBindAttribLocation(id, attribute, name);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) throw Error(LogOf(id, glGetProgramInfoLog));
    FindUniforms();
}

void Program::FindUniforms() {
    const GLuint id = m_program.id();
    m_objectToClip = glGetUniformLocation(id, "u_objectToClip");
    m_objectToView = glGetUniformLocation(id, "u_objectToView");
    m_objectToWorld = glGetUniformLocation(id, "u_objectToWorld");
    m_fog = glGetUniformLocation(id, "u_fog");
    m_fogColor = glGetUniformLocation(id, "u_fogColor");

    // glUniform1i below writes to the program in use, so this one has to be current first.
    glUseProgram(id);
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id, i, name.size(), nullptr, &size, &type, name.data());
        // Only names with a leading underscore are material properties; the u_ ones are sent by
        // SendMatrices and SendFog.
        if (name[0] != '_') continue;
        const Uniform uniform{name.data(), glGetUniformLocation(id, name.data())};
        if (type == GL_SAMPLER_2D) {
            // The size before the push is this sampler's unit: 0 for the first, 1 for the second.
            // The program remembers it, so Use has only to bind textures to units.
            glUniform1i(uniform.location, static_cast<GLint>(m_textures.size()));
            m_textures.push_back(uniform);
        } else if (type == GL_FLOAT_MAT4) {
            m_matrices.push_back(uniform);
        } else if (type == GL_FLOAT_VEC4) {
            m_vectors.push_back(uniform);
        } else {
            // Even a single number has to be declared as a vec4, in keeping with
            // Material::GetFloat, which reads the x of a vector.
            throw Error(fmt::format("{} is not a vec4, a mat4 or a sampler2D", name.data()));
        }
    }
}

void Program::Use(const Matrices& matrices, const PropertySources& sources) {
    glUseProgram(m_program.id());
    SendMatrices(matrices);
    SendFog();
    for (const Uniform& uniform : m_vectors) {
        const Vec4* value = sources.Find(&PropertyBlock::FindVector, uniform.id);
        // A missing value is sent as a default and not skipped, since the program would otherwise
        // keep what the previous draw sent.
        Send(uniform.location, value ? *value : Vec4());
    }
    for (const Uniform& uniform : m_matrices) {
        const Mat4* value = sources.Find(&PropertyBlock::FindMatrix, uniform.id);
        Send(uniform.location, value ? *value : Mat4());
    }
    for (std::size_t unit = 0; unit < m_textures.size(); ++unit) {
        // A block may hold a null texture. That still ends the search, and the white pixel is
        // bound just as when no block has the property.
        const Ref<Texture>* value = sources.Find(&PropertyBlock::FindTexture, m_textures[unit].id);
        glActiveTexture(GL_TEXTURE0 + unit);
        (value && *value ? **value : Immortal<Blank>().texture).Bind();
    }
}

void Program::SendMatrices(const Matrices& matrices) const {
    const Mat4 objectToView = matrices.worldToView * matrices.objectToWorld;
    // GL ignores a location of -1, so this needs no check; the checks below spare the call when
    // the shader does not use the uniform.
    Send(m_objectToClip, matrices.projection * objectToView);
    if (m_objectToView >= 0) Send(m_objectToView, objectToView);
    if (m_objectToWorld >= 0) Send(m_objectToWorld, matrices.objectToWorld);
}

void Program::SendFog() const {
    // Read anew at each Use, so a change to the global fog reaches the next draw.
    const Fog& fog = Fog::Global();
    if (m_fog >= 0) Send(m_fog, FogFactors(fog));
    if (m_fogColor >= 0) Send(m_fogColor, fog.color.vector());
}

}  // namespace engine::gpu
