// Banks of sound effects, and playing them.
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "event/commands/command_set.hpp"
#include "event/commands/file_read.hpp"
#include "port/file_request.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/se/snd_mngr_inert.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

/// Not a port: the pack becomes the scene's set of jingles, in the port SP.
constexpr int kJingleSet = 100;
// The system effect number that _SYS_SE_PLAY accepts without playing anything.
constexpr int kSilentSystemEffect = 3;

// A single effect is named by its bank and by its number within that bank.
struct Effect {
    SND_ID bank;
    int no;
};

// Takes the next two arguments, so commands call it before they read anything else. The bank
// arrives as the integer that WriteId gave to the script and is turned back into an id here.
Effect ReadEffect(ScriptCall& call) {
    const auto [bank, no] = call.Read<int, int>();
    return {SND_ID(bank), no};
}

// Gives the script the raw value of the id as an integer, the form that ReadEffect expects back.
void WriteId(ScriptCall& call, SND_ID id) { call.Write(static_cast<int>(id.val)); }

// 100 becomes the port SP and any other number is cast as it stands: 100 gives SP, 2 gives the
// port of value 2. The range is not checked here, so a command that uses the port as an index
// checks it itself.
SND_PORT PortOf(int number) { return number == kJingleSet ? SND_PORT::SP : static_cast<SND_PORT>(number); }

/// A pack by its path or by the number of a sound data set; none for a number that no set has.
std::optional<std::string> ReadPack(ScriptCall& call) {
    // The type of the next argument decides, and one argument is used up either way. Both callers
    // have already turned away anything but an integer or a string.
    return call.IsString() ? call.String() : kxCScene::GetDefEventSeFile(call.Int());
}

// Ports and banks.

void _SND_INIT_PORT(ScriptCall& call) { snd_mngr::sndInitPort(call.Read<SND_PORT>()); }
void _SND_DELETE_PORT(ScriptCall& call) { snd_mngr::sndDeletePort(call.Read<SND_PORT>()); }

// Two arguments are the pack and the place for the id; three put a port number in front. The id is
// also kept in mEvInfo, by port and as the last one loaded, where _GET_SND_ID and
// _GET_EVENT_INFO_SNDID find it.
void _SND_LOAD_SOUND(ScriptCall& call) {
    call.RequireArgc({2, 3});
    ED_EVENT_INFO& info = mData().mEvInfo;
    // The number is kept beside the port because PortOf loses the difference between 100 and the
    // number of SP itself. Only 100 loads the pack as jingles; the other takes the ordinary way
    // through sndLoadSound.
    const int number = call.argc == 3 ? call.Int() : static_cast<int>(SND_PORT::EVENT);
    const SND_PORT port = PortOf(number);
    // Checked ahead of the file wait, so that the store at the end has a valid place in snd_id.
    if (!engine::HasIndex(info.snd_id, port)) call.Fail("Invalid port[{}]", number);
    if (!call.IsInt() && !call.IsString()) call.Fail("Invalid stack type[{}]", ToString(call.Type()));
    const auto path = ReadPack(call);
    if (!path) call.Fail("Invalid Def event SE file");
    // Until the pack is ready the command leaves here, with no bank loaded and no result written.
    if (!ReadyFileRead(*path, call.retry)) return;

    // A pack whose buffer is null is no failure for the script: this value stays, is written as
    // the result and is stored like any other id.
    SND_ID id = snd_def::SND_ERROR;
    if (const FileBytePtr pack = GetLoadBGBuff(*path); !pack.isNull() && number == kJingleSet) {
        EventScene(call).LoadSeMePack(pack, mData().mBuffEventSnd2.get(), port);
        id = EventScene(call).GetSeMeID();
    } else if (!pack.isNull()) {
        id = snd_mngr::sndLoadSound(port, pack);
    }
    WriteId(call, id);
    // The id replaces the port's earlier one even when it is SND_ERROR.
    engine::At(info.snd_id, port) = info.snd_id_last = id;
}

