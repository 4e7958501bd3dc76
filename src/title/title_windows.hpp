#pragma once

#include "facility/shop_delay_window.hpp"

namespace kx {

class TweenDelayPlay;

/// The maker and engine logos before the title, each a timed sequence of fades. A tap anywhere on the window asks for
/// a skip, but only between a logo's fade-in and its sequence's end; during the opening it skips the movie.
class iZoltLogoWindow : public ShopDelayWindow {
public:
    enum class ePressBtn { None = 0, PressSkipBtn = 1 };
    enum eListIndex {
        TweenColor_BG = 0,
        TweenZoltLogo1In = 1,
        TweenZoltLogo2In = 2,
        TweenZoltLogo1Out = 3,
        TweenZoltLogo2Out = 4,
        TweenMiniKX3LogoIn = 5,
        TweenMiniKX3LogoOut = 6,
        TweenStageLogoIn = 7,
        TweenStageLogoOut = 8,
        TweenWarningIn = 9,
        TweenWarningOut = 10,
        TweenSpecial_Element0 = 0,
        TweenSpecial_Element2 = 2,
        TweenSpecial_Element3 = 3,
        Invoke_Skip = 0,
    };

    static void Describe(engine::Class<iZoltLogoWindow>& c);

    /// Binds the skip button.
    void Init() override;

    void TweenPlayLogo() { PlaySequence(TweenSpecial_Element0, 1); }
    void TweenPlayStageLogo() { PlaySequence(TweenSpecial_Element2, 0); }
    void TweenPlayWarning() { PlaySequence(TweenSpecial_Element3, 0); }
    void TweenFadeInCallBack() { SetEnableCollider(true); }
    void TweenFinishedCallback();
    bool IsTweenEnd() const { return mIsTweenFinished; }

    /// Starts the fade-outs now; the sequence still ends by its last entry.
    void LogoSkip() { Skip(TweenSpecial_Element0, {2, 3}); }
    void StageLogoSkip() { Skip(TweenSpecial_Element2, {1}); }
    void WarningSkip() { Skip(TweenSpecial_Element3, {1}); }
    void SetEnableCollider(bool enable);

    void PressSkipBtn() { mPressBtn = ePressBtn::PressSkipBtn; }
    ePressBtn PressBtn() const { return mPressBtn; }
    void PressBtnClear() { mPressBtn = ePressBtn::None; }

    bool Open(int move_no = 0) override;
    /// Hides the logos; always false.
    bool Close(int move_no = 0) override;

protected:
    void PostCreate() override;

private:
    TweenDelayPlay* Sequence(int index) const;
    void PlaySequence(int index, int fadeInEntry);
    void Skip(int index, std::initializer_list<int> entries);

    ePressBtn mPressBtn = ePressBtn::None;
    bool mIsTweenFinished = false;
};

/// The title: its logo, the rights notice, a white flash over the moving world map, tap-to-start, and after the tap
/// the eight top buttons.
class iTitleTopWindow : public ShopDelayWindow {
public:
    enum class eTitlePressBtn {
        None = 0,
        TaptoStart = 1,
        BeginInterrupt = 2,
        AdventureContinue = 3,
        BeginAutoSavedata = 4,
        VolumeSettings = 5,
        Communication = 6,
        Lincense = 7,
        KXPortal = 8,
        Attention = 9,
    };
    enum eListIndex {
        Text_CopyRight = 0,
        Tween_title_logo = 0,
        Tween_TaptoStart = 1,
        Tween_CopyRight = 2,
        Tween_BG_WhiteFadeIn = 3,
        Tween_BG_wmapA = 4,
        Tween_BG_wmapB = 5,
        Tween_BG_WhiteFadeOut = 6,
        Tween_CopyRightNew = 7,
        Invoke_TaptoStart = 0,
        Child_Top_Buttons = 0,
        Child_Scale = 1,
        Child_Scale_Start = 2,
        TweenSpecial_Element1 = 1,
        TweenSpecial_Element2 = 2,
        TweenSpecial_Element3 = 3,
    };
    /// The entries of the title sequence.
    enum eTweenDelayTitleListIndex {
        TweenColor_logo = 0,
        TweenScale_logo = 1,
        TweenColor_bg_white = 2,
        TweenColor_bg_whiteFadeOut = 3,
        TweenColor_bg_wmapA = 4,
        TweenColor_bg_wmapB = 5,
        TweenColor_tap_start = 6,
        TweenColor_copyright = 7,
    };
    /// The top buttons' parts, and their order: resume, continue, auto save, volume, communication, notices, portal,
    /// attention.
    enum eTopButtonIndex {
        Tween_Buttons = 0,
        Tween_Retry = 1,
        Tween_Caution = 2,
        Tween_KXPortal = 3,
        TopButtonNum = 8
    };

