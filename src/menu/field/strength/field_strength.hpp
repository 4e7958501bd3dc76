/*
 * Declares the strength screen: the flow, its status values and the three windows it moves. The
 * windows hold no flow logic: the single view raises mIsPressSkill, which the flow polls, and the
 * button window calls the flow's ToAll. Both views read the save's user data directly and find
 * their labels by fixed positions in the layout's lists. The enums are therefore a contract with
 * the prefabs, and a changed number points at another part of the layout.
 */
#pragma once

#include <array>
#include <string_view>

#include "menu/field/field_menu_flow.hpp"
#include "ui/framework/gui_delay_window.hpp"
#include "ui/framework/list_window_base.hpp"

namespace kx {

class CPartyItemData;
class CUserData;
class UIRadioButton;

/// Four pages about one member: equipment, figures, skill lines and profile; spells; skills and field spells; the
/// abilities learnt through skill points. Its button opens the skill point screen.
class FieldStrengthStatusSingle : public ListWindowBase {
public:
    static constexpr int StatusSingleLogicalPageNum = 4;
    // Values repeat because each name indexes a different list of the window's prefab tag:
    // Invoke_btn02 belongs to setInvokeList, CircularList to circularList.
    enum ListIndex {
        MoveTween = 0,
        Invoke_Back = 0,
        Invoke_Next = 1,
        Invoke_btn02 = 2,
        NextBackObj = 0,
        CircularList = 0
    };
    // Positions in prefabChildList. Page 1's fourth part stands at 13, behind the titles, and not
    // beside its other three.
    enum ChildIndex {
        Page1List01Child = 0,
        Page1List02Child = 1,
        Page1List03Child = 2,
        Page2List01Child = 3,
        Page2List02Child = 4,
        Page3List01Child = 5,
        Page3List02Child = 6,
        Page4ListChild = 7,
        Page2TitleDown = 8,
        Page2TitleUp = 9,
        Page3TitleDown = 10,
        Page3TitleUp = 11,
        Page4TitleUp = 12,
        Page1List04Child = 13,
    };
    enum P1L4Index { SexPointLabel = 0, LvPointLabel = 1, ExPointLabel = 2, NextExPointLabel = 3, LabelName = 8 };
    // Bases for the five skill lines: points take labels 0 to 4, the unallotted points label 5,
    // and names labels 6 to 10.
    enum P1L3Index { SKILL1PointLabel = 0, SKILLPLabel = 5, SKILL1NameLabel = 6 };
    // kLearntShown serves twice: it is the number of learnt entries shown and the index of the one
    // label that takes them all.
    static constexpr int kEquipLabels = 5, kStatusLabels = 8, kBattleSpells = 26, kFieldSpells = 10, kBattleSkills = 26,
                         kLearnt = 13, kLearntShown = 12;
    static constexpr int kSexMessage = 61585, kTopLevelMessage = 61595, kTopLevel = 99;

    static void Describe(engine::Class<FieldStrengthStatusSingle>& c);

    void Init() override;
    void InitCharacterStatus();
    void ChangeList(int order) override;
    void SetItemList(int order) override;
    void SetCharacterStatus(int order);
    void SetPage1(int order);
    void SetPage2(int order);
    void SetPage3(int order);
    void SetPage4(int order);
    void SetHPColor(Color color);
    // Leaves the change of screen to the flow, which clears the flag when it acts on it.
    void PressToStrategySkillDivideUp() { mIsPressSkill = true; }

