// Music, voices, jingles and the sound of the surroundings.
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "event/commands/command_set.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "save/savedata.hpp"
#include "sound/front/drama_message_manager.hpp"
#include "sound/front/kx_sound.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

// The two rates in which commands count their frames.
constexpr float kGameFrames = 30.0f, kVideoFields = 59.94f;

// The first argument of _SAVE_BGM and _SAVE_BGM_MCLOAD: 0 stores a value and 1 reads it back.
enum { kStore, kFetch };

CDramaMessageManager& Voices() { return *mData().mEventStreamMan; }

// Writes a number, 1 or 0, rather than a bool.
void WriteFlag(ScriptCall& call, bool flag) { call.Write(flag ? 1 : 0); }

/// The number between the last two of the separators "_" and ".", as in "BG_012.mwv"; -1 if there is none.
int MusicNumberOf(std::string_view file) {
    // In "BG_012.mwv" the last separator is the dot; cutting there leaves "BG_012", and dropping
    // what stands up to the "_" leaves "012", so 12. In "12.mwv" no separator is left after the
    // cut, npos + 1 wraps to 0 and the whole "12" is kept. "BG_012" without an ending is cut at
    // the "_" and gives -1.
    const std::size_t end = file.find_last_of("_.");
    if (end == file.npos) return -1;
    std::string_view digits = file.substr(0, end);
    digits.remove_prefix(digits.find_last_of("_.") + 1);
    return engine::ParseInt(digits).value_or(-1);
}

/// False when the number is negative or loaded already.
bool LoadMusic(ScriptCall& call, int no) {
    kxCScene& scene = EventScene(call);
    // The load is tried only if the check passes, and a load that returns 0 also counts as a
    // failure.
    return scene.CheckLoadBGMTrue(no) && scene.LoadBGMPackTrue(no, {}, false) != 0;
}

// Music.

void _LOAD_BGM(ScriptCall& call) { LoadMusic(call, call.Int()); }

void _LOAD_BGM_PACK(ScriptCall& call) {
    const int no = call.Int();
    // _LOAD_BGM ignores a refused load; here it is an error, and that includes music that is
    // loaded already.
    if (!LoadMusic(call, no)) call.Fail(" CheckLoadBGMTrue( bgm_no) fail bgm_no={}", no);
}

void _LOAD_BGM_THREAD(ScriptCall& call) {
    // The translation thread is started only when this call really loaded something.
    if (LoadMusic(call, call.Int())) kx_sound::InitSoundTranslateThread();
}

void _STREAM_OPEN3(ScriptCall& call) {
    call.RequireArgc({3});
    // The first argument is the place for the answer, so it is passed over, the file name is taken
    // from the third, and Seek(0) goes back to write the number into the first. When nothing was
    // loaded, the script's variable keeps its old value.
    call.Skip();
    const int no = MusicNumberOf(std::get<std::string>(call.Read<int, std::string>()));
    call.Seek(0);
    if (LoadMusic(call, no)) call.Write(no);
}

void _PLAY_BGM(ScriptCall& call) {
    call.RequireArgc({1, 2});
    const int no = call.Int();
    EventScene(call).PlayBGM(no, call.ReadOr(-1));
}

void _STREAM_PLAY3(ScriptCall& call) {
    // Tells _GET_MES_VOICE that a voice is running; _STREAM_STOP3 takes it back. Apart from this
    // flag the two commands are plain _PLAY_BGM and _STOP_BGM.
    mData().mEvInfo.voice = true;
    _PLAY_BGM(call);
}

void _PLAY_BGM_VFWAIT(ScriptCall& call) {
    const auto [rate, no, volume, wait] = call.Read<float, int, int, int>();
    EventScene(call).PlayBGMVfWait(rate, no, volume, wait);
}

void _CANCEL_PLAY_BGM_WAIT(ScriptCall& call) { EventScene(call).CancelPlayBGMWait(); }
void _STOP_BGM(ScriptCall& call) { EventScene(call).StopBGM(); }

