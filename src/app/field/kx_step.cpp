/*
 * Advances the field scene by one frame: camera, maps, characters, thrown objects, messages and
 * fade, then villagers and the remaining helpers. Bits in the main draw info switch off single
 * stages, so a stage must not count on an earlier one having run. The camera goes first and
 * therefore works with the positions that the characters have before this step moves them.
 */
#include "app/field/kx_step.hpp"

#include "app/field/kx_main.hpp"
#include "app/field/main_draw_info.hpp"
#include "app/mloop_sub.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "effect/script/effect_script_man.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/partytalk.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/chara/turn_head.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/map/map.hpp"
#include "field/map/map_obj_anime_manager.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/object/gimmick/obj_anime.hpp"
#include "field/object/gimmick/taru.hpp"
#include "field/object/gimmick/throw_obj_manager.hpp"
#include "mapscreen/guide/guidmap.hpp"
#include "port/mglib.hpp"
#include "script/script_func.hpp"
#include "text/legacy/kx_mes.hpp"
#include "text/message.hpp"
#include "text/talk/party_talk_mes_manager.hpp"

namespace kx::kx_step {
namespace {

using DI = MAIN_DRAW_INFO;

constexpr int kMostMaps = 28;
constexpr int kMessageSlots = 9;
constexpr int kMainCharaSlots = 20;
constexpr int kSlotCount = 192;
constexpr float kNightSkyRate = 1.5f;
// Scene character slots stepped after the main characters, in this order.
constexpr std::array<std::pair<int, int>, 4> kOtherCharaRanges = {{{32, 40}, {64, 128}, {40, 56}, {160, 192}}};

// Without a controlled character the maps are stepped as if he stood at the origin.
Vec3 LookPosition(const kxCScene& scene) {
    const Ref<CCharacter2> chara = scene.GetControlChara();
    return chara ? chara->GetPosition() : Vec3{};
}

void StepMaps(kxCScene& scene, float rate) {
    const float hour = scene.GetTime();
    // The night rate covers 18:00 up to but not including 6:00: hour 18.0 gives 1.5, hour 6.0
    // gives 1.0.
    scene.StepSky(hour >= 18.0f || hour < 6.0f ? kNightSkyRate : 1.0f, -1);
    (void)rate;
    CObjAnimeEnv env;
    env.look_pos = LookPosition(scene);
    env.time = scene.GetTime();
    std::array<Ref<CMap>, kMostMaps> maps;
    // The loop indexes by this count, so it must not exceed the 28 entries of the array.
    const int count = scene.GetActiveMap(maps);
    for (int i = 0; i < count; ++i) {
        maps[i]->AnimeStep(&env);
        maps[i]->Step(1.0f);
    }
    scene.EffectStep();
    kx_fieldmap::FieldMapFadeStep(scene, env.look_pos);
}

void StepCharacters(kxCScene& scene, const DI& info, float rate) {
    // Stays outside the NPC bit below, since the main characters have a bit of their own, tested
    // inside.
    StepMainChara(scene, 0);
    if (!info.CheckBit(DI::MAIN_NPCCHARASTEPOFF)) {
        // The second number is exclusive, so slots 32-39, 64-127, 40-55 and 160-191 are stepped;
        // 20-31 and 128-159 get no step here.
        for (const auto& [first, end] : kOtherCharaRanges) {
            for (int slot = first; slot < end; ++slot) scene.StepChara(slot);
        }
    }
    partytalk::StepPartyTalk(scene);
    ride_obj::StepRideObject(scene);
    kx_mainchara::StepWhipCollision(scene);
    if (const Link<CEffectScriptMan> effects = kx_main::GetKxFootEffect()) effects->Step(rate);
    if (kx_ctrl::HaveTorch()) kx_ctrl::StepTorchFire(scene, 0);
    scene.StepWeather();
    kx_fieldmap::StepFieldNPCSnd();
}

void StepMessages(kxCScene& scene) {
    MAIN_CTRL_INFO& control = kx_ctrl::main_ctrl_info();
    const Ref<CMessage> main = scene.GetMessage(0);
    // A plain assignment, which also clears the status bits of the frame before. It looks at the
    // message before kxMessageStep, so one that closes during this step still counts as shown for
    // this frame.
    control.mes_draw_sys = kx_mes::check_used_message(main.get()) ? MAIN_CTRL_INFO::MESDRAW_NOW : 0;
    kxMessageStep(scene);
    // Outside pad control the player status message is not stepped, and both of its bits stay
    // clear.
    if (kx_main::GetMainCtrlMode() != CM::CM_PAD) return;
    if (kx_mes::StepMessPlayerParam()) control.mes_draw_sys |= MAIN_CTRL_INFO::MESDRAW_PRVFRM_STS;
    if (kx_mes::IsMessPlayerParam()) control.mes_draw_sys |= MAIN_CTRL_INFO::MESDRAW_NOW_STS;
}

// In a menu the villagers go on moving, but the loader builds no more of them.
void StepVillagers(kxCScene& scene) {
    if (kx_main::IsMenuMode(0)) {
        scene.StepVillager();
        scene.StepVillagerScript();
    } else {
        npcload::StepVillagerLoad(0);
        npcload::StepVillagerScript(scene);
    }
}

}  // namespace

void kxMainStep(kxCScene& scene) {
    const float rate = mloop_sub::GetStepRateByFrameRate();
    const DI& info = kx_main::GetMainDrawInfo();
    if (!info.CheckBit(DI::MAIN_CAMERASTEPOFF)) KxCameraStep(scene);
    // In this mode only the camera moves; the rest of the scene stands still.
    if (kx_main::GetMainCtrlMode() == CM::CM_EDEBUG) return;
    if (!info.CheckBit(DI::MAIN_MAPSTEPOFF)) StepMaps(scene, rate);
    if (!info.CheckBit(DI::MAIN_CHARASTEPOFF)) StepCharacters(scene, info, rate);
    if (!info.CheckBit(DI::MAIN_THROWOBJSTEP_OFF)) {
        const Link<CTaru> taru = kx_main::g_taru_obj();
        if (taru && taru->GetStatus() != CTaru::BRL::BRL_NULL) taru->Step();
    }
    kx_main::KxTrowObjMan().Step();
    StepMessages(scene);
    ScriptFunc::GetMapObjAnimeManager().Step();
    scene.FadeStep();
    // Villagers obey the general character bit but not MAIN_NPCCHARASTEPOFF, so they go on when
    // only that one is set.
    if (!info.CheckBit(DI::MAIN_CHARASTEPOFF)) StepVillagers(scene);
    ScriptFunc::StepEvChrTurnHead();
    ScriptFunc::GetPartyTalkMesMan().InterruptModeStep();
    kx_ctrl::main_ctrl_info().StepOwnView();
    guidmap::StepBlackDog();
}

// Returns 0 without a camera, 1 when a camera path in a character slot drove it, and 2 after its
// own step. The first active path slot wins and later ones are ignored; if that slot has no
// character, the camera falls back to its own step.
int KxCameraStep(kxCScene& scene) {
    const Ref<CCameraControl> camera = scene.GetActiveCamera();
    if (!camera) return 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (scene.GetType(SCNID::CHARA, slot) != SCN_TYPE::CAMERA_PASS || !scene.IsActive(SCNID::CHARA, slot)) continue;
        const Ref<CCharacter2> path = scene.GetCharacter(slot);
        if (!path) break;
        camera->SetTransMatrix(path->GetPosition(), path->GetRotation(), path->GetScale());
        path->GetMotionManager().DriveCameraMotion(0, camera.get());
        // Read after the motion has driven the camera, so the projection gets this frame's angle.
        mglib::mgGetDrawManager().SetProjMatrixFov(camera->GetFovRad());
        return 1;
    }
    camera->Step(1.0f);
    return 2;
}

// The controlled character is stepped directly at the scene's character rate, and only while
// active and passing CheckDrawChara; the other slots go through StepChara. Heads come last, once
// the bodies have moved, and members without one are skipped.
void StepMainChara(kxCScene& scene, int /*execute_position*/) {
    if (kx_main::GetMainDrawInfo().CheckBit(DI::MAIN_MAINCHARASTEPOFF)) return;
    const int controlled = scene.GetControlCharaID();
    for (int slot = 0; slot < kMainCharaSlots; ++slot) {
        if (slot != controlled) {
            scene.StepChara(slot);
            continue;
        }
        const Ref<CCharacter2> chara = scene.GetCharacter(slot);
        if (chara && scene.IsActive(SCNID::CHARA, slot) && scene.CheckDrawChara(slot)) {
            chara->Step(scene.GetCharaStepRate());
        }
    }
    for (int member = 0; member < 4; ++member) {
        if (CTurnHead* head = kx_mainchara::GetMainCharaHead(member)) head->Step(scene);
    }
}

void kxMessageStep(kxCScene& scene) {
    for (int id = 0; id < kMessageSlots; ++id) {
        if (const Ref<CMessage> message = scene.GetMessage(id)) message->Step();
    }
}

}  // namespace kx::kx_step
