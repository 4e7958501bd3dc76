/*
 * Runs the alchemy pot screen as a state machine: each UpdateStatus carries out one Step, drops
 * presses that nobody took, then lets the requested status take over. The path goes from loading
 * and building behind a fade to the top menu, on to the recipe note or free mixing, and through
 * Close to the destruction of the windows. While a menu is up, its controller's UpdateCommand is
 * polled, and any answer but None is kept in nextNextStatus until the Term step passes it on. The
 * recipe helpers turn hint levels, completed recipes and the bag's contents into the names and
 * colours of a formula's parts.
 */
#include "alchemy/alchemy_pot_ui.hpp"

#include "alchemy/alchemy_ctrl_common.hpp"
#include "alchemy/alchemy_mix_sequence.hpp"
#include "alchemy/alchemy_pot_candidate_window.hpp"
#include "alchemy/alchemy_pot_common.hpp"
#include "alchemy/alchemy_pot_free_window.hpp"
#include "alchemy/alchemy_pot_pieces.hpp"
#include "alchemy/alchemy_pot_recipe_window.hpp"
#include "alchemy/alchemy_window_base.hpp"
#include "alchemy/ctrl_alchemy_pot_mix.hpp"
#include "alchemy/ctrl_alchemy_pot_top.hpp"
#include "alchemy/field_alchemy_pot.hpp"
#include "alchemy/kx_renkin.hpp"
#include "alchemy/renkin_data.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/input/flick_area.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "engine/core/errors.hpp"
#include "engine/ui/ui_camera.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "menu/field/character_tab_window.hpp"
#include "menu/field/common_title_bar.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/field/field_gui_menu.hpp"
#include "menu/field/field_small_types.hpp"
#include "menu/field/tool/field_party_bag_window.hpp"
#include "save/kx_save_data.hpp"
#include "save/party_def.hpp"
#include "save/savedata.hpp"
#include "sound/se/snd_mngr.hpp"
#include "text/desc/msg_utility.hpp"
#include "ui/framework/back_ground_ui.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

using Status = eAlchemyPotUIStatus;
using Knowledge = AlchemyPotUI::RecipeKnowledge;
using Exit = AlchemyPotUI::AlchemyPotUIExit;
using MessageWindowUtility::InputResult;
using Style = MessageWindow::Style;
using Position = MessageWindow::Position;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
// Hint levels as IsKnowRecipeInfo reads them: 2 gives Full, 1 gives Ambiguous, and every other
// value gives No.
constexpr int kHintFull = 2;
constexpr int kHintAmbiguous = 1;

// Null when there are no tabs, when the bag is of another type or when its window is not built
// yet, so callers have one pointer to test.
FieldPartyBagWindow* BagTab(const Link<FieldCharacterTab>& tabs) {
    const auto bag = tabs ? tabs->partyBag.As<FieldPartyBagWindow>() : nullptr;
    return bag && bag->IsCreateWindow ? bag.get() : nullptr;
}

/// The item of a part: 0 the result, 1 to 3 the materials.
int PartItem(const KX_RECIPE_INFO& recipe, int index) {
    // The materials are stored from 0, hence the shift by one: part 3 is material[2]. A part out
    // of range gives 0, the same as an empty slot.
    if (index == 0) return recipe.item;
    return engine::HasIndex(recipe.material, index - 1) ? recipe.material[index - 1] : 0;
}

// Unlike the materials, hint levels include the result, so the part number is used unshifted. A
// part out of range counts as level 0, which means unknown.
int PartHintLevel(const KX_RECIPE_INFO& recipe, int index) {
    return engine::HasIndex(recipe.hint_level, index) ? recipe.hint_level[index] : 0;
}

/// How many of the recipe's materials are this item.
int NeededOf(const KX_RECIPE_INFO& recipe, int item_no) {
    // Repeated slots add up: for the materials 5, 5 and 9 this gives 2 for item 5 and 1 for item
    // 9.
    return static_cast<int>(std::ranges::count(recipe.material, item_no));
}

}  // namespace

AlchemyPotUI::AlchemyPotUI() = default;
// Defined here, where the controllers' full types are visible, as destroying the controllers that
// the pot owns requires.
AlchemyPotUI::~AlchemyPotUI() = default;

