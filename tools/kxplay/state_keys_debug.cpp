#include "engine/gui/gui.hpp"
#include "kxplay/state_keys.hpp"

namespace kxplay {

namespace {

// The labels of the immediate-mode buttons of the last interface pass, joined by ";".
std::string GuiButtons(std::string_view) {
    std::string labels;
    for (const engine::gui::Control& control : engine::gui::LastPass()) {
        if (control.kind != engine::gui::Kind::Button && control.kind != engine::gui::Kind::RepeatButton) continue;
        if (!labels.empty()) labels += ';';
        labels += control.text;
    }
    return labels;
}

// The texts of the labels, boxes and text fields of the last interface pass, joined by ";".
std::string GuiTexts(std::string_view) {
    std::string texts;
    for (const engine::gui::Control& control : engine::gui::LastPass()) {
        if (control.kind == engine::gui::Kind::Button || control.kind == engine::gui::Kind::RepeatButton) continue;
        if (!texts.empty()) texts += ';';
        texts += control.text;
    }
    return texts;
}

constexpr StateKey kKeys[] = {
    {"gui", GuiButtons},
    {"gui_text", GuiTexts},
};

}  // namespace

std::span<const StateKey> DebugKeys() { return kKeys; }

}  // namespace kxplay
