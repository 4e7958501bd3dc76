/*
 * Pairs the values of the two setting enums, and the members of a Param record, with the names
 * that they go by as data.
 */
#include "engine/ui/ui_localize_params.hpp"

namespace engine {

// The argument only selects the overload; its value is not used.
std::span<const EnumName<UILocalizeParams::LabelScaleSetting>> EnumNames(UILocalizeParams::LabelScaleSetting) {
    using enum UILocalizeParams::LabelScaleSetting;
    static constexpr EnumName<UILocalizeParams::LabelScaleSetting> kNames[] = {
        {"AutoAdjust", AutoAdjust}, {"NoChange", NoChange}, {"Manual", Manual}, {"TakeOver", TakeOver}};
    // The table is static, so the span that is returned outlives the call.
    return kNames;
}

std::span<const EnumName<UILocalizeParams::LineWidthSetting>> EnumNames(UILocalizeParams::LineWidthSetting) {
    using enum UILocalizeParams::LineWidthSetting;
    static constexpr EnumName<UILocalizeParams::LineWidthSetting> kNames[] = {{"NoChange", NoChange},
                                                                              {"Manual", Manual}};
    return kNames;
}

void UILocalizeParams::Param::Describe(Class<Param>& c) {
    c.Field("langName", &Param::langName);
    c.Field("labelScaleSetting", &Param::labelScaleSetting);
    c.Field("labelScale", &Param::labelScale);
    c.Field("lineWidthSetting", &Param::lineWidthSetting);
    c.Field("lineWidth", &Param::lineWidth);
}

}  // namespace engine
