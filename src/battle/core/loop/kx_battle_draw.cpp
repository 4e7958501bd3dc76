/*
 * Runs the drawing of a battle frame from BattleLoopDraw, which does nothing without a scene and
 * an active camera. The order matters: the battle light is popped before the combatants, and
 * platform riders are moved before they are sorted and put back after the effects. The loop state
 * carries the lists of combatants, models and riders through the frame, and they are cleared at
 * its end. Beside the frame stand a per-character draw callback, turns towards the camera that
 * wait a few calls, and queries for the next action's targets and a light over the enemies.
 */
#include "app/field/kx_draw.hpp"
#include "app/field/kx_main.hpp"
#include "arena/mos_team_arange.hpp"
#include "battle/core/btl_pcinfo.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/loop/follow_transform.hpp"
#include "battle/core/loop/kx_battle_loop.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/present/btl_motion.hpp"
#include "battle/present/kx_btleffect.hpp"
#include "battle/present/kx_hit_effect.hpp"
#include "battle/present/kx_sht_aura_effect_manager.hpp"
#include "battle/present/kx_status_effect_manager.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "effect/script/effect_script_man.hpp"
#include "field/chara/camera_control.hpp"
#include "field/map/map.hpp"
#include "field/map/map_lighting_info.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/kx_menu_sub.hpp"
#include "port/frame/mg_frame.hpp"
#include "port/mg_calc.hpp"
#include "port/mg_draw_manager.hpp"
#include "port/mglib.hpp"
#include "sound/se/snd_mngr.hpp"

