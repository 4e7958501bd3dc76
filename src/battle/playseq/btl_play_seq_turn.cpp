#include <fmt/format.h>

#include "app/field/kx_main.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_motion.hpp"
#include "battle/present/btl_script2.hpp"
#include "chara/character2.hpp"
#include "debug/battle_debug.hpp"
#include "field/chara/follow_camera.hpp"
#include "port/mglib.hpp"
#include "sound/se/snd_mngr.hpp"

// A visual command's start and end, and the objects loaded for it.

namespace kx {
namespace {

// The battle special-motion set: the extra motions that a loading step adds to a character.
constexpr int kSpecialMotionSet = 6;
constexpr int kActionProgramme = 100;  // the battle script's programme that shows an action

bool IsBaseMotionRequested(int scene_id) {
    const CBtlScript2& camera = btl_script2::btlCamera2();
    const int count = std::min<int>(camera.req_base_num, static_cast<int>(camera.req_base_id.size()));
    for (int i = 0; i < count; ++i) {
        if (camera.req_base_id[static_cast<size_t>(i)] == scene_id) return true;
    }
    return false;
}

void DeleteExtraMotions(kxCScene& scene, int scene_id, bool keep_requested) {
    const Ref<CCharacter2> chara = scene.GetCharacter(scene_id);
    if (!chara) return;
    chara->DeleteData(kSpecialMotionSet);
    if (keep_requested && IsBaseMotionRequested(scene_id)) return;
    btl_ext_func::SetBaseMotion(scene, scene_id, MTN::NO_INT);
}

void DeleteCharaAndTexture(kxCScene& scene, const BTL_TMP_OBJ_INFO& inf) {
    mglib::mgGetTextureManager().DeleteBlock(inf.tex_no);
    scene.DeleteChara(inf.scene_id);
}

// What an object made, by its type: its character and texture block, or its extra motions.
void DeleteObjectsOf(kxCScene& scene, const BTL_TMP_OBJ_INFO& inf, bool keep_requested) {
    switch (inf.type) {
        case BTL_TMP_OBJ_TYPE::CAM:
            DeleteCharaAndTexture(scene, inf);
            btl_script2::btlCamera2().ResetCameraFrame(dynamic_cast<CFollowCamera*>(scene.GetActiveCamera().get()));
            break;
        case BTL_TMP_OBJ_TYPE::MOT: DeleteExtraMotions(scene, inf.scene_id, keep_requested); break;
        case BTL_TMP_OBJ_TYPE::CHARA: DeleteCharaAndTexture(scene, inf); break;
        default: break;
    }
}

}  // namespace

void CBtlPlaySeq::Start(kxCScene& scene, VIS_COMMAND_OBJ& /*vis_com_obj*/) {
    StartTmpObjInfo(scene);
    skip_flag = turn_exit = false;
    snd_mngr::sndInitPort(SND_PORT::SP);
    if (mgCStack* work = kx_main::GetSndTempStack(1)) work->Clear();
    mes_stack = 0;
    snd_id = snd_def::SND_ERROR;
    btl_playseqfunc::InitImpactCnt();
    InitFlagAll();
    btl_script2::ResetCameraScript();
    InitStealDrawInfo();
    watch_exit = true;
    turn_frames = 0;
    // The programme shows the action and starts the actor's control sequence.
    btl_script2::btlScript2().RunScript(kActionProgramme, true);
}

void CBtlPlaySeq::SetExitTurn(kxCScene& scene) {
    if (!end_flg) return;
    DeleteTmpObjAll(scene);
    btl_script2::ResetCameraScript();
    for (BTL_PLAY_SEQ& seq : seq_obj_list) {
        if (seq.seq_id == BPS_CTRL)
            seq.turn_end = true;
        else if (seq.seq_id == BPS_END || seq.seq_id == BPS_SKIP)
            seq.End();
    }
    turn_exit = true;
}

void CBtlPlaySeq::WatchExit() {
    if (!watch_exit || turn_exit || !IsEmpty()) return;
    const CBtlScript2& script = btl_script2::btlScript2();
    const bool script_ended = !script.has_script || (script.mProg_no < 0 && script.mScript.IsEnd());
    if (!script_ended) return;
    // Nothing will ever ask for the end: no end instruction, the end switched off, or no control sequence at all.
    BattleDebug::LogError("CBtlPlaySeq::Run() : 終了要求のないまま全シーケンスが終了\n");
    turn_exit = true;
}

void CBtlPlaySeq::StartTmpObjInfo(kxCScene& scene) {
    DeleteTmpObjAll(scene);
    eff_num = tex_num = scn_id_num = 0;
    mgCStack& battle_read = kx_battle::btlMainInfo().stack_read;
    battle_read.Clear();
    read_stack.Init();
    copy_stack.Init();
    const int units = std::min(btl_playseq::kTmpObjStackUnits, std::max(battle_read.GetRemain(), 0));
    read_stack.SetBuffer(battle_read.GetAddress(), units);
    copy_stack.SetBuffer(battle_read.GetAddress(), units);
}

void CBtlPlaySeq::DeleteTmpObj(kxCScene& scene, BTL_TMP_OBJ_INFO* inf) {
    if (!inf) return;
    DeleteObjectsOf(scene, *inf, true);
    if (inf->motinfo_id >= 0) btl_motion::MotInfoMan().Delete(inf->motinfo_id);
    InitTmpObj(*inf);
}

void CBtlPlaySeq::DeleteTmpObjAll(kxCScene& scene) {
    for (BTL_TMP_OBJ_INFO& inf : tmpobj) DeleteTmpObj(scene, &inf);
    InitTmpObjAll();
}

void CBtlPlaySeq::ClearTmpObjStack(kxCScene& scene) {
    for (const BTL_TMP_OBJ_INFO& inf : tmpobj) DeleteObjectsOf(scene, inf, false);
}

}  // namespace kx
