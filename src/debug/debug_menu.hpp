#pragma once

#include <string>
#include <vector>

#include "engine/gui/gui.hpp"

namespace kx {

/// The debug menu of the scene "DebugMain": a button for each test scene that the data holds, and "Title", which
/// leaves the debug loop for the title.
class DebugMenu : public engine::gui::Drawer {
public:
    static void Describe(engine::Class<DebugMenu>& c);

    static constexpr const char* kTitle = "Title";

    /// The scenes that the menu offers, by name; those that the data lacks are not shown.
    std::vector<std::string> scenes;

    /// The offered scenes that the data holds, in order.
    std::vector<std::string> Entries() const;
    /// What a press of an entry does.
    static void Choose(const std::string& entry);

private:
    void OnGui() override;
};

/// Loads an engine scene by name.
class TestChangeScene : public engine::Component {
public:
    static void Describe(engine::Class<TestChangeScene>& c);
    void ChangeScene();

    std::string changeSceneName;
};

/// The "Back" button of a test scene, back to the debug menu.
class DebugBack : public engine::gui::Drawer {
public:
    static void Describe(engine::Class<DebugBack>& c);
    static constexpr const char* kLabel = "Back";

private:
    void OnGui() override;
};

}  // namespace kx
