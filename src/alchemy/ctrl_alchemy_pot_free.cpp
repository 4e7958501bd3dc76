/*
 * Runs free alchemy, in which the player puts things into the pot one at a time, or refills it
 * from a list of candidate recipes, and mixes them. InitCommand sets the first status, and each
 * UpdateCommand then lets Step run the current one. The work is cut into groups of Init, Update
 * and Term statuses: Update chooses nextStatus, and Term cleans up and goes there. The material
 * choice is the hub, to which sorting, the candidate list, the recipe note and a refused mix
 * return. The contents of pot() are the shared state from which labels, buttons and candidates are
 * worked out again after a change.
 */
#include "alchemy/alchemy_ctrl_common.hpp"
#include "alchemy/alchemy_mix_sequence.hpp"
#include "alchemy/alchemy_pot_candidate_window.hpp"
#include "alchemy/alchemy_pot_free_window.hpp"
#include "alchemy/alchemy_pot_pieces.hpp"
#include "alchemy/ctrl_alchemy_pot_mix.hpp"
#include "alchemy/field_alchemy_pot.hpp"
#include "alchemy/renkin_data.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/input/game_input_manager.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/field_character_tab.hpp"
#include "save/item_utility.hpp"
#include "save/kx_save_data.hpp"
#include "save/party_item_data.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/lang/lang_func.hpp"
#include "ui/framework/back_ground_ui.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

using UIStatus = eAlchemyPotUIStatus;
using Press = AlchemyPotFreeWindow::FreePressBtn;
using FlowPress = FieldAlchemyPot::PressCommonButton;
using MessageWindowUtility::InputResult;
using Style = MessageWindow::Style;
using alchemy_ctrl::FlowButton;
using alchemy_ctrl::OpenMessage;
using alchemy_ctrl::SlideBackClose;

constexpr int kStartMessage = 810, kCheckTwo = 811, kCheckThree = 812;
constexpr int kSortMessage = 1260, kSortedByKind = 1261, kSortedByName = 1262;
constexpr int kByKind = 60403;
constexpr std::string_view kLockName = "kx.CtrlAlchemyPotFree";

void ReleaseEveryLock() { alchemy_ctrl::ReleaseLock(kLockName, true); }
void ReleaseOneLock(std::string_view name = kLockName) { alchemy_ctrl::ReleaseLock(name); }

/// The recipe that the pot's things make, or null.
const KX_RECIPE_INFO* CreationOf(const std::array<std::int16_t, 3>& buffer, int count) {
    const Ref<CRenkinRecipeInfo>& table = kx_renkin::RenkinRecipeInfo();
    // One thing in the pot, a table that is not there and a mixture that makes nothing all give
    // null, so callers cannot tell them apart.
    if (!table || count < 2) return nullptr;
    return table->GetCreationItem({buffer[0], buffer[1], buffer[2]}, count);
}

}  // namespace

CtrlAlchemyPotFree::CtrlAlchemyPotFree() = default;

CtrlAlchemyPotFree::CtrlAlchemyPotFree(Link<AlchemyPotFreeWindow> free_window,
                                       Link<AlchemyPotCandidateWindow> candidate_window, CtrlAlchemyPotRecipe* recipe,
                                       AlchemyPotScenePieces pieces)
    : pFreeWindow(std::move(free_window)),
      pCandidateWindow(std::move(candidate_window)),
      pCtrlRecipe(recipe),
      mix(std::make_unique<AlchemyMixSequence>(std::move(pieces))) {
    Resetmaterial();
}

// A controller destroyed while the mix question is still up would otherwise leave the input locked
// for whatever comes after it.
CtrlAlchemyPotFree::~CtrlAlchemyPotFree() { ReleaseNoColliderInput(); }

void CtrlAlchemyPotFree::ReleaseNoColliderInput() {
    // The flag is cleared as it is read, so one lock is undone once, although both
    // TermCheckAlchemy and the destructor come here.
    if (!std::exchange(noColliderInputLocked, false)) return;
    NoColliderInput::UnlockInput();
}

int CtrlAlchemyPotFree::MissCount() const { return mix ? mix->missCnt : 0; }

