#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.hpp"
#include "port/types.hpp"
#include "ui/framework/gui_delay_window.hpp"
#include "ui/framework/state_battle_flow_base.hpp"

namespace kx {

class PrefabTag;

/// The names of the living monster groups over them, each followed by its count of living members, staggered so that
/// neighbours do not overlap. The top menu fills and slides it each turn.
class BattleMonsterNameWindow : public GUIDelayWindow {
public:
    /// The most groups shown.
    static constexpr int MonsterWindowGroup = 4;
    /// The two heights of the names, in the window's units.
    static constexpr float UPPER_Y = 400.0f, LOWER_Y = 344.0f;
    /// The label texts, one for each place in display order; each holds string tag 0 to 3 in turn.
    static constexpr int kFirstNameMessage = 62040;

    /// The window's parts; each has label 0, the name, and sprite 0, its frame.
    enum PrefabChildListIndex {
        Invalid = -1,
        NameWindowCenter = 0,
        NameWindowLeft,
        NameWindowRight,
        NameWindow41,
        NameWindow42,
        NameWindow43,
        NameWindow44,
        NameWindow41Left,
        NameWindow44Right,
    };

    /// A group in display order with where it stands across.
    struct XPosIndexPair {
        int index = 0;
        float xPos = 0.0f;
    };

    static void Describe(engine::Class<BattleMonsterNameWindow>& c) {
        c.Base<GUIDelayWindow>();
        c.Operation("HideNames", &BattleMonsterNameWindow::HideNames);
    }

    /// The part that shows the `groupNo`-th living group when `groupNum` groups live; Invalid for none.
    static PrefabChildListIndex GetChildTag(int groupNum, int groupNo);
    /// The name of a group as the window shows it, with the count when more than one lives; nothing, and a count
    /// of 0, when the group has no combatant.
    static std::optional<std::u16string> GetMonsterGroupDispName(int groupId, int& liveNum);

    /// Names and places the living groups.
    void SetWindowMonsterName();
    void SetMonsterName();
    void UpdatePosition();
    /// The world position and the own scale of the part of a living monster group; zero and one for any other.
    Vec3 GetPosition(int groupId) const;
    Vec3 GetScale(int groupId) const;
    /// The box that the frame of a living group's name covers, in world units, while the name shows.
    std::optional<Rect> FrameOf(int groupId) const;
    void SetNameWindowActive(int groupNo, bool active);
    /// Slides the window away and hides the names once it is there: the rows follow the monsters as the camera shows
    /// them, and on a tall screen or under the camera of an action the slide alone leaves them in sight.
    void SlideOut();
    /// Hides every part; the next `SetWindowMonsterName` shows the living groups again.
    void HideNames();

    /// Monster groups with a living member when the names were last set.
    int groupNum = 0;

protected:
    void PostCreate() override;
    void LateUpdateInner() override;

private:
    /// Brings both rows down towards the named groups as the camera shows them in this frame.
    void FollowMonsters();
    PrefabChildTag* Part(int groupNo) const;
    /// The part of a living monster group, counted among the living groups before it; null for any other.
    PrefabChildTag* PartOfGroup(int groupId) const;
    /// Each part's depth as built, from which the layout sets the nearer names over the farther ones.
    std::vector<float> m_builtZ;
    /// The object that holds the parts, which lowers both rows towards the monsters, and its height as built.
    Link<engine::Object> m_rows;
    float m_builtRowsY = 0.0f;
    /// The groups named by the last layout, and the lowest foot of their frames in the rows' units.
    std::vector<int> m_placedGroups;
    float m_lowestFoot = 0.0f;
    /// The living monster groups that have a name, in group order.
    static std::vector<int> NamedGroups();
};

enum class BattleMonsterNameStatus { None, Idling, Init, Begin, Wait, End, Finish, Exit };

/// Loads and builds the name window once when the battle's menu starts; the window then stays for the battle.
class BattleMonsterName : public StateBattleFlowBase<BattleMonsterName, BattleMonsterNameStatus> {
public:
    static void Describe(engine::Class<BattleMonsterName>& c);

    void StartMenu() override { Begin(); }
    void Begin() override;
    void End() override {}
    void BackButton() override {}
    void CloseButton() override {}
    void BringInBack(int /*type*/) override {}
    void MoveWindowAndDestroyFinish() { EnableUIPanel(false); }

    BattleMonsterNameStatus Status() const { return currentStatus; }

    /// Names and places the living groups in the window, once it is built; the top menu calls it each turn.
    static void SetWindowMonsterName();
    /// Slides the window in or out.
    static void MoveWindow(bool sw);

    Link<BattleMonsterNameWindow> windowControl;

protected:
    void OnCreate() override;
    void UpdateStatus() override;
    void OnDestroyInner() override;
};

/// The cursor over a monster that is being chosen as a target. Its part list holds one look per acting character.
class BattleMonsterSelecter : public engine::Component {
public:
    static void Describe(engine::Class<BattleMonsterSelecter>&) {}

    /// Places the cursor above that monster, below its group's name window, in the colour of the member choosing.
    void StartMonsterSelect(int groupId, int groupListId);

    Link<PrefabTag> prefabTag;

private:
    void OnCreate() override;
    void SetCursorPosOnMonster(int groupId, int groupListId);
};

}  // namespace kx