void _STREAM_STOP3(ScriptCall& call) {
    mData().mEvInfo.voice = false;
    _STOP_BGM(call);
}

void _PAUSE_BGM(ScriptCall& call) { EventScene(call).PauseBGM(); }
void _REPLAY_BGM(ScriptCall& call) { EventScene(call).RePlayBGM(); }

void _FADE_IN_BGM(ScriptCall& call) {
    call.RequireArgc({1, 2});
    // The two forms differ in more than length: one argument goes to FadeInBGM as it is, while two
    // ask for a recovery over game frames, 45 of them making 1.5 seconds.
    if (call.argc == 1) return EventScene(call).FadeInBGM(call.Int());
    const auto [direct, frames] = call.Read<int, float>();
    EventScene(call).FadeRecoverBGM(direct != 0, frames / kGameFrames);
}

void _FADE_OUT_BGM(ScriptCall& call) {
    call.RequireArgc({1, 2});
    // As with fading in, the single number is passed on unconverted. With two, the target volume
    // comes first and the frames are turned into seconds.
    if (call.argc == 1) return EventScene(call).FadeOutBGM(call.Int());
    const auto [target, frames] = call.Read<float, float>();
    EventScene(call).FadeSetBGM(target, frames / kGameFrames);
}

void _STREAM_FADE_VOL(ScriptCall& call) {
    call.Skip();
    const auto [target, frames] = call.Read<float, float>();
    // Counts video fields rather than game frames: 120 here last about 2 seconds, where
    // _FADE_OUT_BGM would make 4 of them.
    EventScene(call).FadeSetBGM(target, frames / kVideoFields);
}

void _SET_BGM_VOL(ScriptCall& call) {
    kxCScene& scene = EventScene(call);
    if (!call.IsInt() && !call.IsFloat()) call.Fail(" GetStackType() wrong type ");
    // A whole number is the new volume, a fraction scales the present one: at volume 100, 0.5
    // gives 50, while an integer 1 sets the volume to 1.
    scene.SetVolBGM(call.IsInt() ? call.Int() : engine::ToInt(call.Float() * static_cast<float>(scene.GetVolBGM())));
}

void _GET_BGM_NO(ScriptCall& call) { call.Write(EventScene(call).GetBgmNo()); }
void _GET_MASTER_VOL(ScriptCall& call) { call.Write(EventScene(call).GetMasterVolBGM()); }
void _SET_MASTER_VOL(ScriptCall& call) { EventScene(call).SetMasterVolBGM(call.Float()); }

void _SET_BGM_SOUND_ID(ScriptCall& call) {
    const auto [id, no] = call.Read<int, int>();
    EventScene(call).SetBgmSndIDTrue(SND_ID(id), no);
}

void _SET_EVENT_BGM_MODE(ScriptCall& call) {
    if (call.Int() == 0) return EventScene(call).CancelEventBgmMode();
    // The second argument is optional and counts as 1.0 when it is left out.
    EventScene(call).SetEventBgmMode(true, call.argc == 2 ? call.Float() : 1.0f);
}

void _GET_BGM_TIME(ScriptCall& call) {
    enum { kHoldsFile, kPlayTime, kElapsedTime };
    kxCScene& scene = EventScene(call);
    switch (const int kind = call.Int()) {
        // Takes a file name instead of a number; a name without a number in it asks about -1.
        case kHoldsFile: return WriteFlag(call, scene.IsFieldBGMExist(MusicNumberOf(call.String())));
        case kPlayTime: return call.Write(scene.GetBGMPlayTime());
        case kElapsedTime: return call.Write(scene.GetBGMElapsedPlaybackTime());
        default: call.Fail(" Invalid kind[{}]", kind);
    }
}

