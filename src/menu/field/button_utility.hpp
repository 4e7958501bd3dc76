#pragma once

#include <optional>
#include <string>

#include "engine/scene/object.hpp"
#include "port/types.hpp"

namespace engine {
class BoxCollider;
class UIImageButton;
class UILabel;
class UISprite;
}  // namespace engine

namespace kx {

class ColorChanger;

/// Enables, darkens and switches the picture of one button object.
class ButtonUtility : public engine::Linkable {
public:
    /// Finds each of the button's parts once, on first use, and remembers a part that is missing too.
    class ComponentCache {
    public:
        explicit ComponentCache(ButtonUtility& owner) : owner(&owner) {}

        /// On the object itself.
        Link<engine::BoxCollider> BoxCollider();
        Link<engine::UIImageButton> ImageButton();
        /// The first in the object or below it: the button's background.
        Link<engine::UISprite> BgSprite();
        Link<engine::UILabel> Label();

    private:
        ButtonUtility* owner;
        std::optional<Link<engine::BoxCollider>> box;
        std::optional<Link<engine::UIImageButton>> imageButton;
        std::optional<Link<engine::UISprite>> sprite;
        std::optional<Link<engine::UILabel>> label;
    };

    /// The object must exist.
    explicit ButtonUtility(engine::Object* button);
    explicit ButtonUtility(engine::Object& button) : ButtonUtility(&button) {}

    Link<engine::Object> Target;
    ComponentCache& Components() { return cache; }
    bool IsEnabled = true;

    /// Switches the collider. With a colour changer, darkens the background and the label, or gives them back the
    /// colours they had before.
    void SetEnable(bool enable, ColorChanger* colorChanger);
    void SetDefaultSpriteName(std::string name);
    void SetSelectedSpriteName(std::string name);
    void ChangeToDefaultSprite();
    /// Needs an image button.
    void ChangeToSelectedSprite();
    const std::string& defaultSpriteName() const { return _defaultSpriteName; }
    const std::string& selectedSpriteName() const { return _selectedSpriteName; }

private:
    std::string _defaultSpriteName, _selectedSpriteName;
    ComponentCache cache{*this};
};

}  // namespace kx
