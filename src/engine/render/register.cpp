/*
 * Connects rendering to the rest of the engine: RegisterRendering names the component classes,
 * supplies the loaders for two asset types and adds steps to the frame. The loaders build an asset
 * from its source and throw for a setting they do not know.
 */
#include "engine/render/register.hpp"

#include "engine/asset/bundle.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/camera_pass.hpp"
#include "engine/render/lod_group.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/frame.hpp"

namespace engine {
namespace {

// Turns a setting's text into the enum value at the same place in `names`, so the list must follow
// the enum's order: "mirror" is third and becomes value 2. A setting that is absent leaves the
// field as it was.
template <class Enum>
void LoadChoice(Enum& field, const std::optional<Stored>& value, std::initializer_list<std::string_view> names) {
    if (!value) return;
    const auto found = std::find(names.begin(), names.end(), value->AsText());
    if (found == names.end()) throw Error(fmt::format("unknown setting \"{}\"", value->AsText()));
    field = static_cast<Enum>(found - names.begin());
}

Ref<Asset> LoadTexture(AssetSource& source) {
    const auto texture = Texture::FromFile(source.bytes(), fmt::format("{}: {}", source.path(), source.name()));
    LoadChoice(texture->filter, source.entry().Find("filter"), {"nearest", "linear", "mipmapped"});
    LoadChoice(texture->wrapU, source.entry().Find("wrap"), {"clamp", "repeat", "mirror"});
    // One "wrap" setting serves both directions.
    texture->wrapV = texture->wrapU;
    return texture;
}

Ref<Asset> LoadMaterial(AssetSource& source) {
    const Stored stored = source.json();
    const auto material = MakeRef<Material>();
    LoadValue(material->shader, stored["shader"], source);
    LoadValue(material->twoSided, stored["twoSided"], source);
    // The queue is set through a function, so it is read into a local first.
    int queue = 0;
    LoadValue(queue, stored["queue"], source);
    material->set_renderQueue(queue);
    for (const auto& [name, reference] : stored["textures"].Members()) {
        // The text in the file is a reference, which the source resolves to a texture.
        material->SetTexture(name, source.Find<Texture>(reference.AsText()));
    }
    for (const auto& [name, value] : stored["vectors"].Members()) {
        Vec4 vector;
        LoadValue(vector, value, source);
        material->SetVector(name, vector);
    }
    return material;
}

}  // namespace

void RegisterRendering() {
    RegisterClass<Camera>("Camera");
    RegisterClass<LodGroup>("LodGroup");
    RegisterClass<MeshFilter>("MeshFilter");
    RegisterClass<MeshRenderer>("MeshRenderer");
    RegisterClass<ParticleSystem>("ParticleSystem");
    RegisterClass<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    RegisterAssetType("texture", LoadTexture);
    RegisterAssetType("material", LoadMaterial);
    frame::AddStep(frame::Phase::Begin, ReportFailedUnpacking);
    frame::AddStep(frame::Phase::Render, camera_pass::Run);
}

}  // namespace engine
