/*
 * Runs the pot's recipe note: a paged list of recipes, a description page with the chosen recipe's
 * formula, and a panel for choosing how many to mix. OpenRecipeList filters the sorted recipe
 * positions into mItemBuf and recipeSetTbl, two tables with the same row order; ChangeList and
 * SetItemList then cut them into pages, and the page class at the top fills the visible lines. The
 * button handlers do no work of their own: they leave a code in pressBtn and mostly lock UI input,
 * while the opening and closing methods set the code back to None. Init has to run first, because
 * the other methods use the links and lists that it gathers from the prefab tags.
 */
#include "alchemy/alchemy_pot_recipe_window.hpp"

#include "alchemy/alchemy_pot_ui.hpp"
#include "alchemy/item_collection.hpp"
#include "alchemy/recipe_cmd.hpp"
#include "app/input/flick_area.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "menu/field/field_menu_cursor_record_buffer.hpp"
#include "save/item_utility.hpp"
#include "save/itemdata.hpp"
#include "text/lang/lang_func.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/list_page_data.hpp"
#include "ui/framework/list_utility.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ui_button_invoke.hpp"
#include "ui/framework/ui_button_long_press.hpp"
#include "ui/framework/ui_radio_button.hpp"
#include "ui/framework/ux_circular_list_manager.hpp"

namespace kx {
namespace {

using Press = AlchemyPotRecipeWindow::RecipePressBtn;
using Knowledge = AlchemyPotUI::RecipeKnowledge;

// CanBeMade and SetRecipeFormula compare a material's colour with this exact white to tell a
// usable material from one that is not, so it serves as a status value as well as a paint.
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};
constexpr int kDisplayCaption = 60308, kAlchemyCaption = 61955;
constexpr int kSeOk = 41, kSeNg = 43;

// PostCreate binds entry i to the invoke at InvokeCategory + i, so the order here has to follow
// the order of the buttons in the prefab. Each string also has to match a name registered in
// Describe.
constexpr std::array<std::string_view, AlchemyPotRecipeWindow::kCategories> kCategoryMethods = {
    "PressAllBtn",    "PressUnfinishedBtn", "PressWeaponBtn",    "PressArmorBtn",
    "PressShieldBtn", "PressHelmBtn",       "PressAccessoryBtn", "PressItemBtn"};

// A null label is skipped here and in the three helpers below, so callers can hand on the result
// of engine::EntryOr unchecked and a prefab without some label still works.
void SetLabel(const Link<engine::UILabel>& label, std::u16string_view text) {
    if (label) label->set_text(std::u16string(text));
}

void Colour(const Link<engine::UILabel>& label, const Color& color) {
    if (label) label->color = color;
}

void Show(const Link<engine::UILabel>& label, bool show) {
    if (label) label->object().set_active(show);
}

void PlayTween(const Link<engine::UITweener>& tween, bool forward) {
    if (tween) tween->Play(forward);
}

std::u16string Decimal(int value) { return engine::ToUtf16(fmt::format("{}", value)); }

// True when every index from 0 up to and including MATERIAL_INDEX_MAX answers No. One other answer
// is enough to keep the recipe in the list, so a partly known recipe still gets a line.
bool WhollyUnknown(const KX_RECIPE_INFO& recipe) {
    for (int index = 0; index <= AlchemyPotUI::MATERIAL_INDEX_MAX; ++index) {
        if (AlchemyPotUI::IsKnowRecipeInfo(recipe, index) != Knowledge::No) return false;
    }
    return true;
}

/// The pot allows the recipe and every material is known and in the bag.
bool CanBeMade(const KX_RECIPE_INFO& recipe) {
    if (!AlchemyPotUI::GetAlchemyEnableBelowVersion1(recipe)) return false;
    std::array<Color, 3> colors;
    AlchemyPotUI::GetRecipeMaterialColor(colors, recipe);
    // A slot with material 0 is unused and its colour is ignored. With materials {5, 9, 0} and
    // colours white, grey, grey, the loop stops at k = 1 and the answer is false; with white,
    // white, grey it is true.
    for (int k = 0; k < 3; ++k) {
        if (recipe.material[k] > 0 && colors[k] != kWhite) return false;
    }
    return true;
}

// Gives the record at a table position, or null when the command reports a negative result. The
// saved record is fetched because the call asks for it, and is then dropped. Callers have to test
// for null.
const KX_RECIPE_INFO* RecipeAt(int position) {
    RENKIN_RECIPE_INFO* saved = nullptr;
    const KX_RECIPE_INFO* recipe = nullptr;
    if (item_collection::RecipeCmd()._get_recipe_info(position, saved, recipe) < 0) return nullptr;
    return recipe;
}

}  // namespace

// A line of the note.

bool AlchemyPotRecipeGetSetListPage::SetListDataOne(ListDataOne* orginalDat, const GetSourceData& getDat,
                                                    int getDatIndex, int currentIndex) {
    // A row of another type, or a null one, makes the cast null and the line is refused with
    // false.
    AlchemyPotRecipeItemData* const row = dynamic_cast<AlchemyPotRecipeItemData*>(orginalDat);
    if (!row) return false;
    // entry points into this std::any, so the local has to live until the last use of entry. The
    // pointer form of any_cast gives null on a type mismatch instead of throwing.
    const std::any source = getDat(getDatIndex);
    const PARTYBAG_USER_ITEM_DATA* const entry = std::any_cast<PARTYBAG_USER_ITEM_DATA>(&source);
    if (!entry) return false;
    // In this list item_no carries the recipe's position in the table, as OpenRecipeList stored
    // it, and not the number of an item. The row's own item_no below is the recipe's result item,
    // while the position moves to optValue for later lookups.
    const int position = entry->item_no;
    const KX_RECIPE_INFO* const recipe = RecipeAt(position);
    // A position without a record still makes a row, with item 0. SetUIRadioButtonFromListDataOne
    // takes that 0 as the sign for a blank line.
    row->item_no = recipe ? recipe->item : 0;
    row->itemType = recipe ? static_cast<int>(itemdata::GetItemType(recipe->item)) : 0;
    row->optValue = position;
    row->optIndex = currentIndex;
    return true;
}

