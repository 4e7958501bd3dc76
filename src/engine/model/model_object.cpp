#include "engine/model/model_object.hpp"

#include <deque>
#include <mutex>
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
        if (text.empty()) return object;  // as most nodes are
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

// A guest who comes and goes with the party, or the heroes' battle models at each encounter, load the same files
// again and again, and parsing the glTF is most of a model's load. The parse of a file loaded before is kept, with
// the next load's clips and meshes read ahead, and a load of the same bytes takes them up. Most files load once in a
// while, and a parse takes some times its file's size in memory: only those loaded again are kept, up to this many
// bytes of their files, and the one loaded least often goes first. The files met are known by their size and hash,
// the last so many met, with the number of their loads.
constexpr std::size_t kRecentModelBytes = 512 * 1024;
constexpr std::size_t kFilesMet = 64;

/// The parsed files of the last loads, with their bytes. A parse serves one load at a time: it is taken out for the
/// load, and kept again after it, once a loader thread has read its clips and meshes afresh for the next.
class RecentModels {
public:
    /// The parse of a file of exactly these bytes, or null.
    std::shared_ptr<GltfFile> Take(std::span<const std::uint8_t> file) {
        const std::size_t hash = HashOf(file);
        const std::lock_guard lock(m_mutex);
        const auto found = std::ranges::find_if(
            m_kept, [&](const Kept& each) { return each.hash == hash && std::ranges::equal(each.file, file); });
        if (found == m_kept.end()) return nullptr;
        std::shared_ptr<GltfFile> parsed = std::move(found->parsed);
        m_kept.erase(found);
        return parsed;
    }

    /// Called as the load that took it is done with it.
    void Keep(std::vector<std::uint8_t> file, std::shared_ptr<GltfFile> parsed) {
        RunOnLoaderThread([this, file = std::move(file), parsed = std::move(parsed)]() mutable {
            if (!MetBefore(file)) return;
            parsed->Rewind();
            try {
                parsed->clips = gltf::ReadClips(*parsed);
                parsed->meshes = gltf::ReadSceneMeshes(*parsed);
            } catch (const std::exception&) {
                return;  // the load before read them, so nothing but memory can fail here
            }
            Add(std::move(file), std::move(parsed));
        });
    }

private:
    struct Kept {
        std::size_t hash = 0;
        std::vector<std::uint8_t> file;
        std::shared_ptr<GltfFile> parsed;
    };

    struct Met {
        std::size_t hash = 0, size = 0;
        int loads = 0;
    };

    /// Whether a file of that size and hash was loaded before; it is met now.
    bool MetBefore(std::span<const std::uint8_t> file) {
        const std::size_t hash = HashOf(file);
        const std::lock_guard lock(m_mutex);
        Met met{hash, file.size(), 1};
        if (const auto found = FindMet(hash, file.size()); found != m_met.end()) {
            met.loads += found->loads;
            m_met.erase(found);
        }
        m_met.push_back(met);
        if (m_met.size() > kFilesMet) m_met.pop_front();
        return met.loads > 1;
    }

    std::deque<Met>::iterator FindMet(std::size_t hash, std::size_t size) {
        return std::ranges::find_if(m_met, [&](const Met& each) { return each.hash == hash && each.size == size; });
    }

    int LoadsOf(const Kept& kept) {
        const auto met = FindMet(kept.hash, kept.file.size());
        return met == m_met.end() ? 0 : met->loads;
    }

    /// The jobs that keep parses run on a loader thread, which lets go of what they drop: a parsed file is some
    /// thousands of small blocks.
    void Add(std::vector<std::uint8_t> file, std::shared_ptr<GltfFile> parsed) {
        std::vector<std::shared_ptr<GltfFile>> dropped;
        {
            const std::size_t hash = HashOf(file);
            const std::lock_guard lock(m_mutex);
            if (std::ranges::any_of(m_kept, [&](const Kept& each) { return each.hash == hash && each.file == file; })) {
                dropped.push_back(std::move(parsed));  // two loads of one file overlapped
            } else {
                m_kept.push_back({hash, std::move(file), std::move(parsed)});
            }
            std::size_t bytes = 0;
            for (const Kept& each : m_kept) bytes += each.file.size();
            while (bytes > kRecentModelBytes) {
                const auto rarest =
                    std::ranges::min_element(m_kept, {}, [&](const Kept& each) { return LoadsOf(each); });
                bytes -= rarest->file.size();
                dropped.push_back(std::move(rarest->parsed));
                m_kept.erase(rarest);
            }
        }
    }

    static std::size_t HashOf(std::span<const std::uint8_t> file) {
        return std::hash<std::string_view>()({reinterpret_cast<const char*>(file.data()), file.size()});
    }

    std::mutex m_mutex;
    std::deque<Kept> m_kept;  // the last kept last
    std::deque<Met> m_met;    // the last met last
};

/// What a loader thread makes of a model's file ahead of its load.
struct PreparedModel {
    std::vector<std::uint8_t> file;  // to keep the parse by
    std::shared_ptr<GltfFile> parsed;
};

// Parsing the glTF is most of a model's load. A file that names other files of the bundle is left to the load,
// which can read them.
std::any PrepareModel(std::vector<std::uint8_t> file) {
    std::shared_ptr<GltfFile> parsed = Immortal<RecentModels>().Take(file);
    if (!parsed) {
        bool namesOthers = false;
        parsed = std::make_shared<GltfFile>(file, [&](const std::string&) -> std::optional<std::vector<std::uint8_t>> {
            namesOthers = true;
            return std::nullopt;
        });
        if (namesOthers) throw Error("the model names other files");
        parsed->clips = gltf::ReadClips(*parsed);
        parsed->meshes = gltf::ReadSceneMeshes(*parsed);
    }
    return PreparedModel{std::move(file), std::move(parsed)};
}

Ref<Asset> LoadModel(AssetSource& source) {
    std::any prepared = source.TakePrepared();
    auto* const ready = std::any_cast<PreparedModel>(&prepared);
    std::shared_ptr<GltfFile> file =
        ready ? std::move(ready->parsed)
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
    if (ready) {
        Immortal<RecentModels>().Keep(std::move(ready->file), std::move(file));
    } else {
        // The parsed file is some thousands of small blocks: a loader thread lets them go.
        RunOnLoaderThread([file = std::move(file)] {});
    }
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
