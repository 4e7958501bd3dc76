/*
 * Loads the alchemy recipe table and answers what can be mixed, what may go into the pot and how a
 * recipe's hint reads. LoadRenkinRecipeInfo fills the shared State: first the recipes, then the
 * hint texts, then the material list derived from the recipes. The free query functions read that
 * state, and without a table they find no recipe. A recipe's table position is also its index in
 * the save record, so the order of the file matters.
 */
#include "alchemy/kx_renkin.hpp"

#include "app/field/kx_main_save.hpp"
#include "engine/core/errors.hpp"
#include "menu/legacy/id_message_table.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "save/itemdata.hpp"
#include "save/savedata.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message.hpp"

namespace kx {
namespace {

constexpr int kHeaderSize = CVersionInfo::kSize + 4;  // the version header and the count
constexpr int kTwoMaterialHint = 501;
constexpr int kThreeMaterialHint = 502;
constexpr int kBigPotLevel = 2;  // from this alchemy level on, three-material recipes go into the pot

struct State {
    Ref<CRenkinRecipeInfo> recipes;
    Ref<MES_STRING_X_TABLE> pRenkinHintData;                 // null without the hint file
    std::vector<kx_renkin::RENKIN_MATINFO> pEnableItemList;  // one entry per item-table position
};

State& state() { return engine::Immortal<State>(); }

// Reads the fields in file order: 2 + 6 + 4 + 4 + 8 + 8 + 8 = 40 bytes. The sum has to equal
// KX_RECIPE_INFO::kSize, because ReadTable works out from it how many records fit.
KX_RECIPE_INFO ReadRecipe(BytePtr& p) {
    KX_RECIPE_INFO recipe;
    recipe.item = p.GetInt16();
    for (std::int16_t& material : recipe.material) material = p.GetInt16();
    recipe.walk = p.GetInt32();
    recipe.no = p.GetInt32();
    for (std::int32_t& dmy : recipe.dmy) dmy = p.GetInt32();
    for (std::int16_t& level : recipe.hint_level) level = p.GetInt16();
    for (std::int16_t& id : recipe.hint_id) id = p.GetInt16();
    return recipe;
}

/// The table in the file: only the whole records that it holds, at most as many as the save record has places for.
Ref<CRenkinRecipeInfo> ReadTable(const BytePtr& file, const std::string& path) {
    auto table = engine::MakeRef<CRenkinRecipeInfo>();
    if (!file.Has(kHeaderSize)) {
        // The pot still opens, but it knows no recipe and takes no material.
        engine::ReportError(path, file ? "the file is too short for its header" : "there is no recipe table");
        return table;
    }
    BytePtr p = file;
    table->m_verinfo.Load(p);
    const int stated = p.GetInt32();
    // Only whole records count: 90 bytes after the header give 90 / 40 = 2. The header is taken
    // off here because `file` still stands at its start; `p` is the copy that advanced.
    const int room = (file.remain() - kHeaderSize) / KX_RECIPE_INFO::kSize;
    if (stated > room) engine::ReportError(path, "the file is too short for its count of recipes");
    if (stated > kx_renkin::kMostRecipes && room > kx_renkin::kMostRecipes)
        engine::ReportError(path, "more recipes than the save record has places for");
    // A stated count of 400 with room for 390 is cut to 384, and a negative one becomes 0.
    const int count = std::clamp(std::min(stated, room), 0, kx_renkin::kMostRecipes);
    table->m_header.dat.reserve(count);
    for (int i = 0; i < count; ++i) table->m_header.dat.push_back(ReadRecipe(p));
    table->m_header.num = count;
    return table;
}

std::vector<kx_renkin::RENKIN_MATINFO> BuildMaterialList(const CRenkinRecipeInfo& table) {
    std::vector<kx_renkin::RENKIN_MATINFO> list;
    const int positions = std::max(itemdata::GetItemListNum(), 0);
    list.reserve(positions);
    for (int position = 0; position < positions; ++position) {
        const ITEM_LIST_INFO* item = itemdata::GetItemListInfoIndex(position);
        if (!item) break;
        kx_renkin::RENKIN_MATINFO entry{item->unique_no, 0};
        for (const KX_RECIPE_INFO& recipe : table.m_header.dat) {
            // Numbers below 1 are ruled out because empty material places hold such values and
            // would match.
            if (std::ranges::find(recipe.material, item->unique_no) == recipe.material.end() || item->unique_no < 1)
                continue;
            // An item used in both a two-material and a three-material recipe collects 1 | 2 = 3.
            entry.kyoka_bit |= recipe.MaterialCount() == 2 ? kx_renkin::RENKIN_KYOKA_V1 : kx_renkin::RENKIN_KYOKA_V2;
        }
        // Items that are no material are listed too, with no bits set, so an entry's index stays
        // its item-table position.
        list.push_back(entry);
    }
    return list;
}

}  // namespace

int KX_RECIPE_INFO::MaterialCount() const {
    return static_cast<int>(std::ranges::count_if(material, [](int m) { return m >= 1; }));
}

const KX_RECIPE_INFO* CRenkinRecipeInfo::At(int position) const {
    return engine::HasIndex(m_header.dat, position) ? &m_header.dat[position] : nullptr;
}

const KX_RECIPE_INFO* CRenkinRecipeInfo::GetRecipeInfo(int recipe_no, int& position) const {
    for (int i = 0; i < engine::Count(m_header.dat); ++i) {
        if (m_header.dat[i].no != recipe_no) continue;
        position = i;
        return &m_header.dat[i];
    }
    position = -1;
    return nullptr;
}

const KX_RECIPE_INFO* CRenkinRecipeInfo::GetCreationItem(const std::array<int, 3>& item, int item_num) const {
    if (item_num != 2 && item_num != 3) return nullptr;
    for (const KX_RECIPE_INFO& recipe : m_header.dat) {
        if (recipe.material[0] == 0 || recipe.material[1] == 0) continue;
        // Two items are tried only against recipes whose third place is 0, three only against
        // those where it is not.
        if ((item_num == 2) != (recipe.material[2] == 0)) continue;
        // Each place can serve one material only, so a repeated material needs its own item: for a
        // recipe of 5, 5, 7 the items 5, 7, 7 fail at the second 5.
        std::array<bool, 3> used{};
        bool found = true;
        for (int j = 0; j < item_num && found; ++j) {
            found = false;
            for (int place = 0; place < engine::Count(item); ++place) {
                if (used[place] || item[place] != recipe.material[j]) continue;
                used[place] = found = true;
                break;
            }
        }
        if (!found) continue;
        return recipe.item != 0 ? &recipe : nullptr;
    }
    return nullptr;
}

int CRenkinRecipeInfo::GetCandidateRecipe(std::span<int> candidate, const std::array<int, 3>& item,
                                          int item_num) const {
    const CRenkinData& record = kx_main::SaveData().RenkinData;
    item_num = std::clamp(item_num, 0, engine::Count(item));
    int count = 0;
    // Without this return every known recipe would match, as 0 hits equals 0 items.
    if (item_num == 0) return 0;
    for (const KX_RECIPE_INFO& recipe : m_header.dat) {
        if (count >= engine::Count(candidate)) break;
        if (!record.CheckKnowRecipe(recipe.no)) continue;
        std::array<bool, KX_RECIPE_INFO::kMaterials> used{};
        int hits = 0;
        for (int k = 0; k < item_num; ++k) {
            for (int place = 0; place < KX_RECIPE_INFO::kMaterials; ++place) {
                if (used[place] || recipe.material[place] != item[k]) continue;
                used[place] = true;
                ++hits;
                break;
            }
        }
        // Each item has to claim a material place of its own. Items 7 and 5 fit a recipe of 5, 7,
        // 9 with 2 hits, while 5 and 5 get only 1 and are left out.
        if (hits == item_num) candidate[count++] = recipe.no;
    }
    return count;
}

}  // namespace kx

