#pragma once

#include "engine/ui/tweens.hpp"
#include "ui/framework/prefab_tag.hpp"

namespace kx {

/// The speaker's name on the message window's top edge: a tab as wide as the name, and a bar along the rest of the
/// edge. Every operation but the reset needs `Init` first.
class NameTab {
public:
    static constexpr float FRAME_WIDTH = 580.0f;
    // Places in the child tag's lists.
    static constexpr int BarObject = 0, TabObject = 1, Text_Name = 0;

    void Init(const PrefabChildTag& tag);
    /// Empty for no name.
    void SetName(std::u16string_view name);
    void SetActive(bool active);
    /// Shows or hides the bar and the tab; the name stays.
    void SetDispLabel(bool disp);

    /// Only while no shake runs.
    void ShakeNameTab(const PrefabChildTag& ctag);
    void ResetShakeNameTab();

private:
    float NameWidth() const;
    void Resize();

    Link<PrefabChildTag> _tag;  // not used
    Link<engine::Object> _barObj, _nameTabObj;
    Link<engine::UISprite> _barSprite, _nameTabSprite;
    Link<engine::UILabel> _nameLabel;
    /// The vertical scales that the bar and the tab had when taken.
    float _defaultBarHeight = 0.0f, _defaultNameTabHeight = 0.0f;
    /// The shake's tweens, none while no shake runs.
    Link<engine::TransformTween> _barTweenScale, _barTweenPosition, _ntabTweenScale, _ntabTweenPosition;
};

}  // namespace kx