// The first half of a load that is finished by _LOAD_SOUND_SYNC: it starts the work and gives the
// script no result. One argument is the pack, for the port EVENT; two put a port number in front.
// Here 100 only selects the port SP, with no special way for jingles.
void _LOAD_SOUND_THREAD(ScriptCall& call) {
    if (call.argc != 1 && call.argc != 2) call.Fail(" argc= {}", call.argc);
    const SND_PORT port = call.argc == 2 ? PortOf(call.Int()) : SND_PORT::EVENT;
    if (!call.IsInt() && !call.IsString()) call.Fail(" argctype= {}", ToString(call.Type()));
    const auto path = ReadPack(call);
    if (!path) call.Fail(" GetDefEventSeFile() fail");
    if (!ReadyFileRead(*path, call.retry)) return;

    // Done only once the file is ready, so the port keeps its state during the wait.
    snd_mngr::sndInitPort(port);
    const FileBytePtr pack = GetLoadBGBuff(*path);
    // A null buffer fails here, whereas _SND_LOAD_SOUND goes on with SND_ERROR.
    if (pack.isNull()) call.Fail(" GetLoadBGBuff() fail fname={}", *path);
    kx_sound::InitSoundTranslateThread();
    kx_sound::LoadSoundStart(port, pack);
}

// The second half of _LOAD_SOUND_THREAD. It writes two results, the state of the load and then the
// id, and fetches both before the thread is deleted.
void _LOAD_SOUND_SYNC(ScriptCall& call) {
    call.Write(kx_sound::LoadSoundSync(false));
    WriteId(call, kx_sound::GetLoadSoundID());
    kx_sound::DeleteLoadSoundThread();
}

// Only requests the file of a sound data set; no bank is filled. The load commands get their path
// for the same number from the same function, so they ask for the same file.
void _SET_LOADBG_SOUND(ScriptCall& call) {
    const auto path = kxCScene::GetDefEventSeFile(call.Int());
    if (!path) call.Fail(" GetDefEventSeFile() fail");
    RestartFileReads();
    if (!file::LoadFileBG(*path)) call.Fail(" LoadFileBG() fail name={}", *path);
}

// A single argument is the place for the result and gets snd_id_last, which _SND_LOAD_SOUND sets.
// Otherwise the first argument picks one of the scene's sets, and kSource takes one more, the
// number of the source.
void _GET_SND_ID(ScriptCall& call) {
    // Scripts pass these as 0 to 5. Feet, doors and chests share the base set, so 1, 2 and 3 all
    // give the same id.
    enum { kEnvironment, kFeet, kDoors, kChests, kBattle, kSource };
    if (call.argc == 1) return WriteId(call, mData().mEvInfo.snd_id_last);
    const kxCScene& scene = EventScene(call);
    switch (const int kind = call.Int()) {
        case kEnvironment: return WriteId(call, scene.GetSeEnvID());
        case kFeet:
        case kDoors:
        case kChests: return WriteId(call, scene.GetSeBaseID());
        case kBattle: return WriteId(call, scene.GetSeBattleID());
        case kSource: return WriteId(call, scene.GetSeSrcID(call.Int()));
        default: call.Fail(" no case se_src_no={}", kind);
    }
}

void _GET_SYS_SND_ID(ScriptCall& call) { WriteId(call, kx_sound::GetSystemSndID()); }

// The id goes back as a float here, while the other id commands write an integer through WriteId,
// so the script has to expect the other type.
void _GET_EVENT_INFO_SNDID(ScriptCall& call) {
    call.Write(static_cast<float>(mData().mEvInfo.snd_id[call.Index(ED_EVENT_INFO::kSoundPorts)].val));
}

// Only raises the flag; no command here lowers it again.
void _EVSND_CLEAR_CANCEL(ScriptCall&) { mData().mEvInfo.clear_evsnd_cancel = true; }

