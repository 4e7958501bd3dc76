#include "ui/message/message_window.hpp"

#include "engine/core/clock.hpp"

#include "app/app.hpp"
#include "app/field/kx_main.hpp"
#include "battle/present/btl_mess.hpp"
#include "engine/core/trace.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/field_character_tab.hpp"
#include "port/debug.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/front/system_se_call.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/ux_resident_resource.hpp"
#include "ui/message/message_window_control.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

using engine::UICamera;

constexpr std::array<int, 2> kYesNoCaptions = {60400, 60401};
constexpr Vec2 kHalfScreen{320.0f, 480.0f};

constexpr float kClearOfTabs = 6.0f;           // layout units between the party's tabs and a window below them
constexpr float kSelectorsBelowWindow = 6.0f;  // layout units between a window and the answer buttons right under it
constexpr float kNameTabRise = 24.0f;          // layout units that the speaker's name tab stands over a window's top
constexpr float kCrown = 20.0f;  // layout units at the top of a body's box, its hair or hat, that answers may cover

// A window that would cut across the party's tabs, while a menu or a shop shows them, stands just below them
// instead: it hides neither their hit points nor half of itself, and the speaker's name tab over its top edge leaves
// their MP bars in sight too. Where a list stands right below them, as a shop's sell list does, it stands over the
// tabs whole instead, so that the line it speaks of stays in sight.
Vec3 BelowPartyTabs(const engine::Object& anchor, Vec3 position, bool named) {
    const auto tabs = FieldCharacterTab::Get();
    const std::optional<engine::Bounds> shown = tabs ? tabs->TabsBounds() : std::nullopt;
    const auto parent = anchor.parent();
    if (!shown || !parent) return position;
    const float half = MessageWindow::FRAME_SIZE.y * 0.5f, rise = named ? kNameTabRise : 0.0f;
    const float tabsTop = parent->ToLocal(shown->max()).y, tabsBottom = parent->ToLocal(shown->min()).y;
    if (position.y + half + rise <= tabsBottom || position.y - half >= tabsTop) return position;
    position.y = tabs->messagesOverTabs ? (tabsTop + tabsBottom) * 0.5f : tabsBottom - kClearOfTabs - rise - half;
    return position;
}

bool IsJapanese() { return lang_func::GetLanguageCode() == LANG_NIPPON; }

template <class T>
Link<T> Entry(const std::vector<Link<T>>& list, int index) {
    return engine::HasIndex(list, index) ? list[index] : nullptr;
}

void PlayBack(engine::UITweener* tween, engine::Object& receiver, bool atOnce) {
    if (!tween) return;
    tween->eventReceiver = &receiver;
    tween->callWhenFinished = "WhenFinishToOutscreen";
    atOnce ? tween->PlayImmediate(false) : tween->Play(false);
}

void ForgetReceiver(engine::UITweener* tween) {
    if (!tween) return;
    tween->eventReceiver = nullptr;
    tween->callWhenFinished.clear();
}

}  // namespace

void MessageWindow::Describe(engine::Class<MessageWindow>& c) {
    c.Base<GUIDelayWindow>();
    c.Field("select2ButtonFilename", &MessageWindow::select2ButtonFilename);
    c.Field("select3ButtonFilename", &MessageWindow::select3ButtonFilename);
    c.Field("anchorObject", &MessageWindow::anchorObject);
    c.Field("rootObject", &MessageWindow::rootObject);
    c.Field("shakeObject", &MessageWindow::shakeObject);
    // The names that touches call: a tap whose finger went down before the message opened was not for it.
    const auto tapped = [](void (MessageWindow::*handler)()) {
        return [handler](MessageWindow& window) {
            if (window.TakesTap()) (window.*handler)();
        };
    };
    c.Operation("OnClickWindow", tapped(&MessageWindow::OnClickWindow));
    c.Operation("OnClickButton0", tapped(&MessageWindow::OnClickButton0));
    c.Operation("OnClickButton1", tapped(&MessageWindow::OnClickButton1));
    c.Operation("OnClickButton2", tapped(&MessageWindow::OnClickButton2));
    c.Operation("OnSmartClick", tapped(&MessageWindow::OnSmartClick));
    c.Operation("WhenFinishToOutscreen", &MessageWindow::WhenFinishToOutscreen);
}

