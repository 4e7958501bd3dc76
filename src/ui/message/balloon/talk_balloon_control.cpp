#include "ui/message/balloon/talk_balloon_control.hpp"

#include <algorithm>
#include <cmath>

#include "app/input/touch_game_utility.hpp"
#include "app/input/touch_receivers.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/trace.hpp"
#include "engine/ui/ui_camera.hpp"
#include "sound/front/gui_sound.hpp"
#include "sound/front/system_se_call.hpp"
#include "ui/message/balloon/balloon_manager.hpp"
#include "ui/message/balloon/balloon_place.hpp"
#include "ui/message/balloon/talk_balloon_window.hpp"

namespace kx {
namespace {

using engine::UICamera;
constexpr int kHandlerCount = 16;  // Press0 to Press15; only the first 8 stand for slots
constexpr int kSearchSteps = 25;

template <int... N>
void DescribePresses(engine::Class<TalkBalloonControl>& c, std::integer_sequence<int, N...>) {
    (c.Operation("Press" + std::to_string(N),
                 [](TalkBalloonControl& control) {
                     if (control.TakesTouch(N)) control.Press(N, false);
                 }),
     ...);
}

bool IsActiveLook(const TalkBalloonControl::Param& slot, const Link<TalkBalloonWindow>& window) {
    return (slot.balloonType == TalkBalloonControl::BalloonType::Talk && window == slot.targetObjectTalkActive) ||
           (slot.balloonType == TalkBalloonControl::BalloonType::Other && window == slot.targetObjectOtherActive);
}

}  // namespace

void TalkBalloonControl::Describe(engine::Class<TalkBalloonControl>& c) {
    c.Field("targetObjectTalkNormal", &TalkBalloonControl::targetObjectTalkNormal);
    c.Field("targetObjectTalkActive", &TalkBalloonControl::targetObjectTalkActive);
    c.Field("targetObjectOther", &TalkBalloonControl::targetObjectOther);
    c.Field("targetObjectOtherActive", &TalkBalloonControl::targetObjectOtherActive);
    c.Field("vibrateTime", &TalkBalloonControl::vibrateTime);
    c.Field("vibrateWidth", &TalkBalloonControl::vibrateWidth);
    c.Field("vibrateSpeed", &TalkBalloonControl::vibrateSpeed);
    DescribePresses(c, std::make_integer_sequence<int, kHandlerCount>());
    c.Operation("Press", [](TalkBalloonControl&) {});
    // The names that touches call: they press nothing for a tap that was not for the balloon.
    c.Operation("PressFromAnyTouch", [](TalkBalloonControl& control) {
        if (control.nextIndex < 0 || control.TakesAnyTouch(control.nextIndex)) control.PressFromAnyTouch();
    });
}

void TalkBalloonControl::OnCreate() {
    if (!s_instance) s_instance = this;
    isCallDelegate = isNearestTouched = isUpdateNearNo = false;
    nextIndex = -1;
}

void TalkBalloonControl::OnDestroy() {
    // No scene change clears the block, so a control that goes while a press holds it lets it go.
    if (isLocked) UnlockBalloon();
    if (s_instance == this) s_instance = nullptr;
}

void TalkBalloonControl::OnStart() {
    StopAction();
    const auto manager = BalloonManager::Get();
    for (int i = 0; i < BALLOON_MAX; ++i) {
        Param& slot = mParam[i];
        // A slot that the navigator opened before the balloons started stays open: it shows once its windows are
        // known, since the navigator will not open it again for as long as it offers the same thing.
        const bool held = slot.displayFlag;
        slot.displayFlag = slot.touchFlag = false;
        if (!held) {
            slot.anyTouchReactionFlag = true;
            slot.playerNearNo = BALLOON_MAX;
        }
        if (manager) {
            slot.targetObjectTalkNormal = manager->Window(i, BalloonManager::TalkNormal);
            slot.targetObjectTalkActive = manager->Window(i, BalloonManager::TalkActive);
            slot.targetObjectOther = manager->Window(i, BalloonManager::OtherNormal);
            slot.targetObjectOtherActive = manager->Window(i, BalloonManager::OtherActive);
        }
        const bool other = held && slot.balloonType == BalloonType::Other;
        slot.targetObject = other ? slot.targetObjectOther : slot.targetObjectTalkNormal;
        if (held) {
            slot.balloonPtn = BalloonPtn::A;
            if (slot.targetObject) slot.targetObject->object().set_active(true);
            EnableDisplay(true, i, true);
        }
        if (!manager) continue;
        for (const auto& window : {slot.targetObjectTalkNormal, slot.targetObjectTalkActive, slot.targetObjectOther,
                                   slot.targetObjectOtherActive}) {
            if (!window) continue;
            if (window->invokeInf.empty()) window->invokeInf.emplace_back();
            window->invokeInf.front().target = this;
            window->invokeInf.front().invoke = "Press" + std::to_string(i);
            if (window->windowPrefabTag) window->SetInvoke(*window->windowPrefabTag);  // made already
        }
    }
}

TalkBalloonControl::Param* TalkBalloonControl::Slot(int index) {
    return engine::HasIndex(mParam, index) ? &mParam[index] : nullptr;
}

const TalkBalloonControl::Param* TalkBalloonControl::Slot(int index) const {
    return engine::HasIndex(mParam, index) ? &mParam[index] : nullptr;
}

void TalkBalloonControl::SetPressDelegate(BalloonPressDelegate dFunc, int index) {
    if (Param* slot = Slot(index)) slot->pressDelegate = std::move(dFunc);
}

void TalkBalloonControl::SetDisplayType(BalloonType type, int index, bool is_any_touch_reaction) {
    Param* slot = Slot(index);
    if (!slot) return;
    if (slot->targetObject) slot->targetObject->object().set_active(false);
    slot->targetObject = type == BalloonType::Other ? slot->targetObjectOther : slot->targetObjectTalkNormal;
    if (slot->targetObject) slot->targetObject->object().set_active(true);
    slot->balloonType = type;
    slot->balloonPtn = BalloonPtn::A;
    slot->anyTouchReactionFlag = is_any_touch_reaction;
}

void TalkBalloonControl::EnableDisplay(bool on, int index, bool isQuick) {
    Param* slot = Slot(index);
    if (!slot || slot->displayFlag == on) return;
    if (!on && index == pressIndex && isLocked) UnlockBalloon();
    slot->displayFlag = on;
    if (!on) slot->offersPressedAgain = false;
    TalkBalloonWindow* window = slot->targetObject.get();
    WatchWindows();
    if (on) slot->shownIn = engine::clock::FrameCount(), slot->shownAt = engine::clock::RealTime();
    asides[index] = {};
    if (!on) leanIn[static_cast<std::size_t>(index)] = false;
    if (!on) heads[static_cast<std::size_t>(index)].reset(), drops[static_cast<std::size_t>(index)] = {};
    if (window) {
        window->object().set_active(true);
        if (slot->balloonType == BalloonType::Talk) {
            window == slot->targetObjectTalkActive.get() ? window->SetFadeDisplayActive(on)
                                                         : window->SetFadeDisplay(on, isQuick);
        } else if (slot->balloonType == BalloonType::Other) {
            window == slot->targetObjectOtherActive.get() ? window->SetFadeDisplayOtherActive(on)
                                                          : window->SetFadeDisplay(on, false);
        }
        // Closed at once, as a talk opens and its camera cuts to the speakers, it is gone in this frame: fading out, it
        // would stand where it stood in the last picture, over whatever the new one shows there.
        if (!on && isQuick) window->EndHiding();
        window->EnableCollider(slot->displayFlag);
    }
    if (!on && index == nextIndex) {
        Pulse(index, false);
        nextIndex = -1;
    }
}

void TalkBalloonControl::SetOffersPressedAgain(int index, bool again) {
    if (Param* slot = Slot(index)) slot->offersPressedAgain = again;
}

bool TalkBalloonControl::UpdateNearNo(int index, int player_near_no, int camera_near_no) {
    isUpdateNearNo = true;
    Param* slot = Slot(index);
    if (!slot) return false;
    if (player_near_no != slot->playerNearNo || camera_near_no != slot->cameraNearNo) {
        slot->playerNearNo = player_near_no;
        slot->cameraNearNo = camera_near_no;
        Refresh(*slot);
    }
    if (player_near_no == 0 && isNearestTouched) slot->touchFlag = true;
    return true;
}

void TalkBalloonControl::Refresh(Param& slot) {
    const std::pair<Link<TalkBalloonWindow>, Link<TalkBalloonWindow>> looks[] = {
        {slot.targetObjectTalkNormal, targetObjectTalkNormal},
        {slot.targetObjectTalkActive, targetObjectTalkActive},
        {slot.targetObjectOther, targetObjectOther},
        {slot.targetObjectOtherActive, targetObjectOtherActive},
    };
    for (const auto& [window, reference] : looks) {
        if (!window) continue;
        window->SetColliderPosZ(slot.cameraNearNo);
        if (reference) window->SetSpriteDepth(slot.cameraNearNo, *reference);
    }
}

namespace {

/// The balloons' camera counts in screen pixels, and their pool is scaled with the screen; a window's place in the
/// pool is its place on the screen divided by that scale.
Vec2 PoolScale(const engine::Object& window) {
    const Link<engine::Object> pool = window.parent();
    const Vec3 scale = pool ? pool->localScale() : Vec3(1.0f);
    return {scale.x != 0.0f ? scale.x : 1.0f, scale.y != 0.0f ? scale.y : 1.0f};
}

// The pulse of the balloon that a tap anywhere would press, and the active looks, grow it about its point by up to
// 15 in a hundred, and the talk bubble's active look bobs it up to 8 units higher.
constexpr float kLargestGrowth = 1.15f;
constexpr float kLargestBob = 8.0f;
// How much further a balloon keeps from another, so that two things side by side, a statue before a door, show two
// balloons a finger can tell apart, however either grows.
constexpr float kBalloonGap = 8.0f;

engine::Rect Overlap(const engine::Rect& a, const engine::Rect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::max(0.0f, std::min(a.xMax(), b.xMax()) - x), std::max(0.0f, std::min(a.yMax(), b.yMax()) - y)};
}

TalkBalloonControl::Reach ReachOf(const BalloonManager& manager, int layer) {
    TalkBalloonControl::Reach reach{.screen = manager.inScreen, .taken = {}};
    const auto touches = UICamera::TouchViewOf(layer);
    if (!touches) return reach;
    const engine::Object& pool = manager.object();
    const auto inPool = [&](const engine::Rect& pixels) -> std::optional<engine::Rect> {
        const auto a = UICamera::WorldPointOf({pixels.x, pixels.y}, layer);
        const auto b = UICamera::WorldPointOf({pixels.xMax(), pixels.yMax()}, layer);
        if (!a || !b) return std::nullopt;
        const Vec2 p = Vec2(pool.ToLocal(*a)), q = Vec2(pool.ToLocal(*b));
        const Vec2 low = glm::min(p, q), high = glm::max(p, q);
        return engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    };
    // On a screen of another shape than the layout's the camera may show less than the layout's screen.
    if (const auto view = inPool(touches->view)) reach.screen = Overlap(reach.screen, *view);
    for (const engine::Rect& area : touches->taken) {
        if (const auto taken = inPool(area)) reach.taken.push_back(*taken);
    }
    reach.fixed = reach.taken.size();
    return reach;
}

/// Where a balloon standing at `at` may take a touch, grown and bobbed as far as it goes, widened by the gap that
/// another balloon keeps from it; none without a touch box.
std::optional<engine::Rect> ReachedAround(Vec2 at, const TalkBalloonWindow& balloon) {
    const Link<engine::BoxCollider> box = balloon.balloonCollider;
    if (!box) return std::nullopt;
    const Vec2 half = Vec2(box->size) * 0.5f, middle = Vec2(box->center);
    const Vec2 low = at + (middle - half) * kLargestGrowth - Vec2(kBalloonGap);
    const Vec2 high = at + (middle + half) * kLargestGrowth + Vec2(kBalloonGap, kBalloonGap + kLargestBob);
    return engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

/// How far the balloon reaches from its point, grown about it and bobbed as far as it goes: a bubble that hangs over
/// its point rises by a part of its height as it grows. None without a touch box.
std::optional<BalloonExtent> ExtentOf(const TalkBalloonWindow& balloon) {
    const Link<engine::BoxCollider> box = balloon.balloonCollider;
    if (!box) return std::nullopt;
    const Vec2 half = Vec2(box->size) * 0.5f, middle = Vec2(box->center);
    return BalloonExtent{.below = (middle - half) * kLargestGrowth,
                         .above = (middle + half) * kLargestGrowth + Vec2(0.0f, kLargestBob)};
}

}  // namespace

float TalkBalloonControl::ReachBelow(int index) const {
    const Param* slot = Slot(index);
    const auto extent = slot && slot->targetObject ? ExtentOf(*slot->targetObject) : std::nullopt;
    return extent ? std::max(0.0f, -extent->below.y) * PoolScale(slot->targetObject->object()).y : 0.0f;
}

float TalkBalloonControl::ReachAcross(int index) const {
    const Param* slot = Slot(index);
    const auto extent = slot && slot->targetObject ? ExtentOf(*slot->targetObject) : std::nullopt;
    return extent ? std::max({0.0f, -extent->below.x, extent->above.x}) * PoolScale(slot->targetObject->object()).x
                  : 0.0f;
}

void TalkBalloonControl::SetPosition(Vec3 touch_gui_pos, int index) {
    const Param* slot = Slot(index);
    if (!slot || !slot->targetObject) return;
    points[index] = Vec2(touch_gui_pos) / PoolScale(slot->targetObject->object());
    Place(index, false);
}

void TalkBalloonControl::SetHead(std::optional<Vec3> touch_gui_pos, int index) {
    const Param* slot = Slot(index);
    if (!slot || !slot->targetObject) return;
    heads[index] =
        touch_gui_pos ? std::optional(Vec2(*touch_gui_pos) / PoolScale(slot->targetObject->object())) : std::nullopt;
}

Vec2 TalkBalloonControl::TipOf(int index) {
    const Vec2 point = *points[index];
    const std::optional<Vec2> head = heads[index];
    const Param& slot = mParam[index];
    const auto extent = slot.targetObject ? ExtentOf(*slot.targetObject) : std::nullopt;
    float wanted = 0.0f;
    // In a row that runs away from the camera, the spot over a villager's head lies on the one behind him, whose face
    // the bubble there would hide: a player takes it for his. With its tail's tip on his own head it is his.
    for (int other = 0; head && extent && head->y < point.y && other < BALLOON_MAX; ++other) {
        const std::optional<Vec2> behind = heads[other];
        if (other == index || !behind || !mParam[other].displayFlag || !points[other]) continue;
        const bool inColumn = point.x + extent->below.x <= behind->x && behind->x <= point.x + extent->above.x;
        // His face lies under the top of his head by up to a bubble's height.
        if (inColumn && head->y < behind->y && behind->y <= point.y + 2.0f * extent->above.y)
            wanted = point.y - head->y;
    }
    // Shown afresh it stands there at once; on show it goes there a slide a frame, as another comes up behind him.
    Drop& drop = drops[index];
    const int frame = engine::clock::FrameCount();
    if (drop.frame == -1 || slot.shownIn == frame)
        drop.before = wanted;
    else if (drop.frame != frame)
        drop.before = drop.now;
    drop.frame = frame;
    drop.now =
        drop.before + std::clamp(wanted - drop.before, -balloon_place::kLargestSlide, balloon_place::kLargestSlide);
    return {point.x, point.y - drop.now};
}

void TalkBalloonControl::Place(int index, bool fresh) {
    const Param* slot = Slot(index);
    const Link<BalloonManager> manager = BalloonManager::Get();
    if (!slot || !slot->targetObject || !points[index]) return;
    engine::Object& window = slot->targetObject->object();
    if (!manager) return window.set_localPosition({*points[index], window.localPosition().z});
    // The places taken are looked up once a frame, and again after every step of the frame, when they have moved.
    if (fresh || reachFrame != engine::clock::FrameCount()) {
        reach = ReachOf(*manager, window.layer);
        reachFrame = engine::clock::FrameCount();
    }
    // The balloons of nearer things, in the slots before, keep their places, those of things drawn whole before those
    // of things seen through; this one stands clear of them too, and off the spots of all the others' owners.
    Reach around = reach;
    std::vector<Vec2> owners;
    for (int other = 0; other < BALLOON_MAX; ++other) {
        const Param& shown = mParam[other];
        if (other == index || !shown.displayFlag || !points[other] || !shown.targetObject) continue;
        owners.push_back(*points[other]);
        if (!PlacedBefore(other, index)) continue;
        const auto taken = ReachedAround(Vec2(shown.targetObject->object().localPosition()), *shown.targetObject);
        if (taken) around.taken.push_back(*taken);
    }
    // Kept off its point by the screen's edge, it has given way to the rest: those in its way it takes for buttons, and
    // goes up or down the column against the edge, rather than aside over another thing's.
    if (KeptInByEdge(index)) around.fixed = around.taken.size();
    // Leaning in, it stands by the point on the screen's edge nearest its own.
    const engine::Rect& screen = around.screen;
    const Vec2 at = LeansIn(index)
                        ? glm::clamp(*points[index], Vec2(screen.x, screen.y), Vec2(screen.xMax(), screen.yMax()))
                        : TipOf(index);
    // It slides from where it stood at the end of the last frame, however often it is placed in this one.
    Aside& aside = asides[index];
    if (aside.frame != engine::clock::FrameCount()) aside.before = aside.now, aside.frame = engine::clock::FrameCount();
    const std::optional<Vec2> held = aside.before ? std::optional(at + *aside.before) : std::nullopt;
    const auto extent = ExtentOf(*slot->targetObject);
    const Vec2 place = extent ? balloon_place::PlaceOf(at, *extent, around, owners, held) : at;
    if (slot->displayFlag) aside.now = place - at;
    window.set_localPosition({place, window.localPosition().z});
}

void TalkBalloonControl::SetLeanIn(int index, bool on) {
    if (Slot(index)) leanIn[static_cast<std::size_t>(index)] = on;
}

bool TalkBalloonControl::KeptInByEdge(int index) const {
    const Param& slot = mParam[index];
    const auto extent = slot.targetObject ? ExtentOf(*slot.targetObject) : std::nullopt;
    if (!points[index] || !extent) return false;
    const engine::Rect& screen = reach.screen;
    const Vec2 point = *points[index];
    const Vec2 least = Vec2(screen.x, screen.y) - extent->below,
               most = Vec2(screen.xMax(), screen.yMax()) - extent->above;
    constexpr float kSlack = 0.01f;
    return point.x < least.x - kSlack || point.x > most.x + kSlack || point.y < least.y - kSlack ||
           point.y > most.y + kSlack;
}

int TalkBalloonControl::PlaceRank(int index) const {
    // One that the screen's edge keeps from standing over its point, near the edge or beyond it, leaning in, stands
    // off its own column already: it gives way to those that stand over theirs, whatever their slots, lest it push one
    // of them aside over another thing.
    return (KeptInByEdge(index) ? 2 : 0) + (mParam[index].seenThrough ? 1 : 0);
}

bool TalkBalloonControl::PlacedBefore(int other, int index) const {
    const int rank = PlaceRank(other), ownRank = PlaceRank(index);
    return rank == ownRank ? other < index : rank < ownRank;
}

void TalkBalloonControl::SetSeenThrough(int index, bool faint) {
    if (Param* slot = Slot(index)) slot->seenThrough = faint;
}

void TalkBalloonControl::OnLateUpdate() {
    // Whatever moved a button or a balloon after the navigator had placed them, a tween, a change of the buttons'
    // places or of a balloon's look, the next touch finds each balloon clear of the buttons. Those that the screen's
    // edge leaves over their points take their places first, and of each kind those of things drawn whole.
    // Each balloon's rank is taken once, against this frame's part of the screen: as it changes, a window sliding in,
    // one ranked by the last frame's would be passed over in every round and left where it stood.
    const Link<BalloonManager> manager = BalloonManager::Get();
    std::array<int, BALLOON_MAX> ranks{};
    ranks.fill(-1);
    bool reached = false;
    for (int i = 0; i < BALLOON_MAX; ++i) {
        if (!mParam[i].displayFlag || !points[i] || !mParam[i].targetObject) continue;
        if (manager && !std::exchange(reached, true)) {
            reach = ReachOf(*manager, mParam[i].targetObject->object().layer);
            reachFrame = engine::clock::FrameCount();
        }
        ranks[static_cast<std::size_t>(i)] = PlaceRank(i);
    }
    for (int rank = 0; rank < 4; ++rank) {
        for (int i = 0; i < BALLOON_MAX; ++i) {
            if (ranks[static_cast<std::size_t>(i)] == rank) Place(i, false);
        }
    }
}

Vec3 TalkBalloonControl::GetPosition(int index) const {
    const Param* slot = Slot(index);
    if (!slot || !slot->targetObject) return {};
    const engine::Object& window = slot->targetObject->object();
    const Vec3 local = window.localPosition();
    return {Vec2(local) * PoolScale(window), local.z};
}

bool TalkBalloonControl::Swap(Param& slot, const Link<TalkBalloonWindow>& next) {
    if (!next || next == slot.targetObject) return false;
    if (slot.targetObject) next->object().set_localPosition(slot.targetObject->object().localPosition());
    next->object().set_active(true);
    if (IsActiveLook(slot, next)) {
        slot.balloonType == BalloonType::Talk ? next->SetFadeDisplayActive(true)
                                              : next->SetFadeDisplayOtherActive(true);
    }
    next->EnableCollider(true);
    // A finger on the balloon as it changes its look is on the balloon still: its lift presses it.
    if (slot.targetObject && slot.targetObject->balloonCollider && next->balloonCollider)
        UICamera::HandOverPress(slot.targetObject->balloonCollider->object(), &next->balloonCollider->object());
    if (slot.targetObject) slot.targetObject->object().set_active(false);
    slot.targetObject = next;
    return true;
}

bool TalkBalloonControl::ChangeBalloonPtn(BalloonPtn ptn, int index) {
    Param* slot = Slot(index);
    if (!slot) return false;
    bool changed = false;
    const bool look = ptn == BalloonPtn::A || ptn == BalloonPtn::B;
    if (look && slot->balloonType == BalloonType::Talk) {
        changed = Swap(*slot, ptn == BalloonPtn::B ? slot->targetObjectTalkActive : slot->targetObjectTalkNormal);
    } else if (look && slot->balloonType == BalloonType::Other) {
        changed = Swap(*slot, ptn == BalloonPtn::B ? slot->targetObjectOtherActive : slot->targetObjectOther);
    }
    slot->balloonPtn = ptn;
    return changed;
}

void TalkBalloonControl::StartAction() {
    for (Param& slot : mParam) {
        if (slot.balloonType == BalloonType::Talk) Swap(slot, slot.targetObjectTalkActive);
    }
}

void TalkBalloonControl::StopAction() {
    for (Param& slot : mParam) {
        if (slot.balloonType == BalloonType::Talk) Swap(slot, slot.targetObjectTalkNormal);
    }
}

// Pressing.

void TalkBalloonControl::Press(int index, bool fromAuto) {
    Param* slot = Slot(index);
    if (!slot) return;
    engine::trace::Line(engine::trace::Channel::Balloon, "balloon {} pressed{}{}", index,
                        fromAuto ? " by the stop" : "",
                        isCallDelegate ? fmt::format(", while the press of {} is on its way", pressIndex) : "");
    if (!isCallDelegate) {
        pressIndex = index;
        pressPlayerNearNo = slot->playerNearNo;
        slot->touchFlag = true;
        if (!fromAuto) {
            isCallDelegate = true;
            callDelayTime = 0.0f;
        }
    }
    Pulse(index, false);
    if (slot->targetObject) slot->targetObject->EnableCollider(false);
    // A press that comes while another is on its way is not taken, and takes no block: the block is given back as the
    // taken one's balloon goes, which may be before this one, and nothing would give back a block of this one's.
    if (pressIndex == index) LockBalloon();
}

bool TalkBalloonControl::TakesTouch(int index) const {
    const Param* slot = Slot(index);
    if (!slot) return false;
    if (!UICamera::LiftedTouchSaw(slot->shownIn)) {
        engine::trace::Line(engine::trace::Channel::Balloon, "balloon {} takes no tap that went down before it showed",
                            index);
        return false;
    }
    // A player who tapped a message away may tap on a moment longer, and the balloon that comes back where the taps
    // land is not what they were aimed at; one that has stood a double click's time is, as is a tap on another spot.
    // Nor is one more of the taps that read on, on the spot of the tap before it, which went down so soon after the
    // balloon came that it cannot have been aimed at it, however long the pause after the tap before; nor, on the
    // balloon of what he has just read, one that keeps on from a tap that it passed over, however long it has stood.
    const UICamera::Lift& lift = UICamera::LastLift();
    const bool onItsSpot =
        readingOn && glm::distance(lift.pressPosition, readingOn->pressPosition) <= UICamera::ClickSlopPixels();
    const bool tappingOn =
        KeepsReadersPace(*slot, false) ||
        (closingTap && (lift.pressTime - slot->shownAt <= UICamera::kDoubleClickSec || PassedOverLast(*slot)) &&
         (UICamera::LiftedInTheRunOf(*closingTap) || (onItsSpot && ReadsOn(lift, slot))));
    if (tappingOn) {
        if (slot->offersPressedAgain) readingOn = passedOver = lift;
        engine::trace::Line(engine::trace::Channel::Balloon,
                            "balloon {} takes no tap that taps on from the one that closed a window", index);
        return false;
    }
    return true;
}

bool TalkBalloonControl::TakesAnyTouch(int index) const {
    if (!TakesTouch(index)) return false;
    // A tap anywhere aims at no balloon: one more of the taps in a row that read a message on and closed it, near where
    // they landed, is still reading on, and the balloon that comes back as the message goes is not what it meant, while
    // it is new: within a double click's time of its coming, or the frames of the pace. One who goes on tapping once it
    // has stood longer has seen it, and it takes his tap. The pad's centre is aimed at, and is the pad's once it is
    // back.
    const UICamera::Lift& lift = UICamera::LastLift();
    const Param& slot = mParam[index];
    // Nor has the balloon of what he has just read, which came back under his taps, if it passed over the tap before
    // this one.
    const bool fresh = lift.pressTime - slot.shownAt <= UICamera::kDoubleClickSec ||
                       lift.pressSawFrame - slot.shownIn < kReadingOnFrames || PassedOverLast(slot);
    if (((fresh && ReadsOn(lift, &slot)) || KeepsReadersPace(slot, true) || KeepsReadersPaceToOther(slot)) &&
        !AnyTouchInput::PlayingRelayedTap()) {
        if (slot.offersPressedAgain) readingOn = passedOver = lift;
        engine::trace::Line(engine::trace::Channel::Balloon,
                            "balloon {} takes no tap anywhere that reads on from the one that closed a window", index);
        return false;
    }
    return true;
}

void TalkBalloonControl::WatchWindows() {
    // A message, or what covered the field until its interface was made anew (a battle's last pages, the title), is
    // closed by a tap on it whose quick second tap lands where a balloon comes back. A menu or a map closed by its
    // button, whose spot the field's own button takes as it closes, or by the back key leaves the next tap to the
    // balloons at once. The touch that lifted last as it closed is the tap that closed it, if any did, or the last of
    // those that a player tapped on with while it held them off. A window that closed by itself long after the last
    // tap has no taps after it to hold off.
    const bool open = TouchGameUtility::messageWindowOpened;
    const UICamera::Lift& lift = UICamera::LastLift();
    if (!std::exchange(tookUpTapsBefore, true)) TakeUpTapsBefore();
    NoteReadingTap(windowOpen);
    if (open && !windowOpen) {
        // Only a tap that the text followed at once opened it: a walk's end or a look round before it did not.
        openSince = engine::clock::RealTime();
        readersRun.reset();
        if (readingTap && openSince - readingTap->liftTime > kReadersPaceCeilingSec) readingTap.reset();
    }
    if (std::exchange(windowOpen, open) && !open) {
        closingTap = readingOn = lift;
        passedOver.reset();
        readersPace.reset();
        if (readingPauseCount > 0) {
            Pause slowest;
            for (int i = 0; i < readingPauseCount; ++i) {
                slowest.seconds = std::max(slowest.seconds, readingPauses[i].seconds);
                slowest.frames = std::max(slowest.frames, readingPauses[i].frames);
            }
            readersPace = slowest;
            readersPaceCount = readingPauseCount;
            engine::trace::Line(engine::trace::Channel::Balloon,
                                "the text that closed was tapped on with pauses of up to {:.3f} s ({} frames)",
                                slowest.seconds, slowest.frames);
        }
        readersRun = lift;
        readersRunPress = lift.pressTime;
        readersRunKept = false;
    } else if (readingOn && lift.pressTime > readingOn->pressTime) {
        if (ReadsOn(lift)) {
            readingOn = lift;
        } else {
            readingOn.reset();
        }
    }
    if (!open) FollowReadersRun();
}

void TalkBalloonControl::TakeUpTapsBefore() {
    // The taps that read on what covered the field tell the reader's pace as those on a text do: one who reads a
    // battle's last pages on and taps on as the field comes back is still reading them. Only quick taps read on, in a
    // run that reaches the field's coming: a finger held, as on the pad, breaks the run, and one that lifted long
    // before the field came, or before such a break, read nothing that the field's balloons follow.
    readingTap.reset();
    readingPauseCount = 0;
    std::array<const UICamera::Lift*, UICamera::kRecentLifts> run{};
    int taken = 0;
    for (int back = 0; back < UICamera::kRecentLifts; ++back) {
        const UICamera::Lift& lift = UICamera::RecentLift(back);
        if (lift.liftTime <= 0.0f || !Tapped(lift)) break;
        const bool recent = engine::clock::RealTime() - lift.liftTime <= kReadersPaceOtherCeilingSec ||
                            engine::clock::FrameCount() - lift.liftFrame <= kReadingOnFrames;
        if (back == 0 && !recent) break;
        run[static_cast<std::size_t>(taken++)] = &lift;
    }
    for (int i = taken - 1; i >= 0; --i) {
        const UICamera::Lift& lift = *run[static_cast<std::size_t>(i)];
        if (readingTap) {
            readingPauses[1] = readingPauses[0];
            readingPauses[0] = Pause{lift.pressTime - readingTap->liftTime, lift.pressSawFrame - readingTap->liftFrame};
            readingPauseCount = std::min(readingPauseCount + 1, static_cast<int>(readingPauses.size()));
        }
        readingTap = lift;
    }
    // Every lift before the field came is seen, taken up or not: none of them is a tap on an open text.
    if (const UICamera::Lift& last = UICamera::LastLift(); last.liftTime > 0.0f) seenPress = last.pressTime;
    // A field that nothing was tapped on as it came has no taps to hold off.
    windowOpen = windowOpen && readingTap.has_value();
}

bool TalkBalloonControl::Tapped(const UICamera::Lift& lift) {
    return lift.liftTime - lift.pressTime <= UICamera::kDoubleClickSec ||
           lift.liftFrame - lift.pressSawFrame <= kReadingOnFrames;
}

void TalkBalloonControl::NoteReadingTap(bool wasOpen) {
    // The taps that go down on an open text, one after another, tell the reader's pace, and so does the tap that
    // opened it, as a one-page text's only pause. A tap on the field breaks the run; a talk's lines may close and
    // open between two taps.
    const UICamera::Lift& lift = UICamera::LastLift();
    if (lift.liftTime <= 0.0f || lift.pressTime <= seenPress) return;
    seenPress = lift.pressTime;
    if (!wasOpen || lift.pressTime < openSince) {
        readingTap.reset();
        if (Tapped(lift)) readingTap = lift;
        readingPauseCount = 0;
        return;
    }
    if (readingTap) {
        readingPauses[1] = readingPauses[0];
        readingPauses[0] = Pause{lift.pressTime - readingTap->liftTime, lift.pressSawFrame - readingTap->liftFrame};
        readingPauseCount = std::min(readingPauseCount + 1, static_cast<int>(readingPauses.size()));
    }
    readingTap = lift;
}

void TalkBalloonControl::FollowReadersRun() const {
    const UICamera::Lift& lift = UICamera::LastLift();
    if (lift.pressTime <= readersRunPress) return;
    readersRunPress = lift.pressTime;
    readersRunKept = readersRunOnSpot = readersRunKeptSlow = false;
    if (readersRun && readersPace && !windowOpen) {
        // His pace may be a slow one, but a pause past the ceiling is one to look up in, whatever his pace; a busy
        // machine's frames may stand long, and the pause in frames is cut by the ceiling as the seconds are.
        const Pause& pace = *readersPace;
        // However quick he was, a double click's pause keeps on from the tap before.
        const float seconds = std::min(kReadersPaceCeilingSec, kReadersPaceMargin * pace.seconds);
        const int frames = pace.seconds > 0.0f
                               ? static_cast<int>(std::ceil(static_cast<float>(pace.frames) * seconds / pace.seconds))
                               : 0;
        const float pause = lift.pressTime - readersRun->liftTime;
        const int pauseFrames = lift.pressSawFrame - readersRun->liftFrame;
        const bool tapped = lift.liftTime - lift.pressTime <= UICamera::kDoubleClickSec ||
                            lift.liftFrame - lift.pressSawFrame <= kReadingOnFrames;
        const float away = glm::distance(lift.pressPosition, readersRun->pressPosition);
        const bool near = away <= kReadingOnReach * UICamera::ClickSlopPixels();
        readersRunOnSpot = away <= UICamera::ClickSlopPixels();
        const bool inTime =
            pause <= std::max(seconds, UICamera::kDoubleClickSec) || pauseFrames <= std::max(frames, kReadingOnFrames);
        readersRunKept = tapped && near && inTime;
        // A reader slower than a double click who taps on the spot of his taps as the text closes keeps his run a
        // little longer for what else comes up: he is still reading.
        const float slowSeconds = std::min(kReadersPaceOtherCeilingSec, kReadersPaceMargin * pace.seconds);
        const int slowFrames =
            pace.seconds > 0.0f
                ? static_cast<int>(std::ceil(static_cast<float>(pace.frames) * slowSeconds / pace.seconds))
                : 0;
        // A text of one page read with one tap has only the pause from the tap that opened it, which is the wait for
        // it to come rather than a pace.
        readersRunKeptSlow = tapped && readersRunOnSpot && readersPaceCount >= 2 &&
                             pace.seconds > UICamera::kDoubleClickSec && pace.frames > kReadingOnFrames &&
                             (pause <= slowSeconds || pauseFrames <= slowFrames);
    }
    if (readersRunKept || readersRunKeptSlow) {
        readersRun = lift;
    } else {
        readersRun.reset();
    }
}

bool TalkBalloonControl::KeepsReadersPace(const Param& slot, bool anywhere) const {
    // One who reads a text on at a steady pace of his own and taps once or twice more as it closes has not looked up
    // between those taps: its balloon, which comes back under them, is not what he aims at. A tap after a clearly
    // longer pause is, and so is one on the balloon itself beside the spot of the tap before.
    return slot.offersPressedAgain && ReadsOnPastClose() && (anywhere || readersRunOnSpot);
}

bool TalkBalloonControl::KeepsReadersPaceToOther(const Param& slot) const {
    FollowReadersRun();
    return !slot.offersPressedAgain && readersRunKeptSlow;
}

bool TalkBalloonControl::ReadsOnPastClose() const {
    FollowReadersRun();
    return readersRunKept;
}

bool TalkBalloonControl::PassedOverLast(const Param& slot) const {
    // One who taps on at the pace of reading has not stopped to look since the balloon of what he has just read came
    // back and passed over his tap: what he means is to read it on, not to open it again. Another thing's balloon is
    // what a player who keeps tapping means to press next, once he can have seen it.
    return slot.offersPressedAgain && passedOver && readingOn && readingOn->pressTime == passedOver->pressTime;
}

bool TalkBalloonControl::ReadsOn(const UICamera::Lift& lift, const Param* cameBack) const {
    // A busy machine's frames may stand long: a tap that comes in one of the first frames after the one before it
    // still keeps the pace, however long they stood. A finger held, as on the pad to walk off, is no tap to read on,
    // nor is one that lands far from the taps before it, aimed at something else. A player tapping on at a slower
    // pace than a double click's, as on a slow machine, meets a balloon that came back between two of his taps, within
    // that pause of the one before: what he could not yet see when his finger went down did not stop his tapping, so
    // the pause counts from its coming.
    if (!readingOn) return false;
    const auto quick = [](float seconds, int frames) {
        return seconds <= UICamera::kDoubleClickSec || frames <= kReadingOnFrames;
    };
    const bool cameBetween = cameBack && cameBack->shownAt >= readingOn->liftTime &&
                             quick(cameBack->shownAt - readingOn->liftTime, cameBack->shownIn - readingOn->liftFrame);
    const float pausedFrom = cameBetween ? cameBack->shownAt : readingOn->liftTime;
    const int pausedFromFrame = cameBetween ? cameBack->shownIn : readingOn->liftFrame;
    return lift.pressTime > readingOn->pressTime &&
           quick(lift.liftTime - lift.pressTime, lift.liftFrame - lift.pressSawFrame) &&
           quick(lift.pressTime - pausedFrom, lift.pressSawFrame - pausedFromFrame) &&
           glm::distance(lift.pressPosition, readingOn->pressPosition) <= kReadingOnReach * UICamera::ClickSlopPixels();
}

void TalkBalloonControl::PressFromAnyTouch() {
    const auto manager = BalloonManager::Get();
    if (nextIndex < 0 || isCallDelegate || !manager || !manager->IsBalloonInScreenAnyTouch(nextIndex)) return;
    if (const auto& window = mParam[nextIndex].targetObject) window->PlayClickAnimation();
    GUISound::PlaySystemSe(SystemSeCall::SY_OK);
    Press(nextIndex, false);
    isUpdateNearNo = false;
    nextIndex = -1;
}

void TalkBalloonControl::LockBalloon() {
    UICamera::SystemLockInput(UICamera::SystemBlock::TouchBalloon);
    isLocked = true;
}

void TalkBalloonControl::UnlockBalloon() {
    UICamera::SystemUnlockInput(UICamera::SystemBlock::TouchBalloon);
    isLocked = false;
}

// The balloon that a tap anywhere would press.

void TalkBalloonControl::Pulse(int index, bool on) {
    const Param* slot = Slot(index);
    if (!slot || !slot->anyTouchReactionFlag || slot->balloonPtn == BalloonPtn::B || !slot->targetObject) return;
    slot->targetObject->SetEnableTweenScale(on);
}

bool TalkBalloonControl::IsPulsing(int index) const {
    const Param* slot = Slot(index);
    return slot && slot->targetObject && slot->targetObject->IsEnableTweenScale();
}

int TalkBalloonControl::SearchCandidate() const {
    const auto manager = BalloonManager::Get();
    if (!manager || manager->GetBalloonInScreenNum() <= 0) return -1;
    std::array<sSortInfo, BALLOON_MAX> order;
    for (int i = 0; i < BALLOON_MAX; ++i) order[i] = {i, mParam[i].playerNearNo};
    std::ranges::stable_sort(order, {}, &sSortInfo::playerNearNo);
    // Untouched balloons nearest first; then those beyond the one pressed last; then any.
    for (int step = 0; step < kSearchSteps; ++step) {
        const sSortInfo& entry = order[step % BALLOON_MAX];
        const Param& slot = mParam[entry.index];
        if (!slot.displayFlag || !slot.anyTouchReactionFlag || !manager->IsBalloonInScreenAnyTouch(entry.index))
            continue;
        if (step < BALLOON_MAX && slot.touchFlag) continue;
        if (step >= BALLOON_MAX && step < 2 * BALLOON_MAX && slot.playerNearNo <= pressPlayerNearNo) continue;
        return entry.index;
    }
    return -1;
}

void TalkBalloonControl::KeepCandidate() {
    const auto manager = BalloonManager::Get();
    if (nextIndex < 0) {
        nextIndex = SearchCandidate();
    } else if (!manager || !manager->IsBalloonInScreenAnyTouch(nextIndex)) {
        Pulse(nextIndex, false);
        nextIndex = SearchCandidate();
    }
    if (nextIndex >= 0 && !IsPulsing(nextIndex)) Pulse(nextIndex, true);
}

void TalkBalloonControl::OnUpdate() {
    WatchWindows();
    if (isCallDelegate) {
        callDelayTime += engine::clock::DeltaTime();
        if (callDelayTime < CALL_DELAY_TIME) return;
        // Cleared also when the slot has no callback, which would otherwise wait for ever.
        isCallDelegate = false;
        engine::trace::Line(engine::trace::Channel::Balloon, "balloon {}'s press delivered after {:.3f} s", pressIndex,
                            callDelayTime);
        if (const BalloonPressDelegate callback = mParam[pressIndex].pressDelegate) callback();
    }
    if (isUpdateNearNo) KeepCandidate();
}

// Touch flags.

void TalkBalloonControl::Reset(bool is_nearest_touched) {
    isNearestTouched = is_nearest_touched;
    for (int i = 0; i < BALLOON_MAX; ++i) {
        mParam[i].touchFlag = false;
        Pulse(i, false);
    }
    nextIndex = -1;
}

void TalkBalloonControl::SaveSaveParam(std::span<SaveParam> buf) const {
    for (int i = 0; i < std::min(BALLOON_MAX, engine::Count(buf)); ++i) buf[i].touchFlag = mParam[i].touchFlag;
}

void TalkBalloonControl::RestoreSaveParam(std::span<const SaveParam> buf) {
    for (int i = 0; i < std::min(BALLOON_MAX, engine::Count(buf)); ++i) mParam[i].touchFlag = buf[i].touchFlag;
}

int TalkBalloonControl::GetBalloonIndex(int player_near_no, int camera_near_no) {
    for (int i = 0; i < BALLOON_MAX; ++i) {
        Param& slot = mParam[i];
        if (slot.displayFlag) continue;
        slot.playerNearNo = player_near_no;
        slot.cameraNearNo = camera_near_no;
        slot.touchFlag = false;
        Refresh(slot);
        return i;
    }
    return -1;
}

bool TalkBalloonControl::IsDisplay(int index) const {
    const Param* slot = Slot(index);
    return slot && slot->displayFlag;
}

bool TalkBalloonControl::IsAnyTouchOk(int index) const {
    const Param* slot = Slot(index);
    return slot && slot->anyTouchReactionFlag;
}

namespace {

bool Held(const TalkBalloonControl::Param& slot) {
    return slot.displayFlag && slot.targetObject && slot.targetObject->balloonCollider &&
           UICamera::IsPressed(slot.targetObject->balloonCollider->object());
}

}  // namespace

bool TalkBalloonControl::IsTouchHeld() const { return std::ranges::any_of(mParam, Held); }

bool TalkBalloonControl::IsTouchHeld(int index) const {
    const Param* slot = Slot(index);
    return slot && Held(*slot);
}

bool TalkBalloonControl::IsActive() const {
    return std::ranges::any_of(
        mParam, [](const Param& slot) { return slot.targetObject && slot.targetObject->object().activeInScene(); });
}

}  // namespace kx