void _STRM_BGM_UTIL(ScriptCall& call) {
    // Scripts pass these numbers. There is no 5, which is why kOpen is set to 6, and an unknown
    // kind is ignored here, where _GET_BGM_TIME fails.
    enum { kClose, kReopenAndPlay, kCloseAndWait, kWait, kReopen, kOpen = 6, kIsReady };
    kxCScene& scene = EventScene(call);
    switch (const int kind = call.Int()) {
        case kClose: scene.GetActiveBGMStream()->Close(); break;
        case kReopenAndPlay:
        // Both kinds open the stream of the current music again; only kind 1 asks for it to play
        // as well.
        case kReopen: scene.OpenStreamBGM(scene.GetBgmNo(), kind == kReopenAndPlay, true); break;
        case kCloseAndWait: scene.CloseStreamBGM(eSTRM_SYNC_MODE::STRM_SYNC_WAIT, true); break;
        case kWait: scene.SyncStreamBGM(eSTRM_SYNC_MODE::STRM_SYNC_WAIT); break;
        case kOpen: {
            const auto [no, loop] = call.Read<int, int>();
            scene.OpenStreamBGM(no, loop != 0);
            break;
        }
        // Ready means that the stream's status is STOP, so a stream that is playing answers 0.
        case kIsReady: WriteFlag(call, scene.GetStreamStatusBGM() == STRM_STAT::STOP); break;
        default: break;
    }
}

void _BGM_LOAD_CANCEL(ScriptCall& call) { EventScene(call).BgmLoadCancel(); }
void _BGM_LOAD_ENABLE(ScriptCall& call) { EventScene(call).BgmLoadEnable(); }
void _BGM_PLAY_CANCEL(ScriptCall& call) { EventScene(call).BgmPlayCancel(); }
void _BGM_PLAY_ENABLE(ScriptCall& call) { EventScene(call).BgmPlayEnable(); }

void _BGM_PALY_CANCEL(ScriptCall& call) {
    // The cancelling has already taken effect when the error is raised; _BGM_PALY_ENABLE does the
    // same with enabling.
    _BGM_PLAY_CANCEL(call);
    call.Fail(" use realy?");
}

void _BGM_PALY_ENABLE(ScriptCall& call) {
    _BGM_PLAY_ENABLE(call);
    call.Fail(" use realy?");
}

void _SAVE_BGM(ScriptCall& call) {
    const int kind = call.Int();
    // Storing reads a second argument, fetching writes to it, and other kinds do nothing.
    if (kind == kStore) savedata::SetSaveDataBgmNo(call.Int());
    if (kind == kFetch) call.Write(savedata::GetSaveDataBgmNo());
}

void _SAVE_BGM_MCLOAD(ScriptCall& call) {
    const int kind = call.Int();
    if (kind == kStore) savedata::SetSaveDataBgmMcLoad(call.Int() != 0);
    if (kind == kFetch) WriteFlag(call, savedata::GetSaveDataBgmMcLoad());
}

void _LOAD_BATTLE_BGM(ScriptCall& call) {
    const auto [slot, no] = call.Read<int, int>();
    // The slot is given its music before it is made the active one.
    EventScene(call).AssignBtlBgm(slot, no, {});
    EventScene(call).ChangeActiveBtlBgm(slot);
}

void _BTLBGM_LOAD_CANCEL(ScriptCall& call) {
    const int kind = call.Int();
    if (kind == 0) EventScene(call).BtlBgmLoadCancel();
    // Kind 1 takes back what kind 0 has set.
    if (kind == 1) EventScene(call).CancelBtlBgmLoadCancel();
}

// Voices.

void _STREAM_GET_STATUS3(ScriptCall& call) { call.Write(Voices().GetStatus(call.Int())); }

