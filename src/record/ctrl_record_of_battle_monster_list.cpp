/*
 * Runs the monster pages of the record of battle as a state machine that UpdateCommand advances by
 * one state a call. Pages mostly follow an Init, Update, Term pattern: Init fills and opens
 * windows, Update polls button presses, and Term tidies up and goes to nextStatus, which must be
 * set before a Term state is entered. The category, habitat and lineage pages filter the shared
 * bestiary from mons_dic into its display list, and the monster list and detail page then address
 * monsters by their index in that list. putMons is such an index, so it has meaning only until the
 * display list is built again. monsterListBackStatus remembers which page led to the monster list,
 * both for Back and for rebuilding the same selection after a sort.
 */
#include "record/ctrl_record_of_battle_monster_list.hpp"

#include "app/mloop.hpp"
#include "app/resource_unloader.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/field_small_types.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "record/field_record_of_battle.hpp"
#include "record/mons_dic.hpp"
#include "record/record_of_battle_3d_camera.hpp"
#include "record/record_of_battle_habitat_list_window.hpp"
#include "record/record_of_battle_monster_detail_window.hpp"
#include "record/record_of_battle_monster_list_window.hpp"
#include "record/record_of_battle_monster_model.hpp"
#include "sound/front/gui_sound.hpp"
#include "text/lang/lang_func.hpp"
#include "ui/framework/ux_camera_2d_control.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {

namespace {

using Press = nsRecordOfBattle::MonsterListPressBtnc;
using Answer = MessageWindowUtility::InputResult;
using Style = MessageWindowUtility::Style;

// Bounds both the entries EntryDispList picks and the buffer that receives the units of a habitat.
constexpr int kMaxPicked = 512;
// Locking and unlocking the input must use this same name, in StepUpdateComplete as well as in
// TermCommand.
constexpr std::string_view kLockName = "CtrlRecordOfBattleMonsterList";

// Prefers the scene of the menu's command environment and falls back to the main scene, so callers
// get a reference without a null check.
kxCScene& Scene() {
    kxCScene* const scene = kx_menu::GetCmdEnvInfo().GetScene();
    return scene ? *scene : mloop::GetMainScene();
}

// Reads the Back or Close press kept by the field flow. Without a flow it reports None, so the
// pages simply stay.
PressCommonButton CommonPress() {
    const Link<FieldRecordOfBattle> flow = FieldRecordOfBattle::Get();
    return flow ? flow->PressBtn() : PressCommonButton::None;
}

// The press is held in the flow and only polled here, so a step that acts on Back clears it first.
// Otherwise the page entered next could read the same press and go back once more.
void ClearCommonPress() {
    if (const Link<FieldRecordOfBattle> flow = FieldRecordOfBattle::Get()) flow->set_PressBtn(PressCommonButton::None);
}

}  // namespace

// Only stores the links. The windows, the camera and the model may each be null, which is why
// every use tests them first. InitCommand must run before UpdateCommand: until then the status is
// None, which UpdateCommand leaves unchanged.
CtrlRecordOfBattleMonsterList::CtrlRecordOfBattleMonsterList(
    RecordOfBattleMonsterListWindow* monsterList, RecordOfBattleHabitatListWindow* habitatList,
    RecordOfBattleLineageListWindow* lineageList, RecordOfBattleMonsterListTopWindow* topWindow,
    RecordOfBattleMonsterDetailWindow* detailWindow, FieldBackCloseButtonWindow* backClose,
    RecordOfBattleMonsterModel* model, RecordOfBattle3dCamera* modelCamera)
    : pMonsterListWindow(monsterList),
      pHabitatListWindow(habitatList),
      pLineageListWindow(lineageList),
      pMonsterListTopWindow(topWindow),
      pMonsterDetailWindow(detailWindow),
      pBackCloseBtn(backClose),
      pRecordOfBattlePot3dCamera(modelCamera),
      pMonsterModel(model) {}

// Resets the state for a new visit. The first page is normally the category choice; when the
// bestiary's operation is OPERATION_EVENT, the completion messages come first.
void CtrlRecordOfBattleMonsterList::InitCommand() {
    if (pMonsterListTopWindow) {
        pMonsterListTopWindow->Open();
        pMonsterListTopWindow->TweenKillKindsLabel(true);
        const CSudueMonsterList* const bestiary = mons_dic::SudueMonsterList();
        pMonsterListTopWindow->TweenHabitatBtn(bestiary && bestiary->mUseWorldMap);
    }
    monsterListBackStatus = Status::None;
    lastCameraDepth = -1.0f;
    putMons = -1;
    const CSudueMonsterList* const list = mons_dic::SudueMonsterList();
    monsterListStatus = list && list->mOperation == CSudueMonsterList::OPERATION_EVENT ? Status::InitComplete
                                                                                       : Status::InitCategorySelect;
    nextStatus = Status::None;
    if (pMonsterModel) pMonsterModel->Init();
}

