#pragma once

#include <variant>

#include "ui/framework/prefab_tag.hpp"

namespace kx {

/// Gives the texts and icons of a whole list the colour of an HP ratio: SetTarget, then SetFontColorByRate.
class UICommonSpecification03Base {
public:
    using Target = std::variant<Link<UIAreaItemPanelRadioButton>, std::vector<Link<PrefabChildTag>>>;

    virtual ~UICommonSpecification03Base() = default;

    /// A target of the other form counts as none.
    virtual void SetTarget(const Target&) {}
    virtual void SetFontColorByRate(float /*rate*/) {}
    virtual int GetLabelNum(const TagBase&) const { return 1; }
    virtual Link<engine::UILabel> GetLabel(const TagBase&, int /*index*/) const { return nullptr; }
    virtual int GetSpriteNum(const TagBase&) const { return 1; }
    virtual Link<engine::UISprite> GetSprite(const TagBase&, int /*index*/) const { return nullptr; }

protected:
    void Colorize(const TagBase* tag, float rate) const;
};

/// For the rows of an item panel: the first label and sprite of each.
class UICommonSpecification03 : public UICommonSpecification03Base {
public:
    void SetTarget(const Target& target) override;
    void SetFontColorByRate(float rate) override;
    Link<engine::UILabel> GetLabel(const TagBase& tag, int index) const override;
    Link<engine::UISprite> GetSprite(const TagBase& tag, int index) const override;

private:
    Link<UIAreaItemPanelRadioButton> targetAreaItemPanel;
};

/// For parts of a window: all labels and the first sprite of each.
class UICommonSpecification03PrefabChild : public UICommonSpecification03Base {
public:
    void SetTarget(const Target& target) override;
    void SetFontColorByRate(float rate) override;
    int GetLabelNum(const TagBase& tag) const override;
    Link<engine::UILabel> GetLabel(const TagBase& tag, int index) const override;
    Link<engine::UISprite> GetSprite(const TagBase& tag, int index) const override;

private:
    std::vector<Link<PrefabChildTag>> targetPrefabChildList;
};

}  // namespace kx
