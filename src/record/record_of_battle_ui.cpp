/*
 * Runs the record of battle screen as a state machine: each frame UpdateStatus calls the one
 * function that belongs to currentStatus, and that function names the next status through Go. A
 * page passes through load, create, init, update and term steps. Its controller's UpdateCommand
 * answers with the status to go to, which is kept in nextNextStatus until the term step, or the
 * closing fade, has run. The recipe note is wrapped in fades on both sides, with input locked
 * under the object's name while they run. Ways out lead through Close, Destroy and Term, and Term
 * hands control back to FieldRecordOfBattle.
 */
#include "record/record_of_battle_ui.hpp"
#include "ui/message/message_window_utility.hpp"

#include "alchemy/alchemy_mix_sequence.hpp"
#include "alchemy/alchemy_pot_common.hpp"
#include "alchemy/alchemy_pot_pieces.hpp"
#include "alchemy/alchemy_pot_recipe_window.hpp"
#include "alchemy/alchemy_pot_ui.hpp"
#include "alchemy/ctrl_alchemy_pot_mix.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "engine/core/errors.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/strategy/menu_parts.hpp"
#include "record/ctrl_record_of_battle_monster_list.hpp"
#include "record/field_record_of_battle.hpp"
#include "record/record_of_battle_3d_camera.hpp"
#include "record/record_of_battle_habitat_list_window.hpp"
#include "record/record_of_battle_item_list_window.hpp"
#include "record/record_of_battle_monster_detail_window.hpp"
#include "record/record_of_battle_monster_list_window.hpp"
#include "record/record_of_battle_monster_model.hpp"
#include "record/record_of_battle_top_window.hpp"
#include "ui/framework/back_ground_ui.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/prefab_tag.hpp"

