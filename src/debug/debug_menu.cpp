/*
 * Draws the debug menu and the button that leads back to it. Each drawing pass rebuilds the list
 * from the scene files that exist, adds the title entry and hands a press to Choose. That either
 * loads a scene directly or queues the title slot and raises the exit flag, which the debug loop
 * reads on its next pass.
 */
#include "debug/debug_menu.hpp"

#include "app/init_loop_arg.hpp"
#include "app/mloop.hpp"
#include "debug/dbgloop.hpp"
#include "engine/host/files.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/scene.hpp"

namespace kx {

namespace {
constexpr engine::Rect kFirstEntry{40.0f, 60.0f, 360.0f, 56.0f};
// With buttons 56 high, a step of 64 leaves a gap of 8: the first starts at y 60, the second at
// 124.
constexpr float kEntryStep = 64.0f;
constexpr engine::Rect kBackButton{20.0f, 20.0f, 120.0f, 56.0f};

// The name "DebugMain" is looked up as "Scenes/DebugMain.stage3d".
bool SceneExists(const std::string& name) { return engine::files::Exists(fmt::format("Scenes/{}.stage3d", name)); }
}  // namespace

void DebugMenu::Describe(engine::Class<DebugMenu>& c) { c.Field("scenes", &DebugMenu::scenes); }

std::vector<std::string> DebugMenu::Entries() const {
    std::vector<std::string> entries;
    std::copy_if(scenes.begin(), scenes.end(), std::back_inserter(entries), SceneExists);
    return entries;
}

void DebugMenu::Choose(const std::string& entry) {
    // The title is told apart by its text alone, so a scene of the same name could not be loaded
    // from here.
    if (entry == kTitle) {
        // The slot's exit fades out; the switcher then starts the title.
        mloop::NextLoop(KXLOOP::TITLE, InitLoopArg{});
        dbgloop::set_Exit(true);
        return;
    }
    engine::scene::Load(entry);
}

void DebugMenu::OnGui() {
    std::vector<std::string> entries = Entries();
    entries.emplace_back(kTitle);
    engine::Rect rect = kFirstEntry;
    // The press is only noted while the buttons are drawn and acted on after the loop, so every
    // entry is drawn before a scene change begins. If two buttons report a press in one pass, the
    // later one wins.
    std::optional<std::string> chosen;
    for (const std::string& entry : entries) {
        if (engine::gui::Button(rect, entry)) chosen = entry;
        rect.y += kEntryStep;
    }
    if (chosen) Choose(*chosen);
}

void TestChangeScene::Describe(engine::Class<TestChangeScene>& c) {
    c.Field("changeSceneName", &TestChangeScene::changeSceneName);
    c.Operation("ChangeScene", &TestChangeScene::ChangeScene);
}

// The name goes to the engine as it is; unlike the menu's entries, it is not checked against the
// data first.
void TestChangeScene::ChangeScene() { engine::scene::Load(changeSceneName); }

void DebugBack::Describe(engine::Class<DebugBack>& /*c*/) {}

void DebugBack::OnGui() {
    // This is the same constant that the slot's entry compares with the active scene.
    if (engine::gui::Button(kBackButton, kLabel)) engine::scene::Load(dbgloop::kSceneName);
}

}  // namespace kx
