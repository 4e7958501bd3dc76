#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/delegate.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_camera.hpp"
#include "port/types.hpp"
#include "ui/message/balloon/balloon_place.hpp"

namespace kx {

class TalkBalloonWindow;

using BalloonPressDelegate = engine::Delegate<void()>;

/// The 8 balloon slots over what the player may talk to or use. The field navigator gives a slot its callback, kind
/// and look, shows it, and moves and ranks it every frame. A press, by a touch on the balloon or by a tap anywhere,
/// blocks all UI input until the pressed slot is hidden, and runs the slot's callback 0.15 seconds later.
///
/// A slot number outside 0 to 7 is ignored.
class TalkBalloonControl : public engine::Component {
public:
    enum class BalloonType { None, Talk, Other };
    /// Only A, the normal look, and B, the active one, have windows.
    enum class BalloonPtn { A, B, C, D };

    static constexpr int BALLOON_MAX = 8;
    static constexpr float CALL_DELAY_TIME = 0.15f;  // seconds from a press to its callback
    /// A player tapping a message on, page after page, lifts within a double click's time, or these frames, of the
    /// finger's going down, and taps again as soon after the lift, however long a busy machine's frames stood: a tap
    /// anywhere that keeps that pace from the taps that closed the message still reads on.
    static constexpr int kReadingOnFrames = 6;
    /// How far from the tap before it such a tap lands, in click slops: over the text that it reads, not beside it.
    static constexpr float kReadingOnReach = 4.0f;
    /// One who taps a text on at his own steady pace, slower than a double click, keeps it past the close: a tap that
    /// follows the closing one within this many times his slowest of the last pauses between taps on the text, up to
    /// the ceiling, is still reading on as far as the balloon that offers that text again is concerned.
    static constexpr float kReadersPaceMargin = 1.3f;
    static constexpr float kReadersPaceCeilingSec = 1.0f;
    /// Another thing's balloon, on show as the text closes, is passed over by a tap anywhere that keeps a reader's
    /// pace on the spot of the taps that read it, where that pace, of two pauses or more between taps on the text, was
    /// slower than a double click's, up to this ceiling:
    /// one who read a talk at his own pace and taps once more as it closes has not looked up to choose the next thing.
    /// One who hammers his taps, or taps that balloon itself, or taps after a longer pause, means it.
    static constexpr float kReadersPaceOtherCeilingSec = 1.5f;

    struct Param {
        Link<TalkBalloonWindow> targetObjectTalkNormal, targetObjectTalkActive, targetObjectOther,
            targetObjectOtherActive;
        bool displayFlag = false;
        BalloonType balloonType = BalloonType::None;
        BalloonPtn balloonPtn = BalloonPtn::A;
        Link<TalkBalloonWindow> targetObject;
        BalloonPressDelegate pressDelegate;
        int playerNearNo = BALLOON_MAX;  // 0 for the nearest to the player
        int cameraNearNo = 0;            // 0 for the nearest to the camera
        /// Its thing is drawn faint, seen through to what stands behind it: its balloon gives way to theirs.
        bool seenThrough = false;
        bool touchFlag = false;
        bool anyTouchReactionFlag = true;
        /// The frame whose picture last showed it: a touch that went down before that picture was on the screen was
        /// for what stood there before it, such as the notice whose closing brought it back.
        int shownIn = 0;
        float shownAt = 0.0f;  // real time, in that frame
        /// It offers again what the press taken last opened, as a board's balloon does once its text has closed.
        bool offersPressedAgain = false;
    };
    struct SaveParam {
        bool touchFlag = false;
    };
    struct sSortInfo {
        int index = 0, playerNearNo = 0;
    };
    using Reach = BalloonReach;

    static void Describe(engine::Class<TalkBalloonControl>& c);

    /// Null without one.
    static engine::Link<TalkBalloonControl> Instance() { return s_instance; }

