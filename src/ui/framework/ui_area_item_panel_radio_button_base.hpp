#pragma once

#include "sound/front/system_se_call.hpp"
#include "ui/framework/ui_radio_button.hpp"

namespace kx {

class DescriptionTag;
class UIButtonInvoke;

enum class AreaItemTAPACTIVE {
    ONCE,   ///< one tap touches an entry and decides it
    TWICE,  ///< the first tap touches, a second on the same entry decides
};

std::span<const engine::EnumName<AreaItemTAPACTIVE>> EnumNames(AreaItemTAPACTIVE);

/// The touch logic of one page of a list. It watches its entries as a whole, keeps one as the touched entry and tells
/// the screen by named operations. An entry's box collider must sit on an unscaled object.
///
/// An operation given a position outside `listItems` does nothing.
class UIAreaItemPanelRadioButtonBase : public engine::Component {
public:
    enum class ACTION_STEP { WAIT, SEARCH, SEARCH2TAP, DECIDE, ACTIVE, NUM };
    enum class CHECK_SELECT_TYPE {
        PRESSING,  ///< follows the finger while it is down
        RELEASED,  ///< acts only when it lifts
    };

    static constexpr int SELECT_INDEX_INVALID = -1;
    static constexpr float darkColF = 160.0f / 255.0f;
    static constexpr Color disableColor{darkColF, darkColF, darkColF, 1.0f};

    static void Describe(engine::Class<UIAreaItemPanelRadioButtonBase>& c);

    /// The input lock only keeps a new touch from starting.
    virtual bool IsEnableBlockInput() const { return _step == ACTION_STEP::WAIT; }
    /// Whether an entry is being touched; it then sets `nowTouchPos`.
    virtual bool CheckTouch() { return false; }
    virtual bool IsTouchNow() const { return false; }
    /// Shows or hides every entry.
    virtual void EnableListItems(bool sw);
    virtual void SetButtonActive(UIRadioButton& target, bool sw);
    virtual bool GetControlIsEnabled(const UIRadioButton& target) const;
    virtual void SetControlIsEnabled(UIRadioButton& target, bool sw);
    virtual void SetColor(UIRadioButton& target, Color c);
    virtual void SettingActiveFirstButton();
    virtual void OnOnceTapTriggerActive() {}
    virtual void OnTwiceTapTriggerActive() {}

    // Entries.

    /// Null outside the list.
    Link<UIRadioButton> GetRadioButtonInList(int index) const;
    /// -1 for one that is not listed.
    int SearchButtonIndexInList(const UIRadioButton* radioBtn) const;
    /// Switches an entry's collider.
    void ListItemEnable(int index, bool f);
    void DisableAll();
    /// Leaves only this entry enabled, and touches it if it was disabled.
    void Enable(int index);
    void SetTrueColor(int index) { CopyTweenColor(index, &UIRadioButton::trueColor); }
    void SetFalseColor(int index) { CopyTweenColor(index, &UIRadioButton::falseColor); }
    void SetAllFalseColor();
    void CreateListItemsOpt();

    // The touched entry.

    Link<UIRadioButton> nowTouchButton() const { return nowTouchButtonChangeImage; }
    void set_nowTouchButton(UIRadioButton* button);
    /// Touches and selects it. `enableInvoke` sends the active handler and slides the description in; the sound plays
    /// only with that.
    void SetTouchButton(UIRadioButton* btnObj, bool enableInvoke, bool hormingFg, bool soundFg);
    void SetTouchButtonOnEnable(UIRadioButton* btnObj) { onEnableSetTouchButton = btnObj; }
    /// Touches the first entry at a screen position and returns its place, or -1.
    int SearchTouchObject(Vec2 pos, bool hormingFg);
    bool CheckTouchButton(const UIRadioButton* btn, Vec2 pos) const;
    /// Where an entry's touch box lies on the screen, in pixels; none without an enabled box.
    std::optional<Rect> EntryArea(const UIRadioButton* btn) const;
    /// Decides the touched entry.
    void SetTwiceTapObject(bool soundFg);
    void CallActiveListItem();
    /// In TWICE mode the entry only looks active: its next tap is still a first one.
    void ItemActivate(UIRadioButton* btnObj, bool enableInvoke);
    void SelectNextButton() { SelectNeighbour(1); }
    void SelectBackButton() { SelectNeighbour(-1); }

