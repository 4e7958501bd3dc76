// Start-up, the system bank and the tables.
#include "sound/front/kx_sound.hpp"

#include "app/app.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "sound/front/stationed_se.hpp"
#include "sound/front/volume_setting.hpp"
#include "sound/native/sd_sound_system.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/se/snd_port_info.hpp"
#include "sound/sound_file.hpp"

namespace kx::kx_sound {
namespace {

// One list with two users: StationedSeInit gives it to the stationed bank, and LoadSystemSe loads
// it into the SYS port.
constexpr std::string_view kSystemList = "snd2/SY_000.snd";
constexpr std::string_view kStationedLists[] = {kSystemList, "snd2/bs/BS_999.snd", "snd2/fg/FG_000.snd"};

using CfgTable = std::vector<Ref<AudioCfgInfo>>;

struct State {
    // Must stay in ascending order of id, because SearchSndDataID does a binary search on it.
    std::vector<SND_FILE> SndFileInfo;
    CfgTable BGMInfo, MEInfo, MovieInfo;
    VolumeSetting volumeInfo;
    Link<SdSoundSystem> soundSystem;
    Link<StationedSeBank> stationedSeBank;
    SND_ID SndReturnVal;
    SND_ID SystemSND_ID = snd_def::SND_ERROR;
};

State& state() { return engine::Immortal<State>(); }

// The old rows are dropped only once the new text has been loaded, so calling it again replaces a
// table instead of adding to it.
void LoadCfgTable(std::string_view name, CfgTable& table) {
    const FileBytePtr text = sound_file::LoadTable(name);
    if (text.isNull()) return;
    table.clear();
    for (const AudioCfgInfo& line : sndPortInfo::LoadAudioCfgTxt(text)) table.push_back(MakeRef<AudioCfgInfo>(line));
}

// The key is the given name cut at its first '.', so "BG_004.mwv" looks for "BG_004"; a name
// without a dot is used whole. Only the row's name goes through GetBaseName, not the argument.
// Rows with an empty name are passed over, and of two equal rows the first wins.
Ref<AudioCfgInfo> FindLine(const CfgTable& table, std::string_view file_name) {
    const std::string_view key = file_name.substr(0, file_name.find('.'));
    for (const Ref<AudioCfgInfo>& line : table) {
        if (!line->name.empty() && file::GetBaseName(line->name) == key) return line;
    }
    return nullptr;
}

}  // namespace

// Music and effects must both be switched off before the system is left out; with one of them off
// it is still created. When it is left out, soundSystem() stays null, so callers have to test the
// link.
void SoundPluginInit() {
    if (DebugDefs::SoundNotUsePlugin || (DebugDefs::SoundBgmMeOff && DebugDefs::SoundSeOff)) return;
    state().soundSystem = App::soundPlace->GetOrAdd<SdSoundSystem>();
    state().soundSystem->Initialize();
}

void StationedSeInit() {
    if (DebugDefs::SoundNotUsePlugin) return;
    state().stationedSeBank = App::soundPlace->GetOrAdd<StationedSeBank>();
    state().stationedSeBank->Initialize();
    for (const std::string_view name : kStationedLists) {
        // A list that cannot be read is passed over, and the remaining ones are still loaded into
        // the bank.
        if (const FileBytePtr list = file::LoadFile2(name))
            StationedSeProcess::LoadStationedSE(list, *state().stationedSeBank);
    }
}

Link<SdSoundSystem> soundSystem() { return state().soundSystem; }
Link<StationedSeBank> stationedSeBank() { return state().stationedSeBank; }
VolumeSetting& volumeInfo() { return state().volumeInfo; }

// The effects are stopped before LoadSystemSe clears the SYS port, so that none is still sounding
// from the bank that is being replaced.
void InitAllSound() {
    file::SetCurrentDir();
    snd_mngr::sndSeAllStop(SND_PORT::ALL);
    LoadSystemSe();
    CurseMeInit();
    InitSndNoOffset();
}

void AllInitPortSound() {
    for (int port = 0; port <= static_cast<int>(SND_PORT::END); ++port) {
        if (SND_PORT{port} != SND_PORT::SYS) snd_mngr::sndInitPort(SND_PORT{port});
    }
}

// The port is cleared first, so a second call replaces the bank. The new id has to be stored, as
// SystemSePlay reaches the bank through it.
void LoadSystemSe() {
    snd_mngr::sndInitPort(SND_PORT::SYS);
    state().SystemSND_ID = snd_mngr::sndLoadSound(SND_PORT::SYS, sound_file::LoadTable(kSystemList));
}

SND_ID GetSystemSndID() { return state().SystemSND_ID; }
void SystemSePlay(int se_no) { snd_mngr::sndSePlay(GetSystemSndID(), se_no); }

void LoadSndFileInfo() {
    LoadSndFileInfo(sound_file::LoadTable("snd2/MAP_index.txt"));
    LoadCfgTable(kMusicTable, state().BGMInfo);
    LoadCfgTable(kJingleTable, state().MEInfo);
    LoadCfgTable("mv/Movie_ALL.cfg", state().MovieInfo);
    if (const FileBytePtr levels = sound_file::LoadTable("snd2/VolumeSetting.txt")) volumeInfo().LoadTxt(levels);
}

void LoadSndFileInfo(const FileBytePtr& index, std::vector<SND_FILE_DBG>* debug) {
    state().SndFileInfo = ReadMapSoundIndex(sound_file::Text(index, /*utf8=*/false), debug);
}

void AllocSndFileSet() { state().SndFileInfo.clear(); }

// lower_bound gives the first set whose id is not less than the one asked for, so the id must be
// compared again. With sets 100 and 300, a search for 200 lands on 300 and gives nothing. The end
// test comes first because there is no element to read there.
std::optional<SND_FILE> SearchSndDataID(int id) {
    const auto found = std::ranges::lower_bound(state().SndFileInfo, id, {}, &SND_FILE::id);
    return found != state().SndFileInfo.end() && found->id == id ? std::optional(*found) : std::nullopt;
}

// The -1 can pass through ChooseMusic to LoadMapSound, where a negative number closes the music
// stream.
int GetSoundSetBgmNo(int id) {
    const std::optional<SND_FILE> set = SearchSndDataID(id);
    return set ? set->bgm : -1;
}

// The music table has precedence: a name found in both tables gives the music row with `is_me`
// false. `is_me` is also false when nothing is found, so test the result before relying on it.
Ref<AudioCfgInfo> SearchBgmMeData(std::string_view file_name, bool& is_me) {
    const Ref<AudioCfgInfo> music = FindLine(state().BGMInfo, file_name);
    const Ref<AudioCfgInfo> line = music ? music : FindLine(state().MEInfo, file_name);
    is_me = line && !music;
    return line;
}

Ref<AudioCfgInfo> GetMovieSoundInfo(std::string_view file_name) { return FindLine(state().MovieInfo, file_name); }

void LoadSoundStart(SND_PORT port, const FileBytePtr& pack) {
    DebugDefs::SoundLog("LoadSoundStartからのロード処理", port);
    // The caller gets no id from this call and collects it with GetLoadSoundID. The next load
    // overwrites it, so collect it before then.
    SetSndReturnVal(snd_mngr::sndLoadSound(port, pack));
}

SND_ID GetLoadSoundID() { return state().SndReturnVal; }
void SetSndReturnVal(SND_ID id) { state().SndReturnVal = id; }

// The number is padded to three digits: 4 gives "wav/bgm/BG_004.mwv".
std::string GetStreamBGMFile(int bgm_no) { return fmt::format("wav/bgm/BG_{:03}.mwv", bgm_no); }

}  // namespace kx::kx_sound