void CtrlAlchemyPotFree::InitCommand() {
    // A default-constructed controller has no sequence yet, and the steps use mix without a check,
    // so InitCommand must run before the first UpdateCommand.
    if (!mix) mix = std::make_unique<AlchemyMixSequence>();
    // Tabs, window and back button are slid out for the start message; InitMaterialSelect brings
    // them in again.
    alchemy_ctrl::SlideTabs(false);
    if (pFreeWindow) pFreeWindow->Close();
    SlideBackClose(false);
    // The version is the enum as a number: NoVersion and Version1, 0 and 1, give the small pot,
    // and Version2 and up the big one.
    const bool big = AlchemyPotUI::Version() >= 2;
    if (pFreeWindow) pFreeWindow->SetAlchemyPotInWindow(big);
    SetMaterialNumMax(big ? MATERIAL_NUM_POST_LVUP : MATERIAL_NUM_PRE_LVUP);
    mix->msgCnt = 0;
    mix->msgChanged = true;
    Go(St::InitFreeStartMessage);
    nextStatus = St::None;
}

eAlchemyPotUIStatus CtrlAlchemyPotFree::UpdateCommand() {
    // The close button is looked at before the step, so it ends free alchemy from whatever status
    // is running.
    if (FlowButton() == FlowPress::Close) {
        if (pFreeWindow) pFreeWindow->ClearTelop();
        AlchemyPotUI::SetAlchemyPotUIExit(AlchemyPotUI::AlchemyPotUIExit::Field);
        return UIStatus::Close;
    }
    Step();
    if (mix) mix->FollowIconAnchor();
    // A step that reaches Term hands termStatus over in the same call; until then None tells the
    // owner to keep calling.
    return freeStatus == St::Term ? termStatus : UIStatus::None;
}

// True means that the mixture makes something, even if the player may not know what. A completed
// recipe gives the item's real name, a known one the string for its hint level, and an unknown one
// the placeholder. False leaves the name empty.
bool CtrlAlchemyPotFree::GetAlchemyItemString(std::u16string& name) const {
    name.clear();
    const KX_RECIPE_INFO* recipe = CreationOf(pot().materialBuf, pot().materialNum);
    if (!recipe) return false;
    const CRenkinData& record = kx_main::SaveData().RenkinData;
    if (record.IsCompleteRenkin(recipe->no))
        name = MsgUtility::GetNameStringForItem(recipe->item);
    else if (record.CheckKnowRecipe(recipe->no))
        kx_renkin::GetRenkinRecipeString(name, recipe->hint_id[0], recipe->item, recipe->hint_level[0]);
    else
        name = MsgUtility::GetInvalidListItemString().value_or(u"");
    return true;
}

void CtrlAlchemyPotFree::GetMaterialBufString() {
    for (int slot = 0; slot < MATERIAL_BUF_SIZE; ++slot) {
        const int item_no = pot().materialBuf[slot];
        // Slots without an item get an empty string, so names from an earlier filling do not
        // linger.
        materialNameBuf[slot] = item_no > 0 ? MsgUtility::GetNameStringForItem(item_no) : std::u16string();
    }
}

void CtrlAlchemyPotFree::SetLabelAlchemyPotInWindow() {
    if (!pFreeWindow) return;
    GetMaterialBufString();
    std::u16string result;
    // GetAlchemyItemString fills result here and the next call shows it, so the two cannot change
    // places.
    pFreeWindow->SetLabelAlchemyPotInWindowPos(GetAlchemyItemString(result));
    pFreeWindow->SetLabelAlchemyPotInWindow(materialNameBuf, result, pot().materialNum);
    // A result that the bag could not take would cost the materials for nothing: the mix stays off.
    const KX_RECIPE_INFO* recipe = CreationOf(pot().materialBuf, pot().materialNum);
    // A mixture that makes nothing may still be tried: with two things and a null recipe the
    // button is on. With a recipe, the bag must have room for at least one of the result.
    pFreeWindow->SetEnableAlchemyBtn(pot().materialNum >= 2 && (!recipe || alchemy_mix::BagRoomFor(*recipe, 1) >= 1));
    pFreeWindow->SetCandidateBtn(pot().materialNum, pot().materialNumMax);
    // The count is kept because SetCandidateRecipe and the decision in UpdateCandidateSelect check
    // their indexes against it. With no candidates, the line below overrules what SetCandidateBtn
    // has just set.
    candidateNum = GetCandidateRecipe(candidateRecipeNo);
    if (candidateNum == 0) pFreeWindow->SetEnableCandidateBtn(false);
}