void MessageWindow::OnCreate() {
    GUIDelayWindow::OnCreate();
    _isClick = false;
    isOutOfScreen = true;
    for (Link<engine::Object>* part : {&anchorObject, &rootObject, &shakeObject}) {
        if (!*part) *part = &object();
    }
}

std::vector<std::string> MessageWindow::ExtraPaths() const {
    std::vector<std::string> paths;
    for (const std::string* path :
         {&subWindowFilename, &select2ButtonFilename, &select3ButtonFilename, &sendingCurFilename}) {
        if (!path->empty()) paths.push_back(UxResource::ReplacePath(*path));
    }
    return paths;
}

engine::Routine MessageWindow::Start() {
    LoadType = UxResidentResource::LoadType;
    subWindowFilename = POPUP_PATH;
    sendingCurFilename = CURSOR_PATH;
    while (!UxResidentResource::IsLoaded) co_yield engine::nextFrame;
    Load();
    for (const std::string& path : ExtraPaths()) UxResource::Instance->Load(LoadType, path);
    m_extraLoadsTaken = true;
    const auto failed = [&] {
        const auto paths = ExtraPaths();
        return IsLoadFailed() ||
               std::ranges::any_of(paths, [](const std::string& path) { return UxResource::Instance->IsFailed(path); });
    };
    while (!IsLoaded()) {
        if (failed()) {
            // Reported by the loader. This is the one window that every screen speaks and asks through, and without
            // it each would wait for ever: the application quits instead.
            App::Quit();
            co_return;
        }
        co_yield engine::nextFrame;
    }
    CreateStart();
}

bool MessageWindow::IsLoaded() const {
    if (!UxResidentResource::IsLoaded || !GUIDelayWindow::IsLoaded() || !m_extraLoadsTaken) return false;
    const auto paths = ExtraPaths();
    return std::ranges::all_of(paths, [](const std::string& path) { return UxResource::Instance->IsLoaded(path); });
}

void MessageWindow::OnDestroyInner() {
    if (std::exchange(m_extraLoadsTaken, false) && UxResource::Instance) {
        for (const std::string& path : ExtraPaths()) UxResource::Instance->Unload(path);
    }
    GUIDelayWindow::OnDestroyInner();
}

void MessageWindow::PostCreate() {
    const PrefabTag& tag = *windowPrefabTag;
    const auto frameObject = Entry(tag.otherGameObjectList, FrameObject);
    targetWindowFrame = frameObject ? frameObject->Get<engine::UISprite>() : nullptr;
    targetMessageArea = Entry(tag.textList, MessageArea);
    if (frameObject && Vec2(frameObject->localScale()) != FRAME_SIZE) UIDebug::LogError("MessageBox Size Error");
    if (targetMessageArea) {
        targetMessageArea->set_lineWidth(engine::ToInt(DEFAULT_LINE_WIDTH));
        Vec3 position = targetMessageArea->object().localPosition();
        targetMessageArea->object().set_localPosition({DEFAULT_LABEL_POS_X, position.y, position.z});
    }
    const auto colliderObject = Entry(tag.otherGameObjectList, ColliderObject);
    _messageWindowCollider = colliderObject ? colliderObject->Get<engine::BoxCollider>() : nullptr;
    SetUpCollider();
    SetColliderEnabled(false);

    makePopUpMessageWindow.Make(rootObject.get(), subWindowFilename);
    const auto popUp = makePopUpMessageWindow.instance();
    const auto popUpTag = popUp ? popUp->Get<PrefabTag>() : nullptr;
    const auto buttonsParent = popUpTag ? Entry(popUpTag->positionList, MakePopUpMessageWindow::SelectButton) : popUp;
    select2Button.Make(buttonsParent.get(), select2ButtonFilename);
    select3Button.Make(buttonsParent.get(), select3ButtonFilename);
    const auto cursorParent = Entry(tag.positionList, IsJapanese() ? SendingCursor : SendingCursorLocalize);
    sendPageCursor.Make(cursorParent ? cursorParent.get() : windowInstance.get(), sendingCurFilename);

    makePopUpMessageWindow.SetActive(false);
    select2Button.SetActive(false);
    select3Button.SetActive(false);
    sendPageCursor.SetActive(false);
    if (windowStyle != Style::Message) set_WindowStyle(Style::Message);

    if (const auto move = Entry(tag.tweenList, MoveTween).As<engine::TweenPosition>()) {
        anchorObject->set_localPosition(GetPosFromPosition(Position::OutOfScreen));
        windowInstance->set_localPosition(move->from);
    }
    if (const auto nameTag = Entry(tag.prefabChildList, NameTabTag)) nameTab.Init(*nameTag);
    makePopUpMessageWindow.Init(popUpTag);
    EnableCenteringLabel(false);
}