void CtrlRecordOfBattleMonsterList::TermCommand() {
    // The pages can be left while a jingle still plays, for Close is taken in every state. The
    // lock is therefore released here too, or the input would stay locked after the screen is
    // gone.
    if (jingleLock) engine::UICamera::UnlockInput(kLockName);
    jingleLock = false;
    if (pMonsterModel) pMonsterModel->Destroy();
    // Comes after Destroy, so that the model has been given up before resources are unloaded.
    ResourceUnloader::CallDirect();
}

float CtrlRecordOfBattleMonsterList::RotateLimit(float rot) const {
    // Without a model the unit is 0, which is not among the limited units, so the angle comes back
    // unchanged.
    const int unit = pMonsterModel ? pMonsterModel->uniqueId() : 0;
    if (std::ranges::find(kRotationLimitedUnits, unit) == kRotationLimitedUnits.end()) return rot;
    return std::clamp(rot, -SPECIFIC_ROTATION_LIMIT, SPECIFIC_ROTATION_LIMIT);
}

void CtrlRecordOfBattleMonsterList::RemoveModel() {
    if (pMonsterModel) pMonsterModel->Remove();
}

void CtrlRecordOfBattleMonsterList::StepModel() {
    if (!pMonsterModel) return;
    using Step = RecordOfBattleMonsterModel::CreationStep;
    // The model keeps its own creation step, and each call here makes just the one request that
    // fits it, which spreads the loading over several frames. putMons is read only in the NONE
    // step, so changing it does not affect a model already under way; StepDisplay therefore calls
    // RemoveModel before it moves putMons.
    switch (pMonsterModel->GetCreationStep()) {
        case Step::NONE: {
            const CSudueMonsterList* const bestiary = mons_dic::SudueMonsterList();
            const int shown = bestiary ? std::clamp(bestiary->mDispNum, 0, engine::Count(bestiary->mpDispList)) : 0;
            // Covers putMons still at -1 as well as an empty or shortened display list; no model
            // is requested then.
            if (putMons < 0 || putMons >= shown) return;
            const int unit = bestiary->mpDispList[static_cast<size_t>(putMons)].unique_id;
            const MONSTER_DATA* const record = kx_battle_data::btlMonsterID().GetData(unit);
            pMonsterModel->Entry(std::string(kModelFolder) + (record ? record->szCHRFileName : std::string()), unit);
            break;
        }
        case Step::INITED: pMonsterModel->LoadAsync(); break;
        case Step::LOAD: pMonsterModel->WaitLoad(); break;
        case Step::LOADED: pMonsterModel->Create(); break;
        default: break;
    }
}

// Also serves as the page number of the detail page: the count of defeated entries in front of an
// index. With kills of 3, 0, 1 and 5, the entry at index 3 gives max = 3 and a result of 2, the
// undefeated entry being skipped.
int CtrlRecordOfBattleMonsterList::CountMonsKill(int max) {
    if (max < 1) return 0;
    const CSudueMonsterList* const bestiary = mons_dic::SudueMonsterList();
    if (!bestiary) return 0;
    int count = 0;
    // mDispNum is held within the real size of the list, so neither a negative nor an oversized
    // count can lead the loop outside it.
    const int shown = std::clamp(bestiary->mDispNum, 0, engine::Count(bestiary->mpDispList));
    for (int i = 0; i < max && i < shown; ++i)
        if (bestiary->mpDispList[static_cast<size_t>(i)].kill >= 1) ++count;
    return count;
}

int CtrlRecordOfBattleMonsterList::GetMonsKillNum() const {
    const CSudueMonsterList* const bestiary = mons_dic::SudueMonsterList();
    return bestiary ? CountMonsKill(bestiary->mDispNum) : 0;
}

