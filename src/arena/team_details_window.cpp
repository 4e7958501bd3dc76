/*
 * Shows a monster team's details and lets the player edit its three members. BeginSetting wires
 * the prefab's buttons and page list to this object, and SetPageOne makes the page turned to the
 * current team. Pressing edit copies that team into _teamMember; presses on the stock list and the
 * mini panels change the copy and the stock marks, until the end button packs the copy and writes
 * it to the team data. The screens slide by tween players chosen by page, and HideShowingAll keeps
 * IsMove raised until the closing slide reports back through MoveFinishCallback.
 */
#include "arena/team_details_window.hpp"

#include <algorithm>

#include "app/field/kx_main_save.hpp"
#include "app/input/flick_area.hpp"
#include "arena/team_infomation.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "save/kx_save_data.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/page_count_manager.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/framework/ux_circular_list_manager.hpp"
#include "ui/framework/ux_global_setting.hpp"

namespace kx {
namespace {

void Jump(PrefabTagBase* tag, int tween, bool toEnd) {
    if (engine::UITweener* play = tag ? engine::EntryOr(tag->tweenList, tween).get() : nullptr)
        play->PlayImmediate(toEnd);
}

// The special players of each page: the details' start and end, and the move to the organise part.
struct PageTweens {
    int detailStart, detailEnd, toOrganize;
};
constexpr PageTweens kPageTweens[] = {
    {TeamDetailsWindow::SpecialDetail01Start, TeamDetailsWindow::SpecialDetail01End,
     TeamDetailsWindow::SpecialDetail01ToOrganize},
    {TeamDetailsWindow::SpecialDetail02Start, TeamDetailsWindow::SpecialDetail02End,
     TeamDetailsWindow::SpecialDetail02ToOrganize},
};

}  // namespace

// Buttons and the closing slide find these methods by their strings, so each name here must match
// the one passed in BeginSetting or PlayTweenSpecial.
void TeamDetailsWindow::Describe(engine::Class<TeamDetailsWindow>& c) {
    c.Base<ListWindowBase>();
    c.Operation("PressTeamEditStartButton", &TeamDetailsWindow::PressTeamEditStartButton);
    c.Operation("PressTeamEditEndButton", &TeamDetailsWindow::PressTeamEditEndButton);
    c.Operation("PressMiniPanel0", &TeamDetailsWindow::PressMiniPanel0);
    c.Operation("PressMiniPanel1", &TeamDetailsWindow::PressMiniPanel1);
    c.Operation("PressMiniPanel2", &TeamDetailsWindow::PressMiniPanel2);
    c.Operation("MoveFinishCallback", &TeamDetailsWindow::MoveFinishCallback);
}

PrefabChildTag* TeamDetailsWindow::GetChild(int index) const {
    return windowPrefabTag ? engine::EntryOr(windowPrefabTag->prefabChildList, index).get() : nullptr;
}

PrefabChildTag* TeamDetailsWindow::MiniPanel(int slot) const {
    PrefabChildTag* organize = GetChild(ChildOrganize);
    return organize ? engine::EntryOr(organize->prefabChildList, ChildMiniPanel01 + slot).get() : nullptr;
}

void TeamDetailsWindow::PostCreate() {
    ListWindowBase::PostCreate();
    _teamMember.clear();
    _teamMember.reserve(3);
}

// The three callbacks are cleared with the team data, so a closed window neither calls its owner
// nor keeps alive what the callbacks captured.
void TeamDetailsWindow::Dispose() {
    ListWindowBase::Dispose();
    _teamInfo.reset();
    _teamMember.clear();
    _teamEditStartButtonMethod = {};
    _teamEditEndButtonMethod = {};
    _teamMemberButtonMethod = {};
}

// Needs the window's prefab and the team data to be in place. It must run before the paging
// methods, which leave the list alone while circularManager is null.
void TeamDetailsWindow::BeginSetting() {
    if (_teamInfo) _stockNum = _teamInfo->LoadStockMonsterList();
    if (windowPrefabTag) {
        if (UIButtonInvoke* start = engine::EntryOr(windowPrefabTag->setInvokeList, ButtonTeamEditStart).get())
            UIButtonInvoke::SetInvokeParameter(start, this, "PressTeamEditStartButton", 0.0f);
        if (PrefabChildTag* organize = GetChild(ChildOrganize))
            if (UIButtonInvoke* end = engine::EntryOr(organize->setInvokeList, ButtonTeamEditEnd).get())
                UIButtonInvoke::SetInvokeParameter(end, this, "PressTeamEditEndButton", 0.0f);
        static constexpr std::string_view kPress[] = {"PressMiniPanel0", "PressMiniPanel1", "PressMiniPanel2"};
        for (int slot = 0; slot < 3; ++slot)
            if (PrefabChildTag* mini = MiniPanel(slot))
                if (UIButtonInvoke* button = engine::EntryOr(mini->setInvokeList, 0).get())
                    UIButtonInvoke::SetInvokeParameter(button, this, kPress[slot], 0.0f);
        circularManager = engine::EntryOr(windowPrefabTag->circularList, CircularList).get();
    }
    if (circularManager) {
        circularManager->SetDelegateWhenMoveForward({this, &TeamDetailsWindow::SetPageOne});
        circularManager->SetDelegateWhenMoveBack({this, &TeamDetailsWindow::SetPageOne});
        // A window kept from an opening left on the second team's page would show that team while editing the first.
        if (circularManager->currentPanelIndex() > 0) circularManager->RestartInitialPanelImmediate();
    }
    _teamId = 0;
}

// Besides the page count, this decides whether SetTeamMemberLabel fills the second team and
// whether PlayTweenSpecial shows the next and back buttons. The flag is kept even without a list.
void TeamDetailsWindow::SetEnablePageChange(bool sw) {
    enablePageChange = sw;
    if (!circularManager) return;
    circularManager->SetLogicalPageNum(sw ? kTeamPages : 1);
    // The marker waits hidden until there is a second page, so it has not made itself the list's counter yet.
    engine::UITweener* pager =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->tweenList, TweenBtnNextBack).get() : nullptr;
    // The search takes in inactive objects, as the counter would not be found otherwise while its
    // marker is hidden; it is handed over before InitPageNum sets up the numbers.
    if (const Link<PageCountManager> counter =
            pager ? pager->object().GetInTree<PageCountManager>(engine::Search::InactiveToo) : nullptr)
        circularManager->SetUICommonSpecification09(counter);
    circularManager->InitPageNum({}, PageCounter::PageNumberDisp::Auto);
}

