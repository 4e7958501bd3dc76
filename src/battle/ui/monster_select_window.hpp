#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "battle/ai/action_def.hpp"
#include "battle/core/battle_def.hpp"
#include "battle/ui/battle_player_command.hpp"
#include "engine/scene/component.hpp"
#include "port/types.hpp"

namespace kx {

class AttackHistory;
class AttackTargetSelectWindow;
class BattleMonsterSelecter;
class PrefabTag;

/// The choice of monster targets on the battle scene: it lights the monsters that the action would hit with a
/// pulsing rim, puts a cursor over each, drives the group-button window, and on a decision hands the target on and
/// puts the member's face on the markers of the monsters hit. The one made last is the instance.
class MonsterSelectWindow : public engine::Component {
public:
    enum ListIndex { MoveTween = 0, ResetTween = 1 };
    static constexpr std::string_view SELECT_CURSOR_PREFAB_PATH = "Ux/Battle/BattleMonstrSelector";
    static constexpr std::string_view HISTORIES_PREFAB_PATH = "Ux/Battle/PlayerSymbol";
    /// Monsters take scene ids 128 to 143, so one cursor and one marker for each is room enough.
    static constexpr int kPoolSize = 16;

    static void Describe(engine::Class<MonsterSelectWindow>& c);
    /// Null without one.
    static Link<MonsterSelectWindow> Instance() { return instance; }

    // Loading.
    void Load();
    /// The group-button window and both templates are loaded, or have failed, which was reported.
    bool IsLoaded() const;
    void Unload();
    void LoadSelectCursor();
    void LoadHistoriesPrefab();
    void UnloadSelectCursor();
    void UnloadHistoriesPrefab();
    bool IsLoadedSelectCursor() const;
    bool IsLoadedHistoriesPrefab() const;

    /// Empties the pools, starts making the group-button window and clears the selection.
    void CreateStart();
    bool IsCreateWindow() const;

    void MoveWindow(bool sw) { MoveWindowAndFinished(sw, nullptr, {}); }
    void MoveWindowAndFinished(bool sw, engine::Object* callTarget, std::string_view callMethod);

    // To the group-button window.
    void ClearTargetSelectWindow();
    void SetTargetName(int groupNo, std::u16string_view text, int num);
    void SetSelectCommand(BattleCommand cmd, int actionId);
    void SetTargetRange(TARGET_RANGE range);
    void ResetTarget();

    // The selection. `order` is not read.
    void StartMonsterSelect(int order, int groupId, int groupListId, TARGET_RANGE range);
    void EndMonsterSelect(int order, bool decide);
    void ClearSelect();
    void DeactiveAllSelecters();
    /// Shown; null when all the cursors are in use.
    Link<BattleMonsterSelecter> GetFreeSelecter();
    Link<BattleMonsterSelecter> CreateSelectCursor();

    // The markers.
    void StartDispHistory(int order, int groupId, int groupListId, TARGET_RANGE range);
    /// From a stored target: (-1, -1) is every monster, list id -1 a group, anything else one monster.
    void SetHistory(int order, int groupId, int groupListId);
    void ClearHistory();
    void ClearHistory(int order);
    void DeactiveAllHistories();
    /// The marker of that monster, bound and shown; null for a group outside the monsters, list id -1, or when all
    /// are bound to others.
    Link<AttackHistory> GetAttackHistory(int groupId, int groupListId);
    Link<AttackHistory> CreateAttackHistory();

    GROUP_ID selectGroupId() const { return _selectGroupId; }
    int selectGroupListId() const { return _selectGroupListId; }
    TARGET_RANGE selectRange() const { return _selectRange; }

    std::array<Link<BattleMonsterSelecter>, kPoolSize> monsterSelecter;
    std::array<Link<AttackHistory>, kPoolSize> attackHistory;
    Link<AttackTargetSelectWindow> targetSelectWindow;
    Link<engine::Object> attackHistroyRoot;
    Link<PrefabTag> prefabTag;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// The rim pulse, in game frames.
    void UpdateRim();

    GROUP_ID _selectGroupId = GROUP_ID::NONE;
    int16_t _selectGroupListId = -1;
    TARGET_RANGE _selectRange = TARGET_RANGE::NONE;
    bool _isCallLoadSelectCursor = false;
    bool _isCallLoadHistoriesPrefab = false;

    static inline Link<MonsterSelectWindow> instance;
};

}  // namespace kx
