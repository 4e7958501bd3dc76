#pragma once

#include <string>

#include "facility/shop_delay_window.hpp"
#include "ui/message/str_nameregist.hpp"

namespace kx {

/// The name-entry keyboard: kana keys with small, voiced and half-voiced forms in Japanese, and four tabs of letters,
/// letters with marks, numbers and signs in every other language. It shows the name on a row of slots padded with
/// asterisks. Its owner opens it, waits for PressBtn to read DesideBtn, checks the name and stores it, and closes it.
///
/// Its stored object: invoke 0 is the decide button, special tween play 0 turns it into the alphabet keyboard, and
/// child tags 0 to 2 are the name, the kana keyboard and the alphabet keyboard (see the content).
class iNameInputWindow : public ShopDelayWindow {
public:
    using eMode = CSTR_NAMEREGIST_::eMode;
    using eInputLangMode = CSTR_NAMEREGIST_::eInputLangMode;
    using eCharaType = CSTR_NAMEREGIST_::eCharaType;
    enum class eSelectTab { HIRAGANA, KATAKANA, ALP_BIG, ALP_BIG_DIAC, ALP_NUM, ALP_MARK, ALP_SMALL, ALP_SMALL_DIAC };
    enum class eAlpBigSmallMode { BIG, SMALL };
    enum class eWordCheckType { KINSHI, NOT_INPUT };
    enum class eNameInputPressBtn {
        None,
        DesideBtn,
        BackBtn,
        SmallBtn,
        DakutenBtn,
        HandakutenBtn,
        HiraBtn,
        KataBtn,
        BigSmallBtn
    };

    static constexpr int PLAYER_NAME_MAX = 4, MONSTEAM_NAME_MAX = 9;  // doubled on the alphabet keyboard
    static constexpr int WORD_BIG_A = 60711, WORD_SMALL_A = 60712;
    static constexpr int KEY_NUM = 54;  // PressBtn00 to PressBtn53
    static constexpr std::string_view LOCK_NAME = "iNameInputWindow";
    // Places in the lists of the stored object.
    static constexpr int Invoke_btn_03red = 0, Text_Label_red = 0, TweenSpecial_ChangeAlphabet = 0;
    static constexpr int Child_NameInput = 0, Child_japanese = 1, Child_alphabet = 2;
    static constexpr int Child_Label_Set_Even = 0, Child_Label_Set_Odd = 1, EvenSlots = 18;
    /// Of the name's other objects: the cursor, and the line over the keys that says a team is being named.
    static constexpr int Cursor = 0, TeamPrompt = 2;
    static constexpr int KanaTabStrip = 0, KanaKeys = 2, AlphabetTabStrip = 0, AlphabetKeys = 1;
    static constexpr int BigSmallCaption = 1;

    static void Describe(engine::Class<iNameInputWindow>& c);

    using ShopDelayWindow::Init;
    /// Prepares the keyboard of the language and an empty name.
    void Init(eMode mode);
    /// Resets the press and slides in, and refreshes the tabs.
    bool Open(int move_no = 0) override;
    /// Resets the press, slides out, and lets go of the input that a decide press held.
    bool Close(int move_no = 0) override;
    /// Disabling also lets go of that input, so that the owner's notice about the name can be tapped away.
    void SetEnable(bool enable) override;
    /// The decide and back buttons take touches exactly while the name is not empty.
    void SetButtonState();
    eNameInputPressBtn PressBtn() const { return pressBtn; }
    std::u16string GetName() const { return mcNameRegist.GetStr(); }
    /// Whether the name is refused: all blanks, or prohibited in the language.
    bool IsCheckProhibitWord(eWordCheckType type) const;
    /// Stores the name as the hero's or as the team's.
    void SetDesideName() const { mcNameRegist.DeciedeName(meMode); }
    /// Refreshes the tab strip after a tab change.
    void PlayTabTween(bool forward);

    /// Chosen from the language when the window is made; another takes effect at the next Init.
    eInputLangMode InputLangMode() const { return meInputLangMode; }
    void set_InputLangMode(eInputLangMode mode) { meInputLangMode = mode; }
    eSelectTab SelectTab() const { return meSelectTab; }
    const CSTR_NAMEREGIST_& NameRegist() const { return mcNameRegist; }

    void PressDesideBtn();
    void PressBackBtn();
    void PressSmallBtn() { ChangeForm(eNameInputPressBtn::SmallBtn, eCharaType::SMALL); }
    void PressDakutenBtn() { ChangeForm(eNameInputPressBtn::DakutenBtn, eCharaType::DAKU); }
    void PressHandakutenBtn() { ChangeForm(eNameInputPressBtn::HandakutenBtn, eCharaType::HANDAKU); }
    void PressHiraBtn() { SelectKana(eNameInputPressBtn::HiraBtn, eSelectTab::HIRAGANA); }
    void PressKataBtn() { SelectKana(eNameInputPressBtn::KataBtn, eSelectTab::KATAKANA); }
    void PressBigSmallBtn();
    /// Tabs 1 to 4: letters, letters with marks, numbers, signs.
    void PressAlpTab(int tab);
    /// Types the character of key `key` of the tab on show.
    void PressKey(int key);

protected:
    void OnCreate() override;
    /// A window that goes while a decide press holds the input lets go of it.
    void OnDestroyInner() override;

private:
    PrefabChildTag* Child(int index) const;
    PrefabChildTag* TabStrip() const;
    PrefabChildTag* KeyArea() const;
    void BindButtons();
    void SetKeyCaptions();
    void RefreshName();
    void ReleaseInput();
    void ChangeForm(eNameInputPressBtn button, eCharaType form);
    void SelectKana(eNameInputPressBtn button, eSelectTab tab);
    void SetAlphabetCaptions();
    void EnableTab(int tab, bool enable);
    std::u16string_view Table(eSelectTab tab) const;

    eNameInputPressBtn pressBtn = eNameInputPressBtn::None;
    eMode meMode = eMode::Player;
    eInputLangMode meInputLangMode = eInputLangMode::ALPHABET;
    eSelectTab meSelectTab = eSelectTab::ALP_BIG, meSelectTabOld = eSelectTab::HIRAGANA;
    eAlpBigSmallMode meAlpBigSmallMode = eAlpBigSmallMode::BIG;
    CSTR_NAMEREGIST_ mcNameRegist;
    Link<engine::Object> mpObjCursor, mpObjDesideBtn, mpObjBackBtn;
    Link<PrefabChildTag> mpTagLabelSet;
    int mnCursorStartPosIndex = 0, mnLabelStartIndex = 0;
    bool m_holdsInput = false;
};

}  // namespace kx
