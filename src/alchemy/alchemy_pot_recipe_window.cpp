#include "alchemy/alchemy_pot_recipe_window.hpp"

#include "alchemy/alchemy_pot_ui.hpp"
#include "alchemy/item_collection.hpp"
#include "alchemy/recipe_cmd.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_button_invoke.hpp"

namespace kx {
namespace {

using Press = AlchemyPotRecipeWindow::RecipePressBtn;
using Knowledge = AlchemyPotUI::RecipeKnowledge;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color kChosen{0.0f, 1.0f, 1.0f, 1.0f};
constexpr int kDisplayCaption = 60308, kAlchemyCaption = 61955;

constexpr std::array<std::string_view, AlchemyPotRecipeWindow::kCategories> kCategoryMethods = {
    "PressAllBtn",    "PressUnfinishedBtn", "PressWeaponBtn",    "PressArmorBtn",
    "PressShieldBtn", "PressHelmBtn",       "PressAccessoryBtn", "PressItemBtn"};
constexpr std::array<std::string_view, AlchemyPotRecipeWindow::ITEM_NUM_PAR_PAGE> kRowMethods = {
    "PressRow0", "PressRow1", "PressRow2", "PressRow3", "PressRow4",
    "PressRow5", "PressRow6", "PressRow7", "PressRow8", "PressRow9"};

/// The rows can be made: the pot allows the recipe and every material is known and in the bag.
bool CanBeMade(const KX_RECIPE_INFO& recipe) {
    if (!AlchemyPotUI::GetAlchemyEnableBelowVersion1(recipe)) return false;
    std::array<Color, 3> colors;
    AlchemyPotUI::GetRecipeMaterialColor(colors, recipe);
    for (int k = 0; k < 3; ++k) {
        if (recipe.material[k] > 0 && colors[k] != kWhite) return false;
    }
    return true;
}

bool WhollyUnknown(const KX_RECIPE_INFO& recipe) {
    for (int index = 0; index <= AlchemyPotUI::MATERIAL_INDEX_MAX; ++index) {
        if (AlchemyPotUI::IsKnowRecipeInfo(recipe, index) != Knowledge::No) return false;
    }
    return true;
}

}  // namespace

void AlchemyPotRecipeWindow::Describe(engine::Class<AlchemyPotRecipeWindow>& c) {
    c.Base<AlchemyWindowBase>();
    for (std::size_t i = 0; i < kCategoryMethods.size(); ++i) {
        static constexpr void (AlchemyPotRecipeWindow::*kPresses[])() = {
            &AlchemyPotRecipeWindow::PressAllBtn,       &AlchemyPotRecipeWindow::PressUnfinishedBtn,
            &AlchemyPotRecipeWindow::PressWeaponBtn,    &AlchemyPotRecipeWindow::PressArmorBtn,
            &AlchemyPotRecipeWindow::PressShieldBtn,    &AlchemyPotRecipeWindow::PressHelmBtn,
            &AlchemyPotRecipeWindow::PressAccessoryBtn, &AlchemyPotRecipeWindow::PressItemBtn};
        c.Operation(std::string(kCategoryMethods[i]), kPresses[i]);
    }
    c.Operation("PressAlchemyBtn", &AlchemyPotRecipeWindow::PressAlchemyBtn);
    c.Operation("PressSortBtn", &AlchemyPotRecipeWindow::PressSortBtn);
    c.Operation("PressSortItem", &AlchemyPotRecipeWindow::PressSortItem);
    c.Operation("PressIncNumBtn", &AlchemyPotRecipeWindow::PressIncNumBtn);
    c.Operation("PressDecNumBtn", &AlchemyPotRecipeWindow::PressDecNumBtn);
    c.Operation("LongPressCountUpArrowForwardButton", &AlchemyPotRecipeWindow::PressIncNumBtn);
    c.Operation("LongPressCountUpArrowBackButton", &AlchemyPotRecipeWindow::PressDecNumBtn);
    c.Operation("PressDecideNumBtn", &AlchemyPotRecipeWindow::PressDecideNumBtn);
    c.Operation("PressPageBack", &AlchemyPotRecipeWindow::PressPageBack);
    c.Operation("PressPageForward", &AlchemyPotRecipeWindow::PressPageForward);
    c.Operation("PressRow0", [](AlchemyPotRecipeWindow& w) { w.PressRow(0); });
    c.Operation("PressRow1", [](AlchemyPotRecipeWindow& w) { w.PressRow(1); });
    c.Operation("PressRow2", [](AlchemyPotRecipeWindow& w) { w.PressRow(2); });
    c.Operation("PressRow3", [](AlchemyPotRecipeWindow& w) { w.PressRow(3); });
    c.Operation("PressRow4", [](AlchemyPotRecipeWindow& w) { w.PressRow(4); });
    c.Operation("PressRow5", [](AlchemyPotRecipeWindow& w) { w.PressRow(5); });
    c.Operation("PressRow6", [](AlchemyPotRecipeWindow& w) { w.PressRow(6); });
    c.Operation("PressRow7", [](AlchemyPotRecipeWindow& w) { w.PressRow(7); });
    c.Operation("PressRow8", [](AlchemyPotRecipeWindow& w) { w.PressRow(8); });
    c.Operation("PressRow9", [](AlchemyPotRecipeWindow& w) { w.PressRow(9); });
}

void AlchemyPotRecipeWindow::PostCreate() {
    AlchemyWindowBase::PostCreate();
    const auto& invokes = GetInvokeList();
    const auto bind = [&](int index, std::string_view method) {
        if (engine::HasIndex(invokes, index))
            UIButtonInvoke::SetInvokeParameter(invokes[index].get(), this, method, 0.0f);
    };
    for (int i = 0; i < kCategories; ++i) bind(InvokeCategory + i, kCategoryMethods[i]);
    bind(InvokePageBack, "PressPageBack");
    bind(InvokePageForward, "PressPageForward");
    bind(InvokeRenkinBtn, "PressAlchemyBtn");
    bind(InvokeIncNum, "PressIncNumBtn");
    bind(InvokeDecNum, "PressDecNumBtn");
    bind(InvokeDecideNum, "PressDecideNumBtn");
    bind(InvokeSort, "PressSortItem");
    for (int row = 0; row < ITEM_NUM_PAR_PAGE; ++row) bind(InvokeRow + row, kRowMethods[row]);
    selectedCategory = -1;
    for (const ePart part : {Categories, List, Detail, NumSelect}) ShowPart(part, false);
}

Link<engine::Object> AlchemyPotRecipeWindow::Part(ePart part) const {
    if (!windowPrefabTag) return nullptr;
    return engine::HasIndex(GetOtherGameObjectList(), part) ? GetOtherGameObjectList()[part] : nullptr;
}

void AlchemyPotRecipeWindow::ShowPart(ePart part, bool show) {
    if (const auto object = Part(part)) object->set_active(show);
}

void AlchemyPotRecipeWindow::SetText(int index, std::u16string_view text) {
    if (!windowPrefabTag || !engine::HasIndex(GetTextList(), index) || !GetTextList()[index]) return;
    GetTextList()[index]->set_text(text);
}

void AlchemyPotRecipeWindow::SetTextColor(int index, const Color& color) {
    if (!windowPrefabTag || !engine::HasIndex(GetTextList(), index) || !GetTextList()[index]) return;
    GetTextList()[index]->color = color;
}

bool AlchemyPotRecipeWindow::Open(int move_no) {
    pressBtn = RecipePressBtn::None;
    if (windowInstance) EnableObjectCollider(*windowInstance, true);
    return AlchemyWindowBase::Open(move_no);
}

bool AlchemyPotRecipeWindow::Close(int move_no) {
    pressBtn = RecipePressBtn::None;
    return AlchemyWindowBase::Close(move_no);
}

void AlchemyPotRecipeWindow::PressCategory(RecipePressBtn press) {
    pressBtn = press;
    if (const auto categories = Part(Categories)) EnableObjectCollider(*categories, false);
    engine::UICamera::LockInput(kLockName);
}

void AlchemyPotRecipeWindow::PressAlchemyBtn() {
    pressBtn = isDisplay ? RecipePressBtn::Display : RecipePressBtn::Alchemy;
    if (const auto invoke = GetInvoke(InvokeRenkinBtn)) EnableObjectCollider(invoke->object(), false);
    engine::UICamera::LockInput(kLockName);
}

void AlchemyPotRecipeWindow::PressSortBtn() {
    pressBtn = RecipePressBtn::Sort;
    engine::UICamera::LockInput(kLockName);
}

void AlchemyPotRecipeWindow::PressSortItem() {
    lastSelectNo = selectedRecipeInfo.no;
    PressSortBtn();
}

void AlchemyPotRecipeWindow::PressDecideNumBtn() {
    pressBtn = RecipePressBtn::DecideNum;
    if (const auto number = Part(NumSelect)) EnableObjectCollider(*number, false);
    engine::UICamera::LockInput(kLockName);
}

void AlchemyPotRecipeWindow::PressRow(int row) {
    // A second tap on the chosen row is the alchemy button's, while that takes touches.
    if (row == selectedRow && alchemyBtnFlg) {
        const auto invoke = GetInvoke(InvokeRenkinBtn);
        const auto area =
            invoke ? invoke->object().GetInTree<engine::BoxCollider>(engine::Search::InactiveToo) : nullptr;
        if (!area || area->enabled()) {
            pressBtn = isDisplay ? RecipePressBtn::Display : RecipePressBtn::Alchemy;
            engine::UICamera::LockInput(kLockName);
            return;
        }
    }
    ActiveRecipeBtn(row);
}

void AlchemyPotRecipeWindow::OpenCategories() {
    pressBtn = RecipePressBtn::None;
    ShowPart(Categories, true);
    if (const auto categories = Part(Categories)) EnableObjectCollider(*categories, true);
    ShowPart(List, false);
    ShowPart(Detail, false);
    ShowPart(NumSelect, false);
    numWinFlg = false;
    alchemyBtnFlg = false;
}

void AlchemyPotRecipeWindow::CloseCategories() {
    pressBtn = RecipePressBtn::None;
    for (const ePart part : {Categories, List, Detail, NumSelect}) ShowPart(part, false);
    numWinFlg = false;
    alchemyBtnFlg = false;
}

int AlchemyPotRecipeWindow::PageCount() const {
    const int rows = engine::Count(recipeSetTbl);
    return rows / ITEM_NUM_PAR_PAGE + (rows % ITEM_NUM_PAR_PAGE != 0 ? 1 : 0);
}

void AlchemyPotRecipeWindow::OpenRecipeList(bool free_entry) {
    pressBtn = RecipePressBtn::None;
    (void)free_entry;  // the list stands where the kinds stood, whichever way it was opened
    ShowPart(Categories, false);
    ShowPart(List, true);
    CRecipeCmd& command = item_collection::RecipeCmd();
    recipeSetTbl.clear();
    noKnowledeAllNum = 0;
    for (int i = 0; i < command.p_listnum && i < engine::Count(command.recipe_comparable); ++i) {
        RENKIN_RECIPE_INFO* saved = nullptr;
        const KX_RECIPE_INFO* recipe = nullptr;
        if (command._get_recipe_info(command.recipe_comparable[i].recipe_index, saved, recipe) < 0 || !recipe ||
            WhollyUnknown(*recipe)) {
            ++noKnowledeAllNum;
            continue;
        }
        recipeSetTbl.push_back({recipe->no});
    }
    // The stored object words the note without recipes.
    if (windowPrefabTag && engine::HasIndex(GetTextList(), NoRecipe) && GetTextList()[NoRecipe])
        GetTextList()[NoRecipe]->object().set_active(recipeSetTbl.empty());
    selectedRow = -1;
    selectedRecipeInfo = {};
    ShowPage(0);
}

void AlchemyPotRecipeWindow::ShowPage(int wanted) {
    const int pages = PageCount();
    page = pages == 0 ? 0 : std::clamp(wanted, 0, pages - 1);
    const Ref<CRenkinRecipeInfo>& table = kx_renkin::RenkinRecipeInfo();
    for (int row = 0; row < ITEM_NUM_PAR_PAGE; ++row) {
        const int index = page * ITEM_NUM_PAR_PAGE + row;
        int position = -1;
        const KX_RECIPE_INFO* recipe = table && engine::HasIndex(recipeSetTbl, index)
                                           ? table->GetRecipeInfo(recipeSetTbl[index].recipe_no, position)
                                           : nullptr;
        if (const auto invoke = GetInvoke(InvokeRow + row)) {
            invoke->object().set_active(recipe != nullptr);
            EnableObjectCollider(invoke->object(), recipe != nullptr);
        }
        if (!recipe) {
            SetText(RowText + row, u"");
            continue;
        }
        std::u16string name;
        AlchemyPotUI::GetRecipeResultName(name, *recipe);
        Color color;
        AlchemyPotUI::GetRecipeResultColor(color, *recipe);
        SetText(RowText + row, name);
        SetTextColor(RowText + row, row == selectedRow ? kChosen : CanBeMade(*recipe) ? color : kGrey);
    }
    SetText(PageText, pages > 1 ? engine::ToUtf16(fmt::format("{}/{}", page + 1, pages)) : std::u16string());
}

void AlchemyPotRecipeWindow::CloseRecipeList() {
    pressBtn = RecipePressBtn::None;
    ShowPart(List, false);
    ShowPart(Detail, false);
}

void AlchemyPotRecipeWindow::ActiveRecipeBtn(int row) {
    const int index = page * ITEM_NUM_PAR_PAGE + std::max(row, 0);
    const Ref<CRenkinRecipeInfo>& table = kx_renkin::RenkinRecipeInfo();
    int position = -1;
    const KX_RECIPE_INFO* recipe = table && row >= 0 && row < ITEM_NUM_PAR_PAGE && engine::HasIndex(recipeSetTbl, index)
                                       ? table->GetRecipeInfo(recipeSetTbl[index].recipe_no, position)
                                       : nullptr;
    if (!recipe) return;
    selectedRow = row;
    selectedRecipeInfo = *recipe;
    ShowPart(Detail, true);
    ShowPage(page);
    pressBtn = RecipePressBtn::ActivateRadioBtn;
}

void AlchemyPotRecipeWindow::SortedItem() {
    const int keep = lastSelectNo != 0 ? lastSelectNo : selectedRecipeInfo.no;
    OpenRecipeList(isDisplay);
    lastSelectNo = 0;
    for (int i = 0; i < engine::Count(recipeSetTbl); ++i) {
        if (recipeSetTbl[i].recipe_no != keep) continue;
        ShowPage(i / ITEM_NUM_PAR_PAGE);
        ActiveRecipeBtn(i % ITEM_NUM_PAR_PAGE);
        return;
    }
}

void AlchemyPotRecipeWindow::OpenAlchemyBtn(bool display) {
    alchemyBtnFlg = true;
    if (const auto invoke = GetInvoke(InvokeRenkinBtn)) invoke->object().set_active(true);
    SetText(AlchemyBtnText,
            MessageManager::GetCommonMsgBody(display ? kDisplayCaption : kAlchemyCaption).value_or(u""));
}

void AlchemyPotRecipeWindow::CloseAlchemyBtn() {
    alchemyBtnFlg = false;
    if (const auto invoke = GetInvoke(InvokeRenkinBtn)) invoke->object().set_active(false);
}

void AlchemyPotRecipeWindow::SetAlchemyBtnEnable(bool enable) {
    if (const auto invoke = GetInvoke(InvokeRenkinBtn)) EnableObject(invoke->object(), enable);
}

void AlchemyPotRecipeWindow::SetIncBtnEnable(bool enable) {
    if (const auto invoke = GetInvoke(InvokeIncNum)) EnableObject(invoke->object(), enable);
}

void AlchemyPotRecipeWindow::SetDecBtnEnable(bool enable) {
    if (const auto invoke = GetInvoke(InvokeDecNum)) EnableObject(invoke->object(), enable);
}

void AlchemyPotRecipeWindow::SetRecipeFormula(std::u16string_view result, const Color& result_color,
                                              const std::array<std::u16string, 3>& materials,
                                              const std::array<Color, 3>& colors) {
    pressBtn = RecipePressBtn::None;
    SetText(Finish, result);
    SetTextColor(Finish, result_color);
    for (int i = 0; i < 3; ++i) {
        const bool present = selectedRecipeInfo.material[i] > 0;
        SetText(Material1 + i, present ? std::u16string_view(materials[i]) : u"");
        SetTextColor(Material1 + i, colors[i]);
        if (i >= 1) SetText(Pluss1 + i - 1, present ? u"+" : u"");
    }
}

void AlchemyPotRecipeWindow::ResetRecipeFormula() {
    pressBtn = RecipePressBtn::None;
    SetText(Finish, u"");
    SetTextColor(Finish, kWhite);
    for (int i = 0; i < 3; ++i) {
        SetText(Material1 + i, u"");
        SetTextColor(Material1 + i, kWhite);
    }
    SetText(Pluss1, u"");
    SetText(Pluss2, u"");
    SetDescription(u"", u"");
}

void AlchemyPotRecipeWindow::SetDescription(std::u16string_view first, std::u16string_view second) {
    SetText(Description1, first);
    SetText(Description2, second);
}

void AlchemyPotRecipeWindow::OpenNumSelectWindow() {
    pressBtn = RecipePressBtn::None;
    numWinFlg = true;
    ShowPart(NumSelect, true);
    if (const auto number = Part(NumSelect)) EnableObjectCollider(*number, true);
}

void AlchemyPotRecipeWindow::CloseNumSelectWindow() {
    pressBtn = RecipePressBtn::None;
    numWinFlg = false;
    ShowPart(NumSelect, false);
}

void AlchemyPotRecipeWindow::SetNumSelectWindow(int alchemy_num, const std::array<int, 3>& in_bag,
                                                const std::array<int, 3>& per_mix,
                                                const std::array<std::u16string, 3>& names) {
    pressBtn = RecipePressBtn::None;
    SetText(AlchemyNum, engine::ToUtf16(fmt::format("{}", alchemy_num)));
    int line = 0;
    for (int i = 0; i < 3; ++i) {
        if (per_mix[i] < 1) continue;
        SetText(NumMaterial1 + 3 * line, names[i]);
        SetText(NumMaterial1 + 3 * line + 1, engine::ToUtf16(fmt::format("{}", in_bag[i])));
        SetText(NumMaterial1 + 3 * line + 2, engine::ToUtf16(fmt::format("x{}", per_mix[i] * alchemy_num)));
        ++line;
    }
    for (; line < 3; ++line) {
        for (int k = 0; k < 3; ++k) SetText(NumMaterial1 + 3 * line + k, u"");
    }
}

Link<engine::UILabel> AlchemyPotRecipeWindow::GetDescriptionLabel() const {
    if (!windowPrefabTag || !engine::HasIndex(GetTextList(), Description1)) return nullptr;
    return GetTextList()[Description1];
}

void AlchemyPotRecipeWindow::SetSubTitleWindow(std::u16string_view text) { SetText(SubTitle, text); }

void AlchemyPotRecipeWindow::SetTitleColor(const Color& color) {
    SetTextColor(Title, color);
    SetTextColor(SubTitle, color);
}

}  // namespace kx