    // Party order of the member shown, -1 only until Init has made its first SetItemList call.
    int targetPlayerIndex = -1;
    // Derived from the party order by SetCharacterStatus. The page setters read it, so they must
    // not run before that.
    int unit_id = 0;
    bool mIsPressSkill = false;
    CUserData* pUserMan = nullptr;  ///< the save's, which lives as long as the game
    // Points into the save's user data and stays null until a valid member has been set; SetPage1
    // uses it without a check.
    CPartyItemData* pPartyItemData = nullptr;
    // Fetched once by InitCharacterStatus; a link is empty where the layout lacks the part, and
    // the label helpers then skip it.
    Link<PrefabChildTag> p1L1, p1L2, p1L3, p1L4, p2L1, p2L2, p3L1, p3L2, p4L1;

private:
    PrefabChildTag* Child(int index) const;
};

/// Every member's name, level, HP, MP, attack, defence and skill points, with the party's money and play time.
class FieldStrengthStatusAll : public GUIDelayWindow {
public:
    // The P1 values are bases to which the party order is added: the button of order 2 is at
    // P1Button + 2.
    enum ListIndex {
        None0Label = 0,
        NoneLabel1 = 1,
        MoneyLabel = 2,
        BankMoneyLabel = 3,
        CoinLabel = 4,
        MedalLabel = 5,
        TimeLabel = 8,
        MoveTween = 0,
        GSOUnitSetTween = 1,
        P1Pos = 0,
        P1Button = 0,
        P1Child = 0,
        StatusAllTweenSpecial = 0,
    };
    // Text positions within one member's part, except HPBar and MPBar, which index
    // otherGameObjectList. Skill points run from 7 to 11 and skill names from 18 to 22.
    enum ChildIndex {
        HPMAX = 0,
        ng_HP = 1,
        LV = 2,
        MPMAX = 3,
        ng_MP = 4,
        AttackP = 5,
        DefenceP = 6,
        Skill1P = 7,
        Name = 12,
        Skill1Name = 18,
        HPBar = 0,
        MPBar = 1,
    };
    // Indexed by unit id, not by party order, so a face follows its character when the party is
    // rearranged.
    static constexpr std::array<std::string_view, 4> FACE_SPRITE_NAME{"_tabCorinFace", "_tabBrumoFace", "_tabTansyFace",
                                                                      "_tabOrvelFace"};
    static constexpr int TIME_RADIX = 60, HOUR_MAX = 999, MIN_MAX = 59;
    // 1000 hours in seconds, the first time that HOUR_MAX can no longer show.
    static constexpr std::uint64_t kTimeShownMax = 3'600'000;

    static void Describe(engine::Class<FieldStrengthStatusAll>& c) { c.Base<GUIDelayWindow>(); }

    void Init() override { SetAllStatus(); }
    void SetAllStatus();
    void SetActive(int order, bool on);
    void SetOnePlayerStatus(int order);
    void SetPartyInfo();
    /// Hours and minutes shown for a play time.
    static std::pair<int, int> ShownTime(std::uint64_t seconds);

    CUserData* pUserMan = nullptr;
    // Looked up anew at each SetAllStatus, by party order; null where the layout has no such part.
    std::array<Link<PrefabChildTag>, 4> onePlayerStaus;
};

/// The small window with the button that switches to the all view.
class FieldStrengthButtonAll : public GUIDelayWindow {
public:
    enum ListIndex { MoveTween = 0 };
    static void Describe(engine::Class<FieldStrengthButtonAll>& c);
    void Init() override {}
    void PressAll();
};

// AllLoad and AllCreate are passed only while the all view's window does not exist yet; later
// visits go from Single to AllStart.
enum class FieldStrengthStatus {
    None = 0,
    Idling = 1,
    Init = 2,
    Begin = 3,
    Single = 4,
    AllLoad = 5,
    AllCreate = 6,
    AllStart = 7,
    All = 8,
    End = 9,
    Finish = 10,
    Exit = 11,
};

/// The strength screen: the single view of one member, and the all view of the party.
class FieldStrength : public FieldMenuFlow<FieldStrength, FieldStrengthStatus> {
public:
    static constexpr std::string_view kSingleLocalised = "Field/Strength/StatusSingle_localise";
    static constexpr int kSingleTitle = 61001, kAllTitle = 61300;

    static void Describe(engine::Class<FieldStrength>& c);

    void StartMenu() override;
    void Begin() override;
    void End() override;
    void BackButton() override;
    void CloseButton() override { CallQuit(); }
    void BringInBack(int type) override;
    void BackFromStrategySkillDivideUp();
    void TapCharacterTab(UIRadioButton& button);
    void SettingSingle();
    void ToSingle() { SettingSingle(); }
    void ToAll();
    void PressChangePersonalTo(int order);
    void ToStrategySkillDivideUp();

    Link<FieldStrengthStatusSingle> singleCharcterWindow;
    Link<FieldStrengthStatusAll> partyAllWindow;
    Link<FieldStrengthButtonAll> buttonAllWindow;
    // A party order, except that a tap stores the button's value before it is checked to be a
    // player's.
    int selectedTab = 0;

protected:
    void UpdateStatus() override;
    void Quit() override;

private:
    void InitProc();
    void BeginProc();
    void AllStartProc();
};

}  // namespace kx
