/*
 * Plays one mix in the pot as a chain of numbered steps, each entered once the wait or the message
 * tap before it is over. InitAlchemyAnimationFunc loads the mix and rewinds the chain;
 * UpdateAlchemyAnimationFunc, called once a frame, moves it on until it returns Made or Failed.
 * The timed steps share one clock (timeSecBeg, timeSecCur, timeSec), and the failure messages and
 * the messages after a mix share msgCnt and msgChanged. missCnt outlives a single mix and shapes
 * the next free one.
 */
#include "alchemy/alchemy_mix_sequence.hpp"

#include "alchemy/alchemy_pot_pieces.hpp"
#include "alchemy/alchemy_pot_ui.hpp"
#include "alchemy/renkin_data.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "engine/core/clock.hpp"
#include "port/file_request.hpp"
#include "save/kx_save_data.hpp"
#include "save/user_data.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/stream/snd_strm.hpp"
#include "sound/stream/strm_manager.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

using MessageWindowUtility::InputResult;
using Style = MessageWindow::Style;
using Position = MessageWindow::Position;
using UI = AlchemyPotUI;

// Sounds of the pot's bank.
constexpr int kLidOpens = 0, kRattle = 1, kLidShuts = 2;
constexpr int kLidMessage = 830, kFirstLidMessage = 831, kMadeMessage = 832, kNamedMessage = 858;
constexpr int kFirstMissMessages[] = {815, 816};
constexpr int kMissMessages[] = {817};
constexpr float kMusicFadeSeconds = 0.5f;
constexpr float kReadTimingWhileOpening = 0.1f, kReadTimingForJingle = 0.5f, kReadTimingAfter = 0.6f;

float Now() { return engine::clock::RealTime(); }

// Clearing the window empties its tags too, so a message's tags are set after this and before it opens.
void ClearMessage() { MessageWindowUtility::ClearMessage(); }

void OpenMessage(int number, bool page_cursor) {
    MessageWindowUtility::Open(number, Style::MessageClick, Position::Upper, page_cursor, true);
}

}  // namespace

void AlchemyPotScenePieces::EnableColor(bool enable) const {
    using Type = AlchemyWindowBase::ColorChangeType;
    // A piece without a windowInstance is skipped as well, since the call dereferences it.
    if (pAlchemyPot && pAlchemyPot->windowInstance)
        pAlchemyPot->EnableObjectColor(*pAlchemyPot->windowInstance, enable, Type::Renderer);
    if (pBackGround && pBackGround->windowInstance)
        pBackGround->EnableObjectColor(*pBackGround->windowInstance, enable, Type::Renderer);
}

AlchemyMixSequence::AlchemyMixSequence(AlchemyPotScenePieces pieces) : pieces(std::move(pieces)) {
    timeSecBeg = timeSecCur = Now();
}

// Copies the recipe, so the caller's pointer need not outlive the call, and raises a count below 1
// to 1. missCnt is left as it is: the run of misses carries over from mix to mix and shortens the
// next rattle.
void AlchemyMixSequence::ResetAnimStep() {
    alchemyAnimStep = 0;
    timeSecBeg = Now();
}

// Restarts the clock along with the step, so a wait counts from the end of the step before it and
// not from the start of the mix. A step that leads to a timed one must set timeSec too; steps 5
// and 6 lead to a tap and to an immediate step, and leave it alone.
void AlchemyMixSequence::StepNextAnim() {
    ++alchemyAnimStep;
    timeSecBeg = Now();
}

void AlchemyMixSequence::InitAlchemyAnimationFunc(Mode start_mode, const KX_RECIPE_INFO* mixed, int mixes) {
    mode = start_mode;
    recipe = mixed ? std::optional<KX_RECIPE_INFO>(*mixed) : std::nullopt;
    count = std::max(mixes, 1);
    exchanged = false;
    msgCnt = 0;
    msgChanged = true;
    ResetAnimStep();
}

// A recipe mix rattles for the full TIME_SEC_RAP. A free mix loses TIME_SEC_RAP_MISS for each miss
// before it, so with missCnt 2 it is two cuts shorter, and a match takes off TIME_SEC_RAP_SUCCESS
// as well.
float AlchemyMixSequence::RapTime() const {
    if (mode == Mode::Recipe) return UI::TIME_SEC_RAP;
    const float shortened = UI::TIME_SEC_RAP - UI::TIME_SEC_RAP_MISS * static_cast<float>(missCnt);
    return recipe ? shortened - UI::TIME_SEC_RAP_SUCCESS : shortened;
}