void MessageWindow::UpdateInner() {
    if (!windowInstance) return;
    // The window's own slide and growth move the area with it.
    SetUpCollider();
    UpdateColliderEnabled();
    if (IsInput && !_successionInputLockFlag) IsInput = false, InputType = InputStyle::None;
    TakeClicksOnNothing();
    if (_isClick) {
        IsInput = true;
        InputType = _clickType;
        _isClick = false;
    }
    if (!isOutOfScreen) PopUpSelectors();
}

void MessageWindow::PopUpSelectors() {
    if (windowStyle != Style::MessageWithSelect2 && windowStyle != Style::MessageWithSelect3) return;
    const auto move = makePopUpMessageWindow.GetComponentTweenPosition();
    const auto scale = makePopUpMessageWindow.GetComponentTweenScale(MakePopUpMessageWindow::FrameObj);
    const bool complete = IsDrawAllText();
    const bool three = windowStyle == Style::MessageWithSelect3;
    (three ? static_cast<MessageWindowButtonSet&>(select3Button) : select2Button).SetActive(complete);
    if (!complete || makePopUpMessageWindow.GetActive()) return;

    makePopUpMessageWindow.SetActive(true);
    const ScreenBoxes covered = std::exchange(selectorsClearOf, nullptr);
    if ((std::exchange(selectorsOffMiddle, false) || covered) && !selectorPlaceY &&
        anchorObject->localPosition().y > 0.0f) {
        const auto parent = anchorObject->parent();
        const Vec3 foot = parent ? parent->ToWorld(GetPosFromPosition(Position::Lower)) : Vec3();
        SetSelectorPlace(covered ? SelectorPlaceClearOf(covered()) : foot);
        selectorsAtFoot = true;
    } else if (covered && !selectorPlaceY) {
        // Over a window at the foot they would hide one who stands just above it: the top of the screen, where the
        // picture holds sky or roofs, is theirs when it hides less.
        if (const auto top = SelectorPlaceAtTopIfClearer(covered())) {
            SetSelectorPlace(*top);
            selectorsAtFoot = true;
        }
    }
    ForgetReceiver(move.get());
    if (const auto slide = move.As<engine::TweenPosition>()) {
        if (!selectorSlide) selectorSlide.emplace(slide->from, slide->to);
        const auto [from, to] = *selectorSlide;
        const float shift = selectorPlaceY ? *std::exchange(selectorPlaceY, std::nullopt) - to.y : 0.0f;
        slide->from = from + Vec3(0.0f, shift, 0.0f);
        slide->to = to + Vec3(0.0f, shift, 0.0f);
    }
    // The answers stand where they stay from the first frame that shows them, as a tap on them lands where they
    // were seen: they are put at the slide's end at once, rather than shown where the last question left them and
    // then slid up.
    if (move) move->PlayImmediate(true);
    if (three) {
        ForgetReceiver(scale.get());
        if (scale) scale->PlayImmediate(false), scale->Play(true);
    }
    ChoiceSEPlay(_openSelectorSeId);
}

// How much of the boxes the buttons' frame hides with its middle at height y of the layout, less a top of each box that
// high.
float MessageWindow::HiddenBy(const std::vector<engine::Rect>& covered, float y, float crown) const {
    const auto layout = anchorObject->parent();
    const auto inLayout = [&](Vec3 world) { return layout ? layout->ToLocal(world) : world; };
    const auto popUpTag = makePopUpMessageWindow.partList;
    const auto frame = popUpTag ? Entry(popUpTag->otherGameObjectList, MakePopUpMessageWindow::FrameObj) : nullptr;
    const Vec2 half = frame ? Vec2(frame->localScale()) * 0.5f : Vec2();
    float area = 0.0f;
    for (const engine::Rect& box : covered) {
        const auto low = UICamera::WorldPointOf({box.x, box.y}, anchorObject->layer);
        const auto high = UICamera::WorldPointOf({box.xMax(), box.yMax()}, anchorObject->layer);
        if (!low || !high) continue;
        const Vec3 a = inLayout(*low), b = inLayout(*high);
        const float across = std::min(half.x, std::max(a.x, b.x)) - std::max(-half.x, std::min(a.x, b.x));
        const float up = std::min(y + half.y, std::max(a.y, b.y) - crown) - std::max(y - half.y, std::min(a.y, b.y));
        area += std::max(across, 0.0f) * std::max(up, 0.0f);
    }
    return area;
}

