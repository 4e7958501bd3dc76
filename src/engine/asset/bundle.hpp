#pragma once

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/asset/asset.hpp"
#include "engine/asset/stored_object.hpp"

namespace engine {

/// The named, typed assets of one ".stage3d" file (docs/formats/stored-objects.md).
class Bundle : public Linkable {
public:
    /// Loads the file at a path of engine::files now; the file of a resident bundle gives that bundle. Null, with a
    /// report that names the path, if the file is missing or anything in it is broken.
    static Ref<Bundle> Load(std::string_view path);
    /// The same from memory; `path` only names it in reports.
    static Ref<Bundle> Load(std::string_view path, std::span<const std::uint8_t> archive);

    /// Null if the manifest names none.
    Ref<Asset> mainAsset() const { return m_main; }
    /// The main asset's template, or null if it is no stored object.
    Link<Object> mainObject() const;

    /// The first asset of that name and class, or null.
    template <class T = Asset>
    Ref<T> Find(std::string_view name) const {
        return Find(name, IsAssetOf<T>).template As<T>();
    }
    Ref<Asset> Find(std::string_view name, AssetTest fits) const;

    template <class T = Asset>
    std::vector<Ref<T>> All() const {
        std::vector<Ref<T>> found;
        for (const auto& asset : m_assets) {
            if (auto match = asset.template As<T>()) found.push_back(std::move(match));
        }
        return found;
    }

    /// Empties the bundle. `withObjects` also destroys its templates under whoever holds them. Copies in the scene,
    /// and the assets that they use, always stay. A resident bundle stays whole.
    void Unload(bool withObjects);
    bool unloaded() const { return m_unloaded; }

    /// Held for the life of the process, as the resources are (LoadResource): whoever else loaded its file shares it,
    /// and an Unload by one of them would take it from the rest.
    void MakeResident() { m_resident = true; }

private:
    friend class BundleReader;

    std::vector<Ref<Asset>> m_assets;
    Ref<Asset> m_main;
    bool m_resident = false;
    bool m_unloaded = false;
};

class BundlePreparation;

/// A load that is done from the frame after the one that asked for it. Dropping the request cancels it.
/// The request reads the file at once and has worker threads decode what they can of it meanwhile (see
/// RegisterAssetType): the bundle is the same as Bundle::Load's, and is had in the same frame, only sooner.
class BundleRequest {
public:
    explicit BundleRequest(std::string path);

    bool done() const;
    /// Null until done, and after a failure, which is reported.
    Ref<Bundle> bundle();

private:
    std::string m_path;
    int m_frame;
    std::shared_ptr<BundlePreparation> m_preparation;  // until the load
    std::optional<Ref<Bundle>> m_result;
};

/// An asset that stays for the life of the process, by a reference such as "Ux/Theme" (that bundle's main asset) or
/// "Ux/Theme:cursor". Its bundle is the one loaded from that file already, if there is one, made resident. Null, with
/// a report, if there is none of that class.
Ref<Asset> LoadResource(std::string_view reference, AssetTest fits);

template <class T>
Ref<T> LoadResource(std::string_view reference) {
    return LoadResource(reference, IsAssetOf<T>).template As<T>();
}

/// The scene of that name in a loaded bundle, else the one in "Scenes/<name>.stage3d". Null, with a report, if neither.
Ref<StoredScene> FindScene(std::string_view name);

/// What the loader of an asset type gets. Everything here throws Error on failure, and so should the loader.
class AssetSource : public FieldSource {
public:
    /// The manifest's entry, for keys of the loader's own.
    virtual const Stored& entry() const = 0;
    /// The bundle's path, for reports.
    virtual const std::string& path() const = 0;
    /// A file of the bundle.
    virtual std::vector<std::uint8_t> Read(std::string_view file) = 0;
    /// Puts a further named asset into the bundle.
    virtual void Add(Ref<Asset> asset) = 0;
    /// What the type's preparation made of the entry's file ahead of the load, once; empty if there was none, or it
    /// failed, in which case the loader meets the failure itself.
    virtual std::any TakePrepared() = 0;

    const std::string& name() const { return entry()["name"].AsText(); }
    /// The entry's own file.
    std::vector<std::uint8_t> bytes() { return Read(entry()["file"].AsText()); }
    Stored json();

    template <class T>
    Ref<T> Find(std::string_view reference) {
        return FindAsset(reference, IsAssetOf<T>).template As<T>();
    }

protected:
    ~AssetSource() = default;
};

/// The result is given the entry's name.
using AssetLoadFunction = std::function<Ref<Asset>(AssetSource&)>;

/// The first part of a load, from the entry's own file alone: it runs on a worker thread, so it may touch nothing
/// else of the engine or the game (no files, no registries, no objects). Throws on failure.
using AssetPrepareFunction = std::function<std::any(std::vector<std::uint8_t> file)>;

/// Makes a manifest `type` known. A type with a `prepare` has it run ahead for the bundles of a BundleRequest, and
/// its loader finds the result with AssetSource::TakePrepared.
void RegisterAssetType(std::string type, AssetLoadFunction load, AssetPrepareFunction prepare = {});

/// Runs work on one of the threads that prepare requested bundles, after what was posted before it. The work may touch
/// nothing of the engine or the game but what it was given.
void RunOnLoaderThread(std::function<void()> job);

}  // namespace engine