bool AlchemyPotRecipeGetSetListPage::SetUIRadioButtonFromListDataOne(UIAreaItemPanelRadioButton& setArea,
                                                                     ListItemTag& listItemTag, const ListPageOne* dat,
                                                                     int dataIndex) {
    const Link<engine::UILabel> name = engine::EntryOr(listItemTag.textList, 0);
    const Link<engine::UISprite> icon = engine::EntryOr(listItemTag.spriteList, 0);
    const AlchemyPotRecipeItemData* const row = BindLine(setArea, dat, dataIndex);
    // The recipe is looked up again from the position in optValue. An unbound row, a row with item
    // 0 and a failed lookup all end in null, and so in a blank line.
    const KX_RECIPE_INFO* const recipe = row && row->item_no != 0 ? RecipeAt(row->optValue) : nullptr;
    if (!recipe) {
        alchemy_pot_list::BlankLine(setArea, dataIndex, name, icon);
        // Blanking counts as handled, so the answer is true here as well.
        return true;
    }
    // The panel may have fewer buttons than the index asks for; the steps that touch the button
    // are then left out, while the name and icon are still filled.
    const bool lined = engine::HasIndex(setArea.listItems, dataIndex);
    std::u16string text;
    AlchemyPotUI::GetRecipeResultName(text, *recipe);
    Color color;
    AlchemyPotUI::GetRecipeResultColor(color, *recipe);
    const bool makable = CanBeMade(*recipe);
    if (lined) {
        if (const Link<UIRadioButton>& button = setArea.listItems[static_cast<size_t>(dataIndex)])
            button->SetSeTwiceTap(makable, kSeOk, kSeNg);
    }
    SetLabel(name, text);
    // The result's own colour shows when the recipe can be made now; otherwise grey replaces it,
    // whatever GetRecipeResultColor gave.
    Colour(name, makable ? color : kGrey);
    if (lined) setArea.DisableListbaseItem(dataIndex, true);
    if (icon) {
        icon->spriteName = std::string(ItemUtility::GetIconNameByItemNo(recipe->item));
        icon->object().set_active(true);
    }
    return true;
}

// The window.

void AlchemyPotRecipeWindow::Describe(engine::Class<AlchemyPotRecipeWindow>& c) {
    c.Base<AlchemyPotListWindowBase>();
    // Buttons reach these methods by the registered string, so a name changed here has to change
    // in kCategoryMethods, PostCreate, Init and InitSortItemButton too, wherever it is used.
    c.Operation("PressAllBtn", &AlchemyPotRecipeWindow::PressAllBtn);
    c.Operation("PressUnfinishedBtn", &AlchemyPotRecipeWindow::PressUnfinishedBtn);
    c.Operation("PressWeaponBtn", &AlchemyPotRecipeWindow::PressWeaponBtn);
    c.Operation("PressArmorBtn", &AlchemyPotRecipeWindow::PressArmorBtn);
    c.Operation("PressShieldBtn", &AlchemyPotRecipeWindow::PressShieldBtn);
    c.Operation("PressHelmBtn", &AlchemyPotRecipeWindow::PressHelmBtn);
    c.Operation("PressAccessoryBtn", &AlchemyPotRecipeWindow::PressAccessoryBtn);
    c.Operation("PressItemBtn", &AlchemyPotRecipeWindow::PressItemBtn);
    c.Operation("PressAlchemyBtn", &AlchemyPotRecipeWindow::PressAlchemyBtn);
    c.Operation("PressSortBtn", &AlchemyPotRecipeWindow::PressSortBtn);
    c.Operation("PressSortItem", &AlchemyPotRecipeWindow::PressSortItem);
    c.Operation("PressIncNumBtn", &AlchemyPotRecipeWindow::PressIncNumBtn);
    c.Operation("PressDecNumBtn", &AlchemyPotRecipeWindow::PressDecNumBtn);
    // Holding an arrow runs the same handler as tapping it; the separate names are the ones that
    // Init gives to the long press components.
    c.Operation("LongPressCountUpArrowForwardButton", &AlchemyPotRecipeWindow::PressIncNumBtn);
    c.Operation("LongPressCountUpArrowBackButton", &AlchemyPotRecipeWindow::PressDecNumBtn);
    c.Operation("PressDecideNumBtn", &AlchemyPotRecipeWindow::PressDecideNumBtn);
    c.Operation("PressDisplayBtn", &AlchemyPotRecipeWindow::PressDisplayBtn);
    c.Operation("ActiveItemItem", &AlchemyPotRecipeWindow::ActiveItemItem);
    c.Operation("TwiceTapItem", &AlchemyPotRecipeWindow::TwiceTapItem);
}

Link<PrefabChildTag> AlchemyPotRecipeWindow::Child(int index) const {
    return windowPrefabTag ? engine::EntryOr(windowPrefabTag->prefabChildList, index) : nullptr;
}

// Depends on charListItem, which Init finds and Dispose drops; outside that span the answer is
// null. IncDecChild below depends on incDecWindow in the same way.
Link<PrefabChildTag> AlchemyPotRecipeWindow::CharListChild(int index) const {
    return charListItem ? engine::EntryOr(charListItem->prefabChildList, index) : nullptr;
}