// Call this after the pot or the bag has changed, since nothing on the window follows them by
// itself.
void CtrlAlchemyPotFree::Refresh() {
    if (pFreeWindow) pFreeWindow->ChangeList();
    SetLabelAlchemyPotInWindow();
}

void CtrlAlchemyPotFree::Step() {
    // Sorting, the mix question, the animation, its messages, the camera's return and the question
    // about going on have no case in the switch below, so their statuses must be taken here.
    if (alchemy_ctrl::StepMixPhase(*this, freeStatus)) return;
    AlchemyPotFreeWindow* window = pFreeWindow.get();
    switch (freeStatus) {
        case St::InitFreeStartMessage:
        case St::UpdateFreeStartMessage:
        case St::TermFreeStartMessage: FreeStartMessage(); break;
        case St::InitMaterialSelect:
        case St::UpdateMaterialSelect:
        case St::TermMaterialSelect: MaterialSelect(); break;
        case St::InitCandidateSelect:
        case St::UpdateCandidateSelect:
        case St::TermCandidateSelect: CandidateSelect(); break;
        case St::InitUnfinishedRecipeNote:
        case St::UpdateUnfinishedRecipeNote:
        case St::TermUnfinishedRecipeNote: UnfinishedRecipeNote(); break;
        case St::Term:
            if (window) window->ClearTelop();
            break;
        default: break;
    }
}

void CtrlAlchemyPotFree::FreeStartMessage() {
    switch (freeStatus) {
        case St::InitFreeStartMessage:
            OpenMessage(kStartMessage);
            Go(St::UpdateFreeStartMessage);
            break;
        case St::UpdateFreeStartMessage:
            // Other results mean that the message has not been tapped away yet, and the status
            // stays for the next frame.
            if (MessageWindowUtility::GetInputResult() != InputResult::Window) break;
            Go(St::TermFreeStartMessage);
            nextStatus = St::InitMaterialSelect;
            break;
        case St::TermFreeStartMessage: Go(nextStatus); break;
        default: break;
    }
}

void CtrlAlchemyPotFree::MaterialSelect() {
    AlchemyPotFreeWindow* window = pFreeWindow.get();
    switch (freeStatus) {
        case St::InitMaterialSelect:
            // A refused mix keeps kCheckLock until the material choice is set up again. The flag
            // is needed because this status is also reached by ways that did not take the lock,
            // such as the start message.
            if (needUnlockInputForUpdateCheckAlchemy) {
                ReleaseOneLock(kCheckLock);
                needUnlockInputForUpdateCheckAlchemy = false;
            }
            alchemy_ctrl::SlideTabs(true);
            if (window) window->Open();
            if (pCandidateWindow) {
                pCandidateWindow->Close();
                pCandidateWindow->CloseDecideWindow();
            }
            SlideBackClose(true);
            // The candidate list may have refilled the pot and a sort may have reordered the bag,
            // so everything shown is worked out anew on entry.
            Refresh();
            Go(St::UpdateMaterialSelect);
            break;
        case St::UpdateMaterialSelect: UpdateMaterialSelect(); break;
        case St::TermMaterialSelect:
            ReleaseEveryLock();
            SlideBackClose(false);
            Go(nextStatus);
            break;
        default: break;
    }
}