// Shared values kept apart from the instance: the pot's version, written by
// SetAlchemyEnableVersion, and the sound id used by the field's fade-out and the lid.
AlchemyPotUI::Statics& AlchemyPotUI::statics() { return engine::Immortal<Statics>(); }

void AlchemyPotUI::Describe(engine::Class<AlchemyPotUI>& c) {
    c.Base<StateFlowBase>();
    c.Field("topWindow", &AlchemyPotUI::topWindow);
    c.Field("recipeWindow", &AlchemyPotUI::recipeWindow);
    c.Field("freeWindow", &AlchemyPotUI::freeWindow);
    c.Field("candidateWindow", &AlchemyPotUI::candidateWindow);
    c.Field("alchemyPot", &AlchemyPotUI::alchemyPot);
    c.Field("backGround", &AlchemyPotUI::backGround);
    c.Field("openSteam", &AlchemyPotUI::openSteam);
    c.Field("rapSteam", &AlchemyPotUI::rapSteam);
    c.Field("alchemyPot3dCamera", &AlchemyPotUI::alchemyPot3dCamera);
    c.Field("alchemyPotItem", &AlchemyPotUI::alchemyPotItem);
}

void AlchemyPotUI::SetAlchemyEnableVersion() {
    // The clamp keeps the cast inside the enum: a negative level becomes 0, and one beyond the
    // last version becomes INVALID.
    statics().version = static_cast<AlchemyPotVersion>(
        std::clamp(savedata::CheckRenkinLevel(), 0, static_cast<int>(AlchemyPotVersion::INVALID)));
}

bool AlchemyPotUI::GetAlchemyEnableBelowVersion1(const KX_RECIPE_INFO& recipe) {
    // An empty third slot means at most two materials, which any version can mix. A recipe that
    // fills the third slot needs a version above 1.
    return recipe.material[2] == 0 || Version() > 1;
}

AlchemyPotUI::RecipeKnowledge AlchemyPotUI::IsKnowRecipeInfo(const KX_RECIPE_INFO& recipe, int index) {
    const int level = PartHintLevel(recipe, index);
    // A recipe that has been completed makes all its parts Full, whatever their hints say.
    // Otherwise each part is judged by itself, so the result can be known while a material is
    // still hidden.
    if (kx_main::SaveData().RenkinData.IsCompleteRenkin(recipe.no) || level == kHintFull) return Knowledge::Full;
    return level == kHintAmbiguous ? Knowledge::Ambiguous : Knowledge::No;
}

void AlchemyPotUI::GetRecipeResultOrMaterialName(std::u16string& name, const KX_RECIPE_INFO& recipe, int index) {
    const int item_no = PartItem(recipe, index);
    // Tested before knowledge, so that an unused material slot stays blank instead of showing the
    // placeholder for an unknown item.
    if (item_no == 0) {
        name.clear();
        return;
    }
    switch (IsKnowRecipeInfo(recipe, index)) {
        case Knowledge::Full: name = MsgUtility::GetNameStringForItem(item_no); break;
        // Ambiguous is given only for an index that passed the range check on hint_level; the
        // direct reads of the hint arrays below lean on that.
        case Knowledge::Ambiguous:
            kx_renkin::GetRenkinRecipeString(name, recipe.hint_id[index], item_no, recipe.hint_level[index]);
            break;
        default: name = MsgUtility::GetInvalidListItemString().value_or(u""); break;
    }
}

void AlchemyPotUI::GetRecipeMaterialName(std::array<std::u16string, 3>& names, const KX_RECIPE_INFO& recipe) {
    // Names start at part 1, so names[0] is the first material and the result is left out.
    for (int i = 0; i < engine::Count(names); ++i) GetRecipeResultOrMaterialName(names[i], recipe, i + 1);
}

void AlchemyPotUI::GetRecipeResultOrMaterialColor(Color& color, const KX_RECIPE_INFO& recipe, int index) {
    // Ambiguous and unknown parts share the amber; just a fully known part is white, which
    // GetRecipeMaterialColor uses as its test.
    color = IsKnowRecipeInfo(recipe, index) == Knowledge::Full ? kWhite : kAmber;
}