Link<PrefabChildTag> AlchemyPotRecipeWindow::IncDecChild(int index) const {
    return incDecWindow ? engine::EntryOr(incDecWindow->prefabChildList, index) : nullptr;
}

UIAreaItemPanelRadioButton* AlchemyPotRecipeWindow::Panel(int index) const {
    return windowPrefabTag ? engine::EntryOr(windowPrefabTag->areaItemPanelList, index).get() : nullptr;
}

Link<engine::UILabel> AlchemyPotRecipeWindow::IncDecLabel(int index) const {
    return engine::EntryOr(incDecTextList, index);
}

Link<engine::UITweener> AlchemyPotRecipeWindow::AlchemyBtnTween() const {
    const Link<PrefabChildTag> button = CharListChild(AlchemyBtn);
    return button ? engine::EntryOr(button->tweenList, 0) : nullptr;
}

// Null while selectedCategory is -1, as Init leaves it. SetItemList then builds the list without
// restoring or storing a cursor.
Ref<CursorRecordData> AlchemyPotRecipeWindow::CategoryRecord() const {
    return engine::HasIndex(recordLastCursor, selectedCategory) ? recordLastCursor[selectedCategory] : nullptr;
}

void AlchemyPotRecipeWindow::PostCreate() {
    AlchemyPotListWindowBase::PostCreate();
    // One branch is a temporary, so the whole expression is one: a copy of the list, or an empty
    // vector. The const reference keeps it alive until the method ends, and the lambda below
    // relies on that.
    const auto& invokes = windowPrefabTag ? windowPrefabTag->setInvokeList : std::vector<Link<UIButtonInvoke>>();
    const auto bind = [&](int index, std::string_view method) {
        if (const auto invoke = engine::EntryOr(invokes, index))
            UIButtonInvoke::SetInvokeParameter(invoke.get(), this, method, 0.0f);
    };
    for (int i = 0; i < kCategories; ++i) bind(InvokeCategory + i, kCategoryMethods[i]);
    bind(InvokeRenkinBtn, "PressAlchemyBtn");
    bind(kInvokeIncNum, "PressIncNumBtn");
    bind(kInvokeDecNum, "PressDecNumBtn");
    bind(kInvokeDecideNum, "PressDecideNumBtn");
    Init();
}

void AlchemyPotRecipeWindow::Init() {
    AlchemyPotListWindowBase::Init();
    // Has to come before the IsNipponEdition test further down. It also picks the tween that
    // ChangeDescriptionWindow plays, so other languages get their own description layout.
    if (lang_func::GetLanguageCode() != LANG_NIPPON) {
        IsNipponEdition = false;
        descTweenIndex = Win04Localize;
    }
    // The order follows the prefab tree: description comes from charListItem, incDecWindow from
    // description, and the label set and arrows from incDecWindow. A missing parent leaves null
    // links and empty lists below it, which the later methods tolerate.
    recipeNoteTop = Child(RecipeNoteTop);
    charListItem = Child(CharListItem);
    description = CharListChild(Description);
    finishedItem = CharListChild(FinishedItem);
    incDecWindow = description ? engine::EntryOr(description->prefabChildList, IncDecWindow) : nullptr;
    incDecLabelSet = IncDecChild(LabelSet);
    titleTextList = recipeNoteTop ? recipeNoteTop->textList : std::vector<Link<engine::UILabel>>();
    descriptionTextList = description ? description->textList : std::vector<Link<engine::UILabel>>();
    finishedItemTextList = finishedItem ? finishedItem->textList : std::vector<Link<engine::UILabel>>();
    incDecTextList = incDecLabelSet ? incDecLabelSet->textList : std::vector<Link<engine::UILabel>>();
    descriptionTweenList = description ? description->tweenList : std::vector<Link<engine::UITweener>>();
    const Link<PrefabChildTag> button = CharListChild(AlchemyBtn);
    alchemyBtn = button ? Link<engine::Object>(&button->object()) : nullptr;
    const Link<PrefabChildTag> forward = IncDecChild(ArrowFoward), back = IncDecChild(ArrowBack);
    incBtn = forward ? Link<engine::Object>(&forward->object()) : nullptr;
    decBtn = back ? Link<engine::Object>(&back->object()) : nullptr;
    if (!IsNipponEdition) PlaySpecialTween(IndexNumSelect, true);

    // The arrows count on while held, every 0.08 s of real time, from the first moment and without end.
    const auto hold = [this](const Link<engine::Object>& arrow, std::string_view method) {
        const Link<UIButtonLongPress> press =
            arrow ? arrow->GetInTree<UIButtonLongPress>(engine::Search::InactiveToo) : nullptr;
        if (!press) return;
        // The component calls back by name on this window, so the method string has to be one of
        // the operations registered in Describe.
        press->countUpMono = this;
        press->countUpInvoke = std::string(method);
        press->intervalSec = kArrowRepeatSeconds;
        press->countUpSec = std::numeric_limits<float>::max();
        press->countDelay = 0.0f;
    };
    hold(decBtn, "LongPressCountUpArrowBackButton");
    hold(incBtn, "LongPressCountUpArrowForwardButton");

    const Ref<CRenkinRecipeInfo>& table = kx_renkin::RenkinRecipeInfo();
    // One entry for each recipe in the table, allocated once, so that OpenRecipeList can write its
    // rows without resizing. Without a table, or with a negative count, the buffer is empty.
    mItemBuf = ItemUtility::DimCreate<PARTYBAG_USER_ITEM_DATA>(table ? std::max(table->Count(), 0) : 0);

    std::vector<Link<UIAreaItemPanelRadioButton>> panels;
    for (int i = 0; i < kPanels; ++i)
        if (UIAreaItemPanelRadioButton* panel = Panel(i)) panels.push_back(panel);
    InitItemList(windowPrefabTag ? engine::EntryOr(windowPrefabTag->circularList, 0).get() : nullptr, panels);
    ChangeCurrentUIAreaItemPanel(Panel(0), -1);
    InitCusrorRecord();

    const FieldMenuCursorRecordBuffer* const buffer = FieldMenuCursorRecordBuffer::Get();
    for (int key = 0; key < kCursorRecords; ++key) {
        Ref<RecipeNoteCursorRecordData>& record = recordLastCursor[static_cast<size_t>(key)];
        // The records come from the field menu's buffer when there is one; otherwise the window
        // makes its own. Either way the slot is never null after this loop, and id and type start
        // from 0, while the page and row are not touched here.
        record = buffer ? buffer->GetRecipeNoteCursorRecordData(key) : nullptr;
        if (!record) record = MakeRef<RecipeNoteCursorRecordData>();
        record->id = 0;
        record->type = 0;
    }
    // No category is chosen yet, which makes CategoryRecord answer null until a real index is set.
    selectedCategory = -1;

    if (circularManager) {
        // Both directions share one method, since SetPageOneBag is told which physical panel to
        // fill and with which logical page, and needs no direction.
        circularManager->SetDelegateWhenMoveBack({this, &AlchemyPotRecipeWindow::SetPageOneBag});
        circularManager->SetDelegateWhenMoveForward({this, &AlchemyPotRecipeWindow::SetPageOneBag});
        circularManager->SetPhysicalPageNum(kPanels);
        if (const auto flick = circularManager->object().Get<FlickArea>()) flick->SetFlickAreaUpdate(true);
    }
    InitSortItemButton();
}

