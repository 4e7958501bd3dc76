/*
 * Serves the legacy item collection and recipe list from one shared State, which state() builds at
 * its first use. get_collectred_list filters the collection's places by order, kind and the save
 * data's obtained bits. LoadMenuBGTex reads the page backgrounds into a texture block and stores
 * its number, which DeleteMenuBGTex uses later, so the load has to come before the delete.
 */
#include "alchemy/item_collection.hpp"

#include "alchemy/recipe_cmd.hpp"
#include "app/field/kx_main_save.hpp"
#include "menu/legacy/fieldcmd/fieldcmd_util.hpp"
#include "menu/legacy/menu_draw_info.hpp"
#include "menu/legacy/menuutil.hpp"
#include "menu/legacy/parts/menu_parts_utl.hpp"
#include "port/file.hpp"
#include "port/mglib.hpp"
#include "save/itemdata.hpp"

namespace kx::item_collection {
namespace {

constexpr std::string_view kMenuFolder = "menu/";
constexpr std::string_view kFrameFile = "menu_bgfrm3.img";
constexpr int kReadingOrder = 0;
constexpr int kCollectionOrder = 2;
constexpr float kTileWidth = 256.0f, kTileHeight = 128.0f;

/// The page picture of each background kind; the record page has none.
constexpr std::array<std::string_view, 5> kPagePictures = {"", "menubg_mons.img", "menubg_item.img",
                                                           "menubg_renkin.img", "menubg_tech.img"};

// Takes the texture block from the state, so LoadMenuBGTex stores _menubg_texno before it calls
// this. A file that fails to load or is empty registers no texture.
void LoadInto(std::string_view name, FileBytePtr& read, mgCMemory* stack) {
    if (!file::LoadFile2(name, read) || read.filesize <= 0) return;
    menuutil::TextureMemEntry(read, read.filesize, stack, state()._menubg_texno);
}

}  // namespace

State& state() {
    // The lambda runs once, on the first call. Nothing inside it may reach state() again, since
    // re-entering the initialization of a static is undefined.
    static State* s = [] {
        State* made = &engine::Immortal<State>();
        made->item_c_mode = engine::MakeRef<CITEM_COLLECTION>();
        made->RecipeCmd = engine::MakeRef<CRecipeCmd>();
        made->RECIPE_WAIT_SELECT_FADE_TIME = menu_draw_info::DEFANIMECNT_INT(10);
        made->RECIPE_WAIT_SELECT_MOVE_TIME = menu_draw_info::DEFANIMECNT_INT(10);
        made->RECIPE_WAIT_SELECT_FINISH_TIME = menu_draw_info::DEFANIMECNT_INT(5);
        made->RECIPE_WAIT_BACK_FADE_TIME = menu_draw_info::DEFANIMECNT_INT(10);
        return made;
    }();
    return *s;
}

CITEM_COLLECTION& item_c_mode() { return *state().item_c_mode; }

CRecipeCmd& RecipeCmd() { return *state().RecipeCmd; }

int get_collectred_list(int type, std::span<int> list, int& list_num, int sort) {
    int order = 0;
    if (sort == static_cast<int>(C_LISTMENU::MSORT::READ))
        order = kReadingOrder;
    else if (sort == static_cast<int>(C_LISTMENU::MSORT::ID))
        order = kCollectionOrder;
    else
        order = -1;
    const CUserData& party = kx_main::SaveData().UserData;
    const bool given = !list.empty();
    int total = 0, obtained = 0;
    // An unknown sort leaves order at -1, so the loop body never runs and both results are 0.
    for (int place = 0; place < kCollectionPlaces && order >= 0; ++place) {
        const int item_no = itemdata::GetItemNoBySeitonID(place, order);
        if (item_no < 1) continue;
        if (type != ALL && static_cast<int>(itemdata::GetItemType(item_no)) != type) continue;
        ++total;
        if (!party.CheckBitGotItem(item_no)) continue;
        if (given) {
            // The check comes after the count: with two places in the list, the third obtained
            // item ends the walk and is still in total, while places after it are not counted.
            // Without a list nothing stops the walk early.
            if (obtained >= engine::Count(list)) break;
            list[obtained] = item_no;
        }
        ++obtained;
    }
    list_num = total;
    return obtained;
}

void LoadMenuBGTex(const FileBytePtr& buffer, mgCMemory* stack, int texture_block, MENUBG kind) {
    State& s = state();
    s._menubg_texno = static_cast<std::int16_t>(texture_block);
    s._menubg_mode = kind;
    FileBytePtr read = buffer;
    file::ChangeDir(kMenuFolder);
    LoadInto(kFrameFile, read, stack);
    const int index = static_cast<int>(kind);
    if (engine::HasIndex(kPagePictures, index) && !kPagePictures[index].empty())
        LoadInto(kPagePictures[index], read, stack);
    file::ChangeDir();
}

void DeleteMenuBGTex() { mglib::mgGetTextureManager().DeleteBlock(state()._menubg_texno); }

void DrawMenuBGTilePattern() {
    State& s = state();
    const float step = menu_draw_info::DEFANIMECNT_FLTSPD(1.0f);
    s.pattern_x += step;
    s.pattern_y += step;
    // Each offset stays between minus one tile and just below 0. With a step of 1, pattern_x goes
    // from 0 to 1 and wraps to -255, then climbs to 0 and wraps to -256.
    if (s.pattern_x >= 0.0f) s.pattern_x -= kTileWidth;
    if (s.pattern_y >= 0.0f) s.pattern_y -= kTileHeight;
}

CRenkinData& _get_svrenkin() { return kx_main::SaveData().RenkinData; }

void GotoTopRecipe() {
    RecipeCmd().p_listsel = 0;
    RecipeCmd().progress = 0;
}

void DrawKindSymbol(int item, float /*x*/, float /*y*/, const std::array<int, 4>& /*colour*/, bool /*shadow*/) {
    int u = 0, v = 0;
    menu_parts_utl::GetItemSymbolIconTexCoord(item, u, v);
}

}  // namespace kx::item_collection
