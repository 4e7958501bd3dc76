#pragma once

#include <vector>

#include "engine/core/link.hpp"
#include "text/text_ops.hpp"

namespace engine {
class UILabel;
}

namespace kx {

class CMessage;

/// Gives each label of a window a message engine of its own over the common messages. Labels keep the order in which
/// they were bound. An operation on a label that is not bound does nothing, or gives null.
class LabelMsgDictionary {
public:
    /// Binds the label, unless it is bound already. Its engine starts with tag replacement off.
    engine::Ref<CMessage> AddLabel(engine::UILabel& label);
    bool Contain(const engine::UILabel& label) const { return static_cast<bool>(Find(label)); }
    void Remove(const engine::UILabel& label);
    void Clear() { _dictionary.clear(); }
    engine::Ref<CMessage> GetMessage(const engine::UILabel& label) const;
    /// Those that still exist.
    std::vector<engine::Link<engine::UILabel>> EnumLabels() const;

    /// A number that the common messages lack leaves the label's text as it is. A number shown before the common
    /// messages are loaded (a window made while the field's start-up has still to load them) is shown again by the
    /// first step after they are.
    void SetText(engine::UILabel& label, int messageId);
    void SetText(engine::UILabel& label, MaybeTextView text);
    /// Shows the message whose number the label carries, if it carries one.
    void SetTextAuto(engine::UILabel& label);
    void SetTextAuto();
    void SetUseReplaceTag(const engine::UILabel& label, bool on);

    void StepMessage();
    void DrawMessage();

private:
    struct Binding {
        engine::Link<engine::UILabel> label;
        engine::Ref<CMessage> mes;
        bool waitsForMessages = false;  // its number was shown while there were no common messages to show it from
    };

    Binding* FindBinding(const engine::UILabel& label);
    engine::Ref<CMessage> Find(const engine::UILabel& label) const;
    void ShowWhenLoaded();

    std::vector<Binding> _dictionary;
    bool _waitsForMessages = false;
};

}  // namespace kx