void _STREAM_GET_STATUS(ScriptCall& call) {
    enum { kAllDeletable, kAnyUsed, kDeletable, kStatus, kAllIdle };
    switch (call.Int()) {
        case kAllDeletable: return WriteFlag(call, Voices().IsEnableDelete());
        case kAnyUsed: return WriteFlag(call, Voices().IsUsed());
        case kDeletable: return WriteFlag(call, Voices().IsEnableDelete(call.Int()));
        // The kind has been read by now, so the handle is the next argument, just where
        // _STREAM_GET_STATUS3 expects it.
        case kStatus: return _STREAM_GET_STATUS3(call);
        // Fills two result places: whether the voices are idle, and what the handle search
        // returns.
        case kAllIdle: return call.Write(Voices().IsWaitIdel() ? 1 : 0, Voices().SearchUseHandleNum());
        default: call.Fail("Invalid stack type");
    }
}

void _STREAM_CLOSE(ScriptCall& call) {
    const int handle = call.Int();
    // A negative handle means the whole manager rather than a single voice.
    handle < 0 ? Voices().Close() : Voices().Close(handle);
}

void _STREAM_SILENT_CHECK(ScriptCall& call) {
    call.RequireArgc({1, 2});
    // The last argument is the place for the answer, so only two arguments include a handle; with
    // one, the level is asked for without naming a voice.
    const int level = call.argc == 2 ? Voices().GetNowVoiceLevel(call.Int()) : Voices().GetNowVoiceLevel();
    // Answers 1 while the voice is above the threshold, so 1 means sound and not silence. A level
    // equal to the threshold gives 0.
    WriteFlag(call, mData().mPakuShikiiLevel < level);
}

void _STREAM_ETC(ScriptCall& call) {
    switch (call.Int()) {
        case 0:
        case 1: return;
        case 2: return call.Write(0, 0, 0);
        // Passes over one argument before writing, so the 0 goes into the one after it.
        case 3: call.Skip(); return call.Write(0);
        default: call.Fail("Invalid arg value");
    }
}

/// Nothing is played, but the forms that end in a result report success.
void _STREAM_PLAY(ScriptCall& call) {
    if (!call.IsInt() && !call.IsString()) call.Fail("Invalid stack type[{}]", ToString(call.Type()));
    if (call.argc != 2 && call.argc != 4 && call.argc != 5) return;
    // The result has the last place: with 4 arguments, index 3. Other lengths have returned above
    // without an answer.
    call.Seek(call.argc - 1);
    call.Write(1);
}

void FailUnused(ScriptCall& call) { call.Fail(" not use at console"); }
void _CD_SEEK(ScriptCall& call) { call.Fail(" sceCdSeek() isnot exist"); }

// Jingles.

void _SND_ME_UTIL(ScriptCall& call) {
    // The numbers scripts pass for jingles, 0 to 9. Each kind reads its own arguments, and an
    // unknown one is ignored.
    enum { kOpen, kPlayBlocking, kClose, kSync, kIsReady, kIsPlaying, kIsIdle, kFade, kSetTiming, kPlay };
    switch (const int kind = call.Int()) {
        case kOpen: {
            const int no = call.Int();
            return kx_sound::OpenStreamingMe(no, call.ReadOr(0) != 0);
        }
        case kPlayBlocking:
        // Kinds 1 and 9 make the same call and differ only in the flag, which is true for 1.
        case kPlay: return kx_sound::PlayStreamingMe(kind == kPlayBlocking);
        case kClose: return kx_sound::CloseStreamingMe();
        case kSync: return WriteFlag(call, kx_sound::SyncStreamingMe(call.Read<eSTRM_SYNC_MODE>()));
        case kIsReady: return WriteFlag(call, kx_sound::IsOpenStreamingMe());
        case kIsPlaying: return WriteFlag(call, kx_sound::IsNowPlayingStreamingMe());
        case kIsIdle: return WriteFlag(call, kx_sound::IsEnableStreamingMe());
        case kFade: {
            const auto [target, seconds] = call.Read<float, float>();
            // The duration is handed on as given, without the division by a frame rate that the
            // music fades make.
            return kx_sound::FadeStreaminMe(target, seconds);
        }
        case kSetTiming: return kx_sound::SetTimingStreaminMe(call.Float());
        default: return;
    }
}

// The surroundings.