void TeamDetailsWindow::SetPageOne(int current, int num, int setPhysicalPageIndex, int currentLogicalPageIndex) {
    ListWindowBase::SetPageOne(current, num, setPhysicalPageIndex, currentLogicalPageIndex);
    // The physical page index doubles as the team id: page 0 is team 0 and page 1 is team 1. The
    // labels below read _teamId, so it has to change first.
    _teamId = setPhysicalPageIndex;
    UxCircularPage* page = circularManager ? circularManager->GetCircularPage(setPhysicalPageIndex).get() : nullptr;
    const bool wasActive = page && page->object().active();
    if (page) page->object().set_active(true);
    SetTeamNameAndTitleLabel();
    SetTeamProfileLabel();
    SetTeamMemberLabel();
    if (page) page->object().set_active(wasActive);
}

void TeamDetailsWindow::SetTeamNameAndTitleLabel() {
    if (!_teamInfo) return;
    const MonsterTeamProfile team = _teamInfo->GetMonsterTeamProfile(_teamId);
    PrefabChildTag* organize = GetChild(ChildOrganize);
    engine::UILabel* label = organize ? engine::EntryOr(organize->textList, LabelTeamName).get() : nullptr;
    if (!label) return;
    // A team not yet named goes by its title alone, rather than a title after an empty name.
    const bool unnamed = team.teamName.empty();
    // With title and name, tag 0 holds the title and tag 1 the name; without a title, the plain
    // message shows the name from tag 1; without a name, the title itself goes into tag 1.
    SetLabelText(label, team.teamTitle.empty() || unnamed ? kTeamMessage : kTitledTeamMessage);
    SetTagString(label, 0, team.teamTitle, false);
    SetTagString(label, 1, unnamed ? team.teamTitle : team.teamName, true);
}

