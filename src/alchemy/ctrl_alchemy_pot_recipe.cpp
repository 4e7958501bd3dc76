/*
 * Runs the pot's recipe note as a state machine, from the opening message through the choice of
 * kind, recipe and number to the mix itself. UpdateCommand makes one Step a call, and Step picks
 * the phase method from recipeStatus; that method then tells its own Init, Update and Term states
 * apart. An Update state often names a Term state and leaves the real destination in nextStatus,
 * so that Term can tidy up first. Button presses wait in the window until a state takes them, and
 * input locks must be let go on each path that took one. recipeEntrance, which tells default use,
 * free mixing and the record of battle apart, changes the route, the source of back and close, and
 * how the note ends.
 */
#include "alchemy/alchemy_ctrl_common.hpp"
#include "alchemy/alchemy_mix_sequence.hpp"
#include "alchemy/alchemy_pot_free_window.hpp"
#include "alchemy/alchemy_pot_pieces.hpp"
#include "alchemy/alchemy_pot_recipe_window.hpp"
#include "alchemy/ctrl_alchemy_pot_mix.hpp"
#include "alchemy/field_alchemy_pot.hpp"
#include "alchemy/item_collection.hpp"
#include "alchemy/recipe_cmd.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/legacy/normal_cmd.hpp"
#include "port/debug.hpp"
#include "record/field_record_of_battle.hpp"
#include "save/itemdata.hpp"
#include "text/desc/description_msg.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/lang/lang_func.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/back_ground_ui.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

using UIStatus = eAlchemyPotUIStatus;
using Press = AlchemyPotRecipeWindow::RecipePressBtn;
using FlowPress = FieldAlchemyPot::PressCommonButton;
using Entrance = CtrlAlchemyPotRecipe::RecipeEntrance;
using MessageWindowUtility::InputResult;
using Style = MessageWindow::Style;
using alchemy_ctrl::OpenMessage;
using alchemy_ctrl::SlideBackClose;
using Reason = DescriptionMsg::AlchemyPot_CantCreateReason;

constexpr int kFirstMessage = 859, kCheckMessage = 860, kDisabledMessage = 1009;
constexpr int kSortMessage = 1272, kSortedByNumber = 1277, kSortedByName = 1278;
// The list type is added to this number to find the heading: type 0 reads message 61940, type 1
// reads 61941.
constexpr int kCategoryTitles = 61940;
constexpr int kByNumber = 60405;
constexpr Color kTitleInk{0.0f, 0.0f, 0.0f, 1.0f};

void ReleaseEveryLock() { alchemy_ctrl::ReleaseLock(CtrlAlchemyPotRecipe::kLockName, true); }
void ReleaseOneLock() { alchemy_ctrl::ReleaseLock(CtrlAlchemyPotRecipe::kLockName); }

// The window keeps a press until a step takes it, and its locking buttons hold the input until then. A press that
// the step on show has no use for (the order button still under the number window, or tapped while the list slides
// away after a back) would leave the whole screen deaf for good: it is dropped, and the lock it took with it.
void DropPress(AlchemyPotRecipeWindow& window) {
    // The lock freed here goes by the window's own lock name, not the controller's, so
    // ReleaseOneLock is no substitute for this call.
    window.set_PressBtn(Press::None);
    alchemy_ctrl::ReleaseLockIfHeld(AlchemyPotRecipeWindow::kLockName);
}

// The note opened from the record of battle hears that screen's back and close buttons, not the pot's.
FlowPress GetPressFlowCtrlBtn(Entrance entrance) {
    if (entrance != Entrance::RecordOfBattle) return alchemy_ctrl::FlowButton();
    const Link<FieldRecordOfBattle> flow = FieldRecordOfBattle::Get();
    // A record screen that is not there counts as no press. Its buttons other than Back and Close
    // also come out as None, so callers handle two real answers at most.
    switch (flow ? flow->PressBtn() : PressCommonButton::None) {
        case PressCommonButton::Back: return FlowPress::Back;
        case PressCommonButton::Close: return FlowPress::Close;
        default: return FlowPress::None;
    }
}

// The record of battle keeps a press until someone takes it; the pot forgets its own every frame.
void ConsumeRecordPress(Entrance entrance) {
    // Does nothing for the other entrances, which lets callers use it without checking the
    // entrance themselves.
    if (entrance != Entrance::RecordOfBattle) return;
    if (const Link<FieldRecordOfBattle> flow = FieldRecordOfBattle::Get()) flow->set_PressBtn(PressCommonButton::None);
}

}  // namespace