template <class Keep>
int CtrlRecordOfBattleMonsterList::EntryDispList(Keep keep) {
    CSudueMonsterList* const bestiary = mons_dic::SudueMonsterList();
    if (!bestiary) return 0;
    bestiary->CreateSortList(pMonsterListWindow ? pMonsterListWindow->SortType() : 0);
    const int sorted = std::clamp(bestiary->mSortNum, 0, engine::Count(bestiary->mpSortList));
    std::vector<SUBDUE_MONSTER_LIST> picked;
    for (int i = 0; i < sorted && engine::Count(picked) < kMaxPicked; ++i)
        if (keep(bestiary->mpSortList[static_cast<size_t>(i)]))
            picked.push_back(bestiary->mpSortList[static_cast<size_t>(i)]);
    mons_dic::EntryMonsterSelect(*bestiary, picked, engine::Count(picked));
    // Has to follow EntryMonsterSelect, because GetMonsKillNum counts over the display list.
    // monsSelectKillNum always belongs to the latest selection, while the callers keep the result
    // for their own category.
    monsSelectKillNum = GetMonsKillNum();
    return monsSelectKillNum;
}

void CtrlRecordOfBattleMonsterList::SetupAllMonsterDispList() {
    allMonsKillNum = EntryDispList([](const SUBDUE_MONSTER_LIST&) { return true; });
}

void CtrlRecordOfBattleMonsterList::SetupHabitatMonsterDispList() {
    // The selected line is translated to an area code, which is also stored in the bestiary as the
    // current map position. Without a habitat window the area is 0.
    const int area = pHabitatListWindow ? pHabitatListWindow->GetAreaCode(pHabitatListWindow->GetSelectIndex()) : 0;
    if (CSudueMonsterList* const bestiary = mons_dic::SudueMonsterList()) bestiary->mMapCurPos = area;
    std::vector<int16_t> units(kMaxPicked, -1);
    const int found =
        std::clamp(kx_battle_data::btlMonsterHabitat().GetHabitatByArea(area, units, kMaxPicked), 0, kMaxPicked);
    // Cuts off the unused -1 entries, so the filter below compares only with units that were
    // really found. If none were found, the display list becomes empty.
    units.resize(static_cast<size_t>(found));
    habitatMonsKillNum = EntryDispList([&units](const SUBDUE_MONSTER_LIST& monster) {
        return std::ranges::find(units, monster.unique_id) != units.end();
    });
}

void CtrlRecordOfBattleMonsterList::SetupLineageMonsterDispList() {
    // The selected line is not itself the family: GetMonsterType translates it into the value that
    // is compared with `inherited`.
    const int family = mons_dic::GetMonsterType(pLineageListWindow ? pLineageListWindow->GetSelectIndex() : 0);
    lineageMonsKillNum =
        EntryDispList([family](const SUBDUE_MONSTER_LIST& monster) { return monster.inherited == family; });
}

void CtrlRecordOfBattleMonsterList::SlideBackClose(bool in) {
    // Moves the buttons only once their window has been created.
    if (pBackCloseBtn && pBackCloseBtn->IsCreateWindow) pBackCloseBtn->MoveWindow(in);
}