void TeamDetailsWindow::SetTeamProfileLabel() {
    if (!_teamInfo) return;
    PrefabChildTag* info = GetChild(ChildTeamInfo);
    if (!info) return;
    const MonsterTeamProfile team = _teamInfo->GetMonsterTeamProfile(_teamId);
    if (engine::UILabel* rank = engine::EntryOr(info->textList, LabelRank).get())
        SetTagString(rank, 0, team.battleLoadRank, true);
    if (engine::UILabel* weapon = engine::EntryOr(info->textList, LabelSpecialWeapon).get())
        SetTagString(weapon, 1, team.specialWeapon, true);
    // Only a hero who has learnt to read them sees the counts.
    const bool counts = kx_main::SaveData().UserData.IsLearningSpell(0, kShowsCountsSpell);
    // The message parameter refers to a member that remembers the label's own message id. Blanking
    // replaces the label's text, and once the spell is learnt the remembered message has to be put
    // back before its number tag can be filled.
    const auto count = [&](engine::UILabel* label, int& message, int tag, int value) {
        if (!label) return;
        if (label->messageId >= 0) message = label->messageId;
        if (!counts) return SetLabelText(label, MaybeText(u""));
        if (message >= 0) SetLabelText(label, message);
        SetTagValue(label, tag, value, true);
    };
    count(engine::EntryOr(info->textList, LabelNumOfTurn).get(), turnsMessage, 0, team.numOfBattleTurn);
    count(engine::EntryOr(info->textList, LabelNumOfCall).get(), callsMessage, 1, team.numOfBattleCall);
}

// Both teams are filled whichever page is showing, so a flick turns to panels that are already
// complete. The second team's are left alone while it has no page.
void TeamDetailsWindow::SetTeamMemberLabel() {
    if (!_teamInfo) return;
    const MonsterTeamProfile first = _teamInfo->GetMonsterTeamProfile(TeamInfomation::FirstTeamId);
    SetMonsterProfileLabel(first.firstMonsterId, GetChild(ChildMemberDetail01));
    SetMonsterProfileLabel(first.secondMonsterId, GetChild(ChildMemberDetail02));
    SetMonsterProfileLabel(first.thirdMonsterId, GetChild(ChildMemberDetail03));
    if (!enablePageChange) return;
    const MonsterTeamProfile second = _teamInfo->GetMonsterTeamProfile(TeamInfomation::SecondTeamId);
    SetMonsterProfileLabel(second.firstMonsterId, GetChild(ChildMemberDetail04));
    SetMonsterProfileLabel(second.secondMonsterId, GetChild(ChildMemberDetail05));
    SetMonsterProfileLabel(second.thirdMonsterId, GetChild(ChildMemberDetail06));
}

void TeamDetailsWindow::SetMonsterProfileLabel(int monsterId, PrefabChildTag* panel) {
    if (!panel || !_teamInfo) return;
    const StockMonsterProfile* profile = monsterId > 0 ? _teamInfo->GetStockMonsterProfileFromId(monsterId) : nullptr;
    if (!profile) {
        // Both tweens move together: at their end for an empty place, at their start for a
        // monster. An id of 0 and one for which the stock has no profile look the same.
        Jump(panel, TweenMonsterNotExist, true);
        Jump(panel, TweenMonsterExist, true);
        return;
    }
    Jump(panel, TweenMonsterNotExist, false);
    Jump(panel, TweenMonsterExist, false);
    if (engine::UISprite* face = engine::EntryOr(panel->spriteList, SpriteFace).get())
        face->spriteName = TeamInfomation::GetMonsterIconNameFromMonsterId(monsterId).value_or("");
    // The colour is set on every refill, since a panel that showed a fallen monster may now show a
    // living one.
    const Color color = profile->hp == 0 ? UxGlobalSetting::COLOR_DEAD : UxGlobalSetting::COLOR_DEFAULT;
    for (const Link<engine::UILabel>& label : panel->textList)
        if (label) label->color = color;
    const std::u16string* strings[] = {&profile->name, &profile->popularName, &profile->tribeName, &profile->groupName};
    for (int tag = 0; tag < 4; ++tag)
        if (engine::UILabel* label = engine::EntryOr(panel->textList, LabelName + tag).get())
            SetTagString(label, tag, *strings[tag], true);
    // String and number tags are counted apart, each from 0. The value labels are named one by
    // one, so they need not lie next to each other as the four name labels must.
    const int values[] = {profile->hp, profile->mp, profile->attack, profile->defence, profile->speed};
    constexpr int kValueLabels[] = {LabelHp, LabelMp, LabelAttack, LabelDefence, LabelSpeed};
    for (int tag = 0; tag < 5; ++tag)
        if (engine::UILabel* label = engine::EntryOr(panel->textList, kValueLabels[tag]).get())
            SetTagValue(label, tag, values[tag], true);
}

