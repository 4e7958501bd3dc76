#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/frame.hpp"
#include "kxplay/player.hpp"
#include "kxplay/temp_folder.hpp"

namespace kx::test {

/// The build's folder, which holds data/ and test-data/.
std::filesystem::path BuildFolder();

/// A headless engine with every class registered, the game's data mounted and an empty save folder. Nothing is loaded.
///
///     TestEngine test{"doors"};  // with tests/content/doors/ laid over the data
///     test.LoadScene("TwoDoors");
///     test.TapOn("LeftDoor");
///     test.Step(10);
///
/// Frames, touches and the back key are those of kxplay::Player. TestGame (test_game.hpp) also boots the game.
class TestEngine : public kxplay::Player {
public:
    TestEngine(std::initializer_list<std::string_view> sets = {});
    ~TestEngine();

    /// Lays a file over the package.
    void WriteFile(std::string_view path, std::string_view contents);
    void WriteFile(std::string_view path, std::span<const std::uint8_t> contents);

    std::filesystem::path saveFolder() const { return m_temp.path() / "saves"; }
    /// Makes the persistent folder unusable, even for root, or usable again.
    void SetSaveFolderBroken(bool broken);

    /// Adds a scene to what is there and runs a frame, so that its components have started.
    void LoadScene(std::string_view name);
    /// Steps a routine once a frame until it ends. False if it still runs after `frames`.
    bool Finish(engine::Routine routine, int frames = kPatience);
    /// Runs the steps of a play script. Throws kxplay::StepFailed.
    void Play(std::string_view script);
    /// Draws the next frame into build/<preset>/shots/<name>.png.
    void Screenshot(std::string_view name);

    /// Runs `step` in a phase of every frame for as long as this engine lives. The engine's own steps stay for the
    /// process, so a case that hung its work there would leave it, and what it captured, to the cases after it.
    static void EveryFrame(engine::frame::Phase phase, std::function<void()> step);

private:
    void Mount(const std::filesystem::path& folder);

    kxplay::TempFolder m_temp;
    std::vector<std::filesystem::path> m_mounted;
};

}  // namespace kx::test
