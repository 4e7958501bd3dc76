/*
 * Builds one record per language and hands out the one selected by languageCode, which
 * TouchGUILocalization::ChangeLanguage sets.
 */
#include "text/font/touch_gui_localize_params.hpp"

namespace kx {

void TouchGUILocalizeParams::Describe(engine::Class<TouchGUILocalizeParams>& c) {
    c.Field("params", &TouchGUILocalizeParams::_params);
}

TouchGUILocalizeParams::TouchGUILocalizeParams() {
    // Records are added in the order of LANG_TRIGRAPH, so a record's position is its language
    // code. The lines below and currentParam index by code and depend on it.
    for (const std::string_view name : xglobal::LANG_TRIGRAPH) _params.push_back({.langName = std::string(name)});
    _params[LANG_JPN].langName = "DUMMY (no use)";
    for (const int unshipped : {LANG_GER, LANG_ITA, LANG_SPN}) _params[unshipped].langName += " (no use)";
    _params[LANG_NIPPON].labelScaleSetting = LabelScaleSetting::NoChange;
}

const TouchGUILocalizeParams::Param* TouchGUILocalizeParams::currentParam() const {
    return engine::HasIndex(_params, languageCode) ? &_params[languageCode] : nullptr;
}

}  // namespace kx