Vec3 MessageWindow::SelectorPlaceClearOf(const std::vector<engine::Rect>& covered) const {
    const auto layout = anchorObject->parent();
    const auto popUpTag = makePopUpMessageWindow.partList;
    const auto frame = popUpTag ? Entry(popUpTag->otherGameObjectList, MakePopUpMessageWindow::FrameObj) : nullptr;
    const Vec2 half = frame ? Vec2(frame->localScale()) * 0.5f : Vec2();

    const auto hidden = [&](float y, float crown) { return HiddenBy(covered, y, crown); };
    // Right under the window, else at the foot of the screen, else over the window where it stands low enough to leave
    // them room below the layout's top: the first of these that hides least of the boxes, each less the crown of its
    // head, which the buttons may cover. Over the window is for one who stands just below it in the middle of the
    // picture, whose face they would hide right under it.
    const float window = anchorObject->localPosition().y;
    const float under = window - FRAME_SIZE.y * 0.5f - kSelectorsBelowWindow - half.y;
    const float over = window + FRAME_SIZE.y * 0.5f + kNameTabRise + kSelectorsBelowWindow + half.y;
    const float foot = GetPosFromPosition(Position::Lower).y;
    float y = under;
    float least = hidden(under, kCrown);
    for (const float place : {foot, over}) {
        if (place == over && over + half.y > kHalfScreen.y) continue;
        if (const float area = hidden(place, kCrown); area < least) y = place, least = area;
    }
    return layout ? layout->ToWorld(Vec3(0.0f, y, 0.0f)) : Vec3(0.0f, y, 0.0f);
}

std::optional<Vec3> MessageWindow::SelectorPlaceAtTopIfClearer(const std::vector<engine::Rect>& covered) const {
    const auto layout = anchorObject->parent();
    const auto popUpTag = makePopUpMessageWindow.partList;
    const auto frame = popUpTag ? Entry(popUpTag->otherGameObjectList, MakePopUpMessageWindow::FrameObj) : nullptr;
    const float halfHeight = frame ? frame->localScale().y * 0.5f : 0.0f;
    const float window = anchorObject->localPosition().y;
    const float over = window + FRAME_SIZE.y * 0.5f + kNameTabRise + kSelectorsBelowWindow + halfHeight;
    const float top = kHalfScreen.y - kSelectorsBelowWindow - halfHeight;
    if (top <= over) return std::nullopt;
    if (HiddenBy(covered, top, kCrown) >= HiddenBy(covered, over, kCrown)) return std::nullopt;
    return layout ? layout->ToWorld(Vec3(0.0f, top, 0.0f)) : Vec3(0.0f, top, 0.0f);
}

void MessageWindow::ChoiceSEPlay(int se) {
    if (se >= 0) kx_sound::SystemSePlay(se);
}

// Positions.

void MessageWindow::SetMessageWindowPosition(Vec3 position) {
    askedPosition = position;
    anchorObject->set_localPosition(BelowPartyTabs(*anchorObject, position, hasSpeakerName));
    if (std::exchange(isOutOfScreen, false)) SetColliderEnabled(_enableColliderRealState);
    SetUpCollider();
}

void MessageWindow::SetSelectorPlace(Vec3 worldPosition) {
    const auto popUp = makePopUpMessageWindow.instance();
    const auto parent = popUp ? popUp->parent() : nullptr;
    if (parent) selectorPlaceY = parent->ToLocal(worldPosition).y;
}

void MessageWindow::SetOutScreenPos() {
    anchorObject->set_localPosition(GetPosFromPosition(Position::OutOfScreen));
    if (!std::exchange(isOutOfScreen, true)) SetColliderEnabled(_enableColliderRealState);
    SetUpCollider();
    PlayBack(makePopUpMessageWindow.GetComponentTweenScale(MakePopUpMessageWindow::FrameObj).get(), object(), false);
    PlayBack(makePopUpMessageWindow.GetComponentTweenPosition().get(), object(), true);
}

void MessageWindow::SetMessageWindowScale(Vec3 scale) {
    anchorObject->set_localScale(scale);
    SetUpCollider();
}

