#include "record/ctrl_record_of_battle_monster_list.hpp"

#include "menu/field/field_small_types.hpp"
#include "record/field_record_of_battle.hpp"
#include "record/mons_dic.hpp"
#include "record/record_of_battle_monster_list_window.hpp"
#include "text/lang/lang_func.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {

namespace {

using Press = nsRecordOfBattle::MonsterListPressBtnc;
using Answer = MessageWindowUtility::InputResult;
using Style = MessageWindowUtility::Style;

constexpr int kMaxPicked = 512;

PressCommonButton CommonPress() {
    const Link<FieldRecordOfBattle> flow = FieldRecordOfBattle::Get();
    return flow ? flow->PressBtn() : PressCommonButton::None;
}

void ClearCommonPress() {
    if (const Link<FieldRecordOfBattle> flow = FieldRecordOfBattle::Get()) flow->set_PressBtn(PressCommonButton::None);
}

}  // namespace

CtrlRecordOfBattleMonsterList::CtrlRecordOfBattleMonsterList(RecordOfBattleMonsterListWindow* monsterList,
                                                             RecordOfBattleMonsterListTopWindow* topWindow,
                                                             FieldBackCloseButtonWindow* backClose)
    : pMonsterListWindow(monsterList), pMonsterListTopWindow(topWindow), pBackCloseBtn(backClose) {}

void CtrlRecordOfBattleMonsterList::InitCommand() {
    if (pMonsterListTopWindow) {
        pMonsterListTopWindow->Open();
        pMonsterListTopWindow->TweenKillKindsLabel(true);
        const CSudueMonsterList* const bestiary = mons_dic::SudueMonsterList();
        pMonsterListTopWindow->TweenHabitatBtn(!(bestiary && bestiary->mUseWorldMap));
    }
    monsterListBackStatus = Status::None;
    // The completion event is shown by the bestiary's own reward message; the list opens on its categories.
    monsterListStatus = Status::InitCategorySelect;
    nextStatus = Status::None;
}

void CtrlRecordOfBattleMonsterList::TermCommand() {}

int CtrlRecordOfBattleMonsterList::CountMonsKill(int max) {
    if (max < 1) return 0;
    const CSudueMonsterList* const bestiary = mons_dic::SudueMonsterList();
    if (!bestiary) return 0;
    int count = 0;
    const int shown = std::clamp(bestiary->mDispNum, 0, engine::Count(bestiary->mpDispList));
    for (int i = 0; i < max && i < shown; ++i)
        if (bestiary->mpDispList[static_cast<size_t>(i)].kill >= 1) ++count;
    return count;
}

int CtrlRecordOfBattleMonsterList::GetMonsKillNum() const {
    const CSudueMonsterList* const bestiary = mons_dic::SudueMonsterList();
    return bestiary ? CountMonsKill(bestiary->mDispNum) : 0;
}

void CtrlRecordOfBattleMonsterList::SetupAllMonsterDispList() {
    CSudueMonsterList* const bestiary = mons_dic::SudueMonsterList();
    if (!bestiary) return;
    bestiary->CreateSortList(pMonsterListWindow ? pMonsterListWindow->SortType() : 0);
    const int sorted = std::clamp(bestiary->mSortNum, 0, std::min(engine::Count(bestiary->mpSortList), kMaxPicked));
    std::vector<SUBDUE_MONSTER_LIST> picked(bestiary->mpSortList.begin(), bestiary->mpSortList.begin() + sorted);
    mons_dic::EntryMonsterSelect(*bestiary, picked, engine::Count(picked));
    monsSelectKillNum = GetMonsKillNum();
    allMonsKillNum = monsSelectKillNum;
}

void CtrlRecordOfBattleMonsterList::SlideBackClose(bool in) {
    if (pBackCloseBtn && pBackCloseBtn->IsCreateWindow) pBackCloseBtn->MoveWindow(in);
}