// Loads the reverb first and then initialises the jingle set, the one that _SND_LOAD_SOUND fills
// for the number 100.
void _RESTORED_AFTER_ME_SOUND(ScriptCall& call) {
    EventScene(call).LoadReverb();
    EventScene(call).InitSeMe();
}

// The scene's sets.

void _INIT_SE_BAS(ScriptCall& call) { EventScene(call).InitSeBas(); }
void _INIT_SE_ENV(ScriptCall& call) { EventScene(call).InitSeEnv(); }
void _INIT_SE_SRC(ScriptCall& call) { EventScene(call).InitSeSrc(); }

// Works in two steps, as the battle and source commands do: the check has to accept the number
// before the load is tried. Each step fails with its own message, so the text shows which of them
// refused.
void _LOAD_SE_BASE(ScriptCall& call) {
    const int no = call.Int();
    if (!EventScene(call).CheckLoadSeBase(no)) call.Fail(" CheckLoadSeBase( no) fail no={}", no);
    if (!EventScene(call).LoadSeBase(no))
        call.Fail(" LoadSeBase( no, buf) fail no={} name={}", no, kxCScene::GetSeBaseFile(no));
}

void _LOAD_SE_BATTLE(ScriptCall& call) {
    const int no = call.Int();
    if (!EventScene(call).CheckLoadSeBattle(no)) call.Fail(" CheckLoadSeBattle( no) fail no={}", no);
    if (!EventScene(call).LoadSeBattle(no))
        call.Fail(" LoadSeBattle( no, buf) fail no={} name={}", no, kxCScene::GetSeBattleFile(no));
}

// Only the check can fail this command; the base, battle and source commands also fail when the
// load itself does.
void _LOAD_SE_ENV(ScriptCall& call) {
    const int no = call.Int();
    if (!EventScene(call).CheckLoadSeEnv(no)) call.Fail(" CheckLoadSeEnv( no) fail no={}", no);
    EventScene(call).LoadSeEnv(no);
}

void _LOAD_SE_SRC(ScriptCall& call) {
    const int no = call.Int();
    if (!EventScene(call).CheckLoadSeSrc(no)) call.Fail(" CheckLoadSeSrc( no) fail no={}", no);
    if (!EventScene(call).LoadSeSrc(no))
        call.Fail(" LoadSeSrc( no, buf) fail no={} name={}", no, kxCScene::GetSeSrcFile(no));
}

void _LOAD_SOUND(ScriptCall& call) { EventScene(call).LoadSound(call.Int()); }
void _SOUND_LOAD_CANCEL(ScriptCall& call) { EventScene(call).SoundLoadCancel(); }
void _SOUND_LOAD_ENABLE(ScriptCall& call) { EventScene(call).SoundLoadEnable(); }

// Kind 0 presets the sound set and kind 1 the music number. Any other kind fails before the scene
// is changed.
void _PRESET_SNDSET_ID(ScriptCall& call) {
    const auto [kind, no] = call.Read<int, int>();
    if (kind != 0 && kind != 1) call.Fail(" Invalid arg num[{}]", call.argc);
    kind == 0 ? EventScene(call).PresetSoundSetID(no) : EventScene(call).PresetSoundBgmNoID(no);
}

// Single effects. The voice number that some forms take has no effect.

void _SND_SE_PLAY(ScriptCall& call) {
    // The forms by count are: 2, bank and effect; 3, with a voice; 4, with volume and voice; 5,
    // with volume, pan and voice. The third argument is therefore a voice in the form of three but
    // a volume in the longer ones.
    call.RequireArgc({2, 3, 4, 5});
    const auto [bank, no] = ReadEffect(call);
    if (call.argc <= 3) return snd_mngr::sndSePlay(bank, no, call.ReadOr(0));
    const int volume = call.Int();
    if (call.argc == 4) return snd_mngr::sndSePlayV(bank, no, volume, call.Int());
    const auto [pan, voice] = call.Read<int, int>();
    snd_mngr::sndSePlayVP(bank, no, volume, pan, voice);
}

