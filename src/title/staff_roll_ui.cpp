/*
 * Runs the staff roll in step with a movie. Static calls from the movie's side write flags, a
 * length and a movie pointer into one shared struct, and the screen's UpdateStatus polls that
 * struct while it moves from loading to the fades and then the scroll. The screen owns the parsed
 * roll data and lends it to the window, which turns records into copies of three label templates.
 * Before playing, the tween durations are stretched to fill the movie, and only then are the
 * scroll lines placed, because placement reads those durations. During the scroll two tweened
 * containers take turns, and their drift from the movie's clock is corrected on each update.
 */
#include "title/staff_roll_ui.hpp"

#include "app/app.hpp"
#include "engine/ui/tweens.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_panel.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/const_def.hpp"
#include "script/script_assert_exception.hpp"
#include "text/font/text_utility.hpp"
#include "text/legacy/kx_mes.hpp"
#include "text/message.hpp"
#include "text/table/message_manager.hpp"
#include "title/movie/cmovie.hpp"
#include "ui/framework/widget_fades.hpp"
#include "ui/message/temp_message_control.hpp"

namespace kx {
namespace {

using FontType = StaffRollScrollData::FontType;
using Status = StaffRollStatus;

// What the movie's controls tell the screen, whether or not it exists yet.
struct Shared {
    bool _isPlayStart = false;
    bool _isQuit = false;
    // A request to start over, raised by ToFirstStaffRoll and cleared once UpdateStatus has acted
    // on it or the roll reaches PlayStart.
    bool _isFirst = false;
    int _movieLength = StaffRollUI::kDefaultMovieLength;
    // Not owned: the movie that plays the roll outlives it, and quitting drops it.
    CMovie* _movie = nullptr;
};

Shared& shared() { return engine::Immortal<Shared>(); }

// In layout units: where a fade screen's names stand above the scroll's start, before the screen's own scale.
constexpr float kFadeStaffY = 568.0f;
constexpr float kLayoutWidth = 640.0f, kLayoutHeight = 960.0f;
// Added to the counted time of each fade screen by CalcPlayTimeFixed: at 15 frames a second, 4
// frames add about 0.27 seconds.
constexpr int kFadeStatusFrames = 4;

bool IsShown(FontType type) { return type == FontType::Title || type == FontType::Job || type == FontType::Staff; }

engine::TweenPosition* Position(engine::UITweener& tween) { return dynamic_cast<engine::TweenPosition*>(&tween); }

// A tween that is not a position tween has no travel. GetScrollUpdateCount then returns 0, and the
// screen skips the scroll.
float Travel(engine::UITweener& tween) {
    const auto* position = Position(tween);
    return position ? std::abs(position->to.y - position->from.y) : 0.0f;
}

float Rate(const engine::UITweener& tween) { return tween.duration > 0.0f ? 1.0f / tween.duration : 0.0f; }

// The fallback keeps the step of the simulations, one over this rate, finite when no fixed rate is
// set.
int FixedRate() { return App::FixedFrameRate > 0 ? App::FixedFrameRate : 15; }

}  // namespace

// The window.

engine::UITweener* StaffRollWindow::GetTween(int index) const {
    // Null without a prefab tag or when the list is too short. TweenA and TweenB dereference this
    // result, so both entries must exist before either is called.
    return windowPrefabTag && engine::HasIndex(windowPrefabTag->tweenList, index)
               ? windowPrefabTag->tweenList[index].get()
               : nullptr;
}

engine::UILabel* StaffRollWindow::Label(int index) const {
    return windowPrefabTag && engine::HasIndex(windowPrefabTag->textList, index)
               ? windowPrefabTag->textList[index].get()
               : nullptr;
}

// A screen of 1080 by 2340 has a ratio of about 2.167 and gives 2.167 / 1.775, or about 1.22.
// Screens up to the tall ratio, and a width of 0, give exactly 1, which ScaleSetting compares
// against.
float StaffRollWindow::GetScaleScreenSize() {
    const float width = ConstDef::GetScreenWidth();
    const float ratio = width > 0.0f ? ConstDef::GetScreenHeight() / width : 0.0f;
    return ratio > kTallScreenRatio ? ratio / kTallScreenRatio : 1.0f;
}

// The roll's camera, as the movie's, sees the base screen's height over the whole of a tall screen, on which the movie
// narrows its picture to the screen's width. The roll is laid out in the units of that picture, whose screen is 640
// across up to the tall ratio and as tall as that ratio beyond it: up to the tall ratio it narrows here with the
// picture, and the scale set-up narrows it the rest of the way on a taller screen, with its clip on the picture.
void StaffRollWindow::FitToPicture() {
    const float width = ConstDef::GetScreenWidth();
    const float ratio = width > 0.0f ? ConstDef::GetScreenHeight() / width : 0.0f;
    // At a ratio of 1.5 or less the fit is 1; at 1.775 and beyond it stays at about 0.845. On a
    // screen of ratio 2.167, dividing that by the tall scale of 1.22 gives about 0.692, which is
    // 1.5 / 2.167.
    const float fit = kPictureRatio / std::clamp(ratio, kPictureRatio, kTallScreenRatio);
    object().set_localScale({fit, fit, 1.0f});
}

void StaffRollWindow::ScaleSetting() {
    const float scale = GetScaleScreenSize();
    if (scale == 1.0f) return;
    for (const int index : {LabelTitle, LabelStaff, LabelJob}) {
        if (engine::UILabel* label = Label(index)) {
            const Vec3 size = label->object().localScale();
            label->object().set_localScale({size.x / scale, size.y / scale, size.z});
        }
    }
    // Both ends of the path shrink by the same factor as the labels, so the travel keeps its
    // proportion to the text.
    for (const int index : {TweenScrollA, TweenScrollB}) {
        if (auto* position = GetTween(index) ? Position(*GetTween(index)) : nullptr) {
            position->from.y /= scale;
            position->to.y /= scale;
        }
    }
    if (const auto panel = object().Get<engine::UIPanel>()) {
        panel->clipping = engine::UIPanel::Clipping::HardClip;
        panel->clipRange = {0.0f, 0.0f, kLayoutWidth / scale, kLayoutHeight / scale};
    }
}

void StaffRollWindow::BeginSetting() {
    for (const int index : {TweenScrollA, TweenScrollB}) {
        if (engine::UITweener* tween = GetTween(index)) {
            tween->onReachedLoopTerminal += [this](engine::UITweener& wrapped) { WhenReachedLoopTerminal(wrapped); };
        }
    }
    FitToPicture();
    ScaleSetting();
    // Read after ScaleSetting, which may have changed the tween's start. The templates wait at
    // that start, switched off, and Copy later takes its x and z from them.
    const auto* a = GetTween(TweenScrollA) ? Position(TweenA()) : nullptr;
    for (const int index : {LabelTitle, LabelStaff, LabelJob}) {
        engine::UILabel* label = Label(index);
        if (!label) continue;
        if (a) label->object().set_localPosition({a->from.x, a->from.y, 0.0f});
        label->object().set_active(false);
    }
    _scrollPageIndex = 0;
}

float StaffRollWindow::GetNormalLabelHeight() const {
    engine::UILabel* staff = Label(LabelStaff);
    return staff ? TextUtility::GetTextHeight(*staff, u"|") : 0.0f;
}

// With a duration of 20 seconds, a travel of 1000 and a line height of 40, the path holds 25 lines
// and one line takes 0.8 seconds. A result of 0 means that the roll cannot move, and WaitPlayStart
// then skips the scroll.
float StaffRollWindow::GetScrollUpdateCount() const {
    const float lineHeight = GetNormalLabelHeight();
    const float travel = Travel(TweenA());
    if (lineHeight <= 0.0f || travel <= 0.0f) return 0.0f;
    return TweenA().duration / (travel / lineHeight);
}

float StaffRollWindow::GetScreenDuration() const { return TweenA().duration * 0.5f; }

// Multiplies the present values, so a factor above 1 slows the roll and repeated calls compound.
// B's delay is scaled as well to keep its share of the loop: a delay of 10 in a duration of 20
// becomes 15 in 30 at a speed of 1.5.
void StaffRollWindow::SetTweenDuration(float speed) {
    TweenA().duration *= speed;
    TweenB().duration *= speed;
    TweenB().delay *= speed;
}

// Runs the text through the message interpreter and joins the pages it produces into one string.
// Text that the interpreter rejects with a script assertion is shown as it was written, and a
// missing text gives an empty string.
std::u16string StaffRollWindow::ParseTag(const std::optional<std::u16string>& text) {
    if (!text || text->empty()) return {};
    const auto control = MakeRef<TempMessageControl>();
    const auto mes = kx_mes::CreateCMes(MessageManager::GetCommonMsg(), control);
    try {
        mes->MakeMesWin(MaybeTextView(*text));
    } catch (const ScriptAssertException&) {
        return *text;
    }
    std::u16string joined;
    for (const std::u16string& page : control->Text) joined += page;
    return joined;
}

// A missing text still overwrites the template, so a name from an earlier screen or line does not
// carry over into the next copy.
void StaffRollWindow::Apply(int index, const std::optional<std::u16string>& text) {
    if (engine::UILabel* label = Label(index)) label->set_text(ParseTag(text));
}

Link<engine::Object> StaffRollWindow::Copy(int label, engine::Object& parent, float y) {
    engine::UILabel* templateLabel = Label(label);
    if (!templateLabel) return nullptr;
    const Vec3 at = templateLabel->object().localPosition();
    const auto copy = templateLabel->object().Instantiate(&parent);
    copy->set_localPosition({at.x, y, at.z});
    // The copy is made from a template that BeginSetting switched off, so it has to be switched on
    // itself.
    copy->set_active(true);
    return copy;
}

void StaffRollWindow::Clear(engine::Object& container) {
    for (const auto& child : container.Children()) child->Destroy();
}

std::vector<Link<engine::UIWidget>> StaffRollWindow::StartFade(const StaffRollFadeData& fade) {
    ApplyTitle(fade.title);
    ApplyJob(fade.job);
    ApplyStaff(fade.staff);
    std::vector<Link<engine::UIWidget>> widgets;
    engine::Object& container = TweenA().object();
    const float scale = GetScaleScreenSize(), lineHeight = GetNormalLabelHeight();
    // Measured after the three texts were applied, since the heights of the job and title decide
    // the stacking. With a scale of 1, a line height of 30, a job 30 high and a title 40 high, the
    // names stand at 568, the job at 628 and the title at 698.
    const auto height = [&](int index) { return Label(index) ? TextUtility::GetTextHeight(*Label(index)) : 0.0f; };
    const float staffY = kFadeStaffY / scale;
    const float jobY = staffY + height(LabelJob) + lineHeight;
    const float titleY = jobY + height(LabelTitle) + lineHeight;
    for (const auto& [label, y] :
         {std::pair(LabelStaff, staffY), std::pair(LabelJob, jobY), std::pair(LabelTitle, titleY)}) {
        if (const auto copy = Copy(label, container, y)) {
            _fadeCopies.push_back(copy);
            if (const auto widget = copy->Get<engine::UIWidget>()) widgets.push_back(widget);
        }
    }
    return widgets;
}

void StaffRollWindow::EndFade() {
    for (const auto& copy : _fadeCopies) {
        if (copy) copy->Destroy();
    }
    _fadeCopies.clear();
}

Color StaffRollWindow::GetFadeColorBright() const {
    engine::UILabel* staff = Label(LabelStaff);
    return staff ? staff->color : engine::kWhite;
}

// Differs from the bright colour in alpha alone, so a fade changes the opacity and not the hue.
Color StaffRollWindow::GetFadeColorDark() const {
    Color dark = GetFadeColorBright();
    dark.a = 0.0f;
    return dark;
}

void StaffRollWindow::AdjustTweenFactor(float margin) {
    engine::UITweener& a = TweenA();
    engine::UITweener& b = TweenB();
    a.tweenFactor += Rate(a) * margin;
    // Until the first wrap, B is derived from A, half a loop behind and held at its start: A at
    // 0.75 puts B at 0.25, and A at 0.3 leaves B at 0. From page 2 on, both advance by the same
    // margin, each at its own rate.
    if (_scrollPageIndex < 2) {
        b.tweenFactor = std::clamp(a.tweenFactor - 0.5f, 0.0f, 1.0f);
    } else {
        b.tweenFactor += Rate(b) * margin;
    }
}

void StaffRollWindow::SettingScrollPostion(StaffRollScrollData& line, float factorA, float factorB, int page) {
    // Picks the container that is in the first half of its path. With A at 0.7 and B at 0.2 the
    // line goes to B; with A at 0.3 and B at 0.8 it goes to A. If both are past the middle, the
    // one less far along takes it.
    const bool useA = factorA < 0.5f || (factorB >= 0.5f && factorA < factorB);
    engine::UITweener& container = useA ? TweenA() : TweenB();
    line.parent = &container.object();
    // Offsets the line by the distance its container has already travelled when the line is due.
    // At a factor of 0.2 and a travel of 1000 the line sits at -200, so it comes in at the
    // container's starting point.
    line.positionY = -(Travel(TweenA()) * (useA ? factorA : factorB));
    line.pageIndex = page;
}

// Simulates the scroll at the fixed rate to find, for each line, which container carries it, how
// far that one has moved and which page it belongs to. It needs the final tween durations, so it
// runs after AdjustPlaySpeed. The page count follows the same rule as WhenReachedLoopTerminal, one
// more for each wrap of either tween; if the two disagreed, lines would be added at the wrong
// wrap.
int StaffRollWindow::CalcAddToScreenScrollPosition() {
    if (!_staffRollData) return 0;
    // Counted in double: a long roll puts its lines far apart, and a float clock would stop short of them.
    const double step = 1.0 / FixedRate();
    const double update = GetScrollUpdateCount();
    const double rateA = Rate(TweenA()), rateB = Rate(TweenB());
    int page = 0;
    double factorA = 0.0, factorB = 0.0, elapsed = 0.0, due = 0.0;
    int index = 0;
    const int count = _staffRollData->ScrollDataNum();
    while (index < count) {
        // B's first pass is page 1, beginning once its delay is over. A's first wrap then opens
        // page 2 and B's first wrap page 3.
        if (elapsed > TweenB().delay) {
            if (page == 0) page = 1;
            factorB += step * rateB;
        }
        factorA += step * rateA;
        if (factorA > 1.0) {
            ++page;
            factorA -= std::floor(factorA);
        }
        if (factorB > 1.0) {
            ++page;
            factorB -= std::floor(factorB);
        }
        if (due <= elapsed) {
            StaffRollScrollData& line = *_staffRollData->GetScrollData(index);
            if (IsShown(line.fontType)) {
                SettingScrollPostion(line, static_cast<float>(factorA), static_cast<float>(factorB), page);
            }
            // Lines that show nothing use up their slot too, which leaves the gap in the roll. At
            // most one line is handled in a step.
            due += update;
            ++index;
        }
        elapsed += step;
    }
    // PlayScroll ends when the window's page passes this value. With the last line on page 5 this
    // is 6 and the end comes at 7: the other container's wrap makes 6, and the wrap of the
    // container holding page 5 makes 7, so that page has run its whole path.
    return page + 1;
}

void StaffRollWindow::StartScroll(bool restart) {
    for (const int index : {TweenScrollA, TweenScrollB}) {
        engine::UITweener* tween = GetTween(index);
        if (!tween) continue;
        // A restart keeps the position the tween has reached; a first start goes back to the
        // beginning of the path.
        if (!restart) tween->tweenFactor = 0.0f;
        tween->ignoreTimeScale = false;
        tween->delay = 0.0f;
        tween->Play(true);
        const auto* position = Position(*tween);
        if (position && position->blockInputOnPlay != engine::BlockInputOnPlay::None) {
            engine::UICamera::UnlockInput(tween->object().name);
        }
    }
    // The first two pages follow no wrap, so they are filled here. The index is left at 1, and the
    // first wrap therefore asks for page 2.
    for (const int page : {0, 1}) {
        _scrollPageIndex = page;
        AddToScreenScroll(page);
    }
}

void StaffRollWindow::AddToScreenScroll(int page) {
    if (!_staffRollData) return;
    for (StaffRollScrollData& line : _staffRollData->ScrollData()) {
        if (line.pageIndex != page || !IsShown(line.fontType) || !line.parent) continue;
        const int label = line.fontType == FontType::Staff ? LabelStaff
                          : line.fontType == FontType::Job ? LabelJob
                                                           : LabelTitle;
        // The text goes into the template first because Copy clones the template as it stands.
        Apply(label, line.text);
        Copy(label, *line.parent, line.positionY);
    }
}

// The container that has just wrapped is emptied and takes the next page, while the other one goes
// on scrolling with its own lines.
void StaffRollWindow::WhenReachedLoopTerminal(engine::UITweener& tween) {
    Clear(tween.object());
    ++_scrollPageIndex;
    AddToScreenScroll(_scrollPageIndex);
}

void StaffRollWindow::StopScroll() {
    for (const int index : {TweenScrollA, TweenScrollB}) {
        if (engine::UITweener* tween = GetTween(index)) {
            tween->SetToEnd();
            Clear(tween->object());
            tween->Reset();
        }
    }
}

void StaffRollWindow::Dispose() {
    _staffRollData = nullptr;
    EndFade();
    GUIDelayWindow::Dispose();
}

// The screen's shared state.

void StaffRollUI::OpenStaffRollScreen() {
    if (const auto hub = FieldGUIManager::Get()) hub->OpenStaffRoll();
}

// Works before the screen exists: the flag, length and movie wait in the shared state until
// WaitPlayStart looks at them.
void StaffRollUI::StartStaffRoll(int frame_length, CMovie* cMovie) {
    Shared& s = shared();
    s._isPlayStart = true;
    s._isQuit = false;
    s._isFirst = false;
    if (frame_length != -1) s._movieLength = frame_length;
    s._movie = cMovie;
}

void StaffRollUI::ToFirstStaffRoll() {
    shared()._isQuit = false;
    shared()._isFirst = true;
}

void StaffRollUI::QuitStaffRoll() {
    Shared& s = shared();
    s._isPlayStart = false;
    s._isQuit = true;
    s._isFirst = false;
}

bool StaffRollUI::IsPlayStart() { return shared()._isPlayStart; }
bool StaffRollUI::IsQuit() { return shared()._isQuit; }
bool StaffRollUI::IsFirst() { return shared()._isFirst; }
int StaffRollUI::MovieLength() { return shared()._movieLength; }
CMovie* StaffRollUI::Movie() { return shared()._movie; }

// The screen.

void StaffRollUI::Describe(engine::Class<StaffRollUI>& c) {
    c.Base<StateFlowBase>();
    c.Field("_staffRollWindow", &StaffRollUI::_staffRollWindow);
    c.Operation("OnClickPhysicalBackButton", &StaffRollUI::OnClickPhysicalBackButton);
}

void StaffRollUI::OnCreate() {
    InitInstance(this);
    engine::UICamera::PushInterface(this);
    // Clears an earlier quit, which would otherwise close the new screen on its first update. The
    // play flag is left alone, since the movie may have started the roll already.
    shared()._isQuit = false;
    _staffRollData = std::make_unique<StaffRollData>();
    _staffRollData->Create();
}

void StaffRollUI::OnStart() {
    Begin();
    if (_staffRollWindow) _staffRollWindow->Load();
    StartStatusFromInit();
}

void StaffRollUI::OnDestroyInner() {
    _staffRollWindow = nullptr;
    _staffRollData.reset();
}

double StaffRollUI::MovieTime() const {
    CMovie* movie = Movie();
    return movie && movie->IsInitialized() ? movie->GetNowTime() : 0.0;
}

// Sets a deadline on the movie's clock, not a countdown: at movie time 12.0 a wait of 0.5 ends at
// 12.5. The play clock is set to the movie's time along with it.
void StaffRollUI::ResetWaitTimeCount(double waitTime) {
    _waitTimeCount = MovieTime() + waitTime;
    _playTimeCount = MovieTime();
}

// Pairs with the PushInterface in OnCreate. Updates are switched off as well, so the status flow
// does not go on after the screen has been told to go.
void StaffRollUI::EndScreen() {
    engine::UICamera::PopInterface(this);
    shared()._movie = nullptr;
    updateStatus = false;
    object().Destroy();
}

void StaffRollUI::UpdateStatus() {
    // The tweens can be stopped only once the window has been created; until then the request
    // stays pending in the flag.
    if (IsFirst() && _staffRollWindow && _staffRollWindow->IsCreateWindow) {
        _staffRollWindow->StopScroll();
        SetNextStatus(Status::Begin);
        shared()._isFirst = false;
    }
    // Quitting drops the movie, so nothing of this frame may read it any more.
    if (IsQuit()) return EndScreen();
    switch (currentStatus) {
        case Status::Init:
            // A window that cannot be read was reported by the loader: the roll ends rather than hold the back key
            // until the movie is over, which plays on without it.
            if (!_staffRollWindow || _staffRollWindow->IsLoadFailed()) return EndScreen();
            // Returning early leaves the status as it is, so the same checks are made again on the
            // next update.
            if (!_staffRollData->IsCreate || !_staffRollWindow->IsLoaded()) return;
            _staffRollWindow->CreateStart();
            SetNextStatus(Status::Begin);
            break;
        case Status::Begin:
            if (!_staffRollWindow->IsCreateWindow) return;
            _staffRollWindow->SetStaffRollData(_staffRollData.get());
            _staffRollWindow->BeginSetting();
            SetNextStatus(Status::WaitPlayStart);
            break;
        case Status::WaitPlayStart:
            if (!IsPlayStart()) return;
            // A roll that cannot move, or that the movie has no time for, has no scroll to play.
            _skipScroll = _staffRollWindow->GetScrollUpdateCount() <= 0.0f || CalcPlaySpeed() <= 0.0f;
            // The durations are settled before the lines are placed, as both the pages and the
            // positions are worked out from them.
            AdjustPlaySpeed();
            _scrollEndPage = _staffRollWindow->CalcAddToScreenScrollPosition();
            _playTimeCount = MovieTime();
            SetNextStatus(Status::PlayStart);
            break;
        case Status::PlayStart:
            shared()._isFirst = false;
            SetNextStatus(Status::StartFade);
            break;
        case Status::StartFade:
            _fadeIndex = 0;
            ResetWaitTimeCount(0.0);
            SetNextStatus(Status::PlayFade);
            break;
        case Status::PlayFade:
            if (PlayFade()) SetNextStatus(Status::StartScroll);
            break;
        case Status::StartScroll:
            _staffRollWindow->StartScroll(false);
            SetNextStatus(Status::PlayScroll);
            break;
        case Status::PlayScroll:
            if (PlayScroll()) SetNextStatus(Status::End);
            break;
        // The End status has no work of its own: the screen stays until a quit request closes it.
        default: break;
    }
    ChangeNextStatus();
    // Adds the frame's own time after the status work, so the next PlayScroll finds only the
    // difference between the movie's clock and the frame clock.
    _playTimeCount += engine::clock::DeltaTime();
}

// Takes one screen through its five phases, at most one phase for each call, against deadlines on
// the movie's clock. Returns true once the index is past the last screen, which is at once when
// there are no screens.
bool StaffRollUI::PlayFade() {
    const StaffRollFadeData* fade = _staffRollData->GetFadeData(_fadeIndex);
    if (!fade) {
        widgets.clear();
        return true;
    }
    const double now = MovieTime();
    StaffRollData& data = *_staffRollData;
    switch (fadeStatus) {
        case FadeStatus::FadeStart:
            widgets = _staffRollWindow->StartFade(*fade);
            FadeTweenColor::FadeSpecifiedColor(widgets, _staffRollWindow->GetFadeColorDark(),
                                               _staffRollWindow->GetFadeColorBright(), data.FadingTime);
            ResetWaitTimeCount(data.FadingTime);
            fadeStatus = FadeStatus::FadeIn;
            break;
        case FadeStatus::FadeIn:
            if (now < _waitTimeCount) break;
            ResetWaitTimeCount(data.FadeWaitTime);
            fadeStatus = FadeStatus::Wait;
            break;
        case FadeStatus::Wait:
            if (now < _waitTimeCount) break;
            FadeTweenColor::FadeSpecifiedColor(widgets, _staffRollWindow->GetFadeColorBright(),
                                               _staffRollWindow->GetFadeColorDark(), data.FadingTime);
            ResetWaitTimeCount(data.FadingTime);
            fadeStatus = FadeStatus::FadeOut;
            break;
        case FadeStatus::FadeOut:
            if (now < _waitTimeCount) break;
            ResetWaitTimeCount(fade->waitTime);
            fadeStatus = FadeStatus::FadeEnd;
            break;
        case FadeStatus::FadeEnd:
            if (now < _waitTimeCount) break;
            _staffRollWindow->EndFade();
            fadeStatus = FadeStatus::FadeStart;
            ++_fadeIndex;
            break;
    }
    FadeTweenColor::CheckNonUsedObject();
    return false;
}

bool StaffRollUI::PlayScroll() {
    if (_skipScroll) return true;
    if (_scrollEndPage < _staffRollWindow->ScrollPageIndex()) return true;
    // The tweens move by themselves with frame time, so only the drift is handed to them. If the
    // movie advanced 0.050 seconds while the frame clock counted 0.033, the margin is 0.017; it is
    // negative when the movie lags.
    const double margin = MovieTime() - _playTimeCount;
    _staffRollWindow->AdjustTweenFactor(static_cast<float>(margin));
    _playTimeCount += margin;
    return false;
}

// Sums the part of the roll that the play speed does not stretch. A screen with fades of 1 second,
// 2 seconds shown and a pause of 0.5 counts 2 + 2 + 0.5 + 4/15, about 4.77 seconds at 15 frames a
// second.
float StaffRollUI::CalcPlayTimeFixed() {
    const float step = 1.0f / static_cast<float>(FixedRate());
    float seconds = 0.0f;
    for (int i = 0; i < _staffRollData->FadeDataNum(); ++i) {
        const StaffRollFadeData& fade = *_staffRollData->GetFadeData(i);
        seconds +=
            2.0f * _staffRollData->FadingTime + _staffRollData->FadeWaitTime + fade.waitTime + kFadeStatusFrames * step;
    }
    for (const StaffRollScrollData& line : _staffRollData->ScrollData()) seconds += line.waitTime;
    return seconds;
}

float StaffRollUI::CalcPlayTimeChangeable() {
    const double step = 1.0 / FixedRate();
    const double update = _staffRollWindow->GetScrollUpdateCount();
    double elapsed = 0.0, due = 0.0, taken = 0.0;
    for (int index = 0; index < _staffRollData->ScrollDataNum();) {
        if (elapsed >= due) {
            ++index;
            due += update;
            taken = elapsed;
        }
        elapsed += step;
    }
    return static_cast<float>(taken + step + _staffRollWindow->GetScreenDuration());
}

// A movie of 4500 frames at 30 a second lasts 150 seconds; with 30 fixed and 100 changeable
// seconds the speed is 1.2, so the tweens run a fifth longer. The length is counted in whole
// seconds. Zero or less means that the fixed part leaves no time for the scroll.
float StaffRollUI::CalcPlaySpeed() {
    const int rate = App::FixedFrameRate;
    const float movieSeconds = rate > 0 ? static_cast<float>(MovieLength() / rate) : 0.0f;
    const float changeable = CalcPlayTimeChangeable();
    return changeable > 0.0f ? (movieSeconds - CalcPlayTimeFixed()) / changeable : 0.0f;
}

void StaffRollUI::AdjustPlaySpeed() {
    const float speed = CalcPlaySpeed();
    // Without a positive speed the durations stay as they are, and WaitPlayStart has already
    // marked the scroll to be skipped.
    if (speed > 0.0f) _staffRollWindow->SetTweenDuration(speed);
}

}  // namespace kx
