/*
 * Picks a landing spot from the bird's position and heading, asks the player about it, and carries
 * a yes through the frame-out and the fade to the map jump. The steps share one state object:
 * BirdJumpInit stores the destination point, BirdJumpLoop polls the answer and turns that point
 * into a name and position, and GetMapJumpBirdFunction hands those two over. jump_prog runs the
 * landing and in_out runs the frame-in and frame-out, which BirdJumpLoop also steps while the
 * screen fades. SetAutoToBirdMap works at the other end, recording where a flight was called from.
 */
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/main_draw_info.hpp"
#include "app/input/pad_control.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "chara/motion_defs.hpp"
#include "engine/core/text.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/chara/worldview_2.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/map.hpp"
#include "field/map/world/field_ship.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/object/collision/move.hpp"
#include "field/object/gimmick/func_point.hpp"
#include "menu/field/field_controller.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/conversion.hpp"
#include "port/mg_calc.hpp"
#include "save/kx_save_data.hpp"
#include "ui/message/balloon/field_gui_small_message.hpp"

// Where the bird may come down, the question, the leaving fade, the frame-in and frame-out, and the way into a flight.
namespace kx::worldview_2 {
namespace {

using mg_calc::PI;

// Heights and height differences: the search ray ends at y -400, the mark floats 200 above what it
// hits, and the mark shows from a height gap of 600 to the bird.
constexpr float kSearchDepth = -400.0f, kMarkLift = 200.0f, kMarkHidden = 600.0f;
constexpr int kQuestionBit = 256;
constexpr int kAnswerCooldown = 2, kLeavingFade = 30;
constexpr int kInOutChara = 36, kInOutReflection = 37;
constexpr int kFieldMapNo = 27;
constexpr float kShipPointRange = 4000.0f;
// Offsets into landing names. In "bird_land_x04", index 5 is 'l' and "x04" begins at index 10; in
// "bird_map_x05", index 5 is 'm' and "x05" begins at index 9.
constexpr std::size_t kKindAt = 5, kFieldMapAt = 10, kOtherMapAt = 9;
constexpr std::string_view kFarEndLanding = "bird_map_x05", kFlowerPlain = "bird_map_s16";
constexpr int kFlowerChapter = 16, kFlowerValue = 3, kFlowerMusic = 41;
constexpr int kRelationFlag = 87;
/// The landings whose place the story remembers. None is named yet, so every landing stores 0.
const std::array<std::string, 8> kRelationNames{};

FLY_BIRD_INFO& fly() { return state().fly_info; }

void WithHub(auto action) {
    if (const auto gui = FieldGUIManager::Get()) action(*gui);
}

/// The partner that a name with a two-letter suffix stands for; null when it has none.
Ref<CFuncPoint> Partner(const std::string& name) {
    if (name.size() < 2 || name[name.size() - 2] != '_') return nullptr;
    // Dropping the last two characters gives the partner's name: "bird_land_x04_1" looks up
    // "bird_land_x04".
    return field_sub::search_ship_function(std::string_view(name).substr(0, name.size() - 2));
}

// Switches a named part of the cursor model on or off through its stage node; a frame that is
// missing or has no node is passed over.
void ShowFrame(CCharacter& cursor, std::string_view name, bool shown) {
    const Ref<mgCFrame> frame = cursor.GetFrame(name);
    if (frame && frame->stageNode) frame->stageNode->set_active(shown);
}

// Looks only for an underscore as the second to last character, so "bird_land_s16_1" has a suffix
// and "bird_land_s16" has none.
bool HasSuffix(const std::string& name) { return name.size() >= 2 && name[name.size() - 2] == '_'; }

}  // namespace

void search_bird_position(const CCharacter2* bird, const CCameraControl* camera, Vec3& point) {
    // Without a bird or a camera the point keeps the caller's value, so callers should fill it
    // first.
    if (!bird || !camera) return;
    const Vec3 at = bird->GetPosition();
    const Vec3 a = at + kx_ctrl::GetRotVector(bird->GetRotation().y, SEARCH_FUNCDIST_BASE);
    const Vec3 b = at + kx_ctrl::GetRotVector(camera->GetAngleY() + PI, SEARCH_FUNCDIST_BASE);
    // The more the two headings differ, the nearer the point comes. With both the same it lies
    // 2400 units ahead; with the bird facing opposite to the camera's direction it is 0.6 of that,
    // 1440 units along the camera's.
    point = b + (a - b) * 0.2f;
}

bool search_bird_function_markpos(Vec3& markPos, Vec3& markRot, kxCScene& /*scene*/, const CCharacter2* bird,
                                  const CCameraControl* camera, bool& shown) {
    if (!bird) return false;
    markRot = Vec3(0.0f, bird->GetRotation().y, 0.0f);
    Vec3 search = bird->GetPosition();
    // The search starts out at the bird's own position, so with no camera the ray goes straight
    // down.
    search_bird_position(bird, camera, search);
    // Ending the ray below zero makes it slant from the bird down through the ground, so high
    // ground is hit sooner and pulls the mark closer to the bird.
    search.y = kSearchDepth;
    const Vec3 from = bird->GetPosition();
    RaycastHit hit;
    bool allowed = false;
    if (move::StageCheckHit(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, from, search, hit, true,
                            COLATR_CHARA_PASS::CTRLCHR)) {
        const CCPoly poly(hit);
        markPos = Conversion::ToKX3Pos(hit.point) + Vec3(0.0f, kMarkLift, 0.0f);
        allowed = poly.attr.atari != COLATR_CHARA_ATARI::BIRD_NOTLAND;
    } else {
        // Nothing was hit, so the mark goes where the ray crosses y 0. From a height of 4400 the
        // share is -400 / -4800, a twelfth of the way back up from the ray's end, and -400 + 4800
        // / 12 is 0. Such a spot never allows a landing, since allowed stays false.
        const float share = kSearchDepth / (kSearchDepth - from.y);
        const Vec3 sea = search + (from - search) * share;
        markPos = Vec3(sea.x, kMarkLift, sea.z);
    }
    // With the bird at 4400, ground at 3700 puts the mark at 3900, a gap of 500, and it is not
    // shown; over the sea the gap is 4200 and it is.
    shown = std::abs(markPos.y - from.y) >= kMarkHidden;
    return allowed;
}

Ref<CFuncPoint> search_bird_function(const CCharacter2* bird, const CCameraControl* /*camera*/, Vec3 searchPos) {
    if (!bird) return nullptr;
    Ref<CFuncPoint> point;
    field_sub::search_ship_function(searchPos, point, SEARCH_FUNCDIST_CIRCLE, field_sub::SEA_FC_BIRD);
    // A point that stands for a partner that is missing would land nowhere: it is not offered.
    if (point && HasSuffix(point->name) && !Partner(point->name)) return nullptr;
    return point;
}

void BirdLiftOnMark(kxCScene& scene) {
    State& s = state();
    FLY_BIRD_INFO& f = s.fly_info;
    const Ref<CCharacter2> bird = scene.GetCharacter(BIRD_CHARA);
    // From 10 on, jump_prog means the leaving fade is running, and the cursor is no longer drawn.
    if (!f.fly_mode || f.jump_prog > 9 || !f.m_cursor || !scene.GetActiveCamera() || !bird) return;
    if (!scene.CheckDrawChara(BIRD_CHARA)) return;
    if (s.pbird_mark_flag) {
        Ref<CFuncPoint> point;
        // "OK" needs both ground that allows a landing and a landing point within 5000 units of
        // the mark; if either fails, "NO" shows instead.
        const bool ok =
            s.pbird_enable_flag != 0 && field_sub::search_ship_function(s.pbird_searchMarkPos, point,
                                                                        SEARCH_FUNCDIST_CIRCLE, field_sub::SEA_FC_BIRD);
        ShowFrame(*f.m_cursor, "OK", ok);
        ShowFrame(*f.m_cursor, "NO", !ok);
    }
    f.m_cursor->SetPosition(s.pbird_searchMarkPos);
    f.m_cursor->SetRotation(s.pbird_searchMarkRot);
    f.m_cursor->StepMotion(1.0f);
    f.m_cursor->DrawStep(1.0f);
    f.m_cursor->DrawDirect();
}

// Prepares the question but leaves jump_prog alone; BirdJumpLoop does not read the answer until
// that is 1.
void BirdJumpInit(kxCScene& scene, Ref<CFuncPoint> point) {
    State& s = state();
    scene.MotionBlur(0);
    if (point) VezivuzLandingMsgWindow::Open();
    kx_main::GetMainDrawInfo().SetBit(kQuestionBit, true);
    if (point) {
        // The relation is looked up under the name of the point that was found, so this has to
        // come before the swap to its partner.
        SetBirdRelation(point->name);
        if (HasSuffix(point->name)) point = Partner(point->name);
    }
    s.bird_jump_pFp = std::move(point);
    // Clearing this makes BirdJumpLoop take its destination from the point, because a character
    // set here would win over it.
    s.bird_jump_chara = nullptr;
}

int BirdJumpLoop(kxCScene& scene) {
    State& s = state();
    FLY_BIRD_INFO& f = s.fly_info;
    if (f.jump_prog < 1) return 1;
    // The frame-out is stepped on each call while the fade runs, but the fade alone decides when
    // the landing ends. Resetting jump_prog makes the 2 come back once; the next call returns 1.
    if (f.jump_prog == 10) {
        BridInOutEvent(scene);
        if (!scene.FadeCheck()) return 3;
        f.jump_prog = 0;
        return 2;
    }
    if (f.jump_prog != 1) return 0;
    const VezivuzLandingMsgWindow::InputResult answer = VezivuzLandingMsgWindow::GetInputResult();
    if (answer == VezivuzLandingMsgWindow::InputResult::None) return 0;
    kx_main::GetMainDrawInfo().SetBit(kQuestionBit, false);
    kx_main::SetProhibitCmdOpen(kAnswerCooldown);
    VezivuzLandingMsgWindow::Close();
    // A landing whose partner point is missing has nowhere to go, and counts as a no.
    if (answer == VezivuzLandingMsgWindow::InputResult::No || (!s.bird_jump_chara && !s.bird_jump_pFp)) {
        if (answer != VezivuzLandingMsgWindow::InputResult::No) {
            WithHub([](FieldGUIManager& gui) { gui.RestoreRequest(FieldGUIManager::HideRequestPatturn::HideAll); });
        }
        kx_fieldmap::PauseLoadFieldBlock(false);
        kx_main::NPCVillager_RecoverStatus();
        f.jump_prog = 0;
        return 1;
    }
    if (s.bird_jump_chara) {
        // This landing is known by name alone, so the position handed to the map jump is zero.
        s.bird_funcname = kFarEndLanding;
        s.bird_func_pos = Vec3(0.0f);
    } else {
        s.bird_funcname = s.bird_jump_pFp->name;
        s.bird_func_pos = s.bird_jump_pFp->GetPosition();
    }
    // The next call enters the fade branch above, where in_out 1 makes BridInOutEvent start the
    // frame-out.
    f.jump_prog = 10;
    f.in_out = 1;
    kx_main::PauseMainFunc(scene);
    npcload::SetVillScriptPause(true);
    // Compared as a prefix, so a name that adds a suffix to "bird_map_s16" gets this music too.
    if (s.bird_funcname.starts_with(kFlowerPlain)) {
        const CScenario& story = kx_main::SaveData().Scenario;
        if (story.GetProgress() > 0 && story.GetChapter(kFlowerChapter) == kFlowerValue) scene.BgmLoadCancel();
        scene.PresetSoundBgmNoID(kFlowerMusic);
    }
    scene.FadeOut(kLeavingFade, 0.0f, 0.0f, 0.0f, true);
    return 0;
}

// Each run takes in_out from 0 to 10 or from 1 to 11, then to -1. The call that finishes still
// returns true; the one after it returns false.
bool BridInOutEvent(kxCScene& scene) {
    FLY_BIRD_INFO& f = fly();
    if (f.in_out < 0) return false;
    const Ref<CCharacter2> bird = scene.GetCharacter(BIRD_CHARA);
    if (f.in_out == 0 || f.in_out == 1) {
        const std::string_view motion = f.in_out == 0 ? "フレームイン" : "フレームアウト";
        if (bird) bird->SetMotion(motion, MTN::NO_LOOP | MTN::NO_INT);
        for (const int id : {kInOutChara, kInOutReflection}) {
            const Ref<CCharacter2> effect = scene.GetCharacter(id);
            if (!effect) continue;
            scene.SetActive(SCNID::CHARA, id);
            if (bird) {
                // The effect models take the bird's place and rotation once, at the start, and are
                // not moved along with it here.
                effect->SetPosition(bird->GetPosition());
                effect->SetRotation(bird->GetRotation());
            }
            effect->SetDistClipFlag(false);
            effect->SetNearDist(-1.0f);
            effect->SetMotion(motion, MTN::NO_LOOP | MTN::NO_INT);
        }
        f.in_out += 10;
        return true;
    }
    if (f.in_out == 10 || f.in_out == 11) {
        // The bird's motion times the whole event, which is why it is set not to loop. With no
        // bird the event ends on the call after it started.
        if (bird && !bird->CheckMotionEnd()) return true;
        for (const int id : {kInOutChara, kInOutReflection}) scene.ResetActive(SCNID::CHARA, id);
        // Only a frame-in goes back to flapping; after a frame-out the bird keeps its finished
        // motion.
        if (f.in_out == 10 && bird) bird->SetMotion("はばたき", MTN::NO_INT);
        f.in_out = -1;
        return true;
    }
    return true;
}

std::int16_t IsBirdJumpProg() { return fly().jump_prog; }

// True for 1, 10 and 11; a frame-in that is set but not yet started is 0 and does not count.
bool IsBirdInOut() { return fly().in_out > 0; }

int IsBirdJumpMapType(std::string_view name) {
    if (name.size() <= kKindAt) return 0;
    return name[kKindAt] == 'l' ? 1 : name[kKindAt] == 'm' ? 2 : 0;
}

void GetBirdJumpName(std::u16string title, std::string_view name) {
    std::optional<std::string> found;
    const int type = IsBirdJumpMapType(name);
    if (type == 2 && name.size() > kOtherMapAt) {
        found = kx_mapinfo::GetMapTitle(kx_mapinfo::SearchMapNo(name.substr(kOtherMapAt)));
    } else if (type == 1) {
        found = kx_mapinfo::GetMapTitle(kFieldMapNo);
        if (name.size() > kFieldMapAt && std::islower(static_cast<unsigned char>(name[kFieldMapAt]))) {
            const int mapNo = kx_mapinfo::SearchMapNo(name.substr(kFieldMapAt));
            if (const std::optional<std::string> own = kx_mapinfo::GetMapTitle(mapNo); own && !own->empty())
                found = own;
        }
    }
    if (!found || found->empty()) return;
    title = engine::ToUtf16(*found);  // into the local copy: the caller's stays as it was
}

void SetBirdRelation(std::string_view name) {
    const auto at = std::ranges::find(kRelationNames, name);
    // Positions count from 1, which leaves 0 for a landing that is not in the table.
    const int position = at == kRelationNames.end() ? 0 : static_cast<int>(at - kRelationNames.begin()) + 1;
    kx_main::SaveData().SetShortFlag(kRelationFlag, static_cast<std::int16_t>(position));
}

// Hands over what BirdJumpLoop stored on a yes, so it is meant to be called after that. The return
// value is 0 in every case.
int GetMapJumpBirdFunction(std::string& name, Vec3& position) {
    const State& s = state();
    name = s.bird_funcname;
    position = s.bird_func_pos;
    WithHub([](FieldGUIManager& gui) { gui.SetControlType(FieldControllerType::Default); });
    if (const auto pad = FieldGUIManager::GUIPad()) pad->ResetSpeedUpButton();
    return 0;
}

bool SetAutoToBirdMap(kxCScene& scene) {
    State& s = state();
    if (kx_mapjump::GetNowMapNo() != kFieldMapNo) {
        if (const std::optional<std::string> name = kx_mapinfo::GetMapName(kx_mapjump::GetNowMapNo());
            name && !name->empty()) {
            s.bird_funcname_field_str3 = *name;
        }
        // Off the field a flight may start even if the map has no name; the name stored earlier
        // then stays.
        return true;
    }
    // Emptied on the field, so a name left from an earlier flight off the field does not linger.
    s.bird_funcname_field_str3.clear();
    const Ref<CCharacter2> chara = scene.GetControlChara();
    const Ref<CMap> map = scene.GetLightingMap();
    if (!chara || !map) return false;
    const Vec3 at = chara->GetPosition();
    Ref<CFuncPoint> nearest;
    // The distances compared are squared, so the limit is too: 4000 units become 16,000,000.
    // Height plays no part, and a point at exactly the limit is not taken.
    float best = kShipPointRange * kShipPointRange;
    const auto consider = [&](const CFuncPointMngr& points, const CObjectFrameBase* parent) {
        for (const Ref<CFuncPoint>& point : points.Points(FP_TYPE::POS)) {
            if (!point->name.starts_with(kx_fieldmap::FIELD_PLACE_FCNAME)) continue;
            // Points that belong to a placed map part are given relative to that part and must go
            // through its transform before they can be compared with the character's position.
            const Vec3 place = parent ? parent->GetWorldPosition(point->GetPosition()) : point->GetWorldPosition0();
            const float distance = mg_calc::mgDistVectorXZ2(place, at);
            if (distance < best) best = distance, nearest = point;
        }
    };
    consider(map->FuncPointMngr, nullptr);
    for (const Ref<CMapParts>& parts : map->GetPlacePartsTable()) consider(parts->FuncPointMngr, parts.get());
    if (!nearest) return false;
    s.bird_funcname_field = nearest->name;
    return true;
}

}  // namespace kx::worldview_2