// Drops this class's links and label lists first and leaves the rest to the base class. Afterwards
// the helpers find null links or empty lists and do nothing.
void AlchemyPotRecipeWindow::Dispose() {
    titleTextList.clear();
    descriptionTextList.clear();
    finishedItemTextList.clear();
    incDecTextList.clear();
    descriptionTweenList.clear();
    recipeNoteTop = charListItem = description = incDecWindow = incDecLabelSet = finishedItem = nullptr;
    alchemyBtn = incBtn = decBtn = sortItemButtonObj = nullptr;
    AlchemyPotListWindowBase::Dispose();
}

void AlchemyPotRecipeWindow::InitCusrorRecord() {
    cursorRecordList.InitCusrorRecord({this, &AlchemyPotRecipeWindow::BackupCursorOnList}, {},
                                      {this, &AlchemyPotRecipeWindow::RestoreCursorAndActiveFirstButtonOnList});
}

void AlchemyPotRecipeWindow::InitSortItemButton() {
    const Link<UIButtonInvoke> sort =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->setInvokeList, InvokeSort) : nullptr;
    if (sort) UIButtonInvoke::SetInvokeParameter(sort.get(), this, "PressSortItem", 0.0f);
    sortItemButtonObj = sort ? Link<engine::Object>(&sort->object()) : nullptr;
    // The setter returns early when the value does not change. Clearing the flag first makes the
    // call below really activate the button, even when Init runs again with the flag still true.
    enableSortItemButton = false;
    set_EnableSortItemButton(true);
    lastSelectItem = 0;
}

void AlchemyPotRecipeWindow::PlaySpecialTween(int index, bool forward) {
    TweenPlayBase* const tween =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->tweenSpecialPlayList, index).get() : nullptr;
    if (!tween) return;
    if (forward)
        tween->PlayForward();
    else
        tween->PlayReverse();
}

// Works on the parent of the first category button instead of going through the buttons one by
// one. Without that button or its parent nothing happens.
void AlchemyPotRecipeWindow::SetCategoriesTouch(bool enable) {
    const Link<UIButtonInvoke> first =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->setInvokeList, InvokeCategory) : nullptr;
    if (first && first->object().parent())
        AlchemyPotWindowUtility::EnableObjectCollider(*first->object().parent(), enable);
}

bool AlchemyPotRecipeWindow::Open(int move_no) {
    // A code left from an earlier visit must not be read as a new press.
    pressBtn = RecipePressBtn::None;
    const Link<UIButtonInvoke> first =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->setInvokeList, InvokeCategory) : nullptr;
    // OpenRecipeList hides this parent on a free entry, so it has to be made active again here.
    if (first && first->object().parent()) first->object().parent()->set_active(true);
    if (windowInstance) AlchemyPotWindowUtility::EnableObjectCollider(*windowInstance, true);
    return windowUtility.Open(move_no);
}

bool AlchemyPotRecipeWindow::Close(int move_no) {
    pressBtn = RecipePressBtn::None;
    return windowUtility.Close(move_no);
}

// Stores the code, then blocks the category buttons and all input under kLockName, so that a
// second tap cannot replace the code before it is read. The lock is not released here.
void AlchemyPotRecipeWindow::PressCategory(RecipePressBtn press) {
    pressBtn = press;
    SetCategoriesTouch(false);
    engine::UICamera::LockInput(kLockName);
}

void AlchemyPotRecipeWindow::PressAlchemyBtn() {
    // One button serves two purposes: isDisplay decides whether the press asks to show the recipe
    // or to mix it.
    pressBtn = isDisplay ? RecipePressBtn::Display : RecipePressBtn::Alchemy;
    if (alchemyBtn) AlchemyPotWindowUtility::EnableObjectCollider(*alchemyBtn, false);
    engine::UICamera::LockInput(kLockName);
}

void AlchemyPotRecipeWindow::PressSortBtn() {
    pressBtn = RecipePressBtn::Sort;
    engine::UICamera::LockInput(kLockName);
}

void AlchemyPotRecipeWindow::PressSortItem() {
    // Remembers the result item of the current recipe, because its row is likely to change with
    // the order. SortedItem marks the cursor record to follow it, and SetItemList then looks up
    // its new page and row.
    lastSelectItem = selectedRecipeInfo.item;
    PressSortBtn();
}

void AlchemyPotRecipeWindow::PressDecideNumBtn() {
    pressBtn = RecipePressBtn::DecideNum;
    // The description stays closed to touch until OpenNumSelectWindow turns it on again.
    if (description) AlchemyPotWindowUtility::EnableObjectCollider(description->object(), false);
    engine::UICamera::LockInput(kLockName);
}

void AlchemyPotRecipeWindow::PressDisplayBtn() {
    pressBtn = RecipePressBtn::Display;
    engine::UICamera::LockInput(kLockName);
}

void AlchemyPotRecipeWindow::OpenRecipeList(bool free_entry) {
    pressBtn = RecipePressBtn::None;
    // The window's touch comes on first and the category buttons' goes off after it, so the second
    // call has the last word on those buttons.
    if (windowInstance) AlchemyPotWindowUtility::EnableObjectCollider(*windowInstance, true);
    SetCategoriesTouch(false);
    const Link<UIButtonInvoke> first =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->setInvokeList, InvokeCategory) : nullptr;
    if (first && first->object().parent()) first->object().parent()->set_active(!free_entry);
    PlaySpecialTween(RecipeListOpen, true);

    CRecipeCmd& command = item_collection::RecipeCmd();
    // Limits the command's count to the keys that exist: with p_listnum 12 and 10 keys, n is 10,
    // and a negative count gives 0. The loop below can then index without a check.
    const int n = std::clamp(command.p_listnum, 0, engine::Count(command.recipe_comparable));
    recipeSetTbl.clear();
    noKnowledeAllNum = 0;
    if (n == 0) {
        PlaySpecialTween(NoRecipeMsgOpen, true);
        ChangeList(0);
        return;
    }
    if (windowPrefabTag) {
        // An earlier opening with an empty list may have left the message showing, so it is taken
        // back at once, without playing the tween.
        if (TweenPlayBase* none = engine::EntryOr(windowPrefabTag->tweenSpecialPlayList, NoRecipeMsgOpen).get())
            none->PlayReverseImmediate();
    }
    recipeSetTbl.reserve(command.recipe_comparable.size());
    for (int i = 0; i < n; ++i) {
        const int position = command.recipe_comparable[static_cast<size_t>(i)].recipe_index;
        const KX_RECIPE_INFO* const recipe = RecipeAt(position);
        if (!recipe || WhollyUnknown(*recipe)) {
            ++noKnowledeAllNum;
            continue;
        }
        // Closes the gaps that skipped recipes leave. With five keys of which the second and
        // fourth are wholly unknown, i = 4 gives row 2, which is also the size of recipeSetTbl at
        // that moment, so both tables keep the same row for the same recipe.
        const int row = i - noKnowledeAllNum;
        if (engine::HasIndex(mItemBuf, row))
            mItemBuf[static_cast<size_t>(row)].item_no = static_cast<int16_t>(position);
        // Keeps the recipe's own number, which ActiveRecipeBtn uses for its lookup, whereas
        // mItemBuf keeps the table position.
        recipeSetTbl.push_back({recipe->no});
    }
    ChangeList(4);
    CloseDescriptWindow(false);
}

void AlchemyPotRecipeWindow::CloseRecipeList() {
    pressBtn = RecipePressBtn::None;
    PlaySpecialTween(RecipeListOpen, false);
    PlaySpecialTween(NoRecipeMsgOpen, false);
    CloseDescriptWindow(false);
}

// The argument is ignored, so the 0 and the 4 that OpenRecipeList passes have the same effect. The
// list goes back to the first panel before it is rebuilt, because SetItemList draws its starting
// page there.
void AlchemyPotRecipeWindow::ChangeList(int /*opt*/) {
    itemListItem.Reset();
    ChangeCurrentUIAreaItemPanel(Panel(0), -1);
    itemListItem.SetUIAreaItemPanel(Panel(0));
    SetItemList(0);
}

int AlchemyPotRecipeWindow::ApplyItemList(std::span<const PARTYBAG_USER_ITEM_DATA> buffer, int per_page) {
    // recipeSetTbl decides how many rows count, and the buffer's size caps it. With 7 recipes
    // listed and a buffer of 100, 7 rows are made, and whatever an earlier, longer list left
    // behind them in the buffer is not used.
    const int rows = std::clamp(engine::Count(recipeSetTbl), 0, engine::Count(buffer));
    listPageData =
        ListPageData::Create(ListUtility::GetNeedPage(rows, per_page), per_page, &AlchemyPotRecipeItemData::Create);
    AlchemyPotRecipeGetSetListPage page;
    page.SetGUIWindow(this);
    page.SetItemData(buffer);
    page.SetListPageData(*listPageData, {&page, &AlchemyPotRecipeGetSetListPage::GetBagItemData}, rows);
    return rows;
}