    // For screens; none of these sends a handler or plays a sound.

    void SetNowTouchButtonFromOutside(int listItemindex);
    /// Also sets the mode: TWICE for `tapActive`, else ONCE.
    void SetSelectButton(int index, bool active = true, bool tapActive = true);
    void ResetNowTouchButtonFromOutside(bool infoClearFlag = true);
    void ResetAlreadyTwiceTaped() { alreadyTwiceTap = false; }
    /// Forgets the touched entry, but not `selectButtonIndex`.
    void ClearTouchInfo();
    void ListSelectEnable(bool enable);

    void HormingNowTouchButton();
    void MatchHormingObject(Vec2 targetPos);

    bool IsEnableMoveDescriptionWindow() const;
    /// Nothing without a description window.
    void MoveDescriptionWindow(bool sw);

    CHECK_SELECT_TYPE CheckSelectType() const { return checkSelectType; }
    ACTION_STEP step() const { return _step; }
    void set_step(ACTION_STEP next) { _step = next; }
    int selectBtnIndex() const { return selectButtonIndex; }
    void set_selectBtnIndex(int index) { selectButtonIndex = index; }

    CHECK_SELECT_TYPE checkSelectType = CHECK_SELECT_TYPE::PRESSING;
    AreaItemTAPACTIVE tapDecideAction = AreaItemTAPACTIVE::TWICE;
    std::vector<Link<UIRadioButton>> listItems;
    std::vector<int> listItemsOpt;    ///< what each entry stands for, such as an item number
    std::vector<int> listItemsIndex;  ///< each entry's place in its source list

    // The handlers. Active: an entry became the touched one. Select: in TWICE mode, the tap that touched it ended.
    // Twice tap: it was decided. Release: a touch ended away from every entry.
    Link<engine::Component> activeScriptWithMethodToInvoke, selectScriptWithMethodToInvoke;
    Link<engine::Component> twiceTapScriptWithMethodToInvoke, releaseScriptWithMethodToInvoke;
    std::string activeMethodToInvoke, selectMethodToInvoke, twiceTapMethodToInvoke, releaseMethodToInvoke;

    int soundToPlay = SystemSeCall::SY_CURSOR;
    int soundOnTwiceTap = SystemSeCall::SY_OK;  ///< an entry's own comes first
    bool ClearInfoOnDisable = true;
    bool onOutAreaTouchDeactiveOnOnceMode = true;
    bool playInvokeOnPress = true;     ///< without an active handler, the entry's own UIButtonInvoke is pressed
    Vec2 nowTouchPos{640.0f, 960.0f};  ///< where the finger last was on an entry, in screen pixels
    Link<UIRadioButton> onEnableSetTouchButton;
    bool listSelectEnabled = true;
    Link<UIRadioButton> activeFirstButton;
    bool activeFirstMethodCall = true;
    Link<engine::Object> hormingObject;  ///< follows the touched entry
    bool hormingDirX = true, hormingDirY = true;
    int selectButtonIndex = SELECT_INDEX_INVALID;
    bool alreadyTwiceTap = false;
    Link<DescriptionTag> descriptionTag;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    bool isTwice() const { return tapDecideAction == AreaItemTAPACTIVE::TWICE; }
    void StepSearch2Tap();
    void StepSearch();
    void EndSearch();
    void SendSelect();
    void SendRelease();
    void DropTouchButton();
    void Deselect();
    void SelectNeighbour(int offset);
    void CopyTweenColor(int index, UIRadioButton::ColorFromTo UIRadioButton::*look);

    ACTION_STEP _step = ACTION_STEP::WAIT;
    Link<UIRadioButton> nowTouchButtonChangeImage;
    Link<UIButtonInvoke> nowTouchButtonInvoke;
};

std::span<const engine::EnumName<UIAreaItemPanelRadioButtonBase::CHECK_SELECT_TYPE>> EnumNames(
    UIAreaItemPanelRadioButtonBase::CHECK_SELECT_TYPE);

}  // namespace kx
