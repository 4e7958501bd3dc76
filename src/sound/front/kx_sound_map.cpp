// The choice of a map's music, and the change to it.
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/world/field_sub.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/map/world/mapbg_ext.hpp"
#include "port/file.hpp"
#include "save/savedata.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx::kx_sound {
namespace {

constexpr int kWorldField = 27;
constexpr int kDefaultFieldSet = 1600;
constexpr int kSlowFadeSet = 505;
constexpr int kExtraCharaSoundsBit = 1;

constexpr int kFieldMusic = 5, kLateFieldMusic = 37;
constexpr int kFieldMusicCounter = 11, kLateFieldFrom = 4;  // a chapter counter of the story
constexpr float kDawn = 6.0f, kDusk = 18.0f;

// In sixtieths of a second.
constexpr int kDelayIntoField = 45, kDelayOutOfField = 60;
constexpr float kEffectsFadeIn = 3.0f, kEffectsFadeDelay = 1.0f;

struct DayNight {
    int day, night;
};

struct MAPBGM_INFO {
    std::string_view map_head;
    DayNight bgm_no;
};

struct MAPBGM_INTRO_CONV {
    int intro_on, intro_off;
};

// Piece 11 is the night piece of two pairs, so a lookup is clear only from day to night.
constexpr DayNight conv_no_bgm[] = {{6, 7}, {8, 9}, {10, 11}, {4, 11}};
// Compared with the start of the map's name; the first entry that fits decides.
constexpr MAPBGM_INFO conv_bgm_map[] = {{"m01", {20, 7}}, {"m04", {20, 7}}, {"m11", {8, 8}}};
/// A map whose own music is one of these keeps it, whatever its name.
constexpr int kMusicAboveNameRules[] = {12, 15, 16};
constexpr MAPBGM_INTRO_CONV conv_intro_bgm[] = {{10, 4}, {41, 36}, {23, 44}};

// Precedence runs from the save data through the scene's preset to the map itself. A 0 in the save
// data means no override, whereas a preset of 0 is already a choice. For the world field `set`
// plays no part. A piece fixed by the map's name is final; any other goes through the day and
// night pairs, so 6 at 20 hours becomes 7.
int ChooseMusic(kxCScene& scene, int map_no, int set, float hour) {
    if (savedata::GetSaveDataBgmNo() > 0) return savedata::GetSaveDataBgmNo();
    if (scene.GetPresetSoundBgmNo() >= 0) return scene.GetPresetSoundBgmNo();
    int music = ConvertFieldBGMNo(map_no == kWorldField ? kFieldMusic : GetSoundSetBgmNo(set));
    return ConvBgmNoMap(map_no, hour, music) ? music : ConvBgmNoTimeBand(music, hour);
}

/// The set of the area into which the player comes.
int EnterFieldArea() {
    const std::string path = kx_fieldmap::GetFieldDataPath(*mapbg_ext::GetBGMapMemoryFileName(MAPBG::FIELD));
    if (const FileBytePtr table = file::LoadFile2(path)) {
        field_sub::LoadFieldMemMapFile(table, table.filesize);
        const int set = kx_fieldmap::GetFieldAreaSoundID(kx_fieldmap::fieldmap_cachepack_name());
        // A negative answer is replaced by the default set before it is stored. If the table could
        // not be loaded, this is skipped and the set that was active before is returned.
        kx_fieldmap::SetFieldActiveSoundSetID(set >= 0 ? set : kDefaultFieldSet);
    }
    return kx_fieldmap::GetFieldActiveSoundSetID();
}

/// Lets a piece with an intro count as the plain piece, so that a map which asks for that does not restart it.
void ForgetIntro(kxCScene& scene) { scene.SetBgmNo(ConvertIntroBGM(scene.GetBgmNo(), INTRO_CHK::INTRO_CHK_ON)); }

struct TimeVolume {
    bool on;
    float min;
};

// A negative preset flag leaves the map's own settings in force, 0 switches the change by time off
// and a positive value switches it on. The preset minimum counts only together with such a flag,
// and only if it is not negative itself.
TimeVolume TakeTimeVolume(kxCScene& scene, int map_no) {
    TimeVolume volume{CheckBGMVolTimeFade(map_no), CheckBGMVolTimeFadeMin(map_no)};
    if (scene.GetPresetAutoChangeBgmVolFlag() >= 0) {
        volume.on = scene.GetPresetAutoChangeBgmVolFlag() != 0;
        if (scene.GetPresetAutoChangeBgmVolumeMin() >= 0.0f) volume.min = scene.GetPresetAutoChangeBgmVolumeMin();
    }
    // The preset is cancelled after it has been read, so it serves a single change of map.
    scene.CancelAutoChangeBgmVolFlag();
    return volume;
}

void DropEffectsOfLastMap(kxCScene& scene) {
    scene.StopSeSrc();
    snd_mngr::sndSeAllStop(SND_PORT::OB);
    snd_mngr::sndSeAllStop(SND_PORT::CHARA);
    snd_mngr::sndInitPort(SND_PORT::CHARA);
    // The CHARA port has just been cleared, so an id from before must not be used for playing any
    // more.
    scene.HorseSndID = snd_def::SND_ERROR;
    snd_mngr::sndInitPort(SND_PORT::ENEMY);
}

void LoadNoSound(kxCScene& scene) {
    scene.SndCtrlFadeReset(sndCSndControl::kSePorts);
    if (scene.GetBgmLoadFlag()) {
        scene.InitSndExt();
    } else {
        scene.InitSnd(kxCScene::kKeepStreams);
    }
}

/// Whether the new music was opened. It all goes into the stream's queue, behind the fade.
bool ChangeMusic(kxCScene& scene, int music, bool slowly) {
    // Music that is already below full volume is not faded out a second time.
    if (scene.GetFadeVolfBGM() >= 1.0f) {
        snd_strm::VolFadeOut(scene, slowly ? snd_strm::BGM_YAMABIKO_FADE : snd_strm::BGM_FADEOUT_DEFAULT_TIME);
    }
    scene.StopBGM();
    scene.CloseStreamBGM(eSTRM_SYNC_MODE::STRM_SYNC_WAIT);
    // Comes after the old stream is closed and before the new one is opened; otherwise the new
    // piece would begin at the faded-out level.
    snd_strm::VolFadeReset(scene);
    return scene.OpenStreamBGM(music, true) != 0;
}

/// The factor at which new music starts.
float ApplyTimeVolume(kxCScene& scene, TimeVolume volume) {
    // While an event controls the music, the change by time is held off and the event's own volume
    // becomes the starting factor. The minimum is handed over in either case.
    scene.AutoChangeBGMVol(volume.on && !scene.IsEventBgmMode());
    scene.AutoChangeBGMVol_Min(volume.min);
    if (scene.IsEventBgmMode()) return scene.IsEventBgmVol();
    return volume.on ? scene.GetTimeVolfBGM() : 1.0f;
}

// Entering the world field is tested first, so it decides even when the old map was the field too.
// Map 12 to 27 waits 45, or 0.75 seconds; 27 to 12 waits 60, or one second; other changes start at
// once.
int StartDelay(int map_no, int old_map_no) {
    if (map_no == kWorldField) return kDelayIntoField;
    return old_map_no == kWorldField ? kDelayOutOfField : 0;
}

void LoadEffects(kxCScene& scene, int map_no, int set, bool musicChanged) {
    scene.LoadSound(set);
    if (map_no == kWorldField || (kx_mapinfo::GetMapEtcInfo(map_no) & kExtraCharaSoundsBit) != 0)
        scene.LoadCharaSoundEx();
    // The effects fade in along with new music; where the music plays on, they return without a
    // fade.
    if (musicChanged) {
        scene.SndCtrlFadeIn(sndCSndControl::kSePorts, kEffectsFadeIn, kEffectsFadeDelay, 1.0f, 0.0f);
    } else {
        scene.SndCtrlFadeReset(sndCSndControl::kSePorts);
    }
}

}  // namespace

