#include "engine/asset/bundle.hpp"

#include "engine/asset/zip_archive.hpp"
#include "engine/host/files.hpp"

namespace engine {
namespace {

constexpr std::string_view kExtension = ".stage3d";
constexpr int kMaxReferenceDepth = 32;

AssetFinder FinderOf(AssetSource& source) {
    return [&source](std::string_view reference, AssetTest fits) { return source.FindAsset(reference, fits); };
}

Ref<Asset> LoadText(AssetSource& source) {
    const auto text = MakeRef<TextAsset>();
    text->bytes = source.bytes();
    return text;
}

Ref<Asset> LoadObject(AssetSource& source) {
    const auto stored = StoredObject::Load(source.json(), FinderOf(source));
    if (stored->root()->name.empty()) stored->root()->name = source.name();
    return stored;
}

Ref<Asset> LoadScene(AssetSource& source) { return StoredScene::Load(source.json(), FinderOf(source)); }

struct State {
    std::map<std::string, AssetLoadFunction, std::less<>> loaders{
        {"text", LoadText}, {"object", LoadObject}, {"scene", LoadScene}};
    std::vector<Link<Bundle>> loaded;
    // Null while it loads, so that a circle of references fails, and after a failure.
    std::map<std::string, Ref<Bundle>, std::less<>> resources;
};

Ref<Asset> FindResource(std::string_view reference, AssetTest fits) {
    if (reference.starts_with('/')) reference.remove_prefix(1);
    const std::string_view path = reference.substr(0, reference.find(':'));
    const auto [slot, isNew] = Immortal<State>().resources.try_emplace(std::string(path));
    if (isNew) slot->second = Bundle::Load(fmt::format("{}{}", path, kExtension));
    const Ref<Bundle> bundle = slot->second;
    if (!bundle) return nullptr;
    if (path.size() < reference.size()) return bundle->Find(reference.substr(path.size() + 1), fits);
    return bundle->mainAsset() && fits(*bundle->mainAsset()) ? bundle->mainAsset() : nullptr;
}

}  // namespace

/// Loads the entries in the manifest's order, and earlier when another refers to one.
class BundleReader final : AssetSource {
public:
    explicit BundleReader(std::span<const std::uint8_t> archive) : m_archive(archive) {}

    Ref<Bundle> ReadAll() {
        const auto text = m_archive.Read("manifest.json");
        const Stored manifest = Stored::Parse({reinterpret_cast<const char*>(text.data()), text.size()});
        for (Stored& each : manifest["objects"].Items()) m_entries.push_back({std::move(each)});
        // Stored objects may name what other loaders add, such as a model's clips.
        for (const bool objects : {false, true}) {
            for (Entry& each : m_entries) {
                const std::string& type = each.stored["type"].AsText();
                if ((type == "object" || type == "scene") == objects) Load(each);
            }
        }
        if (const auto main = manifest.Find("main"); main && !main->isNull()) {
            const auto first = std::ranges::find(m_entries, main->AsText(), &Entry::name);
            m_bundle->m_main = first != m_entries.end() ? first->asset : FindAsset(main->AsText(), IsAssetOf<Asset>);
        }
        return m_bundle;
    }

private:
    struct Entry {
        Stored stored;
        bool begun = false;
        Ref<Asset> asset;

        const std::string& name() const { return stored["name"].AsText(); }
    };

    void Load(Entry& each) {
        if (std::exchange(each.begun, true)) return;
        if (Count(m_open) >= kMaxReferenceDepth) throw Error("references are nested too deeply");
        const auto& loaders = Immortal<State>().loaders;
        const auto loader = loaders.find(each.stored["type"].AsText());
        try {
            if (loader == loaders.end()) throw Error(fmt::format("unknown type \"{}\"", each.stored["type"].AsText()));
            m_open.push_back(&each);
            each.asset = loader->second(*this);
            m_open.pop_back();
            each.asset->name = each.name();
        } catch (const std::exception& error) {
            throw Error(fmt::format("{}: {}", each.name(), error.what()));
        }
        Add(each.asset);
    }