CtrlAlchemyPotRecipe::CtrlAlchemyPotRecipe(Link<AlchemyPotRecipeWindow> recipe_window, AlchemyPotScenePieces pieces)
    : pRecipeWindow(std::move(recipe_window)), mix(std::make_unique<AlchemyMixSequence>(std::move(pieces))) {}

// Leaves mix empty; InitCommand fills it in before the animation states use it.
CtrlAlchemyPotRecipe::CtrlAlchemyPotRecipe() = default;
CtrlAlchemyPotRecipe::~CtrlAlchemyPotRecipe() = default;

// Reads recipeEntrance throughout, so the entrance must be set before this call. For the record of
// battle the backdrop is not started here but in InitAlchemyAnimation, when a mix really begins.
void CtrlAlchemyPotRecipe::InitCommand() {
    if (recipeEntrance != Entrance::RecordOfBattle) StartSyncBG();
    item_collection::RecipeCmd().Initialize();
    // The note takes the screen whole; free mixing brings the tabs back when it goes on.
    alchemy_ctrl::SlideTabs(false);
    // Free mixing is left out because its first state, InitCategorySelect, opens the window
    // itself.
    if (recipeEntrance != Entrance::Free && pRecipeWindow) pRecipeWindow->Open();
    SlideBackClose(true);
    switch (recipeEntrance) {
        case Entrance::Default:
        case Entrance::RecordOfBattle:
            if (pRecipeWindow) pRecipeWindow->SetDisplayMode(false);
            Go(St::InitFirstMessage);
            break;
        case Entrance::Free:
            if (pRecipeWindow) pRecipeWindow->SetDisplayMode(true);
            // Cleared at the start of each free run, or the end flagged by EndFromFree in an
            // earlier run would still stand and this one would look finished at once.
            isEndRecipeFromFree = false;
            // Free mixing skips the opening message and starts at the choice of kind, where
            // UpdateCategorySelect picks its single list without waiting for a button.
            Go(St::InitCategorySelect);
            break;
        default: break;
    }
    nextStatus = St::None;
    // The default constructor leaves mix empty, while AlchemyAnimation and AfterMessage use it
    // with no check of their own.
    if (!mix) mix = std::make_unique<AlchemyMixSequence>();
    // Nothing is touched before the first message is up.
    if (recipeEntrance == Entrance::RecordOfBattle) engine::UICamera::LockInput(kLockName);
}

// Close is looked at before the step, so it is answered in the same call whatever state is on
// show. If the step then ends in Term, termStatus replaces that answer: a back during the choice
// of kind returns InitTop, and a close there returns Close by both routes.
eAlchemyPotUIStatus CtrlAlchemyPotRecipe::UpdateCommand() {
    UIStatus result = UIStatus::None;
    if (GetPressFlowCtrlBtn(recipeEntrance) == FlowPress::Close) {
        AlchemyPotUI::SetAlchemyPotUIExit(AlchemyPotUI::AlchemyPotUIExit::Field);
        result = UIStatus::Close;
    }
    Step();
    if (mix) mix->FollowIconAnchor();
    // Tested after Step, so a state that ends the note is reported in the same call. For the
    // record of battle, the press that screen still holds is taken here, and the backdrop stops
    // following the window.
    if (recipeStatus == St::Term) {
        if (recipeEntrance == Entrance::RecordOfBattle) {
            ConsumeRecordPress(recipeEntrance);
            StopSyncBG();
        }
        result = termStatus;
    }
    return result;
}

void CtrlAlchemyPotRecipe::Step() {
    // StepMixPhase is offered the state first, and a true result ends the step. Sort,
    // CheckAlchemy, AlchemyAnimation, AfterMessage, AlchemyCameraReverse and CheckContinue have no
    // case in the switch below, so a new state of theirs must not be expected to work from here.
    if (alchemy_ctrl::StepMixPhase(*this, recipeStatus)) return;
    switch (recipeStatus) {
        case St::InitFirstMessage:
        case St::UpdateFirstMessage:
        case St::TermFirstMessage: FirstMessage(); break;
        case St::InitCategorySelect:
        case St::UpdateCategorySelect:
        case St::TermCategorySelect: CategorySelect(); break;
        case St::InitRecipeSelect:
        case St::UpdateRecipeSelect:
        case St::TermRecipeSelect: RecipeSelect(); break;
        case St::InitAlchemyNumSelect:
        case St::UpdateAlchemyNumSelect:
        case St::TermAlchemyNumSelect: AlchemyNumSelect(); break;
        default: break;
    }
}

