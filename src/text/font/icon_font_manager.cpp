/*
 * Loads the icon prefabs through the resource manager and builds icons from them. Load has to be
 * called and IsLoadEnd has to answer true before Create can be relied on for an icon; Unload walks
 * the same paths as Load.
 */
#include "text/font/icon_font_manager.hpp"

#include "engine/ui/ui_sprite.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/ux_resource.hpp"

namespace kx::IconFontManager {
namespace {

// By type.
constexpr std::string_view SPRITE_NAME[] = {"_localize_Gcoin", "_localize_Scoin", "_sound", "_iconVovav"};
// Gold and coin share one prefab and differ only in the sprite name that Create sets. The shared
// path is therefore loaded twice and unloaded twice, which keeps the calls paired.
constexpr std::string_view RESOURCE_PATH[] = {"Ux/Common/GUnit_single", "Ux/Common/GUnit_single",
                                              "Ux/Common/Sound_single", "Ux/Common/Communication_single"};

}  // namespace

void Load() {
    for (const auto path : RESOURCE_PATH) UxResource::Instance->Load(path);
}

bool IsLoadEnd() {
    return std::ranges::all_of(RESOURCE_PATH, [](auto path) { return UxResource::Instance->IsLoaded(path); });
}

void Unload() {
    for (const auto path : RESOURCE_PATH) UxResource::Instance->Unload(path);
}

engine::Link<engine::Object> Create(Type type, engine::Object* parent, float x, float y, bool adjustOrigin) {
    const auto icon = GUIUtility::CreatePrefabUI(parent, engine::At(RESOURCE_PATH, type));
    if (!icon) return nullptr;
    engine::Vec2 position(x, y);
    if (const auto sprite = icon->GetInTree<engine::UISprite>()) {
        sprite->spriteName = GetSpriteName(type);
        // The sprite's local scale serves as its size: at (100, 50) with a scale of (40, 40) the
        // icon is placed at (120, 70).
        if (adjustOrigin) position += engine::Vec2(sprite->object().localScale()) * 0.5f;
    }
    icon->set_localPosition({position, 0.0f});
    return icon;
}

void Destroy(engine::Object* icon) {
    if (icon) icon->Destroy();
}

std::string_view GetSpriteName(Type type) { return engine::At(SPRITE_NAME, type); }

}  // namespace kx::IconFontManager
