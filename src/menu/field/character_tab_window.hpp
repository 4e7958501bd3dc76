#pragma once

#include <array>

#include "engine/core/delegate.hpp"
#include "ui/framework/color_changer.hpp"
#include "ui/framework/gui_delay_window.hpp"

namespace engine {
class UIWidget;
}

namespace kx {

class CharacterTabPlayerStatusWindow;
class UIRadioButton;

/// What the tabs have in common with the bag's tab: the status rows beside them and the callback of a player's touch.
class CharacterTabWindowBase : public GUIDelayWindow {
public:
    using TapCharacterTab = engine::Delegate<void(UIRadioButton&)>;

    static void Describe(engine::Class<CharacterTabWindowBase>& c);

    void SetTapCharacterTabDelegate(TapCharacterTab callback) { tapCharacterTabDelegate = std::move(callback); }
    /// The radios' handler: a tab turned on runs the callback with it, unless blocked.
    void ValueChangedDelegate(UIRadioButton& radio);
    void Dispose() override;
    /// The status rows stand over the tabs' names (a fallen member's badge), so they slide with the tabs, unless
    /// they are on their way out to be destroyed.
    void MoveWindow(bool sw) override;

    Link<CharacterTabPlayerStatusWindow> _statusWindow;
    bool blockDelegate = false;

protected:
    TapCharacterTab tapCharacterTabDelegate;
};

/// One tab's values as last shown; -1 before the first refresh.
struct CheckUpdateParam {
    int level = -1, hpNow = -1, hpMax = -1, mpNow = -1, mpMax = -1;
    friend bool operator==(const CheckUpdateParam&, const CheckUpdateParam&) = default;
};

/// The party's tabs, one per party position: face, name, level, HP and MP with their bars. Positions without a
/// member have no tab, and every operation skips them.
class CharacterTabWindow : public CharacterTabWindowBase {
public:
    /// Per tab child.
    enum ListIndex {
        textHPPoint = 0,
        textLVPoint = 1,
        textMPPoint = 2,
        textName = 3,
        textH = 4,
        textDummy = 5,
        textM = 6,
        sprBG = 0,
        sprFace = 1,
        otherObjHpBar = 0,
        otherObjMpBar = 1,
        MoveTween = 0,
    };
    static constexpr int kTabs = 4;
    /// Added to a position for the group of its own in the whole-party mode.
    static constexpr int kOwnGroupBase = 100;

    static void Describe(engine::Class<CharacterTabWindow>& c);

    void UpdateLvHpMp(int position);
    void SetUpdatePram() { isParamUpdate = true; }
    bool GetUpdateParam() const { return isParamUpdate; }
    bool EnableAutoUpdate() const { return enableAutoUpdate; }
    void EnableAutoUpdate(bool on) { enableAutoUpdate = on; }

    void SetPartyStatus(int position, bool on);
    /// Neither runs the tap callback.
    void Selected(int position);
    void SelectClear();
    /// The first position whose tab is on; 0 when none is.
    int GetSelectedIndex() const;
    void SetEnableAndCollider(bool enabled, bool collider);
    void InputEnabled(bool on);
    void Enabled(bool on);
    void ChangeTabKind(bool input, bool enabled);
    /// Slides the tabs in or out.
    void ShowChar(bool show);
    void EnableCharacterTab(int position);
    void EnableCharacterTab();
    void RevertEnableCharacterTab(int position);
    void DisableCharacterTab();
    void EnableAllModeOn();
    void EnableAllModeOff();
    void SetDisableColor();
    void ResetCharacterTabDefaultColor();
    /// Another screen darkens all tabs, or one, by `rate`; the next refresh uses it.
    void SetColorFromOutside(bool sw, float rate);
    void SetColorFromOutside(int position, bool sw, float rate);
    /// Hides the name and level while a status text shows in that row.
    void SetBadStatus(int row, bool shown);
    void SetActive(int position, bool active);
    /// Null when the window or the tab does not exist; valid for the call.
    engine::Object* GetNameObject(int position) const;
    /// Empty for a position whose character is not one of the four members.
    std::string GetFaceSpriteName(int position) const;
    void Dispose() override;

