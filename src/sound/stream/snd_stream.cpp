/*
 * Runs one stream as a state machine fed by a message queue. The public operations mostly just
 * push messages, and Task takes a step: it deals with waits and fades at the head of the queue,
 * then lets the current state act on the oldest message. An open leads from READY through FOPEN to
 * STOP, where a play message starts the sound; a close leads through FCLOSE back to READY once the
 * sound is gone. Fade parameters travel in a second queue that has to stay in step with the fade
 * messages. CreateStream comes first, as an open is handled only in READY.
 */
#include "sound/stream/snd_stream.hpp"

#include "port/debug.hpp"
#include "port/file.hpp"
#include "sound/native/sd_sound_system.hpp"
#include "sound/se/audio_cfg_info.hpp"

namespace kx {

using enum SndMessage;

namespace {

float BaseFps() { return static_cast<float>(snd_strm::BASE_FPS()); }

}  // namespace

bool CSndStream::CreateStream(const BytePtr& buff_org, int /*size*/, int mixer_id) {
    // Init replaces the whole object, so the mixer id and the buffer layout have to be set after
    // it.
    Init();
    MixID = mixer_id;
    LayOut(buff_org);
    m_Status = STATUS::READY;
    return true;
}

void CSndStream::DeleteStream() {
    // With a fade to finish, a close and an exit are queued behind it. A READY stream has no piece
    // open and queues only the exit.
    if (!m_NotDeleteDuringFade) return Init();
    // A stream that cannot queue its exit would keep its handle for ever.
    if (!(isStatusReady() || Close()) || !Exit()) Init();
}

int CSndStream::Open(std::string_view file_name, bool loop) {
    // The length is counted in UTF-16 units: 255 pass, 256 do not.
    if (engine::ToUtf16(file_name).size() >= NAME_LEN || !engine::Contains(file_name, ".")) return 0;
    if (isStatusReady() && m_MesQue.Oldest() == MES_OPEN) return 0;
    m_pFileName = file_name;
    m_blLoopOpen = loop;
    return Queue(MES_OPEN, "MES_OPEN ");
}

bool CSndStream::Close() { return Queue(MES_CLOSE, "MES_CLOSE "); }
bool CSndStream::Exit() { return Queue(MES_EXIT, "MES_EXIT "); }
bool CSndStream::Play() { return Queue(MES_PLAY, "MES_PLAY "); }
bool CSndStream::Stop() { return Queue(MES_STOP, "MES_STOP "); }
bool CSndStream::Cueing() { return Queue(MES_CUEING, "MES_CUEING "); }

bool CSndStream::Wait(float time) {
    m_WaitTime = time;
    return Queue(MES_WAIT, "MES_WAIT ");
}

bool CSndStream::FadeIn(float sec, float delay, float target, float start) {
    return QueueFade(MES_FADE_IN, {sec, start, target, delay}, "MES_FADE_IN ");
}

bool CSndStream::FadeOut(float sec, float delay, float target, float start) {
    return QueueFade(MES_FADE_OUT, {sec, start, target, delay}, "MES_FADE_OUT ");
}

bool CSndStream::SeekStream(const snd_strm::POSITION_INFO& info) {
    m_PosInfo = info;
    return PushMessage(MES_SEEK);
}

// With SoundBgmMeOff the message is discarded but reported as queued, so callers carry on as
// usual.
bool CSndStream::PushMessage(MESSAGE mes) { return DebugDefs::SoundBgmMeOff || m_MesQue.Push(mes); }

bool CSndStream::Queue(MESSAGE message, std::string_view logText) {
    DebugDefs::SoundLogWarning(logText, m_pFileName);
    return PushMessage(message);
}

bool CSndStream::QueueFade(MESSAGE message, const FADE_INFO& fade, std::string_view logText) {
    StaticQueue<FADE_INFO> fades = m_FadeInfoQue;  // the request and its message go in together or not at all
    // One step is the shortest fade: at 15 frames per second, less than about 0.067 seconds is
    // refused. The negated comparison refuses NaN as well. The fade goes into a copy of the queue,
    // which replaces the member only after the message found room too.
    if (!(fade.time >= 1.0f / BaseFps()) || !fades.Push(fade) || !m_MesQue.Push(message)) return false;
    m_FadeInfoQue = std::move(fades);
    DebugDefs::SoundLogWarning(logText, m_pFileName);
    return true;
}

bool CSndStream::Task(int hdl) {
    if (isStatusExit() || !TakeWaitAndFades()) return true;
    const MESSAGE message = m_MesQue.Oldest();
    const bool messagesWait = m_Status == STATUS::FOPEN || m_Status == STATUS::FCLOSE;
    // While a file loads or a sound is stopping, the exit stays in the queue, as those two states
    // take no messages. Afterwards Init drops the piece and the handle is freed.
    if (message == MES_EXIT && !messagesWait) {
        Init();
        m_Status = STATUS::READY;
        snd_strm::FreeHandle(hdl);
        return true;
    }

    bool sounds = false;
    bool finished = true;
    switch (m_Status) {
        case STATUS::READY: message == MES_OPEN ? StartLoad() : HandleCommon(); break;
        case STATUS::FOPEN: CheckLoad(); break;
        case STATUS::FCLOSE: StreamClose(false); break;
        case STATUS::PLAY: sounds = StepPlaying(); break;
        case STATUS::STOP: finished = StepStopped(); break;
        default: HandleCommon(); break;
    }
    // The fade moves before Sound is called, so the volume passed on is the one of this step.
    StepFade();
    // The end of the piece is not announced while a fade holds the queue, which would only fill up.
    if (sounds && !m_piece->Sound(VolL, m_NowFadeVol) && message != MES_FADE_WAIT) Stop();
    return finished;
}

/// Handles what does not depend on the state. False while a wait freezes the stream.
bool CSndStream::TakeWaitAndFades() {
    if (m_MesQue.isEmpty()) return true;
    DebugDefs::SoundLog("mes:", m_MesQue.Oldest(),
                        "  name:", m_piece ? m_piece->m_AudioInfo->name.c_str() : "hogehoge");
    if (m_MesQue.Oldest() == MES_WAIT) {
        if (!snd_strm::Wait(m_WaitTime)) return false;
        m_MesQue.Take();
    }
    // Looks at the new head of the queue, so a wait that has just ended and the fade behind it go
    // in one step.
    if (m_MesQue.Oldest() == MES_FADE_IN || m_MesQue.Oldest() == MES_FADE_OUT) {
        BeginFade(m_MesQue.Oldest() == MES_FADE_IN ? STATUS::FADE_IN : STATUS::FADE_OUT);
        m_MesQue.Take();
    }
    if (m_MesQue.Oldest() == MES_FADE_RESET) {
        fade_reset();
        m_MesQue.Take();
    }
    return true;
}

void CSndStream::BeginFade(STATUS direction) {
    if (!m_FadeInfoQue.Pop(m_ActFadeInfo)) return;
    // A negative start keeps the current volume. It is written back to the request because
    // StepFade computes its step from it.
    if (m_ActFadeInfo.start >= 0.0f) m_NowFadeVol = m_ActFadeInfo.start;
    m_ActFadeInfo.start = m_NowFadeVol;
    m_FadeStatus = direction;
}

void CSndStream::StepFade() {
    if (m_FadeStatus == STATUS::FADE_NONE) return;
    FADE_INFO& fade = m_ActFadeInfo;
    const bool rising = m_FadeStatus == STATUS::FADE_IN;
    // The step is constant: from 1 to 0 in 2 seconds at 15 frames per second it is -1 / 2 / 15,
    // about -0.033, which takes some 30 steps.
    const float step = (fade.target_vol - fade.start) / fade.time / BaseFps();
    // A step of zero or in the wrong direction is not run; the reset puts the volume back to 1.
    if (!(rising ? step > 0.0f : step < 0.0f)) return fade_reset();
    // The step that uses up the delay also moves the volume. A delay of 0.01 at 15 frames per
    // second is therefore over at once.
    if (fade.delay > 0.0f) {
        fade.delay -= 1.0f / BaseFps();
        if (fade.delay >= 0.0f) return;
        fade.delay = 0.0f;
    }
    m_NowFadeVol += step;
    if (rising ? m_NowFadeVol >= fade.target_vol : m_NowFadeVol <= fade.target_vol) {
        m_NowFadeVol = fade.target_vol;
        m_FadeStatus = STATUS::FADE_NONE;
    }
}

// Also withdraws the permission to outlive a deletion, so the next DeleteStream releases the piece
// immediately.
void CSndStream::fade_reset() {
    m_FadeStatus = STATUS::FADE_NONE;
    m_NowFadeVol = 1.0f;
    m_NotDeleteDuringFade = false;
}

// The message is taken even if the piece cannot be opened; the stream then stays READY and does
// not try again.
void CSndStream::StartLoad() {
    m_MesQue.Take();
    m_piece = StreamPiece::Open(m_pFileName, m_blLoopOpen);
    if (m_piece) m_Status = STATUS::FOPEN;
}

void CSndStream::CheckLoad() {
    const StreamPiece::Load load = m_piece->CheckLoad();
    if (load == StreamPiece::Load::Failed) return StreamClose(true);
    // Messages sent during loading are still queued, so a play sent right after the open takes
    // effect from STOP.
    if (load == StreamPiece::Load::Done) {
        ClearDecodeBuff();
        m_Status = STATUS::STOP;
    }
}

/// Whether the stream plays on.
bool CSndStream::StepPlaying() {
    const MESSAGE message = m_MesQue.Oldest();
    // The message stays at the head until the fade is over, which holds back everything queued
    // behind it, such as a close.
    if (message == MES_FADE_WAIT && m_FadeStatus != STATUS::FADE_NONE) return true;
    if (message == MES_STOP) {
        m_piece->Pause();
        m_Status = STATUS::STOP;
    }
    HandleCommon();
    return m_Status == STATUS::PLAY;
}

/// False after a cueing, which takes no frame.
bool CSndStream::StepStopped() {
    const MESSAGE message = m_MesQue.Oldest();
    if (message == MES_PLAY) {
        m_piece->m_Unplayed = true;
        m_Status = STATUS::PLAY;
    }
    // Only a rewind that succeeded asks for another step in the same frame, so that a following
    // play need not wait for the next one.
    const bool cued = message == MES_CUEING && m_piece->Rewind();
    HandleCommon();
    return !cued;
}

// Takes the oldest message whatever it is, which is how messages that do not fit the state get
// dropped. Only a close has a further effect: a piece that sounds is stopped first and released
// from FCLOSE.
void CSndStream::HandleCommon() {
    const MESSAGE message = m_MesQue.Oldest();
    m_MesQue.Take();
    if (message == MES_FADE_IN || message == MES_FADE_OUT) {
        // The second of two fades in a row is dropped; its request must not be taken for a later fade's.
        FADE_INFO dropped;
        m_FadeInfoQue.Pop(dropped);
    }
    if (message != MES_CLOSE) return;
    if (!HasSound()) return StreamClose(false);
    m_piece->Stop();
    m_Status = STATUS::FCLOSE;
}

void CSndStream::StreamClose(bool forceExit) {
    // Task repeats this call in FCLOSE until the sound is gone.
    if (!forceExit && HasSound()) return;
    m_piece.reset();
    m_Status = STATUS::READY;
}

STRM_STAT CSndStream::GetStreamStatus() const {
    switch (m_Status) {
        case STATUS::READY: return STRM_STAT::IDLE;
        case STATUS::FOPEN:
        case STATUS::FCLOSE:
        case STATUS::INIT: return STRM_STAT::BUSY;
        case STATUS::PLAY: return STRM_STAT::PLAY;
        case STATUS::STOP: return STRM_STAT::STOP;
        case STATUS::EXIT: return STRM_STAT::DEL;
        default: return STRM_STAT::ERR;
    }
}

int CSndStream::soundID() const { return m_piece ? m_piece->m_AudioInfo->soundID : SdSoundSystem::INVALID_SOUND_ID; }
int CSndStream::GetPlayTime() const { return SdSoundSystem::GetPlayTime(soundID()); }
int CSndStream::GetElapsedPlaybackTime() const { return SdSoundSystem::GetElapsedPlaybackTime(soundID()); }

bool CSndStream::IsExist(std::string_view filePath) const {
    // The folder of the path is ignored.
    return HasSound() && m_piece->m_AudioInfo->name == file::GetFileName(filePath);
}

void CSndStream::GetPositionInfo(snd_strm::POSITION_INFO& info) const {
    // LayOut creates the head, so a stream that was never created, or was reset by Init, gives a
    // cleared info.
    if (!m_pHead) return info.Init();
    info.PauseBlock = m_pHead->PauseBlock;
}

void CSndStream::SetVolume(float vl, float vr) {
    VolL = vl;
    VolR = vr;
}

void CSndStream::SetDefVol(float def_vol) {
    ChangeDefVolFlag = true;
    ChangeDefVol = def_vol;
}

}  // namespace kx