// Measures from the step's start to the time that the update read at its top. With a wait of 0 and
// no time passed, the strict form still holds the step back while the other lets it through.
bool AlchemyMixSequence::Waited(bool strict) const {
    const float elapsed = timeSecCur - timeSecBeg;
    return strict ? elapsed > timeSec : elapsed >= timeSec;
}

bool AlchemyMixSequence::StreamsReady() const {
    // A jingle that failed to open will never be ready: it counts as ready, and so does a music buffer of no size.
    const CStrmManager& streams = mloop::GetStrmManager();
    const bool jingle = kx_sound::IsOpenStreamingMe() || streams.GetStatus(STRM_HDL_ID_ME) == STRM_STAT::ERR;
    STRM_CHKINFO info;
    streams.GetStreamInfo(kPotMusicSlot, info);
    const snd_strm::BUFF_INFO& buffer = info.m_strm_info;
    // With a buffer of 1000, 100 free is a share of 0.1 and ready, while 200 free is 0.2 and still
    // filling. The size is tested first, which keeps a zero out of the division.
    const bool music = buffer.buff_size <= 0 ||
                       static_cast<float>(buffer.free_size) / static_cast<float>(buffer.buff_size) <= kStreamReadyFree;
    return jingle && music;
}

void AlchemyMixSequence::PlayPot(int anim, bool loop) {
    if (pieces.pAlchemyPot) pieces.pAlchemyPot->AnimPlayer().Play(anim, loop);
}

void AlchemyMixSequence::StopPot(int anim) {
    if (pieces.pAlchemyPot) pieces.pAlchemyPot->AnimPlayer().Stop(anim);
}

void AlchemyMixSequence::ShowRapSteam(bool show) {
    if (!pieces.pRapSteam) return;
    if (show) {
        pieces.pRapSteam->SetActivity(true);
        pieces.pRapSteam->AnimPlayer().Play(AlchemyPotEffectRapSteam::Rap, true);
    } else {
        pieces.pRapSteam->AnimPlayer().Stop(AlchemyPotEffectRapSteam::Rap);
        pieces.pRapSteam->SetActivity(false);
    }
}

void AlchemyMixSequence::ShowOpenSteam() {
    if (!pieces.pOpenSteam) return;
    pieces.pOpenSteam->SetActivity(true);
    pieces.pOpenSteam->AnimPlayer().Play(AlchemyPotEffectOpenSteam::Open, false);
}

void AlchemyMixSequence::FollowIconAnchor() const {
    if (!pieces.pAlchemyPot || !pieces.pAlchemyPotItem) return;
    Vec3 at{};
    pieces.pAlchemyPot->GetIconPos(at);
    pieces.pAlchemyPotItem->UpdatePosition(at.x, at.y, at.z);
}

void AlchemyMixSequence::HideItem() {
    if (pieces.pAlchemyPotItem) pieces.pAlchemyPotItem->SetActivity(false);
}

// Shows the failure messages one tap at a time and returns true on the call after the last tap,
// with the counters rewound for the next use. The list is picked from missCnt on each call, two
// messages for the first miss and one for later ones, so missCnt must not change until this
// returns true.
bool AlchemyMixSequence::MessageOnAlchemyFailed() {
    const std::span<const int> messages = missCnt == 0 ? std::span<const int>(kFirstMissMessages) : kMissMessages;
    if (msgCnt >= engine::Count(messages)) {
        msgCnt = 0;
        msgChanged = true;
        return true;
    }
    if (msgChanged) {
        ClearMessage();
        OpenMessage(messages[msgCnt], true);
        msgChanged = false;
    }
    if (MessageWindowUtility::GetInputResult() == InputResult::Window) {
        ++msgCnt;
        msgChanged = true;
    }
    return false;
}

