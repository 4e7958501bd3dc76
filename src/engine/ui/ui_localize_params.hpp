#pragma once

#include "engine/scene/object.hpp"

namespace engine {

/// The name of the language that the screens are shown in.
inline std::string& UICurrentLanguage() { return Immortal<std::string, struct UICurrentLanguageTag>(); }

/// Says how the labels on and below its object are sized in the current language. The game derives the component
/// that holds the records.
class UILocalizeParams : public Component {
public:
    enum class LabelScaleSetting { AutoAdjust, NoChange, Manual, TakeOver };
    enum class LineWidthSetting { NoChange, Manual };

    struct Param {
        static void Describe(Class<Param>& c);

        std::string langName;  ///< only a reminder for authors
        LabelScaleSetting labelScaleSetting = LabelScaleSetting::AutoAdjust;
        float labelScale = 0.0f;
        LineWidthSetting lineWidthSetting = LineWidthSetting::NoChange;
        int lineWidth = 0;
    };

    /// Null leaves the labels as they are.
    virtual const Param* currentParam() const = 0;
};

std::span<const EnumName<UILocalizeParams::LabelScaleSetting>> EnumNames(UILocalizeParams::LabelScaleSetting);
std::span<const EnumName<UILocalizeParams::LineWidthSetting>> EnumNames(UILocalizeParams::LineWidthSetting);

}  // namespace engine