void _SND_SE_PAUSE(ScriptCall& call) {
    const auto [bank, no] = ReadEffect(call);
    snd_mngr::sndSePause(bank, no);
}

void _SND_SE_STOP(ScriptCall& call) {
    call.RequireArgc({2, 3});
    const auto [bank, no] = ReadEffect(call);
    snd_mngr::sndSeStop(bank, no, call.ReadOr(0));
}

// The volume comes last and the optional voice stands before it: bank, effect, volume or bank,
// effect, voice, volume. Other counts are ignored without failing.
void _SND_SET_SE_VOL(ScriptCall& call) {
    if (call.argc != 3 && call.argc != 4) return;
    const auto [bank, no] = ReadEffect(call);
    const int voice = call.argc == 4 ? call.Int() : 0;
    // The type of the volume picks the call, so 1 goes to sndSetSeVol and 1.0 to sndSetSeVolf. The
    // voice has to be read before this, or its type would be tested instead.
    if (call.IsInt()) return snd_mngr::sndSetSeVol(bank, no, call.Int(), voice);
    if (!call.IsFloat()) call.Fail(" GetStackType() unknown");
    snd_mngr::sndSetSeVolf(bank, no, call.Float(), voice);
}

void _SND_SET_SE_PAN(ScriptCall& call) {
    if (call.argc != 3 && call.argc != 4) return;
    const auto [bank, no] = ReadEffect(call);
    snd_mngr::sndSetSePan(bank, no, call.Int());
}

void _SND_SET_SE_PITCH(ScriptCall& call) {
    if (call.argc != 3 && call.argc != 4) return;
    const auto [bank, no] = ReadEffect(call);
    snd_mngr::sndSetSePitch(bank, no, call.Int());
}

void _SND_SE_ALL_STOP(ScriptCall& call) { snd_mngr::sndSeAllStop(call.Read<SND_PORT>()); }

// The bank is the system one, so the script gives just the number. A negative number fails, while
// kSilentSystemEffect is passed over.
void _SYS_SE_PLAY(ScriptCall& call) {
    const int no = call.Int();
    if (no < 0) call.Fail(" wrong se_id={}", no);
    if (no != kSilentSystemEffect) snd_mngr::sndSePlay(kx_sound::GetSystemSndID(), no);
}

void _SND_SE_DELAY(ScriptCall& call) {
    const auto [bank, no] = ReadEffect(call);
    // With 0 frames or fewer nothing is queued, and the effect is not played at once instead.
    if (const int frames = call.Int(); frames >= 1) snd_mngr::SeWaitSeID(bank, no, frames);
}

void _START_FADE_OUT_SE(ScriptCall& call) {
    const auto [bank, no] = ReadEffect(call);
    snd_mngr::SeFadeOutSeID(bank, no, call.Float());
}

// Asks about the same pair of bank and number that was given to _START_FADE_OUT_SE, so a script
// can wait for that fade. The answer is the integer 1 or 0.
void _IS_FADE_OUT_SE(ScriptCall& call) {
    const auto [bank, no] = ReadEffect(call);
    call.Write(snd_mngr::IsSeFadeOutSeID(bank, no) ? 1 : 0);
}

// Characters' own sounds.

void _SET_CHARA_SE_VOL(ScriptCall& call) {
    enum { kVolumeRange, kDistances };
    if (call.argc != 4) call.Fail(" argc={}", call.argc);
    // The kind decides what the last two values mean: 0 makes them the least and greatest volume,
    // 1 the near and far distance. Another kind changes nothing, but the character must exist even
    // then.
    const auto [id, kind, low, high] = call.Read<int, int, float, float>();
    CCharacter2& character = call.Require(mData().GetCharacter(id), " GetCharacter() fail chr_id={}", id);
    if (kind == kVolumeRange) character.SetSoundDistVolMinMax(low, high);
    if (kind != kDistances) return;
    character.SetSoundNearDist(low);
    character.SetSoundFarDist(high);
}