    void SetPressDelegate(BalloonPressDelegate dFunc, int index);
    void SetDisplayType(BalloonType type, int index, bool is_any_touch_reaction);
    void EnableDisplay(bool on, int index, bool isQuick);
    /// Whether the slot's balloon, as it next shows, offers again what the press taken last opened: taps that read that
    /// text on and past its close pass over it for as long as they keep the pace, however long it has stood, while
    /// another thing's balloon that comes up under them takes them once it is no longer new. Hiding it forgets this.
    void SetOffersPressedAgain(int index, bool again);
    /// False for a slot that does not exist.
    bool UpdateNearNo(int index, int player_near_no, int camera_near_no);
    /// Whether the slot's thing is drawn faint in the picture, for standing before another that is kept in sight. The
    /// balloons of things drawn whole keep their places by their points, and its balloon stands clear of them, so
    /// that the balloon over a thing seen through a faint one is that thing's own.
    void SetSeenThrough(int index, bool faint);
    /// In screen pixels from the screen's middle, y up, as `Utility::WorldToTouchGUI` gives them: the point that the
    /// balloon offers. The balloon stands whole on the screen, clear of the buttons, as near to it as it can; until it
    /// is hidden it keeps so, however the buttons move.
    void SetPosition(Vec3 touch_gui_pos, int index);
    /// In the units of `SetPosition`: the top of the head of the villager that the slot's balloon offers, none for
    /// anything else. Where the bubble over its point would stand on the head of another villager with a balloon, who
    /// stands behind him in the picture as in a row running away from the camera, the tip of its tail comes down
    /// onto his own head: a player takes a balloon for the one its tail touches. Give it before `SetPosition`.
    void SetHead(std::optional<Vec3> touch_gui_pos, int index);
    /// Whether the slot's balloon stands against the edge of the screen nearest its point, wherever off the screen that
    /// point lies, rather than at the point: for a thing still in reach that has just gone beside the picture. Off once
    /// the balloon is hidden.
    void SetLeanIn(int index, bool on);
    bool LeansIn(int index) const {
        return index >= 0 && index < BALLOON_MAX && leanIn[static_cast<std::size_t>(index)];
    }
    /// The point that the slot's balloon offers, in the pool's space, as `SetPosition` last gave it; none before that.
    std::optional<Vec2> PointOf(int index) const {
        return index >= 0 && index < BALLOON_MAX ? points[static_cast<std::size_t>(index)] : std::nullopt;
    }
    /// The part of the pool that the balloons' camera showed as they were last placed.
    const engine::Rect& ShownScreen() const { return reach.screen; }
    /// Of the slot pressed last.
    Vec3 GetPosition() const { return GetPosition(pressIndex); }
    Vec3 GetPosition(int index) const;
    /// How far under its point the balloon of that slot reaches on the screen, grown as far as it goes, in the units of
    /// the points that `SetPosition` takes; 0 without such a balloon.
    float ReachBelow(int index) const;
    /// How far to either side of its point the balloon of that slot reaches, grown as far as it goes, in the same
    /// units; 0 without such a balloon.
    float ReachAcross(int index) const;
    /// True when the shown window changed.
    bool ChangeBalloonPtn(BalloonPtn ptn, int index);
    /// An automatic press delivers no callback.
    void Press(int index, bool fromAuto);
    /// A tap anywhere: presses the candidate. The operations that touches call by name ("Press0" to "Press7" and
    /// "PressFromAnyTouch") press nothing for a touch that `TakesTouch` refuses.
    void PressFromAnyTouch();
    /// Whether the touch that lifted last was for the slot's balloon: it went down after the balloon showed, and it
    /// does not tap on from the tap that closed the message window: a double tap's second tap of it, or a later one
    /// of quick taps in a row on its spot (or a slower one, when the balloon came back in the pause before it), that
    /// went down within a double click's time of the balloon's showing, or, on the balloon of what was just read, as
    /// long as the taps keep the pace after it has passed over one of them. So
    /// neither the tap that closed the message nor those that a player taps on with are taken for a press of the
    /// balloon that comes back under them. A tap on another spot, on a balloon on show or anywhere, is for the
    /// balloon, however soon it comes, and so is one on that spot once the balloon has stood a double click's time.
    bool TakesTouch(int index) const;
    /// Whether a tap anywhere, the last lifted, presses the slot's balloon: as `TakesTouch`, and not while it is one of
    /// the taps in a row that read the last message window on and closed it, each near the one before though not on
    /// its spot, while the balloon is new, or, the balloon of what was just read, while they keep the pace after it has
    /// passed over one of them; one on the pad's centre, or far off, is for the balloon.
    bool TakesAnyTouch(int index) const;
    /// Whether the touch that lifted last is one more of the taps that read the text that closed last on past its
    /// close, each near the one before it and keeping the reader's own pace (`kReadersPaceMargin`, up to
    /// `kReadersPaceCeilingSec`) from it, from the tap that closed the text on: what he means is to read on, not to
    /// open that text again.
    bool ReadsOnPastClose() const;
    void Reset(bool is_nearest_touched);
    void ResetForPartyTalk() { Reset(false); }
    void SaveSaveParam(std::span<SaveParam> buf) const;
    void RestoreSaveParam(std::span<const SaveParam> buf);
    /// The first hidden slot, given these ranks; -1, changing nothing, when all are shown.
    int GetBalloonIndex(int player_near_no, int camera_near_no);
    void StartAction();
    void StopAction();
    bool IsDisplay(int index) const;
    bool IsAnyTouchOk(int index) const;
    bool IsActive() const;
    /// A press of a balloon that has not been delivered yet; `pressIndex` names its slot.
    bool IsPressPending() const { return isCallDelegate; }
    /// Whether a finger is down on a balloon on show: its press comes when it lifts.
    bool IsTouchHeld() const;
    /// Whether a finger is down on this slot's balloon.
    bool IsTouchHeld(int index) const;
    /// A press holds the block on all UI input.
    bool IsLocked() const { return isLocked; }
    void LockBalloon();
    void UnlockBalloon();