void CtrlAlchemyPotRecipe::FirstMessage() {
    AlchemyPotRecipeWindow* window = pRecipeWindow.get();
    switch (recipeStatus) {
        case St::InitFirstMessage:
            if (window) {
                // AlchemyAnimation closes the window, so coming back to this state for another
                // round has to open it again. The list and the details are shut at the same time,
                // as they belong to the previous choice.
                window->Open();
                window->CloseRecipeList();
                window->CloseDescriptWindow(false);
                window->SetEnable(false);
                window->SetTitleColor(kTitleInk);
            }
            SlideBackClose(false);
            OpenMessage(kFirstMessage);
            // Gives back the lock InitCommand took for this entrance, now that the message is up
            // to receive input.
            if (recipeEntrance == Entrance::RecordOfBattle) ReleaseOneLock();
            Go(St::UpdateFirstMessage);
            break;
        case St::UpdateFirstMessage:
            if (MessageWindowUtility::GetInputResult() == InputResult::Window) Go(St::InitCategorySelect);
            break;
        case St::TermFirstMessage: Go(nextStatus); break;
        default: break;
    }
}

void CtrlAlchemyPotRecipe::CategorySelect() {
    AlchemyPotRecipeWindow* window = pRecipeWindow.get();
    switch (recipeStatus) {
        // Entered after the first message, straight from InitCommand in free mixing, and by a back
        // from the recipe list. The last of these arrives with the list and its details still
        // open, hence the closing calls below.
        case St::InitCategorySelect:
            if (window) {
                window->SetEnable(true);
                window->Open();
            }
            SlideBackClose(true);
            if (window) {
                window->CloseRecipeList();
                window->CloseDescriptWindow(false);
            }
            Go(St::UpdateCategorySelect);
            break;
        case St::UpdateCategorySelect: UpdateCategorySelect(); break;
        case St::TermCategorySelect:
            ReleaseEveryLock();
            // The reset comes before the cursor line is reported: the other way round it could
            // wipe what the new line brings. The action button stays off until SelectRecipe has
            // worked out whether the recipe can be made.
            ResetSelectedRecipe();
            alchemyBtnEnable = false;
            // The list opens with its cursor line lit: report that line, so that its details stand beside it at once
            // rather than an empty page and an action button with nothing to act on.
            if (window) window->ActiveRecipeBtn();
            Go(nextStatus);
            break;
        default: break;
    }
}

void CtrlAlchemyPotRecipe::RecipeSelect() {
    AlchemyPotRecipeWindow* window = pRecipeWindow.get();
    switch (recipeStatus) {
        case St::InitRecipeSelect:
            if (window) {
                window->OpenAlchemyBtn(recipeEntrance == Entrance::Free);
                // In free mixing the button hands the formula back instead of starting a mix, so
                // it stays on even for a recipe whose materials are lacking.
                window->SetAlchemyBtnEnable(alchemyBtnEnable || recipeEntrance == Entrance::Free);
                window->ResetListTouch();
                window->ForgetFirstTap();
            }
            // Each entry to the list puts the number back to the minimum, so a number chosen
            // before a back is lost. Answering No in CheckAlchemy returns to InitAlchemyNumSelect
            // instead and never passes here, so that number is kept.
            alchemyNum = ALCHEMY_NUM_MIN;
            Go(St::UpdateRecipeSelect);
            break;
        case St::UpdateRecipeSelect: UpdateRecipeSelect(); break;
        case St::TermRecipeSelect:
            ReleaseOneLock();
            if (window) window->CloseAlchemyBtn();
            Go(nextStatus);
            break;
        default: break;
    }
}

