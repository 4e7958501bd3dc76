#pragma once

#include <string_view>

#include "engine/core/link.hpp"

namespace engine {
class Object;
}

/// The stored objects of the icons that messages show.
namespace kx::IconFontManager {

enum class Type { Gold, Coin, Volume, Network };

void Load();
bool IsLoadEnd();
void Unload();

/// A new icon under `parent`. With `adjustOrigin` it moves on by half its size, so that (x, y) is its corner.
/// Null while the icons are not loaded.
engine::Link<engine::Object> Create(Type type, engine::Object* parent, float x, float y, bool adjustOrigin);
void Destroy(engine::Object* icon);
std::string_view GetSpriteName(Type type);

}  // namespace kx::IconFontManager
