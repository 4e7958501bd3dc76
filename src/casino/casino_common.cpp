/*
 * Keeps the coin count, sound bank and fanfares that the casino's games share. The count is a
 * working copy, held within the allowed range and written to the save data only on request. A
 * fanfare pauses the scene's music, and the music comes back only through Update, which has to go
 * on being called until the fanfare has ended.
 */
#include "casino/casino_common.hpp"

#include <algorithm>

#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "casino/casino.hpp"
#include "engine/core/text.hpp"
#include "engine/host/input.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "save/kx_save_data.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/stream/snd_strm.hpp"
#include "text/table/message_manager.hpp"

namespace kx {
namespace {

constexpr float kJingleDelay = 0.8f;  // seconds between the music's fade and the jingle
// No enemy sounds while a game runs, so the games' banks borrow the enemies' port.
constexpr SND_PORT SND_PORT_ENEMY = SND_PORT::ENEMY;

// Can be null; the callers then play or close the fanfare without touching the music.
kxCScene* CommandScene() { return kx_menu::GetCmdEnvInfo().GetScene(); }

}  // namespace

void CasinoCommon::Update() { CasinoMeCall::Update(); }

// Out-of-range values are cut, not refused: a negative count becomes 0.
void CasinoCommon::set_Coin(int value) { _coin = std::clamp(value, 0, savedata::CASINO_COIN_MAX); }

// Reads the saved count, not the working copy, and leaves the working copy unchanged.
int CasinoCommon::GetInitCoinNum() { return kx_main::SaveData().CasinoData.Coin(); }

void CasinoCommon::SetCoinNumToSaveData() { kx_main::SaveData().CasinoData.set_Coin(_coin); }

std::u16string CasinoCommon::GetText(int msgNo) { return MessageManager::GetCommonMsgBody(msgNo, true).value_or(u""); }

std::optional<MessageWindowUtility::InputResult> CasinoCommon::AskAtCoinCap(int msgNo) {
    using Style = MessageWindow::Style;
    // A named local, because the message box is given only a view of the text.
    const std::u16string text = GetText(msgNo);
    // No value means that there is no answer yet, so the caller has to ask again.
    if (!MessageWindowUtility::MessageBox(MaybeTextView(text), true, Style::MessageWithSelect2, Style::None,
                                          MessageWindow::Position::Upper, false, true, true))
        return std::nullopt;
    return MessageWindowUtility::GetMessageBoxResult();
}

void CasinoCommon::InitMe() { CasinoMeCall::Init(); }
void CasinoCommon::PlayMe(int id) { CasinoMeCall::Play(id); }
bool CasinoCommon::IsMePlayEnd() { return !kx_sound::IsNowPlayingStreamingMe(-1); }

bool CasinoCommon::TouchBegan() {
    const auto touches = engine::input::Touches();
    return engine::input::WasMouseButtonPressed(0) ||
           std::ranges::any_of(touches, [](const auto& t) { return t.phase == engine::input::TouchPhase::Began; });
}

void CasinoSeCall::SndLoad() {
    // Without its bank a game plays nothing, rather than the effects of a bank that another game loaded and freed.
    const FileBytePtr bank = file::LoadFile2("snd2/mon/" + sndFileName + ".snd");
    sndId = bank ? snd_mngr::sndLoadSound(SND_PORT_ENEMY, bank) : SND_ID{};
}

// Empties the whole port, then clears the id so that it no longer refers to the deleted bank.
void CasinoSeCall::Clear() {
    snd_mngr::sndDeletePort(SND_PORT_ENEMY);
    sndId = SND_ID{};
}

void CasinoMeCall::Play(int fanfareId) {
    // A payout without a fanfare, or a request while one is playing, leaves the music alone.
    if (fanfareId == DUMMY || kx_sound::IsNowPlayingStreamingMe(0)) return;
    if (kxCScene* scene = CommandScene()) {
        snd_strm::VolFadeOut(*scene, snd_strm::BGM_FADEOUT_DEFAULT_TIME);
        scene->PauseBGM();
    }
    kx_sound::OpenStreamingMe(fanfareId, false);
    kx_sound::WaitMe(kJingleDelay);
    kx_sound::PlayStreamingMe(true);
    // Tells Update that there is a fanfare to close and music to bring back.
    mePlayed = true;
}

void CasinoMeCall::Update() {
    if (mePlayed && Stop()) mePlayed = false;
}

// False while the fanfare still plays, so Update tries again on its next call.
bool CasinoMeCall::Stop() {
    if (kx_sound::IsNowPlayingStreamingMe(-1)) return false;
    kx_sound::CloseStreamingMe();
    if (kxCScene* scene = CommandScene()) {
        scene->WaitBGM(snd_strm::BGM_BEFORE_FADEIN_WAIT);
        snd_strm::VolFadeIn(*scene, snd_strm::BGM_FADEIN_DEFAULT_TIME);
        scene->CueingBGM();
        scene->PlayBGM(0, -1);
    }
    file::ClearReadBG();
    return true;
}

// Tested from the largest down, so the first match is the best fanfare: 10000 earns the big one,
// 9999 the middle one, 499 the small one. A payout of 0 gives DUMMY, which Play ignores.
int FanfareForPayout(int coins) {
    if (coins >= casino::CASINO_FANFARE_BIG) return CasinoMeCall::CASINO_FANFARE_BIG;
    if (coins >= casino::CASINO_FANFARE_MIDDLE) return CasinoMeCall::CASINO_FANFARE_MID;
    if (coins >= casino::CASINO_FANFARE_SMALL) return CasinoMeCall::CASINO_FANFARE_SML;
    return CasinoMeCall::DUMMY;
}

}  // namespace kx
