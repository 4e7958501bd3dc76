#pragma once

#include "engine/ui/ui_localize_params.hpp"
#include "text/lang/lang_func.hpp"

namespace kx {

/// For each language, how the labels on and below this object are scaled and how wide their lines are.
class TouchGUILocalizeParams : public engine::UILocalizeParams {
public:
    static void Describe(engine::Class<TouchGUILocalizeParams>& c);

    /// The language whose record is current, for all instances.
    static inline int languageCode = 0;

    TouchGUILocalizeParams();
    const Param* currentParam() const override;

private:
    std::vector<Param> _params;  // by language code
};

}  // namespace kx
