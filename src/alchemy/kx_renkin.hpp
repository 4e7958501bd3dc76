#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "port/byte_ptr.hpp"
#include "port/cpp_class.hpp"
#include "port/version_info.hpp"

namespace kx {

class CMessage;
class CWindowManager;
class kxCScene;
class mgCMemory;

/// The legacy alchemy pot of the command menu. No phone menu opens it: it keeps nothing, ends at its first step and
/// draws nothing.
class CRENKIN {
public:
    void Init(mgCMemory& stack, int tex_block, int num, CWindowManager& windows, kxCScene* scene, bool call);
    /// 0 or more while the pot runs, negative once it has ended.
    int Step(mgCMemory* sound_stack);
    void Draw();

    bool m_allcancel = false;  // the player left all the way out
};

/// One recipe: two or three materials that make an item.
struct KX_RECIPE_INFO : CppClass {
    static constexpr int kSize = 40;  // bytes of a record in the file
    static constexpr int kMaterials = 3;

    std::int16_t item = 0;                            // the result; 0 for none
    std::array<std::int16_t, kMaterials> material{};  // 0 or below is an empty place
    std::int32_t walk = 0;                            // distance while it cooks, in units of 20 field units
    std::int32_t no = 0;                              // the recipe number that saves, scripts and screens use
    std::array<std::int32_t, 2> dmy{};
    // Index 0 is the result, 1 + k material k. Level 1 shows the hint text, 2 and up the name, 0 and below nothing.
    std::array<std::int16_t, 4> hint_level{};
    std::array<std::int16_t, 4> hint_id{};

    /// The materials that are not empty places.
    int MaterialCount() const;
};

struct KX_RECIPE_INFO_HEADER {
    std::int32_t num = 0;
    std::vector<KX_RECIPE_INFO> dat;  // in file order
};

/// The loaded recipe table.
class CRenkinRecipeInfo : public CppClass {
public:
    const CVersionInfo& GetVersionInfo() const { return m_verinfo; }
    int Count() const { return m_header.num; }
    /// The record at a table position; null outside the table.
    const KX_RECIPE_INFO* At(int position) const;
    /// The first record with that number and its position; null and -1 for none.
    const KX_RECIPE_INFO* GetRecipeInfo(int recipe_no, int& position) const;
    /// The recipe that the first `item_num` (2 or 3) of the three places make, in any order, or null. Whether the
    /// recipe is known does not matter. A first match whose result is 0 stops the search with null.
    const KX_RECIPE_INFO* GetCreationItem(const std::array<int, 3>& item, int item_num) const;
    /// Writes to `candidate`, in file order, the numbers of the known recipes whose materials hold the first
    /// `item_num` items, and returns how many it wrote; it stops when `candidate` is full.
    int GetCandidateRecipe(std::span<int> candidate, const std::array<int, 3>& item, int item_num) const;

    CVersionInfo m_verinfo;
    KX_RECIPE_INFO_HEADER m_header;
};

}  // namespace kx

/// The recipe table, its hint texts, and which items may go into the pot.
namespace kx::kx_renkin {

/// The pot of the command menu; null while there is none.
inline Ref<CRENKIN>& gp_KX_Renkin() { return engine::Immortal<Ref<CRENKIN>>(); }

inline constexpr std::string_view KX_RenkinDataPath = "renkin_recipe5_touch.bin";
inline constexpr std::string_view KX_RenkinDataHintPath = "rkn.txt";
inline constexpr std::string_view kFolder = "bin_ext/";
/// The most records that the save record has places for.
inline constexpr int kMostRecipes = 384;

/// Whether an item is a material of a two-material recipe (V1) or of another (V2).
enum RENKIN_KYOKA : std::int16_t { RENKIN_KYOKA_V1 = 1, RENKIN_KYOKA_V2 = 2 };

struct RENKIN_MATINFO {
    std::int16_t item_no = 0;
    std::int16_t kyoka_bit = 0;  // RENKIN_KYOKA bits
};

/// The loaded table; null before the first load. Each load replaces it, so hold no pointer into it across one.
const Ref<CRenkinRecipeInfo>& RenkinRecipeInfo();
/// One entry per position of the item table, up to its first position without an item.
const std::vector<RENKIN_MATINFO>& EnableItemList();

/// Loads the table and the hint texts from "bin_ext/" and builds the material list; 1. A missing table loads as one
/// without recipes; a table that is cut short loads its whole records, reported with the file's path.
int LoadRenkinRecipeInfo(const FileBytePtr& buffer);

/// The position of a recipe in the table, which is its index in the save record; -1 for none or no table.
int GetRecipeSaveDataElemNo(int recipe_no);
/// 1 when the item may go into the pot at the current alchemy level: below level 2 only the materials of
/// two-material recipes, from level 2 those of every recipe.
int IsCheckEnableRecipeItem(int item_no);
inline int GetRenkinItemUseLicense(int item_no) { return IsCheckEnableRecipeItem(item_no); }
/// 1 and the hint text; 0 with `text` as it was when there is none.
int GetRenkinHintString(int hint_no, std::u16string& text);
/// The word of one part of a recipe at a hint level: the hint text at 1 (`text` as it was when there is none), the
/// name with the indefinite article above 1, the invalid list entry's text at 0 and below.
void GetRenkinRecipeString(std::u16string& text, int hint_id, int item_no, int hint_level);
/// Fills word 0 with the hint word of the recipe's result, and the next ones with those of its materials, in order and
/// closed up. Returns how many it filled: 0 for a recipe that the table lacks.
int GetRecipeHintTango(int recipe_no, std::array<std::u16string, 4>& hint_str);
/// Puts the hint words into string slots 0 to 3 and appends message 501 (three words) or 502; returns that number,
/// or 0 without a message, a table or the recipe.
int MakeRecipeHintMessage(CMessage* message, int recipe_no);

}  // namespace kx::kx_renkin