void TeamDetailsWindow::TakeFlicks(bool sw) {
    if (const Link<FlickArea> flicks = circularManager ? circularManager->object().Get<FlickArea>() : nullptr)
        flicks->SetFlickCollider(sw);
}

// The stock is read again before the labels are written, so they show changes made since the
// window was set up.
void TeamDetailsWindow::ShowDetailScreen() {
    TakeFlicks(true);
    if (_teamInfo) _stockNum = _teamInfo->LoadStockMonsterList();
    SetTeamNameAndTitleLabel();
    SetTeamProfileLabel();
    SetTeamMemberLabel();
    PlayTweenDetail(true, false);
    isShowDetail = true;
    isShowOrganize = false;
}

// Runs the opening player backwards instead of the closing one. That way no end is reported and
// IsMove is left as it is; HideShowingAll is the way out that a caller can wait for.
void TeamDetailsWindow::HideDetailScreen() {
    TakeFlicks(false);
    PlayTweenDetail(true, true);
    isShowDetail = false;
}

void TeamDetailsWindow::ShowOrganizeScreen() {
    // A flick over the stock list below would turn the team being edited, and its end would write the other team.
    TakeFlicks(false);
    PlayTweenOrganize(true, false);
    isShowDetail = false;
    isShowOrganize = true;
}

void TeamDetailsWindow::HideOrganizeScreen() {
    PlayTweenOrganize(false, false);
    isShowOrganize = false;
}

void TeamDetailsWindow::HideShowingAll() {
    TakeFlicks(false);
    bool willReport = false;
    if (isShowDetail) {
        willReport = PlayTweenDetail(false, false);
        isShowDetail = false;
    } else if (!isShowOrganize) {
        return;
    }
    if (isShowOrganize) {
        // The call stands on the left of the condition so that the slide plays even when
        // willReport is already true.
        willReport = PlayTweenOrganize(false, false) || willReport;
        isShowOrganize = false;
    }
    // A slide that is not there never reports its end, and the screen's closing would wait for it for ever.
    IsMove = willReport;
}

bool TeamDetailsWindow::PlayTweenDetail(bool isStart, bool reverse) {
    const int page = GetCurrentPageNo();
    const int special = engine::HasIndex(kPageTweens, page)
                            ? (isStart ? kPageTweens[page].detailStart : kPageTweens[page].detailEnd)
                            : SpecialDetail01Start;
    return PlayTweenSpecial(special, isStart, reverse);
}

bool TeamDetailsWindow::PlayTweenOrganize(bool isStart, bool reverse) {
    const int page = GetCurrentPageNo();
    const int special = !engine::HasIndex(kPageTweens, page) ? SpecialDetail01Start
                        : isStart                            ? kPageTweens[page].toOrganize
                                                             : SpecialOrganizeEnd;
    return PlayTweenSpecial(special, isStart, reverse);
}

// The result tells whether MoveFinishCallback is to be expected. A start never reports and answers
// false; a close answers true only when its player holds at least one real tween. The reverse
// argument counts for a start alone, as a close is always played backwards.
bool TeamDetailsWindow::PlayTweenSpecial(int index, bool isStart, bool reverse) {
    if (!windowPrefabTag) return false;
    if (engine::UITweener* buttons = engine::EntryOr(windowPrefabTag->tweenList, TweenBtnNextBack).get())
        buttons->object().set_active(enablePageChange);
    auto* play = dynamic_cast<TweenDelayPlay*>(engine::EntryOr(windowPrefabTag->tweenSpecialPlayList, index).get());
    if (!play) return false;
    if (!isStart) {
        play->PlayReverse(TweenDelayPlay::DelayIndex::Max, &object(), "MoveFinishCallback");
        return std::ranges::any_of(play->delayPlayTweenList, [](const auto& entry) { return bool(entry.tween); });
    }
    if (reverse)
        play->PlayReverse();
    else
        play->PlayForward();
    return false;
}

