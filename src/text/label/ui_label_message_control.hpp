#pragma once

#include "text/basic_message_control.hpp"

namespace engine {
class UILabel;
}

namespace kx {

/// Shows the first page of a message in a label, at once. Closing leaves the label's text.
class UILabelMessageControl : public BasicMessageControl {
public:
    explicit UILabelMessageControl(engine::Link<engine::UILabel> label = nullptr) : TargetLabel(std::move(label)) {}

    /// Drops one line feed from the end.
    void SetMessage(std::u16string_view text);
    void SetUseReplaceTag(bool on) { _useReplaceTag = on; }
    bool SetUseBranchTag(bool on) { return _useBranchTag = on; }

    bool IsOpened() const override { return true; }
    float GetTextWidth(std::u16string_view text) const override;
    int GetPageNum() const override { return GetText().empty() ? 0 : 1; }
    std::u16string GetText() const override;
    bool UseReplaceTag() const override { return _useReplaceTag; }
    bool UseBranchTag() const override { return _useBranchTag; }

    engine::Link<engine::UILabel> TargetLabel;

private:
    bool _useReplaceTag = true;
    bool _useBranchTag = true;
};

}  // namespace kx
