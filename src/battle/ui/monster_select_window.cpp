/*
 * Shows which monsters an action is aimed at: cursors and pulsing rims while the player is
 * choosing, and markers once a member has decided. Work starts with Load and CreateStart, whose
 * progress IsLoaded and IsCreateWindow report, and then runs in pairs of StartMonsterSelect and
 * EndMonsterSelect. The start stores the target's ids and range, and the end reads them to place
 * the markers. Cursors and markers are copies of loaded templates, held in slots and reused when
 * inactive.
 */
#include "battle/ui/monster_select_window.hpp"

#include "app/field/kx_main.hpp"
#include "app/game_delta_frame.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/ui/attack_target_select_window.hpp"
#include "battle/ui/battle_gui_menu.hpp"
#include "battle/ui/battle_monster_name.hpp"
#include "battle/ui/monster_target_select.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "engine/scene/class.hpp"
#include "engine/ui/ui_tools.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ux_resource.hpp"

namespace kx {
namespace {

using FCS = StageCharacter::FCS;

// A rim starts white, drops to the low value and climbs again. At one game frame per update a
// channel goes 1.0, 0.1, 0.3, 0.5, 0.7, 0.9, 1.1 and back to 0.1.
constexpr float kRimStep = 0.2f;  // per game frame
constexpr float kRimLow = 0.1f;

bool IsOne(TARGET_RANGE range) { return range == TARGET_RANGE::ONE; }
// Ranges that omit the user are treated like the full ones. A range that fits none of these three
// tests gets no cursors, lit rims or markers.
bool IsGroup(TARGET_RANGE range) { return range == TARGET_RANGE::GROUP || range == TARGET_RANGE::GROUP_OMIT_SELF; }
bool IsAll(TARGET_RANGE range) { return range == TARGET_RANGE::ALL || range == TARGET_RANGE::ALL_OMIT_SELF; }

std::string Path(std::string_view path) { return UxResource::ReplacePath(path); }

/// The stage model of a combatant; null without one.
StageCharacter* StageModelOf(const BTL_CHARA_INFO& combatant) {
    const Link<kxCScene> scene = kx_main::GetActiveScene();
    const Ref<CCharacter2> chara = scene ? scene->GetCharacter(combatant.scene_id) : nullptr;
    return chara && chara->stageCharacter ? chara->stageCharacter.get() : nullptr;
}

/// Lights or unlights every living monster with a model, and gives each a white rim.
template <class Lit>
void SetRims(Lit lit) {
    for (const BTL_CHARA_INFO& monster : kx_battle::btlChrMan().GetAliveMonsters()) {
        StageCharacter* const model = StageModelOf(monster);
        if (!model) continue;
        // Unlit models are set as well, so that rims left from an earlier target go out. The
        // common white start keeps the pulses in step.
        model->ChangeFlagCombShader(lit(monster) ? FCS::RIM : FCS::DEFAULT);
        model->rimColor = engine::kWhite;
    }
}

void SetEnemySelection(int groupId, int groupListId) {
    if (const Link<EnemySelectManager> manager = BattleGUIMenu::EnemySelectMngr())
        manager->SetSelectMonster(groupId, groupListId);
}

}  // namespace

void MonsterSelectWindow::Describe(engine::Class<MonsterSelectWindow>& c) {
    c.Field("targetSelectWindow", &MonsterSelectWindow::targetSelectWindow);
    c.Field("attackHistroyRoot", &MonsterSelectWindow::attackHistroyRoot);
    c.Field("prefabTag", &MonsterSelectWindow::prefabTag);
}

void MonsterSelectWindow::OnCreate() { instance = Link<MonsterSelectWindow>(this, lifeline()); }

void MonsterSelectWindow::OnDestroy() {
    // The two unloads are called directly, because Unload returns early until loading has settled
    // and would leave a request under way in place. Each checks its own flag, so nothing is
    // released that was not requested.
    UnloadSelectCursor();
    UnloadHistoriesPrefab();
    if (instance.get() == this) instance = nullptr;
}

void MonsterSelectWindow::OnUpdate() { UpdateRim(); }

// ---- Loading ----

void MonsterSelectWindow::LoadSelectCursor() {
    // The flag allows one request per release, which keeps the two paired. It is set only after
    // the request, so a call made before the resource manager exists can be repeated later.
    if (_isCallLoadSelectCursor || !UxResource::Instance) return;
    UxResource::Instance->Load(Path(SELECT_CURSOR_PREFAB_PATH));
    _isCallLoadSelectCursor = true;
}

void MonsterSelectWindow::LoadHistoriesPrefab() {
    if (_isCallLoadHistoriesPrefab || !UxResource::Instance) return;
    UxResource::Instance->Load(Path(HISTORIES_PREFAB_PATH));
    _isCallLoadHistoriesPrefab = true;
}

void MonsterSelectWindow::UnloadSelectCursor() {
    // The flag is tested and cleared in one step, so a second call releases nothing.
    if (!std::exchange(_isCallLoadSelectCursor, false) || !UxResource::Instance) return;
    UxResource::Instance->Unload(Path(SELECT_CURSOR_PREFAB_PATH));
}

void MonsterSelectWindow::UnloadHistoriesPrefab() {
    if (!std::exchange(_isCallLoadHistoriesPrefab, false) || !UxResource::Instance) return;
    UxResource::Instance->Unload(Path(HISTORIES_PREFAB_PATH));
}

// A template that failed to load was reported with its path: the choice goes on without its cursors or markers
// rather than waiting for ever.
bool MonsterSelectWindow::IsLoadedSelectCursor() const {
    const std::string path = Path(SELECT_CURSOR_PREFAB_PATH);
    return _isCallLoadSelectCursor && UxResource::Instance &&
           (UxResource::Instance->IsLoaded(path) || UxResource::Instance->IsFailed(path));
}

bool MonsterSelectWindow::IsLoadedHistoriesPrefab() const {
    const std::string path = Path(HISTORIES_PREFAB_PATH);
    // The flag is asked as well, so a template loaded for someone else does not count until this
    // window has requested it.
    return _isCallLoadHistoriesPrefab && UxResource::Instance &&
           (UxResource::Instance->IsLoaded(path) || UxResource::Instance->IsFailed(path));
}

// May be called again while loading: the flags stop a second request for the templates, while the
// group-button window's Load is called each time until all has settled.
void MonsterSelectWindow::Load() {
    if (IsLoaded()) return;
    if (targetSelectWindow) targetSelectWindow->Load();
    LoadSelectCursor();
    LoadHistoriesPrefab();
}

bool MonsterSelectWindow::IsLoaded() const {
    // A missing group-button window counts as ready, and one that is present only has to have
    // settled.
    const bool window = !targetSelectWindow || targetSelectWindow->IsLoadSettled();
    return window && IsLoadedSelectCursor() && IsLoadedHistoriesPrefab();
}

// Returns at once unless all parts have settled. Clearing both flags makes IsLoaded false, so a
// later Load requests the templates again.
void MonsterSelectWindow::Unload() {
    if (!IsLoaded()) return;
    if (targetSelectWindow) targetSelectWindow->Unload();
    UnloadSelectCursor();
    UnloadHistoriesPrefab();
}

void MonsterSelectWindow::CreateStart() {
    // With the slots emptied, the next choice creates its cursors and markers from the templates
    // instead of reusing those of an earlier set-up.
    monsterSelecter = {};
    attackHistory = {};
    if (targetSelectWindow && !targetSelectWindow->IsCreateWindow) targetSelectWindow->CreateStart();
    ClearSelect();
}

// A window that failed to load counts as created, so that a caller waiting for this is not held up
// for ever.
bool MonsterSelectWindow::IsCreateWindow() const {
    return !targetSelectWindow || targetSelectWindow->IsCreateWindow || targetSelectWindow->IsLoadFailed();
}

// Each direction has its own tween, so both are played forward: true takes MoveTween, false takes
// ResetTween. The finish call is attached before playing, and only if that tween exists. The
// group-button window is moved in either case.
void MonsterSelectWindow::MoveWindowAndFinished(bool sw, engine::Object* callTarget, std::string_view callMethod) {
    if (prefabTag) {
        engine::UITweener* const tween = engine::HasIndex(prefabTag->tweenList, sw ? MoveTween : ResetTween)
                                             ? prefabTag->tweenList[sw ? MoveTween : ResetTween].get()
                                             : nullptr;
        if (tween) {
            GUIWindow::SetTweenFinished(tween, callTarget, callMethod);
            tween->Play(true);
        }
    }
    if (targetSelectWindow) targetSelectWindow->MoveWindow(sw);
}

// ---- To the group-button window ----

void MonsterSelectWindow::ClearTargetSelectWindow() {
    if (targetSelectWindow) targetSelectWindow->Clear();
}

void MonsterSelectWindow::SetTargetName(int groupNo, std::u16string_view text, int num) {
    if (targetSelectWindow) targetSelectWindow->SetTargetGroup(groupNo, text, num);
}

void MonsterSelectWindow::SetSelectCommand(BattleCommand cmd, int actionId) {
    if (targetSelectWindow) targetSelectWindow->SetBattleCommand(cmd, actionId);
}

void MonsterSelectWindow::SetTargetRange(TARGET_RANGE range) {
    if (targetSelectWindow) targetSelectWindow->SetTargetRange(range);
}

void MonsterSelectWindow::ResetTarget() {
    if (targetSelectWindow) targetSelectWindow->Reset();
}

// ---- The selection ----

void MonsterSelectWindow::StartMonsterSelect(int /*order*/, int groupId, int groupListId, TARGET_RANGE range) {
    ClearSelect();
    // Switching off the cursors of the last choice makes them free again for GetFreeSelecter
    // below.
    DeactiveAllSelecters();
    const auto place = [this](const BTL_CHARA_INFO& monster) {
        // If no cursor is free and none can be created, the monster goes without one, but its rim
        // is still set.
        if (const Link<BattleMonsterSelecter> cursor = GetFreeSelecter())
            cursor->StartMonsterSelect(static_cast<int>(monster.group_id), monster.group_list_id);
    };
    if (IsOne(range)) {
        for (const BTL_CHARA_INFO& monster : kx_battle::btlChrMan().GetAliveMonsters()) {
            // Both ids have to match, since a group can hold several monsters.
            if (static_cast<int>(monster.group_id) == groupId && monster.group_list_id == groupListId) {
                place(monster);
                break;
            }
        }
        SetRims([&](const BTL_CHARA_INFO& m) {
            return static_cast<int>(m.group_id) == groupId && m.group_list_id == groupListId;
        });
    } else if (IsAll(range)) {
        SetRims([](const BTL_CHARA_INFO&) { return true; });
        for (const BTL_CHARA_INFO& monster : kx_battle::btlChrMan().GetAliveMonsters()) place(monster);
    } else if (IsGroup(range)) {
        // With two monsters in the chosen group and one outside it, two get rims and cursors while
        // the third is set back to the default shader.
        SetRims([&](const BTL_CHARA_INFO& m) { return static_cast<int>(m.group_id) == groupId; });
        for (const BTL_CHARA_INFO& monster : kx_battle::btlChrMan().GetAliveMonsters())
            if (static_cast<int>(monster.group_id) == groupId) place(monster);
    }
    // The enemy selection is given -1 for both ids while choosing; EndMonsterSelect sets real ids,
    // and only on a decision.
    SetEnemySelection(-1, -1);
    // Kept for EndMonsterSelect, which has no target parameters of its own. Written after the
    // ClearSelect above, which would wipe them.
    _selectGroupId = static_cast<GROUP_ID>(groupId);
    _selectGroupListId = static_cast<int16_t>(groupListId);
    _selectRange = range;
}

// On a decision the stored target goes to the markers and to the enemy selection; otherwise only
// the cursors and rims are taken away. ClearSelect comes last, because the steps before it still
// read the stored ids and range.
void MonsterSelectWindow::EndMonsterSelect(int order, bool decide) {
    DeactiveAllSelecters();
    if (decide) {
        StartDispHistory(order, static_cast<int>(_selectGroupId), _selectGroupListId, _selectRange);
        SetEnemySelection(static_cast<int>(_selectGroupId), _selectGroupListId);
    }
    SetRims([](const BTL_CHARA_INFO&) { return false; });
    ClearSelect();
}

void MonsterSelectWindow::ClearSelect() {
    _selectGroupId = GROUP_ID::NONE;
    _selectGroupListId = -1;
    _selectRange = TARGET_RANGE::NONE;
}

void MonsterSelectWindow::DeactiveAllSelecters() {
    for (const Link<BattleMonsterSelecter>& cursor : monsterSelecter)
        if (cursor) cursor->object().set_active(false);
}

// Returns the first inactive cursor, or a new copy while a slot is still empty. The cursor is
// switched on before it is returned, so that the next call in the same loop cannot hand out the
// same one. Null means that none could be had.
Link<BattleMonsterSelecter> MonsterSelectWindow::GetFreeSelecter() {
    Link<BattleMonsterSelecter> found;
    for (const Link<BattleMonsterSelecter>& cursor : monsterSelecter) {
        if (cursor && !cursor->object().active()) {
            found = cursor;
            break;
        }
    }
    if (!found) found = CreateSelectCursor();
    if (found) found->object().set_active(true);
    return found;
}

Link<BattleMonsterSelecter> MonsterSelectWindow::CreateSelectCursor() {
    // A copy needs an empty slot. With all slots filled the method returns null before anything is
    // created.
    const auto slot = std::ranges::find_if(monsterSelecter, [](const auto& cursor) { return !cursor; });
    if (slot == monsterSelecter.end() || !UxResource::Instance) return nullptr;
    const Link<engine::Object> source = UxResource::Instance->GetPrefabResource(Path(SELECT_CURSOR_PREFAB_PATH));
    const Link<engine::Object> copy = source ? engine::ui_tools::AddChild(&object(), source.get(), false) : nullptr;
    if (!copy) return nullptr;
    *slot = copy->Get<BattleMonsterSelecter>();
    // The component is added only if the template does not carry it already.
    if (!*slot) *slot = copy->Add<BattleMonsterSelecter>();
    return *slot;
}

// ---- The markers ----

void MonsterSelectWindow::StartDispHistory(int order, int groupId, int groupListId, TARGET_RANGE range) {
    const auto mark = [&](const BTL_CHARA_INFO& monster) {
        if (const Link<AttackHistory> marker =
                GetAttackHistory(static_cast<int>(monster.group_id), monster.group_list_id))
            marker->StartDisp(order);
    };
    if (IsOne(range)) {
        // For one target the ids are used as given, without looking through the living monsters.
        if (const Link<AttackHistory> marker = GetAttackHistory(groupId, groupListId)) marker->StartDisp(order);
    } else if (IsAll(range)) {
        for (const BTL_CHARA_INFO& monster : kx_battle::btlChrMan().GetAliveMonsters()) mark(monster);
    } else if (IsGroup(range)) {
        for (const BTL_CHARA_INFO& monster : kx_battle::btlChrMan().GetAliveMonsters())
            if (static_cast<int>(monster.group_id) == groupId) mark(monster);
    }
}

// Derives the range from the ids that are -1: -1 and -1 mean all monsters, 3 and -1 mean the whole
// of group 3, and 3 and 0 mean one monster in it.
void MonsterSelectWindow::SetHistory(int order, int groupId, int groupListId) {
    const TARGET_RANGE range = groupId == -1 && groupListId == -1 ? TARGET_RANGE::ALL
                               : groupListId == -1                ? TARGET_RANGE::GROUP
                                                                  : TARGET_RANGE::ONE;
    StartDispHistory(order, groupId, groupListId, range);
}

void MonsterSelectWindow::ClearHistory(int order) {
    // Each marker is told, since one member's action may have marked several monsters.
    for (const Link<AttackHistory>& marker : attackHistory)
        if (marker) marker->EndDisp(order);
}

void MonsterSelectWindow::ClearHistory() {
    // Uses the overload above for each order from 0 to kFaces - 1.
    for (int order = 0; order < AttackHistory::kFaces; ++order) ClearHistory(order);
}

void MonsterSelectWindow::DeactiveAllHistories() {
    for (const Link<AttackHistory>& marker : attackHistory)
        if (marker) marker->Exit();
}

// Keeps one marker per monster, shared by the members who target it. An active marker with the
// same ids is looked for first; only if there is none is an inactive one taken over or a new one
// created. Without that first search, two members aiming at the same monster would get two
// markers.
Link<AttackHistory> MonsterSelectWindow::GetAttackHistory(int groupId, int groupListId) {
    // A marker belongs to a single monster, so a group that is not a monster group or a list id of
    // -1 gives null, which callers skip.
    if (!IsMonsterGroup(static_cast<GROUP_ID>(groupId)) || groupListId == -1) return nullptr;
    Link<AttackHistory> found;
    for (const Link<AttackHistory>& marker : attackHistory) {
        if (marker && marker->object().active() && static_cast<int>(marker->groupId()) == groupId &&
            marker->groupListId() == groupListId) {
            found = marker;
            break;
        }
    }
    if (!found) {
        for (const Link<AttackHistory>& marker : attackHistory) {
            if (marker && !marker->object().active()) {
                found = marker;
                break;
            }
        }
        if (!found) found = CreateAttackHistory();
        // Init runs only for a marker that is new or taken over; one found by its ids is not set
        // up again.
        if (found) found->Init(groupId, groupListId);
    }
    // Needed for the search as well: an inactive marker counts as free, and the next monster would
    // take it over.
    if (found) found->object().set_active(true);
    return found;
}

// Works like CreateSelectCursor, but hangs the copy under attackHistroyRoot if there is one, and
// otherwise under this window's own object.
Link<AttackHistory> MonsterSelectWindow::CreateAttackHistory() {
    const auto slot = std::ranges::find_if(attackHistory, [](const auto& marker) { return !marker; });
    if (slot == attackHistory.end() || !UxResource::Instance) return nullptr;
    const Link<engine::Object> source = UxResource::Instance->GetPrefabResource(Path(HISTORIES_PREFAB_PATH));
    engine::Object* const parent = attackHistroyRoot ? attackHistroyRoot.get() : &object();
    const Link<engine::Object> copy = source ? engine::ui_tools::AddChild(parent, source.get(), false) : nullptr;
    if (!copy) return nullptr;
    *slot = copy->Get<AttackHistory>();
    if (!*slot) *slot = copy->Add<AttackHistory>();
    return *slot;
}

// ---- The rim pulse ----

void MonsterSelectWindow::UpdateRim() {
    // Scaled by the elapsed game frames, so the climb keeps its speed when updates are further
    // apart: two frames at once give a step of 0.4.
    const float step = kRimStep * static_cast<float>(GameDeltaFrame::GetDeltaFrame());
    for (const BTL_CHARA_INFO& monster : kx_battle::btlChrMan().GetAliveMonsters()) {
        StageCharacter* const model = StageModelOf(monster);
        // SetRims sets the shader tested here, so the pulse ends as soon as EndMonsterSelect puts
        // the default back.
        if (!model || model->GetNowFlagComShader() != FCS::RIM) continue;
        // A channel can pass 1.0 by up to one step before it falls back. The white start and equal
        // steps keep the three channels alike, so the rim only changes in brightness.
        for (float* channel : {&model->rimColor.r, &model->rimColor.g, &model->rimColor.b})
            *channel = *channel < 1.0f ? *channel + step : kRimLow;
    }
}

}  // namespace kx
