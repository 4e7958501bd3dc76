/*
 * Takes the ship from sea to land and the party from land to ship, and switches the lane of light.
 * For a landing, LandingCheck picks a point and raises the call count, LandingStart commits to it
 * and stores its name and position, and LandingStep steers in until the fade allows the map
 * change. For boarding, InitShipLandingYesNo_2 starts a fade and sets the first phase, then
 * repeated runs of LoopShipLandingYesNo_2 turn and walk the character until the jump to the sea.
 * Progress lives in the shared State between calls, so the steps of each sequence depend on that
 * order.
 */
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/input/pad_control.hpp"
#include "app/input/pad_def.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "debug/debug_info.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/chara/ship_ctrl2_steps.hpp"
#include "field/map/kx_main_mapjump.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/world/block_grid.hpp"
#include "field/map/world/field_ship.hpp"
#include "field/map/world/parts_flags.hpp"
#include "field/object/collision/poly.hpp"
#include "field/object/gimmick/func_point.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/file_request.hpp"
#include "port/mg_calc.hpp"
#include "save/kx_save_data.hpp"
#include "sound/front/kx_sound.hpp"

// Where the ship lands, how it comes in, the walk up the gangplank from the field, and the lane of light.
namespace kx::ship_ctrl2 {
namespace {

using namespace steps;
using mg_calc::mgAngleLimit;
using mg_calc::PI;
using HideRequest = FieldGUIManager::HideRequestPatturn;

constexpr float kLandingRange = 2800.0f;
constexpr std::string_view kAutoLanding = "ship_land_d07i01";
constexpr float kAutoLandingRange = 380.0f;
constexpr int kLandingFade = 30, kBoardingFade = 22, kArrivalFade = 30, kLightRoadFade = 20;
constexpr float kApproachStep = 4.0f, kApproachSnap = 20.0f, kApproachTurn = 12.0f, kShipWidth = 160.0f;
constexpr std::size_t kMapNameAt = 10, kMapMarkAt = 9;
constexpr std::string_view kFieldLandings[] = {"ship_land0701", "ship_land0702"};
constexpr std::string_view kFieldLandingStandIn = "ship_landx03";

constexpr int kPhaseTurn = 20, kPhaseWalk = 21, kPhaseArrived = 22, kPhaseEnd = 29;
constexpr float kTurnStep = 0.1308997f;  // 7.5 degrees
constexpr float kWalkStep = 4.0f, kWalkFall = 4.0f, kArriveRange = 2.0f, kPlankDrop = 40.0f;
constexpr int kMoveSound = 33;
constexpr int kLoadingDisplayFrames = 600;
constexpr float kBehindDistance = 140.0f, kBehindHeight = 90.0f, kEyeLift = 25.0f, kCameraGlide = 20.0f;

constexpr int kLightRoadBit = 43;
constexpr std::string_view kLightRoadStart = "ship_land_m07e01", kLightRoadEnd = "ship_land_m07e02";
constexpr int kLightRoadSlot = 28;

SHIP_MODE& info() { return state().ship_ctrlinfo; }

void WithHub(auto action) {
    if (const auto gui = FieldGUIManager::Get()) action(*gui);
}

/// The map that a landing's name stands for: the name after "ship_land_", or the field.
int LandingMapNo(const std::string& name) {
    // "ship_land_d07i01" has its mark at index 9, so "d07i01" is looked up. "ship_land0701" has a
    // digit there and counts as a field landing. The size test keeps the looked-up part from being
    // empty.
    if (name.size() > kMapNameAt && name[kMapMarkAt] == '_') {
        return kx_mapinfo::SearchMapNo(std::string_view(name).substr(kMapNameAt));
    }
    return kFieldMapNo;
}

void Switch(const Ref<CFuncPoint>& point, bool on) {
    if (!point) return;
    // The flag is set along with the enabled state because LightRoadBirthFuncCheck reads it back
    // to learn whether the far end is lit.
    point->on_flg = on;
    point->SetEnable(on);
}

void ClearLanding(SHIP_MODE& i) {
    // Progress 0 is what lets LandingStart accept a new landing; the chosen point and its name are
    // left as they are.
    i.mapjump_progress = i.mapjump_yesno = i.mapjump_cnt = i.mapjump_no = i.mapjump_auto = 0;
}

}  // namespace

namespace steps {

LandingChoice LandingCheck(kxCScene& /*scene*/, CCharacter2& ship, const Coast& coast, CPadControl& pad) {
    SHIP_MODE& i = info();
    LandingChoice choice;
    if (coast.poly && coast.poly->attr.atari == COLATR_CHARA_ATARI::ENABLE_SHIPLAND) {
        field_sub::search_ship_function(ship.GetPosition(), choice.point, kLandingRange, field_sub::SEA_FC_SHIP);
        WithHub([&](FieldGUIManager& gui) { gui.SetEnableLandingButton(choice.point != nullptr); });
        if (coast.armed) {
            // This number is provisional: LandingStart replaces it with the one worked out from
            // the chosen point's name.
            i.mapjump_no = static_cast<std::int16_t>(coast.poly->attr.foot);
            if (pad.Btn(pad_def::BTN_BIRD_LANDING)) i.mapjump_cnt = kLandingCall;
        }
    } else {
        i.mapjump_cnt = 0;
        WithHub([](FieldGUIManager& gui) { gui.SetEnableLandingButton(false); });
    }
    // Runs last so that it overrides both a landing picked by button and the count cleared above.
    // Within 380 of this point no button is needed: the full count and progress 0 satisfy
    // LandingStart's first test, provided kLandingCall reaches kLandingStart.
    if (const Ref<CFuncPoint> automatic = field_sub::search_ship_function(kAutoLanding)) {
        if (mg_calc::mgDistVector(automatic->GetPosition(), ship.GetPosition()) < kAutoLandingRange) {
            i.mapjump_cnt = kLandingCall;
            i.mapjump_progress = 0;
            choice = {automatic, true};
        }
    }
    return choice;
}

bool LandingStart(kxCScene& scene, const LandingChoice& choice) {
    State& st = state();
    SHIP_MODE& i = info();
    if (i.mapjump_progress != 0 || i.mapjump_cnt < kLandingStart) return false;
    // The previous choice is dropped before the new one is tested, so a call with no point in
    // range leaves no old name for GetShipMapjumpMapNo_2 to report.
    st.pJumpFp = nullptr;
    st.field_jumpship_block.clear();
    if (!choice.point) {
        i.mapjump_cnt = 0;
        return false;
    }
    st.pJumpFp = choice.point;
    st.field_jumpship_block = choice.point->name;
    st.field_jumpship_funcpos = choice.point->GetPosition();
    // An automatic landing starts its fade here and goes straight to the approach. One called by
    // button first passes through progress 1, where LandingStep can still call it off.
    if (choice.automatic) {
        scene.FadeOut(kLandingFade, 0.0f, 0.0f, 0.0f, true);
        i.mapjump_progress = 2;
    } else {
        i.mapjump_progress = 1;
        i.mapjump_yesno = 0;
    }
    if (i.m_camera) i.m_camera->SetRotCameraCancel(3);
    i.mapjump_no = static_cast<std::int16_t>(LandingMapNo(choice.point->name));
    i.cmd_cancel_cnt = 0;
    WithHub([](FieldGUIManager& gui) { gui.HideRequest(HideRequest::HideAll); });
    return true;
}

int LandingStep(kxCScene& scene, CCharacter2& ship, float bob) {
    State& st = state();
    SHIP_MODE& i = info();
    // Lasts one call: the ship keeps its x and z and only bobs, then the landing is either called
    // off by the debug flag or moves on to the approach with a fade.
    if (i.mapjump_progress == 1) {
        const Vec3 at = ship.GetPosition();
        ship.SetPosition(at.x, bob - st._ship_shizumi, at.z);
        kx_mainchara::ResetVector(scene);
        if (i.m_camera) i.m_camera->SetRotCameraCancel(0);
        if (mloop::DebugInfo().CheckAlwaysFlag(eDBG_VIEW_AL::AUTO_EVENT_OFF)) {
            ClearLanding(i);
            i.cmd_cancel_cnt = 1;
        } else {
            scene.FadeOut(kLandingFade, 0.0f, 0.0f, 0.0f, true);
            i.mapjump_progress = 2;
        }
        return 0;
    }

    if (const Ref<CFuncPoint> point = st.pJumpFp) {
        Vec3 position = ship.GetPosition();
        Vec3 toward = point->GetPosition() - position;
        toward.y = 0.0f;
        // Guards the normalize below, which has no direction to give for a zero vector once the
        // ship sits on the point.
        const bool stepping = mg_calc::mgDistVectorXZ(toward) > 0.0f;
        Vec3 next = position;
        if (stepping) {
            toward = glm::normalize(toward) * kApproachStep;
            kx_ctrl::kxMoveCheck2(&scene, position, next, toward, 0.0f, kShipWidth,
                                  static_cast<int>(COLATR_CHARA_PASS::CTRLCHR));
        }
        // With nothing in the way, a ship 100 off is 20 away after 20 steps, which is not yet
        // below 20; the next step leaves 16 and snaps it onto the point. The height still comes
        // from the bob, not from the point.
        const bool arrived = mg_calc::mgDistVectorXZ(next, point->GetPosition()) < kApproachSnap;
        if (arrived) next = point->GetPosition();
        next.y = bob - st._ship_shizumi;
        Vec3 rotation = ship.GetRotation();
        if (!arrived && stepping) {
            rotation.y = mg_calc::mgAngleInterpolate(rotation.y, std::atan2(toward.x, toward.z), kApproachTurn, 1);
        }
        ship.SetPosition(next);
        ship.SetRotation(rotation);
        PlaceWake(scene, ship);
    }
    // The fade and the background reading decide the end, not the arrival, so a ship held up on
    // its way in cannot stall the landing.
    if (!scene.FadeCheck() || file::ReadBGSync()) return 0;
    if (i.m_camera) i.m_camera->SetRotCameraCancel(0);
    if (i.mapjump_no != kFieldMapNo) return 2;
    const bool standsIn = st.pJumpFp && std::ranges::find(kFieldLandings, st.pJumpFp->name) != std::end(kFieldLandings);
    if (standsIn) {
        if (const Ref<CFuncPoint> other = field_sub::search_ship_function(kFieldLandingStandIn)) {
            st.pJumpFp = other;
            st.field_jumpship_block = other->name;
            st.field_jumpship_funcpos = other->GetPosition();
        }
    }
    return 1;
}

void LightRoadTest(kxCScene& scene, const CCPoly* ground) {
    SHIP_MODE& i = info();
    LightRoadBirthFuncCheck(scene);
    const bool on = ground && IsShipLightRoad(*ground);
    // Acts only on the call in which the ship leaves the lane, since now_light_road still holds
    // the previous result here. A null ground counts as being off the lane.
    if (!on && i.now_light_road != 0) {
        LightRoadFunc(scene, false);
        scene.CaptureCFadeScreen();
        scene.CrossFade(kLightRoadFade, 1.0f);
    }
    i.now_light_road = on ? 1 : 0;
}

}  // namespace steps

void InitShipLandingYesNo_2(kxCScene& scene, Ref<CFuncPoint> point, std::optional<std::string> /*map_name*/) {
    State& st = state();
    // The name has to be read before the point is moved from on the next line. A null point gives
    // an empty name, which GetFieldToShipFunc reports as none.
    st.fromfield_jumpship_block = point ? point->name : std::string();
    st.g_ship_land_fc = std::move(point);
    st.ship_landing_yesno = true;
    scene.FadeOut(kBoardingFade, 0.0f, 0.0f, 0.0f, true);
    st.ship_landing_phase = kPhaseTurn;
    WithHub([](FieldGUIManager& gui) { gui.HideRequest(HideRequest::HideAll); });
}

// One frame of the boarding: the player's control runs it again each frame, so that the rest of the frame (the fade
// among it) goes on between two steps. Only the jump to the sea holds the frames until it has ended.
engine::Routine LoopShipLandingYesNo_2(Link<kxCScene> scene) {
    State& st = state();
    if (st.ship_landing_phase >= kPhaseTurn && st.ship_landing_phase <= kPhaseEnd) {
        LoopShipLandingYesNo_2_ret = 0;
        const Ref<CCharacter2> chara = scene->GetControlChara();
        if (!chara) co_return;
        Vec3 position = chara->GetPosition();
        Vec3 rotation = chara->GetRotation();
        Vec3 target = field_sub::GetTarapPos();
        target.y -= kPlankDrop;
        Vec3 toward = target - position;
        toward.y = 0.0f;
        if (mg_calc::mgDistVectorXZ(toward) > 0.0f) toward = glm::normalize(toward) * 2.0f;
        // Only the angle of `toward` is used from here. The order x, z makes heading 0 point along
        // +z, so a target straight along +x gives a quarter turn.
        const float wanted = std::atan2(toward.x, toward.z);

        if (st.ship_landing_phase == kPhaseTurn) {
            const std::string run = kx_ctrl::GetRunMotion();
            chara->SetMotion(run);
            ride_obj::SetRideObjectMotion(*scene, run);
            // Headings on either side of pi must count as close: 3.1 and -3.1 differ by 6.2 as
            // plain numbers but by about 0.083 round the circle, which is under the limit and ends
            // the turn.
            if (std::abs(mgAngleLimit(wanted - rotation.y)) < kTurnStep) {
                rotation.y = wanted;
                st.ship_landing_phase = kPhaseWalk;
                kx_sound::SystemSePlay(kMoveSound);
            } else {
                rotation.y = mg_calc::mgAngleInterpolate(rotation.y, wanted, kTurnStep, 0);
            }
        } else if (st.ship_landing_phase == kPhaseWalk) {
            Vec3 next = position;
            // The heading is the one fixed at the end of the turn; the walk does not steer again.
            // Arrival is measured in all three axes, so the downward part of the step and the
            // lowered target belong together.
            const Vec3 step = kx_ctrl::GetRotVector(rotation.y, kWalkStep) + Vec3(0.0f, -kWalkFall, 0.0f);
            kx_ctrl::kxMoveCheck2(scene.get(), position, next, step, 0.0f, 2.0f * chara->GetWidth(),
                                  static_cast<int>(COLATR_CHARA_PASS::CTRLCHR));
            if (mg_calc::mgDistVector(next, target) < kArriveRange) {
                next = target;
                st.ship_landing_phase = kPhaseArrived;
            }
            chara->SetPosition(next);
        }
        chara->SetRotation(rotation);

        // Does not wait for kPhaseArrived: the jump starts once the fade and the background
        // reading are done, even in mid-walk. A character that arrives earlier just stands there.
        if (scene->FadeCheck() && !file::ReadBGSync()) {
            WithHub([](FieldGUIManager& gui) { gui.RestoreRequest(HideRequest::HideAll); });
            kx_main::BeginLoadingThread(kLoadingDisplayFrames);
            // Boarding from a map other than the field stores the corner of that map's ship block
            // as the ship's position, before the jump. Without such a block the saved position is
            // untouched.
            if (kx_mapjump::GetNowMapNo() != kFieldMapNo) {
                const MAP_NAME* map = kx_mapinfo::GetMapNameInfo(kx_mapjump::GetNowMapNo());
                Vec3 corner;
                if (map && map->ship_place_block && !map->ship_place_block->empty() &&
                    kx_fieldmap::GetFieldMapBlockPosition(*map->ship_place_block, corner, MAPBG::FIELD)) {
                    kx_main::SaveData().UserData.set_ShipPosition(corner);
                }
            }
            kx_ctrl::ResetTaruHold();
            mloop::SoundStepThreadEnable(true);
            co_yield kx_main_mapjump::MapJumpToShipWorld_2(scene, true, std::nullopt);
            mloop::SoundStepThreadEnable(false);
            kx_main::SetMainCtrlMode(CM::CM_SHIP);
            scene->FadeIn(kArrivalFade);
            kx_main::EndLoadingThread();
            // The phase is still within the boarding range, so another run would set this back to
            // 0 and go through the boarding again; ExitShipLandingYesNo_2 is what closes it.
            LoopShipLandingYesNo_2_ret = 1;
            co_return;
        }

        if (const Ref<CCameraControl> camera = scene->GetActiveCamera()) {
            const Vec3 eye = chara->GetPosition() + Vec3(0.0f, kEyeLift, 0.0f);
            // Half a turn from the heading gives the side behind the character. The camera aims 25
            // above the feet and glides towards a spot 90 higher, 115 in all.
            const Vec3 behind =
                eye + kx_ctrl::GetRotVector(rotation.y + PI, kBehindDistance) + Vec3(0.0f, kBehindHeight, 0.0f);
            Vec3 next;
            mg_calc::mgVectorInterpolate(next, camera->GetPos(), behind, kCameraGlide, 1);
            camera->SetPos(next);
            camera->SetRef(eye);
            camera->Step(1.0f);
        }
    }
}

void LightRoadFunc(kxCScene& scene, bool flag) {
    if (!IsShipCtrl_2()) return;
    // The saved flag and the far landing are changed before the map parts are checked, so that the
    // check comes after both.
    kx_main::SaveData().SetMapFlagOnOff(field_sub::SCENARIO_PTS_FLG_Z_HIKARI_KOURO, flag);
    Switch(field_sub::search_ship_function(kLightRoadEnd), flag);
    field_sub::CheckMapPartsFlgCtrl(scene, kLightRoadSlot + 1, kLightRoadSlot);
}

void LightRoadBirthFuncCheck(kxCScene& /*scene*/) {
    const Ref<CFuncPoint> start = field_sub::search_ship_function(kLightRoadStart);
    if (!start) return;
    const Ref<CFuncPoint> end = field_sub::search_ship_function(kLightRoadEnd);
    // Also switches the start off when either condition fails; a missing far end counts as unlit.
    // LightRoadTest calls this before it puts the far end out, so the start opens again on the
    // following call.
    Switch(start, kx_main::SaveData().GetBitFlag(kLightRoadBit) && (!end || !end->on_flg));
}

}  // namespace kx::ship_ctrl2
