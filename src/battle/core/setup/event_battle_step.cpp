#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/chara/btl_file.hpp"
#include "battle/core/kx_battle.hpp"
#include "event/scene_data.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "sound/stream/strm_manager.hpp"
#include "text/message.hpp"

// The one event battle whose party command is a turn of the story: when its command is chosen the battle hands over
// to the event, with its line, its voice and the music faded away.

namespace kx::kx_battle {
namespace {

constexpr int kStoryCommandBattle = 9004;
constexpr int kEventLoop = 50;  // the state machine's event progress
constexpr int kEventMessageSlot = 4;
constexpr int kEventLine = 100;
constexpr float kFieldMusicFade = 0.55f;
constexpr int kMusicFadeFrames = 30;

}  // namespace

void _EventBattleStep(kxCScene& scene) {
    if (!kx_ctrl_ext::IsRunEventBattle() || kx_ctrl_ext::GetEventBattleMonsterGroupID() != kStoryCommandBattle) return;
    if (!kx_menu::state().CmdEventInfo.btlcmd_select) return;
    KX_BATTLE_INFO& info = btlMainInfo();
    info.progress = kEventLoop;
    info.event_mode = true;
    info.menu_off = true;
    if (CSceneMessage* slot = scene.GetSceneMessage(kEventMessageSlot); slot && slot->Mes) {
        CMessage& mes = *slot->Mes;
        mes.SetVoiceStreamFlag(true);
        const MaybeText text =
            mes.GetMesFileBuff() ? CMessage::GetBuffMesIdPtr(*mes.GetMesFileBuff(), kEventLine) : std::nullopt;
        mes.SetMesMakePtr(text);
        mes.MakeMesWin(text ? MaybeTextView(*text) : std::nullopt);
    }
    // The field's music comes back softer after the event; the battle's fades away now.
    const int active = scene.SetActiveBGM(0);
    scene.GetActiveBgmInfo().NowFadeBgmVol = kFieldMusicFade;
    scene.SetActiveBGM(active);
    scene.FadeOutBGM(kMusicFadeFrames);
    info.stack_read.Clear();
    CStrmManager& streams = mloop::GetStrmManager();
    streams.OpenStrm(STRM_HDL_ID_EVENT1, btl_file::EVT_STRM_MWV, false);
    streams.PlayStrm(STRM_HDL_ID_EVENT1, 1.0f, 0);
}

}  // namespace kx::kx_battle
