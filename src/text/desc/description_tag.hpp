/*
 * Gathers the components of a description area in lists by kind. Describe registers each list with
 * the engine under the member's own name, so a list without a Field line stays outside that
 * description. The class neither fills nor checks the lists: their lengths and order are for
 * whoever uses them to keep.
 */
#pragma once

#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "ui/framework/tag_base.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/framework/ui_button_invoke.hpp"

namespace kx {

/// Lists the parts of a description area, for the window that writes into it.
class DescriptionTag : public TagBase {
public:
    static void Describe(engine::Class<DescriptionTag>& c) {
        c.Field("textList", &DescriptionTag::textList);
        c.Field("tweenList", &DescriptionTag::tweenList);
        c.Field("positionList", &DescriptionTag::positionList);
        c.Field("otherGameObjectList", &DescriptionTag::otherGameObjectList);
        c.Field("setInvokeList", &DescriptionTag::setInvokeList);
        c.Field("tweenSpecialPlayList", &DescriptionTag::tweenSpecialPlayList);
    }

    std::vector<engine::Link<engine::UILabel>> textList;
    std::vector<engine::Link<engine::UITweener>> tweenList;
    std::vector<engine::Link<engine::Object>> positionList, otherGameObjectList;
    std::vector<engine::Link<UIButtonInvoke>> setInvokeList;
    std::vector<engine::Link<TweenPlayBase>> tweenSpecialPlayList;
};

}  // namespace kx
