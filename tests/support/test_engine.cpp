#include "support/test_engine.hpp"

#include <fstream>
#include <map>
#include <vector>

#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/register_classes.hpp"
#include "engine/host/files.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_camera.hpp"
#include "kxplay/script.hpp"

namespace kx::test {
namespace {

namespace fs = std::filesystem;

using Phase = engine::frame::Phase;

// The steps of the living test engine, by phase; each phase runs them from one step of its own.
std::map<Phase, std::vector<std::function<void()>>>& Steps() {
    return engine::Immortal<std::map<Phase, std::vector<std::function<void()>>>, struct StepsTag>();
}

}  // namespace

void TestEngine::EveryFrame(Phase phase, std::function<void()> step) {
    auto [steps, added] = Steps().try_emplace(phase);
    if (added) {
        engine::frame::AddStep(phase, [phase] {
            // By index: a step may add another.
            for (std::size_t i = 0; i < Steps()[phase].size(); ++i) Steps()[phase][i]();
        });
    }
    steps->second.push_back(std::move(step));
}

fs::path BuildFolder() {
    fs::path folder = fs::read_symlink("/proc/self/exe");
    while (folder.has_relative_path() && !fs::exists(folder / "CMakeCache.txt")) folder = folder.parent_path();
    return folder;
}

void TestEngine::Mount(const fs::path& folder) {
    if (!engine::files::Mount(folder)) throw engine::Error("no data in " + folder.string());
    m_mounted.push_back(folder);
}

TestEngine::TestEngine(std::initializer_list<std::string_view> sets) {
    Mount(BuildFolder() / "data");
    for (const std::string_view set : sets) Mount(BuildFolder() / "test-data" / set);
    fs::create_directory(m_temp.path() / "package");
    Mount(m_temp.path() / "package");
    SetSaveFolderBroken(false);
    engine::UICamera::Restart();
    RegisterClasses();
}

TestEngine::~TestEngine() {
    host().Shutdown();
    for (auto& [phase, steps] : Steps()) steps.clear();
    // The game's loaders outlive the objects that they loaded, which are gone now.
    App::assetManager().Reset();
    // What this engine laid over the package goes with it, so that an engine made after it sees only its own sets.
    for (const fs::path& folder : m_mounted) engine::files::Unmount(folder);
}

void TestEngine::WriteFile(std::string_view path, std::string_view contents) {
    const fs::path file = m_temp.path() / "package" / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
}

void TestEngine::WriteFile(std::string_view path, std::span<const std::uint8_t> contents) {
    WriteFile(path, {reinterpret_cast<const char*>(contents.data()), contents.size()});
}

void TestEngine::SetSaveFolderBroken(bool broken) {
    engine::files::SetPersistentFolder(broken ? fs::path("/dev/null/saves") : saveFolder());
}

void TestEngine::LoadScene(std::string_view name) {
    engine::scene::Load(std::string(name), engine::scene::LoadMode::Additive);
    Step();
}

bool TestEngine::Finish(engine::Routine routine, int frames) {
    return StepUntil([&] { return !routine.Step(); }, frames);
}

void TestEngine::Play(std::string_view script) { kxplay::Script::Parse(script).Run(*this); }

void TestEngine::Screenshot(std::string_view name) {
    fs::create_directories(BuildFolder() / "shots");
    Shot(BuildFolder() / "shots" / fmt::format("{}.png", name));
}

}  // namespace kx::test