void AlchemyPotUI::GetRecipeMaterialColor(std::array<Color, 3>& colors, const KX_RECIPE_INFO& recipe) {
    const CUserData& party = kx_main::SaveData().UserData;
    for (int i = 0; i < engine::Count(colors); ++i) {
        GetRecipeResultOrMaterialColor(colors[i], recipe, i + 1);
        const int item_no = recipe.material[i];
        // White here means fully known, so a shortage never shows through an amber name. The whole
        // need is compared, not one piece per line: with materials 5, 5 and 9 and a single 5 in
        // the bag, 1 is less than 2 and both lines of item 5 turn red.
        if (colors[i] == kWhite && item_no > 0 && party.CountNumItemNo(kBagHolder, item_no) < NeededOf(recipe, item_no))
            colors[i] = kRed;
    }
}

// Called every frame until it gives true. The caller keeps index and changed between calls, and
// changed must be true at the start or the first message is never opened. For one message: the
// first call opens it, the press moves index to 1, and the following call sets index back to 0 and
// gives true. By then changed is true again, ready for the next sequence.
bool AlchemyPotUI::MessageStep(std::span<const int> messages, int& index, int count, bool& changed) {
    // Keeps index inside the span even if the caller asks for more messages than it holds; a count
    // of 0 ends at once without opening a window.
    count = std::clamp(count, 0, engine::Count(messages));
    if (index >= count) {
        index = 0;
        return true;
    }
    if (changed) {
        MessageWindowUtility::ClearMessage();
        // The fourth argument tells the window whether another message follows this one: with two
        // messages it is true for index 0 and false for index 1.
        MessageWindowUtility::Open(messages[index], Style::MessageClick, Position::Upper, index + 1 < count, true);
        changed = false;
    }
    if (MessageWindowUtility::GetInputResult() == InputResult::Window) {
        // The next message is opened on the next call, not here, so that the end test above runs
        // first.
        ++index;
        changed = true;
    }
    return false;
}

void AlchemyPotUI::OnCreate() {
    InitInstance(this);
    ctrlCharTab = FieldCharacterTab::Get();
    // Read before the top controller is made, because that controller is handed the button.
    // Without the tabs the pot still runs, and SlideTabs and SlideBackClose do nothing.
    if (ctrlCharTab) backCloseBtn = ctrlCharTab->backCloseBtn;
    ctrlTop = std::make_unique<CtrlAlchemyPotTop>(topWindow, backCloseBtn);
    ctrlRecipe = std::make_unique<CtrlAlchemyPotRecipe>(
        recipeWindow,
        AlchemyPotScenePieces{alchemyPot, alchemyPot3dCamera, openSteam, rapSteam, alchemyPotItem, backGround});
    ctrlRecipe->SetFreeWindow(freeWindow);
    // Free mixing is handed a plain pointer to the recipe controller, so that controller has to
    // exist before this line.
    ctrlFree = std::make_unique<CtrlAlchemyPotFree>(
        freeWindow, candidateWindow, ctrlRecipe.get(),
        AlchemyPotScenePieces{alchemyPot, alchemyPot3dCamera, openSteam, rapSteam, alchemyPotItem, backGround});
    SetAlchemyEnableVersion();
}

void AlchemyPotUI::OnStart() {
    FieldGUIMenu::set_IsEndMenu(false);
    isPotOpened = false;
    nextNextStatus = Status::None;
    // Set directly instead of being requested, so that the very first UpdateStatus already runs
    // Init.
    currentStatus = Status::Init;
    // Stays true until Term; OnDestroyInner reads it to tell an early end from a regular one.
    updateStatus = true;
    if (const auto bar = CommonTitleBar::Get(); bar && bar->titleBar) bar->titleBar->EnableCommonTitleBar(false);
    SlideTabs(false);
    if (ctrlCharTab && ctrlCharTab->characterTabStatus) ctrlCharTab->characterTabStatus->AutoUpdate(false);
}