// Drawing a battle frame: camera, sky and maps under the battle map's light, the combatants from back to front with
// a fade close to the eye, the dead as coffins, then effects, overlays, messages, the command menu and the fade.
namespace kx::kx_battle {
namespace {

constexpr float kPi = 3.14159265f;
// A sixteenth of kPi, so the cursor's phase wraps after about 16 steps.
constexpr float kBlinkStep = 0.19634955f;
// Scene slots of the coffin models. They are handed out in drawing order, one for each dead
// member.
constexpr int kCoffinSlots[] = {7, 190, 191};
constexpr int kTargetMarks = 16;
constexpr int kBarrierBattle = 9035;
constexpr int kBarrierUnits[] = {441, 442};
// The board that faces the camera in a temporary effect is drawn ten times its modelled size.
constexpr float kFrontBoardScale = 10.0f;
// With this status bit set, DrawCombatants ignores both the proximity fade and the model's own
// alpha; alp_scl still applies.
constexpr SCN_ST kKeepFullAlpha = static_cast<SCN_ST>(0x800000);

Color Scaled(Color c, float k) { return Color{c.r * k, c.g * k, c.b * k, c.a * k}; }

bool Contains(std::span<const int> list, int value) { return std::ranges::find(list, value) != list.end(); }

// The motions during which a party member's weapon is not drawn.
bool HidesWeapon(const BTL_CHARA_INFO& chara, const CCharacter2& model) {
    // The names are looked up for this unit, so the same four indices serve every party member.
    for (const int index : {16, 15, 17, 18}) {
        if (model.GetNowMotionName() == btl_ext_func::GetBtlMotName(chara.unit_id, index)) return true;
    }
    return false;
}

void DrawMapsAndSky(kxCScene& scene, Ref<mgLightInfo>& pushed) {
    KX_BATTLE_INFO& info = btlMainInfo();
    LoopState& s = loopState();
    mgCDrawManager& draw = mglib::mgGetDrawManager();
    // The light goes back to the caller through pushed, and BattleLoopDraw pops it before drawing
    // any combatant, so what is scaled here is meant for the sky and maps.
    pushed = draw.PushLightInfo(draw.GetLightInfo(), true);
    // The battleground is the main map while a battle runs, and it is lit by its own light sets: the streamed
    // field's blended lighting belongs to the field the party walked in, and inside a dungeon it is not there at all.
    CMapLightingInfo light;
    if (const Ref<CMap> map = scene.GetMainMap()) map->GetLightInfo(light);
    float rate_b = 1.0f;
    ScaleBattleLight(light, btl_motion::MapLightAnime().GetLightRate(), info.bl_alpha, rate_b);
    if (const Ref<mgLightInfo> lights = draw.GetLightInfo()) {
        lights->SetDirLight(light.dirlight);
        lights->ambient = light.ambient;
    }
    scene.DrawSky(kx_fieldmap::IsFieldLoadBG() ? 1 : 0, -1, &light, rate_b);
    // Refilled with nulls each frame, so no map from the frame before stays in the table; null
    // entries are skipped below.
    s.m_MapTbl.assign(kMapTable, nullptr);
    const int count = scene.GetActiveMap(s.m_MapTbl);
    const Ref<CCharacter2> controlled = scene.GetControlChara();
    const Vec3 look = controlled ? controlled->GetPosition() : Vec3{};
    for (int i = 0; i < count; ++i) {
        if (const Ref<CMap>& map = s.m_MapTbl[static_cast<size_t>(i)]) {
            map->PreDraw(look);
            map->Draw();
        }
    }
}

void DrawCombatants(kxCScene& scene, Vec3 eye) {
    KX_BATTLE_INFO& info = btlMainInfo();
    LoopState& s = loopState();
    CBattleCharaMan& slots = btlChrMan();
    std::array<float, 32> distance{};
    int count = 0;
    for (BTL_CHARA_INFO& chara : slots.battle_chara) {
        if (!chara.IsEnable() || chara.scene_id < 0) continue;
        const Ref<CCharacter2> model = scene.GetCharacter(chara.scene_id);
        if (!model || !scene.IsActive(SCNID::CHARA, chara.scene_id)) continue;
        // The two lists and the distance array share one index. It advances only for drawable
        // combatants, so the entries stay packed from the front.
        s.m_chr_inf[static_cast<size_t>(count)] = &chara;
        s.m_chr[static_cast<size_t>(count)] = model;
        distance[static_cast<size_t>(count)] = glm::length(model->GetPosition() - eye);
        ++count;
    }
    // Farthest first; equal distances keep slot order.
    for (int i = 0; i < count; ++i) {
        // Each pass carries the farthest remaining entry up to i, and all three arrays must be
        // swapped together. Distances 3, 9, 5 become 9, 3, 5 after the first pass and 9, 5, 3
        // after the second.
        for (int j = count - 1; j > i; --j) {
            if (distance[static_cast<size_t>(j)] > distance[static_cast<size_t>(j - 1)]) {
                std::swap(distance[static_cast<size_t>(j)], distance[static_cast<size_t>(j - 1)]);
                std::swap(s.m_chr_inf[static_cast<size_t>(j)], s.m_chr_inf[static_cast<size_t>(j - 1)]);
                std::swap(s.m_chr[static_cast<size_t>(j)], s.m_chr[static_cast<size_t>(j - 1)]);
            }
        }
    }
    auto& extras = btl_pcinfo::btlPCInfo();
    size_t coffin = 0;
    for (int i = 0; i < count; ++i) {
        BTL_CHARA_INFO& chara = *s.m_chr_inf[static_cast<size_t>(i)];
        CCharacter2& model = *s.m_chr[static_cast<size_t>(i)];
        const int slot = chara.scene_id;
        const bool party = slot >= 0 && slot < kPartySlots;
        // A member skipped here uses up no coffin, and its clip_dist does not shrink this frame.
        if (party && (info.btl_mode == KX_BATTLE_MODE::ARENAROAD || extras[static_cast<size_t>(slot)].GetDelSkinFlag()))
            continue;
        Vec3 nearest{};
        const Vec3 foot = model.GetPosition();
        // Measured to the body's upright axis from foot to model height, not to the foot alone, so
        // an eye close to the head also counts as near.
        const float d =
            mg_calc::mgDistLinePoint(nearest, eye, foot, foot + Vec3(0.0f, btl_ext_func::GetModelHeight(model), 0.0f));
        const float factor = ProximityFade(d, BodyRadius(scene, slot), chara.clip_dist);
        // clip_dist pushes the fade outwards. It is used above first and then shrinks by clip_dec,
        // stopping at 0, so a raised value wears off over the frames in which the combatant is
        // handled.
        chara.clip_dist = std::max(chara.clip_dist - chara.clip_dec, 0.0f);
        const bool keep = (scene.GetStatus(SCNID::CHARA, slot) & kKeepFullAlpha) != SCN_ST::NONE;
        // Kept so that it can be restored after the draw. Otherwise the fade would compound: a
        // factor of 0.5 would give 0.5 in one frame and 0.25 in the next.
        const float before = model.GetCharaAlpha();
        const float alpha = keep ? 1.0f : factor * before;
        if (party) {
            const int hp_state = extras[static_cast<size_t>(slot)].GetCoffinState();
            // A positive state draws weapon and body, 0 draws a coffin instead, and a negative
            // state draws the body without the weapon.
            if (!HidesWeapon(chara, model) && hp_state > 0) extras[static_cast<size_t>(slot)].DrawWeapon(alpha);
            if (hp_state == 0) {
                if (coffin < std::size(kCoffinSlots)) {
                    const int id = kCoffinSlots[coffin++];
                    if (const Ref<CCharacter2> box = scene.GetCharacter(id)) {
                        box->SetPosition(foot);
                        box->SetRotation(Vec3{0.0f, info.field_angle, 0.0f});
                        // The slot is active only around this one draw, so later passes over
                        // active slots do not pick up the coffin.
                        scene.SetActive(SCNID::CHARA, id);
                        scene.DrawChara(id, 1, 0);
                        scene.ResetActive(SCNID::CHARA, id);
                    }
                }
                // The member's own model is left out even if no coffin slot remained. Its alpha
                // has not been changed yet, so nothing needs restoring.
                continue;
            }
        }
        model.SetCharaAlpha(alpha * chara.alp_scl);
        scene.DrawCharaKX(slot, kxCScene::KXSCN_CHRDRAW_BTL, 1, 0);
        model.SetCharaAlpha(before);
    }
}

// The party rides the bird platform: drawn at its nodes, kept at its own place for the battle's rules.
void RideThePlatform(kxCScene& scene) {
    const KX_BATTLE_INFO& info = btlMainInfo();
    LoopState& s = loopState();
    int count = 0;
    for (BTL_CHARA_INFO& chara : btlChrMan().battle_chara) {
        // Only side 0 combatants with a platform node ride, and no more than the rider list can
        // hold.
        if (chara.IsSide() != 0 || !chara.pfrm_on || count >= engine::Count(s.m_quill_chr_inf)) continue;
        const Ref<CCharacter2> model = scene.GetCharacter(chara.scene_id);
        if (!model) continue;
        const size_t i = static_cast<size_t>(count++);
        s.m_quill_chr_inf[i] = &chara;
        const Link<FollowTransform> follow =
            model->stageCharacter ? model->stageCharacter->object().Get<FollowTransform>() : nullptr;
        // Outside REF the target is dropped, because Follow would otherwise keep overwriting the
        // position each frame.
        if (follow && info.quill != KX_QUILL_MODE::REF) follow->target = nullptr;
        // Must be read before the model is moved below: LeaveThePlatform writes these values back
        // by the same index.
        s.ms_true_pos[i] = model->GetPosition();
        s.ms_true_rot[i] = model->GetRotation();
        if (info.quill == KX_QUILL_MODE::REF && follow) follow->target = chara.pfrm_on.transform;
        // ON replaces only the height: a member at (3, 0, 4) with a node at height 12 is drawn at
        // (3, 12, 4).
        if (info.quill == KX_QUILL_MODE::ON) {
            Vec3 at = model->GetPosition();
            at.y = chara.pfrm_on.position().y;
            model->SetPosition(at);
        }
    }
}

void LeaveThePlatform(kxCScene& scene) {
    LoopState& s = loopState();
    // Riders are packed from the front, so the first null ends the list. This relies on
    // BattleLoopDraw clearing it every frame; leftover entries would move models back to old
    // places.
    for (size_t i = 0; i < s.m_quill_chr_inf.size() && s.m_quill_chr_inf[i]; ++i) {
        if (const Ref<CCharacter2> model = scene.GetCharacter(s.m_quill_chr_inf[i]->scene_id)) {
            model->SetPosition(s.ms_true_pos[i]);
            model->SetRotation(s.ms_true_rot[i]);
        }
    }
}

}  // namespace

float BodyRadius(kxCScene& scene, int scene_id) {
    // The mean of width and length: 4 and 6 give 5.
    return (btl_ext_func::GetBtlChrWidth(scene, scene_id) + btl_ext_func::GetBtlChrLength(scene, scene_id)) * 0.5f;
}

// The fourth component is 1 so that the matrix's translation applies to the position.
Vec3 EyePoint(const mgCCamera& camera) { return Vec3(camera.GetTransMatrix() * Vec4(camera.NowPos, 1.0f)); }

float ProximityFade(float d, float r, float c) {
    // Invisible up to r + c, then rising evenly over the next 5 units. With r = 5 and c = 0, a
    // distance of 4 gives 0, 7 gives 0.4, and 10 or more gives 1.
    if (d - r - c < 0.0f) return 0.0f;
    if (d - (r + 5.0f) - c < 0.0f) return (d - r - c) / 5.0f;
    return 1.0f;
}

void ScaleBattleLight(CMapLightingInfo& light, float rate, float bl_alpha, float& rate_b) {
    float rate_a = rate;
    rate_b = rate;
    // The blackout dims the sky rate rate_b fully but the map rate rate_a only by half: with rate
    // 1 and bl_alpha 0.5, the fog colour is halved, rate_a is 0.75 and rate_b is 0.5. At bl_alpha
    // 0 both rates equal rate.
    if (bl_alpha > 0.0f) {
        light.fog_param.fogcolor = Scaled(light.fog_param.fogcolor, 1.0f - bl_alpha);
        rate_a = rate * (1.0f - 0.5f * bl_alpha);
        rate_b = rate * (1.0f - bl_alpha);
    }
    // The fourth power makes directional light fall much faster than the rest: at rate_a 0.75 it
    // keeps about 0.32 while the ambient keeps 0.75.
    const float four = rate_a * rate_a * rate_a * rate_a;
    for (DirLight& l : light.dirlight) l.color = Scaled(l.color, four);
    // Unlike Scaled, this leaves alpha as it is.
    const auto scale3 = [&](Color& c) {
        c.r *= rate_a;
        c.g *= rate_a;
        c.b *= rate_a;
    };
    scale3(light.ambient);
    // A negative red exempts env_col from scaling.
    if (light.env_col.r >= 0.0f) scale3(light.env_col);
    scale3(light.bg_color);
    scale3(light.bg_color2);
}

void BattleLoopDraw() {
    kxCScene* const scene_ptr = Scene();
    if (!scene_ptr) return;
    kxCScene& scene = *scene_ptr;
    const Ref<CCameraControl> camera = scene.GetActiveCamera();
    if (!camera) return;
    KX_BATTLE_INFO& info = btlMainInfo();
    LoopState& s = loopState();

    // Stepped before its position is read, so the microphone and the eye point use the camera as
    // it stands after this step.
    camera->Step(1.0f);
    snd_mngr::sndSetMicPos(camera->GetPos(), camera->GetRef() - camera->GetPos());

    Ref<mgLightInfo> pushed;
    DrawMapsAndSky(scene, pushed);
    mglib::mgGetDrawManager().PopLightInfo(pushed);

    // Has to come before DrawCombatants, which sorts and fades by the models' current positions.
    RideThePlatform(scene);
    const Vec3 eye = EyePoint(*camera);
    DrawCombatants(scene, eye);
    if (const Ref<CKxHitEffect>& hits = btl_ext_func::KxHitEffect()) hits->Draw();
    btl_ext_func::DrawMonsterSpellEffect(scene);
    kx_btleffect::DrawBtlDeadEffect();
    kx_btleffect::BattleSpellEffcetDraw();
    kx_btleffect::DrawDeadHit();

    for (int slot = kEffectFirst; slot <= kEffectLast; ++slot) {
        if (!scene.IsActive(SCNID::CHARA, slot) || scene.GetType(SCNID::CHARA, slot) != SCN_TYPE::EFFECT) continue;
        if (const Ref<CCharacter2> effect = scene.GetCharacter(slot)) {
            // A fixed scale rather than a factor on the current one, so setting it every frame
            // does not make the board grow.
            if (const Ref<mgCFrame> board = effect->GetFrame("frontboard")) board->SetScale(Vec3{kFrontBoardScale});
        }
        scene.DrawChara(slot, 1, 0);
    }
    for (int slot = kBladeFirst; slot < kBladeFirst + kPartySlots; ++slot) {
        if (scene.IsActive(SCNID::CHARA, slot)) scene.DrawChara(slot, 1, 0);
    }
    kx_btleffect::DrawSwordEffect();
    if (scene.IsActive(SCNID::CHARA, kMonsterSpellEffectSlot)) scene.DrawChara(kMonsterSpellEffectSlot, 1, 0);
    if (const Link<CEffectScriptMan> effects = kx_main::GetKxFootEffect()) effects->Draw();
    // The combatants and the effects above are drawn with the riders on the platform; the status
    // and aura effects below already see the restored positions.
    if (info.quill != KX_QUILL_MODE::NONE) LeaveThePlatform(scene);
    scene.DrawWeather();
    StatusInfoEffectMan().Draw(scene, nullptr);
    ShtAuraEffectMan().Draw(scene, nullptr);

    DrawTargetCursor(scene);
    mos_team_arange::DrawTeamJoinMonster(scene);
    // With timing 0 the messages are drawn before the fade and get covered by it; with 1 they are
    // drawn on top of it. Any other value draws none.
    if (s.BtlMessDrawTiming == 0) DrawSceneMessageBtl(scene);
    if (!info.menu_off && info.mode == BTL_MODE::NORMAL) kx_menu::KXCommandDraw();
    scene.FadeDraw();
    if (s.BtlMessDrawTiming == 1) DrawSceneMessageBtl(scene);

    // These entries serve a single frame, and the nulls are also what ends the rider list in
    // LeaveThePlatform.
    s.m_chr_inf.fill(nullptr);
    s.m_chr.fill(nullptr);
    s.m_quill_chr_inf.fill(nullptr);
}

int _BtlDrawSub(kxCScene::SCENE_DRAWFUNC_ARG& arg) {
    const KX_BATTLE_INFO& info = btlMainInfo();
    const int slot = arg.chara_id;
    if (arg.callcase == kxCScene::SCENE_DRAWFUNC_ARG::kLightsSet) {
        // The range check comes first because the slot, less KX_BATTLE_MONSTER_TOPID, indexes the
        // target flags. The pulse is off while the camera is zoomed.
        if (slot >= KX_BATTLE_MONSTER_TOPID && slot < KX_BATTLE_MONSTER_TOPID + kMonsterSlots && !info.camera_zoom &&
            arg.light_info) {
            const BTL_CHARA_INFO* const chara = Combatant(slot);
            if (chara &&
                kx_menu_sub::state().KXBattle_TargetFlag[static_cast<size_t>(slot - KX_BATTLE_MONSTER_TOPID)]) {
                // Swings around 1 as the sine runs: 0.375 at its peak, 1.0 at zero and 1.625 at
                // its low point, so a targeted monster turns darker and brighter by turns.
                const float level = (std::sin(loopState().target_select_rate) * -80.0f + 128.0f) / 128.0f;
                arg.light_info->ambient = Color{level, level, level, 1.0f};
            }
        }
        // Runs for every slot at this stage, targeted or not, and after the ambient was replaced;
        // the light may be null here.
        kx_btleffect::RefreshCharaFlush(slot, arg.light_info.get());
    } else if (arg.callcase == kxCScene::SCENE_DRAWFUNC_ARG::kAfterBattleDraw && slot >= 0 && slot < kPartySlots) {
        CBtlPCParts& parts = btl_pcinfo::btlPCParts()[static_cast<size_t>(slot)];
        // DrawCombatants restores the model's alpha only after its draw call, so the alpha read
        // during that call includes the proximity fade and the parts fade with the body.
        if (arg.chara) parts.SetCharaAlphaPCParts(arg.chara->GetCharaAlpha());
        if (kxCScene* scene = Scene()) parts.Draw(*scene);
    }
    return 0;
}

void DrawTargetCursor(kxCScene& scene) {
    if (!scene.GetActiveCamera()) return;
    bool any = false;
    for (int mark = 0; mark < kTargetMarks; ++mark)
        any = any || kx_menu_sub::state().KXBattle_TargetFlag[static_cast<size_t>(mark)];
    // Without a flagged target the phase stands still and keeps its value until ResetDrawTarget
    // sets it to 0.
    if (!any) return;
    LoopState& s = loopState();
    s.blink_cursor += kBlinkStep;
    // Subtracting keeps the overshoot, so the blink runs on evenly instead of restarting at 0.
    if (s.blink_cursor > kPi) s.blink_cursor -= kPi;
}

void DrawSceneMessageBtl(kxCScene& scene) {
    BtlMess().Draw();
    // Drawn second, so the main message lies over the battle message.
    if (kx_draw::IsMainMessageNowDraw(scene)) kx_draw::DrawMainMessage(&scene);
}

void ResetDrawTarget() { loopState().blink_cursor = 0.0f; }

std::vector<DELAY_EFFECT_INFO>& DelayEffectList() { return loopState().m_delayEffectList; }

void AddDelayRotate(int scene_id) {
    for (DELAY_EFFECT_INFO& slot : DelayEffectList()) {
        // A sceneid of -1 marks a free slot. When none is free the request is dropped, and asking
        // twice for the same character takes two slots.
        if (slot.sceneid != -1) continue;
        slot.sceneid = scene_id;
        // DelayRotate lets the first call pass with a count of 2 and turns the character on the
        // second, when it finds 1.
        slot.count = 2;
        return;
    }
}

void DelayRotate(kxCScene& scene) {
    const Ref<CCameraControl> camera = scene.GetActiveCamera();
    for (DELAY_EFFECT_INFO& slot : DelayEffectList()) {
        if (slot.sceneid == -1) continue;
        const int before = slot.count--;
        if (before > 1) continue;
        const Ref<CCharacter2> chara = scene.GetCharacter(slot.sceneid);
        if (chara && camera) {
            const Vec3 offset = camera->GetPos() - chara->GetPosition();
            Vec3 rotation = chara->GetRotation();
            // The angle about the vertical axis that points at the camera: a camera straight along
            // +z gives 0, one along +x gives a quarter turn.
            rotation.y = mg_calc::mgAngleLimit(std::atan2(offset.x, offset.z));
            chara->SetRotation(rotation);
        }
        // Reset even when the character or the camera was missing, so a failed turn is not tried
        // again.
        slot = DELAY_EFFECT_INFO{};
    }
}

void switchMalgrimBarrier(kxCScene& scene) {
    if (EventBattleNo() != kBarrierBattle || !scene.GetActiveCamera()) return;
    const Ref<CMap> map = scene.GetMainMap();
    const Ref<CMapParts> barrier = map ? map->GetParts("barrier") : nullptr;
    const BTL_CHARA_INFO* const boss = Combatant(KX_BATTLE_MONSTER_TOPID);
    const Ref<CCharacter2> model = scene.GetCharacter(KX_BATTLE_MONSTER_TOPID);
    if (!barrier || !boss || !Contains(kBarrierUnits, boss->unit_id) || !model) return;
    int& counter = loopState().delayCounter_switchMalgrimBarrier;
    if (model->stageCharacter && model->stageCharacter->object().activeInScene()) {
        // The barrier appears one call after the model does: the first call only raises the
        // counter to 1, the second enables the barrier. Setting it back to 1 each time keeps the
        // counter from growing during a long battle.
        if (counter >= 1) {
            counter = 1;
            barrier->SetEnable(true);
        }
        ++counter;
    } else {
        // Starting again from 0 makes the delay apply anew each time the model returns.
        counter = 0;
        barrier->SetEnable(false);
    }
}

int GetNextTargetList(std::span<int> list, int size) {
    const VIS_COMMAND& table = btl_playdata::KXActionTable();
    if (!btlMainInfo().vis_com_obj) return 0;
    // Starts at the current entry and includes end_action_tblno. The first command with a valid
    // actor and action supplies the targets; later ones are not looked at.
    for (int i = table.NowTableNo; i <= table.end_action_tblno && i < VIS_COMMAND::kSlots; ++i) {
        const Ref<VIS_COMMAND_OBJ> command = table.GetVISCOMMAND(i);
        if (!command || command->act_scene_id < 0 || static_cast<int>(command->action_tagid) < 0) continue;
        // Bounded by every limit at once: size 8, a list of 4 and 3 targets give 3. Entries of
        // list past the returned count are left as they were.
        const int n = std::min({size, engine::Count(list), command->target_idnum, engine::Count(command->target_info)});
        for (int t = 0; t < n; ++t) {
            const Ref<BTL_ACTION_TARGETINFO>& target = command->target_info[static_cast<size_t>(t)];
            // A missing target still takes its place as -1, so positions match the command's own
            // list.
            list[static_cast<size_t>(t)] = target ? target->target_scene_id : -1;
        }
        return n;
    }
    return 0;
}

int GetEnemyStayLightPosition(kxCScene& scene, Vec3& position, KX_CHARA_POINT_LIGHT_INFO& light) {
    constexpr float kTowardsCentre = 0.97f;
    Vec3 sum{};
    float heights = 0.0f;
    int count = 0;
    for (const BTL_CHARA_INFO& chara : btlChrMan().battle_chara) {
        // Dead units, empty slots and the other side do not count towards the average.
        if (chara.unit_id < 0 || chara.GetNowBaseMotType() == BTLBASE_MOT_DEAD || chara.IsSide() != 1) continue;
        const KX_CHARA_POINT_LIGHT_INFO found = kx_btleffect::SearchBtlCharaPLightInfo(chara.unit_id);
        const Ref<CCharacter2> model = scene.GetCharacter(chara.scene_id);
        if (found.isNull() || !model) continue;
        // The last matching enemy decides the light; if none matches, the caller's value stays
        // unchanged.
        light = found;
        sum += model->GetPosition();
        heights += btl_ext_func::GetBtlChrHeight(scene, chara.scene_id);
        ++count;
    }
    if (count == 0) {
        position = Vec3{};
        return 0;
    }
    const float n = static_cast<float>(count);
    // Pulls the average slightly towards the world origin: an x of 10 becomes 9.7.
    position = sum / n * kTowardsCentre;
    // Replaces the averaged y with twice the mean height: enemies 4 and 6 high put the light at
    // 10, whatever ground they stand on.
    position.y = 2.0f * heights / n;
    return count;
}

}  // namespace kx::kx_battle
