#pragma once

#include <string>

#include "port/types.hpp"

namespace engine {
class Texture;
}

/// The pictures of items. They come with a stored object, used in this order: load, wait until loaded, create, ask for
/// pictures, destroy, unload.
namespace kx::itemicon {

constexpr const char* ITEM_ICON_PREFAB_PATH = "Ux/Renkin/Renkin_Item";

// The icon files and buffers of the legacy menus.
constexpr const char* ITEM_ICONPACK_PATH = "menu/item_ic.tm2pak";
constexpr const char* ITEM_ICON_FILEPATH = "menu/itemicon.img";
constexpr int ITEMICON_THRDBUFF = 8192;
constexpr int ICONTEX_GW = 32;
constexpr int ICONTEX_GH = 32;
constexpr int ITEMICON_BUFFSIZE = 4096;

/// An item without a record has the first icon.
std::string GetIconSpriteName(int item_no);

void LoadItemIconPrefab();
bool IsLoadItemIconPrefab();
void UnloadItemIconPrefab();
void CreateItemIconPrefab();
void DestroyItemIcon();

/// The atlas's texture, and the edges of the item's picture in it from the lower left: `x` left, `w` right, `y` bottom
/// and `h` top. Null, with all four 0, when the object or the picture is missing.
Ref<engine::Texture> GetItemIconTexXYWH(int item_no, float& x, float& y, float& w, float& h);

}  // namespace kx::itemicon
