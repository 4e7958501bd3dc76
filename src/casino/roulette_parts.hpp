#pragma once

#include "engine/scene/component.hpp"
#include "port/types.hpp"
#include "text/label/label_msg_dictionary.hpp"
#include "ui/framework/color_changer.hpp"

namespace engine {
class UILabel;
class UITweener;
}  // namespace engine

namespace kx {

class PrefabChildTag;
class PrefabTag;

/// On the roulette's scene: the table plays with the coins it loads from the saved game.
class RouletteMachine : public engine::Component {
public:
    enum RouletteListIndex {
        Child_LabelSet = 0,
        Child_LocaliseSet = 1,
        Child_BetWindow = 2,
        Child_MessageWindow_S = 3
    };
    /// The language variants of the table's localize set.
    enum LocaliseSetListIndex {
        Other_FRE = 0,
        Other_GER = 1,
        Other_ITA = 2,
        Other_JPN = 3,
        Other_SPA = 4,
        Other_USA = 5
    };

    static void Describe(engine::Class<RouletteMachine>& c);

    int language = 0;  ///< not read by the game

private:
    void OnCreate() override;
};

/// The parts of the roulette's stored table: its labels, tweens, buttons and sub-parts by their places in its part
/// list, and the language variants of its pictures. A part that the list lacks is null.
class Roulette : public engine::Component {
public:
    enum ListIndex {
        // Labels.
        Text_Reset = 0,
        Text_Bet = 1,
        Text_Ex = 2,
        Text_Enter = 3,
        Text_Total = 4,
        Text_Rate = 5,
        Text_Coin = 6,
        // Tweens.
        Tween_Roulette = 0,
        Tween_ChoiceBlue01 = 1,
        Tween_ChoiceBlue02 = 2,
        Tween_ChoiceBlue03 = 3,
        Tween_ChoiceBlue04 = 4,
        Tween_ChoiceBlue05 = 5,
        Tween_StartKingGelbo01 = 6,
        Tween_StartKingGelbo02 = 7,
        Tween_ChoicePink01 = 8,
        Tween_ChoicePink02 = 9,
        Tween_ChoicePink03 = 10,
        Tween_ChoicePink04 = 11,
        Tween_ChoicePink05 = 12,
        Tween_ChoiceBlue06 = 13,
        Tween_ChoicePink06 = 14,
        // Buttons.
        Invoke_Reset = 0,
        Invoke_Bet = 1,
        // Other objects: the blue marker over the covered cells, the pink one over the winning cell.
        Other_ChoiceBlue = 0,
        Other_ChoicePink = 1,
        // Sub-parts.
        ChildTag_LabelSet = 0,
        ChildTag_LocalizeSet = 1,
        ChildTag_BetWindow = 2,
        ChildTag_MessageWindowS = 3,
        ChildTag_BtnStart = 4,
        ChildTag_StartKingGelbo = 5,
        // Special tween players.
        TweenSP_StartKingGelbo = 0,
    };
    /// The other objects of the amount window.
    enum BetWindowListIndex { Other_BackArrow = 0, Other_ForwardArrow = 1 };
    enum eStartKingGelboListIndex { Sprite_Start = 0 };
    /// The language variants of the localize set, as the machine lists them.
    using eLocalizeSetListIndex = RouletteMachine::LocaliseSetListIndex;
    using enum RouletteMachine::LocaliseSetListIndex;

    static void Describe(engine::Class<Roulette>& c);

    /// Shows the variant of the localize set for the language and hides the others; none for Japanese files.
    void SetLocalizeSet();
    Link<PrefabChildTag> GetTagLocalizeSet() const { return Child(ChildTag_LocalizeSet); }
    Link<PrefabChildTag> GetTagBtnStart() const { return Child(ChildTag_BtnStart); }
    Link<PrefabChildTag> GetTagKingGelbo() const { return Child(ChildTag_StartKingGelbo); }
    Link<PrefabChildTag> Child(int index) const;
    Link<engine::UILabel> Label(int index) const;
    Link<engine::UITweener> Tween(int index) const;
    Link<engine::Object> Other(int index) const;

    Link<PrefabTag> _prefabTag;

private:
    void OnStart() override;

    LabelMsgDictionary _labelMsgDic;
};

/// The table's small message window: the please-bet line, the payout or loss, the want of coins. Showing the
/// please-bet line darkens the rest of the screen until the window closes.
class RouletteMessageWindow : public engine::Component {
public:
    enum ListIndex {
        Text_Label = 0,
        Text_BtnL = 1,
        Text_BtnR = 2,
        Tween_MessageWindow = 0,
        Tween_Frame = 1,
        Tween_Label = 2,
        Tween_SelectButton = 3,
        Invoke_MessageWindow = 0,
        Invoke_BtnL = 1,
        Invoke_BtnR = 2,
        OtherGameObj_MessageWindow = 0,
        OtherGameObj_Frame = 1,
    };

    static void Describe(engine::Class<RouletteMessageWindow>& c);

    bool IsAlready() const { return _isStartEnd; }
    void SetPleaseBetMessage();
    void SetNotHaveEnoughCoinMessage();
    void SetCongratulationsMessage(int prize);
    void SetLostMessage();
    /// The number the ball fell into, which the result messages name (value slot 1); -1 names none.
    void SetWinningNumber(int number) { _winningNumber = number; }
    void Close();
    /// Darkens every widget of the screen but the window's own, or gives back what it darkened.
    void SetBehindDarkness(bool dark);
    /// The text the window shows, empty when it has no label.
    std::u16string text() const;
    /// The show tween has brought the window in and not yet taken it out.
    bool IsShown() const;

    Link<engine::Object> _messageWindow;
    Link<PrefabChildTag> _prefabChildTag;

private:
    void OnStart() override;
    void Show(int msgNo, int value = -1, int number = -1);
    void PlayShowTween(bool forward);
    Link<engine::UILabel> MessageLabel() const;

    ColorChanger _colorChanger;
    bool _isStartEnd = false;
    int _winningNumber = -1;
    bool _shown = false;
    LabelMsgDictionary _labelMsgDic;
};

}  // namespace kx