void MessageWindow::SetMessageWindowInstancePosition(Vec3 position) {
    if (windowInstance) windowInstance->set_localPosition(position);
    SetUpCollider();
}

Vec3 MessageWindow::GetMessageWindowPosition() const { return anchorObject->localPosition(); }

void MessageWindow::SetColliderZ(float z) {
    if (z == _colliderZ) return;
    _colliderZ = z;
    SetUpCollider();
}

void MessageWindow::SetUpCollider() {
    if (!_messageWindowCollider) return;
    const Vec3 anchor = anchorObject->localPosition();
    // The depth holds in the layout while a balloon grows or shrinks, so that the area stays behind the pad.
    const float scaleZ = anchorObject->localScale().z;
    const float depth = scaleZ > 0.0f ? _colliderZ / scaleZ : _colliderZ;
    if (isOutOfScreen) {
        _messageWindowCollider->center = {anchor.x, anchor.y, depth};
        _messageWindowCollider->size = Vec3();
        return;
    }
    // Wherever the window stands, and however far it has grown or slid in, its touch area covers the whole layout:
    // the box is laid out round the anchor's parent and carried into the area's own space.
    const Vec2 half{std::abs(anchor.x) + kHalfScreen.x, std::abs(anchor.y) + kHalfScreen.y};
    const auto layout = anchorObject->parent();
    const engine::Object& area = _messageWindowCollider->object();
    const auto inArea = [&](Vec2 point) {
        const Vec3 inLayout{point, 0.0f};
        return Vec2(area.ToLocal(layout ? layout->ToWorld(inLayout) : inLayout));
    };
    const Vec2 low = inArea(-half), high = inArea(half);
    const Vec2 middle = (low + high) * 0.5f;
    _messageWindowCollider->center = {middle.x, middle.y, depth};
    _messageWindowCollider->size = {std::abs(high.x - low.x), std::abs(high.y - low.y), 0.0f};
}

// The style.

void MessageWindow::set_WindowStyle(Style style) {
    if (style == windowStyle) return;
    ChangeWindowStyle(style);
    windowStyle = style;
}

void MessageWindow::ChangeWindowStyle(Style style) {
    SetSuccessionInputLockFlag(false);
    selectorPlaceY.reset();
    selectorsOffMiddle = false;
    selectorsClearOf = nullptr;
    switch (style) {
        case Style::Message:
            select2Button.SetActive(false);
            select3Button.SetActive(false);
            _enableCollider = false;
            break;
        case Style::MessageWithSelect2:
            select2Button.SetTapInvoke(0, this, "OnClickButton0");
            select2Button.SetTapInvoke(1, this, "OnClickButton1");
            for (int i = 0; i < engine::Count(kYesNoCaptions); ++i) {
                select2Button.SetText(i, MessageManager::GetCommonMsgBody(kYesNoCaptions[i]).value_or(u""));
            }
            select3Button.SetActive(false);
            _enableCollider = true;
            break;
        case Style::MessageClick:
            select2Button.SetActive(false);
            select3Button.SetActive(false);
            PlayBack(makePopUpMessageWindow.GetComponentTweenPosition().get(), object(), false);
            if (const auto scale = makePopUpMessageWindow.GetComponentTweenScale(MakePopUpMessageWindow::FrameObj))
                scale->PlayImmediate(false);
            _enableCollider = true;
            UpdateColliderEnabled();
            SetWindowInvoke();
            return;
        case Style::MessageWithSelect3:
            select2Button.SetActive(false);
            select3Button.SetTapInvoke(0, this, "OnClickButton2");
            select3Button.SetTapInvoke(1, this, "OnClickButton0");
            select3Button.SetTapInvoke(2, this, "OnClickButton1");
            for (int i = 0; i < select3Button.ButtonNum(); ++i) select3Button.SetText(i, u"");
            _enableCollider = true;
            break;
        default: return;
    }
    UpdateColliderEnabled();
    ResetWindowInvoke();
}

int MessageWindow::GetButtonNum() const {
    switch (windowStyle) {
        case Style::MessageWithSelect3: return 3;
        case Style::MessageWithSelect2: return 2;
        default: return 0;
    }
}

bool MessageWindow::IsWithSelectorStyle() const {
    return windowStyle == Style::MessageWithSelect2 || windowStyle == Style::MessageWithSelect3;
}

