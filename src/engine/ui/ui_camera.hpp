#pragma once

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/ray_hit_object_info.hpp"
#include "engine/ui/ui_touch.hpp"

namespace engine {

class BoxCollider;

/// What the input camera needs of the game's stack of back-key handlers.
class UIPhysicalButtons {
public:
    virtual ~UIPhysicalButtons() = default;

    virtual void PushInterface(Component* target) = 0;
    virtual Link<Object> PopInterface(Component* target) = 0;
    virtual void CheckPhysicalButton() = 0;
    virtual bool IsPressedEscape() const = 0;
    virtual bool CanOpenQuitDialog() = 0;
    virtual void SendMessageOpenQuitDialog() = 0;
    virtual void SendMessagePressPhysicalButton() = 0;
};

/// A touch that has lifted: where its finger went down, in screen pixels from the lower left, and when it went down
/// and lifted, in real time.
struct UITouchLift {
    Vec2 pressPosition;
    float pressTime = 0.0f;
    float liftTime = 0.0f;
    /// The quick taps on one spot share it: each went down within a double click's time of the lift before it, where
    /// that one went down (within the click slop), as a double tap's second tap does.
    int run = 0;
    /// The last frame whose picture was on the screen as the finger went down, and the frame that saw it lift.
    int pressSawFrame = 0;
    int liftFrame = 0;
};

/// Turns touches into messages for the box colliders that the Camera on its object sees. One dispatch a frame, before
/// any component's step, serves all running input cameras, the topmost first; so all of its state is static.
///
///     down   "OnPress"(true)
///     move   "OnMove"(false) if it has left the pressed object, "OnDrag"(delta), "OnMove"(true) if it is on it
///     up     "OnFlick"(UIFlickDir), "OnReleaseOff", "OnPress"(false), "OnClick", "OnDoubleClick"
class UICamera : public Component {
public:
    enum class SystemBlock { None = -1, QuitDialog, TouchBalloon, Num };

    /// What the game tells the toolkit. Each may be left empty.
    struct GameHooks {
        std::function<bool()> isFadedOut;
        std::function<bool()> isLoadingDrawn;
        /// Makes the initialised `pbManager`, when the first input camera is created.
        std::function<std::unique_ptr<UIPhysicalButtons>()> makePhysicalButtons;
        /// Gets the lines of `isBlockInputLog`.
        std::function<void(std::string_view)> log;
    };

    static constexpr int touchMax = 5;
    static constexpr float flickLength = 120.0f;  ///< screen pixels
    static constexpr float flickSec = 0.5f;
    static constexpr float kClickSlop = 48.0f;  ///< how far a touch may wander and still click, in 960ths of the screen
    static constexpr float kDoubleClickSec = 0.4f;

    static GameHooks& hooks();

    /// Where this camera is asked among the input cameras, when not at its camera's depth: a camera that is drawn
    /// under another one may still take the touches on what it shows before that one does.
    std::optional<float> inputDepth;

    /// The frame's input phase.
    static void Dispatch();

    // Routing.

    /// Gets the touches that hit nothing.
    static inline Link<Object> fallThrough;
    /// Gets "OnBeginInputUpdate" each frame, and a copy of every "OnPress", "OnClick" and "OnDrag".
    static inline Link<Object> genericEventHandler;
    /// Sends "OnHover" to what lies under a held touch.
    static inline bool reportHover = false;

    // The touch being handled, or else the last one.