void CtrlAlchemyPotFree::CandidateSelect() {
    AlchemyPotFreeWindow* window = pFreeWindow.get();
    switch (freeStatus) {
        case St::InitCandidateSelect: {
            // The list is made afresh from the present pot, and row indexes from here on refer to
            // this candidateRecipeNo.
            candidateNum = GetCandidateRecipe(candidateRecipeNo);
            if (window) window->SetListFlickAreaEnable(false);
            if (pCandidateWindow) {
                AlchemyPotCandidateWindow& candidates = *pCandidateWindow;
                candidates.SetDraggablePanel(candidateNum);
                candidates.ResetRadioBtnInfo();
                GetMaterialBufString();
                candidates.SetAlchemyPotInWindow(materialNameBuf, pot().materialNum);
                // At first row n shows candidate n. Scrolling breaks that pairing, which is why
                // row and index are separate arguments; a row beyond the last candidate is left
                // alone by SetCandidateRecipe.
                for (int row = 0; row < candidates.DrawCandidateNum(); ++row) SetCandidateRecipe(row, row);
                // The menu's backdrop rides with the list, in and out, so that the pot shows around it only.
                if (BackGroundUI::Instance() && candidates.windowInstance) {
                    BackGroundUI::set_BackGroundUITransformSync(candidates.windowInstance.get());
                    BackGroundUI::set_MoveSyncFlg(true);
                    BackGroundUI::MoveSync();
                    BackGroundUI::DispStart(true, BackGroundUI::DEFAULT_PREFAB_PATH);
                    // A backdrop shown for the first time forgets what it followed while it got ready.
                    if (!BackGroundUI::BackGroundUITransformSync()) {
                        BackGroundUI::set_BackGroundUITransformSync(candidates.windowInstance.get());
                        BackGroundUI::MoveSync();
                    }
                }
                candidates.Open();
            }
            alchemy_ctrl::SlideTabs(false);
            SlideBackClose(true);
            Go(St::UpdateCandidateSelect);
            break;
        }
        case St::UpdateCandidateSelect: {
            if (FlowButton() == FlowPress::Back) {
                ReleaseOneLock();
                if (pCandidateWindow) pCandidateWindow->Close();
                Go(St::InitMaterialSelect);
                break;
            }
            if (!pCandidateWindow) break;
            AlchemyPotCandidateWindow& candidates = *pCandidateWindow;
            candidates.UpdateItem([this] { OnUpScrollCandidate(); }, [this] { OnDownScrollCandidate(); });
            // Touching a candidate just opens the window that asks for a decision; the pot is not
            // changed before Decide.
            if (candidates.IsPressedCandidate()) candidates.OpenDecideWindow();
            if (candidates.PressBtn() != AlchemyPotCandidateWindow::CandidatePressBtn::Decide) break;
            candidates.set_PressBtn(AlchemyPotCandidateWindow::CandidatePressBtn::None);
            // Only a candidate that the list holds refills the pot: the spare rows carry indexes beyond it.
            const int chosen = candidates.SelectCandidateRecipeIndex();
            const Ref<CRenkinRecipeInfo>& table = kx_renkin::RenkinRecipeInfo();
            int position = -1;
            const KX_RECIPE_INFO* recipe = table && chosen >= 0 && chosen < candidateNum
                                               ? table->GetRecipeInfo(candidateRecipeNo[chosen], position)
                                               : nullptr;
            // The list stays up in this case, so the lock is lifted at once; otherwise the player
            // could touch nothing more.
            if (!recipe) {
                ReleaseOneLock(AlchemyPotCandidateWindow::kLockName);
                break;
            }
            // The pot is emptied first so that things already in it are not put in a second time.
            // With 5 in the pot and a recipe of 5, 9 and 0, the pot is cleared, 5 and 9 go in, and
            // the 0 is skipped as an unused slot.
            Resetmaterial();
            for (const std::int16_t material : recipe->material) {
                if (material > 0) PutInMaterial(material);
            }
            candidates.CloseDecideWindow();
            candidates.Close();
            Go(St::TermCandidateSelect);
            nextStatus = St::InitMaterialSelect;
            break;
        }
        case St::TermCandidateSelect:
            ReleaseOneLock(AlchemyPotCandidateWindow::kLockName);
            if (window) window->SetListFlickAreaEnable(true);
            SlideBackClose(false);
            Go(nextStatus);
            break;
        default: break;
    }
}

void CtrlAlchemyPotFree::UnfinishedRecipeNote() {
    AlchemyPotFreeWindow* window = pFreeWindow.get();
    switch (freeStatus) {
        case St::InitUnfinishedRecipeNote:
            if (!pCtrlRecipe) {
                Go(St::InitMaterialSelect);
                break;
            }
            // The recipe controller runs inside this one. It is told where it was entered from
            // before InitCommand starts it, and a missing controller has already sent the flow
            // back to the material choice.
            pCtrlRecipe->SetEntrance(CtrlAlchemyPotRecipe::RecipeEntrance::Free);
            pCtrlRecipe->InitCommand();
            if (window) window->SetListFlickAreaEnable(false);
            Go(St::UpdateUnfinishedRecipeNote);
            break;
        case St::UpdateUnfinishedRecipeNote:
            // The status that this returns is not used: the end of the note is learned from
            // IsEndRecipeFromFree, and this controller then picks the next status itself.
            pCtrlRecipe->UpdateCommand();
            if (!pCtrlRecipe->IsEndRecipeFromFree()) break;
            if (window) window->Open();
            Go(St::TermUnfinishedRecipeNote);
            nextStatus = St::InitMaterialSelect;
            break;
        case St::TermUnfinishedRecipeNote:
            if (window) window->SetListFlickAreaEnable(true);
            Go(nextStatus);
            break;
        default: break;
    }
}

void CtrlAlchemyPotFree::Sort() {
    AlchemyPotFreeWindow* window = pFreeWindow.get();
    switch (freeStatus) {
        case St::InitSort:
            alchemy_ctrl::OpenSortQuestion(kSortMessage, kByKind);
            if (window) {
                // What is cleared, dimmed or switched off here is put back in TermSort, so a new
                // line in one needs its counterpart in the other.
                window->ClearTelop();
                window->LightCursor(false, pot().materialNum);
                window->SetEnable(false);
                window->SetListFlickAreaEnable(false);
            }
            SlideBackClose(false);
            mix->Pieces().EnableColor(false);
            alchemy_ctrl::EnableBagTab(false);
            Go(St::UpdateSort);
            break;
        case St::UpdateSort:
            alchemy_ctrl::StepSortAnswer(
                freeStatus, nextStatus, St::InitMaterialSelect, kSortedByKind, kSortedByName,
                [](alchemy_ctrl::SortAnswer answer) {
                    // Left sorts by kind, and the other answer that is passed on sorts by name.
                    ItemUtility::HUKURO_SEIRI_EXE(answer == alchemy_ctrl::SortAnswer::Left ? HUKURO_SEIRI_CATEGORY
                                                                                           : HUKURO_SEIRI_NAME);
                },
                // The list is read again in the next step with the cursor on the thing that it was on.
                [window] {
                    if (window) window->SortedItem();
                });
            break;
        case St::TermSort:
            if (window) {
                window->SetEnable(true);
                // ClearTelop emptied the line when the question opened, so the last text is set
                // again.
                window->SetTelop(window->LastTelopString());
                window->LightCursor(true, pot().materialNum);
                window->SetListFlickAreaEnable(true);
            }
            mix->Pieces().EnableColor(true);
            alchemy_ctrl::EnableBagTab(true);
            SlideBackClose(true);
            // The sort has changed the order of the bag, so the list and the labels are brought up
            // to date before the next status.
            Refresh();
            Go(nextStatus);
            break;
        default: break;
    }
}

void CtrlAlchemyPotFree::CheckAlchemy() {
    AlchemyPotFreeWindow* window = pFreeWindow.get();
    switch (freeStatus) {
        case St::InitCheckAlchemy: {
            SlideBackClose(false);
            if (window) {
                window->PlayTelop(false);
                window->SetEnable(false);
                window->LightCursor(false, pot().materialNum);
            }
            // Nothing but the question may take a touch until it is answered.
            if (!noColliderInputLocked) NoColliderInput::LockInput();
            // One flag stands for one lock. Taking a second while it is set would leave one over,
            // since ReleaseNoColliderInput unlocks once.
            noColliderInputLocked = true;
            mix->Pieces().EnableColor(false);
            alchemy_ctrl::EnableBagTab(false);
            // The item numbers are set before the message opens. Two things fill slots 0 and 1 and
            // go with kCheckTwo; three fill slots 0 to 2 and go with kCheckThree.
            for (int slot = 0; slot < pot().materialNum; ++slot)
                MessageWindowUtility::SetGameItemNo(slot, pot().materialBuf[slot]);
            OpenMessage(pot().materialNum >= 3 ? kCheckThree : kCheckTwo, Style::MessageWithSelect2);
            needUnlockInputForUpdateCheckAlchemy = false;
            Go(St::UpdateCheckAlchemy);
            break;
        }
        case St::UpdateCheckAlchemy: {
            const InputResult answer = MessageWindowUtility::GetInputResult();
            if (answer != InputResult::Yes && answer != InputResult::No) break;
            // This lock bridges the gap between the answer and the next screen.
            // InitAlchemyAnimation lifts it after Yes, InitMaterialSelect after No.
            engine::UICamera::LockInput(kCheckLock);
            if (answer == InputResult::No) {
                needUnlockInputForUpdateCheckAlchemy = true;
                if (window) window->PlayTelop(true);
                nextStatus = St::InitMaterialSelect;
            } else {
                nextStatus = St::InitAlchemyAnimation;
            }
            if (window) window->SetEnable(true);
            Go(St::TermCheckAlchemy);
            break;
        }
        case St::TermCheckAlchemy:
            if (window) window->LightCursor(true, pot().materialNum);
            mix->Pieces().EnableColor(true);
            alchemy_ctrl::EnableBagTab(true);
            // The question's own lock is given up after kCheckLock has been taken, so there is no
            // frame in between in which a touch gets through.
            ReleaseNoColliderInput();
            Go(nextStatus);
            break;
        default: break;
    }
}