AlchemyMixSequence::Outcome AlchemyMixSequence::UpdateAlchemyAnimationFunc() {
    timeSecCur = Now();
    const SND_ID sound = UI::SndId();
    CStrmManager& streams = mloop::GetStrmManager();
    const bool made = recipe.has_value();
    switch (alchemyAnimStep) {
        case 0:
            if (pieces.pAlchemyPot3dCamera)
                pieces.pAlchemyPot3dCamera->AnimPlayer().Play(AlchemyPot3dCamera::ZoomIn, false);
            // The icon takes the result's picture now, and shows only when the lid flies off.
            if (made && pieces.pAlchemyPotItem) pieces.pAlchemyPotItem->ChangeSprite(recipe->item);
            timeSec = UI::TIME_SEC_CAMERA_ZOOMIN;
            StepNextAnim();
            break;
        case 1:
            if (!Waited(true)) break;
            timeSec = UI::TIME_SEC_COVER_CLOSE;
            StepNextAnim();
            break;
        case 2:
            if (!Waited(false)) break;
            PlayPot(AlchemyPot::Close, false);
            snd_mngr::sndSePlay(sound, kLidShuts);
            timeSec = UI::TIME_SEC_PANIC;
            StepNextAnim();
            break;
        case 3:
            if (!Waited(false)) break;
            PlayPot(AlchemyPot::Panic, true);
            ShowRapSteam(true);
            snd_mngr::sndSePlay(sound, kRattle);
            timeSec = RapTime();
            // Cleared after RapTime has used it: a match ends the run of misses, yet its own
            // rattle is still shortened by them. A recipe mix leaves the count alone.
            if (mode == Mode::Free && made) missCnt = 0;
            StepNextAnim();
            break;
        case 4:
            if (!Waited(false)) break;
            // A floor under the shortened rattle. Should enough misses bring RapTime to zero or
            // below, Waited would pass at once; this keeps the pot rattling for at least
            // TIME_SEC_RAP_MISS.
            if (mode == Mode::Free && timeSecCur - timeSecBeg < UI::TIME_SEC_RAP_MISS) break;
            // The two outcomes part here. A match goes on rattling until its message is tapped and
            // opens the lid at step 7; a miss opens the lid now, without an item.
            if (made) {
                PlayPot(AlchemyPot::Rap, true);
            } else {
                snd_mngr::sndSeStop(sound, kRattle);
                snd_mngr::sndSePlay(sound, kLidOpens);
                PlayPot(AlchemyPot::Open, false);
                ShowOpenSteam();
                ShowRapSteam(false);
            }
            timeSec = UI::TIME_SEC_RAP_MESSAGE_START;
            StepNextAnim();
            break;
        case 5:
            if (!Waited(false)) break;
            if (!made) {
                if (!MessageOnAlchemyFailed()) break;
                // Counted once the messages are done, since the old value chose them. The step
                // stays at 5, so a further update after Failed would begin the messages again: the
                // caller has to leave this phase or start a new mix.
                ++missCnt;
                return Outcome::Failed;
            }
            kx_sound::SystemSePlay(kMadeSound);
            ClearMessage();
            // Asked before CompleteRecipe runs at step 9, so the first success of a recipe still
            // finds it unmade and gets kFirstLidMessage.
            OpenMessage(kx_main::SaveData().RenkinData.IsMaked(recipe->no) ? kLidMessage : kFirstLidMessage, false);
            StepNextAnim();
            break;
        case 6:
            if (MessageWindowUtility::GetInputResult() != InputResult::Window) break;
            ShowRapSteam(false);
            StepNextAnim();
            break;
        case 7:
            if (file::ReadBGSync()) file::BreakReadBG();
            // Opened a step before it is played, which gives the jingle the time of the lid's
            // flight to load; step 8 then checks that it is ready.
            kx_sound::OpenStreamingMe(kJingle, false);
            snd_mngr::sndSeStop(sound, kRattle);
            snd_mngr::sndSePlay(sound, kLidOpens);
            PlayPot(AlchemyPot::OpenWithItem, false);
            ShowOpenSteam();
            if (pieces.pAlchemyPotItem) pieces.pAlchemyPotItem->SetActivity(true);
            StopPot(AlchemyPot::Rap);
            ShowRapSteam(false);
            snd_strm::VolFadeOut(streams.GetStrmHdl(kPotMusicSlot), kMusicFadeSeconds, 0.0f, 0.0f, -1.0f);
            streams.SetReadTiming(kPotMusicSlot, kReadTimingWhileOpening);
            timeSec = UI::TIME_SEC_OPEN_MESSAGE_START;
            StepNextAnim();
            break;
        case 8: {
            if (!Waited(false)) break;
            // The bound counts on top of the step's own wait: if that were 2 seconds, the streams
            // would be given up at 5. Without it, a stream that never fills would hold the mix
            // here for good.
            const bool givenUp = timeSecCur - timeSecBeg >= timeSec + kMostStreamWait;
            if (!StreamsReady() && !givenUp) break;
            snd_mngr::sndSeAllStop(SND_PORT::SP);
            streams.SetReadTiming(kPotMusicSlot, kReadTimingForJingle);
            streams.StopStrm(kPotMusicSlot);
            kx_sound::PlayStreamingMe(true);
            ClearMessage();
            MessageWindowUtility::SetGameItemNo(0, recipe->item);
            OpenMessage(kMadeMessage, false);
            timeSec = UI::TIME_SEC_OPEN_MESSAGE_END;
            StepNextAnim();
            break;
        }
        case 9:
            if (!Waited(false)) break;
            kx_sound::CloseStreamingMe();
            // Step 7 faded this slot out, so the fade is reset before the music starts again.
            snd_strm::VolFadeReset(streams.GetStrmHdl(kPotMusicSlot));
            streams.PlayStrm(kPotMusicSlot, 1.0f, -1);
            streams.SetReadTiming(kPotMusicSlot, kReadTimingAfter);
            // Leads to step 10, which has no case: an update after Made returns Running and
            // repeats nothing, so the bag and the recipe's record are not touched twice.
            StepNextAnim();
            // The messages are chosen before Exchange and CompleteRecipe run, so the choice is
            // made on the state from before this mix.
            alchemyAfterMsgType = alchemy_mix::DecideMessage(*recipe);
            afterMessages = alchemy_mix::AfterMessages(alchemyAfterMsgType);
            if (mode == Mode::Free) Exchange();
            alchemy_mix::CompleteRecipe(*recipe);
            msgCnt = 0;
            msgChanged = true;
            return Outcome::Made;
        default: break;
    }
    return Outcome::Running;
}

