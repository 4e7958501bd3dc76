#include "engine/asset/bundle.hpp"

#include <sched.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/asset/zip_archive.hpp"
#include "engine/host/files.hpp"

namespace engine {
namespace {

constexpr std::string_view kExtension = ".stage3d";
constexpr int kMaxReferenceDepth = 32;
// The four heroes' models that the field and each battle ask for in one frame, and the pictures in them, are unpacked
// at once, so that the frame that takes them waits for the slowest alone. Each worker keeps a heap of its own, some
// 6 MB; a phone has four cores or more.
constexpr unsigned kMostWorkers = 4;

/// The cores that the process may run on, which may be fewer than the machine has.
unsigned UsableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return static_cast<unsigned>(CPU_COUNT(&cores));
    return std::thread::hardware_concurrency();
}

AssetFinder FinderOf(AssetSource& source) {
    return [&source](std::string_view reference, AssetTest fits) { return source.FindAsset(reference, fits); };
}

Ref<Asset> LoadText(AssetSource& source) {
    const auto text = MakeRef<TextAsset>();
    text->bytes = source.bytes();
    return text;
}

// A stored object's or scene's text is parsed ahead; a text that fails is parsed again by the load, which reports it.
std::any PrepareStored(std::vector<std::uint8_t> file) {
    return Stored::Parse({reinterpret_cast<const char*>(file.data()), file.size()});
}

Stored PreparedOrParsed(AssetSource& source) {
    std::any prepared = source.TakePrepared();
    if (auto* const parsed = std::any_cast<Stored>(&prepared)) return std::move(*parsed);
    return source.json();
}

// A document is many small blocks: a loader thread lets them go, unless the asset still holds it.
void LetGo(Stored document) {
    RunOnLoaderThread([document = std::move(document)] {});
}

Ref<Asset> LoadObject(AssetSource& source) {
    Stored document = PreparedOrParsed(source);
    const auto stored = StoredObject::Load(document, FinderOf(source));
    LetGo(std::move(document));
    if (stored->root()->name.empty()) stored->root()->name = source.name();
    return stored;
}

Ref<Asset> LoadScene(AssetSource& source) {
    Stored document = PreparedOrParsed(source);
    const auto scene = StoredScene::Load(document, FinderOf(source));
    LetGo(std::move(document));
    return scene;
}

struct State {
    std::map<std::string, AssetLoadFunction, std::less<>> loaders{
        {"text", LoadText}, {"object", LoadObject}, {"scene", LoadScene}};
    std::map<std::string, AssetPrepareFunction, std::less<>> preparers{{"object", PrepareStored},
                                                                       {"scene", PrepareStored}};
    std::vector<Link<Bundle>> loaded;
    // Those loaded from files, by FileKey, so that a file's pictures are held once whoever asks for them.
    std::map<std::string, std::weak_ptr<Bundle>, std::less<>> fromFiles;
    // By FileKey. Null while it loads, so that a circle of references fails, and after a failure.
    std::map<std::string, Ref<Bundle>, std::less<>> resources;
};

/// The same for every spelling of a file's path.
std::string FileKey(std::string_view path) { return files::PackageName(path).value_or(std::string(path)); }

/// The bundle of that file that is loaded now and whole, or null.
Ref<Bundle> LoadedFrom(const std::string& key) {
    const auto& fromFiles = Immortal<State>().fromFiles;
    const auto found = fromFiles.find(key);
    const Ref<Bundle> bundle = found != fromFiles.end() ? Ref<Bundle>(found->second.lock()) : nullptr;
    return bundle && !bundle->unloaded() ? bundle : nullptr;
}

Ref<Asset> FindResource(std::string_view reference, AssetTest fits) {
    if (reference.starts_with('/')) reference.remove_prefix(1);
    const std::string_view path = reference.substr(0, reference.find(':'));
    const std::string file = fmt::format("{}{}", path, kExtension);
    const std::string key = FileKey(file);
    const auto [slot, isNew] = Immortal<State>().resources.try_emplace(key);
    if (isNew) {
        Ref<Bundle> bundle = LoadedFrom(key);
        if (!bundle) bundle = Bundle::Load(file);
        if (bundle) bundle->MakeResident();
        slot->second = std::move(bundle);
    }
    const Ref<Bundle> bundle = slot->second;
    if (!bundle) return nullptr;
    if (path.size() < reference.size()) return bundle->Find(reference.substr(path.size() + 1), fits);
    return bundle->mainAsset() && fits(*bundle->mainAsset()) ? bundle->mainAsset() : nullptr;
}

/// The threads that run preparations. Each job has bytes of its own and touches nothing else, so the queue is all
/// that they share. They are stopped and joined as the process exits, before what checks the heap at exit looks at
/// their stacks: the jobs not yet begun are dropped, and one that is posted later runs at once where it is posted.
class Workers {
public:
    Workers() {
        // A core is left to the main thread: counting cores that the process may not run on (a narrower affinity),
        // the workers would take its turn while they unpack.
        const unsigned count = std::clamp(UsableCores(), 2u, kMostWorkers + 1) - 1;
        m_threads.reserve(count);
        for (unsigned i = 0; i < count; ++i) {
            try {
                m_threads.emplace_back([this] { Run(); });
            } catch (const std::system_error&) {
                break;  // the process has no more threads, or no memory for their stacks: those started do the work
            }
        }
        // With none at all, each job runs where it is posted, as after the stop.
        if (m_threads.empty()) m_stopped = true;
        std::atexit([] { Immortal<Workers>().Stop(); });
    }