bool MessageWindow::CanPageSkip() const { return windowStyle == Style::Message || windowStyle == Style::MessageClick; }

void MessageWindow::SetButtonString(Style style, int index, std::u16string_view text) {
    if (style == Style::MessageWithSelect3) select3Button.SetText(index, text);
    if (style == Style::MessageWithSelect2) select2Button.SetText(index, text);
}

void MessageWindow::SetWindowInvoke() {
    if (!windowPrefabTag) return;
    const auto invoke = Entry(windowPrefabTag->setInvokeList, MessageWindowInvoke);
    if (!invoke) return;
    invoke->set_enabled(true);
    UIButtonInvoke::SetInvokeParameter(invoke.get(), this, "OnClickWindow", 0.0f);
}

void MessageWindow::ResetWindowInvoke() {
    if (!windowPrefabTag) return;
    const auto invoke = Entry(windowPrefabTag->setInvokeList, MessageWindowInvoke);
    if (!invoke) return;
    invoke->set_enabled(false);
    invoke->scriptWithMethodToInvoke = nullptr;
    invoke->methodToInvoke.clear();
}

bool MessageWindow::AreaTakesTaps() const {
    if (!_enableColliderRealState || isOutOfScreen || !_messageWindowCollider || !windowPrefabTag) return false;
    const auto invoke = Entry(windowPrefabTag->setInvokeList, MessageWindowInvoke);
    return invoke && invoke->enabled() && invoke->scriptWithMethodToInvoke == this &&
           _messageWindowCollider->object().activeInScene();
}

void MessageWindow::TakeClicksOnNothing() {
    // The touch area covers the whole layout, yet a screen of another shape shows the field beside it, or above and
    // below it, where no control stands and no touch area can reach: a tap there, while the area takes taps, is as much
    // a tap on the window.
    const int clicks = UICamera::ClicksOnNothing();
    if (std::exchange(clicksOnNothingSeen, clicks) == clicks || !AreaTakesTaps()) return;
    engine::trace::Line(engine::trace::Channel::Ui, "{}: a tap beside the layout is a tap on the window",
                        object().name);
    if (TakesTap()) OnClickWindow();
}

void MessageWindow::WhenFinishToOutscreen() {
    makePopUpMessageWindow.SetActive(false);
    // Answers brought down to the foot go back, hidden, to where they rest between questions.
    const auto popUp = makePopUpMessageWindow.instance();
    if (std::exchange(selectorsAtFoot, false) && popUp && selectorSlide) popUp->set_localPosition(selectorSlide->first);
}

// Text.

void MessageWindow::set_DrawCount(int count) {
    if (count == mDrawCount) return;
    mDrawCount = count;
    SetMessageStringForLabel();
}

void MessageWindow::AddDrawCount(int count) {
    if (count == 0) return;
    const std::int64_t sum = std::int64_t{mDrawCount} + count;
    mDrawCount = static_cast<int>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
    SetMessageStringForLabel();
}

void MessageWindow::SetMessageString(std::u16string_view text) {
    _text = text;
    SetMessageStringForLabel();
}

void MessageWindow::ClearMessageString() {
    _buffer.Clear();
    SetMessageString(u"");
}

void MessageWindow::ClearMessageStringKeepingLabel() {
    _buffer.Clear();
    _text.clear();
}

void MessageWindow::ShowClearedText() {
    if (_text.empty()) SetMessageStringForLabel();
}

std::u16string MessageWindow::GetLabelText() const { return targetMessageArea ? targetMessageArea->text() : u""; }

bool MessageWindow::IsDrawAllText() const { return _text.empty() || mDrawCount >= engine::Count(_text); }

void MessageWindow::SetMessageStringForLabel() {
    if (!targetMessageArea) return;
    if (mDrawCount < 1 || _text.empty()) return targetMessageArea->set_text(u"");
    targetMessageArea->set_text(std::u16string_view(_text).substr(0, static_cast<std::size_t>(mDrawCount)));
}

bool MessageWindow::GetMessageBuffer(std::u16string& text) {
    if (_buffer.GetMessageNum() == 0) return false;
    text = _buffer.RemoveMessage();
    return true;
}

bool MessageWindow::GetBufferToMessage() {
    if (_buffer.GetMessageNum() == 0) return false;
    std::u16string page = _buffer.RemoveMessage();
    SetSuccessionInputLockFlag(false);
    SetMessageString(page);
    TakeTapsFromNow();
    return true;
}