// The check on both flags drops a late report: if a part has been opened again before the closing
// slide ended, IsMove is not cleared by it. The flags must therefore be down before the slide
// ends, as HideShowingAll sees to.
void TeamDetailsWindow::MoveFinishCallback() {
    if (!isShowDetail && !isShowOrganize) IsMove = false;
}

// Loads the team being shown into the editing copy. With ids 12, 0 and 7, selectMemberNum becomes
// 2. The frame index is worked out before the panels are drawn, because they read it to mark the
// next free place.
void TeamDetailsWindow::UpdateTeamMember() {
    _teamMember.clear();
    if (_teamInfo) {
        const MonsterTeamProfile team = _teamInfo->GetMonsterTeamProfile(_teamId);
        _teamMember = {team.firstMonsterId, team.secondMonsterId, team.thirdMonsterId};
    } else {
        _teamMember = {0, 0, 0};
    }
    selectMemberNum = static_cast<int>(std::ranges::count_if(_teamMember, [](int id) { return id != 0; }));
    SetSelectTeamFrameIndex();
    SetTeamMemberToScreen();
    SetTeamMemberLabel();
}

void TeamDetailsWindow::PressTeamEditStartButton() {
    UpdateTeamMember();
    if (_teamEditStartButtonMethod) _teamEditStartButtonMethod();
}

void TeamDetailsWindow::PressTeamEditEndButton() {
    CommitTeamMember();
    if (_teamEditEndButtonMethod) _teamEditEndButtonMethod();
}

// Closes gaps before saving: A, empty, B becomes A, B, empty. CreateMonsterTeam thus gets three
// entries with the members first.
void TeamDetailsWindow::CommitTeamMember() {
    std::erase(_teamMember, _notExistMember);
    while (_teamMember.size() < 3) _teamMember.push_back(_notExistMember);
    if (_teamInfo) _teamInfo->CreateMonsterTeam(_teamId, _teamMember);
}

// A press toggles: a member goes out, another monster comes in. True means that it was added;
// false covers both a removal and a team that was already full.
bool TeamDetailsWindow::PressStockMonsterList(int monsterId) {
    if (std::ranges::find(_teamMember, monsterId) != _teamMember.end()) {
        RemoveTeamMember(monsterId);
        SetTeamMemberToScreen();
        return false;
    }
    const bool added = AddTeamMember(monsterId);
    SetTeamMemberToScreen();
    return added;
}

// Writes the mark into the record that _teamInfo hands out, so users of that record see the choice
// before the team is saved.
void TeamDetailsWindow::MarkListed(int monsterId, bool member) {
    if (!_teamInfo) return;
    if (auto* profile = const_cast<StockMonsterProfile*>(_teamInfo->GetStockMonsterProfileFromId(monsterId)))
        profile->isBelongTeam = member;
}

// Refuses a fourth member and a duplicate. The monster takes the first empty place, which need not
// be the last: after A, empty, C the new one becomes second.
bool TeamDetailsWindow::AddTeamMember(int monsterId) {
    if (selectMemberNum > 2 || std::ranges::find(_teamMember, monsterId) != _teamMember.end()) return false;
    const auto slot = std::ranges::find(_teamMember, _notExistMember);
    if (slot == _teamMember.end()) return false;
    *slot = monsterId;
    MarkListed(monsterId, true);
    SetSelectTeamFrameIndex();
    ++selectMemberNum;
    return true;
}

void TeamDetailsWindow::RemoveTeamMember(int monsterId) {
    // An empty place holds no member to take out.
    if (monsterId == _notExistMember) return;
    const auto found = std::ranges::find(_teamMember, monsterId);
    if (found == _teamMember.end()) return;
    // The place is kept as a number, as erase invalidates the iterator. Taking B from A, B, C
    // leaves A, C, and the insert at 1 gives A, empty, C, so C does not change its panel.
    const auto slot = found - _teamMember.begin();
    _teamMember.erase(found);
    // The slot stays, empty.
    if (_teamMember.size() <= 3) _teamMember.insert(_teamMember.begin() + slot, _notExistMember);
    MarkListed(monsterId, false);
    SetSelectTeamFrameIndex();
    --selectMemberNum;
}