void AlchemyMixSequence::TermAlchemyAnimationFunc() { Exchange(); }

void AlchemyMixSequence::Exchange() {
    // A miss has no recipe and leaves the bag alone. A free mix comes here twice, from step 9 and
    // from TermAlchemyAnimationFunc, and the flag makes the second call do nothing.
    // InitAlchemyAnimationFunc clears it for the next mix.
    if (!recipe || exchanged) return;
    exchanged = true;
    alchemy_mix::IncDecItemByAlchemy(*recipe, count);
}

// True at once when there is no recipe. Otherwise it steps through the list set at step 9 as
// MessageOnAlchemyFailed does through its own, and takes the result's icon away after the last
// tap.
bool AlchemyMixSequence::MessageAfterAlchemy() {
    if (!recipe) return true;
    if (msgCnt >= engine::Count(afterMessages)) {
        msgCnt = 0;
        msgChanged = true;
        HideItem();
        return true;
    }
    if (msgChanged) {
        const int number = afterMessages[msgCnt];
        ClearMessage();
        // This message takes the player's name as tag 0, which moves the item to tag 1; the others
        // have the item as tag 0.
        if (number == kNamedMessage) {
            MessageWindowUtility::SetTagString(0, kx_main::SaveData().UserData.PlayerName());
            MessageWindowUtility::SetGameItemNo(1, recipe->item);
        } else {
            MessageWindowUtility::SetGameItemNo(0, recipe->item);
        }
        OpenMessage(number, true);
        msgChanged = false;
    }
    if (MessageWindowUtility::GetInputResult() == InputResult::Window) {
        ++msgCnt;
        msgChanged = true;
    }
    return false;
}

void AlchemyMixSequence::StartCameraReverse() {
    if (pieces.pAlchemyPot3dCamera) pieces.pAlchemyPot3dCamera->AnimPlayer().Play(AlchemyPot3dCamera::ZoomOut, false);
}

// A missing camera counts as already back, so StepCameraReverse goes on instead of waiting for an
// animation that cannot play.
bool AlchemyMixSequence::IsCameraReversing() const {
    return pieces.pAlchemyPot3dCamera && pieces.pAlchemyPot3dCamera->AnimPlayer().IsPlay(AlchemyPot3dCamera::ZoomOut);
}

}  // namespace kx
