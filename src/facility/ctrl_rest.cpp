/*
 * Carries out one night at an inn as a state machine: message, payment, fade to black, recovery.
 * Init takes the active scene, the kind of night and the price, and must come before Update, since
 * a fresh object already stands at Term. Recover does the work behind the black screen: it saves
 * and stops the music, heals, sets the clock, notes the result for the menu command, and then
 * resumes the old track or loads the one inn_music::ChooseAfterNight picks. Without an active
 * scene the payment and healing still happen, and the scene and music steps are skipped.
 */
#include "facility/ctrl_rest.hpp"

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "save/user_param.hpp"
#include "sound/front/kx_sound.hpp"
#include "ui/framework/widget_fades.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

using Status = CtrlRest::eRestStatus;
using Style = MessageWindow::Style;

constexpr int kMusicFadeFrames = 18;
constexpr float kFadeOutSeconds = 0.5f;
constexpr float kBrightAgainSeconds = 0.001f;
constexpr int kBlackFrames = 1;
// The scene characters that stand in the inn's room: put away for the night.
constexpr int kRoomCharaFirst = 64, kRoomCharaLast = 95;

// One inn keeps its own music for a stretch of the story.
constexpr std::string_view kOwnMusicMap = "c03i01";
constexpr int kOwnMusicCounter = 10, kOwnMusicCounterAbove = 9, kOwnMusicBeforeProgress = 17;
constexpr int kOwnMusicNight = 11, kOwnMusicDay = 20;
constexpr float kDusk = 18.0f, kDawn = 6.0f;

}  // namespace

namespace inn_music {

// The rules are tried in order: the special inn's own tracks, the map's track for the hour, then
// the time band of the map's sound set if CheckBgmNoTime accepts the current track. If none
// applies the current track is kept. Whichever wins still goes through the intro conversion, so
// the result can differ from the number chosen.
int ChooseAfterNight(kxCScene& scene, int current) {
    const float hour = scene.GetTime();
    const int map = scene.GetNowMapNo();
    const CScenario& story = kx_main::SaveData().Scenario;
    int music = current;
    int mapMusic = -1;
    if (kx_mapinfo::GetMapName(map) == kOwnMusicMap && story.GetChapter(kOwnMusicCounter) > kOwnMusicCounterAbove &&
        story.GetProgress() < kOwnMusicBeforeProgress) {
        // The band wraps round midnight and includes both ends: a rest ending at 20 gives 11, a
        // stay ending at 7 gives 20.
        music = hour >= kDusk || hour <= kDawn ? kOwnMusicNight : kOwnMusicDay;
    } else if (kx_sound::ConvBgmNoMap(map, hour, mapMusic)) {
        music = mapMusic;
    } else if (kx_sound::CheckBgmNoTime(current)) {
        music = kx_sound::ConvBgmNoTimeBand(kx_sound::GetSoundSetBgmNo(kx_mapinfo::GetMapSndDataID(map)), hour);
    }
    return kx_sound::ConvertIntroBGM(music, INTRO_CHK::INTRO_CHK_ON);
}

}  // namespace inn_music

void CtrlRest::Init(eInnMode mode, int moneyAll) {
    const auto scene = kx_main::GetActiveScene();
    // A bare pointer that does not keep the scene alive; the scene has to outlast the stay.
    pScene = scene.get();
    restStatus = Status::Init;
    innMode = mode;
    innMoneyAll = moneyAll;
}

