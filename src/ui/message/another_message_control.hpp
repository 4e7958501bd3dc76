#pragma once

#include "engine/ui/ui_label.hpp"
#include "text/basic_message_control.hpp"

namespace kx {

/// A second panel of text beside the message window: one label, made from "Ux/Common/AnotherMessage" under the scene
/// object "AnotherMessage" when it opens, and destroyed when it closes. One is open at a time; while it is, a touch
/// anywhere counts as the message key.
class AnotherMessageControl : public BasicMessageControl, public engine::Linkable {
public:
    static constexpr std::string_view ROOT_NAME = "AnotherMessage";
    static constexpr std::string_view PANEL_PATH = "Common/AnotherMessage";

    /// Finds the root in the scene.
    AnotherMessageControl();

    /// The one that is open, or null.
    static engine::Link<AnotherMessageControl> OpeningInstance() { return s_opening; }

    bool IsOpened() const override { return static_cast<bool>(s_opening); }
    void Close() override;
    bool IsDrawFinished() const override { return true; }
    std::u16string GetText() const override { return Text(); }
    bool UseReplaceTag() const override { return true; }

    void Open(engine::Link<CMessage> owner);
    /// Empty without a label.
    std::u16string Text() const { return _label ? _label->text() : u""; }
    void set_Text(std::u16string_view text);

private:
    engine::Link<engine::Object> _root, _panel;
    engine::Link<engine::UILabel> _label;
    static inline engine::Link<AnotherMessageControl> s_opening;
};

}  // namespace kx
