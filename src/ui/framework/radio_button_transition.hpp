#pragma once

#include "engine/anim/animation.hpp"
#include "engine/ui/ui_play_options.hpp"
#include "port/types.hpp"

namespace kx {

/// A change of a radio button's look: the new one, then the old.
enum class UIRadioButtonTrigger {
    True_From_False,
    True_From_Disabled,
    False_From_True,
    False_From_Disabled,
    Disabled_From_True,
    Disabled_From_False,
};
inline constexpr int UIRadioButtonTriggerEnumNum = 6;

std::span<const engine::EnumName<UIRadioButtonTrigger>> EnumNames(UIRadioButtonTrigger);

/// An effect for one change of the look of the radio button on its object.
class RadioButtonTransitionObject : public engine::Component {
public:
    static void Describe(engine::Class<RadioButtonTransitionObject>& c);

    virtual void PlayTransition() {}

    UIRadioButtonTrigger trigger = UIRadioButtonTrigger::True_From_False;
};

class UIRadioButtonPlayAnimation : public RadioButtonTransitionObject {
public:
    static void Describe(engine::Class<UIRadioButtonPlayAnimation>& c);

    void PlayTransition() override { Play(true); }
    void Play(bool forward);

    Link<engine::Animation> target;  ///< the first on or below the object if unset
    std::string clipName;
    engine::PlayDirection playDirection = engine::PlayDirection::Forward;
    bool resetOnPlay = false;
    engine::EnableCondition ifDisabledOnPlay = engine::EnableCondition::DoNothing;
    engine::DisableCondition disableWhenFinished = engine::DisableCondition::DoNotDisable;
    std::string callWhenFinished;
};

}  // namespace kx
