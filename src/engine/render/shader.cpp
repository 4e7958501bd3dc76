/*
 * Loads shaders from the JSON files under the shaders folder and builds their GPU programs on
 * demand. Find parses a file the first time its name is asked for and keeps the result in the one
 * State, so later calls return the same object. The program method then compiles a variant when it
 * is first needed, sharing it through State with shaders of the same source text. WarmUpAll takes
 * these same two steps ahead of time for the shaders it finds on disk.
 */
#include "engine/render/shader.hpp"

#include <nlohmann/json.hpp>

#include "engine/host/files.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/gpu_program.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/stored.hpp"

namespace engine {
namespace {

struct State {
    std::map<std::string, Ref<Shader>, std::less<>> shaders;
    std::map<std::string, Ref<gpu::Program>> programsBySource;  // shaders that differ only in state share one
};

// The position in `names` becomes the enum value, so each list must follow its enum's order:
// "premultiplied" is at index 2, which is Blend::Premultiplied.
template <class Enum>
Enum Named(const nlohmann::json& value, std::initializer_list<std::string_view> names) {
    const auto found = std::find(names.begin(), names.end(), value.get<std::string>());
    if (found == names.end()) throw Error("unknown render state " + value.dump());
    return static_cast<Enum>(found - names.begin());
}

// Keys are read with at(), so a file that lacks one throws instead of falling back to the defaults
// in the header.
Ref<Shader> Parse(std::string_view name, const std::string& text) {
    const auto json = nlohmann::json::parse(text);
    auto shader = MakeRef<Shader>();
    shader->name = name;
    shader->source = json.at("source");
    shader->renderQueue = json.at("queue");
    shader->state = {Named<Blend>(json.at("blend"), {"none", "alpha", "premultiplied", "add", "subtract", "multiply"}),
                     Named<Cull>(json.at("cull"), {"none", "back", "front"}), json.at("depthWrite"),
                     json.at("depthTest")};
    for (const std::string property : json.at("textures")) {
        shader->defaults.SetTexture(property, nullptr);
        // Every texture property brings a transform vector that starts as scale 1, 1 and offset 0,
        // 0.
        shader->defaults.SetVector(PropertyId(property).TextureTransform(), Shader::kPlainTextureTransform);
    }
    for (const std::string property : json.at("matrices")) shader->defaults.SetMatrix(property, Mat4());
    for (const auto& [property, value] : json.at("vectors").items()) {
        const auto [x, y, z, w] = value.get<std::array<float, 4>>();
        shader->defaults.SetVector(property, {x, y, z, w});
    }
    return shader;
}

constexpr std::string_view kFolder = "shaders";
constexpr std::uint64_t kMostShaderBytes = 1 << 20;  // a shader's text with its states: a few kilobytes
constexpr std::string_view kSuffix = ".json";

/// The names of the shaders in `folder` and below it, by their path under the shaders' own folder.
void CollectNames(const std::string& folder, std::vector<std::string>& names) {
    for (const std::string& entry : files::List(folder.empty() ? kFolder : fmt::format("{}/{}", kFolder, folder))) {
        const std::string path = folder.empty() ? entry : fmt::format("{}/{}", folder, entry);
        // An entry without the suffix is taken for a folder and searched in turn. In folder "ui",
        // "blur.json" yields the name "ui/blur", which PathOf turns back into the file's path.
        if (entry.ends_with(kSuffix)) {
            names.push_back(path.substr(0, path.size() - kSuffix.size()));
        } else {
            CollectNames(path, names);
        }
    }
}

}  // namespace

void Shader::WarmUpAll() {
    if (!screen::IsRasterising()) return;
    std::vector<std::string> names;
    CollectNames("", names);
    for (const std::string& name : names) {
        if (const Ref<Shader> shader = Find(name)) {
            // Asking for a program is what builds it; the shader keeps the result, so the returned
            // pointer is not needed here.
            shader->program(false);
            shader->program(true);
        }
    }
    // The driver builds the programs that it makes mipmaps with when it is first asked for some, which a map's first
    // frame would otherwise wait for: a texture of four pixels has it build them now.
    const auto texture = MakeRef<Texture>(Image(2, 2, Pixel::From(kWhite)));
    // Must be set before Bind, which makes mipmaps only for this filter.
    texture->filter = TextureFilter::Mipmapped;
    texture->Bind();
}

Ref<Shader> Shader::Find(std::string_view name) {
    auto& shaders = Immortal<State>().shaders;
    if (const auto known = shaders.find(name); known != shaders.end()) return known->second;

    const std::string path = PathOf(name);
    const auto text = files::ReadText(path, kMostShaderBytes);
    // Nothing is stored for a missing file, so a later call looks for it again.
    if (!text) return nullptr;
    // The entry exists, as null, before parsing starts. A file that fails to parse therefore stays
    // null and is not read again.
    Ref<Shader>& shader = shaders[std::string(name)];
    Guarded(path, [&] { shader = Parse(name, *text); });
    return shader;
}

std::string Shader::PathOf(std::string_view name) { return fmt::format("{}/{}{}", kFolder, name, kSuffix); }

std::string Shader::Missing(std::string_view name) {
    return fmt::format("there is no shader \"{}\" in {}", name, PathOf(name));
}

void LoadValue(Ref<Shader>& field, const Stored& value, FieldSource&) {
    field = value.isNull() ? nullptr : Shader::Find(value.AsText());
    if (!field && !value.isNull()) throw Error(Shader::Missing(value.AsText()));
}

gpu::Program* Shader::program(bool hasMainTexture) {
    // An empty optional means not tried yet, while one that holds null means that building failed,
    // so a broken shader is not compiled again at each draw.
    std::optional<Ref<gpu::Program>>& program = m_programs[hasMainTexture];
    if (!program) {
        const std::string text = hasMainTexture ? "#define HAS_MAIN_TEX\n" + source : source;
        // The key is the text with its #define, so the two variants of one source remain separate
        // programs.
        Ref<gpu::Program>& shared = Immortal<State>().programsBySource[text];
        if (!shared) Guarded("shader " + name, [&] { shared = MakeRef<gpu::Program>(text); });
        program = shared;
    }
    return program->get();
}

}  // namespace engine