// Works in two parts: the first callback below puts the recipe data in order, the second makes the
// window show that order. Title, cursor line, list flicking and back button are switched off for
// the question and must be brought back by the time TermSort ends.
void CtrlAlchemyPotRecipe::Sort() {
    AlchemyPotRecipeWindow* window = pRecipeWindow.get();
    switch (recipeStatus) {
        case St::InitSort:
            if (window) window->LightCursor(false, -1);
            SlideBackClose(false);
            if (window) {
                window->SetEnable(false);
                window->SetTitleColor(kTitleInk);
                window->SetListFlickAreaEnable(false);
            }
            alchemy_ctrl::OpenSortQuestion(kSortMessage, kByNumber);
            Go(St::UpdateSort);
            break;
        case St::UpdateSort:
            alchemy_ctrl::StepSortAnswer(
                recipeStatus, nextStatus, St::InitRecipeSelect, kSortedByNumber, kSortedByName,
                [](alchemy_ctrl::SortAnswer answer) {
                    // The chosen order is stored in m_sort as well as applied, so the setting and
                    // the list must be changed together in both branches.
                    if (answer == alchemy_ctrl::SortAnswer::Left) {
                        item_collection::RecipeCmd().m_sort = C_LISTMENU::MSORT::ID;
                        item_collection::RecipeCmd().AlchemySortWithId();
                    } else {
                        item_collection::RecipeCmd().m_sort = C_LISTMENU::MSORT::READ;
                        item_collection::RecipeCmd().AlchemySortWithRead();
                    }
                },
                [this, window] {
                    if (window) window->SortedItem();
                    ReflectSort();
                    // ReflectSort has just enabled the window again, so the title colour is set
                    // once more after it.
                    if (window) window->SetTitleColor(kTitleInk);
                });
            break;
        case St::TermSort:
            if (window) window->LightCursor(true, -1);
            SlideBackClose(true);
            if (window) {
                window->SetListFlickAreaEnable(true);
                // Reports the chosen line again, so that its details follow it through the sort.
                window->ActiveRecipeBtn();
            }
            Go(nextStatus);
            break;
        default: break;
    }
}

// Init runs both when a recipe is first ordered and when the confirmation is refused. It counts
// the bag afresh and redraws, but leaves alchemyNum alone.
void CtrlAlchemyPotRecipe::AlchemyNumSelect() {
    AlchemyPotRecipeWindow* window = pRecipeWindow.get();
    switch (recipeStatus) {
        case St::InitAlchemyNumSelect:
            SlideBackClose(true);
            ResetMaterialNum();
            GetMaterialNumInBag(materialNumInBag, window ? window->SelectedRecipeInfo() : KX_RECIPE_INFO{});
            if (window) {
                window->OpenNumSelectWindow();
                window->ClearNumSelectWindow();
            }
            SetNumSelectWindow();
            Go(St::UpdateAlchemyNumSelect);
            break;
        case St::UpdateAlchemyNumSelect: UpdateAlchemyNumSelect(); break;
        case St::TermAlchemyNumSelect:
            ReleaseEveryLock();
            // The back button slides away only when the confirmation comes next. On a return to
            // the list it has to stay, since that is how the list is left.
            if (nextStatus == St::InitCheckAlchemy) SlideBackClose(false);
            Go(nextStatus);
            break;
        default: break;
    }
}

void CtrlAlchemyPotRecipe::CheckAlchemy() {
    AlchemyPotRecipeWindow* window = pRecipeWindow.get();
    switch (recipeStatus) {
        case St::InitCheckAlchemy: {
            if (window) {
                // The number window stays visible under the question but takes no input; both
                // answers must enable it again.
                window->SetNumSelectWindowEnable(false);
                window->SetTitleColor(kTitleInk);
            }
            MessageWindowUtility::SetTagString(0, alchemyItemName);
            MessageWindowUtility::SetTagValue(0, alchemyNum);
            if (lang_func::GetLanguageCode() != LANG_NIPPON && window)
                MessageWindowUtility::SetGameItemNo(0, window->SelectedRecipeInfo().item);
            OpenMessage(kCheckMessage, Style::MessageWithSelect2);
            Go(St::UpdateCheckAlchemy);
            break;
        }
        case St::UpdateCheckAlchemy:
            switch (MessageWindowUtility::GetInputResult()) {
                case InputResult::No:
                    if (window) window->SetNumSelectWindowEnable(true);
                    // Goes straight back to the number window without TermCheckAlchemy, with
                    // alchemyNum unchanged: a refused 5 is offered again as 5.
                    Go(St::InitAlchemyNumSelect);
                    break;
                case InputResult::Yes:
                    if (window) window->SetNumSelectWindowEnable(true);
                    Go(St::TermCheckAlchemy);
                    nextStatus = St::InitAlchemyAnimation;
                    break;
                default: break;
            }
            break;
        case St::TermCheckAlchemy: Go(nextStatus); break;
        default: break;
    }
}