    void Post(std::function<void()> job) {
        {
            const std::lock_guard lock(m_mutex);
            if (!m_stopped) {
                m_jobs.push_back(std::move(job));
                m_wake.notify_one();
                return;
            }
        }
        job();
    }

private:
    void Run() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopped || !m_jobs.empty(); });
                if (m_stopped) return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job();
        }
    }

    void Stop() {
        if (getpid() != m_process) return;  // a forked child has none of the threads
        std::deque<std::function<void()>> dropped;
        {
            const std::lock_guard lock(m_mutex);
            m_stopped = true;
            dropped.swap(m_jobs);
        }
        m_wake.notify_all();
        for (std::thread& each : m_threads) each.join();
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopped = false;
    std::vector<std::thread> m_threads;
    pid_t m_process = getpid();
};

}  // namespace

/// A bundle file as read when it was asked for, with its entries' preparations under way, by their place in the
/// manifest. Anything wrong with the file prepares nothing: the load finds it and says so.
class BundlePreparation {
public:
    explicit BundlePreparation(std::string_view path) : m_archive(files::Read(path)) {
        if (!m_archive) return;
        try {
            const ZipArchive archive(*m_archive);
            const auto text = archive.Read("manifest.json");
            const Stored manifest = Stored::Parse({reinterpret_cast<const char*>(text.data()), text.size()});
            const auto& preparers = Immortal<State>().preparers;
            int place = 0;
            for (const Stored& each : manifest["objects"].Items()) {
                const auto prepare = preparers.find(each["type"].AsText());
                if (prepare != preparers.end()) {
                    auto job = std::make_shared<Job>(
                        [prepare = prepare->second, file = archive.Read(each["file"].AsText())]() mutable {
                            return prepare(std::move(file));
                        });
                    m_prepared.emplace(place, job);
                    Immortal<Workers>().Post([job] { job->Run(); });
                }
                ++place;
            }
        } catch (const std::exception&) {
            m_prepared.clear();  // a job still running finishes for nobody
        }
    }

    /// Whether `archive` is the file that was prepared.
    bool Prepared(std::span<const std::uint8_t> archive) const {
        return m_archive && std::ranges::equal(*m_archive, archive);
    }

    /// The entry's preparation, run here if no worker has begun it yet, else waited for. Empty if it has none or it
    /// failed.
    std::any Take(int place) {
        const auto found = m_prepared.find(place);
        if (found == m_prepared.end()) return {};
        const std::shared_ptr<Job> job = std::move(found->second);
        m_prepared.erase(found);
        job->Run();
        try {
            return job->result.get();
        } catch (const std::exception&) {
            return {};
        }
    }

private:
    /// Run by whichever comes first, a worker or the load.
    struct Job {
        explicit Job(std::function<std::any()> work) : task(std::move(work)), result(task.get_future()) {}
        void Run() {
            if (!begun.exchange(true)) task();
        }

        std::atomic<bool> begun = false;
        std::packaged_task<std::any()> task;
        std::future<std::any> result;
    };

    std::optional<std::vector<std::uint8_t>> m_archive;
    std::map<int, std::shared_ptr<Job>> m_prepared;
};

