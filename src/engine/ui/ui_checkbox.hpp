#pragma once

#include "engine/core/delegate.hpp"
#include "engine/ui/ui_widget.hpp"

namespace engine {

/// A box that a click checks and unchecks.
class UICheckbox : public Component {
public:
    static void Describe(Class<UICheckbox>& c);

    /// The box whose message is being sent, or was last.
    static inline Link<UICheckbox> current;

    Link<UIWidget> checkSprite;
    bool startsChecked = true;
    Link<Object> radioButtonRoot;  ///< of the boxes that share one, only one is checked at a time
    Link<Object> eventReceiver;
    std::string functionName;  ///< sent with the new state
    Delegate<void(bool)> onStateChange;

    bool isChecked() const { return m_started ? m_checked : startsChecked; }
    void set_isChecked(bool state);

    /// Sets and reports the state without a fade, and leaves the other boxes as they are.
    void CheckImmediate(bool state) { Change(state, 0.0f); }

private:
    void OnStart() override;
    void OnClick();
    void Change(bool state, float fadeSeconds);

    bool m_checked = false;
    bool m_started = false;
};

}  // namespace engine