void CtrlAlchemyPotRecipe::AlchemyAnimation() {
    AlchemyPotRecipeWindow* window = pRecipeWindow.get();
    switch (recipeStatus) {
        case St::InitAlchemyAnimation:
            // This entrance skipped the backdrop in InitCommand. It is started before the window
            // closes, because StartSyncBG makes it follow that window's instance.
            if (recipeEntrance == Entrance::RecordOfBattle) StartSyncBG();
            if (window) {
                window->CloseNumSelectWindow();
                window->Close();
            }
            // The chosen recipe is read after Close, so the window has to keep its selection when
            // it closes. It is passed by address, and a missing window passes null.
            mix->InitAlchemyAnimationFunc(AlchemyMixSequence::Mode::Recipe,
                                          window ? &window->SelectedRecipeInfo() : nullptr, alchemyNum);
            Go(St::UpdateAlchemyAnimation);
            break;
        case St::UpdateAlchemyAnimation:
            // A recipe mix cannot fail; without a recipe there is nothing to wait for.
            if (!mix->Recipe() || mix->UpdateAlchemyAnimationFunc() != AlchemyMixSequence::Outcome::Running)
                Go(St::TermAlchemyAnimation);
            break;
        case St::TermAlchemyAnimation:
            mix->TermAlchemyAnimationFunc();
            Go(St::InitAfterMessage);
            break;
        default: break;
    }
}

void CtrlAlchemyPotRecipe::AfterMessage() {
    switch (recipeStatus) {
        case St::InitAfterMessage: Go(St::UpdateAfterMessage); break;
        case St::UpdateAfterMessage:
            // Asked again on each step until it answers true; until then the item stays on show
            // and the state does not change.
            if (!mix->MessageAfterAlchemy()) break;
            mix->HideItem();
            Go(St::TermAfterMessage);
            nextStatus = St::InitAlchemyCameraReverse;
            break;
        case St::TermAfterMessage: Go(nextStatus); break;
        default: break;
    }
}

void CtrlAlchemyPotRecipe::AlchemyCameraReverse() {
    alchemy_ctrl::StepCameraReverse(
        recipeStatus, nextStatus, *mix, [] { return St::InitCheckContinue; }, [this] { ResetSelectedRecipe(); });
}

void CtrlAlchemyPotRecipe::CheckContinue() {
    alchemy_ctrl::StepCheckContinue(recipeStatus, nextStatus, termStatus, St::InitFirstMessage);
}

// Handles close, then back, then the kind buttons, so leaving wins over a kind pressed in the same
// step. Once a list is settled, the method fetches it, opens it in the window and moves on through
// TermCategorySelect, where the locks are let go.
void CtrlAlchemyPotRecipe::UpdateCategorySelect() {
    AlchemyPotRecipeWindow* window = pRecipeWindow.get();
    const FlowPress flow = GetPressFlowCtrlBtn(recipeEntrance);
    if (flow == FlowPress::Close) {
        AlchemyPotUI::SetAlchemyPotUIExit(AlchemyPotUI::AlchemyPotUIExit::Field);
        termStatus = UIStatus::Close;
        Go(St::Term);
        return;
    }
    if (flow == FlowPress::Back) {
        // Free mixing uses no result of the note and waits only for it to say it has ended: a back before its list
        // is up ends it as the list's back does, or free mixing would wait for good.
        if (recipeEntrance == Entrance::Free) {
            if (window) DropPress(*window);
            EndFromFree();
            return;
        }
        termStatus = UIStatus::InitTop;
        Go(St::Term);
        return;
    }
    int listType = 0;
    if (recipeEntrance == Entrance::Free) {
        // Any press, a kind's button among them while the window comes in, is taken as the one list there is.
        listType = static_cast<int>(item_collection::_RECIPE_TYPE::NOT);
        if (window) {
            window->set_PressBtn(Press::None);
            window->set_SelectedCategory(AlchemyPotRecipeWindow::kCategories);
        }
    } else {
        const Press press = window ? window->PressBtn() : Press::None;
        // A missing window also reads as None and returns here, so the lines below in this branch
        // may use window without a check.
        if (press == Press::None) return;
        // The number behind a kind button is itself the list type, so the order of those buttons
        // in the press enumeration must match the order of the lists and of their headings.
        listType = static_cast<int>(press);
        // Only the kinds' buttons choose a list; any other press is dropped and the choice goes on.
        if (listType < 0 || listType >= AlchemyPotRecipeWindow::kCategories) {
            Debug::LogError("no category of the recipe specified by the button!");
            DropPress(*window);
            return;
        }
        const bool record = recipeEntrance == Entrance::RecordOfBattle;
        if (record) AlchemyPotUI::SetAlchemyEnableVersion();
        // Three ranges share one number. With n for kCategories, the normal entrance uses 0 to
        // n-1, free mixing uses n, and the record of battle uses n+1 to 2n: its first kind, type
        // 0, becomes n+1. The list itself is still fetched by the plain listType.
        window->set_SelectedCategory(record ? listType + AlchemyPotRecipeWindow::kCategories + 1 : listType);
    }
    item_collection::RecipeCmd()._get_recipe_list(listType);
    if (window) {
        // A heading with no text in the message table comes out empty instead of stopping the list
        // from opening.
        window->SetSubTitleWindow(MessageManager::GetCommonMsgBody(kCategoryTitles + listType).value_or(u""),
                                  kCategoryTitles + listType);
        window->OpenRecipeList(recipeEntrance == Entrance::Free);
        window->CloseNumSelectWindow();
    }
    Go(St::TermCategorySelect);
    nextStatus = St::InitRecipeSelect;
}

// Back is checked before any window press and so wins when both arrive together. Presses that lead
// to another state keep their lock until TermRecipeSelect lets it go; those that stay in the list
// must release it on the spot.
void CtrlAlchemyPotRecipe::UpdateRecipeSelect() {
    AlchemyPotRecipeWindow* window = pRecipeWindow.get();
    if (GetPressFlowCtrlBtn(recipeEntrance) == FlowPress::Back) {
        ReleaseOneLock();
        // The record screen holds its press until it is taken. Left in place, this one back would
        // be read again by UpdateCategorySelect two steps later and would end the whole note
        // instead of just closing the list.
        ConsumeRecordPress(recipeEntrance);
        if (window) window->ResetListTouch();
        if (recipeEntrance == Entrance::Free) {
            EndFromFree();
            return;
        }
        if (window) window->CloseAlchemyBtn();
        Go(St::InitCategorySelect);
        return;
    }
    if (!window) return;
    switch (window->PressBtn()) {
        case Press::ActivateRadioBtn:
            window->set_PressBtn(Press::None);
            SelectRecipe();
            break;
        case Press::Alchemy:
            window->set_PressBtn(Press::None);
            window->ResetListTouch();
            window->ForgetFirstTap();
            if (normal_cmd::IsDisableRenkin()) {
                DisplayDisabledAlchemyMessage();
                ReleaseOneLock();
                window->SetAlchemyBtnEnable(alchemyBtnEnable);
                break;
            }
            // Reached when the recipe under the cursor cannot be made. The state does not change,
            // so TermRecipeSelect will not run, and the lock is given back here to keep the list
            // usable.
            if (!alchemyBtnEnable) {
                ReleaseOneLock();
                window->SetAlchemyBtnEnable(false);
                break;
            }
            Go(St::TermRecipeSelect);
            nextStatus = St::InitAlchemyNumSelect;
            break;
        case Press::Sort:
            window->set_PressBtn(Press::None);
            Go(St::TermRecipeSelect);
            nextStatus = St::InitSort;
            break;
        case Press::Display:
            if (recipeEntrance != Entrance::Free) break;
            window->set_PressBtn(Press::None);
            ReleaseOneLock();
            window->ResetListTouch();
            window->ForgetFirstTap();
            // The formula must be read before EndFromFree, whose reset empties the names it is
            // built from.
            if (pFreeWindow) pFreeWindow->SetTelop(Formula());
            EndFromFree();
            break;
        // The number window's OK, touched as the window slides away after a back.
        case Press::DecideNum: DropPress(*window); break;
        default: break;
    }
}

// Builds a line such as "C = A + B", or "C = A + B + D" when usedThreeMaterial is set. The names
// come from the last SelectRecipe; after ResetSelectedRecipe they are empty and just the signs
// remain.
std::u16string CtrlAlchemyPotRecipe::Formula() const {
    std::u16string text = alchemyItemName + u" = " + materialName[0] + u" + " + materialName[1];
    if (usedThreeMaterial) text += u" + " + materialName[2];
    return text;
}

// Ends the note without the Term state, so UpdateCommand reports no result for it. The sign that
// free mixing waits for is isEndRecipeFromFree, which is why each way out of a free run must come
// through here.
void CtrlAlchemyPotRecipe::EndFromFree() {
    ResetSelectedRecipe();
    if (pRecipeWindow) {
        pRecipeWindow->CloseAlchemyBtn();
        pRecipeWindow->CloseRecipeList();
        pRecipeWindow->Close();
    }
    SlideBackClose(false);
    Go(St::None);
    isEndRecipeFromFree = true;
}

