#include "mapscreen/gui_map_detail.hpp"

#include "app/game_delta_frame.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "engine/scene/class.hpp"
#include "engine/ui/tweens.hpp"
#include "engine/ui/ui_label.hpp"
#include "mapscreen/gui_scale_map.hpp"
#include "menu/field/field_small_types.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/ui_button_invoke.hpp"

namespace kx {
namespace {

using Cmd = GUIMapUpdateRetCmd;

/// A fade that nothing steps still ends the wait after this many frames.
constexpr int kFadePatience = GUIMapDetailBase::FADE_FRAME_COUNT * 4 + 30;

// The fades are counted in game frames, 30 a second, and the screen fade steps once an engine frame: at the fixed
// 15 frames a second an unconverted count fades for twice as long, and the map's opening and closing sat in the
// black for seconds.
int FadeFrames() { return std::max(1, GameDeltaFrame::TIMESPEED_ADJUSTRATE2(GUIMapDetailBase::FADE_FRAME_COUNT)); }

// Steps of the sequence, counted from its first status and from its first closing status.
enum Open {
    kOpenFadeOut = 1,
    kWaitOpenFadeOut,
    kPostOpenFadeOut,
    kLoad,
    kWaitLoad,
    kPostLoad,
    kCreate,
    kWaitCreate,
    kPostCreate,
    kOpenFadeIn,
    kWaitOpenFadeIn,
    kPostOpenFadeIn
};
enum Close {
    kCloseFadeOut = 0,
    kWaitCloseFadeOut,
    kPostCloseFadeOut,
    kCloseFadeIn,
    kWaitCloseFadeIn,
    kPostCloseFadeIn
};

kxCScene& Scene() { return mloop::GetMainScene(); }

// Half the height of the map's area between the title and the zoom buttons, in the screen's units; a zoomed map is
// cut off there.
constexpr float kMapAreaHalfHeight = 300.0f;

template <class Tween>
Tween* TweenOf(engine::Object* object) {
    return object ? object->Get<Tween>().get() : nullptr;
}

}  // namespace

void GUIMapDetailBase::Describe(engine::Class<GUIMapDetailBase>& c) {
    c.Operation("OnPlus", &GUIMapDetailBase::OnPlus);
    c.Operation("OnMinus", &GUIMapDetailBase::OnMinus);
    c.Operation("OnPlusMinus", &GUIMapDetailBase::OnPlusMinus);
    c.Operation("OnSwitchIconVisible", &GUIMapDetailBase::OnSwitchIconVisible);
}

void GUIMapDetailBase::OnInit(GUIMapWindow* mapTopWindow, FieldCloseButtonWindow* closeBtn) {
    pMapTopWindow = mapTopWindow;
    pCloseBtn = closeBtn;
    mapPosDefault = Vec3(0.0f);
    failedLoad = false;
    status = kOpenFadeOut;
}

Link<GUIMap> GUIMapDetailBase::Screen() const {
    const Link<engine::Object> parent = guiMap ? guiMap : object().parent();
    return parent ? parent->Get<GUIMap>() : nullptr;
}

Link<engine::Object> GUIMapDetailBase::WindowPart(const Link<engine::Object>& instance, std::string_view name) {
    if (!instance) return nullptr;
    return instance->name == name ? instance : instance->FindInTree(name);
}

GUIMapUpdateRetCmd GUIMapDetailBase::OnUpdateDetail() {
    int& waited = fadeWait;
    Cmd ret = Cmd::None;
    const auto windows = std::array<GUIDelayWindow*, 3>{OwnWindow(), pMapTopWindow, pCloseBtn};
    const auto fadeEnded = [&] { return Scene().FadeCheck() || ++waited > kFadePatience; };
    const int closing = status - CloseFadeOutStatus();
    if (status >= kOpenFadeOut && status <= kPostOpenFadeIn) {
        switch (status) {
            case kOpenFadeOut:
                Scene().FadeOut(FadeFrames(), 0.0f, 0.0f, 0.0f, true);
                waited = 0;
                status = kWaitOpenFadeOut;
                ret = Cmd::OpenFadeOut;
                break;
            case kWaitOpenFadeOut:
                if (fadeEnded()) status = kPostOpenFadeOut;
                break;
            case kPostOpenFadeOut:
                PostOpenFadeOutStep();
                status = kLoad;
                ret = Cmd::PostOpenFadeOut;
                break;
            case kLoad:
                for (GUIDelayWindow* window : windows)
                    if (window) window->Load();
                status = kWaitLoad;
                break;
            case kWaitLoad:
                // A window whose stored object is missing or broken was reported: the map closes again.
                if (std::ranges::any_of(windows, [](GUIDelayWindow* w) { return w && w->IsLoadFailed(); })) {
                    failedLoad = true;
                    status = CloseFadeOutStatus();
                    break;
                }
                if (std::ranges::all_of(windows, [](GUIDelayWindow* w) { return !w || w->IsLoaded(); }) && LoadStep())
                    status = kPostLoad;
                break;
            case kPostLoad: status = kCreate; break;
            case kCreate:
                for (GUIDelayWindow* window : windows)
                    if (window && !window->IsCreateWindow) window->CreateStart();
                status = kWaitCreate;
                break;
            case kWaitCreate:
                if (!std::ranges::all_of(windows, [](GUIDelayWindow* w) { return !w || w->IsCreateWindow; })) break;
                if (pCloseBtn) pCloseBtn->MoveWindow(true);
                status = kPostCreate;
                break;
            case kPostCreate:
                PostCreateStep();
                status = kOpenFadeIn;
                break;
            case kOpenFadeIn:
                Scene().FadeIn(FadeFrames());
                waited = 0;
                status = kWaitOpenFadeIn;
                break;
            case kWaitOpenFadeIn:
                if (fadeEnded()) status = kPostOpenFadeIn;
                break;
            case kPostOpenFadeIn: status = FirstIdleStatus(); break;
            default: break;
        }
    } else if (status == kUpdateBigMap) {
        SlideMap();
    } else if (closing >= kCloseFadeOut && closing <= kPostCloseFadeIn) {
        switch (closing) {
            case kCloseFadeOut:
                Scene().FadeOut(FadeFrames(), 0.0f, 0.0f, 0.0f, true);
                waited = 0;
                status = Closing(kWaitCloseFadeOut);
                ret = Cmd::CloseFadeOut;
                break;
            case kWaitCloseFadeOut:
                if (fadeEnded()) status = Closing(kPostCloseFadeOut);
                break;
            case kPostCloseFadeOut:
                PostCloseFadeOutStep();
                status = Closing(kCloseFadeIn);
                ret = Cmd::PostCloseFadeOut;
                break;
            case kCloseFadeIn:
                Scene().FadeIn(FadeFrames());
                waited = 0;
                status = Closing(kWaitCloseFadeIn);
                break;
            case kWaitCloseFadeIn:
                if (fadeEnded()) status = Closing(kPostCloseFadeIn);
                break;
            case kPostCloseFadeIn:
                status = 0;
                ret = Cmd::End;
                break;
            default: break;
        }
    }
    ShowZoomLimit();
    EveryStep();
    return ret;
}

void GUIMapDetailBase::ShowZoomLimit() {
    if (status != kUpdateSmallMap && status != kUpdateBigMap) return;
    if (std::exchange(zoomShownFor, status) == status) return;
    if (plusButton) GUIUtility::EnableObjectColor(*plusButton, status == kUpdateSmallMap);
    if (minusButton) GUIUtility::EnableObjectColor(*minusButton, status == kUpdateBigMap);
}

void GUIMapDetailBase::FindMapTop() {
    guiMap = object().parent();
    guiMapWindow = guiMap ? guiMap->Find("GUIMapWindow") : nullptr;
    mapTop = guiMapWindow ? guiMapWindow->FindInTree("Map_Top(Clone)") : nullptr;
    if (!mapTop) return;
    plusButton = mapTop->FindInTree("btn_Plus");
    minusButton = mapTop->FindInTree("btn_Minus");
    switchButton = mapTop->FindInTree("btn_04blue");
    iconButton = mapTop->FindInTree("btn_02");
    slideBar = mapTop->FindInTree("slide_bar");
    const auto bind = [&](std::string_view name, std::string_view method) {
        const Link<engine::Object> button = mapTop->FindInTree(name);
        if (const Link<UIButtonInvoke> invoke = button ? button->Get<UIButtonInvoke>() : nullptr)
            UIButtonInvoke::SetInvokeParameter(invoke.get(), this, method, 0.0f);
    };
    if (const Link<engine::Object> area = mapTop->FindInTree("MapArea"))
        if (const Link<GUIScaleMapTapCllider> collider = area->Get<GUIScaleMapTapCllider>())
            collider->dragTarget = this;
    bind("btn_02", "OnSwitchIconVisible");
    bind("btn_Plus", "OnPlus");
    bind("btn_Minus", "OnMinus");
    bind("btn_PlusMinus", "OnPlusMinus");
}

void GUIMapDetailBase::SetActive(const Link<engine::Object>& object, bool active) {
    if (object) object->set_active(active);
}

void GUIMapDetailBase::DestroyMapTop() {
    if (const Link<GUIMap> screen = Screen()) screen->DestroyMapTopWindow();
}

void GUIMapDetailBase::ToggleLabel(engine::Object* object, int first, int second) {
    const Link<engine::UILabel> label = object ? object->Get<engine::UILabel>() : nullptr;
    if (!label) return;
    const MaybeText firstText = MessageManager::GetCommonMsgBody(first);
    const bool showsFirst = firstText && label->text() == *firstText;
    const int shown = showsFirst ? second : first;
    label->messageId = shown;
    label->set_text(MessageManager::GetCommonMsgBody(shown).value_or(u""));
}

void GUIMapDetailBase::OnPlus() {
    if (status != kUpdateBigMap) OnPlusMinus();
}

void GUIMapDetailBase::OnMinus() {
    if (status != kUpdateSmallMap) OnPlusMinus();
}

void GUIMapDetailBase::OnPlusMinus() {
    ScaleMap();
    SetSlideBar();
    if (status == kUpdateSmallMap) {
        status = kUpdateBigMap;
    } else if (status == kUpdateBigMap) {
        status = kUpdateSmallMap;
    }
}

void GUIMapDetailBase::ScaleMap() {
    engine::Object* const map = ZoomTarget();
    if (!map) return;
    if (engine::TweenScale* const tween = TweenOf<engine::TweenScale>(map)) {
        tween->blockInputOnPlay = engine::BlockInputOnPlay::All;
        if (status == kUpdateBigMap) {
            tween->Play(false);
        } else if (status == kUpdateSmallMap) {
            mapPosDefault = map->localPosition();
            tween->Play(true);
        }
    } else if (status == kUpdateSmallMap) {
        mapPosDefault = map->localPosition();
    }
    map->set_localPosition(mapPosDefault);
}

void GUIMapDetailBase::SetSlideBar() {
    engine::TweenPosition* const tween = TweenOf<engine::TweenPosition>(slideBar.get());
    if (status == kUpdateBigMap) {
        if (tween) tween->Play(false);
    } else if (status == kUpdateSmallMap) {
        if (const Link<GUIScaleMapSlider> slider = slideBar ? slideBar->Get<GUIScaleMapSlider>() : nullptr)
            slider->InitSlidePos();
        if (tween) tween->Play(true);
    }
}

void GUIMapDetailBase::DragMap(Vec3 fromWorld, Vec3 toWorld) {
    engine::Object* const map = ZoomTarget();
    if (status != kUpdateBigMap || !map) return;
    const Link<engine::Object> area = map->parent();
    const Vec3 step = area ? area->ToLocal(toWorld) - area->ToLocal(fromWorld) : toWorld - fromWorld;
    Vec3 at = map->localPosition();
    // The picture's top and bottom in the map's own units, and the map's heights that keep them past the area's.
    float low = -kMapAreaHalfHeight, high = kMapAreaHalfHeight;
    if (engine::Object* const picture = ZoomPicture()) {
        float centre = picture->localPosition().y;
        for (Link<engine::Object> up = picture->parent(); up && up.get() != map; up = up->parent())
            centre += up->localPosition().y;
        low = centre - picture->localScale().y * 0.5f;
        high = centre + picture->localScale().y * 0.5f;
    }
    const float scale = map->localScale().y;
    float lowest = kMapAreaHalfHeight - scale * high, highest = -kMapAreaHalfHeight - scale * low;
    if (lowest > highest) lowest = highest = mapPosDefault.y;
    at.y = std::clamp(at.y + step.y, lowest, highest);
    map->set_localPosition(at);
    const Link<GUIScaleMapSlider> slider = slideBar ? slideBar->Get<GUIScaleMapSlider>() : nullptr;
    const float across = map->localScale().x * MAP_SLIDE_CORRECT;
    if (slider && slider->slideButton && across != 0.0f)
        slider->slideButton->SetSlideButtonPos(-(at.x + step.x) / across);
    SlideMap();
}

void GUIMapDetailBase::SlideMap() {
    engine::Object* const map = ZoomTarget();
    const Link<GUIScaleMapSlider> slider = slideBar ? slideBar->Get<GUIScaleMapSlider>() : nullptr;
    if (!map || !slider) return;
    Vec3 at = map->localPosition();
    at.x = map->localScale().x * slider->GetSlidePos() * -MAP_SLIDE_CORRECT;
    map->set_localPosition(at);
}

}  // namespace kx
