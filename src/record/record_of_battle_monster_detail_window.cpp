/*
 * Fills one bestiary entry into the label set in view and reports the player's touches as one
 * pending press value. Init wires page turns, rotate buttons and drop panels, and notes the
 * messages the labels were authored with, which later fills put back. For an entry,
 * ResetDetailDispInfo empties labels and SetDetailDispInfo then writes those that have something
 * to show, so the two belong in that order. Both act on the page that the circular manager names
 * as current at the time of the call. Entries come from the shared bestiary list, and
 * SetDetailDispInfo also stores the monster's areas there.
 */
#include "record/record_of_battle_monster_detail_window.hpp"

#include "app/field/kx_main_save.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/class.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "record/mons_dic.hpp"
#include "record/record_of_battle_habitat_list_window.hpp"
#include "record/record_of_battle_window.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"
#include "sound/front/system_se_call.hpp"
#include "text/desc/description_msg.hpp"
#include "text/desc/description_tag.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message_grammar.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ui_button_invoke.hpp"
#include "ui/framework/ui_button_long_press.hpp"
#include "ui/framework/ux_circular_list_manager.hpp"
#include "ui/framework/ux_circular_page.hpp"

namespace kx {

namespace {

using Press = nsRecordOfBattle::MonsterListPressBtnc;
using State = RecordOfBattleMonsterDetailWindow::ItemGetState;

// Takes a place in the display list, not a unit. The list can be longer than mDispNum, so the
// smaller of the two is the limit: with mDispNum 40 and 100 elements, index 40 gives null although
// an element stands there. The pointer leads into the list itself, so it must not be kept across a
// rebuild.
const SUBDUE_MONSTER_LIST* Entry(int index) {
    const CSudueMonsterList* const list = mons_dic::SudueMonsterList();
    if (!list || index < 0 || index >= std::min(list->mDispNum, engine::Count(list->mpDispList))) return nullptr;
    return &list->mpDispList[static_cast<size_t>(index)];
}

// A message without a body becomes empty text, so callers can put the result on a label without a
// check.
std::u16string CommonText(int msg) { return MessageManager::GetCommonMsgBody(msg).value_or(u""); }

}  // namespace

// Init passes several of these names as strings, for the held rotate buttons and the panel taps,
// so an operation renamed here has to be renamed there too.
void RecordOfBattleMonsterDetailWindow::Describe(engine::Class<RecordOfBattleMonsterDetailWindow>& c) {
    c.Base<RecordOfBattleListWindowBase>();
    c.Operation("PressMotionBtn", &RecordOfBattleMonsterDetailWindow::PressMotionBtn);
    c.Operation("PressNormalItemBtn", &RecordOfBattleMonsterDetailWindow::PressNormalItemBtn);
    c.Operation("PressRareItemBtn", &RecordOfBattleMonsterDetailWindow::PressRareItemBtn);
    c.Operation("PressRotateRightBtn", &RecordOfBattleMonsterDetailWindow::PressRotateRightBtn);
    c.Operation("PressRotateLeftBtn", &RecordOfBattleMonsterDetailWindow::PressRotateLeftBtn);
    c.Operation("CloseItemDiscription", &RecordOfBattleMonsterDetailWindow::CloseItemDiscription);
}

void RecordOfBattleMonsterDetailWindow::Init() {
    RecordOfBattleListWindowBase::Init();
    if (windowPrefabTag && engine::HasIndex(windowPrefabTag->circularList, CIRCULAR_MANAGER_INDEX))
        InitCircularManager(windowPrefabTag->circularList[CIRCULAR_MANAGER_INDEX].get());
    // Without a circular manager the window still works as a single page: PageInView then answers
    // 0 and SetPageNum does nothing.
    if (circularManager) {
        circularManager->SetDelegateWhenMoveBack({this, &RecordOfBattleMonsterDetailWindow::OnMoveBack});
        circularManager->SetDelegateWhenMoveForward({this, &RecordOfBattleMonsterDetailWindow::OnMoveForward});
        circularManager->SetPhysicalPageNum(NUM);
    }
    // Held, a rotate button presses itself about every frame until it is let go.
    const auto repeat = [this](int button, std::string_view method) {
        if (!windowPrefabTag || !engine::HasIndex(windowPrefabTag->setInvokeList, button)) return;
        const Link<UIButtonInvoke>& invoke = windowPrefabTag->setInvokeList[static_cast<size_t>(button)];
        UIButtonLongPress* const press = invoke ? invoke->object().Get<UIButtonLongPress>().get() : nullptr;
        if (!press) return;
        press->countUpSec = std::numeric_limits<float>::max();
        press->intervalSec = kRotateRepeatSec;
        press->countUpMono = this;
        press->countUpInvoke = std::string(method);
        press->countDelay = 0.0f;
    };
    // Each of the two pages has its own left and right button, so four buttons share two
    // operations.
    for (const auto& [button, method] : {std::pair{BTN_ROT_R01, "PressRotateRightBtn"},
                                         {BTN_ROT_L01, "PressRotateLeftBtn"},
                                         {BTN_ROT_R02, "PressRotateRightBtn"},
                                         {BTN_ROT_L02, "PressRotateLeftBtn"}})
        repeat(button, method);
    for (int page = 0; page < NUM; ++page) {
        const PrefabChildTag* const set = LabelSet(page);
        for (int label = 0; label < LABEL_NUM; ++label) {
            const engine::UILabel* const text = set ? GetText(*set, label) : nullptr;
            // The list is made again at each entry, over labels that an earlier visit may have cleared: a cleared
            // label keeps the message it was authored with.
            int& authored = authoredMessage[static_cast<size_t>(page)][static_cast<size_t>(label)];
            // An absent label is marked -1, which Authored reads as nothing to put back. The first
            // entry takes any id, -1 included; later only an id of 0 or more replaces the stored
            // one, so a stored 500 survives a label that now reads -1.
            if (!text)
                authored = -1;
            else if (text->messageId >= 0 || !authoredTaken)
                authored = text->messageId;
        }
    }
    authoredTaken = true;
    areaItemPanel = Panel(0);
    for (int i = 0; windowPrefabTag && i < engine::Count(windowPrefabTag->areaItemPanelList); ++i) {
        UIAreaItemPanelRadioButton* const panel = Panel(i);
        if (!panel) continue;
        panel->activeScriptWithMethodToInvoke = this;
        // Panels come in pairs, one pair for each page with the normal drop first: panels 0 and 2
        // leave remainder 0 and report the normal item, 1 and 3 the rare one.
        panel->activeMethodToInvoke =
            i % PANEL_NUM_PER_PAGE == PANEL_NORMAL ? "PressNormalItemBtn" : "PressRareItemBtn";
        panel->soundOnTwiceTap = SystemSeCall::SY_CONSOLE_OK;
        panel->twiceTapScriptWithMethodToInvoke = this;
        panel->twiceTapMethodToInvoke = "CloseItemDiscription";
    }
}

void RecordOfBattleMonsterDetailWindow::Dispose() {
    descriptionMsg = nullptr;
    RecordOfBattleListWindowBase::Dispose();
}

// Plays only the page move and does not run the base class's Open. Close plays the same tween
// backward and also puts away the item description.
bool RecordOfBattleMonsterDetailWindow::Open() {
    PlaySpecialTween(MONSTER_DETAIL_PAGE_MOVE, true);
    return true;
}

bool RecordOfBattleMonsterDetailWindow::Close() {
    PlaySpecialTween(MONSTER_DETAIL_PAGE_MOVE, false);
    CloseItemDiscription();
    return true;
}

// The result is held to 0 or 1 because it indexes authoredMessage directly and picks the child and
// panels of the page.
int RecordOfBattleMonsterDetailWindow::PageInView() const {
    return circularManager ? std::clamp(circularManager->currentPhysicalPanelIndex(), 0, NUM - 1) : 0;
}

// Child 0 is CHILD_BUTTONCHANGE, so page 0 has its labels in child 1 and page 1 in child 2.
PrefabChildTag* RecordOfBattleMonsterDetailWindow::LabelSet(int page) const {
    return GetPrefabChild(CHILD_LABELSETHEAD + page);
}

engine::UILabel* RecordOfBattleMonsterDetailWindow::Label(int index) const {
    const PrefabChildTag* const set = LabelSet(PageInView());
    return set ? GetText(*set, index) : nullptr;
}

// Used for labels whose message holds tags: after Clear or an earlier fill the text may have no
// tag left to fill. With no stored message the label is returned with its text as it stands; an
// absent label or an index outside 0 to 19 gives null.
engine::UILabel* RecordOfBattleMonsterDetailWindow::Authored(int label) {
    engine::UILabel* const text = Label(label);
    if (!text || label < 0 || label >= LABEL_NUM) return nullptr;
    const int msg = authoredMessage[static_cast<size_t>(PageInView())][static_cast<size_t>(label)];
    if (msg >= 0) SetLabelText(text, msg);
    return text;
}

void RecordOfBattleMonsterDetailWindow::Clear(int label) {
    if (engine::UILabel* text = Label(label)) {
        SetLabelText(text, u"");
        // Laying out no text leaves the label as it was: an untaken drop would keep its authored "x0".
        text->set_text(u"");
    }
}

// Clears what SetDetailDispInfo may leave unwritten, such as a drop count or a second habitat,
// which would otherwise still show the monster seen before. SERIES is not cleared here, as it is
// written anew for each entry found.
void RecordOfBattleMonsterDetailWindow::ResetDetailDispInfo() {
    for (const int label : {TITLE, EXP, MONEY, KILL, NORMAL_ITEM, NORMAL_ITEM_NUM, RARE_ITEM, RARE_ITEM_NUM})
        Clear(label);
    TweenRareItemLabel(false, 0);
    for (const int label : {HABITAT1, HABITAT2, HABITAT3, EX_KNOWLEDGE}) Clear(label);
}

// Index 0 of item and get_inum is the normal drop, index 1 the rare one, and a drop counts as
// taken when both its id and its count are at least 1. Defeats matter only when neither is taken:
// 20 defeats then give AutoNormal and 19 give Unknown, while 20 with just the rare drop taken give
// Rare.
RecordOfBattleMonsterDetailWindow::ItemGetState RecordOfBattleMonsterDetailWindow::GetItemGetState(int index) {
    const SUBDUE_MONSTER_LIST* const e = Entry(index);
    if (!e || (e->item[0] <= 0 && e->item[1] <= 0)) return State::Nothing;
    const bool normal = e->item[0] >= 1 && e->get_inum[0] >= 1;
    const bool rare = e->get_inum[1] >= 1 && e->item[1] >= 1;
    if (normal && rare) return State::Complete;
    if (rare) return State::Rare;
    if (normal) return State::Normal;
    return e->kill >= kAutoNormalKills ? State::AutoNormal : State::Unknown;
}

void RecordOfBattleMonsterDetailWindow::SetItemGetStateLabel(int line, int itemNum, std::u16string_view name) {
    if (engine::UILabel* label = Label(line + NORMAL_ITEM))
        SetLabelText(label, RecordOfBattleWindowUtility::ParseTag(name));
    if (itemNum < 1) return;
    if (engine::UILabel* count = Authored(line + NORMAL_ITEM_NUM)) SetTagValue(count, line, itemNum, true);
}

// An index without an entry changes nothing, neither labels nor buttons.
void RecordOfBattleMonsterDetailWindow::SetDetailDispInfo(int index) {
    const SUBDUE_MONSTER_LIST* const e = Entry(index);
    if (!e) return;
    // Number and name fill tags of the same message, so the message is put back once, ahead of
    // both.
    if (engine::UILabel* title = Authored(TITLE)) {
        SetTagValue(title, 0, e->id_seq, true);
        std::u16string name = RecordOfBattleWindowUtility::ParseTag(e->mons_name);
        if (lang_func::GetLanguageCode() == LANG_USA) message::CapSyori(name);
        SetTagString(title, 0, name, true);
    }
    // Family names are read at 61820 plus the entry's value: inherited 3 gives message 61823.
    if (engine::UILabel* series = Authored(SERIES))
        SetTagString(series, 0, CommonText(kFamilyNameHead + e->inherited), true);
    if (engine::UILabel* exp = Authored(EXP)) SetTagValue(exp, 0, e->exp, true);
    if (engine::UILabel* money = Authored(MONEY)) SetTagValue(money, 0, e->money, true);
    if (engine::UILabel* kill = Authored(KILL)) SetTagValue(kill, 0, e->kill, true);

    // Switched on first because the entry shown before may have switched them off; below, only
    // Nothing and Unknown switch them off again.
    SetEnableItemGetStateButton(true);
    const auto itemName = [](int item) { return MsgUtility::GetNameStringForItem(item); };
    switch (GetItemGetState(index)) {
        case State::Nothing: SetEnableItemGetStateButton(false); break;
        case State::Unknown:
            SetEnableItemGetStateButton(false);
            SetItemGetStateLabel(0, 0, MsgUtility::GetInvalidListItemString().value_or(u""));
            break;
        case State::Normal:
        // A drop known by defeats alone has no count, so SetItemGetStateLabel writes its name
        // without a number.
        case State::AutoNormal: SetItemGetStateLabel(0, e->get_inum[0], itemName(e->item[0])); break;
        // A rare drop taken alone stands on the first line, whose panel still reports NormalItem
        // when pressed. The press alone therefore does not tell which item is meant;
        // GetItemGetState does.
        case State::Rare: SetItemGetStateLabel(0, e->get_inum[1], itemName(e->item[1])); break;
        case State::Complete:
            SetItemGetStateLabel(0, e->get_inum[0], itemName(e->item[0]));
            SetItemGetStateLabel(1, e->get_inum[1], itemName(e->item[1]));
            TweenRareItemLabel(true, PageInView());
            break;
    }

    CSudueMonsterList* const list = mons_dic::SudueMonsterList();
    std::array<int16_t, kMaxAreas> areas{};
    // The count is held to the 32 places of the array, so the loop below stays inside it.
    const int found = std::clamp(
        kx_battle_data::btlMonsterHabitat().GetHabitatByMonster(e->unique_id, areas, kMaxAreas), 0, kMaxAreas);
    // The shared list receives each area found; the CheckEncountArea test below affects only the
    // labels.
    if (list) {
        list->mArea = areas;
        list->mAreaNum = static_cast<int16_t>(found);
    }
    // The first two areas that pass the test are named and a third puts the "other" message on
    // HABITAT3 and ends the loop. If areas 1, 3 and 4 of five pass, the first two get names and
    // the fifth is never looked at. An area at position 4 reads message 61000 + 770 + 4 = 61774.
    int shown = 0;
    for (int i = 0; i < found; ++i) {
        const int area = areas[static_cast<size_t>(i)];
        if (!kx_main::SaveData().CheckEncountArea(area)) continue;
        if (shown < 2) {
            if (engine::UILabel* label = Label(HABITAT1 + shown))
                SetLabelText(label, CommonText(kCommonMsgBase + MSG_ID_HABITAT_HEAD +
                                               RecordOfBattleGetSetHabitatListPage::Position(area)));
            ++shown;
            continue;
        }
        if (engine::UILabel* label = Label(HABITAT3)) SetLabelText(label, CommonText(kCommonMsgBase + MSG_ID_OTHER));
        break;
    }

    // Without the bestiary list the memo stays empty, and the label is then set to empty text.
    std::string memo;
    if (list) mons_dic::GetMessageTopPtr(e->unique_id, list->mMonsMemoText, list->mMonsMemoSize, memo);
    if (engine::UILabel* label = Label(EX_KNOWLEDGE)) SetLabelText(label, engine::ToUtf16(memo));
}

// Covers the panels of both pages, not just those in view, so the state has to be set again for
// each monster shown.
void RecordOfBattleMonsterDetailWindow::SetEnableItemGetStateButton(bool sw) {
    for (int i = 0; windowPrefabTag && i < engine::Count(windowPrefabTag->areaItemPanelList); ++i) {
        UIAreaItemPanelRadioButton* const panel = Panel(i);
        if (!panel) continue;
        panel->DisableListbaseItem(sw);
        if (const auto sprite = panel->object().GetInTree<engine::UISprite>()) sprite->set_enabled(sw);
    }
}

// Writes into the panel held in areaItemPanel, so ChangeNowItemDescriptionPanel has to choose it
// first. The message is kept in descriptionMsg until the next call or Dispose.
void RecordOfBattleMonsterDetailWindow::SetItemDiscription(int item_no) {
    if (!areaItemPanel || !areaItemPanel->descriptionTag) return;
    const auto& texts = areaItemPanel->descriptionTag->textList;
    engine::UILabel* const label = texts.empty() ? nullptr : texts.front().get();
    if (!label) return;
    descriptionMsg = DescriptionMsg::AddLabel(*label);
    if (itemdata::IsEnableEquipItem(item_no))
        DescriptionMsg::CollectItemList(*descriptionMsg, item_no);
    else
        DescriptionMsg::CollectItemListPrecious(*descriptionMsg, item_no);
}

// Playing concerns the given page alone, but resetting covers both label sets and ignores `page`,
// so the page turned away from is put back too.
void RecordOfBattleMonsterDetailWindow::TweenRareItemLabel(bool enb, int page) {
    const auto first = [this](int part) -> engine::UITweener* {
        const PrefabChildTag* const set = GetPrefabChild(part);
        return set && !set->tweenList.empty() ? set->tweenList.front().get() : nullptr;
    };
    if (enb) {
        if (engine::UITweener* tween = first(page + CHILD_LABELSETHEAD)) tween->Play(true);
        return;
    }
    for (const int part : {1, 2})
        if (engine::UITweener* tween = first(part)) tween->Reset();
}

// Monsters are logical pages shown in turn on two physical ones: curPage 5 uses physical page 1
// and restarts at logical page 5. The lower bound of 0 keeps a negative curPage from giving a
// negative remainder.
void RecordOfBattleMonsterDetailWindow::SetPageNum(int curPage, int pageNum) {
    if (!circularManager) return;
    circularManager->SetLogicalPageNum(pageNum);
    circularManager->ResetPageManager();
    circularManager->InitPageNum({}, PageCounter::PageNumberDisp::Text);
    circularManager->SetPageNum();
    if (const auto page = circularManager->GetCircularPage(std::max(0, curPage) % NUM))
        circularManager->RestartInitialPanel(page.get(), curPage);
}

void RecordOfBattleMonsterDetailWindow::SetSubTitleLabel(int msgId) {
    engine::UILabel* const label = Label(MINI_TITLE);
    if (!label) return;
    label->messageId = msgId;
    SetLabelText(label, CommonText(msgId));
}

// The panel is chosen before the press is posted, so a description written in answer lands in the
// panel that was tapped.
void RecordOfBattleMonsterDetailWindow::PressNormalItemBtn() {
    ChangeNowItemDescriptionPanel(PANEL_NORMAL);
    set_PressBtn(Press::NormalItem);
}

void RecordOfBattleMonsterDetailWindow::PressRareItemBtn() {
    ChangeNowItemDescriptionPanel(PANEL_RARE);
    set_PressBtn(Press::RareItem);
}

// Only the direction is passed on, not the page indices. The description is closed because it
// belongs to the monster being left.
void RecordOfBattleMonsterDetailWindow::OnMoveBack(int, int, int, int) {
    set_PressBtn(Press::PageBack);
    CloseItemDiscription();
}

void RecordOfBattleMonsterDetailWindow::OnMoveForward(int, int, int, int) {
    set_PressBtn(Press::PageForward);
    CloseItemDiscription();
}

void RecordOfBattleMonsterDetailWindow::CloseItemDiscription() {
    if (!areaItemPanel) return;
    areaItemPanel->MoveDescriptionWindow(false);
    areaItemPanel->ResetNowTouchButtonFromOutside(true);
}

// Releases the touch on the other panel of the same page, then makes the pressed one current. On
// page 1 the base is 2, so PANEL_RARE releases panel 2 and takes panel 3. If the new panel is
// absent, areaItemPanel keeps its old value.
void RecordOfBattleMonsterDetailWindow::ChangeNowItemDescriptionPanel(int nextPanelIndex) {
    const int base = PANEL_NUM_PER_PAGE * PageInView();
    const int other = nextPanelIndex == 0 ? base + 1 : nextPanelIndex == 1 ? base : 0;
    if (UIAreaItemPanelRadioButton* panel = Panel(other)) panel->ResetNowTouchButtonFromOutside(true);
    if (UIAreaItemPanelRadioButton* panel = Panel(base + nextPanelIndex)) areaItemPanel = panel;
}

}  // namespace kx