int CtrlRecordOfBattleMonsterList::UpdateCommand() {
    // Tested before the state switch, so Close works on every page, including the sort dialog and
    // the completion messages. The current state gets no step in that frame.
    if (CommonPress() == PressCommonButton::Close) {
        RecordOfBattleUI::SetRecordOfBattleUIExit(nsRecordOfBattle::RecordOfBattleUIExit::Field);
        return static_cast<int>(UIStatus::Close);
    }
    switch (monsterListStatus) {
        case Status::InitComplete:
            // Prepares the category page behind the messages. This call itself ends by going to
            // UpdateCategorySelect, so the Go(UpdateComplete) below must come after it to take
            // effect. It is also why the completion later leads to UpdateCategorySelect and not to
            // its Init state.
            StepInitCategorySelect();
            MessageWindowUtility::Open(kCompleteMsg1, Style::MessageClick, MessageWindowUtility::Position::Upper, true,
                                       true);
            MessageWindowUtility::FadeBgWithRevert(false);
            if (CSudueMonsterList* const list = mons_dic::SudueMonsterList())
                list->mEventMsgProgress = CSudueMonsterList::EVENT_MSG_1_WRITE;
            Go(Status::UpdateComplete);
            break;
        case Status::UpdateComplete: StepUpdateComplete(); break;
        case Status::TermComplete:
            MessageWindowUtility::FadeBgWithRevert(true);
            Go(nextStatus);
            break;
        case Status::InitCategorySelect: StepInitCategorySelect(); break;
        case Status::UpdateCategorySelect: StepUpdateCategorySelect(); break;
        case Status::TermCategorySelect:
            // Recorded when the category page is left, so Back from the list of all monsters
            // returns here. The Term states of the habitat and lineage pages replace it with their
            // own Init state.
            monsterListBackStatus = Status::InitCategorySelect;
            Go(nextStatus);
            break;
        case Status::InitMonsterSelectAll:
            // The display list must be built before SetMonsterList is called on the window. This
            // state exists apart from InitMonsterSelect so that returning from the detail page or
            // a sort can reopen the list without choosing all monsters again.
            SetupAllMonsterDispList();
            // Gives 61000 + 737 = 61737. The number is kept because the detail page shows the same
            // subtitle.
            subTitleMsgId = kCommonMsgBase + MSG_ID_SUBTITLE_ALL_MONSTER;
            if (pMonsterListWindow) {
                pMonsterListWindow->SetSubTitleLabel(subTitleMsgId);
                pMonsterListWindow->set_RecordCursorCategory(RecordOfBattleMonsterListWindow::kCategoryAll);
                pMonsterListWindow->SetMonsterList();
            }
            Go(Status::InitMonsterSelect);
            break;
        case Status::InitMonsterSelect: StepInitMonsterSelect(); break;
        case Status::UpdateMonsterSelect: StepUpdateMonsterSelect(); break;
        case Status::TermMonsterSelect: Go(nextStatus); break;
        case Status::InitHabitatSelect: StepInitHabitatSelect(); break;
        case Status::UpdateHabitatSelect: StepUpdateHabitatSelect(); break;
        case Status::TermHabitatSelect:
            monsterListBackStatus = Status::InitHabitatSelect;
            Go(nextStatus);
            break;
        case Status::InitLineageSelect: StepInitLineageSelect(); break;
        case Status::UpdateLineageSelect: StepUpdateLineageSelect(); break;
        case Status::TermLineageSelect:
            monsterListBackStatus = Status::InitLineageSelect;
            Go(nextStatus);
            break;
        case Status::InitViewDetailPage: StepInitViewDetailPage(); break;
        case Status::UpdateViewDetailPage:
            // Loading goes on beside the input, so the page can be turned or left before the model
            // is finished.
            StepModel();
            StepDisplay();
            break;
        case Status::TermViewDetailPage:
            if (pRecordOfBattlePot3dCamera) {
                pRecordOfBattlePot3dCamera->SetCameraDepth(lastCameraDepth);
                // The page's camera has no sky to clear to: it is off until the page comes again.
                pRecordOfBattlePot3dCamera->SetCameraClearFlags(engine::ClearMode::SolidColor);
                pRecordOfBattlePot3dCamera->SetActive(false);
            }
            Go(nextStatus);
            break;
        case Status::InitSort: StepInitSort(); break;
        case Status::UpdateSort: StepUpdateSort(); break;
        case Status::TermSort:
            MessageWindowUtility::FadeBgWithRevert(true);
            SlideBackClose(true);
            Go(nextStatus);
            break;
        // termStatus is set when Back is pressed on the category page, and its non-zero value
        // tells the screen to change page.
        case Status::Term: return static_cast<int>(termStatus);
        default: break;
    }
    return 0;
}

void CtrlRecordOfBattleMonsterList::StepUpdateComplete() {
    CSudueMonsterList* const list = mons_dic::SudueMonsterList();
    if (!list) {
        nextStatus = Status::UpdateCategorySelect;
        Go(Status::TermComplete);
        return;
    }
    // A reference into the bestiary, so the progress is kept there and not in this object. It runs
    // 1_WRITE, 1_ME, 1_BUTTON, 2_WRITE, 2_ME, 2_BUTTON, 3_BUTTON, END.
    int& progress = list->mEventMsgProgress;
    using Msg = CSudueMonsterList;
    // Handles the end of a jingle: the next message is added, the background music returns and the
    // input is unlocked. It stands before the block that starts a jingle, so a jingle is first
    // asked whether it has ended in the frame after its start.
    if (!GUISound::MonitorMe() && (progress == Msg::EVENT_MSG_1_ME || progress == Msg::EVENT_MSG_2_ME)) {
        const bool first = progress == Msg::EVENT_MSG_1_ME;
        progress = first ? Msg::EVENT_MSG_1_BUTTON : Msg::EVENT_MSG_2_BUTTON;
        MessageWindowUtility::AddMessage(first ? kCompleteMsg2 : kCompleteMsg3);
        Scene().InitSeMe();
        Scene().PlayBGM(0, -1);
        if (jingleLock) engine::UICamera::UnlockInput(kLockName);
        jingleLock = false;
    }
    // Waits until the message window is open before the music stops and the jingle begins. The
    // input stays locked for the length of the jingle, so it cannot be clicked away.
    if (!MessageWindowUtility::IsWindowClosed() &&
        (progress == Msg::EVENT_MSG_1_WRITE || progress == Msg::EVENT_MSG_2_WRITE)) {
        const bool first = progress == Msg::EVENT_MSG_1_WRITE;
        progress = first ? Msg::EVENT_MSG_1_ME : Msg::EVENT_MSG_2_ME;
        Scene().StopBGM();
        Scene().StopEnvBGM();
        GUISound::PlayMe(first ? kCompleteJingle1 : kCompleteJingle2, true);
        engine::UICamera::LockInput(kLockName);
        jingleLock = true;
    }
    // A click counts only in a BUTTON state; during WRITE or ME it matches no branch and is
    // dropped. The first starts the second jingle, the next moves on to 3_BUTTON, and the one
    // after that ends the messages.
    if (MessageWindowUtility::GetInputResult() == Answer::Window) {
        if (progress == Msg::EVENT_MSG_1_BUTTON) {
            progress = Msg::EVENT_MSG_2_WRITE;
        } else if (progress == Msg::EVENT_MSG_2_BUTTON) {
            progress = Msg::EVENT_MSG_3_BUTTON;
        } else if (progress == Msg::EVENT_MSG_3_BUTTON) {
            progress = Msg::EVENT_MSG_END;
            nextStatus = Status::UpdateCategorySelect;
            Go(Status::TermComplete);
        }
    }
}