namespace kx::kx_renkin {

const Ref<CRenkinRecipeInfo>& RenkinRecipeInfo() { return state().recipes; }

const std::vector<RENKIN_MATINFO>& EnableItemList() { return state().pEnableItemList; }

int LoadRenkinRecipeInfo(const FileBytePtr& buffer) {
    State& s = state();
    FileBytePtr read = buffer;
    file::ChangeDir(kFolder);
    BytePtr bytes;
    std::string path = fmt::format("{}{}", kFolder, KX_RenkinDataPath);
    if (read && file::LoadFile2(KX_RenkinDataPath, read) && read.filesize > 0) {
        path = read.filepath;
        bytes = read.PeekBytePtr(std::min(read.filesize, read.remain()));
    }
    Debug::AssertMsg(static_cast<bool>(bytes), "recipe data file is not exist!");
    // ReadTable copies the records out before the hint load below reuses `read`. Without bytes it
    // still returns a table, an empty one, so `recipes` can be dereferenced for the material list.
    s.recipes = ReadTable(bytes, path);

    // Cleared first, so that a hint file that does not load leaves no texts from an earlier load.
    s.pRenkinHintData = nullptr;
    int size = 0;
    if (read && lang_func::LoadFile2_Lang(KX_RenkinDataHintPath, read, &size) && size > 0)
        s.pRenkinHintData = menu_mes::LoadIDMessageText(read.PeekBytePtr(std::min(size, read.remain())), size);

    // Needs the new recipes and a filled item table: with no items there the list is empty, and
    // IsCheckEnableRecipeItem then refuses every item.
    s.pEnableItemList = BuildMaterialList(*s.recipes);
    file::ChangeDir();
    return 1;
}

int GetRecipeSaveDataElemNo(int recipe_no) {
    int position = -1;
    if (const Ref<CRenkinRecipeInfo>& table = state().recipes) table->GetRecipeInfo(recipe_no, position);
    return position;
}

int IsCheckEnableRecipeItem(int item_no) {
    const int level = savedata::CheckRenkinLevel();
    for (const RENKIN_MATINFO& entry : state().pEnableItemList) {
        if (entry.item_no != item_no) continue;
        // An entry with only V2 is refused at level 1 and accepted at level 2; one with V1 is
        // accepted at both.
        if ((entry.kyoka_bit & RENKIN_KYOKA_V1) && level < kBigPotLevel) return 1;
        if ((entry.kyoka_bit & (RENKIN_KYOKA_V1 | RENKIN_KYOKA_V2)) && level >= kBigPotLevel) return 1;
    }
    return 0;
}

int GetRenkinHintString(int hint_no, std::u16string& text) {
    if (!state().pRenkinHintData) return 0;
    MaybeText found = menu_mes::GetIDMessageText(state().pRenkinHintData, hint_no);
    if (!found) return 0;
    text = std::move(*found);
    return 1;
}

void GetRenkinRecipeString(std::u16string& text, int hint_id, int item_no, int hint_level) {
    if (hint_level == 1) {
        GetRenkinHintString(hint_id, text);
    } else if (hint_level > 1) {
        itemdata::GetItemNameString(item_no, text, itemdata::GETITEMNAME_BIT_CONV_SGL_INDEF);
    } else {
        text = MsgUtility::GetInvalidListItemString().value_or(u"");
    }
}

int GetRecipeHintTango(int recipe_no, std::array<std::u16string, 4>& hint_str) {
    const Ref<CRenkinRecipeInfo>& table = state().recipes;
    int position = -1;
    const KX_RECIPE_INFO* recipe = table ? table->GetRecipeInfo(recipe_no, position) : nullptr;
    if (!recipe) return 0;
    int n = 0;
    for (int k = 0; k < KX_RECIPE_INFO::kMaterials; ++k) {
        if (recipe->material[k] < 1) continue;
        ++n;
        // Words close up while hints keep their place: with materials 12, 0, 30, the 30 fills word
        // 2 but uses hint index 3, and the function returns 3.
        GetRenkinRecipeString(hint_str[n], recipe->hint_id[k + 1], recipe->material[k], recipe->hint_level[k + 1]);
    }
    GetRenkinRecipeString(hint_str[0], recipe->hint_id[0], recipe->item, recipe->hint_level[0]);
    return n + 1;
}

int MakeRecipeHintMessage(CMessage* message, int recipe_no) {
    if (!message || !state().recipes) return 0;
    std::array<std::u16string, 4> words;
    const int count = GetRecipeHintTango(recipe_no, words);
    if (count == 0) return 0;
    for (int slot = 0; slot < engine::Count(words); ++slot) {
        if (slot < count)
            message->SetStr(slot, words[slot]);
        else
            message->SetStr(slot, std::nullopt);
    }
    // The count includes the result's word, so 3 means two materials; slot 3 was then given
    // nullopt above. All slots are set before the message is made.
    const int number = count == 3 ? kTwoMaterialHint : kThreeMaterialHint;
    message->MakeMesWinAdd(number);
    return number;
}

}  // namespace kx::kx_renkin