void _PLAY_ENV_BGM(ScriptCall& call) {
    constexpr int kByTimeOfDay = -1;
    kxCScene& scene = EventScene(call);
    const int no = call.Int();
    // Stopped before the arguments are checked further, so the old sound ends even if the count
    // then turns out to be wrong.
    scene.StopEnvBGM();
    // -1 hands the choice of sound over to the scene at full volume; a volume given along with it
    // is not read.
    if (no == kByTimeOfDay) {
        scene.AutoChangeEnvBGM(1);
        return scene.SetEnvBGMVol(1.0f);
    }
    if (call.argc != 1 && call.argc != 2) call.Fail(" Invalid arg num[{}]", call.argc);
    // The fraction is cut off, so 0.8 becomes 0 and 1.5 becomes 1. _SND_SET_ENV_VOL passes its
    // value on uncut.
    scene.SetEnvBGMVol(std::trunc(call.ReadOr(1.0f)));
    scene.PlayEnvBGM(no, 1.0f);
}

void _STOP_ENV_BGM(ScriptCall& call) { EventScene(call).StopEnvBGM(); }
void _SND_SET_ENV_VOL(ScriptCall& call) { EventScene(call).SetEnvBGMVol(call.Float()); }
void _AUTO_CHANGE_ENV(ScriptCall& call) { EventScene(call).AutoChangeEnvBGM(call.Int()); }

// The ports' volumes.

void _SOUND_PORT_VOL(ScriptCall& call) {
    const auto [port, target] = call.Read<int, float>();
    const float frames = call.ReadOr(0.0f);
    // A negative target is a request to give up the event's control of the port, and the frames
    // are then not used.
    if (target < 0.0f) return EventScene(call).ResetEventCtrlSnd(port);
    // Frames are video fields here; when they are left out the fade takes 0 seconds.
    EventScene(call).SetEventCtrlSndFade(port, target, frames / kVideoFields);
}

void _VOL_FADE(ScriptCall& call) {
    // Both times are already in seconds. Kind 0 fades in and 1 fades out, with the same four
    // values; other kinds do nothing.
    const auto [kind, port, seconds, delay, target, start] = call.Read<int, int, float, float, float, float>();
    if (kind == 0) EventScene(call).SndCtrlFadeIn(port, seconds, delay, target, start);
    if (kind == 1) EventScene(call).SndCtrlFadeOut(port, seconds, delay, target, start);
}

void _CANCEL_SNDCTRL_RESET(ScriptCall& call) { EventScene(call).EventCtrlSndResetCancel(); }
void _SOUND_STEP_THREAD(ScriptCall& call) { mloop::SoundStepThreadEnable(call.Int() != 0); }

/// What a menu has left behind.
void _GET_MENU_END_VOL(ScriptCall& call) {
    const auto& values = kx_menu::GetCmdArgInfo().endvol;
    // Each argument is a place for a result, so there may be no more of them than values; fewer
    // get just the first ones.
    if (call.argc > engine::Count(values)) call.FailArgc();
    for (int i = 0; i < call.argc; ++i) call.Write(values[i]);
}