void CtrlAlchemyPotFree::AlchemyAnimation() {
    AlchemyPotFreeWindow* window = pFreeWindow.get();
    switch (freeStatus) {
        case St::InitAlchemyAnimation:
            ReleaseOneLock(kCheckLock);
            if (window) window->Close();
            alchemy_ctrl::SlideTabs(false);
            // The recipe is copied, so the sequence does not depend on the pot's contents staying
            // as they are. A mixture that makes nothing clears the copy and is passed on as null.
            if (const KX_RECIPE_INFO* made = CreationOf(pot().materialBuf, pot().materialNum))
                createRecipe = *made;
            else
                createRecipe.reset();
            mix->InitAlchemyAnimationFunc(AlchemyMixSequence::Mode::Free, createRecipe ? &*createRecipe : nullptr, 1);
            Go(St::UpdateAlchemyAnimation);
            break;
        case St::UpdateAlchemyAnimation:
            // A made item goes on to its messages, while a failure skips them and goes straight to
            // the camera's return. Other outcomes leave the animation running.
            switch (mix->UpdateAlchemyAnimationFunc()) {
                case AlchemyMixSequence::Outcome::Made:
                    Go(St::TermAlchemyAnimation);
                    nextStatus = St::InitAfterMessage;
                    break;
                case AlchemyMixSequence::Outcome::Failed:
                    Go(St::TermAlchemyAnimation);
                    nextStatus = St::InitAlchemyCameraReverse;
                    break;
                default: break;
            }
            break;
        case St::TermAlchemyAnimation:
            mix->TermAlchemyAnimationFunc();
            if (window) window->ChangeList();
            Go(nextStatus);
            break;
        default: break;
    }
}

void CtrlAlchemyPotFree::AfterMessage() {
    switch (freeStatus) {
        case St::InitAfterMessage: Go(St::UpdateAfterMessage); break;
        case St::UpdateAfterMessage:
            if (!mix->MessageAfterAlchemy()) break;
            // The item stays in view and the pot keeps its contents until the last message is
            // through.
            mix->HideItem();
            Resetmaterial();
            SetLabelAlchemyPotInWindow();
            Go(St::TermAfterMessage);
            nextStatus = St::InitAlchemyCameraReverse;
            break;
        case St::TermAfterMessage: Go(nextStatus); break;
        default: break;
    }
}

void CtrlAlchemyPotFree::AlchemyCameraReverse() {
    alchemy_ctrl::StepCameraReverse(
        freeStatus, nextStatus, *mix,
        [this] {
            // A failed mix has not passed through AfterMessage, so its materials are still in the
            // pot and are removed here. After a success this finds the pot already empty.
            Resetmaterial();
            Refresh();
            // After a miss the mode starts over with its opening message; otherwise the player is
            // asked whether to go on.
            return mix->missCnt > 0 ? St::InitFreeStartMessage : St::InitCheckContinue;
        },
        [] {});
}

void CtrlAlchemyPotFree::CheckContinue() {
    // termStatus is passed along because UpdateCommand hands it to the owner once the status
    // becomes Term.
    alchemy_ctrl::StepCheckContinue(freeStatus, nextStatus, termStatus, St::InitFreeStartMessage);
}