void CtrlRecordOfBattleMonsterList::StepInitCategorySelect() {
    if (pMonsterListWindow) {
        pMonsterListWindow->Close();
        pMonsterListWindow->ResetDispBtnStyle();
    }
    if (pLineageListWindow) {
        pLineageListWindow->Close();
        pLineageListWindow->ResetDispBtnStyle();
    }
    if (pHabitatListWindow) {
        pHabitatListWindow->Close();
        pHabitatListWindow->ResetDispBtnStyle();
    }
    if (pMonsterListTopWindow) pMonsterListTopWindow->OpenTopBtn();
    if (pMonsterListTopWindow) pMonsterListTopWindow->TweenKillKindsLabel(false);
    // Must precede SetKillKindsNum, since it computes allMonsKillNum. It also replaces a habitat
    // or lineage selection left in the display list.
    SetupAllMonsterDispList();
    if (pMonsterListTopWindow) {
        pMonsterListTopWindow->SetKillKindsNum(allMonsKillNum);
        pMonsterListTopWindow->ActiveTitleLabel(true);
    }
    Go(Status::UpdateCategorySelect);
}

void CtrlRecordOfBattleMonsterList::StepUpdateCategorySelect() {
    bool leave = false;
    if (CommonPress() == PressCommonButton::Back) {
        ClearCommonPress();
        termStatus = UIStatus::InitTop;
        nextStatus = Status::Term;
        leave = true;
    }
    if (pMonsterListTopWindow) {
        // Read after Back, so a category button pressed in the same frame overwrites nextStatus
        // and wins.
        switch (pMonsterListTopWindow->PressBtn()) {
            case Press::AllMonster:
                nextStatus = Status::InitMonsterSelectAll;
                leave = true;
                break;
            case Press::Habitat:
                nextStatus = Status::InitHabitatSelect;
                leave = true;
                break;
            case Press::Lineage:
                nextStatus = Status::InitLineageSelect;
                leave = true;
                break;
            default: break;
        }
    }
    if (leave) Go(Status::TermCategorySelect);
}

void CtrlRecordOfBattleMonsterList::StepInitMonsterSelect() {
    if (pMonsterListWindow) {
        pMonsterListWindow->Open();
        pMonsterListWindow->UpdateDispBtnState();
    }
    if (pMonsterListTopWindow) {
        pMonsterListTopWindow->TweenKillKindsLabel(false);
        // Shows the defeated kinds of the current selection, not those of the whole bestiary.
        pMonsterListTopWindow->SetKillKindsNum(monsSelectKillNum);
        pMonsterListTopWindow->ActiveTitleLabel(true);
        pMonsterListTopWindow->CloseTopBtn();
    }
    if (pLineageListWindow) pLineageListWindow->Close();
    if (pHabitatListWindow) pHabitatListWindow->Close();
    Go(Status::UpdateMonsterSelect);
}