void CtrlAlchemyPotRecipe::UpdateAlchemyNumSelect() {
    AlchemyPotRecipeWindow* window = pRecipeWindow.get();
    // Without a window the press is None, so the cases below that use window are reached only when
    // there is one.
    const Press press = window ? window->PressBtn() : Press::None;
    if (window) {
        // Both buttons are set from the number as it stood before this step's press. If the
        // maximum is 3 and a press takes 2 to 3, the increase button goes dark on the next step. A
        // decided number switches off both.
        window->SetIncBtnEnable(alchemyNum != alchemyNumMax && press != Press::DecideNum);
        window->SetDecBtnEnable(alchemyNum != ALCHEMY_NUM_MIN && press != Press::DecideNum);
    }
    if (GetPressFlowCtrlBtn(recipeEntrance) == FlowPress::Back) {
        if (window) {
            window->CloseNumSelectWindow();
            window->ActiveRecipeBtn();
        }
        Go(St::TermAlchemyNumSelect);
        nextStatus = St::InitRecipeSelect;
        // Taken here so that UpdateRecipeSelect does not see the same back again and close the
        // list too.
        ConsumeRecordPress(recipeEntrance);
        return;
    }
    switch (press) {
        case Press::IncNum:
            AddAlchemyNum(1);
            SetNumSelectWindow();
            break;
        case Press::DecNum:
            AddAlchemyNum(-1);
            SetNumSelectWindow();
            break;
        case Press::DecideNum:
            window->set_PressBtn(Press::None);
            Go(St::TermAlchemyNumSelect);
            nextStatus = St::InitCheckAlchemy;
            break;
        case Press::Sort:
        case Press::Alchemy:
        case Press::Display: DropPress(*window); break;
        default: break;
    }
}

// Turns the line under the cursor into everything shown beside the list. The maximum number and
// the button state come first because SetDescription reads alchemyBtnEnable to choose its text,
// and the names and colours must be filled in before SetRecipeFormula hands them over.
void CtrlAlchemyPotRecipe::SelectRecipe() {
    if (!pRecipeWindow) return;
    const KX_RECIPE_INFO& recipe = pRecipeWindow->SelectedRecipeInfo();
    alchemyNumMax = GetAlchemyNumMax(recipe);
    // Two conditions must hold: enough materials for at least one mix, and a recipe the version
    // check allows. A maximum of 4 with a failed version check still leaves the button off.
    alchemyBtnEnable = alchemyNumMax > 0 && AlchemyPotUI::GetAlchemyEnableBelowVersion1(recipe);
    pRecipeWindow->SetAlchemyBtnEnable(alchemyBtnEnable || recipeEntrance == Entrance::Free);
    usedThreeMaterial = CheckUsedThreeMaterial(recipe);
    AlchemyPotUI::GetRecipeResultName(alchemyItemName, recipe);
    AlchemyPotUI::GetRecipeResultColor(alchemyItemColor, recipe);
    AlchemyPotUI::GetRecipeMaterialName(materialName, recipe);
    AlchemyPotUI::GetRecipeMaterialColor(materialColor, recipe);
    SetDescription(recipe);
    pRecipeWindow->SetRecipeFormula(alchemyItemName, alchemyItemColor, materialName, materialColor);
    if (mix && mix->Pieces().pAlchemyPotItem) mix->Pieces().pAlchemyPotItem->ChangeSprite(recipe.item);
}

// Picks one of five texts. A recipe that can be made gets the plain text if its item is not known
// yet, otherwise one of two item texts depending on whether it can be equipped. One that cannot be
// made gets the reason, with the item number added only when the item is known.
void CtrlAlchemyPotRecipe::SetDescription(const KX_RECIPE_INFO& recipe) {
    const Link<engine::UILabel> label = pRecipeWindow ? pRecipeWindow->GetDescriptionLabel() : nullptr;
    if (!label) return;
    pRecipeWindow->ResetDescriprionMessage();
    // The message is kept in a member, and mes refers to that same object, so description must not
    // be replaced while the texts below are being set.
    description = DescriptionMsg::AddLabel(*label);
    CMessage& mes = *description;
    const bool known = IsKnownTargetItem(recipe);
    if (alchemyBtnEnable) {
        if (!known)
            DescriptionMsg::AlchemyPot(mes, recipe.item);
        else if (itemdata::IsEnableEquipItem(recipe.item))
            DescriptionMsg::ItemInAlchemyPot(mes, recipe.item);
        else
            DescriptionMsg::ItemPreciousAlchemyPot(mes, recipe.item);
        return;
    }
    // The branch above returns, so the reason is looked up only for a recipe that cannot be made.
    const auto reason = static_cast<Reason>(GetCantCreateReason(recipe));
    if (known)
        DescriptionMsg::AlchemyPot(mes, recipe.item, reason);
    else
        DescriptionMsg::AlchemyPot(mes, reason);
}