/// Loads the entries in the manifest's order, and earlier when another refers to one.
class BundleReader final : AssetSource {
public:
    BundleReader(std::string_view path, std::span<const std::uint8_t> archive, BundlePreparation* prepared)
        : m_path(path), m_archive(archive), m_prepared(prepared) {}

    Ref<Bundle> ReadAll() {
        const auto text = m_archive.Read("manifest.json");
        const Stored manifest = Stored::Parse({reinterpret_cast<const char*>(text.data()), text.size()});
        for (Stored& each : manifest["objects"].Items()) m_entries.push_back({std::move(each), Count(m_entries)});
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
        int place = 0;  // in the manifest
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
    const std::string& path() const override { return m_path; }
    std::vector<std::uint8_t> Read(std::string_view file) override { return m_archive.Read(file); }
    void Add(Ref<Asset> asset) override { m_bundle->m_assets.push_back(std::move(asset)); }
    std::any TakePrepared() override { return m_prepared ? m_prepared->Take(m_open.back()->place) : std::any(); }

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

    std::string m_path;
    ZipArchive m_archive;
    BundlePreparation* m_prepared;  // or null
    Ref<Bundle> m_bundle = MakeRef<Bundle>();
    std::vector<Entry> m_entries;
    std::vector<const Entry*> m_open;  // those being loaded, innermost last
};

Stored AssetSource::json() {
    const auto text = bytes();
    return Stored::Parse({reinterpret_cast<const char*>(text.data()), text.size()});
}

namespace {

Ref<Bundle> LoadArchive(std::string_view path, std::span<const std::uint8_t> archive, BundlePreparation* prepared) {
    Ref<Bundle> bundle;
    Guarded(path, [&] { bundle = BundleReader(path, archive, prepared).ReadAll(); });
    auto& loaded = Immortal<State>().loaded;
    std::erase(loaded, nullptr);
    if (bundle) loaded.emplace_back(bundle);
    return bundle;
}

Ref<Bundle> LoadFile(std::string_view path, BundlePreparation* prepared) {
    State& state = Immortal<State>();
    const std::string key = FileKey(path);
    // A resource stays loaded, so a load of its file is the resource.
    if (const auto resource = state.resources.find(key); resource != state.resources.end() && resource->second)
        return resource->second;
    const auto archive = files::Read(path);
    if (!archive) {
        ReportError(path, files::Exists(path) ? "the bundle cannot be read" : "the bundle is missing");
        return nullptr;
    }
    // A file changed since it was asked for is loaded as it is now.
    const Ref<Bundle> bundle =
        LoadArchive(path, *archive, prepared && prepared->Prepared(*archive) ? prepared : nullptr);
    std::erase_if(state.fromFiles, [](const auto& entry) { return entry.second.expired(); });
    if (bundle) state.fromFiles[key] = bundle.shared();
    return bundle;
}

}  // namespace

Ref<Bundle> Bundle::Load(std::string_view path) { return LoadFile(path, nullptr); }

Ref<Bundle> Bundle::Load(std::string_view path, std::span<const std::uint8_t> archive) {
    return LoadArchive(path, archive, nullptr);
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
    if (m_resident) return;
    m_unloaded = true;
    if (withObjects) {
        for (const auto& stored : All<StoredObject>()) stored->Release();
    }
    m_assets.clear();
    m_main = nullptr;
}

BundleRequest::BundleRequest(std::string path)
    : m_path(std::move(path)),
      m_frame(clock::FrameCount()),
      m_preparation(std::make_shared<BundlePreparation>(m_path)) {}

bool BundleRequest::done() const { return clock::FrameCount() != m_frame; }

Ref<Bundle> BundleRequest::bundle() {
    if (done() && !m_result) {
        m_result = LoadFile(m_path, m_preparation.get());
        m_preparation.reset();
    }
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
    if (!bundle->All<StoredObject>().empty()) {
        bundle->MakeResident();
        Immortal<State>().resources[FileKey(path)] = bundle;
    }
    return scene;
}

void RunOnLoaderThread(std::function<void()> job) { Immortal<Workers>().Post(std::move(job)); }

void RegisterAssetType(std::string type, AssetLoadFunction load, AssetPrepareFunction prepare) {
    State& state = Immortal<State>();
    if (prepare) {
        state.preparers[type] = std::move(prepare);
    } else {
        state.preparers.erase(type);
    }
    state.loaders[std::move(type)] = std::move(load);
}

}  // namespace engine