    static constexpr std::string_view KAN_ATLAS_PATH = "Ux/title_kan_Atlas";
    static constexpr std::string_view HAN_ATLAS_PATH = "Ux/title_han_Atlas";
    static constexpr std::string_view KOR_ATLAS_PATH = "Ux/title_kor_Atlas";

    static void Describe(engine::Class<iTitleTopWindow>& c);

    /// Binds the top buttons and chooses the logo of the language.
    void Init() override;
    bool Open(int move_no = 0) override;
    bool Close(int move_no = 0) override;

    eTitlePressBtn PressBtn() const { return pressBtn; }
    void PressBtnClear() { pressBtn = eTitlePressBtn::None; }
    bool IsTweenWhiteFadeEnd() const { return isTweenWhiteFadeEnd; }
    bool IsTweenWhiteFadeOutEnd() const { return isTweenWhiteFadeOutEnd; }

    void TweenPlayTitle(bool enable);
    void TweenWhiteFadeInCallBack();
    void TweenWhiteFadeOutCallBack() { isTweenWhiteFadeOutEnd = true; }
    void SetEnableBGAnimation(bool enable);
    void TweenResetTitle();

    /// Counts only once the title has come out of the white.
    void PressStartBtn();
    void PressBtnSet(eTitlePressBtn button) { pressBtn = button; }

    void SetEnableTapStart(bool enable);
    void SetDisplayTapStart(bool display);
    void TweenPlayTapStart(bool enable);
    void SetActiveTopButtons(bool enable);
    void SetActiveVarious(bool enable, bool withButtons);
    void TweenPlayTitleMenu(bool enable);
    void TweenPlayMenu(bool enable);
    void SetTopButtonEnable(int button, bool enable);
    void SetTopButtonActive(int button, bool enable);

    void LoadLocalizeData();
    bool IsLoadedLocalizeData() const;
    /// The language atlas cannot be read, which was reported: it will never be loaded.
    bool IsLoadFailedLocalizeData() const;
    void UnloadLocalizeData();

protected:
    void PostCreate() override;
    void OnDestroyInner() override;

private:
    TweenDelayPlay* Special(int index) const;
    Link<engine::Object> TopButton(int button) const;
    Link<engine::Object> TweenObject(int index) const;
    static std::optional<std::string_view> LocalizeAtlasPath();

    eTitlePressBtn pressBtn = eTitlePressBtn::None;
    bool isTweenWhiteFadeEnd = false, isTweenWhiteFadeOutEnd = false;
    Vec3 mTaptoStartScale{1.0f};
    bool m_bCallLoadLocalizeData = false;
};

/// The notices: two texts of the common message table in a sliding window.
class iLicenseWindow : public ShopDelayWindow {
public:
    enum eListIndex { LabelMessage = 0, PrivacyLabel = 1, TweenPosWindow = 0 };

    static void Describe(engine::Class<iLicenseWindow>& c) { c.Base<ShopDelayWindow>(); }

    void Init() override {}

protected:
    void PostCreate() override;
};

}  // namespace kx