int KxSoundLoad(kxCScene& scene, int map_no, int old_map_no) {
    LoadMapSound(scene, map_no, old_map_no,
                 map_no == kWorldField ? EnterFieldArea() : kx_mapinfo::GetMapSndDataID(map_no));
    return 0;
}

void LoadMapSound(kxCScene& scene, int map_no, int old_map_no, int set) {
    // The flag is cleared along with the cancelled load, so the request acts only once.
    if (savedata::GetSaveDataBgmMcLoad()) {
        scene.BgmLoadCancel();
        savedata::SetSaveDataBgmMcLoad(false);
    }
    // Must precede PreLoadBGMFile: if 10 is playing and the map asks for 4, the scene's number
    // becomes 4 here and the piece is not restarted.
    ForgetIntro(scene);
    // Reads the scene's preset, so it has to run before CancelPresetSndID below.
    const int music = ChooseMusic(scene, map_no, set, scene.GetTime());
    const TimeVolume timeVolume = TakeTimeVolume(scene, map_no);
    DropEffectsOfLastMap(scene);

    if (set < 1) {
        LoadNoSound(scene);
    } else {
        const bool changes = scene.PreLoadBGMFile(music);
        // Either side is enough: the slow fade is used on the way into a map with that set and on
        // the way out of one.
        const bool slowly = set == kSlowFadeSet || kx_mapinfo::GetMapSndDataID(old_map_no) == kSlowFadeSet;
        const bool opened = changes && ChangeMusic(scene, music, slowly);
        if (music < 0) {
            scene.InitBGM();
            scene.CloseStreamBGM(eSTRM_SYNC_MODE::STRM_SYNC_WAIT);
        }
        // Done even when the music plays on, because the new map may have other settings for the
        // change by time.
        const float factor = ApplyTimeVolume(scene, timeVolume);
        if (opened) scene.PlayBGMVfWait(factor, 0, -1, StartDelay(map_no, old_map_no));
        LoadEffects(scene, map_no, set, changes);
    }

    scene.CancelPresetSndID();
    scene.BgmLoadEnable();
    // Needed again, as the piece opened meanwhile may be one with an intro; the next map then
    // compares against the plain number.
    ForgetIntro(scene);
    // A scene that has switched this reset off is spared it for this change only, since the next
    // line switches it on again.
    if (scene.IsEventCtrlSndReset()) scene.InitEventCtrlSndVolf();
    scene.EventCtrlSndResetEnable();
    scene.SetPartyFootSe();
}