void _DEFAULT_CHARA_SE_VOL(ScriptCall& call) { EventScene(call).DefaultCharaSndDist(call.Int()); }
void _CANCEL_FOOT_SE_UPDATE(ScriptCall& call) { mData().mEvInfo.cancel_foot_se_update = call.Int() != 0; }

// The two reverb commands are accepted without effect, so scripts that use them carry on, while
// the last three rows fail the script that calls them.
constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND(SND_INIT_PORT),
    KX_EVENT_COMMAND(SND_DELETE_PORT),
    KX_EVENT_COMMAND(SND_LOAD_SOUND),
    KX_EVENT_COMMAND(LOAD_SOUND_THREAD),
    KX_EVENT_COMMAND(LOAD_SOUND_SYNC),
    KX_EVENT_COMMAND(SET_LOADBG_SOUND),
    KX_EVENT_COMMAND(GET_SND_ID),
    KX_EVENT_COMMAND(GET_SYS_SND_ID),
    KX_EVENT_COMMAND(GET_EVENT_INFO_SNDID),
    KX_EVENT_COMMAND(EVSND_CLEAR_CANCEL),
    KX_EVENT_COMMAND(RESTORED_AFTER_ME_SOUND),
    KX_EVENT_COMMAND(INIT_SE_BAS),
    KX_EVENT_COMMAND(INIT_SE_ENV),
    KX_EVENT_COMMAND(INIT_SE_SRC),
    KX_EVENT_COMMAND(LOAD_SE_BASE),
    KX_EVENT_COMMAND(LOAD_SE_BATTLE),
    KX_EVENT_COMMAND(LOAD_SE_ENV),
    KX_EVENT_COMMAND(LOAD_SE_SRC),
    KX_EVENT_COMMAND(LOAD_SOUND),
    KX_EVENT_COMMAND(SOUND_LOAD_CANCEL),
    KX_EVENT_COMMAND(SOUND_LOAD_ENABLE),
    KX_EVENT_COMMAND(PRESET_SNDSET_ID),
    KX_EVENT_COMMAND(SND_SE_PLAY),
    KX_EVENT_COMMAND(SND_SE_PAUSE),
    KX_EVENT_COMMAND(SND_SE_STOP),
    KX_EVENT_COMMAND(SND_SET_SE_VOL),
    KX_EVENT_COMMAND(SND_SET_SE_PAN),
    KX_EVENT_COMMAND(SND_SET_SE_PITCH),
    KX_EVENT_COMMAND(SND_SE_ALL_STOP),
    KX_EVENT_COMMAND(SYS_SE_PLAY),
    KX_EVENT_COMMAND(SND_SE_DELAY),
    KX_EVENT_COMMAND(START_FADE_OUT_SE),
    KX_EVENT_COMMAND(IS_FADE_OUT_SE),
    KX_EVENT_COMMAND(SET_CHARA_SE_VOL),
    KX_EVENT_COMMAND(DEFAULT_CHARA_SE_VOL),
    KX_EVENT_COMMAND(CANCEL_FOOT_SE_UPDATE),
    KX_EVENT_COMMAND_AS(SND_SET_REVERB, DoNothing),
    KX_EVENT_COMMAND_AS(SND_IN_REVERB, DoNothing),
    KX_EVENT_COMMAND_AS(SND_STOP_SRC, FailNotAvailable),
    KX_EVENT_COMMAND_AS(GET_SE_STATUS, FailNotAvailable),
    KX_EVENT_COMMAND_AS(SE_ALL_STOP, FailNotAvailable),
};

}  // namespace

// Hands out the table above; the handlers stay private, so a new command needs only its function
// and a row.
CommandRows SoundEffectCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode
