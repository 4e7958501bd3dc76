#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "ui/framework/state_flow_base.hpp"

namespace kx {

enum class eAlchemyPotUIStatus;
class AlchemyPot;
class AlchemyPot3dCamera;
class AlchemyPotBackGround;
class AlchemyPotEffectOpenSteam;
class AlchemyPotEffectRapSteam;
class AlchemyPotItem;
class AlchemyPotRecipeWindow;
class AlchemyWindowBase;
class CtrlAlchemyPotRecipe;
class CtrlRecordOfBattleItemList;
class CtrlRecordOfBattleMonsterList;
class CtrlRecordOfBattleTop;
class FieldBackCloseButtonWindow;
class FieldCharacterTab;
class FieldCharacterTabWindow;
class CharacterTabWindowBase;
class GUIDelayWindow;
class RecordOfBattleHabitatListWindow;
class RecordOfBattleItemListWindow;
class RecordOfBattleLineageListWindow;
class RecordOfBattleListWindowBase;
class RecordOfBattleMonsterDetailWindow;
class RecordOfBattleMonsterListTopWindow;
class RecordOfBattleMonsterListWindow;
class RecordOfBattleTopWindow;
class RecordOfBattle3dCamera;
class RecordOfBattleMonsterModel;

namespace nsRecordOfBattle {

enum class eRecordOfBattleUIStatus : int {
    None = 0,
    Init,
    Load,
    Create,
    PostLoad,
    InitTop,
    UpdateTop,
    TermTop,
    LoadItemList,
    CreateItemList,
    InitItemList,
    UpdateItemList,
    TermItemList,
    LoadMonsterList,
    CreateMonsterList,
    InitMonsterList,
    UpdateMonsterList,
    TermMonsterList,
    LoadRecipeNote,
    CreateRecipeNote,
    InitRecipeNote,
    UpdateRecipeNote,
    TermRecipeNote,
    FadeOutStartField,
    FadeOutStepField,
    FadeOutEndField,
    FadeInStartRecipeNote,
    FadeInStepRecipeNote,
    FadeInEndRecipeNote,
    FadeOutStartRecipeNote,
    FadeOutStepRecipeNote,
    FadeOutEndRecipeNote,
    FadeInStartField,
    FadeInStepField,
    FadeInEndField,
    Close,
    Destroy,
    Term,
};

/// How the screen is left: the whole field menu, or back to the page that opened it.
enum class RecordOfBattleUIExit { None = 0, Field = 1, FieldTopMenu = 2 };

}  // namespace nsRecordOfBattle

/// The record of battle: the screen made from its stored object under the field menu, which owns its page windows
/// and controllers and runs them as one state machine from loading to its own destruction.
///
/// A window whose stored object does not load, or that the stored object does not carry, ends the screen toward the
/// field with a report, so that the menu is never left open on a blank screen.
///
/// The recipe note is the pot's own note and controller, shown here between a fade of the field and one of the pot;
/// input stays locked under this object's name from each fade-out to the end of the fade-in that follows it.
class RecordOfBattleUI : public StateFlowBaseTemplate<RecordOfBattleUI, nsRecordOfBattle::eRecordOfBattleUIStatus> {
public:
    using Status = nsRecordOfBattle::eRecordOfBattleUIStatus;
    using Exit = nsRecordOfBattle::RecordOfBattleUIExit;

    static void Describe(engine::Class<RecordOfBattleUI>& c);
    RecordOfBattleUI();
    ~RecordOfBattleUI() override;

    static void SetRecordOfBattleUIExit(Exit exit) { recordOfBattlePotUIExit = exit; }
    static Exit RecordOfBattleUIExitValue() { return recordOfBattlePotUIExit; }
    /// Where the recipe note's end leads: its close leaves for the field, its back returns to the record page; any
    /// other answer leads nowhere.
    static Status GetNextStatusFromRecipeStatus(eAlchemyPotUIStatus status);
    /// The child of `root` at the slash-separated `path`, or null, which is reported.
    static Link<engine::Object> FindObject(engine::Object& root, std::string_view path);

    Status CurrentStatus() const { return currentStatus; }
    const CtrlRecordOfBattleMonsterList* MonsterListController() const { return ctrlMonsterList.get(); }
    const CtrlRecordOfBattleItemList* ItemListController() const { return ctrlItemList.get(); }

    Link<RecordOfBattleTopWindow> topWindow;
    Link<RecordOfBattleItemListWindow> itemListWindow;
    Link<RecordOfBattleMonsterListWindow> monsterListWindow;
    Link<RecordOfBattleMonsterListTopWindow> monsterListTopWindow;
    Link<RecordOfBattleMonsterDetailWindow> monsterDetailWindow;
    Link<RecordOfBattleHabitatListWindow> habitatListWindow;
    Link<RecordOfBattleLineageListWindow> lineageListWindow;
    Link<AlchemyPotRecipeWindow> recipeNoteWindow;
    Link<AlchemyPot> alchemyPot;
    Link<AlchemyPotBackGround> backGround;
    Link<AlchemyPotEffectOpenSteam> openSteam;
    Link<AlchemyPotEffectRapSteam> rapSteam;
    Link<AlchemyPotItem> alchemyPotItem;
    Link<AlchemyPot3dCamera> alchemyPot3dCamera;
    Link<RecordOfBattle3dCamera> recordOfBattle3dCamera;
    Link<RecordOfBattleMonsterModel> monsterModel;

protected:
    void OnCreate() override;
    void OnStart() override;
    void UpdateStatus() override;
    void OnDestroyInner() override;

private:
    void Go(Status next) { SetNextStatus(next); }
    /// Ends toward the field, naming what could not be shown.
    void Fail(std::string_view what);
    using StatusFunc = void (RecordOfBattleUI::*)();
    /// What runs while `status` is current; null for None.
    static StatusFunc StatusFuncOf(Status status);
    void StatusFuncInit();
    void StatusFuncLoad();
    void StatusFuncCreate();
    void StatusFuncPostLoad();
    void StatusFuncTermTop();
    void StatusFuncUpdateItemList();
    void StatusFuncTermItemList();
    void StatusFuncUpdateMonsterList();
    void StatusFuncTermMonsterList();
    void StatusFuncFadeOutStepField();
    void StatusFuncFadeOutEndField();
    void StatusFuncFadeInStartRecipeNote();
    void StatusFuncFadeInStepRecipeNote();
    void StatusFuncFadeInEndRecipeNote();
    void StatusFuncFadeOutStartRecipeNote();
    void StatusFuncFadeOutStepRecipeNote();
    void StatusFuncFadeOutEndRecipeNote();
    void StatusFuncFadeInStepField();
    void StatusFuncFadeInEndField();
    void StatusFuncInitTop();
    void StatusFuncUpdateTop();
    void StatusFuncClose();
    void StatusFuncDestroy();
    void StatusFuncTerm();
    void EnableCommonButtons();
    void StatusFuncLoadItemList();
    void StatusFuncCreateItemList();
    void StatusFuncInitItemList();
    std::array<GUIDelayWindow*, 5> MonsterWindows() const;
    void StatusFuncLoadMonsterList();
    void StatusFuncCreateMonsterList();
    void StatusFuncInitMonsterList();
    /// The pot's pieces that the stored object carries, in the order they are loaded.
    std::vector<AlchemyWindowBase*> RecipePieces() const;
    void StatusFuncLoadRecipeNote();
    void StatusFuncFadeOutStartField();
    void StatusFuncCreateRecipeNote();
    void StatusFuncInitRecipeNote();
    void StatusFuncUpdateRecipeNote();
    void StatusFuncTermRecipeNote();
    void StatusFuncFadeInStartField();
    /// Goes on once the main scene's fade is over.
    void AfterFade(Status next);
    /// The pot's camera, model and background shown or hidden together.
    void ShowPotScene(bool show);
    /// A recipe note that cannot be shown once the field has faded: the field fades back in and the screen closes.
    void FailFaded(std::string_view what);
    /// Gives back every input lock still held under the names of this screen and of the recipe note.
    void ReleaseHeldLocks(bool own);

    static inline Exit recordOfBattlePotUIExit = Exit::None;  // kept from one opening to the next

    Link<FieldCharacterTab> ctrlCharTab;
    Link<FieldCharacterTabWindow> charTab;
    Link<CharacterTabWindowBase> bagTab;
    Link<FieldBackCloseButtonWindow> backCloseBtn;
    std::unique_ptr<CtrlRecordOfBattleTop> ctrlTop;
    std::unique_ptr<CtrlRecordOfBattleItemList> ctrlItemList;
    std::unique_ptr<CtrlRecordOfBattleMonsterList> ctrlMonsterList;
    std::unique_ptr<CtrlAlchemyPotRecipe> ctrlRecipeNote;
    Status nextNextStatus = Status::None;
};

}  // namespace kx