void AlchemyPotRecipeWindow::SetItemList(int /*opt*/) {
    SettingItemPanelDefault();
    const Ref<CursorRecordData> record = CategoryRecord();
    if (record) SetCursorRecordData(record);
    // Has to come before the pager setup and the cursor checks, since both read the listPageData
    // that it creates.
    ApplyItemList(mItemBuf, ITEM_NUM_PAR_PAGE);
    if (circularManager) {
        circularManager->SetLogicalPageNum(listPageData->totalPageNum());
        circularManager->ResetPageManager();
        circularManager->InitPageNum({this, &AlchemyPotRecipeWindow::SetDispSortItemButton},
                                     PageCounter::PageNumberDisp::Text);
    }
    AlchemyPotRecipeGetSetListPage page;
    page.SetGUIWindow(this);
    page.SetItemData(mItemBuf);
    if (record) {
        auto* const sorted = dynamic_cast<CursorSortRecordData*>(record.get());
        const bool follow = sorted && sorted->Style == CursorSortRecordData::SetStyle::FollowLastSelectItem;
        // After a sort the cursor goes to where lastSelectItem now stands. If it is found on page
        // 1, row 2, the record becomes (1, 2); if it is not found, the record becomes (0, 0).
        if (record->IsSet() && follow) {
            int pageNo = 0, row = 0;
            if (!AlchemyPotRecipeGetSetListPage::SearchItemInList(pageNo, row, *listPageData, lastSelectItem))
                pageNo = row = 0;
            record->Set(pageNo, row);
        } else if (record->IsSet()) {
            // Without a sort the old place is kept when it still exists in the new list. One that
            // does not is corrected, and if that fails the record is reset.
            const int check = page.CheckCursorPosition(*listPageData, *record);
            if (check != AbstractGetSetListPage::SUCCESS && !page.CorrectCursorPosition(check, *listPageData, *record))
                record->Reset();
        } else {
            page.DecideInitialCursorPosition(*listPageData, *record);
        }
        // The follow request is good for one rebuild; left standing, it would move the cursor to
        // lastSelectItem at every later rebuild.
        if (sorted) sorted->Style = CursorSortRecordData::SetStyle::None;
    }
    // A missing record, or one whose page is negative, starts at page 0.
    const int pageNo = record ? std::max(record->GetPage(), 0) : 0;
    if (UIAreaItemPanelRadioButton* first = Panel(0)) {
        page.SetUIAreaItemPanelFromListPageData(*first, *listPageData, pageNo);
        if (record && record->GetCursor() >= 0) RestoreCursor(record->GetCursor());
    }
    if (circularManager) {
        // Comes last, once the first panel holds the contents of pageNo, so that the pager
        // restarts from a panel that already shows the right page.
        circularManager->SetPageNum();
        if (const auto initial = circularManager->GetCircularPage(0))
            circularManager->RestartInitialPanel(initial.get(), pageNo);
    }
}

void AlchemyPotRecipeWindow::ActiveItemItem() {
    ListWindowBase::ActiveItemItem();
    ActiveRecipeBtn();
}

void AlchemyPotRecipeWindow::TwiceTapItem() {
    if (!alchemyBtn) return;
    // The second tap counts as a press of the mix button, but not while that button's collider is
    // off, as after PressAlchemyBtn. Otherwise a double tap would get past a button that is closed
    // to touch.
    const Link<engine::BoxCollider> area = alchemyBtn->GetInTree<engine::BoxCollider>(engine::Search::InactiveToo);
    if (area && area->enabled()) PressAlchemyBtn();
}

void AlchemyPotRecipeWindow::ActiveRecipeBtn() {
    ChangeDescriptionWindow(isDisplay);
    OpenDescriptWindow();
    const int page = circularManager ? std::max(circularManager->currentPanelIndex(), 0) : 0;
    const int row = areaItemPanel ? std::max(areaItemPanel->selectButtonIndex, 0) : 0;
    // Turns page and row into an index into recipeSetTbl: page 2, row 3 gives 2 *
    // ITEM_NUM_PAR_PAGE + 3. A missing pager or a negative selection counts as 0.
    const int index = page * ITEM_NUM_PAR_PAGE + row;
    const Ref<CRenkinRecipeInfo>& table = kx_renkin::RenkinRecipeInfo();
    int position = -1;
    const KX_RECIPE_INFO* const recipe = table && engine::HasIndex(recipeSetTbl, index)
                                             ? table->GetRecipeInfo(recipeSetTbl[index].recipe_no, position)
                                             : nullptr;
    // With no recipe at the index, the earlier selectedRecipeInfo stays and pressBtn remains None,
    // so no selection is reported.
    if (!recipe) return;
    selectedRecipeInfo = *recipe;
    // Set after OpenDescriptWindow, which clears pressBtn even when the description is already
    // open; in the other order the code would be lost.
    pressBtn = RecipePressBtn::ActivateRadioBtn;
}

void AlchemyPotRecipeWindow::SetPageOneBag(int /*current*/, int /*num*/, int setPhysicalPageIndex,
                                           int currentLogicalPageIndex) {
    // Read before the switch below, because it asks about the panel being left.
    const bool wasSelected = areaItemPanel && areaItemPanel->selectButtonIndex >= 0;
    UIAreaItemPanelRadioButton* const panel = Panel(setPhysicalPageIndex);
    if (!panel || !listPageData) return;
    ChangeCurrentUIAreaItemPanel(panel, -1);
    itemListItem.SetUIAreaItemPanel(panel);
    AlchemyPotRecipeGetSetListPage page;
    page.SetGUIWindow(this);
    page.SetItemData(mItemBuf);
    page.SetUIAreaItemPanelFromListPageData(*panel, *listPageData, currentLogicalPageIndex);
    // While the description is open it has to follow the page turn, so the new page's recipe is
    // selected and reported like a tap.
    if (descWinFlg) ActiveRecipeBtn();
    if (wasSelected) {
        // A selection on the old page carries over as the first line of the new one, not as the
        // same row, since the new page may be shorter.
        panel->selectButtonIndex = 0;
        panel->SetFirstActiveRadioButton(0);
        panel->activeFirstButton = nullptr;
        if (IsTouchListItem()) panel->SetTouchButtonOnEnable(panel->GetRadioButtonInList(0).get());
    }
    BackupCursor(currentLogicalPageIndex, GetCurrentSelectIndex());
}