bool CtrlRest::Update() {
    for (;;) {
        switch (restStatus) {
            case Status::Init:
                mMsgNo = {kRestMessage};
                restStatus = Status::Start;
                continue;
            case Status::Start: {
                if (!MessageWindowUtility::MessageBox(mMsgNo, false, Style::MessageClick, Style::None,
                                                      MessageWindow::Position::Upper, true))
                    return false;
                CUserData& party = kx_main::SaveData().UserData;
                // The price is held at 0 or more and the purse cannot go below 0: 30 gold against
                // a price of 50 leaves 0, and a negative price takes nothing.
                party.set_Money(static_cast<int>(
                    std::max<std::int64_t>(std::int64_t{party.Money()} - std::max(innMoneyAll, 0), 0)));
                if (pScene) pScene->FadeOutBGM(kMusicFadeFrames);
                FadeBrightness::Start(1.0f, 0.0f, kFadeOutSeconds, false);
                restStatus = Status::FadeOut;
                return false;
            }
            case Status::FadeOut:
                FadeBrightness::Update();
                if (FadeBrightness::IsFading()) return false;
                // The scene gets its own black fade before Recover turns the brightness back up,
                // so the picture stays dark when that happens.
                if (pScene) pScene->FadeOut(kBlackFrames, 0.0f, 0.0f, 0.0f, false);
                restStatus = Status::Recover;
                continue;
            case Status::Recover:
                Recover();
                restStatus = Status::End;
                continue;
            case Status::End: restStatus = Status::Term; continue;
            case Status::Term: return true;
            case Status::Event: return false;  // nothing enters it
        }
    }
}

void CtrlRest::Recover() {
    // This is a reference into the menu state, so what is written to it stays there after the
    // night.
    BGM_STATUS& saved = kx_menu::state().save_bgm_state;
    if (pScene) {
        // The status has to be copied before the music stops, because it is what the same track is
        // resumed from below.
        pScene->GetActiveBgmStatus(saved);
        pScene->StopBGM();
        pScene->StopEnvBGM();
        for (int id = kRoomCharaFirst; id <= kRoomCharaLast; ++id) pScene->ResetActive(SCNID::CHARA, id);
    }
    user_param::HealPartyAllParamAll(user_param::UNIT_PARAM_RCV_INN);

    float hour = innMode == eInnMode::Rest ? TIME_NIGHT : TIME_MORNING;
    // The dark world overrides both kinds of night, so a stay and a rest there both end at 12.
    if (pScene && kx_mapinfo::IsYamiWorld(pScene->GetNowMapNo())) hour = TIME_NOON;
    // The clock is set before the music is chosen, since ChooseAfterNight reads the hour from the
    // scene.
    if (pScene) pScene->SetTime(hour);
    KX_CMDARG& command = kx_menu::GetCmdArgInfo();
    command.endact = KX_CMDENDACT_INN;
    command.endvol[0] = innMode == eInnMode::Rest ? 1 : 0;

    FadeBrightness::Start(0.0f, 1.0f, kBrightAgainSeconds, false);
    // FadeOut, the state that steps this fade, is already behind, so the fade gets its step here.
    FadeBrightness::Update();

    if (!pScene) return;
    kxCScene& scene = *pScene;
    const int map = scene.GetNowMapNo();
    scene.AutoChangeBGMVol(kx_sound::CheckBGMVolTimeFade(map));
    scene.AutoChangeBGMVol_Min(kx_sound::CheckBGMVolTimeFadeMin(map));
    const int current = scene.GetActiveBgmInfo().NowBgmNo_True;
    const int music = inn_music::ChooseAfterNight(scene, current);
    // The same track goes on from the saved status; a different one is loaded, and its number is
    // written into the saved record in place of the old one.
    if (music == current) {
        scene.SetActiveBgmStatus(saved);
        // The record stays: the stream opens again from it.
        scene.CloseStreamBGM(eSTRM_SYNC_MODE::STRM_SYNC_WAIT, true);
        scene.OpenStreamBGMByBGM_INFO(false);
        scene.SyncStreamBGM(eSTRM_SYNC_MODE::STRM_SYNC_WAIT);
    } else {
        if (scene.LoadBGMPackTrue(music, {}, false) != 0) scene.SyncStreamBGM(eSTRM_SYNC_MODE::STRM_SYNC_WAIT);
        saved.NowBgmNo = saved.NowBgmNo_True = music;
    }
}

}  // namespace kx
