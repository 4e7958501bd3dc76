/*
 * Holds the name tables of the four enums that say when and how a button plays its target. Each
 * overload of EnumNames is chosen by the type of its argument alone and returns a view of a static
 * table, which stays valid after the call.
 */
#include "engine/ui/ui_play_options.hpp"

namespace engine {

std::span<const EnumName<PlayDirection>> EnumNames(PlayDirection) {
    using enum PlayDirection;
    // The numbers behind these names matter as well: Oriented negates them, so that Reverse (-1)
    // becomes Forward (1) and Toggle (0) stays itself.
    static constexpr EnumName<PlayDirection> kNames[] = {
        {"Reverse", Reverse}, {"Toggle", Toggle}, {"Forward", Forward}};
    return kNames;
}

std::span<const EnumName<EnableCondition>> EnumNames(EnableCondition) {
    using enum EnableCondition;
    static constexpr EnumName<EnableCondition> kNames[] = {
        {"DoNothing", DoNothing}, {"EnableThenPlay", EnableThenPlay}, {"IgnoreDisabledState", IgnoreDisabledState}};
    return kNames;
}

std::span<const EnumName<DisableCondition>> EnumNames(DisableCondition) {
    using enum DisableCondition;
    // DisablesAfter compares these values with PlayDirection as plain integers, so the two enums
    // must keep the same numbers: DisableAfterReverse and Reverse are both -1.
    static constexpr EnumName<DisableCondition> kNames[] = {{"DisableAfterReverse", DisableAfterReverse},
                                                            {"DoNotDisable", DoNotDisable},
                                                            {"DisableAfterForward", DisableAfterForward}};
    return kNames;
}

std::span<const EnumName<UITrigger>> EnumNames(UITrigger) {
    using enum UITrigger;
    // All fifteen triggers have a row. Nothing ties the table to the enum, so a new trigger needs
    // its row added by hand.
    static constexpr EnumName<UITrigger> kNames[] = {{"OnClick", OnClick},
                                                     {"OnHover", OnHover},
                                                     {"OnPress", OnPress},
                                                     {"OnHoverTrue", OnHoverTrue},
                                                     {"OnHoverFalse", OnHoverFalse},
                                                     {"OnPressTrue", OnPressTrue},
                                                     {"OnPressFalse", OnPressFalse},
                                                     {"OnActivate", OnActivate},
                                                     {"OnActivateTrue", OnActivateTrue},
                                                     {"OnActivateFalse", OnActivateFalse},
                                                     {"OnDoubleClick", OnDoubleClick},
                                                     {"OnSelect", OnSelect},
                                                     {"OnSelectTrue", OnSelectTrue},
                                                     {"OnSelectFalse", OnSelectFalse},
                                                     {"OnDrag", OnDrag}};
    return kNames;
}

}  // namespace engine