    static inline Vec2 lastTouchPosition;
    static inline int currentTouchID = -1;
    static const UITouch& currentTouch();
    static bool IsHighlighted(const Object& object);
    /// When the touch that lifted last went down, in real time; 0 before the first. A tap is for what stood on the
    /// screen when its finger went down: what came on show while it was down, or opened under it, is not what it was
    /// for, as a window closed by a tap hands the screen to the field while the finger is still on its way up.
    static float LiftedTouchPressTime() { return liftedTouchPressTime; }
    /// Whether the touch that lifted last went down after `realTime`.
    static bool LiftedTouchWentDownAfter(float realTime) { return liftedTouchPressTime > realTime; }
    /// Whether the finger of the touch that lifted last went down while the picture of `frame` (a `clock::FrameCount`),
    /// or a later one, was on the screen: whether it saw what that frame put up. A frame's picture is shown only once
    /// the frame is done, so a finger that went down during a slow frame did not see what the frame opened.
    static bool LiftedTouchSaw(int frame) { return liftedTouchSawFrame >= frame; }
    using Lift = UITouchLift;
    /// The touch that lifted last, even one that went down and lifted while input was blocked, as a player taps on
    /// while a message holds the next tap off; all 0 before the first.
    static const Lift& LastLift() { return lastLift; }
    /// The touches that lifted last, the latest first (`RecentLift(0)` is `LastLift`), as far back as `kRecentLifts`:
    /// what a screen made anew sees of the taps that the screen before it was given. All 0 where there were fewer.
    static constexpr int kRecentLifts = 3;
    static const Lift& RecentLift(int back) { return recentLifts[static_cast<std::size_t>(back)]; }
    /// Whether the touch that lifted last came after `first` in its run of quick taps on one spot: a double tap's
    /// second tap, or a later one of taps in a row.
    static bool LiftedInTheRunOf(const Lift& first) {
        return lastLift.run == first.run && lastLift.pressTime > first.pressTime;
    }
    /// How many clicks have met no control since start-up: those on the screen beside the input cameras' viewports,
    /// where the layout does not reach on a screen of another shape than its own, or on nothing but `fallThrough`. A
    /// control that covers the whole screen counts them as its own.
    static int ClicksOnNothing() { return clicksOnNothing; }
    /// How far a touch may wander from where it went down and still click, in screen pixels.
    static float ClickSlopPixels();
    /// Whether a finger is down on it: it took the press of a touch not yet released.
    static bool IsPressed(const Object& object);
    /// A finger down on `from` is down on `to` from now on, as when one look of a thing takes the place of another.
    static void HandOverPress(const Object& from, const Link<Object>& to);

    // This frame.

    /// The touches that are down.
    static int InputCount() { return inputCount; }
    static RayHitObjectInfo& GetRayHitInf();

    /// The running collider of lowest z at a screen point, from the topmost input camera that has one there; one marked
    /// `UIInputBehind` only where no camera has any other; and beside the views, one marked `UIReachesPastView` whose
    /// box reaches there.
    static Link<BoxCollider> Raycast(Vec2 screenPoint);

    /// A screen that closes over the field holds input through its close, and the field's buttons, pad and balloons
    /// come back some frames after it. A touch that begins while input is blocked in the next `frames` frames is
    /// therefore held rather than dropped: once input is free it goes to what stands under it as soon as something
    /// does (the field and what stands behind every control aside), or to whatever is there once `kHeldTouchFrames`
    /// have passed since it began. A finger lifted meanwhile makes a tap there; one still down presses there and goes
    /// on as any other.
    static void HoldBlockedTaps(int frames);
    static constexpr int kHeldTouchFrames = 15;

    /// Whether a running collider can still be touched somewhere on the screen (its box not emptied, its object
    /// active, and on the screen of an input camera that sees its layer), and whether that camera's ray through
    /// `screenPoint` meets it, whatever stands in front of it. `touchable` is false without a collider.
    struct Reach {
        bool touchable = false;
        bool under = false;
    };
    static Reach ReachOf(const BoxCollider* collider, Vec2 screenPoint);

    /// How touches come to what stands on a layer, in screen pixels: `view` is the viewport of the first input camera
    /// asked that sees the layer, and `taken` holds where a touch is taken before it can reach that camera, as the
    /// rectangle round each running collider of the cameras asked before it (those marked `UIInputBehind` left out),
    /// within its own camera's viewport.
    struct TouchView {
        Rect view;
        std::vector<Rect> taken;
    };
    /// None when no input camera sees the layer.
    static std::optional<TouchView> TouchViewOf(int layer);