void AlchemyPotUI::OnDestroyInner() {
    // Ended with its scene, before its own end: the presses that it would have taken lock nothing any more.
    if (updateStatus) {
        ReleaseEveryLock();
        // Term switches this mode off in a regular end; here Term was never reached.
        FlickArea::AlchemyFlickMode = false;
    }
    topWindow = nullptr;
    recipeWindow = nullptr;
    freeWindow = nullptr;
    candidateWindow = nullptr;
    alchemyPot = nullptr;
    backGround = nullptr;
    openSteam = nullptr;
    rapSteam = nullptr;
    alchemyPot3dCamera = nullptr;
    alchemyPotItem = nullptr;
    backCloseBtn = nullptr;
    ctrlCharTab = nullptr;
    ctrlTop.reset();
    ctrlRecipe.reset();
    ctrlFree.reset();
}

void AlchemyPotUI::SlideTabs(bool in) {
    if (!ctrlCharTab) return;
    if (ctrlCharTab->characterTab) ctrlCharTab->characterTab->MoveWindow(in);
    if (ctrlCharTab->partyBag) ctrlCharTab->partyBag->MoveWindow(in);
}

void AlchemyPotUI::SlideBackClose(bool in) {
    if (!ctrlCharTab) return;
    in ? ctrlCharTab->SetOutCloseInBackClose() : ctrlCharTab->SetOutCloseOutBackClose();
}

// Loops until the lock count is zero, so that nested locks go as well and not just the latest one.
void AlchemyPotUI::ReleaseEveryLock() {
    while (engine::UICamera::GetLockCount() > 0) engine::UICamera::UnlockInput(object().name);
}

// Destroy waits on this, so no window is taken down in the middle of its slide. A missing window
// counts as still.
bool AlchemyPotUI::WindowsMoving() const {
    return (topWindow && topWindow->IsMove()) || (recipeWindow && recipeWindow->IsMove()) ||
           (freeWindow && freeWindow->IsMove()) || (candidateWindow && candidateWindow->IsMove()) ||
           (alchemyPotItem && alchemyPotItem->IsMove());
}

// The scene's parts that are loaded together with the top window, without the missing ones, so
// callers need no null test. The recipe, free and candidate windows are not among them, as they
// are loaded when their mode is entered.
std::vector<AlchemyWindowBase*> AlchemyPotUI::Pieces() const {
    std::vector<AlchemyWindowBase*> pieces;
    for (AlchemyWindowBase* piece :
         std::initializer_list<AlchemyWindowBase*>{alchemyPot.get(), backGround.get(), openSteam.get(), rapSteam.get(),
                                                   alchemyPot3dCamera.get(), alchemyPotItem.get()}) {
        if (piece) pieces.push_back(piece);
    }
    return pieces;
}

// Both are needed: a window can be marked as created and yet have no instance, and such a window
// cannot be opened.
bool AlchemyPotUI::Built(const GUIWindow& window) { return window.IsCreateWindow && window.windowInstance; }

// Leaves through the ordinary Close path, so locks, tabs and fades are undone as in a normal exit.
// The callers break right after it, or their own next status would be requested as well.
void AlchemyPotUI::GiveUp(std::string_view what) {
    engine::ReportError(object().name, fmt::format("the pot's {} cannot be made", what));
    SetAlchemyPotUIExit(Exit::FieldTopMenu);
    SetNextStatus(Status::Close);
}

eAlchemyPotUIStatus AlchemyPotUI::LevelCheck() {
    CKxSaveData& save = kx_main::SaveData();
    if (statics().version == AlchemyPotVersion::Version2 && save.GetShortFlag(kPotLvUpShown) == 0) {
        // Set before the messages are shown, so leaving halfway through them does not bring them
        // back on the next visit.
        save.SetShortFlag(kPotLvUpShown, 1);
        return Status::InitPotLvUp;
    }
    return Status::InitTop;
}

eAlchemyPotUIStatus AlchemyPotUI::FirstVisitCheck() {
    CKxSaveData& save = kx_main::SaveData();
    const bool encounters = kx_mapinfo::IsBootNormalEncount(kx_mapjump::GetNowMapNo());
    const bool told = save.GetBitFlag(kFirstNonEncountFlag);
    // Kept as a member because it is needed twice: it chooses the message now, and Close reads it
    // to show the parting message.
    firstNonEncount = !encounters && !told;
    if (firstNonEncount) {
        save.SetBitFlag(kFirstNonEncountFlag, true);
        return Status::InitFirstNonEncountIn;
    }
    // After the first-visit message this check is made up for in TermFirstNonEncountIn, so a visit
    // that earns both announcements shows both, one after the other.
    return LevelCheck();
}