    int pressIndex = 0;
    Link<TalkBalloonWindow> targetObjectTalkNormal, targetObjectTalkActive, targetObjectOther, targetObjectOtherActive;
    // Kept for the stored objects; nothing reads them.
    float vibrateTime = 0.1f, vibrateWidth = 8.0f, vibrateSpeed = 720.0f;

private:
    /// Notes the tap that closed the last message window.
    void WatchWindows();
    /// Whether the lift is the next of the taps in a row that closed the last message window. With `cameBack`, the
    /// balloon that came back under those taps, the pause before the lift is kept from the later of the tap before
    /// and the balloon's coming.
    bool ReadsOn(const engine::UICamera::Lift& lift, const Param* cameBack = nullptr) const;
    /// Whether the slot's balloon offers again what was just read and passed over the last of the taps that read on.
    bool PassedOverLast(const Param& slot) const;
    /// Whether the touch that lifted last keeps the pace at which the text that closed last was read, as one of the
    /// taps in a row from the closing one, near each other (on the spot of the one before, for a tap on the balloon
    /// rather than `anywhere`), and the slot's balloon offers that text again.
    bool KeepsReadersPace(const Param& slot, bool anywhere) const;
    /// Whether the touch that lifted last, a tap anywhere, keeps a slow reader's run on its spot, so that it presses
    /// no other thing's balloon (`kReadersPaceOtherCeilingSec`).
    bool KeepsReadersPaceToOther(const Param& slot) const;
    /// Follows the touch that lifted last on the run of taps that keep that pace.
    void FollowReadersRun() const;
    /// Takes up, as the taps on a text, those that were given to what covered the field before its interface was made.
    void TakeUpTapsBefore();
    /// A lift within a double click's time, or the frames of the pace, of its finger's going down.
    static bool Tapped(const engine::UICamera::Lift& lift);
    /// Notes the touch that lifted last among the taps that read the open text, and the pause before it.
    void NoteReadingTap(bool wasOpen);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    Param* Slot(int index);
    const Param* Slot(int index) const;
    bool Swap(Param& slot, const Link<TalkBalloonWindow>& next);
    /// Stands the slot's window by its point; `fresh` looks again where the buttons are, even within the frame.
    void Place(int index, bool fresh);
    /// Whether slot `other` keeps its place before slot `index` is placed clear of it.
    bool PlacedBefore(int other, int index) const;
    /// Whether the edges of the part of the screen that the balloons' camera shows keep the slot's balloon, whole on
    /// it, from standing at its point.
    bool KeptInByEdge(int index) const;
    /// The order in which the balloons take their places, lowest first; slots break ties.
    int PlaceRank(int index) const;
    void Refresh(Param& slot);
    /// Where the slot's balloon would stand with nothing in its way: at its point, or with its tip on its villager's
    /// head where the bubble over the point would stand on the head of another behind him.
    Vec2 TipOf(int index);
    void Pulse(int index, bool on);
    bool IsPulsing(int index) const;
    void KeepCandidate();
    int SearchCandidate() const;