// Input.

void MessageWindow::set_EnableCollider(bool on) {
    _enableCollider = on;
    UpdateColliderEnabled();
}

bool MessageWindow::EnableColliderFinally() const { return IsDrawAllText() && !_forceInputLockFlag && _enableCollider; }

void MessageWindow::SetForceInputLock(bool on) {
    _forceInputLockFlag = on;
    UpdateColliderEnabled();
}

void MessageWindow::UpdateColliderEnabled() {
    const bool wanted = EnableColliderFinally();
    if (wanted != _enableColliderRealState) SetColliderEnabled(wanted);
}

void MessageWindow::SetColliderEnabled(bool on) {
    if (_messageWindowCollider) _messageWindowCollider->set_enabled(on);
    // The answer buttons slide back after the window has gone, and take no touch on the way: nothing would read
    // it, and its lock would stand until the next message.
    select2Button.SetEnableCollider(on && !isOutOfScreen);
    select3Button.SetEnableCollider(on && !isOutOfScreen);
    _enableColliderRealState = on;
}

void MessageWindow::SetSuccessionInputLockFlag(bool on) {
    if (on == _successionInputLockFlag) return;
    _successionInputLockFlag = on;
    on ? UICamera::LockInput(object().name) : static_cast<void>(UICamera::UnlockInput(object().name));
}

void MessageWindow::OnClickCommon(InputStyle style) {
    _clickType = style;
    _isClick = true;
    SetSuccessionInputLockFlag(true);
}

void MessageWindow::TakeTapsFromNow() {
    // In a battle, and in the screens after it, the pages come one on another, and a player tapping on through them
    // would have each taken as soon as it came: a page there takes a tap only once it has stood the shortest count that
    // the narration gives a line that goes on by itself.
    const LM mode = kx_main::MainLoopMode();
    const bool battle = mode == LM::LM_KX_PRE_BATTLE || mode == LM::LM_KX_BATTLE;
    tapsFrom = engine::clock::FrameCount() + (battle ? btl_mess::BTLMES_WAITTIME_CNT_CONFUSE() : 0);
}

void MessageWindow::HoldTapsUntil(float realTime) { tapsHeldUntil = realTime; }

namespace {

/// A notice that closes by itself takes a touch given as it comes in, and closes under it once it has stood to be read.
bool ClosesByItself() {
    const auto control = MessageWindowUtility::Control();
    const Link<CMessage> owner = control ? control->Owner() : nullptr;
    return owner && owner->mAutoCloseCnt > 0;
}

}  // namespace

bool MessageWindow::TakesTap() const {
    if (growing && !ClosesByItself()) {
        engine::trace::Line(engine::trace::Channel::Ui, "{}: a tap while the window grows in reads nothing",
                            object().name);
        return false;
    }
    if (!UICamera::LiftedTouchSaw(tapsFrom)) {
        engine::trace::Line(engine::trace::Channel::Ui,
                            "{}: a tap whose finger went down before the page came up, or before it had stood to be "
                            "read, reads nothing",
                            object().name);
        return false;
    }
    if (!UICamera::LiftedTouchWentDownAfter(tapsHeldUntil)) {
        engine::trace::Line(engine::trace::Channel::Ui,
                            "{}: a tap given the balloon of a talk that opened by itself reads nothing", object().name);
        return false;
    }
    return true;
}

void MessageWindow::OnSmartClick() {
    if (windowStyle == Style::MessageClick) OnClickCommon(InputStyle::Window);
}

void MessageWindow::CallInputButton1() {
    if (_enableCollider && !_successionInputLockFlag && !isOutOfScreen) OnClickCommon(InputStyle::ButtonRight);
}

void MessageWindow::DebugInput() {
    IsInput = true;
    InputType = InputStyle::Window;
}

// Looks.

void MessageWindow::EnableMessageWindowFrame(bool on) {
    if (on == _enableFrame) return;
    if (targetWindowFrame) targetWindowFrame->set_enabled(on);
    if (windowInstance) nameTab.SetDispLabel(on);
    makePopUpMessageWindow.SetDispSubFrame(on);
    SetLabelSize(on ? LabelSize::Default : LabelSize::Large);
    _enableFrame = on;
}