void CtrlRecordOfBattleMonsterList::StepUpdateMonsterSelect() {
    if (CommonPress() == PressCommonButton::Back) {
        ClearCommonPress();
        // Returns to the page that led here: the categories, the habitat list or the lineage list.
        // A sort or a visit to the detail page leaves this value untouched.
        nextStatus = monsterListBackStatus;
        Go(Status::TermMonsterSelect);
        return;
    }
    if (!pMonsterListWindow) return;
    switch (pMonsterListWindow->PressBtn()) {
        case Press::Select:
            pMonsterListWindow->set_PressBtn(Press::None);
            pMonsterListWindow->UpdateDispBtnState();
            break;
        case Press::Disp:
            // With no detail page to show, the press is dropped and the list stays open.
            if (!pMonsterDetailWindow) {
                pMonsterListWindow->set_PressBtn(Press::None);
                break;
            }
            pMonsterListWindow->Close();
            putMons = pMonsterListWindow->GetSelectIndex();
            if (CSudueMonsterList* const bestiary = mons_dic::SudueMonsterList();
                bestiary && putMons >= 0 && putMons < std::min(bestiary->mDispNum, engine::Count(bestiary->mpDispList)))
                bestiary->mNowLoadModelID = bestiary->mpDispList[static_cast<size_t>(putMons)].unique_id;
            // Passes the number of defeated monsters in front of the chosen one and the total of
            // the selection, so undefeated entries do not take up page numbers.
            pMonsterDetailWindow->SetPageNum(CountMonsKill(putMons), monsSelectKillNum);
            Go(Status::InitViewDetailPage);
            break;
        // The press is not cleared here; StepInitSort does that, as StepInitViewDetailPage does
        // for Disp.
        case Press::Sort: Go(Status::InitSort); break;
        default: break;
    }
}

// Runs when the page is opened and again after each page turn. putMons must already hold the new
// index, as the details are filled from it.
void CtrlRecordOfBattleMonsterList::StepInitViewDetailPage() {
    if (pMonsterDetailWindow) {
        pMonsterDetailWindow->ResetDetailDispInfo();
        pMonsterDetailWindow->SetDetailDispInfo(putMons);
        pMonsterDetailWindow->Open();
        pMonsterDetailWindow->set_PressBtn(Press::None);
    }
    if (pMonsterListTopWindow) {
        pMonsterListTopWindow->TweenKillKindsLabel(true);
        pMonsterListTopWindow->ActiveTitleLabel(false);
    }
    if (pMonsterDetailWindow) pMonsterDetailWindow->SetSubTitleLabel(subTitleMsgId);
    if (pRecordOfBattlePot3dCamera) {
        pRecordOfBattlePot3dCamera->SetActive(true);
        // Clearing only the depth keeps the picture already drawn, so the model appears over the
        // interface and not on a blank background.
        pRecordOfBattlePot3dCamera->SetCameraClearFlags(engine::ClearMode::DepthOnly);
        lastCameraDepth = pRecordOfBattlePot3dCamera->GetCameraDepth();
        const Link<engine::Camera> ui = UxCamera2DControl::GetCamera();
        // One above the depth of the UI camera, so that the model is drawn after it; with no UI
        // camera the depth is 1.
        pRecordOfBattlePot3dCamera->SetCameraDepth((ui ? ui->depth : 0.0f) + 1.0f);
    }
    if (pMonsterListWindow) pMonsterListWindow->set_PressBtn(Press::None);
    Go(Status::UpdateViewDetailPage);
}

