#pragma once

#include <array>

#include "ui/framework/gui_delay_window.hpp"

namespace engine {
class UISlider;
}

namespace kx {

struct BTL_CHARA_INFO;

/// While the monster team fights for the party, the top menu shows this instead of the party's tabs: up to three
/// monsters with face, name, HP and MP, a status tab over each one with an ailment, and the button that lets the team
/// fight the round.
class BattleLoadWindow : public GUIDelayWindow {
public:
    static constexpr int kButtons = 3;

    enum ListIndex {
        Text_BtnBattleStart = 0,
        Tween_In_BtnBattleStart = 0,
        Invoke_BtnBattleStart = 0,
        Child_BadStatusTab = 0,
        Child_MonsterTab = 1,
    };
    enum BadStatusTabChildIndex { BadStatusTab_Tween_In = 0, Child_Status01 = 0, Child_Status02, Child_Status03 };
    enum BadStatusChildIndex { Text_Status = 0, Sprite_Window = 0, BadStatus_Tween_Out = 0 };
    enum MonsterTabChildIndex { MonsterTab_Tween_In = 0, Child_BtnChara01 = 0, Child_BtnChara02, Child_BtnChara03 };
    enum BtnCharaChildIndex {
        Text_Hp = 0,
        Text_Mp,
        Text_Name,
        Text_H,
        Text_M,
        Sprite_BackGround = 0,
        Sprite_Face,
        BtnChara_Tween_Out = 0,
        Invoke_BtnChara = 0,
        Object_HpBar = 0,
        Object_MpBar,
    };
    /// A label's text is 60000 + 5 x order + this.
    enum CharaTabMessageID { Name = 0, Lebel, Hp, Mp, State, Max };
    static constexpr int kFirstTabMessage = 60000, kTabMessageStep = 5;
    /// The top menu's operation that the start button calls.
    static constexpr std::string_view kStartMethod = "PressStartMonsterTeamBattle";

    static void Describe(engine::Class<BattleLoadWindow>& c) { c.Base<GUIDelayWindow>(); }

    /// Fills the buttons from the party side's monsters and slides in those that fight.
    void UpdateWindow();
    /// The status word and icon of a monster with an ailment; false, with nothing set, for one without.
    bool SetBadStatus(int partyOrder, const BTL_CHARA_INFO& btlCharaInfo);
    bool SetCharaButton(int partyOrder, const BTL_CHARA_INFO& btlCharaInfo, bool bBadStatus);
    /// Out when `sw`, back in otherwise.
    void MoveOutCharaButton(int index, bool sw);
    void MoveOutBadStatus(int index, bool sw);
    /// In when `sw`, out otherwise.
    void MoveInBattleStartButton(bool sw);
    void MoveInCharaTab(bool sw);
    void MoveInBadStatus(bool sw);
    void MoveAll(bool sw);
    void Dispose() override;

    std::array<Link<engine::UISlider>, kButtons> m_aSliderHp, m_aSliderMp;

protected:
    void PostCreate() override;

private:
    PrefabChildTag* Tab(int child) const;
    PrefabChildTag* Button(int index) const;
    PrefabChildTag* Status(int index) const;
    static void PlayTween(PrefabTagBase* tag, int index, bool forward);
};

}  // namespace kx