void MessageWindow::EnableCenteringLabel(bool on) {
    if (on == _isEnableLabelCentering) return;
    _isEnableLabelCentering = on;
    if (!targetMessageArea) return;
    targetMessageArea->pivot = on ? engine::UIWidget::Pivot::Top : engine::UIWidget::Pivot::TopLeft;
    engine::Object& label = targetMessageArea->object();
    const Vec3 position = label.localPosition();
    label.set_localPosition({on ? CENTERING_LABEL_POSX : DEFAULT_LABEL_POS_X, position.y, position.z});
}

void MessageWindow::set_LabelPosOfs(Vec2 offset) {
    if (offset == _labelPosOfs) return;
    if (targetMessageArea) {
        engine::Object& label = targetMessageArea->object();
        label.set_localPosition(label.localPosition() + Vec3(offset - _labelPosOfs, 0.0f));
    }
    _labelPosOfs = offset;
}

void MessageWindow::SetLabelSize(LabelSize size) {
    if (size == _labelSize) return;
    if (size != LabelSize::Default && size != LabelSize::Large) {
        Debug::AssertMsg(false, "invalid label size: ", static_cast<int>(size));
        return;
    }
    _labelSize = size;
    if (!windowPrefabTag) return;
    if (const auto tween = Entry(windowPrefabTag->tweenList, LabelScaleTween))
        tween->PlayImmediate(size == LabelSize::Large);
}

void MessageWindow::UpdateFontSize(bool framed) { SetLabelSize(framed ? LabelSize::Default : LabelSize::Large); }

void MessageWindow::SetNameTabText(MaybeTextView name) {
    if (!windowInstance) return;
    nameTab.SetName(name.value_or(u""));
    // A name that comes or goes moves a window under the party's tabs by the height of its tab.
    const bool named = name && !name->empty();
    if (std::exchange(hasSpeakerName, named) == named || isOutOfScreen || !anchorObject) return;
    anchorObject->set_localPosition(BelowPartyTabs(*anchorObject, askedPosition, named));
    SetUpCollider();
}

void MessageWindow::ShakeWindow() {
    if (_playShake || !windowInstance) return;
    shakeObject = Entry(windowPrefabTag->otherGameObjectList, FrameObject);
    if (!shakeObject) return;
    Debug::Assert(!shakeObject->Get<engine::TweenScale>());
    shakeFrameTweenScale = shakeObject->Add<engine::TweenScale>();
    const Vec3 size(FRAME_SIZE, 1.0f);
    shakeFrameTweenScale->from = size * Vec3(SHAKE_SCALE, SHAKE_SCALE, 1.0f);
    shakeFrameTweenScale->to = size;
    shakeFrameTweenScale->duration = SHAKE_SPEED;
    shakeFrameTweenScale->style = engine::UITweener::Style::PingPong2;
    if (const auto nameTag = Entry(windowPrefabTag->prefabChildList, NameTabTag)) nameTab.ShakeNameTab(*nameTag);
    shakeFrameTweenScale->Play(true);
    _playShake = true;
}

void MessageWindow::ResetShakeWindow() {
    if (!_playShake) return;
    nameTab.ResetShakeNameTab();
    if (shakeFrameTweenScale) {
        shakeFrameTweenScale->SetToEnd();
        shakeFrameTweenScale->DestroyNow();
    }
    shakeFrameTweenScale = nullptr;
    _playShake = false;
}

// The page-feed mark and the sounds.

void MessageWindow::SetSendingCursorDisp(bool shown) {
    sendPageCursor.SetActive(!IsWithSelectorStyle() && (shown || _isSendingCursorForceDispFlag));
}

void MessageWindow::PlaySendPageSe() { kx_sound::SystemSePlay(SystemSeCall::SY_CONSOLE_OK); }

// Reset.

void MessageWindow::Reset() {
    windowStyle = Style::None;
    EnableCenteringLabel(false);
    if (windowInstance) windowInstance->set_localPosition(Vec3());
    SetOutScreenPos();
    _colliderZ = DEFAULT_COLLIDER_Z;
    SetUpCollider();
    SetSuccessionInputLockFlag(false);
    _enableCollider = false;
    UpdateColliderEnabled();
    ResetClick();
    growing = false;
    ClearMessageString();
    // A message opened over one still on show starts here and not at a close: the page mark that the one before
    // asked for must not stand over words that wait for something else.
    _isSendingCursorForceDispFlag = false;
    mDrawCount = DRAW_COUNT_MAX;
    set_LabelPosOfs({});
}

}  // namespace kx