void CtrlRecordOfBattleMonsterList::StepDisplay() {
    if (!pMonsterDetailWindow) return;
    RecordOfBattleMonsterDetailWindow& page = *pMonsterDetailWindow;
    if (CommonPress() == PressCommonButton::Back) {
        ClearCommonPress();
        RemoveModel();
        page.Close();
        // The list opens at the monster last shown, which after page turns need not be the one it
        // was left from.
        if (pMonsterListWindow) pMonsterListWindow->ChangePageAndIndex(putMons);
        nextStatus = Status::InitMonsterSelect;
        Go(Status::TermViewDetailPage);
        ResourceUnloader::CallDirect();
        return;
    }
    const CSudueMonsterList* const bestiary = mons_dic::SudueMonsterList();
    const int shown = bestiary ? std::clamp(bestiary->mDispNum, 0, engine::Count(bestiary->mpDispList)) : 0;
    const Press press = page.PressBtn();
    // shown is 0 when there is no bestiary, so testing it protects both the pointer used in the
    // loop and the remainder, which cannot be taken by 0.
    if ((press == Press::PageBack || press == Press::PageForward) && shown > 0) {
        page.set_PressBtn(Press::None);
        RemoveModel();
        const int step = press == Press::PageBack ? -1 : 1;
        // The page is reached only from a defeated monster, so the walk ends at the latest where it began.
        for (int tried = 0; tried < shown; ++tried) {
            // Wraps at both ends. The second addition is needed because a C++ remainder keeps the
            // sign: with 5 entries, going back from 0 gives -1 % 5 = -1, then -1 + 5 = 4, the last
            // entry. Undefeated monsters are stepped over.
            putMons = ((putMons + step) % shown + shown) % shown;
            if (bestiary->mpDispList[static_cast<size_t>(putMons)].kill >= 1) break;
        }
        page.SetPageNum(CountMonsKill(putMons), monsSelectKillNum);
        Go(Status::InitViewDetailPage);
        ResourceUnloader::CallDirect();
        return;
    }
    if (press == Press::Motion) {
        page.set_PressBtn(Press::None);
        if (pMonsterModel) pMonsterModel->Play();
    }
    if (press == Press::RotateLeft || press == Press::RotateRight) {
        page.set_PressBtn(Press::None);
        const float turn = press == Press::RotateLeft ? ROTATION_UNIT : -ROTATION_UNIT;
        // The limit applies to the resulting angle, not to the single turn. For a limited unit at
        // 90 degrees, a left press gives 95.625 and is cut back to 90; from 0 it takes 16 presses
        // to get there.
        if (pMonsterModel) pMonsterModel->SetRotateY(RotateLimit(pMonsterModel->GetRotateY() + turn));
    }
    if ((press == Press::NormalItem || press == Press::RareItem) && putMons >= 0 && putMons < shown) {
        page.set_PressBtn(Press::None);
        const SUBDUE_MONSTER_LIST& e = bestiary->mpDispList[static_cast<size_t>(putMons)];
        // The rare button always selects the second item. The normal button does so as well when
        // the item state of this monster is Rare; otherwise it selects the first.
        const bool second = press == Press::RareItem || RecordOfBattleMonsterDetailWindow::GetItemGetState(putMons) ==
                                                            RecordOfBattleMonsterDetailWindow::ItemGetState::Rare;
        page.SetItemDiscription(e.item[second ? 1 : 0]);
    }
}

void CtrlRecordOfBattleMonsterList::StepInitHabitatSelect() {
    if (pHabitatListWindow) {
        pHabitatListWindow->SetSubTitleLabel();
        pHabitatListWindow->Open();
        pHabitatListWindow->SetHabitatList();
        pHabitatListWindow->SetHomeListIcon();
        pHabitatListWindow->SetActiveArea();
    }
    if (pMonsterListTopWindow) {
        pMonsterListTopWindow->TweenKillKindsLabel(true);
        pMonsterListTopWindow->CloseTopBtn();
    }
    if (pMonsterListWindow) pMonsterListWindow->Close();
    Go(Status::UpdateHabitatSelect);
}

void CtrlRecordOfBattleMonsterList::StepUpdateHabitatSelect() {
    if (CommonPress() == PressCommonButton::Back) {
        ClearCommonPress();
        nextStatus = Status::InitCategorySelect;
        Go(Status::TermHabitatSelect);
        return;
    }
    if (!pHabitatListWindow) return;
    switch (pHabitatListWindow->PressBtn()) {
        case Press::Select:
            pHabitatListWindow->set_PressBtn(Press::None);
            pHabitatListWindow->SetActiveArea();
            break;
        case Press::Disp: {
            // Fills the display list for the selected area before the list window is told to show
            // it.
            SetupHabitatMonsterDispList();
            const int line = pHabitatListWindow->GetSelectIndex();
            // Area names are consecutive messages, so an area id of 4 gives 61770 + 4 = 61774.
            subTitleMsgId = kAreaNameHead + pHabitatListWindow->GetAreaId(line);
            if (pMonsterListWindow) {
                // Habitat lines are shifted by kCategoryHabitatFirst, whereas the lineage page
                // passes its bare line, so the two kinds of list use different cursor categories.
                pMonsterListWindow->set_RecordCursorCategory(line +
                                                             RecordOfBattleMonsterListWindow::kCategoryHabitatFirst);
                pMonsterListWindow->SetSubTitleLabel(subTitleMsgId);
                pMonsterListWindow->SetMonsterList();
            }
            nextStatus = Status::InitMonsterSelect;
            Go(Status::TermHabitatSelect);
            break;
        }
        default: break;
    }
}

void CtrlRecordOfBattleMonsterList::StepInitLineageSelect() {
    if (pLineageListWindow) {
        pLineageListWindow->SetSubTitleLabel();
        pLineageListWindow->SetLineageList();
    }
    if (pMonsterListWindow) pMonsterListWindow->Close();
    if (pMonsterListTopWindow) pMonsterListTopWindow->CloseTopBtn();
    if (pLineageListWindow) pLineageListWindow->Open();
    if (pMonsterListTopWindow) {
        pMonsterListTopWindow->TweenKillKindsLabel(false);
        // No family is chosen yet, so the total of the whole bestiary is shown, as last counted by
        // the category page.
        pMonsterListTopWindow->SetKillKindsNum(allMonsKillNum);
        pMonsterListTopWindow->ActiveTitleLabel(true);
    }
    Go(Status::UpdateLineageSelect);
}

