#pragma once

#include "engine/core/delegate.hpp"
#include "engine/ui/ui_widget.hpp"

namespace engine {

/// A value from 0 to 1, shown as the width of a widget. With a BoxCollider on its object it follows the finger.
class UISlider : public Component {
public:
    static void Describe(Class<UISlider>& c);

    Link<UIWidget> foreground;  ///< stored at its full width, with a left pivot
    Link<Object> thumb;         ///< a sibling of the foreground that is kept at its end; optional
    Delegate<void(float)> onValueChange;

    float sliderValue() const { return m_value; }
    void set_sliderValue(float value);

private:
    void OnCreate() override { Show(); }
    void Show();
    void FollowTouch();

    float m_value = 1.0f;
    std::optional<float> m_fullWidth;
};

/// Shows which part of a UIDraggablePanel's height is in view.
class UIScrollBar : public Component {
public:
    static void Describe(Class<UIScrollBar>& c);

    /// Siblings, both with a top pivot.
    Link<UIWidget> background, foreground;

    /// `value` runs from 0 at the top to 1; `size` is the share that is in view.
    void Set(float value, float size);
    float scrollValue() const { return m_value; }

private:
    float m_value = 0.0f;
};

}  // namespace engine