namespace kx {

namespace {

using Status = RecordOfBattleUI::Status;
using Exit = RecordOfBattleUI::Exit;

// Asks for the prefab tag, where Made asks for the instance. A null window counts as not created,
// so links that were never filled can be passed straight in.
bool Created(const GUIDelayWindow* window) { return window && window->IsCreateWindow && window->windowPrefabTag; }

// Loading ends either way: loaded, or refused (a missing stored object, or no window at all).
bool Loaded(const GUIDelayWindow* window) { return window && window->IsLoaded(); }
// A null window counts as failed here and as not loaded in Loaded. The create steps therefore fail
// on a missing window instead of waiting for it.
bool LoadFailed(const GUIDelayWindow* window) { return !window || window->IsLoadFailed(); }
// A window is made in the frame its creation is asked for, or never.
bool Made(const GUIDelayWindow* window) { return window && window->IsCreateWindow && window->windowInstance; }

// Gives back every lock that `name` holds.
void ReleaseEveryLockOf(std::string_view name) {
    // The holders are fetched afresh on each pass, because a name can stand in the list more than
    // once. With two entries for the name, the loop unlocks until neither is found; with none it
    // does nothing.
    const auto held = [name] {
        const auto& holders = engine::UICamera::LockHolders();
        return std::ranges::find(holders, name, &engine::UICamera::LockHolder::keyword) != holders.end();
    };
    while (held()) engine::UICamera::UnlockInput(name);
}

// The title is null when there is no title bar, and that test comes first in the condition, so
// bar->titleBar is reached only through a bar that exists.
void ShowTitleBar(bool show) {
    const auto bar = CommonTitleBar::Get();
    if (IUICommonSpecification01* title = bar ? bar->GetBar() : nullptr; title && bar->titleBar->IsCreateWindow)
        title->EnableCommonTitleBar(show);
}

// The link can be empty, so callers test it before use.
Link<FieldRecordOfBattle> Flow() { return FieldRecordOfBattle::Get(); }

// Slides the buttons in or out, and does nothing while they are missing or not yet created.
void SlideBackClose(FieldBackCloseButtonWindow* buttons, bool in) {
    if (buttons && buttons->IsCreateWindow) buttons->MoveWindow(in);
}

}  // namespace

// Constructor and destructor are defined here, where the includes make the controller types
// complete; the unique_ptr members need that to delete them.
RecordOfBattleUI::RecordOfBattleUI() = default;
RecordOfBattleUI::~RecordOfBattleUI() = default;

// Lists the links to windows, pot pieces, cameras and the monster model. The tab and button links
// are absent because OnCreate fills them, and the controllers because OnStart builds them.
void RecordOfBattleUI::Describe(engine::Class<RecordOfBattleUI>& c) {
    c.Base<StateFlowBase>();
    c.Field("topWindow", &RecordOfBattleUI::topWindow);
    c.Field("itemListWindow", &RecordOfBattleUI::itemListWindow);
    c.Field("monsterListWindow", &RecordOfBattleUI::monsterListWindow);
    c.Field("monsterListTopWindow", &RecordOfBattleUI::monsterListTopWindow);
    c.Field("monsterDetailWindow", &RecordOfBattleUI::monsterDetailWindow);
    c.Field("habitatListWindow", &RecordOfBattleUI::habitatListWindow);
    c.Field("lineageListWindow", &RecordOfBattleUI::lineageListWindow);
    c.Field("recipeNoteWindow", &RecordOfBattleUI::recipeNoteWindow);
    c.Field("alchemyPot", &RecordOfBattleUI::alchemyPot);
    c.Field("backGround", &RecordOfBattleUI::backGround);
    c.Field("openSteam", &RecordOfBattleUI::openSteam);
    c.Field("rapSteam", &RecordOfBattleUI::rapSteam);
    c.Field("alchemyPotItem", &RecordOfBattleUI::alchemyPotItem);
    c.Field("alchemyPot3dCamera", &RecordOfBattleUI::alchemyPot3dCamera);
    c.Field("recordOfBattle3dCamera", &RecordOfBattleUI::recordOfBattle3dCamera);
    c.Field("monsterModel", &RecordOfBattleUI::monsterModel);
}

// Besides translating, this has a side effect: Close also sets the exit to Field, which
// StatusFuncTerm reads much later. A result other than Close or InitTop gives None, which
// StatusFuncUpdateRecipeNote turns into InitTop.
RecordOfBattleUI::Status RecordOfBattleUI::GetNextStatusFromRecipeStatus(eAlchemyPotUIStatus status) {
    switch (status) {
        case eAlchemyPotUIStatus::Close: SetRecordOfBattleUIExit(Exit::Field); return Status::Close;
        case eAlchemyPotUIStatus::InitTop: return Status::InitTop;
        default: return Status::None;
    }
}

Link<engine::Object> RecordOfBattleUI::FindObject(engine::Object& root, std::string_view path) {
    UIDebug::Log("Search of ", path, " is started.");
    Link<engine::Object> found = root.Find(path);
    if (found)
        UIDebug::Log("Search of ", path, " is success.");
    else
        engine::ReportError(root.name, fmt::format("the record of battle finds no part '{}'", path));
    // After a miss this is an empty link. The error has been reported by then, but the caller
    // still has to test the result.
    return found;
}

// Must run before OnStart, which passes backCloseBtn on to the controllers. Without the field tabs
// the four links stay empty, which is why later steps test backCloseBtn, charTab and bagTab.
void RecordOfBattleUI::OnCreate() {
    InitInstance(this);
    if (FieldCharacterTab* tabs = menu_parts::Tabs()) {
        ctrlCharTab = tabs;
        charTab = tabs->characterTab;
        bagTab = tabs->partyBag;
        backCloseBtn = tabs->backCloseBtn;
    }
}

// The controllers get the windows as they are linked now, before any of them is loaded. A window
// link changed after this point would not reach the controllers that were given plain pointers.
void RecordOfBattleUI::OnStart() {
    ctrlTop = std::make_unique<CtrlRecordOfBattleTop>(topWindow.get(), backCloseBtn.get());
    ctrlItemList = std::make_unique<CtrlRecordOfBattleItemList>(itemListWindow.get(), backCloseBtn.get());
    ctrlMonsterList = std::make_unique<CtrlRecordOfBattleMonsterList>(
        monsterListWindow.get(), habitatListWindow.get(), lineageListWindow.get(), monsterListTopWindow.get(),
        monsterDetailWindow.get(), backCloseBtn.get(), monsterModel.get(), recordOfBattle3dCamera.get());
    ctrlRecipeNote = std::make_unique<CtrlAlchemyPotRecipe>(
        recipeNoteWindow,
        AlchemyPotScenePieces{alchemyPot, alchemyPot3dCamera, openSteam, rapSteam, alchemyPotItem, backGround});
    if (charTab && charTab->IsCreateWindow) charTab->MoveWindow(false);
    if (bagTab && bagTab->IsCreateWindow) bagTab->MoveWindow(false);
    FieldGUIMenu::set_IsEndMenu(false);
    nextNextStatus = Status::None;
    // Set directly rather than through Go, as this is the starting point of the machine.
    // updateStatus stays true until StatusFuncTerm, and OnDestroyInner reads it to tell an early
    // end from a regular one.
    currentStatus = Status::Init;
    updateStatus = true;
    if (BackGroundUI::Instance()) BackGroundUI::set_MoveSyncFlg(true);
}

void RecordOfBattleUI::OnDestroyInner() {
    // Ended with its scene before its own end: what its fades and the recipe note took is given back.
    if (updateStatus) ReleaseHeldLocks(true);
    // The controllers hold pointers to the windows and are dropped together with the screen.
    ctrlRecipeNote.reset();
    ctrlTop.reset();
    ctrlItemList.reset();
    ctrlMonsterList.reset();
}

// For failures while the picture is visible: it goes straight to Close. Once the field has been
// faded out, FailFaded must be used instead, or the fade and the input lock would remain.
void RecordOfBattleUI::Fail(std::string_view what) {
    engine::ReportError(object().name, fmt::format("the record of battle cannot show {}, and closes", what));
    SetRecordOfBattleUIExit(Exit::Field);
    Go(Status::Close);
}

// The back and close buttons take touches only while the flow has no pressed button recorded, so a
// second press cannot follow the first. With no flow at all they stay enabled.
void RecordOfBattleUI::EnableCommonButtons() {
    const Link<FieldRecordOfBattle> flow = Flow();
    if (backCloseBtn && backCloseBtn->IsCreateWindow && backCloseBtn->windowInstance)
        GUIUtility::EnableObjectCollider(*backCloseBtn->windowInstance,
                                         !flow || flow->PressBtn() == PressCommonButton::None);
}

void RecordOfBattleUI::UpdateStatus() {
    // The status is copied because the function may move on to another. After Term the object has
    // been told to destroy itself, so the check below has to use the status that ran, and nothing
    // more of the screen may be touched.
    const Status status = currentStatus;
    if (const StatusFunc func = StatusFuncOf(status)) (this->*func)();
    if (status == Status::Term) return;  // the screen has gone
    EnableCommonButtons();
    ChangeNextStatus();
}

// Turns a status into its function by position in the table. For example, index 5 gives
// StatusFuncInitTop and index 8 gives StatusFuncLoadItemList. None, and a number outside the
// table, give null, and UpdateStatus then runs nothing for that frame.
RecordOfBattleUI::StatusFunc RecordOfBattleUI::StatusFuncOf(Status status) {
    // One a status, in the order of the statuses; None runs nothing.
    static constexpr StatusFunc kStatusFuncs[] = {
        nullptr,
        &RecordOfBattleUI::StatusFuncInit,
        &RecordOfBattleUI::StatusFuncLoad,
        &RecordOfBattleUI::StatusFuncCreate,
        &RecordOfBattleUI::StatusFuncPostLoad,
        &RecordOfBattleUI::StatusFuncInitTop,
        &RecordOfBattleUI::StatusFuncUpdateTop,
        &RecordOfBattleUI::StatusFuncTermTop,
        &RecordOfBattleUI::StatusFuncLoadItemList,
        &RecordOfBattleUI::StatusFuncCreateItemList,
        &RecordOfBattleUI::StatusFuncInitItemList,
        &RecordOfBattleUI::StatusFuncUpdateItemList,
        &RecordOfBattleUI::StatusFuncTermItemList,
        &RecordOfBattleUI::StatusFuncLoadMonsterList,
        &RecordOfBattleUI::StatusFuncCreateMonsterList,
        &RecordOfBattleUI::StatusFuncInitMonsterList,
        &RecordOfBattleUI::StatusFuncUpdateMonsterList,
        &RecordOfBattleUI::StatusFuncTermMonsterList,
        &RecordOfBattleUI::StatusFuncLoadRecipeNote,
        &RecordOfBattleUI::StatusFuncCreateRecipeNote,
        &RecordOfBattleUI::StatusFuncInitRecipeNote,
        &RecordOfBattleUI::StatusFuncUpdateRecipeNote,
        &RecordOfBattleUI::StatusFuncTermRecipeNote,
        &RecordOfBattleUI::StatusFuncFadeOutStartField,
        &RecordOfBattleUI::StatusFuncFadeOutStepField,
        &RecordOfBattleUI::StatusFuncFadeOutEndField,
        &RecordOfBattleUI::StatusFuncFadeInStartRecipeNote,
        &RecordOfBattleUI::StatusFuncFadeInStepRecipeNote,
        &RecordOfBattleUI::StatusFuncFadeInEndRecipeNote,
        &RecordOfBattleUI::StatusFuncFadeOutStartRecipeNote,
        &RecordOfBattleUI::StatusFuncFadeOutStepRecipeNote,
        &RecordOfBattleUI::StatusFuncFadeOutEndRecipeNote,
        &RecordOfBattleUI::StatusFuncFadeInStartField,
        &RecordOfBattleUI::StatusFuncFadeInStepField,
        &RecordOfBattleUI::StatusFuncFadeInEndField,
        &RecordOfBattleUI::StatusFuncClose,
        &RecordOfBattleUI::StatusFuncDestroy,
        &RecordOfBattleUI::StatusFuncTerm,
    };
    // Catches a status added without a function, or the reverse: 38 entries need Term to be 37. It
    // checks the count only, so two entries swapped in the table would still compile.
    static_assert(std::size(kStatusFuncs) == static_cast<size_t>(Status::Term) + 1);
    const int index = static_cast<int>(status);
    // The range test matters because statuses also arrive as plain integers cast from the
    // controllers' UpdateCommand.
    return engine::HasIndex(kStatusFuncs, index) ? kStatusFuncs[static_cast<size_t>(index)] : nullptr;
}

void RecordOfBattleUI::StatusFuncInit() { Go(Status::Load); }

// Missing windows are passed over here. StatusFuncCreate then fails on a missing topWindow but
// goes on without the camera.
void RecordOfBattleUI::StatusFuncLoad() {
    if (topWindow) topWindow->Load();
    if (recordOfBattle3dCamera) recordOfBattle3dCamera->Load();
    Go(Status::Create);
}

// topWindow needs no test from here on, because StatusFuncCreate lets only a loaded one through.
void RecordOfBattleUI::StatusFuncPostLoad() {
    topWindow->Init();
    Go(Status::InitTop);
}

// nextNextStatus was set by StatusFuncUpdateTop in an earlier step. It is what carries the choice
// across the term step, so nothing may overwrite it in between.
void RecordOfBattleUI::StatusFuncTermTop() {
    ctrlTop->TermCommand();
    Go(nextNextStatus);
}

// Zero from the controller is None and keeps the page running. Another value is the status to
// enter once StatusFuncTermItemList has ended the controller.
void RecordOfBattleUI::StatusFuncUpdateItemList() {
    nextNextStatus = static_cast<Status>(ctrlItemList->UpdateCommand());
    if (nextNextStatus != Status::None) Go(Status::TermItemList);
}

void RecordOfBattleUI::StatusFuncTermItemList() {
    ctrlItemList->TermCommand();
    Go(nextNextStatus);
}

// Same pattern as the item list: the destination waits in nextNextStatus while
// StatusFuncTermMonsterList runs.
void RecordOfBattleUI::StatusFuncUpdateMonsterList() {
    nextNextStatus = static_cast<Status>(ctrlMonsterList->UpdateCommand());
    if (nextNextStatus != Status::None) Go(Status::TermMonsterList);
}

void RecordOfBattleUI::StatusFuncTermMonsterList() {
    ctrlMonsterList->TermCommand();
    Go(nextNextStatus);
}

// Waits like AfterFade, but has the stream to stop once the fade has finished, which is why it
// does not use that helper.
void RecordOfBattleUI::StatusFuncFadeOutStepField() {
    if (mloop::GetMainScene().FadeStep() != 0) return;
    AlchemyPotCommon{}.StopStream();
    Go(Status::FadeOutEndField);
}

// The note's loading was started before the fade, so part of the wait in
// StatusFuncCreateRecipeNote is already covered by it.
void RecordOfBattleUI::StatusFuncFadeOutEndField() { Go(Status::CreateRecipeNote); }

void RecordOfBattleUI::StatusFuncFadeInStartRecipeNote() {
    AlchemyPotCommon{}.FadeInAlchemyPot();
    Go(Status::FadeInStepRecipeNote);
}

void RecordOfBattleUI::StatusFuncFadeInStepRecipeNote() { AfterFade(Status::FadeInEndRecipeNote); }

// Ends the lock taken in StatusFuncFadeOutStartField. The note gets input only now, with its
// fade-in complete.
void RecordOfBattleUI::StatusFuncFadeInEndRecipeNote() {
    Go(Status::UpdateRecipeNote);
    engine::UICamera::UnlockInput(object().name);
}

// Takes the lock a second time for the way back; StatusFuncFadeInEndField releases it.
void RecordOfBattleUI::StatusFuncFadeOutStartRecipeNote() {
    engine::UICamera::LockInput(object().name);
    AlchemyPotCommon{}.FadeOutAlchemyPot();
    Go(Status::FadeOutStepRecipeNote);
}

void RecordOfBattleUI::StatusFuncFadeOutStepRecipeNote() { AfterFade(Status::FadeOutEndRecipeNote); }

void RecordOfBattleUI::StatusFuncFadeOutEndRecipeNote() { Go(Status::TermRecipeNote); }

void RecordOfBattleUI::StatusFuncFadeInStepField() { AfterFade(Status::FadeInEndField); }

// Both ways back arrive here: the regular one after the note has ended, and the one from
// FailFaded, whose lock dates from StatusFuncFadeOutStartField. In either case one lock under the
// object's name is given back.
void RecordOfBattleUI::StatusFuncFadeInEndField() {
    Go(nextNextStatus);
    engine::UICamera::UnlockInput(object().name);
}

void RecordOfBattleUI::StatusFuncCreate() {
    // Failure is tested before the wait below, since a window whose load was refused would
    // otherwise keep this step waiting for good. The camera is optional, but one that exists must
    // load.
    if (LoadFailed(topWindow.get())) return Fail("its record page");
    if (recordOfBattle3dCamera && recordOfBattle3dCamera->IsLoadFailed()) return Fail("the monster model's camera");
    if (!Loaded(topWindow.get()) || (recordOfBattle3dCamera && !recordOfBattle3dCamera->IsLoaded())) return;
    if (!topWindow->IsCreateWindow) topWindow->CreateStart();
    if (recordOfBattle3dCamera) {
        if (!recordOfBattle3dCamera->IsCreateWindow) recordOfBattle3dCamera->CreateStart();
        // The camera is initialised in the same step that creates it, then switched off so that it
        // stays inactive on the record page. topWindow gets its Init one status later, in
        // StatusFuncPostLoad.
        recordOfBattle3dCamera->Init();
        recordOfBattle3dCamera->SetActive(false);
    }
    Go(Status::PostLoad);
}

void RecordOfBattleUI::StatusFuncLoadItemList() {
    if (!itemListWindow) return Fail("the item list");
    itemListWindow->Load();
    Go(Status::CreateItemList);
}

// Runs again each frame until the load ends. On a later visit the window already exists, and the
// IsCreateWindow test keeps it from being created twice.
void RecordOfBattleUI::StatusFuncCreateItemList() {
    if (LoadFailed(itemListWindow.get())) return Fail("the item list");
    if (!Loaded(itemListWindow.get())) return;
    if (!itemListWindow->IsCreateWindow) itemListWindow->CreateStart();
    Go(Status::InitItemList);
}

void RecordOfBattleUI::StatusFuncInitItemList() {
    // Its creation was asked for in the last frame: a window not made, or made without its tag, never will be.
    if (!Created(itemListWindow.get())) return Fail("the item list");
    itemListWindow->Init();
    // The record page closes only after the list has proved to be there, so a failed list never
    // leaves an empty screen on its way out.
    topWindow->Close();
    ctrlItemList->InitCommand();
    Go(Status::UpdateItemList);
}

// Entries can be null. StatusFuncLoadMonsterList checks all five before loading the first, so the
// monster page starts with the full set or not at all.
std::array<GUIDelayWindow*, 5> RecordOfBattleUI::MonsterWindows() const {
    return {monsterListWindow.get(), habitatListWindow.get(), lineageListWindow.get(), monsterListTopWindow.get(),
            monsterDetailWindow.get()};
}

void RecordOfBattleUI::StatusFuncLoadMonsterList() {
    const auto windows = MonsterWindows();
    for (GUIDelayWindow* window : windows)
        if (!window) return Fail("the monster list");
    for (GUIDelayWindow* window : windows)
        if (window) window->Load();
    Go(Status::CreateMonsterList);
}

// Three separate passes: one failed window ends the screen, one unfinished window makes all of
// them wait, and only then are they created, all in the same frame. Merging the passes would
// create some windows while others could still fail.
void RecordOfBattleUI::StatusFuncCreateMonsterList() {
    const auto windows = MonsterWindows();
    for (GUIDelayWindow* window : windows)
        if (window && LoadFailed(window)) return Fail("the monster list");
    for (GUIDelayWindow* window : windows)
        if (window && !Loaded(window)) return;
    for (GUIDelayWindow* window : windows)
        if (window && !window->IsCreateWindow) window->CreateStart();
    Go(Status::InitMonsterList);
}

void RecordOfBattleUI::StatusFuncInitMonsterList() {
    const auto windows = MonsterWindows();
    // Their creation was asked for in the last frame: a window not made, or made without its tag, never will be.
    for (GUIDelayWindow* window : windows)
        if (!Created(window)) return Fail("the monster list");
    // Every window is initialised before the first one opens and before the controller starts, as
    // the controller works with all five.
    for (GUIDelayWindow* window : windows)
        if (window) window->Init();
    topWindow->Close();
    monsterListTopWindow->Open();
    ctrlMonsterList->InitCommand();
    Go(Status::UpdateMonsterList);
}

// Entered from the first load and again on each return from another page. The Created tests below
// are for the first entry, when the item and monster windows do not exist yet.
void RecordOfBattleUI::StatusFuncInitTop() {
    ctrlTop->InitCommand();
    ShowTitleBar(false);
    if (BackGroundUI::Instance() && topWindow->windowInstance) {
        // The background is tied to topWindow before that window opens, so that it can follow the
        // slide. StatusFuncUpdateTop ends the following once the window has come to rest.
        BackGroundUI::set_BackGroundUITransformSync(topWindow->windowInstance.get());
        BackGroundUI::MoveSync();
        BackGroundUI::DispStart(true, BackGroundUI::DEFAULT_PREFAB_PATH);
    }
    SlideBackClose(backCloseBtn.get(), true);
    topWindow->Open();
    if (Created(itemListWindow.get())) itemListWindow->Close();
    if (Created(monsterListTopWindow.get())) monsterListTopWindow->Close();
    Go(Status::UpdateTop);
}

// The sync flag raised in OnStart is dropped here as soon as topWindow stops moving;
// StatusFuncClose raises it again for the slide out.
void RecordOfBattleUI::StatusFuncUpdateTop() {
    if (BackGroundUI::Instance() && BackGroundUI::MoveSyncFlg() && !topWindow->IsMove())
        BackGroundUI::set_MoveSyncFlg(false);
    nextNextStatus = static_cast<Status>(ctrlTop->UpdateCommand());
    if (nextNextStatus != Status::None) Go(Status::TermTop);
}

// Also reached from Fail, possibly before anything was created, so each window is tested on its
// own. Closing only starts the movement; StatusFuncDestroy waits for it to end.
void RecordOfBattleUI::StatusFuncClose() {
    // The close button is heard whatever a page is doing; a question of the page (its sort) goes with the screen.
    if (!MessageWindowUtility::IsWindowClosed()) MessageWindowUtility::Close();
    if (BackGroundUI::Instance() && Created(topWindow.get())) {
        // Sync has to be on and tied to topWindow before that window closes, or the background
        // would not follow it out.
        BackGroundUI::set_MoveSyncFlg(true);
        BackGroundUI::set_BackGroundUITransformSync(topWindow->windowInstance.get());
        BackGroundUI::MoveSync();
    }
    SlideBackClose(backCloseBtn.get(), false);
    if (Created(topWindow.get())) topWindow->Close();
    for (RecordOfBattleListWindowBase* page : std::initializer_list<RecordOfBattleListWindowBase*>{
             itemListWindow.get(), monsterListWindow.get(), habitatListWindow.get(), lineageListWindow.get(),
             monsterListTopWindow.get(), monsterDetailWindow.get()}) {
        if (Created(page)) page->Close();
    }
    if (Created(recipeNoteWindow.get())) {
        recipeNoteWindow->MoveWindowImmediate(false);
        recipeNoteWindow->Close(0);
    }
    Go(Status::Destroy);
}

// Returns early, frame after frame, while a page or the recipe note is still moving, so nothing is
// destroyed in mid-slide. Destruction starts only when all of them are at rest, and then happens
// in one go.
void RecordOfBattleUI::StatusFuncDestroy() {
    const std::array<RecordOfBattleListWindowBase*, 7> pages = {
        topWindow.get(),         itemListWindow.get(),       monsterListWindow.get(),  habitatListWindow.get(),
        lineageListWindow.get(), monsterListTopWindow.get(), monsterDetailWindow.get()};
    for (RecordOfBattleListWindowBase* page : pages)
        if (Created(page) && page->IsMove()) return;
    if (Created(recipeNoteWindow.get()) && recipeNoteWindow->IsMove()) return;
    if (alchemyPot3dCamera && alchemyPot3dCamera->IsCreateWindow) alchemyPot3dCamera->Destroy();
    if (recordOfBattle3dCamera) recordOfBattle3dCamera->Destroy();
    for (AlchemyWindowBase* piece : std::initializer_list<AlchemyWindowBase*>{
             backGround.get(), alchemyPot.get(), alchemyPotItem.get(), openSteam.get(), rapSteam.get()}) {
        if (piece && piece->IsCreateWindow) piece->Destroy();
    }
    // Unlike the pot pieces and the note, the pages are destroyed even if they were never created,
    // which includes pages that were only loaded.
    for (RecordOfBattleListWindowBase* page : pages)
        if (page) page->Destroy();
    if (recipeNoteWindow && recipeNoteWindow->IsCreateWindow) recipeNoteWindow->Destroy();
    Go(Status::Term);
}

// Order matters. updateStatus goes false first, so that OnDestroyInner leaves the input locks
// alone. The pressed button is cleared before EnableCommonButtons, which otherwise would keep the
// colliders off; UpdateStatus does not call it after Term.
void RecordOfBattleUI::StatusFuncTerm() {
    updateStatus = false;
    if (BackGroundUI::Instance()) BackGroundUI::DispEnd();
    FieldGUIMenu::set_IsEndMenu(true);
    // The common buttons go back to the page below with their colliders.
    if (const Link<FieldRecordOfBattle> flow = Flow()) flow->set_PressBtn(PressCommonButton::None);
    EnableCommonButtons();
    if (const Link<FieldRecordOfBattle> flow = Flow()) {
        switch (recordOfBattlePotUIExit) {
            case Exit::Field: flow->CloseToField(); break;
            case Exit::FieldTopMenu:
                ShowTitleBar(true);
                flow->BackToMenu();
                break;
            case Exit::None: break;
        }
    }
    // Comes last, after the flow has been told where to go; UpdateStatus returns at once
    // afterwards.
    object().Destroy();
}

}  // namespace kx

