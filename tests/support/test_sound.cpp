/*
 * Brings up the sound modules without booting the game, then runs their share of a frame on
 * request. Both functions work on the main scene and the stream manager that mloop holds, so
 * StartSound must come before the first StepSound.
 */
#include "support/test_sound.hpp"

#include "app/app.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/front/stationed_se.hpp"
#include "sound/front/user_conf.hpp"
#include "sound/se/se_message_process.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/stream/strm_manager.hpp"

namespace kx::test {

void StartSound() {
    kx_main::SystemSaveData().Initialize();  // the options of a first start
    App::soundPlace = engine::Object::Create("SoundPlace");
    game_stream::InitLibStream();
    kx_sound::SoundPluginInit();
    kx_sound::StationedSeInit();
    snd_mngr::sndInitMngr(sndSettingMacro::sndSetting_KX3);
    kx_sound::InitAllSound();
    kx_sound::LoadSndFileInfo();

    kxCScene& scene = mloop::GetMainScene();
    scene.InitSnd(0);
    CStrmManager& slots = mloop::GetStrmManager();
    slots.Initialize();
    slots.AssignStrmDat(STRM_HDL_ID_BGM, scene.GetSceneStreamInfo(0));
    slots.AssignStrmDat(STRM_HDL_ID_ME, MakeRef<CStrmObj>());
    // Each slot has its stream data by now; it gets a small buffer of 16 bytes and then its
    // stream.
    for (const int slot : {STRM_HDL_ID_BGM, STRM_HDL_ID_ME}) {
        slots.AllocStrmBuff(slot, BytePtr::New(16), 16);
        slots.CreateStrm(slot, game_stream::STREAM_DEF_CHANNEL);
    }
    // Applies the options initialized at the top, now that the modules they act on exist.
    user_conf::UpdateSystemOption();
}

void StepSound() {
    mloop::GetStrmManager().Step();
    mloop::GetMainScene().StepSnd();
    mloop::GetMainScene().PlayBGMWaitStep();
    snd_strm::StreamDecode();
    StationedSeProcess::StationdSeMessageLoop(kx_sound::stationedSeBank());
    SeMessageProcess::SeMessageLoop();
}

}  // namespace kx::test
