#pragma once

#include <any>
#include <array>
#include <string>
#include <vector>

#include "alchemy/alchemy_pot_list_page.hpp"
#include "alchemy/alchemy_pot_list_window_base.hpp"
#include "alchemy/kx_renkin.hpp"
#include "save/party_def.hpp"
#include "ui/framework/abstract_get_set_list_page.hpp"
#include "ui/framework/cursor_record.hpp"
#include "ui/framework/list_data_one.hpp"

namespace kx {

/// A line of the recipe note: the recipe's result, and in `optValue` the recipe's place in the recipe list.
class AlchemyPotRecipeItemData : public ListDataKind<AlchemyPotRecipeItemData> {
public:
    void DebugDump() const override {}
};

/// Fills the note's lines from the window's recipe buffer, whose item number is a place in the recipe list.
class AlchemyPotRecipeGetSetListPage : public AlchemyPotListPage<PARTYBAG_USER_ITEM_DATA, AlchemyPotRecipeItemData> {
public:
    bool SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat, int getDatIndex,
                        int currentIndex) override;
    /// The result's name in its colour, grey when the recipe cannot be made now, and its kind's icon. A line that
    /// cannot be made still takes taps; only its second tap sounds the refusal.
    bool SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea, ListItemTag& listItemTag,
                                         const ListPageOne* dat, int dataIndex) override;
};

/// The recipe note: the kinds of recipe, then a paged list of the known recipes of one kind with the chosen recipe's
/// formula, description and mix button, and the number window. It reports presses and decides nothing about
/// alchemy. Shown from the record of battle in display mode, where the mix button only shows a recipe.
class AlchemyPotRecipeWindow : public AlchemyPotListWindowBase {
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
    // The stored object's parts, as its tags list them.
    enum eChild { RecipeNoteTop = 0, CharListItem };
    enum CharListItemChild { Escape = 0, Description, FinishedItem, AlchemyBtn };
    enum DescriptionChild { DescEscape = 0, DescFinishedItem, IncDecWindow };
    enum IncDecWindowChild { LabelSet = 0, ArrowFoward, ArrowBack };
    enum RecipeSpecialTween {
        IndexRecipeList = 0,
        RecipeListOpen = 0,
        NoRecipeMsgOpen,
        IndexNumSelect,
        NumSelectOpen = 2
    };
    enum eListIndex { InvokeCategory = 0, InvokeRenkinBtn = 10, InvokeSort = 15 };
    enum TitleText { SubTitle = 0, Title };
    enum DescriptionText {
        Dummy1 = 0,
        Dummy2,
        Dummy3,
        Dummy4,
        Alchemy,
        What,
        Description1,
        Description2,
        Dummy5,
        Dummy6
    };
    enum DescriptionTween { PanelDescription = 0, Win04, WinDisplay, EscapeTween, Win04Localize };
    enum FinishedItemText { Finish = 0, Material1, Material2, Material3, Pluss1, Pluss2 };
    enum FinishedItemObject { MaterialBg1 = 0, MaterialBg2, MaterialBg3 };
    enum IncDecText {
        HaveLabel = 0,
        NumMaterial1,  // to 3
        HaveNum1 = 4,
        HaveNum2,
        HaveNum3,
        AlchemyNum,
        UseNum1,
        UseNum2,
        UseNum3,
        UseNumLabel,
        UnitLabel,
        OperatorX1Label,
        OperatorX2Label,
        OperatorX3Label
    };
    // The buttons beside the kinds' and the mix button's in the invoke list.
    static constexpr int kInvokeIncNum = 11, kInvokeDecNum = 12, kInvokeDecideNum = 13;

    static constexpr int ITEM_NUM_PAR_PAGE = 10;
    static constexpr int kCategories = 8;
    static constexpr int kCursorRecords = 17;  // the pot's kinds, its free entry and the record of battle's kinds
    static constexpr int kPanels = 3;
    static constexpr float kArrowRepeatSeconds = 0.08f;
    static constexpr std::string_view kLockName = "kx.AlchemyPotRecipeWindow";
    static constexpr std::string_view kPaperName = "_paperRenkin";

    struct sRecipeSet {
        int recipe_no = 0;
    };

    static void Describe(engine::Class<AlchemyPotRecipeWindow>& c);

