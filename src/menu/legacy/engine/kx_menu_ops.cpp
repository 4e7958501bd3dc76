/*
 * Serves the field menu with jobs that reach into the scene: swapping the walking character,
 * telling what the current menu mode allows, showing analysis and refusal texts, keeping the
 * lights and running the alchemy pot. A swap goes through IsNeedLoad_change_control_chara,
 * Load_change_control_chara, a wait on IsLoading_change_control_chara and then
 * change_control_chara with the pack. For the pot, RenkinGamaInit saves the live lights,
 * RenkinKamaDraw borrows the menu's for its draw, and RenkinKamaStep puts the saved ones back at
 * the end. What the steps share is kept in state().
 */
#include "alchemy/kx_renkin.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/main_draw_info.hpp"
#include "app/input/pad_control.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/kx_battle.hpp"
#include "chara/character2.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/partytalk.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/chara/worldview_2.hpp"
#include "menu/legacy/kx_command_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_mes.hpp"
#include "port/file_request.hpp"
#include "port/mglib.hpp"
#include "save/user_param.hpp"
#include "script/script_func.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/se/snd_mngr_inert.hpp"
#include "text/legacy/kx_mes_window.hpp"

namespace kx::kx_menu {
namespace {

constexpr int kRefusedPartyTalkText = 999'001;
constexpr int kFirstGroupBit = 29;  // bit flag 29 + the group
constexpr int kPotDrawBit = 4;      // of the main draw flags, while the pot is up
constexpr int kPotFadeInFrames = 20;
constexpr int kMessageDone = 3;

bool IsOneOf(KX_CMD mode, std::initializer_list<int> modes) {
    return std::ranges::find(modes, static_cast<int>(mode)) != modes.end();
}

KX_CMD Mode() { return state().menu_info.mode; }

CKXCommandManager& Command() { return *state().KxCommand; }

constexpr Color kMenuAmbient{100, 100, 100, 128};
constexpr DirLight kMenuLight{{0.5f, 0.5f, 0.2f}, {90, 90, 90, 64}};

// Puts the first living party member in control of the scene, and does nothing if he already is.
void Exchange(kxCScene& scene, const FileBytePtr& pack) {
    const int chara = user_param::GetPartyLiveTop();
    const int old = scene.GetControlCharaID();
    if (chara == old) return;
    const bool rode = ride_obj::IsRideMode();
    // The ride is left before the swap and taken up again after it, so that the new character is
    // the one set on it.
    if (rode) ride_obj::SetRideMode(scene, false);
    if (const Ref<CCharacter2> previous = scene.GetCharacter(old)) kx_mainchara::DeleteControlCharaExtMot(*previous);
    kx_mainchara::BuildControlCharaPack(scene, pack, chara);
    scene.ChangeChara(chara);
    kx_mainchara::DeAttachCharaParts(scene, chara);
    kx_mainchara::SetReferenceCharaParts(scene, chara);
    if (const Ref<CCharacter2> controlled = scene.GetControlChara()) {
        MenuDefaultMotion(scene);
        // One step poses the new model at once with the motion just set.
        controlled->Step(1.0f);
    }
    if (rode) ride_obj::SetRideMode(scene, true);
    kx_ctrl::ChangeActiveTorch(scene, chara);
    kx_ctrl::StepTorchFire(scene, 1);
    kx_mainchara::ResetMainCharaDAPosition(scene, chara);
}

}  // namespace

// No swap is due while a ship or barrow is steered. change_control_chara tests the same again, as
// control can change while the pack loads.
bool IsNeedLoad_change_control_chara(kxCScene* scene) {
    if (!scene || ship_ctrl2::IsShipCtrl_2() || kx_ctrl_ext::IsBarrowCtrl(*scene)) return false;
    return user_param::GetPartyLiveTop() != scene->GetControlCharaID();
}

void Load_change_control_chara(kxCScene& scene) {
    state().change_control_charaPtr =
        kx_mainchara::LoadControlCharaPack2(scene, user_param::GetPartyLiveTop(), scene.GetControlCharaID(), true);
}

// Reports on the background reader as a whole, not on this pack alone.
bool IsLoading_change_control_chara() { return file::ReadBGSync(); }

void change_control_chara(kxCScene* scene, const FileBytePtr& ext_read_buff) {
    // A member whose extra motions the data does not hold has no pack to read, and takes the field without them, as
    // he does after a battle: the first living member always walks it.
    if (!scene) return;
    if (ship_ctrl2::IsShipCtrl_2() || kx_ctrl_ext::IsBarrowCtrl(*scene)) return;
    Exchange(*scene, ext_read_buff);
}

// Unlike change_control_chara, swaps even when a ship or barrow is under control.
void change_control_chara_build(kxCScene* scene, const FileBytePtr& ext_read_buff) {
    if (scene) Exchange(*scene, ext_read_buff);
}

void MenuDefaultMotion(kxCScene& scene) {
    if (worldview_2::IsBird_2()) return;
    const std::string stand = kx_ctrl::GetStandMotion();
    if (const Ref<CCharacter2> controlled = scene.GetControlChara()) controlled->SetMotion(stand, MTN::PLAY);
    ride_obj::SetRideObjectMotion(scene, stand);
    ride_obj::StepRideObject(scene);
}

// The lists hold KX_CMD values as plain numbers, so renumbering that enum would change their
// meaning without an error. Modes 4, 5 and 21 stand both in this list and in the next.
bool IsMenuCameraRotProhibit() { return IsOneOf(Mode(), {0, 2, 4, 5, 21, 28}); }

bool IsMenuCameraRotSp() { return IsOneOf(Mode(), {4, 5, 9, 10, 12, 13, 19, 20, 21, 22, 25, 29, 31}); }

bool IsMenuCompasDraw() { return IsOneOf(Mode(), {2, 3}); }

// Turns a character number into his place in the party line, or -1 if he is not in it. With 2, 0,
// 1 at the front of the line, 0 gives 1. Numbers outside 0 to 3 come back unchanged.
int ConvertPartyNoSceneToLocal(int sceneno) {
    if (sceneno < 0 || sceneno > 3) return sceneno;
    std::array<int, kCharaCount> line{};
    kx_main::SaveData().UserData.GetNowPartyLine(line);
    for (int i = 0; i < 4; ++i) {
        if (line[i] == sceneno) return i;
    }
    return -1;
}

// Party talk keeps its own switch, while the other two types are bits in the save data. Unknown
// types are ignored here and read as false in CheckKxCommandEnable.
void KxCommandCtrlEnable(int type, bool flag) {
    switch (type) {
        case KXCMD_TYPE_PARTYTALK: partytalk::SetPartyTalkEnable(flag ? 1 : 0); break;
        case KXCMD_TYPE_RENKIN:
        case KXCMD_TYPE_SENREKI: kx_main::SaveData().SetBitFlag(kFirstGroupBit + type, flag); break;
        default: break;
    }
}

bool CheckKxCommandEnable(int type) {
    switch (type) {
        case KXCMD_TYPE_PARTYTALK: return partytalk::GetPartyTalkEnable();
        case KXCMD_TYPE_RENKIN:
        case KXCMD_TYPE_SENREKI: return kx_main::SaveData().GetBitFlag(kFirstGroupBit + type);
        default: return false;
    }
}

int CheckFieldAnaState(bool key_comp, int syssnd) {
    return static_cast<int>(menu_mes::CheckMessageState(&Command().AnalyzeMes[0], key_comp, syssnd));
}

void display_analyzemes(int mes_no, int type, bool add) {
    CKXCommandManager& m = Command();
    CKXMes& analysis = m.AnalyzeMes[0];
    const mgIRECT c = m.CommandMes.KXWinRect, l = m.ListMes1.KXWinRect;
    if (type == 0) analysis.KXSetWinRect(c.left, c.top, c.right + l.right, c.bottom);
    // right and bottom serve as width and height here. With the command window at 20 and the list
    // at 130, 180 wide, the width is 130 + 180 - 20 = 290, which reaches the list's far edge.
    // Types other than 0 and 1 keep the old box.
    if (type == 1) analysis.KXSetWinRect(c.left, c.top + 29, l.left + l.right - c.left, c.bottom - 28);
    menu_mes::SetMesAbs(&analysis, analysis.KXWinRect.left + 24, analysis.KXWinRect.top + 12);
    if (add) {
        if (analysis.CheckMesNo(mes_no)) analysis.MakeMesWinAdd(mes_no);
    } else {
        menu_mes::MakeMesWinIfPresent(analysis, mes_no, true);
    }
}

void DisablePartyTalkInit() {
    CKXMes& analysis = Command().AnalyzeMes[0];
    analysis.SetAutoLinefeedW();
    analysis.MakeMesWin(ScriptFunc::GetScriptText(kRefusedPartyTalkText));
    Command().WinNextState(256, 0, -1);
}

int DisablePartyTalkLoop(int /*skey*/, int /*pkey*/) {
    CKXCommandManager& m = Command();
    if (m.ActiveLevelNow == 0) return KX_CMDLOOP_END;
    // The press starts the fade; the loop goes on until the level has dropped to 0.
    if (static_cast<int>(m.AnalyzeMes[0].State()) == kMessageDone && mloop::GetMainPadCtrl().Btn(pad_def::BTN_MES_NEXT))
        m.CommandFadeOut();
    return KX_CMDLOOP_CONTINUE;
}

const ACTION_DATA* getActionData(int action_id) { return kx_battle::monsterAI().getActionDataPtr(action_id); }

void InitKX_MENURENDER_INFO() {
    if (state().kx_menu_old_info) state().kx_menu_old_info->lightinfo->Init();
}

void Default_KX_MENURENDER_INFO() {
    if (!state().kx_menu_render_info) return;
    mgLightInfo& lights = *state().kx_menu_render_info->lightinfo;
    lights.ambient = kMenuAmbient;
    lights.dirlight = {};
    lights.SetDirLight(0, kMenuLight);
}

// Keeps copies of the live ambient and directional lights for ResetRenderInfoMenu. That call
// initialises the saved set after use, so a reset needs a new save before it.
void GetOldRenderInfoMenu() {
    if (!state().kx_menu_old_info) return;
    mgLightInfo& old = *state().kx_menu_old_info->lightinfo;
    old.Init();
    if (const Ref<mgLightInfo>& now = mglib::mgGetDrawManager().GetLightInfo()) {
        old.ambient = now->ambient;
        old.dirlight = now->dirlight;
    }
}

void ResetRenderInfoMenu() {
    if (!state().kx_menu_old_info) return;
    mgLightInfo& old = *state().kx_menu_old_info->lightinfo;
    if (const Ref<mgLightInfo>& now = mglib::mgGetDrawManager().GetLightInfo()) {
        now->ambient = old.ambient;
        now->dirlight = old.dirlight;
    }
    if (kxCScene* scene = GetCmdEnvInfo().GetScene()) scene->ChangeActiveCamera(scene->GetBeforeCameraID());
    old.Init();
}

void PresetKXRenderInfo() {
    // One handle is kept, so a second call before ResetKXRenderInfo would lose the first.
    if (state().kx_menu_render_info)
        state().menu_back_light =
            mglib::mgGetDrawManager().PushLightInfo(state().kx_menu_render_info->lightinfo, false);
}

void ResetKXRenderInfo() { mglib::mgGetDrawManager().PopLightInfo(state().menu_back_light); }

void SetMenuViewEnv(const CCameraControl& cam) { mglib::mgGetDrawManager().SetProjMatrixFov(cam.GetFovRad()); }

void RenkinGamaInit(mgCMemory& stack, int tex_block, int num, bool call) {
    State& s = state();
    s.renkin_stack.Init();
    s.renkin_stack.InheritMemory(stack);
    kx_renkin::gp_KX_Renkin() = engine::MakeRef<CRENKIN>();
    kx_renkin::gp_KX_Renkin()->Init(s.renkin_stack, tex_block, num, s.menuwin_man, GetCmdEnvInfo().GetScene(), call);
    // Decides how RenkinKamaStep ends: with a fade and a result for the caller, or with the menu
    // mode set to the field.
    s._ret_renkin_value = call;
    GetOldRenderInfoMenu();
    Default_KX_MENURENDER_INFO();
    if (s.kx_menu_render_info) {
        mgLightInfo& lights = *s.kx_menu_render_info->lightinfo;
        // Light 0 keeps its direction and goes down from 90 to 64; the other lights are turned to
        // kClear.
        DirLight first = lights.GetDirLight(0);
        first.color = {64, 64, 64, 64};
        lights.SetDirLight(0, first);
        for (int i = 1; i < MG_DIRLIGHT_NUM; ++i) {
            DirLight light = lights.GetDirLight(i);
            light.color = engine::kClear;
            lights.SetDirLight(i, light);
        }
    }
    kx_main::GetMainDrawInfo().SetBit(kPotDrawBit, true);
}

int RenkinKamaStep(int /*skey*/, int /*pkey*/) {
    State& s = state();
    Ref<CRENKIN>& pot = kx_renkin::gp_KX_Renkin();
    if (!pot) return KX_CMDLOOP_END;  // nothing started a pot: there is nothing to wait for
    if (pot->Step(kx_main::GetSndTempStack(0)) >= 0) return KX_CMDLOOP_CONTINUE;
    snd_mngr::sndStopVoice(1);
    snd_mngr::sndInitPort(SND_PORT::SP);
    // The previous camera has to be active again before the projection below is taken from the
    // active camera.
    ResetRenderInfoMenu();
    kxCScene* const scene = GetCmdEnvInfo().GetScene();
    if (scene) {
        if (const Ref<CCameraControl> camera = scene->GetActiveCamera()) SetMenuViewEnv(*camera);
    }
    kx_main::GetMainDrawInfo().SetBit(kPotDrawBit, false);
    if (s._ret_renkin_value) {
        // Read before the pot is let go. pot refers to the shared pointer, so clearing it also
        // makes RenkinKamaDraw draw nothing.
        const bool allCancel = pot->m_allcancel;
        pot = nullptr;
        if (scene) scene->FadeIn(kPotFadeInFrames);
        return allCancel ? KX_CMDLOOP_ALLEND : KX_CMDLOOP_END;
    }
    s.menu_info.mode = KX_CMD_FIELD;
    pot = nullptr;
    return KX_CMDLOOP_END;
}

void RenkinKamaDraw() {
    const Ref<CRENKIN>& pot = kx_renkin::gp_KX_Renkin();
    if (!pot) return;
    // The menu's lights are pushed for this draw and popped right after, so the rest of the frame
    // keeps its own.
    PresetKXRenderInfo();
    pot->Draw();
    ResetKXRenderInfo();
}

}  // namespace kx::kx_menu