    std::array<Param, BALLOON_MAX> mParam;
    std::array<std::optional<Vec2>, BALLOON_MAX> points;  // each slot's point in the pool's space, once given
    std::array<std::optional<Vec2>, BALLOON_MAX> heads;   // a villager's head under it, in the pool's space
    // How far each shown balloon's tip stands under its point, brought down onto its villager's head, as last placed
    // and as it stood at the end of the last frame.
    struct Drop {
        float now = 0.0f, before = 0.0f;
        int frame = -1;
    };
    std::array<Drop, BALLOON_MAX> drops;
    std::array<bool, BALLOON_MAX> leanIn{};
    // How far each shown balloon stands from its point, as last placed and as it stood at the end of the last frame.
    struct Aside {
        std::optional<Vec2> now, before;
        int frame = -1;
    };
    std::array<Aside, BALLOON_MAX> asides;
    Reach reach;
    int reachFrame = -1;
    int pressPlayerNearNo = 0;
    bool isCallDelegate = false;
    float callDelayTime = 0.0f;
    bool isUpdateNearNo = false;
    int nextIndex = -1;
    bool isNearestTouched = false;
    bool isLocked = false;
    // The field's interface is made anew as the field comes back from what covered it, a battle's last pages or the
    // title: that was a window too, and closes as the field's first frame is watched.
    bool windowOpen = true;
    bool tookUpTapsBefore = false;
    std::optional<engine::UICamera::Lift> closingTap;  // the touch that lifted last as the last message closed
    // The last of the taps in a row, each keeping the pace of reading on from the lift before, that began with that
    // one, or one that the balloon of what was read passed over as it came back, whose pause counted from its coming.
    mutable std::optional<engine::UICamera::Lift> readingOn;
    // The last of those taps that the balloon of what was read passed over.
    mutable std::optional<engine::UICamera::Lift> passedOver;
    // The reader's own pace: the pauses from the lift of one tap on an open text to the next one's going down.
    struct Pause {
        float seconds = 0.0f;
        int frames = 0;
    };
    float openSince = 0.0f;                            // real time, as the last message opened
    float seenPress = -1.0f;                           // when the finger of the last lift noted went down
    std::optional<engine::UICamera::Lift> readingTap;  // the last tap that went down on an open text
    std::array<Pause, 2> readingPauses{};              // the last pauses before such taps, the latest first
    int readingPauseCount = 0;
    std::optional<Pause> readersPace;  // the slowest of them as the text closed, if it had two taps or more
    int readersPaceCount = 0;          // how many pauses that took in
    // The last of the taps from the closing one, each keeping that pace from the one before it, and whether the touch
    // that lifted last is one of them.
    mutable std::optional<engine::UICamera::Lift> readersRun;
    mutable float readersRunPress = -1.0f;
    mutable bool readersRunKept = false;
    mutable bool readersRunOnSpot = false;  // and on the spot of the one before it
    // Whether it keeps a pace slower than a double click's on that spot, up to the ceiling for another thing's balloon.
    mutable bool readersRunKeptSlow = false;
    static inline engine::Link<TalkBalloonControl> s_instance;
};

}  // namespace kx
