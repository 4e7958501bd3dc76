#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "menu/legacy/fieldcmd/c_listmenu.hpp"
#include "port/byte_ptr.hpp"
#include "port/mg_memory.hpp"

namespace kx {

class CITEM_COLLECTION;
class CRecipeCmd;
class CRenkinData;
struct mgCTexture;

}  // namespace kx

/// The items ever obtained, by kind and order; the menu backgrounds of the record pages; and the one recipe list.
namespace kx::item_collection {

/// Item-collection kinds; the value is also the item type that the kind lists.
enum I_CLCT : int { ALL = 0, WEAPON, ARMOR, SHIELD, HELM, ACCESSORY, ITEM, IMPORTANT, NUM };
enum class MENUBG : int { SENREKI = 0, MONSTER, ITEMLIST, RENKIN_RECIPE, TEAM_TECH };
/// The recipe categories of `CRecipeCmd::_get_recipe_list`, scoped apart from the collection kinds they resemble.
enum class _RECIPE_TYPE : int { ALL = 0, NOT, WEAPON, DRESS, SHIELD, HELM, ACCES, ITEM, NUM };
enum RECIPE_DRAW_E : int { RECIPE_DRAW_TOP = 0, RECIPE_DRAW_INDEX, RECIPE_DRAW_ICON_TAG_LIST };
enum ITEM_DRAW_E : int { ITEM_DRAW_TOP = 0, ITEM_DRAW_INDEX, ITEM_DRAW_ICON_TAG_LIST };
enum eITEMBOARD_MODE : int { ITEMBOARD_NORMAL = 0, ITEMBOARD_WIDE };

/// Places in the collection's two orders.
inline constexpr int kCollectionPlaces = 389;
inline constexpr std::array<int, 4> KXMES_FONT_SYSTEMTEX = {26, 21, 15, 128};
// Line spacing of the legacy recipe and item-collection lists, in pixels.
inline constexpr int I_DH = 132;
inline constexpr int I_DH_ICOLE = 141;
constexpr int TOPY_CALC(int o) { return 35 - I_DH * o; }
constexpr int TOPY_CALC_ICOLE(int o) { return 7 - I_DH_ICOLE * o; }

struct State {
    Ref<CITEM_COLLECTION> item_c_mode;
    Ref<CRecipeCmd> RecipeCmd;
    mgCStack RecipeStack;
    std::int16_t _menubg_texno = -1;
    MENUBG _menubg_mode = MENUBG::SENREKI;
    float pattern_x = 0.0f, pattern_y = 0.0f;
    // Frames of the legacy recipe page's waits.
    int RECIPE_WAIT_SELECT_FADE_TIME = 0, RECIPE_WAIT_SELECT_MOVE_TIME = 0, RECIPE_WAIT_SELECT_FINISH_TIME = 0,
        RECIPE_WAIT_BACK_FADE_TIME = 0;
};
/// The module's state, set up at its first use.
State& state();
CITEM_COLLECTION& item_c_mode();
CRecipeCmd& RecipeCmd();

/// Walks the 389 places of the collection in the order `sort` (a `C_LISTMENU::MSORT`; another value walks none),
/// counts the items of kind `type` into `list_num`, and writes those ever obtained to `list` until it is full.
/// Returns how many it wrote (or, with no list, would have).
int get_collectred_list(int type, std::span<int> list, int& list_num, int sort);
inline int get_collectred_list(int type, std::nullptr_t, int& list_num, int sort) {
    return get_collectred_list(type, std::span<int>(), list_num, sort);
}
inline int get_collectred_list(int type, std::span<int> list, int& list_num, C_LISTMENU::MSORT sort) {
    return get_collectred_list(type, list, list_num, static_cast<int>(sort));
}

/// Loads the frame and the kind's page picture from "menu/" into a texture block on the stack; files that do not
/// load are skipped.
void LoadMenuBGTex(const FileBytePtr& buffer, mgCMemory* stack, int texture_block, MENUBG kind);
void DeleteMenuBGTex();
inline mgCTexture* GetMenuBGTex(int /*id*/) { return nullptr; }
inline void DrawMenuBGTex() {}
inline void DrawMenuBGScrlBar(const auto&...) {}
/// Scrolls the background pattern of 256 x 128 tiles; draws nothing.
void DrawMenuBGTilePattern();
CRenkinData& _get_svrenkin();
void GotoTopRecipe();
/// Looks up the item's kind symbol; draws nothing.
void DrawKindSymbol(int item, float x, float y, const std::array<int, 4>& colour, bool shadow);

}  // namespace kx::item_collection