    const Stored& entry() const override { return m_open.back()->stored; }
    std::vector<std::uint8_t> Read(std::string_view file) override { return m_archive.Read(file); }
    void Add(Ref<Asset> asset) override { m_bundle->m_assets.push_back(std::move(asset)); }

    Ref<Asset> FindAsset(std::string_view reference, AssetTest fits) override {
        Ref<Asset> found;
        if (reference.find('/') != reference.npos) {
            found = FindResource(reference, fits);
        } else {
            found = m_bundle->Find(reference, fits);
            for (auto each = m_entries.begin(); !found && each != m_entries.end(); ++each) {
                if (each->name() != reference) continue;
                Load(*each);
                found = m_bundle->Find(reference, fits);
            }
        }
        if (!found) throw Error(fmt::format("no asset \"{}\" of the needed type", reference));
        return found;
    }

    Link<Object> FindObject(const Stored& reference) override {
        return Find<StoredObject>(reference["stored"].AsText())->root();
    }

    Link<Component> FindComponent(const Stored&, ComponentTest) override {
        throw Error("an asset cannot refer to a component");
    }

    ZipArchive m_archive;
    Ref<Bundle> m_bundle = MakeRef<Bundle>();
    std::vector<Entry> m_entries;
    std::vector<const Entry*> m_open;  // those being loaded, innermost last
};

Stored AssetSource::json() {
    const auto text = bytes();
    return Stored::Parse({reinterpret_cast<const char*>(text.data()), text.size()});
}

Ref<Bundle> Bundle::Load(std::string_view path) {
    const auto archive = files::Read(path);
    if (archive) return Load(path, *archive);
    ReportError(path, "the bundle is missing");
    return nullptr;
}

Ref<Bundle> Bundle::Load(std::string_view path, std::span<const std::uint8_t> archive) {
    Ref<Bundle> bundle;
    Guarded(path, [&] { bundle = BundleReader(archive).ReadAll(); });
    auto& loaded = Immortal<State>().loaded;
    std::erase(loaded, nullptr);
    if (bundle) loaded.emplace_back(bundle);
    return bundle;
}

Link<Object> Bundle::mainObject() const {
    const auto stored = m_main.As<StoredObject>();
    return stored ? stored->root() : nullptr;
}

Ref<Asset> Bundle::Find(std::string_view name, AssetTest fits) const {
    for (const auto& asset : m_assets) {
        if (asset->name == name && fits(*asset)) return asset;
    }
    return nullptr;
}

void Bundle::Unload(bool withObjects) {
    if (withObjects) {
        for (const auto& stored : All<StoredObject>()) stored->Release();
    }
    m_assets.clear();
    m_main = nullptr;
}

BundleRequest::BundleRequest(std::string path) : m_path(std::move(path)), m_frame(clock::FrameCount()) {}

bool BundleRequest::done() const { return clock::FrameCount() != m_frame; }

Ref<Bundle> BundleRequest::bundle() {
    if (done() && !m_result) m_result = Bundle::Load(m_path);
    return m_result.value_or(nullptr);
}

Ref<Asset> LoadResource(std::string_view reference, AssetTest fits) {
    const auto found = FindResource(reference, fits);
    if (!found) ReportError(reference, "no such resource");
    return found;
}

Ref<StoredScene> FindScene(std::string_view name) {
    for (const auto& bundle : Immortal<State>().loaded) {
        if (!bundle) continue;
        if (auto scene = bundle->Find<StoredScene>(name)) return scene;
    }
    const std::string path = fmt::format("Scenes/{}{}", name, kExtension);
    const auto bundle = Bundle::Load(path);
    if (!bundle) return nullptr;
    const auto scene = bundle->Find<StoredScene>(name);
    if (!scene) ReportError(path, "the bundle does not hold that scene");
    // The scene may link to templates of its bundle.
    if (!bundle->All<StoredObject>().empty()) Immortal<State>().resources[path] = bundle;
    return scene;
}

void RegisterAssetType(std::string type, AssetLoadFunction load) {
    Immortal<State>().loaders[std::move(type)] = std::move(load);
}

}  // namespace engine