// Uses the same choice as LoadMapSound but leaves the scene alone, so a caller can ask ahead for
// another map or hour. `restart` keeps the caller's value unless the save data names a piece.
int GetActiveBgmNo(kxCScene& scene, int map_no, float hour, bool& restart) {
    if (savedata::GetSaveDataBgmNo() > 0) restart = false;
    return ChooseMusic(scene, map_no, kx_mapinfo::GetMapSndDataID(map_no), hour);
}

int GetMapSoundSetDataID(kxCScene& scene, int when) {
    // While the field's background is loaded, `when` has no effect and the set stored by
    // EnterFieldArea is given.
    if (kx_fieldmap::IsFieldLoadBG()) return kx_fieldmap::GetFieldActiveSoundSetID();
    return kx_mapinfo::GetMapSndDataID(when == 1 ? scene.GetOldMapNo() : scene.GetNowMapNo());
}

// A counter of 3 still gives piece 5; from 4 on it is 37.
int GetFieldBGMNo() {
    return kx_main::SaveData().Scenario.GetChapter(kFieldMusicCounter) < kLateFieldFrom ? kFieldMusic : kLateFieldMusic;
}

int ConvertFieldBGMNo(int bgm_no) { return bgm_no == kFieldMusic ? GetFieldBGMNo() : bgm_no; }

bool CheckBgmNoTime(int bgm_no) {
    return std::ranges::any_of(conv_no_bgm,
                               [bgm_no](DayNight pair) { return pair.day == bgm_no || pair.night == bgm_no; });
}

// Only day numbers are looked up, so a night piece comes back unchanged: 8 at 19 hours gives 9,
// but 7 at noon stays 7. Both limits, 18 and 6 exactly, count as night here.
int ConvBgmNoTimeBand(int bgm_no, float hour) {
    const auto pair = std::ranges::find(conv_no_bgm, bgm_no, &DayNight::day);
    return pair != std::end(conv_no_bgm) && (hour >= kDusk || hour <= kDawn) ? pair->night : bgm_no;
}

// `bgm_no` is written only when the result is true; ChooseMusic relies on that to go on with its
// own piece otherwise. A map without a name fits no rule. Day runs from 6 up to, but not
// including, 18, so a map whose name begins with "m01" gets 20 at noon and 7 at 18.
bool ConvBgmNoMap(int map_no, float hour, int& bgm_no) {
    const auto name = kx_mapinfo::GetMapName(map_no);
    const auto rule =
        std::ranges::find_if(conv_bgm_map, [&](const MAPBGM_INFO& r) { return name && name->starts_with(r.map_head); });
    if (rule == std::end(conv_bgm_map)) return false;
    // Looks at the piece in the map's own sound set, not at the one passed in `bgm_no`.
    if (std::ranges::count(kMusicAboveNameRules, GetSoundSetBgmNo(kx_mapinfo::GetMapSndDataID(map_no))) > 0)
        return false;
    bgm_no = hour >= kDawn && hour < kDusk ? rule->bgm_no.day : rule->bgm_no.night;
    return true;
}

int ConvertIntroBGM(int bgm_no, INTRO_CHK direction) {
    for (auto [from, to] : conv_intro_bgm) {
        // The pair is a copy, so the swap leaves the table alone. ON turns 10 into 4 and OFF turns
        // 4 into 10. The first match returns, so a result is not converted again.
        if (direction == INTRO_CHK::INTRO_CHK_OFF) std::swap(from, to);
        if (bgm_no == from) return to;
    }
    return bgm_no;
}

bool CheckBGMVolTimeFade(int map_no) { return kx_mapinfo::GetMapBGMFadeFlag(map_no) != 0; }
float CheckBGMVolTimeFadeMin(int map_no) { return kx_mapinfo::GetMapBGMFadeMin(map_no); }

}  // namespace kx::kx_sound
