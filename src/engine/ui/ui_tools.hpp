#pragma once

#include "engine/ui/ui_sprite.hpp"

namespace engine::ui_tools {

/// A new, empty child on its parent's layer.
Link<Object> AddChild(Object& parent, std::string name);

/// A copy of `prefab` under `parent` (or as a root, for null), on the parent's layer; a part that the template puts on
/// another layer than its root's (a backdrop for the camera behind the UI, say) keeps that one. It keeps the template's
/// local transform unless `resetTransform` is set. Null for a null `prefab`.
Link<Object> AddChild(Object* parent, const Object* prefab, bool resetTransform = true);

/// A new child that shows a picture of `atlas` at its own size; sliced if the picture has a border.
Link<UISprite> AddSprite(Object& parent, Link<UIAtlas> atlas, std::string_view spriteName = {});

/// Gives the sprite that picture and the picture's size, or the share of it at which the sprite drew its last picture.
/// Nothing for a null sprite.
void SetPixelPerfectSprite(UISprite* sprite, std::string_view spriteName);

/// The box round the active widgets on and below `root`, in its space.
Bounds CalculateRelativeWidgetBounds(const Object& root);

}  // namespace engine::ui_tools