int CtrlRecordOfBattleMonsterList::UpdateCommand() {
    if (CommonPress() == PressCommonButton::Close) {
        RecordOfBattleUI::SetRecordOfBattleUIExit(nsRecordOfBattle::RecordOfBattleUIExit::Field);
        return static_cast<int>(UIStatus::Close);
    }
    switch (monsterListStatus) {
        case Status::InitCategorySelect: StepInitCategorySelect(); break;
        case Status::UpdateCategorySelect: StepUpdateCategorySelect(); break;
        case Status::TermCategorySelect:
            monsterListBackStatus = Status::InitCategorySelect;
            Go(nextStatus);
            break;
        case Status::InitMonsterSelectAll:
            SetupAllMonsterDispList();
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
        case Status::InitSort: StepInitSort(); break;
        case Status::UpdateSort: StepUpdateSort(); break;
        case Status::TermSort:
            MessageWindowUtility::FadeBgWithRevert(true);
            SlideBackClose(true);
            Go(nextStatus);
            break;
        case Status::Term: return static_cast<int>(termStatus);
        default: break;
    }
    return 0;
}

void CtrlRecordOfBattleMonsterList::StepInitCategorySelect() {
    if (pMonsterListWindow) {
        pMonsterListWindow->Close();
        pMonsterListWindow->ResetDispBtnStyle();
    }
    if (pMonsterListTopWindow) pMonsterListTopWindow->OpenTopBtn();
    if (pMonsterListTopWindow) pMonsterListTopWindow->TweenKillKindsLabel(false);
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
        switch (pMonsterListTopWindow->PressBtn()) {
            case Press::AllMonster:
                nextStatus = Status::InitMonsterSelectAll;
                leave = true;
                break;
            // The habitat and lineage lists are not part of this screen: their presses are let go.
            case Press::Habitat:
            case Press::Lineage: pMonsterListTopWindow->set_PressBtn(Press::None); break;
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
        pMonsterListTopWindow->SetKillKindsNum(monsSelectKillNum);
        pMonsterListTopWindow->ActiveTitleLabel(true);
        pMonsterListTopWindow->CloseTopBtn();
    }
    Go(Status::UpdateMonsterSelect);
}

void CtrlRecordOfBattleMonsterList::StepUpdateMonsterSelect() {
    if (CommonPress() == PressCommonButton::Back) {
        ClearCommonPress();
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
        // The detail page is not part of this screen: the details press is let go.
        case Press::Disp: pMonsterListWindow->set_PressBtn(Press::None); break;
        case Press::Sort: Go(Status::InitSort); break;
        default: break;
    }
}

void CtrlRecordOfBattleMonsterList::StepInitSort() {
    SlideBackClose(false);
    const int lang = lang_func::GetLanguageCode();
    const bool two = lang == LANG_KAN || lang == LANG_HAN;
    const Style style = two ? Style::MessageWithSelect2 : Style::MessageWithSelect3;
    if (two) {
        const std::array buttons{kByNumberBtn, kCancelBtn};
        MessageWindowUtility::SetButtonString(style, buttons);
    } else {
        const std::array buttons{kByNameBtn, kByNumberBtn, kCancelBtn};
        MessageWindowUtility::SetButtonString(style, buttons);
    }
    MessageWindowUtility::Open(MSG_ID_SORT_HEAD, style, MessageWindowUtility::Position::Upper);
    MessageWindowUtility::FadeBgWithRevert(false);
    if (pMonsterListWindow) pMonsterListWindow->set_PressBtn(Press::None);
    sortResultMsg = 0;
    sortResultShown = false;
    Go(Status::UpdateSort);
}

void CtrlRecordOfBattleMonsterList::StepUpdateSort() {
    if (sortResultMsg != 0) {
        // The result closes by itself at a touch; a game without a message window has nothing to wait for.
        const bool closed = !MessageWindowUtility::Control() || MessageWindowUtility::IsWindowClosed();
        if (!closed) sortResultShown = true;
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
            MessageWindowUtility::Close();
            nextStatus = Status::InitMonsterSelect;
            Go(Status::TermSort);
            return;
        default: return;
    }
    if (pMonsterListWindow) {
        pMonsterListWindow->set_SortType(sort);
        pMonsterListWindow->SortedItem();
    }
    SetupAllMonsterDispList();
    if (pMonsterListWindow) pMonsterListWindow->SetMonsterList();
    MessageWindowUtility::Open(sortResultMsg, Style::MessageClick, MessageWindowUtility::Position::Upper, false, true);
}

}  // namespace kx