void CtrlRecordOfBattleMonsterList::StepUpdateLineageSelect() {
    if (CommonPress() == PressCommonButton::Back) {
        ClearCommonPress();
        nextStatus = Status::InitCategorySelect;
        Go(Status::TermLineageSelect);
        return;
    }
    if (!pLineageListWindow) return;
    // A mere selection is used up here. The press then reads None, and the next line ends the
    // step.
    if (pLineageListWindow->PressBtn() == Press::Select) pLineageListWindow->set_PressBtn(Press::None);
    if (pLineageListWindow->PressBtn() != Press::Disp) return;
    SetupLineageMonsterDispList();
    const int line =
        std::clamp(pLineageListWindow->GetSelectIndex(), 0, RecordOfBattleLineageListWindow::ITEM_NUM_PER_PAGE - 1);
    // Built from the family and not from the line: family 3 gives 61820 + 3 = 61823.
    subTitleMsgId = kFamilyNameHead + mons_dic::GetMonsterType(line);
    if (pMonsterListWindow) {
        pMonsterListWindow->set_RecordCursorCategory(line);
        pMonsterListWindow->SetSubTitleLabel(subTitleMsgId);
        pMonsterListWindow->SetMonsterList();
    }
    nextStatus = Status::InitMonsterSelect;
    Go(Status::TermLineageSelect);
}

void CtrlRecordOfBattleMonsterList::StepInitSort() {
    SlideBackClose(false);
    nsRecordOfBattle::OpenSortQuestion(MSG_ID_SORT_HEAD, kByNameBtn, kByNumberBtn, kCancelBtn);
    MessageWindowUtility::FadeBgWithRevert(false);
    if (pMonsterListWindow) pMonsterListWindow->set_PressBtn(Press::None);
    // A message number of 0 tells StepUpdateSort that the question is still open, so both fields
    // must be reset before each dialog.
    sortResultMsg = 0;
    sortResultShown = false;
    Go(Status::UpdateSort);
}

void CtrlRecordOfBattleMonsterList::StepUpdateSort() {
    // Second phase: the order has been applied and only the result message remains to be closed.
    if (sortResultMsg != 0) {
        // The result closes by itself at a touch; a game without a message window has nothing to wait for.
        const bool closed = !MessageWindowUtility::Control() || MessageWindowUtility::IsWindowClosed();
        if (!closed) sortResultShown = true;
        // The window has to be seen open once before being closed counts as dismissed. Otherwise a
        // window still reported as closed just after Open would end the dialog at once.
        if (!closed || (!sortResultShown && MessageWindowUtility::Control())) return;
        nextStatus = Status::InitMonsterSelect;
        Go(Status::TermSort);
        return;
    }
    int sort = -1;
    switch (MessageWindowUtility::GetInputResult()) {
        case Answer::Yes:
        case Answer::LeftOfSelect3:
            sort = CSudueMonsterList::SORT_ID_SEQUENCE;
            sortResultMsg = kSortedByNumberMsg;
            break;
        case Answer::CenterOfSelect3:
            sort = CSudueMonsterList::SORT_JPN_SYLLABRY;
            sortResultMsg = kSortedByNameMsg;
            break;
        case Answer::No:
        case Answer::RightOfSelect3:
            // Cancelling leaves the sort type and the display list as they were and merely returns
            // to the list.
            MessageWindowUtility::Close();
            nextStatus = Status::InitMonsterSelect;
            Go(Status::TermSort);
            return;
        default: return;
    }
    if (pMonsterListWindow) {
        // Must be set before the display list is rebuilt below, because EntryDispList asks the
        // window for its sort type.
        pMonsterListWindow->set_SortType(sort);
        pMonsterListWindow->SortedItem();
    }
    // Repeats the selection the list was opened with, so sorting a habitat or a family does not
    // turn it into the list of all monsters.
    if (monsterListBackStatus == Status::InitLineageSelect)
        SetupLineageMonsterDispList();
    else if (monsterListBackStatus == Status::InitHabitatSelect)
        SetupHabitatMonsterDispList();
    else
        SetupAllMonsterDispList();
    if (pMonsterListWindow) pMonsterListWindow->SetMonsterList();
    MessageWindowUtility::Open(sortResultMsg, Style::MessageClick, MessageWindowUtility::Position::Upper, false, true);
}

}  // namespace kx
