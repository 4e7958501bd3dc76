#pragma once

#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "ui/framework/tag_base.hpp"

namespace kx {

class GUIWindow;
class PrefabChildTag;
class TweenPlayBase;
class UIAreaItemPanelRadioButton;
class UIButtonInvoke;
class UxCircularListManager;

/// Lists widgets that belong together.
class ColorSetGroup : public TagBase {
public:
    static void Describe(engine::Class<ColorSetGroup>& c);

    std::vector<Link<engine::UIWidget>> widgetList;
};

/// On a row of a list.
class ListItemTag : public TagBase {
public:
    static void Describe(engine::Class<ListItemTag>& c);

    std::vector<Link<engine::UILabel>> textList;
    std::vector<Link<engine::UISprite>> spriteList;
};

/// The lists that a window and its sub-parts have alike. Read them with `engine::At`.
class PrefabTagBase : public TagBase {
public:
    static void Describe(engine::Class<PrefabTagBase>& c);

    std::vector<Link<engine::UILabel>> textList;
    std::vector<Link<engine::UITweener>> tweenList;
    std::vector<Link<engine::Object>> positionList;
    std::vector<Link<UIButtonInvoke>> setInvokeList;
    std::vector<Link<engine::Object>> otherGameObjectList;
    std::vector<Link<PrefabChildTag>> prefabChildList;
    std::vector<Link<TweenPlayBase>> tweenSpecialPlayList;
};

/// On a sub-part of a stored UI object.
class PrefabChildTag : public PrefabTagBase {
public:
    static void Describe(engine::Class<PrefabChildTag>& c);

    std::vector<Link<engine::UISprite>> spriteList;
    std::vector<Link<ColorSetGroup>> colorSetGroupList;
};

/// On the root of a window's stored object. When it goes, a delayed window gives its template back.
class PrefabTag : public PrefabTagBase {
public:
    static void Describe(engine::Class<PrefabTag>& c);

    void SetCallParent(GUIWindow* window);

    std::vector<Link<ListItemTag>> listItemTagList;
    std::vector<Link<UIAreaItemPanelRadioButton>> areaItemPanelList;
    std::vector<Link<UxCircularListManager>> circularList;
    Link<GUIWindow> parentGuiWindow;

private:
    void OnDestroy() override;
};

/// An author's note of where a part is stored. It does nothing.
class MakePrefab : public engine::Component {
public:
    static void Describe(engine::Class<MakePrefab>& c) { c.Field("OutputPath", &MakePrefab::OutputPath); }

    std::string OutputPath;
};

}  // namespace kx
