#pragma once

#include <memory>

#include "app/input/physical_button_manager.hpp"
#include "title/staff_roll_data.hpp"
#include "ui/framework/gui_delay_window.hpp"
#include "ui/framework/state_flow_base.hpp"

namespace kx {

class CMovie;

/// The window of the staff roll: three label styles, copied for each line shown, and two containers that scroll
/// upwards by looping position tweens, each emptied and refilled with the next page when it wraps.
class StaffRollWindow : public GUIDelayWindow {
public:
    enum ListIndex { LabelTitle = 0, LabelStaff = 1, LabelJob = 2, TweenScrollA = 0, TweenScrollB = 1 };
    /// Taller screens than this have their roll drawn smaller; a little below 16:9, as the layout expects.
    static constexpr float kTallScreenRatio = 1.775f;
    /// The movie's picture, height to width, which a taller screen shows across its width between dark bands.
    static constexpr float kPictureRatio = 1.5f;

    static void Describe(engine::Class<StaffRollWindow>& c) { c.Base<GUIDelayWindow>(); }

    void SetStaffRollData(StaffRollData* data) { _staffRollData = data; }
    void BeginSetting();
    void StopScroll();
    void StartScroll(bool restart);
    void PauseScroll() {}
    void AdjustTweenFactor(float margin);
    /// Places every scroll line, and returns the last page plus one.
    int CalcAddToScreenScrollPosition();
    void SettingScrollPostion(StaffRollScrollData& line, float factorA, float factorB, int page);
    void AddToScreenScroll(int page);
    void WhenReachedLoopTerminal(engine::UITweener& tween);
    /// Copies of the three templates with the fade screen's texts; their widgets.
    std::vector<Link<engine::UIWidget>> StartFade(const StaffRollFadeData& fade);
    void EndFade();
    void ApplyTitle(const std::optional<std::u16string>& text) { Apply(LabelTitle, text); }
    void ApplyJob(const std::optional<std::u16string>& text) { Apply(LabelJob, text); }
    void ApplyStaff(const std::optional<std::u16string>& text) { Apply(LabelStaff, text); }
    static std::u16string ParseTag(const std::optional<std::u16string>& text);
    Color GetFadeColorDark() const;
    Color GetFadeColorBright() const;
    void SetTweenDuration(float speed);
    /// Seconds for tween A to move one line.
    float GetScrollUpdateCount() const;
    float GetScreenDuration() const;
    float GetNormalLabelHeight() const;
    static float GetScaleScreenSize();

    int ScrollPageIndex() const { return _scrollPageIndex; }
    engine::UITweener& TweenA() const { return *GetTween(TweenScrollA); }
    engine::UITweener& TweenB() const { return *GetTween(TweenScrollB); }

    void Dispose() override;

private:
    engine::UITweener* GetTween(int index) const;
    engine::UILabel* Label(int index) const;
    void Apply(int index, const std::optional<std::u16string>& text);
    void FitToPicture();
    void ScaleSetting();
    Link<engine::Object> Copy(int label, engine::Object& parent, float y);
    static void Clear(engine::Object& container);

    StaffRollData* _staffRollData = nullptr;
    int _scrollPageIndex = 0;
    std::vector<Link<engine::Object>> _fadeCopies;
};

enum class StaffRollStatus {
    None = 0,
    Idling = 1,
    Init = 2,
    Begin = 3,
    WaitPlayStart = 4,
    PlayStart = 5,
    StartFade = 6,
    PlayFade = 7,
    StartScroll = 8,
    PlayScroll = 9,
    End = 10,
};

/// The staff roll over the ending movie: fade screens of titles, jobs and names, then lines that scroll up, all on
/// the movie's clock. What the movie's controls tell it is kept in shared state, which outlives a screen.
class StaffRollUI : public StateFlowBaseTemplate<StaffRollUI, StaffRollStatus>, public IPhysicalBackButton {
public:
    enum class FadeStatus { FadeStart = 0, FadeIn = 1, Wait = 2, FadeOut = 3, FadeEnd = 4 };
    /// In frames of the fixed rate: the length of the movie, until a roll gives another.
    static constexpr int kDefaultMovieLength = 4500;

    static void Describe(engine::Class<StaffRollUI>& c);

    /// Asks the field's display for the screen.
    static void OpenStaffRollScreen();
    /// -1 keeps the last length.
    static void StartStaffRoll(int frame_length, CMovie* cMovie);
    static void ToFirstStaffRoll();
    static void QuitStaffRoll();
    static void PauseStaffRoll() {}
    static void RestartStaffRoll() {}
    static void SetVisible(bool /*visible*/) {}

    static bool IsPlayStart();
    static bool IsQuit();
    static bool IsFirst();
    static int MovieLength();
    static CMovie* Movie();

    void OnClickPhysicalBackButton() override {}
    bool CanOpenQuitDialog() override { return true; }

    StaffRollStatus CurrentStatus() const { return currentStatus; }
    int FadeIndex() const { return _fadeIndex; }
    int ScrollEndPage() const { return _scrollEndPage; }
    StaffRollData* Data() const { return _staffRollData.get(); }
    /// The play speed that fits the roll into the movie: the factor of the tweens' durations.
    float CalcPlaySpeed();
    float CalcPlayTimeFixed();
    float CalcPlayTimeChangeable();

    Link<StaffRollWindow> _staffRollWindow;

private:
    void OnCreate() override;
    void OnStart() override;
    void UpdateStatus() override;
    void OnDestroyInner() override;

    double MovieTime() const;
    void ResetWaitTimeCount(double waitTime);
    bool PlayFade();
    bool PlayScroll();
    void AdjustPlaySpeed();
    void EndScreen();

    std::unique_ptr<StaffRollData> _staffRollData;
    double _waitTimeCount = 0.0;
    double _playTimeCount = 0.0;
    int _fadeIndex = 0;
    int _scrollEndPage = 0;
    bool _skipScroll = false;
    FadeStatus fadeStatus = FadeStatus::FadeStart;
    std::vector<Link<engine::UIWidget>> widgets;
};

}  // namespace kx