namespace kx {

// Leaves out pieces that are not linked, so callers can use each pointer without a test. The list
// says nothing about loading or creation; those are checked where it is used.
std::vector<AlchemyWindowBase*> RecordOfBattleUI::RecipePieces() const {
    std::vector<AlchemyWindowBase*> pieces;
    for (AlchemyWindowBase* piece :
         std::initializer_list<AlchemyWindowBase*>{alchemyPot.get(), alchemyPotItem.get(), openSteam.get(),
                                                   rapSteam.get(), backGround.get(), alchemyPot3dCamera.get()}) {
        if (piece) pieces.push_back(piece);
    }
    return pieces;
}

// Loading begins before the fade out, while the record page is still showing. A missing note can
// therefore still end through Fail, without any fade to undo.
void RecordOfBattleUI::StatusFuncLoadRecipeNote() {
    if (!recipeNoteWindow) return Fail("the recipe note");
    if (alchemyPot) AlchemyPotCommon{}.SetVisualAlchemyPot(*alchemyPot);
    recipeNoteWindow->Load();
    for (AlchemyWindowBase* piece : RecipePieces()) piece->Load();
    Go(Status::FadeOutStartField);
}

// Input stays locked from here until StatusFuncFadeInEndRecipeNote, or until
// StatusFuncFadeInEndField if the note cannot be shown.
void RecordOfBattleUI::StatusFuncFadeOutStartField() {
    engine::UICamera::LockInput(object().name);
    AlchemyPotCommon{}.FadeOutField(AlchemyPotUI::SndIdForLoad());
    Go(Status::FadeOutStepField);
}

// A fade step of 0 means that the fade is over. Until then the status is left as it is, and the
// same function asks again next frame.
void RecordOfBattleUI::AfterFade(Status next) {
    if (mloop::GetMainScene().FadeStep() == 0) Go(next);
}

// Used while the field is faded out and input is locked. Setting nextNextStatus to Close and going
// through the fade-in lets the picture return and the lock be released before the screen closes.
void RecordOfBattleUI::FailFaded(std::string_view what) {
    engine::ReportError(object().name, fmt::format("the record of battle cannot show {}, and closes", what));
    SetRecordOfBattleUIExit(Exit::Field);
    nextNextStatus = Status::Close;
    Go(Status::FadeInStartField);
}

// The note is required, while a pot piece only has to finish, loaded or failed. If five pieces
// load and one fails, the note and the five are created and the sixth is skipped from then on.
void RecordOfBattleUI::StatusFuncCreateRecipeNote() {
    if (recipeNoteWindow->IsLoadFailed()) return FailFaded("the recipe note");
    if (!recipeNoteWindow->IsLoaded()) return;
    // A piece of the pot that cannot be read has been reported; the note goes on without it.
    for (AlchemyWindowBase* piece : RecipePieces())
        if (!piece->IsLoaded() && !piece->IsLoadFailed()) return;
    if (!recipeNoteWindow->IsCreateWindow) recipeNoteWindow->CreateStart();
    for (AlchemyWindowBase* piece : RecipePieces())
        if (piece->IsLoaded() && !piece->IsCreateWindow) piece->CreateStart();
    Go(Status::InitRecipeNote);
}

void RecordOfBattleUI::StatusFuncInitRecipeNote() {
    // Their creation was asked for in the last frame: a note not made now never will be.
    if (!Created(recipeNoteWindow.get())) return FailFaded("the recipe note");
    // Placed at once instead of sliding, since the picture is still faded out; the fade-in then
    // shows the note already in position.
    recipeNoteWindow->MoveWindowImmediate(true);
    recipeNoteWindow->Init();
    // The casts give all entries one type, without which the braced list could not be looped over.
    // backGround is not initialised here, and pieces without an instance are passed over.
    for (AlchemyWindowBase* piece :
         {static_cast<AlchemyWindowBase*>(alchemyPot.get()), static_cast<AlchemyWindowBase*>(openSteam.get()),
          static_cast<AlchemyWindowBase*>(rapSteam.get()), static_cast<AlchemyWindowBase*>(alchemyPotItem.get()),
          static_cast<AlchemyWindowBase*>(alchemyPot3dCamera.get())}) {
        if (Made(piece)) piece->Init();
    }
    topWindow->Close();
    ShowPotScene(true);
    // The entrance is set before InitCommand, so that the controller already knows it was opened
    // from the record of battle when it starts.
    ctrlRecipeNote->SetEntrance(CtrlAlchemyPotRecipe::RecipeEntrance::RecordOfBattle);
    ctrlRecipeNote->InitCommand();
    Go(Status::FadeInStartRecipeNote);
}

// Switches only the camera, the pot and the background; the steam and the item are not touched.
// Pieces that were never made are skipped.
void RecordOfBattleUI::ShowPotScene(bool show) {
    if (Made(alchemyPot3dCamera.get())) alchemyPot3dCamera->SetActive(show);
    if (Made(alchemyPot.get())) alchemyPot->SetActivity(show);
    if (Made(backGround.get())) backGround->SetActivity(show);
}

// None keeps the note open. For Close, nextNextStatus becomes Close and the exit Field; for
// InitTop the record page returns. The fade out runs first in both cases.
void RecordOfBattleUI::StatusFuncUpdateRecipeNote() {
    const eAlchemyPotUIStatus result = ctrlRecipeNote->UpdateCommand();
    if (result == eAlchemyPotUIStatus::None) return;
    nextNextStatus = GetNextStatusFromRecipeStatus(result);
    // The note ends only by close or back; anything else leads back to the record page rather than nowhere.
    if (nextNextStatus == Status::None) nextNextStatus = Status::InitTop;
    Go(Status::FadeOutStartRecipeNote);
}

void RecordOfBattleUI::StatusFuncTermRecipeNote() {
    // A press on the note in the frame it ended is heard by nobody now, and gives back what it took.
    ReleaseHeldLocks(false);
    // Opened even when the whole screen is about to close. StatusFuncFadeInStartField then
    // decides, by nextNextStatus, whether the page is placed on screen or taken off.
    topWindow->Open();
    ShowPotScene(false);
    Go(Status::FadeInStartField);
}

// Everything is put in its final place at the start of the fade-in, so no window is seen sliding.
// For InitTop the record page stands ready; for Close the page, the buttons and the background are
// removed first. The Created test covers a note that FailFaded gave up on.
void RecordOfBattleUI::StatusFuncFadeInStartField() {
    AlchemyPotCommon{}.FadeInField();
    if (Created(recipeNoteWindow.get())) recipeNoteWindow->MoveWindowImmediate(false);
    if (nextNextStatus == Status::InitTop) {
        topWindow->WindowUtility().PlaceAtOnce(true);
    } else if (nextNextStatus == Status::Close) {
        topWindow->WindowUtility().PlaceAtOnce(false);
        if (backCloseBtn && backCloseBtn->IsCreateWindow) backCloseBtn->MoveWindowImmediate(false);
        if (BackGroundUI::Instance()) BackGroundUI::DispEnd();
    }
    Go(Status::FadeInStepField);
}

// The object's own lock is released only when own is true, for a screen destroyed early.
// StatusFuncTermRecipeNote passes false, because that lock must last until
// StatusFuncFadeInEndField.
void RecordOfBattleUI::ReleaseHeldLocks(bool own) {
    ReleaseEveryLockOf(CtrlAlchemyPotRecipe::kLockName);
    ReleaseEveryLockOf(AlchemyPotRecipeWindow::kLockName);
    if (own) ReleaseEveryLockOf(object().name);
}

}  // namespace kx