void AlchemyPotUI::UpdateStatus() {
    // Comes first so that the controllers can read this frame's presses before the lines below
    // throw them away.
    Step();
    MessageWindowUtility::CloseSECheck();
    if (FieldAlchemyPot* flow = FieldAlchemyPot::Get()) {
        // A back or close press that no step of this frame took goes now, and so must the lock it took, or a
        // press at a moment when the pot does not listen would leave the whole screen deaf.
        if (flow->PressBtn() != FieldAlchemyPot::PressCommonButton::None)
            alchemy_ctrl::ReleaseLockIfHeld(flow->object().name);
        flow->set_PressBtn(FieldAlchemyPot::PressCommonButton::None);
    }
    // The free window stays touchable while it slides away: a press of one of its buttons once free mixing is over
    // is heard by nobody, and its lock goes with it.
    if (freeWindow && currentStatus != Status::UpdateFreeAlchemy) freeWindow->DropPress();
    // Comes last, so the checks above still see the status whose step has just run.
    ChangeNextStatus();
}

// Handles one status per call. A case that breaks without requesting a status is waiting and runs
// again next frame; the usual order is Init once, Update until done, then Term.
void AlchemyPotUI::Step() {
    const auto go = [this](Status next) { SetNextStatus(next); };
    kxCScene& scene = mloop::GetMainScene();
    switch (currentStatus) {
        case Status::Init:
            FlickArea::AlchemyFlickMode = true;
            // Readies MessageStep: start with the first message and open it on the first call.
            msgCnt = 0;
            msgChanged = true;
            go(Status::Load);
            break;
        case Status::Load:
            if (alchemyPot) AlchemyPotCommon{}.SetVisualAlchemyPot(*alchemyPot);
            if (topWindow) {
                topWindow->stateFlowBase = this;
                topWindow->Load();
            }
            for (AlchemyWindowBase* piece : Pieces()) {
                piece->stateFlowBase = this;
                piece->Load();
            }
            go(Status::InitStartFadeOut);
            break;
        case Status::InitStartFadeOut:
            AlchemyPotCommon{}.FadeOutField(statics().sndId);
            go(Status::UpdateStartFadeOut);
            break;
        case Status::UpdateStartFadeOut:
            // The fade counts as running until FadeStep is back at 0. The stream is stopped after
            // that, when the screen is already dark.
            if (scene.FadeStep() != 0) break;
            AlchemyPotCommon{}.StopStream();
            go(Status::TermStartFadeOut);
            break;
        case Status::TermStartFadeOut: go(Status::Create); break;
        case Status::Create:
            // Waits while the window is neither loaded nor failed; a failure has to end the wait,
            // or the screen would stay dark for good.
            if (topWindow && !topWindow->IsLoaded() && !topWindow->IsLoadFailed()) break;
            // A window that cannot be read has been reported: the screen fades back and closes rather than wait.
            if (!topWindow || topWindow->IsLoadFailed()) {
                engine::ReportError(object().name, "the pot's top window cannot be made");
                AlchemyPotCommon{}.FadeInAlchemyPot();
                SetAlchemyPotUIExit(Exit::FieldTopMenu);
                go(Status::Close);
                break;
            }
            if (!topWindow->IsCreateWindow) topWindow->CreateStart();
            {
                // Every piece is visited on every pass, so those already read are built while
                // others still load. IsCreateWindow keeps a piece from being built twice over
                // several passes.
                bool waiting = false;
                for (AlchemyWindowBase* piece : Pieces()) {
                    waiting |= !piece->IsLoaded() && !piece->IsLoadFailed();
                    // A piece that cannot be read was reported; the pot goes on without it.
                    if (piece->IsLoaded() && !piece->IsCreateWindow) {
                        piece->CreateStart();
                        if (piece->windowInstance) piece->Init();
                    }
                }
                if (waiting) break;
            }
            if (alchemyPot3dCamera) alchemyPot3dCamera->SetActive(true);
            go(Status::PostLoad);
            break;
        case Status::PostLoad: go(Status::InitStartFadeIn); break;
        case Status::InitStartFadeIn:
            AlchemyPotCommon{}.FadeInAlchemyPot();
            go(Status::UpdateStartFadeIn);
            break;
        case Status::UpdateStartFadeIn:
            if (scene.FadeStep() != 0) break;
            go(Status::TermStartFadeIn);
            break;
        case Status::TermStartFadeIn: go(FirstVisitCheck()); break;
        case Status::InitFirstNonEncountIn:
            SlideTabs(false);
            go(Status::UpdateFirstNonEncountIn);
            break;
        case Status::UpdateFirstNonEncountIn: {
            static constexpr int kMessages[] = {kFirstNonEncountIn};
            if (MessageStep(kMessages, msgCnt, 1, msgChanged)) go(Status::TermFirstNonEncountIn);
            break;
        }
        case Status::TermFirstNonEncountIn: go(LevelCheck()); break;
        case Status::InitPotLvUp:
            SlideTabs(false);
            go(Status::UpdatePotLvUp);
            break;
        case Status::UpdatePotLvUp:
            if (MessageStep(kPotLvUp, msgCnt, engine::Count(kPotLvUp), msgChanged)) go(Status::TermPotLvUp);
            break;
        case Status::TermPotLvUp: go(Status::InitTop); break;
        case Status::InitTop:
            // Windows are built at once from what was read: one that read but built nothing never will.
            if (topWindow && !Built(*topWindow)) {
                GiveUp("top window");
                break;
            }
            ReleaseEveryLock();
            SlideTabs(false);
            if (topWindow) {
                topWindow->ClearPress();
                topWindow->Open();
            }
            SlideBackClose(true);
            // The top can be reached again from another mode, so the other windows are closed here
            // whether or not they were open.
            if (candidateWindow) candidateWindow->Close();
            if (recipeWindow) recipeWindow->Close();
            if (freeWindow) freeWindow->Close();
            // Cleared in OnStart alone, so the lid's animation and sound play on the first entry
            // and not on later returns to the top.
            if (!isPotOpened) {
                if (alchemyPot) alchemyPot->AnimPlayer().Play(AlchemyPot::Open, false);
                snd_mngr::sndSePlay(statics().sndId, kLidOpenSound);
                isPotOpened = true;
            }
            ctrlTop->InitCommand();
            go(Status::UpdateTop);
            break;
        case Status::UpdateTop:
            // Kept in a member because it must last into TermTop, where the controller cleans up
            // before the answer is followed.
            nextNextStatus = ctrlTop->UpdateCommand();
            if (nextNextStatus != Status::None) go(Status::TermTop);
            break;
        case Status::TermTop:
            ctrlTop->TermCommand();
            go(nextNextStatus);
            break;
        case Status::LoadRecipeAlchemy:
            if (recipeWindow) {
                recipeWindow->stateFlowBase = this;
                recipeWindow->Load();
            }
            go(Status::CreateRecipeAlchemy);
            break;
        case Status::CreateRecipeAlchemy:
            // Built windows are kept until Destroy, so a second visit finds this one loaded and
            // passes on without creating it again.
            if (recipeWindow && !recipeWindow->IsLoaded() && !recipeWindow->IsLoadFailed()) break;
            if (!recipeWindow || recipeWindow->IsLoadFailed()) {
                GiveUp("recipe note");
                break;
            }
            if (!recipeWindow->IsCreateWindow) recipeWindow->CreateStart();
            go(Status::InitRecipeAlchemy);
            break;
        case Status::InitRecipeAlchemy:
            // Dereferenced without a null test because CreateRecipeAlchemy lets no missing window
            // through.
            if (!Built(*recipeWindow)) {
                GiveUp("recipe note");
                break;
            }
            SlideTabs(false);
            if (topWindow) topWindow->Close();
            SlideBackClose(true);
            // Free mixing holds the same recipe controller, so the entrance is set afresh on each
            // entry, and before InitCommand starts it.
            ctrlRecipe->SetEntrance(CtrlAlchemyPotRecipe::RecipeEntrance::Default);
            ctrlRecipe->InitCommand();
            go(Status::UpdateRecipeAlchemy);
            break;
        case Status::UpdateRecipeAlchemy:
            nextNextStatus = ctrlRecipe->UpdateCommand();
            if (nextNextStatus != Status::None) go(Status::TermRecipeAlchemy);
            break;
        case Status::TermRecipeAlchemy: go(nextNextStatus); break;
        case Status::LoadFreeAlchemy:
            for (GUIDelayWindow* window :
                 std::initializer_list<GUIDelayWindow*>{freeWindow.get(), recipeWindow.get(), candidateWindow.get()}) {
                if (!window) continue;
                window->stateFlowBase = this;
                window->Load();
            }
            go(Status::CreateFreeAlchemy);
            break;
        case Status::CreateFreeAlchemy:
            if (freeWindow && !freeWindow->IsLoaded() && !freeWindow->IsLoadFailed()) break;
            if (recipeWindow && !recipeWindow->IsLoaded() && !recipeWindow->IsLoadFailed()) break;
            // Stands before the wait for the candidates, so that a failure of a window free mixing
            // cannot do without is dealt with at once. Both the free window and the recipe note
            // are required.
            if (!freeWindow || freeWindow->IsLoadFailed() || !recipeWindow || recipeWindow->IsLoadFailed()) {
                GiveUp("free mixing");
                break;
            }
            if (candidateWindow && !candidateWindow->IsLoaded() && !candidateWindow->IsLoadFailed()) break;
            if (!freeWindow->IsCreateWindow) freeWindow->CreateStart();
            if (!recipeWindow->IsCreateWindow) recipeWindow->CreateStart();
            // Without its candidates free mixing goes on; the failure was reported.
            if (candidateWindow && candidateWindow->IsLoaded() && !candidateWindow->IsCreateWindow)
                candidateWindow->CreateStart();
            go(Status::InitFreeAlchemy);
            break;
        case Status::InitFreeAlchemy:
            if (!Built(*freeWindow) || !Built(*recipeWindow)) {
                GiveUp("free mixing");
                break;
            }
            if (topWindow) {
                topWindow->ClearPress();
                topWindow->Close();
            }
            if (recipeWindow) recipeWindow->Close();
            if (candidateWindow) candidateWindow->Close();
            // Free mixing is the one mode that brings the tabs in; the other modes slide them out.
            SlideTabs(true);
            SlideBackClose(true);
            // Free mixing draws on the bag alone: the members' tabs stand dark and deaf beside the lit bag.
            if (ctrlCharTab) ctrlCharTab->DisableAndDarknessOnlyCharacterTab();
            if (FieldPartyBagWindow* bag = BagTab(ctrlCharTab)) {
                bag->LightBagBtn(true);
                // The bag's button is lit but takes no input during free mixing. Close undoes
                // both, as well as the darkened tabs.
                bag->InputEnabled(false);
            }
            ctrlFree->InitCommand();
            go(Status::UpdateFreeAlchemy);
            break;
        case Status::UpdateFreeAlchemy:
            nextNextStatus = ctrlFree->UpdateCommand();
            if (nextNextStatus != Status::None) go(Status::TermFreeAlchemy);
            break;
        case Status::TermFreeAlchemy: go(nextNextStatus); break;
        case Status::InitFirstNonEncountOut: go(Status::UpdateFirstNonEncountOut); break;
        case Status::UpdateFirstNonEncountOut: {
            static constexpr int kMessages[] = {kFirstNonEncountOut};
            if (MessageStep(kMessages, msgCnt, 1, msgChanged)) go(Status::TermFirstNonEncountOut);
            break;
        }
        case Status::TermFirstNonEncountOut: go(Status::InitEndFadeOut); break;
        case Status::Close:
            // The close button is heard whatever the pot is doing; a question it asked (a sort) goes with it.
            if (!MessageWindowUtility::IsWindowClosed()) MessageWindowUtility::Close();
            // Done in Close as well as on entry to the top, since the pot can be closed from a
            // mode whose presses still hold a lock.
            ReleaseEveryLock();
            // The bag cursor is not kept once the pot closes.
            if (freeWindow) freeWindow->ForgetCursor();
            if (topWindow) {
                topWindow->ClearPress();
                topWindow->Close();
            }
            if (recipeWindow) recipeWindow->Close();
            if (freeWindow) freeWindow->Close();
            if (candidateWindow) candidateWindow->Close();
            SlideBackClose(false);
            SlideTabs(false);
            // Undoes the darkening from InitFreeAlchemy. It runs on every close, also when free
            // mixing was never entered.
            if (ctrlCharTab) ctrlCharTab->RevertOnlyCharacterTabStatus(-1);
            if (FieldPartyBagWindow* bag = BagTab(ctrlCharTab)) {
                bag->LightBagBtn(false);
                bag->InputEnabled(true);
            }
            if (firstNonEncount) {
                firstNonEncount = false;
                // Closing can cut a message sequence short. If msgCnt were left at 1, MessageStep
                // would see 1 of 1 messages done and skip the parting message unseen.
                msgCnt = 0;
                msgChanged = true;
                go(Status::InitFirstNonEncountOut);
            } else {
                go(Status::InitEndFadeOut);
            }
            break;
        case Status::InitEndFadeOut:
            AlchemyPotCommon{}.FadeOutAlchemyPot();
            go(Status::UpdateEndFadeOut);
            break;
        case Status::UpdateEndFadeOut:
            if (scene.FadeStep() != 0) break;
            go(Status::TermEndFadeOut);
            break;
        case Status::TermEndFadeOut: go(Status::Destroy); break;
        case Status::Destroy:
            if (WindowsMoving()) break;
            if (topWindow && topWindow->IsCreateWindow) topWindow->Destroy();
            if (recipeWindow && recipeWindow->IsCreateWindow) recipeWindow->Destroy();
            if (freeWindow && freeWindow->IsCreateWindow) freeWindow->Destroy();
            if (candidateWindow && candidateWindow->IsCreateWindow) candidateWindow->Destroy();
            for (AlchemyWindowBase* piece : Pieces()) {
                if (piece->IsCreateWindow) piece->Destroy();
            }
            // A window may still count as created after Destroy was called; the status then stays
            // here and tries again next frame, so the field does not fade in over a window that
            // remains.
            if (topWindow && topWindow->IsCreateWindow) break;
            if (recipeWindow && recipeWindow->IsCreateWindow) break;
            if (freeWindow && freeWindow->IsCreateWindow) break;
            if (candidateWindow && candidateWindow->IsCreateWindow) break;
            go(Status::InitEndFadeIn);
            break;
        case Status::InitEndFadeIn:
            AlchemyPotCommon{}.FadeInField();
            go(Status::UpdateEndFadeIn);
            break;
        case Status::UpdateEndFadeIn:
            if (scene.FadeStep() != 0) break;
            go(Status::TermEndFadeIn);
            break;
        case Status::TermEndFadeIn: go(Status::Term); break;
        case Status::Term:
            FlickArea::AlchemyFlickMode = false;
            if (BackGroundUI::Instance()) {
                // The candidate list took the backdrop along; the next screen finds it back in its place.
                BackGroundUI::set_MoveSyncFlg(false);
                BackGroundUI::ResetLocalPosition();
                BackGroundUI::DispEnd();
            }
            // Gives back what OnStart took: the tabs' own updating here, the menu's end flag
            // below.
            if (ctrlCharTab && ctrlCharTab->characterTabStatus) ctrlCharTab->characterTabStatus->AutoUpdate(true);
            FieldGUIMenu::set_IsEndMenu(true);
            // Marks the end as regular, so OnDestroyInner does not release locks that by then
            // belong to another screen.
            updateStatus = false;
            if (FieldAlchemyPot* flow = FieldAlchemyPot::Get()) {
                // The exit was chosen earlier, by GiveUp or by whoever asked for the close. The
                // title bar hidden in OnStart is shown again just for the return to the menu.
                switch (GetAlchemyPotUIExit()) {
                    case Exit::Field: flow->CloseToField(); break;
                    case Exit::FieldTopMenu:
                        if (const auto bar = CommonTitleBar::Get(); bar && bar->titleBar)
                            bar->titleBar->EnableCommonTitleBar(true);
                        flow->BackToMenu();
                        break;
                    default: break;
                }
            }
            // Comes after the flow has been told where to go, since the exit is read from this
            // object.
            object().Destroy();
            break;
        default: break;
    }
}

}  // namespace kx