void TeamDetailsWindow::PressMiniPanel(int slot) {
    if (!engine::HasIndex(_teamMember, slot)) return;
    // Copied out, because the removal changes the list. The owner is told first, while the monster
    // is still a member, and an empty place is reported with its empty id as well.
    const int id = _teamMember[static_cast<size_t>(slot)];
    if (_teamMemberButtonMethod) _teamMemberButtonMethod(id);
    RemoveTeamMember(id);
    SetTeamMemberToScreen();
}

// The first empty place is where AddTeamMember will put the next monster: 1 for A, empty, C, and
// -1 for a full team, which matches no panel.
void TeamDetailsWindow::SetSelectTeamFrameIndex() {
    const auto empty = std::ranges::find(_teamMember, _notExistMember);
    _selectTeamFrameIndex = empty == _teamMember.end() ? -1 : static_cast<int>(empty - _teamMember.begin());
}

void TeamDetailsWindow::SetTeamMemberToScreen() {
    for (int slot = 0; slot < 3; ++slot) {
        const int id = engine::HasIndex(_teamMember, slot) ? _teamMember[static_cast<size_t>(slot)] : 0;
        SetMonsterFaceAndName(slot, id, id != 0, MiniPanel(slot));
    }
}

void TeamDetailsWindow::SetMonsterFaceAndName(int slot, int monsterId, bool shown, PrefabChildTag* panel) {
    if (!panel) return;
    const StockMonsterProfile* profile =
        _teamInfo && monsterId > 0 ? _teamInfo->GetStockMonsterProfileFromId(monsterId) : nullptr;
    const std::u16string name = profile ? profile->name : u"";
    // Without an icon name the sprite keeps the face it had, so an emptied panel does not lose its
    // picture while the tween below plays back.
    if (const auto face = TeamInfomation::GetMonsterIconNameFromMonsterId(monsterId); face && !face->empty())
        if (engine::UISprite* sprite = engine::EntryOr(panel->spriteList, 0).get()) sprite->spriteName = *face;
    if (engine::UISprite* frame = engine::EntryOr(panel->spriteList, 1).get()) {
        // The highlighted frame marks one panel at most, and none when the stock is empty, as
        // there is nothing to put in.
        const bool next = !shown && slot == _selectTeamFrameIndex && _stockNum > 0;
        frame->spriteName = std::string(next ? kMiniFrameNext : kMiniFrame);
    }
    // The label's own text holds the slot's string tag: the name, or what the empty place is called.
    if (engine::UILabel* label = engine::EntryOr(panel->textList, 0).get())
        SetTagString(label, slot,
                     shown ? name : MessageManager::GetCommonMsgBody(kEmptySlotMessage + slot).value_or(u""), true);
    if (engine::UITweener* tween = engine::EntryOr(panel->tweenList, 0).get()) tween->Play(shown);
}

engine::Object* TeamDetailsWindow::GetTeamMonsterTransForm() const {
    PrefabChildTag* organize = GetChild(ChildOrganize);
    engine::UITweener* tween = organize ? engine::EntryOr(organize->tweenList, TweenTeamMonsterPos).get() : nullptr;
    return tween ? &tween->object() : nullptr;
}

// The background part is switched on for the read and put back afterwards, so asking for the atlas
// leaves the part as it was found.
Link<engine::UIAtlas> TeamDetailsWindow::GetBGAtlas() const {
    PrefabChildTag* background = GetChild(ChildBG);
    if (!background) return nullptr;
    const bool wasActive = background->object().active();
    background->object().set_active(true);
    engine::UISprite* sprite = engine::EntryOr(background->spriteList, 0).get();
    Link<engine::UIAtlas> atlas = sprite ? sprite->atlas : nullptr;
    background->object().set_active(wasActive);
    return atlas;
}

engine::Object* TeamDetailsWindow::GetBGSyncTransform() const {
    engine::UITweener* tween =
        windowPrefabTag ? engine::EntryOr(windowPrefabTag->tweenList, TweenBGPos).get() : nullptr;
    return tween ? &tween->object() : nullptr;
}

}  // namespace kx
