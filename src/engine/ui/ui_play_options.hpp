#pragma once

#include "engine/scene/fields.hpp"

// How buttons and players start tweens and clips.
namespace engine {

enum class PlayDirection { Reverse = -1, Toggle = 0, Forward = 1 };

/// What happens when the target is inactive.
enum class EnableCondition { DoNothing = 0, EnableThenPlay = 1, IgnoreDisabledState = 2 };

/// After which direction the target is deactivated.
enum class DisableCondition { DisableAfterReverse = -1, DoNotDisable = 0, DisableAfterForward = 1 };

/// The notification that sets a button off.
enum class UITrigger {
    OnClick,
    OnHover,
    OnPress,
    OnHoverTrue,
    OnHoverFalse,
    OnPressTrue,
    OnPressFalse,
    OnActivate,
    OnActivateTrue,
    OnActivateFalse,
    OnDoubleClick,
    OnSelect,
    OnSelectTrue,
    OnSelectFalse,
    OnDrag,
};

constexpr bool IsTriggeredByPress(UITrigger trigger, bool pressed) {
    return trigger == UITrigger::OnPress || trigger == (pressed ? UITrigger::OnPressTrue : UITrigger::OnPressFalse);
}

/// `direction` itself when going `forward`, else its opposite.
constexpr PlayDirection Oriented(PlayDirection direction, bool forward) {
    return forward ? direction : static_cast<PlayDirection>(-static_cast<int>(direction));
}

constexpr bool DisablesAfter(DisableCondition condition, PlayDirection direction) {
    return static_cast<int>(condition) == static_cast<int>(direction);
}

std::span<const EnumName<PlayDirection>> EnumNames(PlayDirection);
std::span<const EnumName<EnableCondition>> EnumNames(EnableCondition);
std::span<const EnumName<DisableCondition>> EnumNames(DisableCondition);
std::span<const EnumName<UITrigger>> EnumNames(UITrigger);

}  // namespace engine
