#pragma once

#include <span>

#include "text/basic_message_control.hpp"

namespace kx {

/// A choice in the many-choice window. Closing gives the owner its former control back. One is open at a time.
class SPSelectorMessageControl : public BasicMessageControl, public engine::Linkable {
public:
    explicit SPSelectorMessageControl(MessageControlHandle before) : _beforeCtrl(std::move(before)) {}
    /// The open one, or null.
    static engine::Link<SPSelectorMessageControl> Instance() { return _instance; }

    bool IsOpened() const override { return static_cast<bool>(Owner()); }
    void Close() override;
    bool IsDispFrame() const override { return true; }
    bool UseReplaceTag() const override { return true; }

    virtual void Open(std::span<const std::u16string> texts, engine::Link<CMessage> owner);
    /// The row chosen, or -1.
    virtual int GetSelectIndex() const { return -1; }

private:
    MessageControlHandle _beforeCtrl;
    static inline engine::Link<SPSelectorMessageControl> _instance;
};

/// A choice between three or more lines.
class Select3MessageControl : public SPSelectorMessageControl {
public:
    using SPSelectorMessageControl::SPSelectorMessageControl;

    void Open(std::span<const std::u16string> texts, engine::Link<CMessage> owner) override;
    int GetSelectIndex() const override;
};

/// The choice of a present.
class QuessarMessageControl : public SPSelectorMessageControl {
public:
    using SPSelectorMessageControl::SPSelectorMessageControl;

    void Open(std::span<const std::u16string> texts, engine::Link<CMessage> owner) override;
    int GetSelectIndex() const override;
};

}  // namespace kx
