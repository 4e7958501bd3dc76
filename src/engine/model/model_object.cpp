#include "engine/model/model_object.hpp"

#include <nlohmann/json.hpp>

#include "engine/asset/bundle.hpp"
#include "engine/model/gltf_file.hpp"
#include "engine/model/gltf_parts.hpp"

namespace engine {
namespace {

using Json = nlohmann::json;

/// Writes the model in the form of a stored object, so that its own components load like any others.
class ObjectWriter {
public:
    Json Write(const Model& model, const std::string& rootName) {
        Json root = FromExtras(model.extras, rootName);
        if (!model.clips.empty() || !m_animation.empty()) {
            m_animation["class"] = "Animation";
            m_animation["clips"] = Refer(model.clips);
            root["components"].push_back(m_animation);
        }
        std::vector<Json> nodes;
        for (const Model::Node& node : model.nodes) nodes.push_back(Write(node, nodes.size()));
        for (std::size_t i = nodes.size(); i-- > 0;) {
            Json& siblings = (model.nodes[i].parent < 0 ? root : nodes[model.nodes[i].parent])["children"];
            std::reverse(nodes[i]["children"].begin(), nodes[i]["children"].end());
            siblings.push_back(std::move(nodes[i]));
        }
        std::reverse(root["children"].begin(), root["children"].end());
        return root;
    }

    /// Null for a reference that is not one of this writer's.
    Ref<Asset> Find(std::string_view reference) const {
        const auto found = m_assets.find(reference);
        return found == m_assets.end() ? nullptr : found->second;
    }

private:
    Json FromExtras(const std::string& text, const std::string& name) {
        Json object{{"name", name}, {"components", Json::array()}, {"children", Json::array()}};
        const Json extras = Json::parse(text, nullptr, false);
        if (!extras.is_object()) return object;
        for (const char* key : {"layer", "active", "components"}) {
            if (extras.contains(key)) object[key] = extras[key];
        }
        if (extras.contains("animation")) m_animation = extras["animation"];
        return object;
    }

    Json Write(const Model::Node& node, std::size_t index) {
        Json object = FromExtras(node.extras, node.name);
        object["id"] = fmt::format("#{}", index);
        Json& components = object["components"];
        if (node.mesh && node.bones.empty()) {
            components.push_back({{"class", "MeshFilter"}, {"mesh", Refer(node.mesh)}});
            components.push_back({{"class", "MeshRenderer"}, {"materials", Refer(node.materials)}});
        } else if (node.mesh) {
            Json bones = Json::array();
            for (int bone : node.bones) bones.push_back(fmt::format("id:#{}", bone));
            components.push_back({{"class", "SkinnedMeshRenderer"},
                                  {"mesh", Refer(node.mesh)},
                                  {"materials", Refer(node.materials)},
                                  {"bones", bones}});
        }
        if (node.collisionMesh) components.push_back({{"class", "MeshCollider"}, {"mesh", Refer(node.collisionMesh)}});
        return object;
    }

    std::string Refer(const Ref<Asset>& asset) {
        return m_assets.emplace(fmt::format("#{}", m_assets.size()), asset).first->first;
    }

    template <class T>
    Json Refer(const std::vector<Ref<T>>& assets) {
        Json references = Json::array();
        for (const Ref<T>& asset : assets) references.push_back(Refer(asset));
        return references;
    }

    Json m_animation = Json::object();
    std::map<std::string, Ref<Asset>, std::less<>> m_assets;
};

// Parsing the glTF is most of a model's load. A file that names other files of the bundle is left to the load,
// which can read them.
std::any PrepareModel(std::vector<std::uint8_t> file) {
    bool namesOthers = false;
    auto parsed = std::make_shared<GltfFile>(file, [&](const std::string&) -> std::optional<std::vector<std::uint8_t>> {
        namesOthers = true;
        return std::nullopt;
    });
    if (namesOthers) throw Error("the model names other files");
    parsed->clips = gltf::ReadClips(*parsed);
    parsed->meshes = gltf::ReadSceneMeshes(*parsed);
    return parsed;
}

Ref<Asset> LoadModel(AssetSource& source) {
    std::any prepared = source.TakePrepared();
    auto* const parsed = std::any_cast<std::shared_ptr<GltfFile>>(&prepared);
    std::shared_ptr<GltfFile> file =
        parsed ? std::move(*parsed)
               : std::make_shared<GltfFile>(source.bytes(),
                                            [&](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
                                                try {
                                                    return source.Read(name);
                                                } catch (const Error&) {
                                                    return std::nullopt;
                                                }
                                            });
    file->where = fmt::format("{}: {}", source.path(), source.name());
    const Model model = Model::Read(*file);
    // The parsed file is some thousands of small blocks: a loader thread lets them go.
    prepared.reset();
    RunOnLoaderThread([file = std::move(file)] {});
    for (const Ref<Texture>& texture : model.textures) source.Add(texture);
    for (const Ref<Material>& material : model.materials) source.Add(material);
    for (const Ref<AnimationClip>& clip : model.clips) source.Add(clip);
    for (const Model::Node& node : model.nodes) {
        if (node.mesh) source.Add(node.mesh);
    }
    return MakeStoredObject(model, source.name(), [&](std::string_view reference, AssetTest fits) {
        return source.FindAsset(reference, fits);
    });
}

}  // namespace

Ref<StoredObject> MakeStoredObject(const Model& model, const std::string& rootName, const AssetFinder& findAsset) {
    ObjectWriter writer;
    const Stored tree = Stored::Adopt(writer.Write(model, rootName));
    const Ref<StoredObject> stored = StoredObject::Load(tree, [&](std::string_view reference, AssetTest fits) {
        const Ref<Asset> own = writer.Find(reference);
        return own && fits(*own) ? own : findAsset(reference, fits);
    });

    // Set here, as the stored form would take the rotations through Euler angles.
    const std::vector<Link<Object>> objects = stored->root()->Tree();
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        objects[i + 1]->SetLocalTransform(model.nodes[i].position, model.nodes[i].rotation, model.nodes[i].scale);
    }
    return stored;
}

void RegisterModels() { RegisterAssetType("model", LoadModel, PrepareModel); }

}  // namespace engine
