/*
 * Registers three text classes with the engine, each under a string name spelled the same as its
 * C++ type.
 */
#include "text/register.hpp"

#include "text/desc/description_tag.hpp"
#include "text/font/touch_gui_localize_params.hpp"
#include "text/lang/change_language.hpp"

namespace kx {

void RegisterTextClasses() {
    engine::RegisterClass<ChangeLanguage>("ChangeLanguage");
    engine::RegisterClass<DescriptionTag>("DescriptionTag");
    engine::RegisterClass<TouchGUILocalizeParams>("TouchGUILocalizeParams");
}

}  // namespace kx