void AlchemyPotRecipeWindow::RestoreCursorAndActiveFirstButtonOnList(int row) {
    // A negative row means that there is no cursor to restore.
    if (row < 0 || !areaItemPanel) return;
    areaItemPanel->selectButtonIndex = row;
    areaItemPanel->SetFirstActiveRadioButton(row);
    areaItemPanel->activeFirstButton = areaItemPanel->GetRadioButtonInList(row);
    if (IsTouchListItem()) areaItemPanel->SetTouchButtonOnEnable(areaItemPanel->activeFirstButton.get());
}

bool AlchemyPotRecipeWindow::OpenDescriptWindow() {
    pressBtn = RecipePressBtn::None;
    // The flag keeps the tween from starting again while the description is open; true comes back
    // when this call opened it.
    if (descWinFlg) return false;
    PlayTween(engine::EntryOr(descriptionTweenList, PanelDescription), true);
    descWinFlg = true;
    return true;
}

bool AlchemyPotRecipeWindow::CloseDescriptWindow(bool force) {
    pressBtn = RecipePressBtn::None;
    // force plays the closing tween even when the flag says closed. pressBtn has been cleared by
    // now in either case.
    if (!force && !descWinFlg) return false;
    PlayTween(engine::EntryOr(descriptionTweenList, PanelDescription), false);
    descWinFlg = false;
    return true;
}

// The argument is ignored: the tween depends on descTweenIndex, which Init chose by language.
void AlchemyPotRecipeWindow::ChangeDescriptionWindow(bool /*display*/) {
    PlayTween(engine::EntryOr(descriptionTweenList, descTweenIndex), true);
}

void AlchemyPotRecipeWindow::OpenAlchemyBtn(bool display) {
    if (!alchemyBtnFlg) {
        PlayTween(AlchemyBtnTween(), true);
        alchemyBtnFlg = true;
    }
    // The caption is set at every call, even with the button already out, because display can
    // differ from the last time. A missing message gives an empty caption.
    const Link<PrefabChildTag> button = CharListChild(AlchemyBtn);
    SetLabel(button ? engine::EntryOr(button->textList, 0) : nullptr,
             MessageManager::GetCommonMsgBody(display ? kDisplayCaption : kAlchemyCaption).value_or(u""));
}

void AlchemyPotRecipeWindow::CloseAlchemyBtn() {
    if (!alchemyBtnFlg) return;
    PlayTween(AlchemyBtnTween(), false);
    alchemyBtnFlg = false;
}

void AlchemyPotRecipeWindow::SetAlchemyBtnEnable(bool enable) {
    if (alchemyBtn) EnableObject(*alchemyBtn, enable);
}

void AlchemyPotRecipeWindow::SetIncBtnEnable(bool enable) {
    if (incBtn) EnableObject(*incBtn, enable);
}

void AlchemyPotRecipeWindow::SetDecBtnEnable(bool enable) {
    if (decBtn) EnableObject(*decBtn, enable);
}

void AlchemyPotRecipeWindow::SetNumSelectWindowEnable(bool enable) {
    if (description) EnableObject(description->object(), enable);
    if (finishedItem) EnableObject(finishedItem->object(), enable);
    if (const Link<engine::Object> paper = engine::scene::Find(kPaperName)) EnableObject(*paper, enable);
}

void AlchemyPotRecipeWindow::SetRecipeFormula(std::u16string_view result, const Color& result_color,
                                              const std::array<std::u16string, 3>& materials,
                                              const std::array<Color, 3>& colors) {
    pressBtn = RecipePressBtn::None;
    SetLabel(engine::EntryOr(finishedItemTextList, Finish), result);
    Colour(engine::EntryOr(finishedItemTextList, Finish), result_color);
    for (int i = 0; i < 3; ++i) {
        const Link<engine::UILabel> material = engine::EntryOr(finishedItemTextList, Material1 + i);
        // A plus sign stands before the second and third materials: slot 1 uses Pluss1, slot 2 the
        // one after it, and slot 0 has none, which Show ignores.
        const Link<engine::UILabel> plus = i >= 1 ? engine::EntryOr(finishedItemTextList, Pluss1 + i - 1) : nullptr;
        const Link<engine::Object> background =
            finishedItem ? engine::EntryOr(finishedItem->otherGameObjectList, i) : nullptr;
        // Whether a slot is used comes from selectedRecipeInfo and not from the arguments, so the
        // recipe has to be selected through ActiveRecipeBtn before its texts are passed in.
        if (selectedRecipeInfo.material[i] == 0) {
            Show(material, false);
            Show(plus, false);
            if (background) background->set_active(false);
            break;
        }
        Show(plus, true);
        Show(material, true);
        if (background) background->set_active(true);
        SetLabel(material, materials[static_cast<size_t>(i)]);
        Colour(material, colors[static_cast<size_t>(i)]);
        if (const Link<engine::UISprite> sprite =
                background ? background->GetInTree<engine::UISprite>(engine::Search::InactiveToo) : nullptr)
            sprite->color = colors[static_cast<size_t>(i)] == kWhite ? kCyan : kGrey;
    }
}

