/*
 * Keeps the input state that the running UICamera components share and runs one input step for
 * each Dispatch. Dispatch counts the pointers that are down, has the router deliver the touches,
 * then handles the back key, which depends on those counts, and last the timed unlock. Raycast and
 * the view queries ask the cameras topmost first and test colliders against layer masks and panel
 * clips. Input locks are a count beside a list of holders, which LockInput, UnlockInput and
 * ReleaseLeftLocks change together. Restart resets this state but keeps the game's hooks.
 */
#include "engine/ui/ui_camera.hpp"

#include "engine/host/input.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/running_list.hpp"
#include "engine/scene/running_step.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_panel.hpp"
#include "engine/ui/ui_touch.hpp"
#include "engine/ui/ui_touch_router.hpp"

namespace engine {
namespace {

constexpr std::string_view kClassName = "UICamera";
constexpr float kSafeUnlockSeconds = 1.0f;

struct State {
    UICamera::GameHooks hooks;
    std::unique_ptr<UIPhysicalButtons> pbManager;
    RayHitObjectInfo rayHit;
    UITouchRouter router;
    std::vector<UICamera::LockHolder> holders;
};

State& state() { return Immortal<State>(); }

/// The running cameras that have a running input camera, in the order in which they are asked: the topmost first.
std::vector<const Camera*> ViewCameras() {
    struct Asked {
        const Camera* camera;
        float depth;
    };
    std::vector<Asked> asked;
    RunningList<UICamera>::Get().ForEach([&](const UICamera& input) {
        const Camera* camera = input.object().Get<Camera>();
        // inputDepth, where set, replaces the camera's own depth for input alone, so a camera can
        // be asked earlier or later than it is drawn.
        if (camera && camera->running()) asked.push_back({camera, input.inputDepth.value_or(camera->depth)});
    });
    // Sorts downwards by depth, then by serial, so that cameras of equal depth still have a fixed
    // order: the higher serial is asked first.
    std::ranges::sort(asked, std::greater(),
                      [](const Asked& each) { return std::pair(each.depth, each.camera->serial()); });
    std::vector<const Camera*> cameras;
    for (const Asked& each : asked) cameras.push_back(each.camera);
    return cameras;
}

const Camera* CameraForLayer(int layer) {
    for (const Camera* camera : ViewCameras()) {
        if (camera->cullingMask & MaskOf(layer)) return camera;
    }
    return nullptr;
}

/// Which colliders a pass of the ray cast asks.
enum class Asked {
    Front,     ///< the colliders in the camera's view that do not stand behind
    Behind,    ///< those marked to stand behind every camera
    PastView,  ///< those marked to reach past the camera's view, beside it
};

bool IsAsked(const BoxCollider& collider, Asked asked) {
    switch (asked) {
        case Asked::Front: return !StandsBehind(collider.object());
        case Asked::Behind: return StandsBehind(collider.object());
        case Asked::PastView: {
            const auto marker = collider.object().Get<UIReachesPastView>();
            return marker && marker->enabled();
        }
    }
    return false;
}

BoxCollider* NearestCollider(const Camera& camera, Vec2 screenPoint, Asked asked) {
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    BoxCollider* nearest = nullptr;
    // Starts at the depth of the view, so that colliders farther along the ray than that are not
    // hit.
    float nearestDistance = camera.farClip - camera.nearClip;
    RunningList<BoxCollider>::Get().ForEach([&](BoxCollider& collider) {
        if (!(camera.cullingMask & MaskOf(collider.object().layer))) return;
        if (!IsAsked(collider, asked)) return;
        const auto distance = collider.Intersect(ray);
        if (!distance || *distance > nearestDistance) return;  // at equal z the later made wins, as it is drawn on top
        const auto clip = UIPanel::ClipOf(collider.object());
        // Tested before the collider is taken as nearest, so one scrolled out of its panel neither
        // receives the touch nor hides what lies behind it.
        if (clip && !clip->Contains(ray.PointAt(*distance))) return;
        nearest = &collider;
        nearestDistance = *distance;
    });
    return nearest;
}

// A default string_view has null data and becomes the word null, while an empty literal stays
// empty. Lock and unlock both go through this, so their keywords match.
std::string_view OrNull(std::string_view keyword) { return keyword.data() ? keyword : "null"; }

// Value 3 gives the bit 8. None, Num and anything outside them give 0, so setting or clearing such
// a block changes nothing.
int BitOf(UICamera::SystemBlock block) {
    const bool valid = block > UICamera::SystemBlock::None && block < UICamera::SystemBlock::Num;
    return valid ? 1 << static_cast<int>(block) : 0;
}

}  // namespace

UICamera::GameHooks& UICamera::hooks() { return state().hooks; }

void UICamera::OnCreate() {
    state().rayHit.InitRayHitObject(touchMax);
    // The button manager belongs to the shared state, not to the camera, so later cameras find the
    // existing one. After a Restart the next camera to be created makes a new one.
    if (!pbManager() && hooks().makePhysicalButtons) state().pbManager = hooks().makePhysicalButtons();
}

void UICamera::Restart() {
    // The hooks are moved into the fresh state before it replaces the old one. The router, the
    // holders and the button manager start anew.
    state() = {.hooks = std::move(state().hooks)};
    // These statics live outside State, so each has to be reset by hand, and a new one must be
    // added here too.
    fallThrough = genericEventHandler = nullptr;
    reportHover = isBlockInputLog = isSafeUnlockMode = false;
    lastTouchPosition = {};
    currentTouchID = -1;
    inputLockCount = locksTaken = systemBlockStatus = countNotify = inputCount = liftedTouchSawFrame = 0;
    safeUnlockSec = liftedTouchPressTime = 0.0f;
    lastLift = {};
    recentLifts = {};
}

// Scales with the screen: at twice the default height a finger may stray twice as many pixels and
// still click.
float UICamera::ClickSlopPixels() { return kClickSlop * static_cast<float>(screen::Height()) / screen::kDefaultHeight; }

void UICamera::OnEnable() { RunningList<UICamera>::Get().Add(*this); }

void UICamera::Dispatch() {
    countNotify = 0;
    inputCount = 0;
    state().rayHit.ResetRayHitObject();
    bool anyRunning = false;
    RunningList<UICamera>::Get().ForEach([&](const UICamera&) { anyRunning = true; });
    // With no running input camera, just the touches already held are followed and ended ones
    // released. The back key and the timed unlock wait until a camera runs again.
    if (!anyRunning) {
        state().router.FollowHeldOnly();
        return state().router.ReleaseEndedTouches();
    }

    if (genericEventHandler) genericEventHandler->Send("OnBeginInputUpdate");
    if (pbManager()) pbManager()->CheckPhysicalButton();
    // The mouse is asked first: a button held is one pointer down. Its primary button is touch 0, so only the
    // other two are asked here.
    if (input::IsMouseButtonHeld(1) || input::IsMouseButtonHeld(2)) {
        inputCount = 1;
    } else {
        // Adds one for each touch that has not ended, so two touches of which one is just lifting
        // count as 1.
        for (const input::Touch& touch : input::Touches()) inputCount += touch.phase != input::TouchPhase::Ended;
    }
    state().router.RouteTouches();
    DispatchBackKey();
    StepSafeUnlock();
}

void UICamera::DispatchBackKey() {
    UIPhysicalButtons* buttons = pbManager();
    // The back key counts only in a frame with no pointer down, no notification counted and no
    // block on input, so it cannot act alongside a touch.
    if (!buttons || BlockInput() || inputCount != 0 || countNotify != 0) return;
    if (hooks().isLoadingDrawn && hooks().isLoadingDrawn()) return;
    if (buttons->IsPressedEscape() && buttons->CanOpenQuitDialog()) {
        buttons->SendMessageOpenQuitDialog();
    } else {
        buttons->SendMessagePressPhysicalButton();
    }
}

void UICamera::StepSafeUnlock() {
    if (!isSafeUnlockMode) return;
    safeUnlockSec -= clock::DeltaTime();
    // Takes off one lock a call. The timer stays at or below zero, so three locks go in three
    // successive steps, and the last one ends the mode.
    if (safeUnlockSec <= 0.0f) UnlockInput(kClassName);
}

const UITouch& UICamera::currentTouch() { return state().router.TouchOf(currentTouchID); }

bool UICamera::IsHighlighted(const Object& object) { return state().router.IsHovered(object); }

bool UICamera::IsPressed(const Object& object) { return state().router.IsPressed(object); }

void UICamera::HandOverPress(const Object& from, const Link<Object>& to) { state().router.HandOverPress(from, to); }

RayHitObjectInfo& UICamera::GetRayHitInf() { return state().rayHit; }

Link<BoxCollider> UICamera::Raycast(Vec2 screenPoint) {
    const std::vector<const Camera*> cameras = ViewCameras();
    // All cameras are asked for their front colliders before any is asked for those behind, so a
    // backdrop on the topmost camera does not take a touch from a control on a lower one.
    for (const Asked asked : {Asked::Front, Asked::Behind}) {
        for (const Camera* camera : cameras) {
            if (!camera->pixelRect().Contains(screenPoint)) continue;
            if (BoxCollider* hit = NearestCollider(*camera, screenPoint, asked)) return hit;
        }
    }
    for (const Camera* camera : cameras) {
        // The last resort: only cameras whose view does not contain the point are asked, and only
        // for colliders marked to reach past it.
        if (camera->pixelRect().Contains(screenPoint)) continue;
        if (BoxCollider* hit = NearestCollider(*camera, screenPoint, Asked::PastView)) return hit;
    }
    return nullptr;
}

void UICamera::HoldBlockedTaps(int frames) { state().router.HoldBlockedTaps(frames); }

UICamera::Reach UICamera::ReachOf(const BoxCollider* collider, Vec2 screenPoint) {
    if (!collider || !collider->running() || !collider->object().activeInScene()) return {};
    const Bounds box = collider->bounds();
    // A box without width or height counts as out of reach, so the default Reach is returned, as
    // it is for a stopped or hidden collider.
    if (!(box.size.x > 0.0f && box.size.y > 0.0f)) return {};
    const Camera* camera = CameraForLayer(collider->object().layer);
    if (!camera || !camera->Sees(box)) return {};
    return {.touchable = true, .under = collider->Intersect(camera->ScreenPointToRay(screenPoint)).has_value()};
}

// Gives the view of the topmost camera that shows the layer, with the screen rectangles in it that
// colliders of the cameras above take up. Empty if no camera shows the layer.
std::optional<UICamera::TouchView> UICamera::TouchViewOf(int layer) {
    const std::vector<const Camera*> cameras = ViewCameras();
    const auto seeing =
        std::ranges::find_if(cameras, [&](const Camera* camera) { return (camera->cullingMask & MaskOf(layer)) != 0; });
    if (seeing == cameras.end()) return std::nullopt;
    TouchView touches{.view = (*seeing)->pixelRect()};
    for (auto camera = cameras.begin(); camera != seeing; ++camera) {
        const Rect view = (*camera)->pixelRect();
        RunningList<BoxCollider>::Get().ForEach([&](const BoxCollider& collider) {
            if (!((*camera)->cullingMask & MaskOf(collider.object().layer))) return;
            // Colliders marked as standing behind are asked after the front ones of every camera,
            // so they take nothing from the camera below.
            if (StandsBehind(collider.object())) return;
            const Bounds box = collider.bounds();
            if (!(box.size.x > 0.0f && box.size.y > 0.0f) || !(*camera)->Sees(box)) return;
            Vec3 low = box.min(), high = box.max();
            if (const auto clip = UIPanel::ClipOf(collider.object())) {
                low = glm::max(low, Vec3(clip->x, clip->y, low.z));
                high = glm::min(high, Vec3(clip->xMax(), clip->yMax(), high.z));
            }
            Vec2 from(std::numeric_limits<float>::infinity()), to(-std::numeric_limits<float>::infinity());
            for (int corner = 0; corner < 8; ++corner) {
                // The three bits of the number choose low or high for x, y and z: corner 5 is high
                // x, low y, high z. All eight are projected, as any of them can be outermost on
                // screen when the view is tilted or in perspective.
                const Vec3 at{corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z};
                const Vec2 point = (*camera)->WorldToScreenPoint(at);
                from = glm::min(from, point);
                to = glm::max(to, point);
            }
            from = glm::max(from, Vec2(view.x, view.y));
            to = glm::min(to, Vec2(view.xMax(), view.yMax()));
            // The rectangle has been cut to the view, so one that lies wholly outside ends up with
            // from at or past to and is left out.
            if (from.x < to.x && from.y < to.y) touches.taken.push_back({from.x, from.y, to.x - from.x, to.y - from.y});
        });
    }
    return touches;
}

std::optional<Vec2> UICamera::ScreenPointOf(Vec3 world, int layer) {
    const Camera* camera = CameraForLayer(layer);
    return camera ? std::optional<Vec2>(camera->WorldToScreenPoint(world)) : std::nullopt;
}

std::optional<Vec3> UICamera::WorldPointOf(Vec2 screenPoint, int layer) {
    const Camera* camera = CameraForLayer(layer);
    if (!camera) return std::nullopt;
    // The depth is the camera's distance from the plane z 0: a camera at z -10 asks for 10, which
    // lands on that plane if it looks straight along z.
    return camera->ScreenToWorldPoint({screenPoint, -camera->object().position().z});
}

void UICamera::LogBlock(std::string_view line) {
    if (isBlockInputLog && hooks().log) hooks().log(line);
}

std::string UICamera::LockHolder::Describe() const {
    std::string line = keyword;
    // The path was stored as text when the lock was taken, so the holder can still be named after
    // its object is gone.
    if (!holder.empty()) line += fmt::format(", by {}{} in {}", holder, object ? "" : " (destroyed)", step);
    return line + fmt::format(" at frame {}", frame);
}

void UICamera::LockInput(std::string_view debugKeyword) {
    ++inputLockCount;
    const RunningStep& running = RunningStep::Current();
    // The serial comes from locksTaken, which goes up with each lock and not down on unlock, so it
    // tells locks taken before a given moment from later ones.
    LockHolder taken{
        .keyword = std::string(OrNull(debugKeyword)), .frame = clock::FrameCount(), .serial = locksTaken++};
    // Outside a component's step the holder stays empty, and Describe then gives just the keyword
    // and the frame.
    if (running.component) {
        const Object& object = running.component->object();
        taken.holder = fmt::format("{} ({})", object.path(), running.component->classInfo().name());
        taken.step = std::string(running.step);
        taken.object = const_cast<Object*>(&object);
    }
    state().holders.push_back(std::move(taken));
    LogBlock(fmt::format("{}.LockInput [{}] {}", kClassName, OrNull(debugKeyword), inputLockCount));
}

int UICamera::UnlockInput(std::string_view debugKeyword) {
    // A surplus unlock leaves the count at 0 instead of making it negative, which would swallow
    // the next lock.
    inputLockCount = std::max(inputLockCount - 1, 0);
    auto& holders = state().holders;
    if (inputLockCount == 0) {
        SetSafeUnlockMode(false);
        holders.clear();
    } else if (!holders.empty()) {
        // The newest lock with this keyword goes: with A, B, A held, unlocking A drops the third.
        // If none matches, the newest of all goes, so that the list still shrinks along with the
        // count.
        const auto same =
            std::ranges::find(holders.rbegin(), holders.rend(), OrNull(debugKeyword), &LockHolder::keyword);
        holders.erase(same == holders.rend() ? holders.end() - 1 : std::prev(same.base()));
    }
    LogBlock(fmt::format("{}.UnlockInput [{}] {}", kClassName, OrNull(debugKeyword), inputLockCount));
    return inputLockCount;
}

const std::vector<UICamera::LockHolder>& UICamera::LockHolders() { return state().holders; }

// Releases the locks whose serial is below takenBefore, reports each as an error and returns how
// many there were. Later locks stay: with serials 3, 4 and 7 and takenBefore 5, two are dropped
// and 7 remains.
int UICamera::ReleaseLeftLocks(std::string_view occasion, int takenBefore) {
    // The holders are in the order in which their locks were taken.
    auto& holders = state().holders;
    const auto later =
        std::ranges::find_if(holders, [&](const LockHolder& each) { return each.serial >= takenBefore; });
    for (auto each = holders.begin(); each != later; ++each) {
        ReportError(kClassName, fmt::format("an input lock was still held when {}: {}", occasion, each->Describe()));
    }
    const int left = static_cast<int>(later - holders.begin());
    holders.erase(holders.begin(), later);
    inputLockCount = std::max(inputLockCount - left, 0);
    if (inputLockCount == 0) SetSafeUnlockMode(false);
    return left;
}

void UICamera::SetSafeUnlockMode(bool enable) {
    isSafeUnlockMode = enable;
    // Each call that enables the mode starts the full second again, so repeated calls put the
    // unlock off.
    safeUnlockSec = enable ? kSafeUnlockSeconds : 0.0f;
}

void UICamera::SystemLockInput(SystemBlock block) { systemBlockStatus |= BitOf(block); }

void UICamera::SystemUnlockInput(SystemBlock block) {
    // None stands for every block here and clears them together; another value clears its own bit,
    // so status 6 without the bit 2 becomes 4.
    systemBlockStatus = block == SystemBlock::None ? 0 : systemBlockStatus & ~BitOf(block);
}

bool UICamera::IsFadeBlockInput() { return hooks().isFadedOut && hooks().isFadedOut(); }

UIPhysicalButtons* UICamera::pbManager() { return state().pbManager.get(); }

void UICamera::PushInterface(Component* target) {
    if (pbManager()) pbManager()->PushInterface(target);
}

Link<Object> UICamera::PopInterface(Component* target) {
    // Without a button manager there is no stack to pop, and the caller gets a null link.
    return pbManager() ? pbManager()->PopInterface(target) : nullptr;
}

}  // namespace engine
