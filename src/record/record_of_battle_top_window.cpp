/*
 * Shows the battle record's top page and turns its buttons into the next status of the record
 * screen. Init finds the parts, fills the current page and decides whether the ending page and the
 * recipe note button appear; another page is filled when the page manager moves to it. Each line
 * reads live save data on the NOW page and stored flags on any other. A button only stores its
 * press and locks the window, and CtrlRecordOfBattleTop::UpdateCommand reads that press and
 * returns the status to go to. The lock lasts until the press is set back to None, as Open and
 * Close do.
 */
#include "record/record_of_battle_top_window.hpp"

#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "arena/user_monsteam.hpp"
#include "battle/core/battle_def.hpp"
#include "battle/present/btl_mess.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "menu/field/field_small_types.hpp"
#include "record/btl_savedata.hpp"
#include "record/field_record_of_battle.hpp"
#include "record/record_of_battle_ui.hpp"
#include "save/savedata.hpp"
#include "text/lang/lang_func.hpp"
#include "ui/framework/prefab_tag.hpp"

namespace kx {

namespace {

using nsRecordOfBattle::TopMenuPressBtnc;
using Status = nsRecordOfBattle::eRecordOfBattleUIStatus;
using Exit = nsRecordOfBattle::RecordOfBattleUIExit;

// 999 * 3600 + 59 * 60 + 59 = 3,599,999, the last second that still reads 999 hours 59 minutes.
constexpr uint64_t kSecondsShownMax = 3'599'999;  // 999 hours 59 minutes
constexpr int kSecondsPerHour = 3600;

CSaveBattleData& Record() { return kx_main::SaveData().BattleData; }

}  // namespace

// The operations are registered under these strings, so renaming a method does not change the name
// it is called by.
void RecordOfBattleTopWindow::Describe(engine::Class<RecordOfBattleTopWindow>& c) {
    c.Base<RecordOfBattleListWindowBase>();
    c.Operation("PressItemListBtn", &RecordOfBattleTopWindow::PressItemListBtn);
    c.Operation("PressMonsterListBtn", &RecordOfBattleTopWindow::PressMonsterListBtn);
    c.Operation("PressRecipeNoteBtn", &RecordOfBattleTopWindow::PressRecipeNoteBtn);
    c.Operation("PressPrevPage", &RecordOfBattleTopWindow::PressPrevPage);
    c.Operation("PressNextPage", &RecordOfBattleTopWindow::PressNextPage);
}

// The base's Init has to run first, since the parts are searched for in windowInstance; without a
// window nothing else is set up.
void RecordOfBattleTopWindow::Init() {
    RecordOfBattleListWindowBase::Init();
    if (!windowInstance) return;
    for (int page = 0; page < NUM_PAGES; ++page)
        LabelSetPoint[page] = RecordOfBattleUI::FindObject(*windowInstance, LabelSetPointPath[page]);
    recipeNoteBtn = RecordOfBattleUI::FindObject(*windowInstance, recipeNoteBtnPath);
    changePageBtn = RecordOfBattleUI::FindObject(*windowInstance, changePageBtnPath);
    // The window also works without a page manager: it stays on the NOW page and the page buttons
    // do nothing.
    if (windowPrefabTag && engine::HasIndex(windowPrefabTag->circularList, CIRCULAR_MANAGER_INDEX))
        InitCircularManager(windowPrefabTag->circularList[CIRCULAR_MANAGER_INDEX].get());
    if (circularManager) {
        // Logical and physical counts are equal, so the physical index that OnChangePage receives
        // can serve directly as the record's page.
        circularManager->SetLogicalPageNum(NUM_PAGES);
        circularManager->SetPhysicalPageNum(NUM_PAGES);
        circularManager->ResetPageManager();
        circularManager->InitPageNum({}, PageCounter::PageNumberDisp::Auto);
        circularManager->SetDelegateWhenMoveBack({this, &RecordOfBattleTopWindow::OnChangePage});
        circularManager->SetDelegateWhenMoveForward({this, &RecordOfBattleTopWindow::OnChangePage});
    }
    shownPage = NOW;
    // Must follow the search for LabelSetPoint, because Line finds the labels through it. Other
    // pages wait for OnChangePage.
    SetRecordDispInfo(NOW);
    SetEndingPageEnable();
    SetRecipeNoteEnable();
}

// The window's own links are dropped before the base disposes of the window they point into.
void RecordOfBattleTopWindow::Dispose() {
    LabelSetPoint = {};
    recipeNoteBtn = changePageBtn = nullptr;
    RecordOfBattleListWindowBase::Dispose();
}

bool RecordOfBattleTopWindow::Open() {
    // Clears a press left from the last visit, which UpdateCommand would otherwise act on at once,
    // and gives the touch areas back.
    set_PressBtn(TopMenuPressBtnc::None);
    return RecordOfBattleListWindowBase::Open();
}

bool RecordOfBattleTopWindow::Close() {
    set_PressBtn(TopMenuPressBtnc::None);
    return RecordOfBattleListWindowBase::Close();
}

// A real press turns the window's colliders off, so that no second button can replace it before it
// is handled. None turns them back on.
void RecordOfBattleTopWindow::set_PressBtn(TopMenuPressBtnc value) {
    if (value != TopMenuPressBtnc::None) {
        if (windowInstance) windowUtility.EnableObjectCollider(*windowInstance, false);
    } else {
        // The common Back or Close press is cleared as well, since UpdateCommand looks at it
        // before this window's own press.
        if (const auto flow = FieldRecordOfBattle::Get()) flow->set_PressBtn(PressCommonButton::None);
        windowUtility.RevertObjectCollider();
    }
    pressBtn = value;
}

void RecordOfBattleTopWindow::PressItemListBtn() {
    UIDebug::Log("press itemlist");
    set_PressBtn(TopMenuPressBtnc::ItemList);
}

void RecordOfBattleTopWindow::PressMonsterListBtn() {
    UIDebug::Log("press monsterlist");
    set_PressBtn(TopMenuPressBtnc::MonsterList);
}

void RecordOfBattleTopWindow::PressRecipeNoteBtn() {
    UIDebug::Log("press recipenote");
    set_PressBtn(TopMenuPressBtnc::RecipeNote);
}

bool RecordOfBattleTopWindow::IsKX3ClearSenreki() { return kx_main::SaveData().Scenario.GetBitFlag(kClearFlag); }

// Forward brings a part to its shown place and backward takes it away; a missing part or one
// without a tween is passed over.
void RecordOfBattleTopWindow::PlayPositionTween(engine::Object* part, bool forward) {
    if (!part) return;
    if (engine::UITweener* tween = part->Get<engine::UITweener>().get()) tween->Play(forward);
}

// The flag, the page buttons and the flick area change together, so that the page cannot be turned
// by one way while another is barred.
void RecordOfBattleTopWindow::SetEndingPageEnable() {
    endingPageEnabled = IsKX3ClearSenreki();
    PlayPositionTween(changePageBtn.get(), endingPageEnabled);
    SetListFlickAreaEnable(endingPageEnabled);
}

void RecordOfBattleTopWindow::SetRecipeNoteEnable() {
    // Either condition is enough. The team's progress is compared for equality, so any value other
    // than TEAM1 leaves the decision to the level.
    const bool shown = savedata::CheckRenkinLevel() > 0 ||
                       user_monsteam::CheckMonsterTeamProgress() == user_monsteam::MONS_STORY_PROG::TEAM1;
    PlayPositionTween(recipeNoteBtn.get(), shown);
}

void RecordOfBattleTopWindow::PressPrevPage() {
    // The flag is tested here too, because moving the buttons away does not itself stop this
    // operation from being called.
    if (endingPageEnabled && circularManager) circularManager->MoveBack();
}

void RecordOfBattleTopWindow::PressNextPage() {
    if (endingPageEnabled && circularManager) circularManager->MoveForward();
}

// Serves both directions, as only the page arrived at matters. The page is filled again on each
// arrival, so the live values are fresh.
void RecordOfBattleTopWindow::OnChangePage(int, int, int setPhysicalPageIndex, int) {
    if (setPhysicalPageIndex < 0 || setPhysicalPageIndex >= NUM_PAGES) return;
    shownPage = setPhysicalPageIndex;
    SetRecordDispInfo(shownPage);
}

// Does not check the page, which must already be in range. A missing label set gives null, and
// each setter then skips its line.
engine::UILabel* RecordOfBattleTopWindow::Line(int page, int text) const {
    const PrefabChildTag* set = LabelSetPoint[page] ? LabelSetPoint[page]->Get<PrefabChildTag>().get() : nullptr;
    return set ? GetText(*set, text) : nullptr;
}

void RecordOfBattleTopWindow::SetRecordDispInfo(int page) {
    // Guards the LabelSetPoint index used by Line for all the setters below.
    if (page < 0 || page >= NUM_PAGES) return;
    SetRecordPlayTime(page);
    SetRecordRunDistance(page);
    SetRecordGetGoldAll(page);
    SetRecordEncountNum(page);
    SetRecordKillNum(page);
    SetDriveOffNum(page);
    SetRecordSatisfactionNum(page);
    SetRecordDmgPerformance(page);
}

// 7,325 seconds give 7,325 / 3600 = 2 hours. Past the limit, Hours and Minutes both switch to
// their maximum at the same second, so the pair stays consistent.
int RecordOfBattleTopWindow::Hours(uint64_t seconds) {
    return seconds > kSecondsShownMax ? HOUR_MAX : static_cast<int>(seconds / kSecondsPerHour);
}

int RecordOfBattleTopWindow::Minutes(uint64_t seconds) {
    // The division comes first and gives whole minutes; the remainder then drops those that
    // already count as hours.
    return seconds > kSecondsShownMax ? MIN_MAX : static_cast<int>(seconds / TIME_RADIX % TIME_RADIX);
}

void RecordOfBattleTopWindow::SetRecordPlayTime(int page) {
    engine::UILabel* label = Line(page, PLAY_TIME);
    if (!label) return;
    // The snapshot is an int of the record: a negative one is widened with its sign, and so shows at the limit.
    const uint64_t seconds = page == NOW ? kx_main::SaveData().PlayTimeSec + mloop::GetPlayTimeSec()
                                         : static_cast<uint64_t>(int64_t{btl_savedata::GetBtlFlag(0, 10)});
    const int hours = Hours(seconds), minutes = Minutes(seconds);
    SetLabelText(label, kPlayTimeMessage);
    // Hours and minutes are given both as numbers and as text. Value tags and string tags are
    // numbered separately, so both use 0 and 1.
    SetTagValue(label, 0, hours, false);
    SetTagValue(label, 1, minutes, false);
    SetTagString(label, 0, engine::ToUtf16(fmt::format("{}", hours)), false);
    // The minutes are padded to two digits, so 5 shows as 05.
    SetTagString(label, 1, engine::ToUtf16(fmt::format("{:02}", minutes)), true);
}

void RecordOfBattleTopWindow::SetRecordRunDistance(int page) {
    engine::UILabel* label = Line(page, RUN_DISTANCE);
    if (!label) return;
    const int tenths = page == NOW ? engine::ToInt(Record().GetFieldWalkDistance(2)) : btl_savedata::GetBtlFlag(0, 13);
    // The limit is applied before the split, so that the whole part and the remainder come from
    // the same capped distance.
    const int v = CheckLimit(tenths, RUN_DISTANCE_MAX);
    SetLabelText(label, kDistanceMessage);
    SetTagValue(label, 0, engine::Divide(v, DISTANCE_RADIX), true);
    SetTagValue(label, 1, engine::Remainder(v, DISTANCE_RADIX), true);
}

void RecordOfBattleTopWindow::SetRecordGetGoldAll(int page) {
    engine::UILabel* label = Line(page, GET_GOLD_ALL);
    if (!label) return;
    const int gold = page == NOW ? static_cast<int>(Record().GetBattleMoney()) : btl_savedata::GetDummyBtlFlag(4, 4);
    SetLabelText(label, kGoldMessage);
    // The amount is passed on as it is, without the CheckLimit that the counts below go through.
    SetTagValue(label, 0, gold, true);
}

void RecordOfBattleTopWindow::SetRecordEncountNum(int page) {
    engine::UILabel* label = Line(page, ENCOUNT_NUM);
    if (!label) return;
    const int count = page == NOW ? Record().GetEncountNum() : btl_savedata::GetBtlFlag(0, 12);
    SetLabelText(label, kEncounterMessage);
    SetTagValue(label, 0, CheckLimit(count, BATTLE_DETAIL_MAX), true);
}

void RecordOfBattleTopWindow::SetRecordKillNum(int page) {
    engine::UILabel* label = Line(page, KILL_NUM);
    if (!label) return;
    const int count = page == NOW ? Record().GetKillNum() : btl_savedata::GetBtlFlag(0, 14);
    SetLabelText(label, kKillMessage);
    // The count goes into value tag 1, not 0: the encounter, kill, drive-off and critical lines
    // use tags 0, 1, 2 and 3, and each index has to match its message.
    SetTagValue(label, 1, CheckLimit(count, BATTLE_DETAIL_MAX), true);
}

void RecordOfBattleTopWindow::SetDriveOffNum(int page) {
    engine::UILabel* label = Line(page, DRIVE_OFF_NUM);
    if (!label) return;
    const int count = page == NOW ? Record().odokasu_nige_num : btl_savedata::GetDummyBtlFlag(4, 2);
    SetLabelText(label, kDriveOffMessage);
    SetTagValue(label, 2, CheckLimit(count, BATTLE_DETAIL_MAX), true);
}

void RecordOfBattleTopWindow::SetRecordSatisfactionNum(int page) {
    engine::UILabel* label = Line(page, SATISFACTION_NUM);
    if (!label) return;
    const int count = page == NOW ? Record().GetKaishinNum() : btl_savedata::GetTouchBtlFlag(1);
    SetLabelText(label, kCriticalMessage);
    SetTagValue(label, 3, CheckLimit(count, BATTLE_DETAIL_MAX), true);
}

void RecordOfBattleTopWindow::SetRecordDmgPerformance(int page) {
    engine::UILabel* label = Line(page, DAMAGE_PERFORMANCE);
    if (!label) return;
    const DMG_PERFORMANCE& live = Record().GetDmgPerformance();
    const int id = page == NOW ? live.id : btl_savedata::GetDummyBtlFlag(4, 8);
    const int damage = page == NOW ? live.max : btl_savedata::GetDummyBtlFlag(4, 7);
    // Zero means that no hit is recorded, so a message without name or amount is shown and the id
    // is never looked up.
    if (damage == 0) {
        SetLabelText(label, kNoDamageMessage);
        return;
    }
    SetLabelText(label, kDamageMessage);
    // The name is string tag 0 and the damage is value tag 0; the two do not collide.
    SetTagString(label, 0, GetDefeatMonsterName(id), true);
    SetTagValue(label, 0, damage, true);
}

namespace {
// The cases of the word table, in its order.
enum eWORD_INFO_KAKU_GER { WIK_SYUKAKU = 0 };
}  // namespace

// Returns the name in the form that a sentence needs. An empty name stays empty, and one that the
// word table does not hold, or gives no form for, is returned unchanged.
std::u16string RecordOfBattleTopWindow::GetDefeatMonsterName(int mos_id) {
    std::u16string name;
    btl_mess::GetBtlCharaName(mos_id, name, static_cast<int>(GROUP_ABSID::MONSTER));
    if (name.empty()) return {};
    if (!lang_func::SearchHashWordInfo(name)) return name;
    return lang_func::GetSystemWord(name, {.article = 0, .number = 1, .caseIndex = WIK_SYUKAKU}).value_or(name);
}

CtrlRecordOfBattleTop::CtrlRecordOfBattleTop(RecordOfBattleTopWindow* topWindow,
                                             FieldBackCloseButtonWindow* backCloseBtn)
    : pTopWindow(topWindow), pBackCloseBtn(backCloseBtn) {}

void CtrlRecordOfBattleTop::InitCommand() {
    if (pTopWindow) pTopWindow->Open();
    // The shared button window is moved in only if it has been created.
    if (pBackCloseBtn && pBackCloseBtn->IsCreateWindow) pBackCloseBtn->MoveWindow(true);
}

// Returns the next status, or 0 to stay. The press is only read, not cleared, so the window stays
// locked until its Close or Open.
int CtrlRecordOfBattleTop::UpdateCommand() {
    const auto flow = FieldRecordOfBattle::Get();
    const PressCommonButton common = flow ? flow->PressBtn() : PressCommonButton::None;
    if (common == PressCommonButton::Close) {
        // Close and Back return the same status, so the exit set here is what tells the field from
        // its top menu.
        RecordOfBattleUI::SetRecordOfBattleUIExit(Exit::Field);
        return static_cast<int>(Status::Close);
    }
    if (common == PressCommonButton::Back) {
        RecordOfBattleUI::SetRecordOfBattleUIExit(Exit::FieldTopMenu);
        return static_cast<int>(Status::Close);
    }
    switch (pTopWindow ? pTopWindow->PressBtn() : TopMenuPressBtnc::None) {
        case TopMenuPressBtnc::ItemList: return static_cast<int>(Status::LoadItemList);
        case TopMenuPressBtnc::MonsterList: return static_cast<int>(Status::LoadMonsterList);
        case TopMenuPressBtnc::RecipeNote: return static_cast<int>(Status::LoadRecipeNote);
        case TopMenuPressBtnc::None: return 0;
    }
    return 0;
}

}  // namespace kx