// Empties the formula and makes every slot visible again, which undoes the hiding in
// SetRecipeFormula. Text and colour go back to blank and white, the backgrounds to cyan.
void AlchemyPotRecipeWindow::ResetRecipeFormula() {
    pressBtn = RecipePressBtn::None;
    SetLabel(engine::EntryOr(finishedItemTextList, Finish), u"");
    Colour(engine::EntryOr(finishedItemTextList, Finish), kWhite);
    for (int i = 0; i < 3; ++i) {
        const Link<engine::UILabel> material = engine::EntryOr(finishedItemTextList, Material1 + i);
        Show(material, true);
        Show(engine::EntryOr(finishedItemTextList, Material1 + i + 2), true);
        SetLabel(material, u"");
        Colour(material, kWhite);
        const Link<engine::Object> background =
            finishedItem ? engine::EntryOr(finishedItem->otherGameObjectList, i) : nullptr;
        if (!background) continue;
        background->set_active(true);
        if (const Link<engine::UISprite> sprite = background->GetInTree<engine::UISprite>(engine::Search::InactiveToo))
            sprite->color = kCyan;
    }
}

void AlchemyPotRecipeWindow::ResetDescriprionMessage() {
    SetLabel(engine::EntryOr(descriptionTextList, Description1), u"");
    SetLabel(engine::EntryOr(descriptionTextList, Description2), u"");
}

Link<engine::UILabel> AlchemyPotRecipeWindow::GetDescriptionLabel() const {
    return engine::EntryOr(descriptionTextList, Description1);
}

void AlchemyPotRecipeWindow::OpenNumSelectWindow() {
    pressBtn = RecipePressBtn::None;
    // Done even when the panel is already open, since PressDecideNumBtn turned this touch off and
    // the player may stay on the panel.
    if (description) AlchemyPotWindowUtility::EnableObjectCollider(description->object(), true);
    if (numWinFlg) return;
    numWinFlg = true;
    if (TweenPlayBase* tween = charListItem ? engine::EntryOr(charListItem->tweenSpecialPlayList, 0).get() : nullptr)
        tween->PlayForward();
}

void AlchemyPotRecipeWindow::CloseNumSelectWindow() {
    pressBtn = RecipePressBtn::None;
    if (!numWinFlg) return;
    numWinFlg = false;
    if (TweenPlayBase* tween = charListItem ? engine::EntryOr(charListItem->tweenSpecialPlayList, 0).get() : nullptr)
        tween->PlayReverse();
}

void AlchemyPotRecipeWindow::SetNumSelectWindow(int alchemy_num, const std::array<int, 3>& in_bag,
                                                const std::array<int, 3>& per_mix,
                                                const std::array<std::u16string, 3>& names) {
    pressBtn = RecipePressBtn::None;
    SetLabel(IncDecLabel(AlchemyNum), Decimal(alchemy_num));
    int skipped = 0;
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<size_t>(i);
        if (per_mix[k] < 1) {
            ++skipped;
            continue;
        }
        const int line = i - skipped;
        SetLabel(IncDecLabel(NumMaterial1 + line), names[k]);
        SetLabel(IncDecLabel(HaveNum1 + line), Decimal(in_bag[k]));
        Show(IncDecLabel(OperatorX1Label + line), true);
        SetLabel(IncDecLabel(UseNum1 + line), Decimal(per_mix[k] * alchemy_num));
    }
}

void AlchemyPotRecipeWindow::ClearNumSelectWindow() {
    for (int line = 0; line < 3; ++line) {
        SetLabel(IncDecLabel(NumMaterial1 + line), u"");
        SetLabel(IncDecLabel(HaveNum1 + line), u"");
        SetLabel(IncDecLabel(UseNum1 + line), u"");
        Show(IncDecLabel(OperatorX1Label + line), false);
    }
}

void AlchemyPotRecipeWindow::SetSubTitleWindow(std::u16string_view text, int msg_id) {
    const Link<engine::UILabel> label = engine::EntryOr(titleTextList, SubTitle);
    if (!label) return;
    label->messageId = msg_id;
    label->set_text(std::u16string(text));
}

void AlchemyPotRecipeWindow::SetTitleColor(const Color& color) {
    Colour(engine::EntryOr(titleTextList, SubTitle), color);
    Colour(engine::EntryOr(titleTextList, Title), color);
}

void AlchemyPotRecipeWindow::LightCursor(bool enable, int /*count*/) {
    if (!areaItemPanel) return;
    if (enable) {
        if (const Ref<CursorRecordData> record = GetLastCursorRecordData()) RestoreCursor(record->GetCursor());
        return;
    }
    if (areaItemPanel->selectButtonIndex < 0) areaItemPanel->SetSelectButton(0, false, true);
    areaItemPanel->ClearTouchInfo();
}

// Call this before the list is rebuilt: the mark is read and cleared by SetItemList. Without a
// record of the right type nothing is marked, and the cursor is then treated as after any other
// rebuild.
void AlchemyPotRecipeWindow::SortedItem() {
    if (auto* const record = dynamic_cast<RecipeNoteCursorRecordData*>(GetLastCursorRecordData().get()))
        record->Style = CursorSortRecordData::SetStyle::FollowLastSelectItem;
}

void AlchemyPotRecipeWindow::set_EnableSortItemButton(bool value) {
    if (value == enableSortItemButton) return;
    enableSortItemButton = value;
    if (sortItemButtonObj) sortItemButtonObj->set_active(value);
}

// The pager calls this through the delegate given to InitPageNum. It changes the object but not
// enableSortItemButton, so that flag tells what the setter last stored and not whether the button
// shows.
void AlchemyPotRecipeWindow::SetDispSortItemButton(bool show, int /*total*/, int /*current*/) {
    if (sortItemButtonObj) sortItemButtonObj->set_active(show);
}

}  // namespace kx