// The last rows have no handler of their own: five retired stream commands share FailUnused, and
// INIT_STREAM_STACK is accepted without effect.
constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND(LOAD_BGM),
    KX_EVENT_COMMAND(LOAD_BGM_PACK),
    KX_EVENT_COMMAND(LOAD_BGM_THREAD),
    KX_EVENT_COMMAND(STREAM_OPEN3),
    KX_EVENT_COMMAND(PLAY_BGM),
    KX_EVENT_COMMAND(STREAM_PLAY3),
    KX_EVENT_COMMAND(PLAY_BGM_VFWAIT),
    KX_EVENT_COMMAND(CANCEL_PLAY_BGM_WAIT),
    KX_EVENT_COMMAND(STOP_BGM),
    KX_EVENT_COMMAND(STREAM_STOP3),
    KX_EVENT_COMMAND(PAUSE_BGM),
    KX_EVENT_COMMAND(REPLAY_BGM),
    KX_EVENT_COMMAND(FADE_IN_BGM),
    KX_EVENT_COMMAND(FADE_OUT_BGM),
    KX_EVENT_COMMAND(STREAM_FADE_VOL),
    KX_EVENT_COMMAND(SET_BGM_VOL),
    KX_EVENT_COMMAND(GET_BGM_NO),
    KX_EVENT_COMMAND(GET_MASTER_VOL),
    KX_EVENT_COMMAND(SET_MASTER_VOL),
    KX_EVENT_COMMAND(SET_BGM_SOUND_ID),
    KX_EVENT_COMMAND(SET_EVENT_BGM_MODE),
    KX_EVENT_COMMAND(GET_BGM_TIME),
    KX_EVENT_COMMAND(STRM_BGM_UTIL),
    KX_EVENT_COMMAND(BGM_LOAD_CANCEL),
    KX_EVENT_COMMAND(BGM_LOAD_ENABLE),
    KX_EVENT_COMMAND(BGM_PLAY_CANCEL),
    KX_EVENT_COMMAND(BGM_PLAY_ENABLE),
    KX_EVENT_COMMAND(BGM_PALY_CANCEL),
    KX_EVENT_COMMAND(BGM_PALY_ENABLE),
    KX_EVENT_COMMAND(SAVE_BGM),
    KX_EVENT_COMMAND(SAVE_BGM_MCLOAD),
    KX_EVENT_COMMAND(LOAD_BATTLE_BGM),
    KX_EVENT_COMMAND(BTLBGM_LOAD_CANCEL),
    KX_EVENT_COMMAND(STREAM_GET_STATUS3),
    KX_EVENT_COMMAND(STREAM_GET_STATUS),
    KX_EVENT_COMMAND(STREAM_CLOSE),
    KX_EVENT_COMMAND(STREAM_SILENT_CHECK),
    KX_EVENT_COMMAND(STREAM_ETC),
    KX_EVENT_COMMAND(STREAM_PLAY),
    KX_EVENT_COMMAND(CD_SEEK),
    KX_EVENT_COMMAND(SND_ME_UTIL),
    KX_EVENT_COMMAND(PLAY_ENV_BGM),
    KX_EVENT_COMMAND(STOP_ENV_BGM),
    KX_EVENT_COMMAND(SND_SET_ENV_VOL),
    KX_EVENT_COMMAND(AUTO_CHANGE_ENV),
    KX_EVENT_COMMAND(SOUND_PORT_VOL),
    KX_EVENT_COMMAND(VOL_FADE),
    KX_EVENT_COMMAND(CANCEL_SNDCTRL_RESET),
    KX_EVENT_COMMAND(SOUND_STEP_THREAD),
    KX_EVENT_COMMAND(GET_MENU_END_VOL),
    KX_EVENT_COMMAND_AS(INIT_STREAM_STACK, DoNothing),
    KX_EVENT_COMMAND_AS(STREAM_OPEN, FailUnused),
    KX_EVENT_COMMAND_AS(STREAM_STOP, FailUnused),
    KX_EVENT_COMMAND_AS(STREAM_STANDBY, FailUnused),
    KX_EVENT_COMMAND_AS(STREAM_OPEN_CHECK, FailUnused),
    KX_EVENT_COMMAND_AS(STREAM_OPEN2, FailUnused),
    KX_EVENT_COMMAND_AS(SND_PAUSE_BGM, FailNotAvailable),
    KX_EVENT_COMMAND_AS(GET_ACTIVE_BGM_STATUS, FailNotAvailable),
    KX_EVENT_COMMAND_AS(SET_ACTIVE_BGM_STATUS, FailNotAvailable),
    KX_EVENT_COMMAND_AS(GET_BGM_STATUS_NOW_NO, FailNotAvailable),
    KX_EVENT_COMMAND_AS(SOUND_ALL_STOP, FailNotAvailable),
};

}  // namespace

CommandRows MusicCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode
