#pragma once

#include "engine/ui/ui_localize_params.hpp"

namespace kx {

/// Switches the toolkit's text table once, when a scene sets `changeLang`.
class ChangeLanguage : public engine::Component {
public:
    static void Describe(engine::Class<ChangeLanguage>& c) {
        c.Field("changeLang", &ChangeLanguage::changeLang);
        c.Field("toJapan", &ChangeLanguage::toJapan);
    }

    bool changeLang = false;
    bool toJapan = false;

private:
    void OnUpdate() override {
        if (std::exchange(changeLang, false)) engine::UICurrentLanguage() = toJapan ? "JPN_Menu1" : "Eng_Menu1";
    }
};

}  // namespace kx