    /// Where a world point is on the screen, by the topmost input camera that sees `layer`.
    static std::optional<Vec2> ScreenPointOf(Vec3 world, int layer);
    /// The reverse, at the world's z = 0.
    static std::optional<Vec3> WorldPointOf(Vec2 screenPoint, int layer);

    // Blocking. There is one count: the keyword only labels the log line, and any unlock releases any lock.

    static inline bool isBlockInputLog = false;

    /// Who took a lock that is still held. A record exists only while its lock is held.
    struct LockHolder {
        std::string keyword;  ///< what the taker called the lock
        std::string holder;   ///< "path (Class)" of the component whose step took it; empty outside any step
        std::string step;     ///< that step: a hook, an operation or "a routine"
        int frame = 0;
        int serial = 0;       ///< the count of locks taken before this one
        Link<Object> object;  ///< the holder's object; null once it is destroyed

        /// "keyword, by path (Class) in step at frame N", with "(destroyed)" after a holder that is gone.
        std::string Describe() const;
    };

    static void LockInput(std::string_view debugKeyword);
    /// Returns the locks that are left. Forgets the latest holder of that keyword, or else the latest holder.
    static int UnlockInput(std::string_view debugKeyword);
    static int GetLockCount() { return inputLockCount; }
    /// One for each lock held, oldest first.
    static const std::vector<LockHolder>& LockHolders();
    /// How many locks have been taken in the run: the serial that the next lock gets.
    static int LocksTaken() { return locksTaken; }
    /// Gives back every lock still held that was taken before the serial `takenBefore`: what was left behind when
    /// `occasion` came ("the title came up"). Each is reported once in the error log with its holder. Returns how many
    /// there were.
    static int ReleaseLeftLocks(std::string_view occasion, int takenBefore = std::numeric_limits<int>::max());

    /// A second from now, starts to release one lock a frame until none is left.
    static void SetSafeUnlockMode(bool enable);

    static void SystemLockInput(SystemBlock block);
    /// None releases all.
    static void SystemUnlockInput(SystemBlock block);
    static int GetSystemBlockStatus() { return systemBlockStatus; }
    static bool IsSystemBlockInput() { return systemBlockStatus != 0; }

    static bool IsFadeBlockInput();
    /// Locked or faded out.
    static bool IsBlockInput() { return inputLockCount > 0 || IsFadeBlockInput(); }
    /// That, or a system block: what the input camera itself obeys.
    static bool BlockInput() { return IsBlockInput() || IsSystemBlockInput(); }

    static void LogBlock(std::string_view line);

    // The back key. Both do nothing before the first input camera exists.

    static void PushInterface(Component* target);
    /// Pops the top handler, whatever `target` is, and returns its object.
    static Link<Object> PopInterface(Component* target);
    static UIPhysicalButtons* pbManager();

    /// Forgets the locks, the blocks, the touches, the back key's handlers and the settings above, but keeps the game's
    /// hooks: the start of a run, for a program that runs one after another.
    static void Restart();

private:
    friend class UITouchRouter;

    void OnCreate() override;
    void OnEnable() override;

    static void DispatchBackKey();
    static void StepSafeUnlock();

    static inline int inputLockCount = 0;
    static inline int locksTaken = 0;
    static inline int systemBlockStatus = 0;
    static inline bool isSafeUnlockMode = false;
    static inline float safeUnlockSec = 0.0f;
    static inline int countNotify = 0;
    static inline int inputCount = 0;
    static inline float liftedTouchPressTime = 0.0f;
    static inline int liftedTouchSawFrame = 0;
    static inline int clicksOnNothing = 0;
    static inline Lift lastLift;
    static inline std::array<Lift, kRecentLifts> recentLifts{};
    static void NoteLift(const Lift& lift) {
        for (std::size_t i = recentLifts.size() - 1; i > 0; --i) recentLifts[i] = recentLifts[i - 1];
        recentLifts[0] = lastLift = lift;
    }
};

}  // namespace engine
