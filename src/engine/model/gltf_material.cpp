/*
 * Builds the engine's textures and materials from a parsed glTF file. ReadTextures has to run
 * first, because materials refer to its list by index. ReadMaterials then converts each material
 * through ReadMaterial, where standard glTF properties are set first and the engine's own entries
 * in the extras after them. Both lists keep the file's order, so that its indexes fit.
 */
#include <tiny_gltf.h>

#include <nlohmann/json.hpp>

#include "engine/model/gltf_parts.hpp"

namespace engine::gltf {
namespace {

TextureWrap ToWrap(int mode) {
    if (mode == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE) return TextureWrap::Clamp;
    return mode == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT ? TextureWrap::Mirror : TextureWrap::Repeat;
}

// Nearest magnification decides alone. Otherwise only a plain LINEAR minification goes without
// mipmaps, and a sampler that states nothing gets them.
TextureFilter ToFilter(const tinygltf::Sampler& sampler) {
    if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST) return TextureFilter::Nearest;
    return sampler.minFilter == TINYGLTF_TEXTURE_FILTER_LINEAR ? TextureFilter::Linear : TextureFilter::Mipmapped;
}

std::string ShaderFor(const std::string& alphaMode) {
    return alphaMode == "BLEND" ? "FlagComb_Transparent" : alphaMode == "MASK" ? "FlagComb_Cutout" : "FlagComb_Opaque";
}

Ref<Material> ReadMaterial(const tinygltf::Material& source, const std::vector<Ref<Texture>>& textures) {
    auto extras = nlohmann::json::parse(source.extras_json_string, nullptr, false);
    // value() throws on anything but an object, so missing or unreadable extras become an empty
    // one and give the defaults below.
    if (!extras.is_object()) extras = nlohmann::json::object();

    // A shader named in the extras wins over the one that the alpha mode suggests.
    const std::string shaderName = extras.value("shader", ShaderFor(source.alphaMode));
    auto material = MakeRef<Material>(Shader::Find(shaderName));
    if (!material->shader) throw Error(Shader::Missing(shaderName));
    material->twoSided = source.doubleSided;
    material->set_renderQueue(extras.value("queue", -1));

    const tinygltf::PbrMetallicRoughness& base = source.pbrMetallicRoughness;
    // The size is tested because the four numbers are read without a check.
    if (const auto& c = base.baseColorFactor; c.size() == 4)
        material->SetVector("_Color", Vec4(c[0], c[1], c[2], c[3]));
    if (base.baseColorTexture.index >= 0) {
        material->set_mainTexture(GltfFile::At(textures, base.baseColorTexture.index, "texture"));
    }
    if (source.alphaMode == "MASK") material->SetFloat("_Cutoff", static_cast<float>(source.alphaCutoff));

    // Indexes in the extras count the file's textures, just like that of the base color, and a
    // wrong one throws.
    for (const auto& [name, index] : extras.value("textures", std::map<std::string, int>())) {
        material->SetTexture(name, GltfFile::At(textures, index, "texture"));
    }
    for (const auto& [name, v] : extras.value("vectors", std::map<std::string, std::array<float, 4>>())) {
        material->SetVector(name, {v[0], v[1], v[2], v[3]});
    }
    return material;
}

}  // namespace

std::vector<Ref<Texture>> ReadTextures(GltfFile& file) {
    std::vector<Ref<Texture>> textures;
    for (const tinygltf::Texture& source : file->textures) {
        const auto sampler =
            source.sampler >= 0 ? GltfFile::At(file->samplers, source.sampler, "sampler") : tinygltf::Sampler();
        // Runs once for each texture, so two textures of one image can differ in filter and wrap.
        // The image is then charged twice.
        auto texture = file.Picture(source.source);
        texture->name =
            NameOf(source.name.empty() ? file->images[source.source].name : source.name, "texture", textures.size());
        texture->filter = ToFilter(sampler);
        texture->wrapU = ToWrap(sampler.wrapS);
        texture->wrapV = ToWrap(sampler.wrapT);
        textures.push_back(texture);
    }
    return textures;
}

std::vector<Ref<Material>> ReadMaterials(GltfFile& file, const std::vector<Ref<Texture>>& textures) {
    std::vector<Ref<Material>> materials;
    const auto read = [&](const tinygltf::Material& source) {
        const std::string name = NameOf(source.name, "material", materials.size());
        materials.emplace_back(ReadMaterial(source, textures))->name = name;
    };
    for (const tinygltf::Material& source : file->materials) read(source);
    // Goes last, so that the file's indexes stay as they are: after 3 materials it is number 3.
    // The list is therefore never empty.
    tinygltf::Material fallback;
    fallback.name = "default";
    read(fallback);
    return materials;
}

}  // namespace engine::gltf