void CtrlAlchemyPotFree::SetCandidateRecipe(int row, int index) {
    const Ref<CRenkinRecipeInfo>& table = kx_renkin::RenkinRecipeInfo();
    // An index outside the list leaves the row as it is, so the scroll callbacks may ask beyond
    // either end. At ScrollItemNum 0, scrolling up asks for candidate -1 and nothing happens.
    if (!pCandidateWindow || !table || index < 0 || index >= candidateNum) return;
    int position = -1;
    const KX_RECIPE_INFO* recipe = table->GetRecipeInfo(candidateRecipeNo[index], position);
    if (!recipe) return;
    // A reused row may still be dimmed from its former candidate, so it is enabled before the new
    // texts and colours go in and gets its real state after them.
    pCandidateWindow->SetCandidateRecipeEnable(row, true);
    std::array<std::u16string, 3> names;
    std::array<Color, 3> colors;
    std::u16string result;
    Color resultColor;
    AlchemyPotUI::GetRecipeMaterialName(names, *recipe);
    AlchemyPotUI::GetRecipeMaterialColor(colors, *recipe);
    AlchemyPotUI::GetRecipeResultName(result, *recipe);
    AlchemyPotUI::GetRecipeResultColor(resultColor, *recipe);
    bool enable = AlchemyPotUI::GetAlchemyEnableBelowVersion1(*recipe);
    // A row is usable if each of its materials is shown in pure white; an unknown one or one the
    // bag is short of has another colour. For 5, 9 and 0 with 9 in red, slot 2 passes as empty,
    // slot 1 fails and the row goes off. The comparison is exact, so a changed white would switch
    // rows off.
    for (int k = 0; k < 3; ++k) enable &= recipe->material[k] <= 0 || colors[k] == Color{1.0f, 1.0f, 1.0f, 1.0f};
    pCandidateWindow->SetCandidateRecipe(row, pot().materialNum, pot().materialBuf, recipe->material[0],
                                         recipe->material[1], recipe->material[2], names, colors, result, resultColor);
    pCandidateWindow->SetCandidateRecipeEnable(row, enable);
}

void CtrlAlchemyPotFree::OnUpScrollCandidate() {
    // The row at the lower end is used again for the candidate just above the visible ones: at
    // ScrollItemNum 3 it gets candidate 2.
    if (pCandidateWindow) SetCandidateRecipe(pCandidateWindow->DownItemIndex(), pCandidateWindow->ScrollItemNum() - 1);
}

void CtrlAlchemyPotFree::OnDownScrollCandidate() {
    if (pCandidateWindow)
        SetCandidateRecipe(pCandidateWindow->UpItemIndex(),
                           pCandidateWindow->ScrollItemNum() + AlchemyPotCandidateWindow::INIT_LIST_ITEM_NUM);
}

void CtrlAlchemyPotFree::UpdateMaterialSelect() {
    AlchemyPotFreeWindow* window = pFreeWindow.get();
    const int item_no = window ? window->GetItemCursorOn() : 0;
    if (FlowButton() == FlowPress::Back) {
        // Back undoes one thing at a time and leaves the mode when the pot is empty: with three
        // things in, the fourth press returns to the top window.
        if (IsEmptyInAlchemyPot()) {
            termStatus = UIStatus::InitTop;
            Go(St::Term);
            return;
        }
        ReleaseOneLock();
        // The pot is known to hold something here, so the index of the last thing cannot be -1.
        RemoveMaterialAt(pot().materialNum - 1);
        Refresh();
        return;
    }
    if (!window) return;
    const Press press = window->PressBtn();
    switch (press) {
        case Press::ActivateRadioBtn:
            // The press is taken back as it is handled, or the same touch would act again in the
            // next frame.
            window->set_PressBtn(Press::None);
            PutInMaterial(item_no);
            Refresh();
            break;
        case Press::Material1:
        case Press::Material2:
        case Press::Material3:
            window->set_PressBtn(Press::None);
            // Material1 to Material3 must stay consecutive in the enum, as their distance is the
            // slot: Material3 gives 2.
            RemoveMaterialAt(static_cast<int>(press) - static_cast<int>(Press::Material1));
            Refresh();
            break;
        case Press::Alchemy:
            window->set_PressBtn(Press::None);
            Go(St::TermMaterialSelect);
            nextStatus = St::InitCheckAlchemy;
            break;
        case Press::Candidate:
            window->set_PressBtn(Press::None);
            // The candidate list and the recipe note take the window's place, so it closes for
            // them. The mix question and the sort leave it open and dim it.
            window->Close();
            Go(St::TermMaterialSelect);
            nextStatus = St::InitCandidateSelect;
            break;
        case Press::Unfinished:
            window->set_PressBtn(Press::None);
            window->Close();
            Go(St::TermMaterialSelect);
            nextStatus = St::InitUnfinishedRecipeNote;
            break;
        case Press::Sort:
            window->set_PressBtn(Press::None);
            Go(St::TermMaterialSelect);
            nextStatus = St::InitSort;
            break;
        default: break;
    }
}

}  // namespace kx