    void InitWindowParam();
    void SetOnePlayerParam(int position);
    bool IsUpdateLvHpMpEnable(int position) const;
    const CheckUpdateParam& LastShown(int charId) const { return engine::At(lastUpdateParam, charId); }

    Link<engine::Object> parentObject;
    std::array<Link<UIRadioButton>, kTabs> partyStatusImgBtn;
    int defaultGroupNo = 0;
    Ref<ColorChanger> colorChanger;
    bool updateInner = false;
    std::array<CheckUpdateParam, kTabs> lastUpdateParam;
    bool enableAutoUpdate = false;
    std::array<bool, kTabs> isColorChangeFromOuterDim{};
    std::array<float, kTabs> colorChangeRateDim{};
    bool isParamUpdate = false;
    std::array<std::vector<Link<engine::UIWidget>>, kTabs> widgets;

protected:
    void OnCreate() override;
    void OnDestroyInner() override;
    void UpdateInner() override;
    void PreCreate() override;
    void PostCreate() override;
    void BeforeSetLabelTextAuto() override;

    /// The child part of a tab; null when there is none.
    PrefabChildTag* TabTag(int position) const;
    virtual int TabChildIndex(int position) const { return position; }

private:
    void OnCharStatus(int) { SetUpdatePram(); }
    void ScanUIRadioButtonChild();
    void SetTabLook(int position, bool enabled);
    void DarkenTab(int position, float rate);
    void RevertTabColor(int position);
};

/// The field menu's tabs: their four click actions call WhenClick0 to WhenClick3.
class FieldCharacterTabWindow : public CharacterTabWindow {
public:
    using ClickDelegate = engine::Delegate<void(int)>;
    enum FieldListIndex {
        ChildList_Chara01 = 0,
        ChildList_Chara02 = 1,
        ChildList_Chara03 = 2,
        ChildList_Chara04 = 3,
        Invoke_Click_Chara01 = 0,
        Invoke_Click_Chara02 = 1,
        Invoke_Click_Chara03 = 2,
        Invoke_Click_Chara04 = 3,
    };

    static void Describe(engine::Class<FieldCharacterTabWindow>& c);

    void SetClickDelegate(ClickDelegate callback) { clickDelegate = std::move(callback); }
    void WhenClick0() { WhenClickCommon(0); }
    void WhenClick1() { WhenClickCommon(1); }
    void WhenClick2() { WhenClickCommon(2); }
    void WhenClick3() { WhenClickCommon(3); }
    void WhenClickCommon(int index);
    void SetPressTrueDelegateRadioButton(const engine::Delegate<void(UIRadioButton&)>& callback);
    void SetHoldSeRadioButton(int soundId);
    /// -1 for an index outside the tabs.
    int GetHoldSeRadioButton(int index) const;
    void Dispose() override;

protected:
    void PostCreate() override;

private:
    ClickDelegate clickDelegate;
};

/// The status rows beside the tabs: a member's ailment, with its icon, in place of name and level.
class CharacterTabPlayerStatusWindow : public GUIDelayWindow {
public:
    enum ListIndex { Text_Label = 0, Sprite_StatusWindow = 0, Tween_Status = 0 };

    static void Describe(engine::Class<CharacterTabPlayerStatusWindow>& c);

    /// Redraws the rows when the layout exists.
    void UpdateDisp();
    bool AutoUpdate() const { return autoUpdate; }
    void AutoUpdate(bool on) { autoUpdate = on; }
    /// Whether a row shows a status for that character, with its text and icon. None in the base.
    virtual bool GetDispStatusInfo(int charId, MaybeText& text, std::string& spriteName);

    Link<CharacterTabWindow> tabWindow;
    bool autoUpdate = true;

protected:
    void UpdateInner() override;

private:
    void SetAbnormal();
    /// The magic or the tools screen shows its use-target window.
    static bool IsPartySelectUp();
};

class FieldCharacterTabPlayerStatusWindow : public CharacterTabPlayerStatusWindow {
public:
    static void Describe(engine::Class<FieldCharacterTabPlayerStatusWindow>& c);
    bool GetDispStatusInfo(int charId, MaybeText& text, std::string& spriteName) override;
};

}  // namespace kx