// Clears the stored names, colours and description even without a window, then the window's own
// copies. It leaves alchemyBtnEnable and alchemyNumMax alone, so TermCategorySelect turns the
// button off separately.
void CtrlAlchemyPotRecipe::ResetSelectedRecipe() {
    alchemyItemName.clear();
    alchemyItemColor = Color{1.0f, 1.0f, 1.0f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        materialName[i].clear();
        materialColor[i] = Color{1.0f, 1.0f, 1.0f, 1.0f};
    }
    description = nullptr;
    if (!pRecipeWindow) return;
    pRecipeWindow->ResetDescriprionMessage();
    pRecipeWindow->ResetRecipeFormula();
    pRecipeWindow->LightCursor(true, -1);
}

// The third slot alone decides: materials 12, 34, 0 make a recipe of two, while 12, 34, 56 make
// one of three.
bool CtrlAlchemyPotRecipe::CheckUsedThreeMaterial(const KX_RECIPE_INFO& recipe) { return recipe.material[2] > 0; }

// InitSort disabled the window for the question, so it is enabled here before the list is opened
// again in its new order.
void CtrlAlchemyPotRecipe::ReflectSort() {
    if (!pRecipeWindow) return;
    pRecipeWindow->SetEnable(true);
    pRecipeWindow->OpenRecipeList(recipeEntrance == Entrance::Free);
}

void CtrlAlchemyPotRecipe::StartSyncBG() {
    // Does nothing unless both the backdrop and the window's instance exist. InitCommand calls
    // this before it opens the window, so the instance has to be there already for the backdrop to
    // follow it.
    if (!BackGroundUI::Instance() || !pRecipeWindow || !pRecipeWindow->windowInstance) return;
    BackGroundUI::set_BackGroundUITransformSync(pRecipeWindow->windowInstance.get());
    BackGroundUI::set_MoveSyncFlg(true);
    BackGroundUI::MoveSync();
    BackGroundUI::DispStart(true, BackGroundUI::DEFAULT_PREFAB_PATH);
    // A backdrop shown for the first time forgets what it followed while it got ready.
    if (!BackGroundUI::BackGroundUITransformSync()) {
        BackGroundUI::set_BackGroundUITransformSync(pRecipeWindow->windowInstance.get());
        BackGroundUI::MoveSync();
    }
}

// Ends the following only; nothing here takes the backdrop off the screen.
void CtrlAlchemyPotRecipe::StopSyncBG() {
    if (BackGroundUI::Instance()) BackGroundUI::set_MoveSyncFlg(false);
}

void CtrlAlchemyPotRecipe::SetNumSelectWindow() {
    if (!pRecipeWindow) return;
    const KX_RECIPE_INFO& recipe = pRecipeWindow->SelectedRecipeInfo();
    // counts is a copy of the bag count taken when the number window opened. Filling in the
    // figures for one number therefore leaves materialNumInBag as it was for the next press.
    std::array<int, 3> needed{}, counts = materialNumInBag;
    GetMaterialNumEachKind(needed, counts, recipe);
    std::array<std::u16string, 3> names;
    // A slot without a material keeps its place with an empty name, so the names stay in step with
    // counts and needed.
    for (int i = 0; i < 3; ++i)
        names[i] = recipe.material[i] > 0 ? MsgUtility::GetNameStringForItem(recipe.material[i]) : std::u16string();
    pRecipeWindow->SetNumSelectWindow(alchemyNum, counts, needed, names);
}

void CtrlAlchemyPotRecipe::DisplayDisabledAlchemyMessage() {
    OpenMessage(kDisabledMessage);
    MessageWindowUtility::FadeBgWithRevert(false);
    SlideBackClose(false);
    // The close step undoes both the fade and the hidden back button. It captures nothing, so it
    // does not depend on this controller still being there when the message closes.
    MessageWindowUtility::SetCloseDelegate([] {
        MessageWindowUtility::FadeBgWithRevert(true);
        SlideBackClose(true);
    });
}

}  // namespace kx