    void Init() override;
    void InitCusrorRecord() override;
    bool Open(int move_no = 0);
    bool Close(int move_no = 0);
    void SetDisplayMode(bool display) { isDisplay = display; }
    RecipePressBtn PressBtn() const { return pressBtn; }
    void set_PressBtn(RecipePressBtn press) { pressBtn = press; }
    int SelectedCategory() const { return selectedCategory; }
    void set_SelectedCategory(int category) { selectedCategory = category; }
    const KX_RECIPE_INFO& SelectedRecipeInfo() const { return selectedRecipeInfo; }
    void set_SelectedRecipeInfo(const KX_RECIPE_INFO& recipe) { selectedRecipeInfo = recipe; }
    /// The rows of the recipe list command's list, less those of which nothing is known. From free mixing the kinds
    /// stay hidden.
    void OpenRecipeList(bool free_entry);
    void CloseRecipeList();
    /// Both do nothing and give false when the window is already so; force closes it whatever it thinks.
    bool OpenDescriptWindow();
    bool CloseDescriptWindow(bool force);
    void ChangeDescriptionWindow(bool display);
    /// The chosen line's recipe; a line beyond the listed ones chooses nothing.
    void ActiveRecipeBtn();
    void OpenAlchemyBtn(bool display);
    void CloseAlchemyBtn();
    void SetAlchemyBtnEnable(bool enable);
    void SetRecipeFormula(std::u16string_view result, const Color& result_color,
                          const std::array<std::u16string, 3>& materials, const std::array<Color, 3>& colors);
    void ResetRecipeFormula();
    void ResetDescriprionMessage();
    /// The label that the chosen recipe's description is written into; null without one.
    Link<engine::UILabel> GetDescriptionLabel() const;
    void OpenNumSelectWindow();
    void CloseNumSelectWindow();
    /// Each material once, with its count in the bag and needed count times the mixes.
    void SetNumSelectWindow(int alchemy_num, const std::array<int, 3>& in_bag, const std::array<int, 3>& per_mix,
                            const std::array<std::u16string, 3>& names);
    void ClearNumSelectWindow();
    void SetIncBtnEnable(bool enable);
    void SetDecBtnEnable(bool enable);
    /// Dims the description, the formula and the note's paper while a question covers them.
    void SetNumSelectWindowEnable(bool enable);
    void SetSubTitleWindow(std::u16string_view text, int msg_id);
    /// Both title labels; they are written in ink on the note's paper.
    void SetTitleColor(const Color& color);
    /// The list cursor back from its record, or off while a question is asked.
    void LightCursor(bool enable, int count);
    /// The next list follows the chosen recipe's result through the sort.
    void SortedItem();
    bool EnableSortItemButton() const { return enableSortItemButton; }
    void set_EnableSortItemButton(bool value);
    void SetDispSortItemButton(bool show, int total, int current);
    void ResetListTouch() { ResetLastTouchListItem(); }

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
    void PressDisplayBtn();

    // The list.
    void ChangeList(int opt) override;
    void SetItemList(int opt) override;
    void ActiveItemItem() override;
    void TwiceTapItem() override;
    void SetPageOneBag(int current, int num, int setPhysicalPageIndex, int currentLogicalPageIndex);
    void RestoreCursorAndActiveFirstButtonOnList(int row);

    /// The recipe numbers of the listed rows, in list order.
    const std::vector<sRecipeSet>& RecipeSetTbl() const { return recipeSetTbl; }
    int NoKnowledgeAllNum() const { return noKnowledeAllNum; }

protected:
    void PostCreate() override;
    void Dispose() override;

private:
    void PressCategory(RecipePressBtn press);
    /// Pages of `per_page` lines from the buffer; the number of lines listed.
    int ApplyItemList(std::span<const PARTYBAG_USER_ITEM_DATA> buffer, int per_page);
    void InitSortItemButton();
    void PlaySpecialTween(int index, bool forward);
    void SetCategoriesTouch(bool enable);
    Link<PrefabChildTag> Child(int index) const;
    Link<PrefabChildTag> CharListChild(int index) const;
    Link<PrefabChildTag> IncDecChild(int index) const;
    UIAreaItemPanelRadioButton* Panel(int index) const;
    Link<engine::UILabel> IncDecLabel(int index) const;
    Link<engine::UITweener> AlchemyBtnTween() const;
    Ref<CursorRecordData> CategoryRecord() const;

    bool descWinFlg = false;
    bool numWinFlg = false;
    bool alchemyBtnFlg = false;
    std::vector<sRecipeSet> recipeSetTbl;
    KX_RECIPE_INFO selectedRecipeInfo;
    std::vector<Link<engine::UILabel>> titleTextList, descriptionTextList, finishedItemTextList, incDecTextList;
    Link<PrefabChildTag> recipeNoteTop, charListItem, description, incDecWindow, incDecLabelSet, finishedItem;
    std::vector<Link<engine::UITweener>> descriptionTweenList;
    Link<engine::Object> alchemyBtn, incBtn, decBtn;
    bool isDisplay = false;
    int noKnowledeAllNum = 0;
    std::vector<PARTYBAG_USER_ITEM_DATA> mItemBuf;
    std::array<Ref<RecipeNoteCursorRecordData>, kCursorRecords> recordLastCursor;
    int selectedCategory = -1;
    RecipePressBtn pressBtn = RecipePressBtn::None;
    bool IsNipponEdition = true;
    int descTweenIndex = Win04;
    Link<engine::Object> sortItemButtonObj;
    bool enableSortItemButton = true;
    std::int16_t lastSelectItem = 0;
};

}  // namespace kx
