#pragma once

#include "text/message.hpp"
#include "ui/message/temp_message_control.hpp"

namespace kx::test {

/// A message control that behaves like a talk window without a screen. Every character is 10 units wide.
class PageControl : public TempMessageControl {
public:
    float GetTextWidth(std::u16string_view text) const override { return 10.0f * static_cast<float>(text.size()); }
    bool HasNameTab() const override { return nameTab; }
    int GetPageNum() const override { return engine::Count(Text); }
    void GoNextPage() override { set_NowPage(NowPage() + 1); }
    bool AddPage(std::u16string_view text) override { return Text.emplace_back(text), true; }
    void Close() override { Text.clear(); }

    bool nameTab = true;
};

/// A reset engine on such a control.
struct TestMessage : CMessage {
    TestMessage() {
        SetControl(control);
        InitAll();
    }

    /// Makes a message and returns its pages in UTF-8, with "|" between them.
    std::string Show(std::string_view text) {
        control->Text.clear();
        Make(engine::ToUtf16(text));
        return Shown();
    }

    std::string Shown() const {
        std::string joined;
        for (const auto& page : control->Text)
            joined += (&page == control->Text.data() ? "" : "|") + engine::ToUtf8(page);
        return joined;
    }

    engine::Ref<PageControl> control = engine::MakeRef<PageControl>();
};

}  // namespace kx::test
