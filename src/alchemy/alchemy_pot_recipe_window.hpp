#pragma once

#include <array>
#include <string>
#include <vector>

#include "alchemy/alchemy_window_base.hpp"
#include "alchemy/kx_renkin.hpp"

namespace kx {

/// The recipe note: the kinds of recipe, a paged list of the known recipes of one kind, the chosen recipe's formula
/// and description, and the number window. It reports presses and decides nothing about alchemy.
class AlchemyPotRecipeWindow : public AlchemyWindowBase {
public:
    enum class RecipePressBtn {
        All,
        Unfinished,
        Weapon,
        Armor,
        Shield,
        Helm,
        Accessory,
        Item,
        Alchemy,
        ActivateRadioBtn,
        Display,
        Sort,
        IncNum,
        DecNum,
        DecideNum,
        Num,
        None,
    };
    /// The buttons of the stored object, in its invoke list.
    enum eInvoke {
        InvokeCategory = 0,  // 0 to 7, one per kind
        InvokePageBack = 8,
        InvokePageForward,
        InvokeRenkinBtn,
        InvokeIncNum,
        InvokeDecNum,
        InvokeDecideNum,
        InvokeSort,
        InvokeRow,  // 15 to 24, the rows of a page
    };
    /// Labels of the stored object, in its text list.
    enum eText {
        SubTitle = 0,
        Title,
        Finish,
        Material1,  // to 3
        Pluss1 = Material1 + 3,
        Pluss2,
        Description1,
        Description2,
        AlchemyNum,
        NumMaterial1,  // per line: name, have, use
        PageText = NumMaterial1 + 9,
        NoRecipe,
        AlchemyBtnText,
        RowText,  // one per row
    };
    /// Parts of the stored object that show and hide, in its list of other objects.
    enum ePart { Categories = 0, List, Detail, NumSelect };
    static constexpr int ITEM_NUM_PAR_PAGE = 10;
    static constexpr int kCategories = 8;
    static constexpr std::string_view kLockName = "kx.AlchemyPotRecipeWindow";

    struct sRecipeSet {
        int recipe_no = 0;
    };

    static void Describe(engine::Class<AlchemyPotRecipeWindow>& c);

    bool Open() { return Open(0); }
    bool Close() { return Close(0); }
    bool Open(int move_no) override;
    bool Close(int move_no) override;
    void SetDisplayMode(bool display) { isDisplay = display; }
    RecipePressBtn PressBtn() const { return pressBtn; }
    void set_PressBtn(RecipePressBtn press) { pressBtn = press; }
    int SelectedCategory() const { return selectedCategory; }
    void set_SelectedCategory(int category) { selectedCategory = category; }
    const KX_RECIPE_INFO& SelectedRecipeInfo() const { return selectedRecipeInfo; }
    void set_SelectedRecipeInfo(const KX_RECIPE_INFO& recipe) { selectedRecipeInfo = recipe; }

    /// Shows the kinds; hides the list, the details and the number window.
    void OpenCategories();
    /// Hides every part but the frame and the title.
    void CloseCategories();
    /// The rows of the recipe list command's list, less those of which nothing is known, from page 0.
    void OpenRecipeList(bool free_entry);
    void CloseRecipeList();
    void OpenAlchemyBtn(bool display);
    void CloseAlchemyBtn();
    void SetAlchemyBtnEnable(bool enable);
    void SetRecipeFormula(std::u16string_view result, const Color& result_color,
                          const std::array<std::u16string, 3>& materials, const std::array<Color, 3>& colors);
    void ResetRecipeFormula();
    void SetDescription(std::u16string_view first, std::u16string_view second);
    /// The label that the chosen recipe's description is written into; null without one.
    Link<engine::UILabel> GetDescriptionLabel() const;
    void OpenNumSelectWindow();
    void CloseNumSelectWindow();
    /// Each material once, with its count in the bag and needed count times the mixes.
    void SetNumSelectWindow(int alchemy_num, const std::array<int, 3>& in_bag, const std::array<int, 3>& per_mix,
                            const std::array<std::u16string, 3>& names);
    void SetIncBtnEnable(bool enable);
    void SetDecBtnEnable(bool enable);
    void SetSubTitleWindow(std::u16string_view text);
    /// Both title labels; they are written in ink on the note's paper.
    void SetTitleColor(const Color& color);
    /// Re-reads the rows in the list command's present order and keeps the chosen recipe chosen.
    void SortedItem();
    /// Chooses the row of the page at `row`; a row beyond the listed ones chooses nothing.
    void ActiveRecipeBtn(int row);
    void ResetListTouch() { selectedRow = -1; }

    // Bound by name in the stored object.
    void PressAllBtn() { PressCategory(RecipePressBtn::All); }
    void PressUnfinishedBtn() { PressCategory(RecipePressBtn::Unfinished); }
    void PressWeaponBtn() { PressCategory(RecipePressBtn::Weapon); }
    void PressArmorBtn() { PressCategory(RecipePressBtn::Armor); }
    void PressShieldBtn() { PressCategory(RecipePressBtn::Shield); }
    void PressHelmBtn() { PressCategory(RecipePressBtn::Helm); }
    void PressAccessoryBtn() { PressCategory(RecipePressBtn::Accessory); }
    void PressItemBtn() { PressCategory(RecipePressBtn::Item); }
    void PressAlchemyBtn();
    void PressSortBtn();
    void PressSortItem();
    void PressIncNumBtn() { pressBtn = RecipePressBtn::IncNum; }
    void PressDecNumBtn() { pressBtn = RecipePressBtn::DecNum; }
    void PressDecideNumBtn();
    void PressPageBack() { ShowPage(page - 1); }
    void PressPageForward() { ShowPage(page + 1); }
    /// A row tapped: the first tap chooses it, a second on the chosen row asks for the alchemy.
    void PressRow(int row);

    /// The recipe numbers of the listed rows, in list order.
    const std::vector<sRecipeSet>& RecipeSetTbl() const { return recipeSetTbl; }
    int NoKnowledgeAllNum() const { return noKnowledeAllNum; }
    int Page() const { return page; }
    int PageCount() const;

protected:
    void PostCreate() override;

private:
    void PressCategory(RecipePressBtn press);
    void ShowPart(ePart part, bool show);
    void ShowPage(int wanted);
    void SetText(int index, std::u16string_view text);
    void SetTextColor(int index, const Color& color);
    Link<engine::Object> Part(ePart part) const;

    bool isDisplay = false;
    bool alchemyBtnFlg = false;
    bool numWinFlg = false;
    std::vector<sRecipeSet> recipeSetTbl;
    KX_RECIPE_INFO selectedRecipeInfo;
    int noKnowledeAllNum = 0;
    int selectedCategory = -1;
    RecipePressBtn pressBtn = RecipePressBtn::None;
    int page = 0;
    int selectedRow = -1;  // a row of the page, -1 for none
    int lastSelectNo = 0;  // the recipe to keep chosen over a sort
};

}  // namespace kx
