/*
 * Chooses, loads, moves and removes the one monster that stands visibly in the field, and fills
 * the battle's monster list when the party touches it. LoadPlaceMonsterInfo builds the list of
 * placements; after that StepLoad picks a near one and reads its model in the background, and
 * StepMove puts it on the ground and runs its action each step. All of them work on entry 0 of
 * field_chara_table, whose p_src_place marks it as taken until DeleteFieldChara resets it. A
 * touched monster is kept in boot_fieldChara until EndPlaceMonsterBattle removes it.
 */
#include "battle/core/place_mons.hpp"

#include <cmath>

#include "app/field/kx_draw.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "arena/monster_team_data.hpp"
#include "battle/core/data/btl_result_list.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "chara/character2.hpp"
#include "engine/core/numbers.hpp"
#include "event/scene_status.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/object/collision/kx_move.hpp"
#include "field/object/collision/move.hpp"
#include "port/c_runtime.hpp"
#include "port/debug.hpp"
#include "port/file_request.hpp"
#include "port/mg_calc.hpp"
#include "save/kx_save_data.hpp"

namespace kx {
namespace {

constexpr int kUnitOffset = 499;  // unit = field monster number + 499
constexpr int kMostFieldMonster = 99;
constexpr int kFieldMapNo = 27;
constexpr const char* kFieldMapName = "field";
// The start is included and the end is not: 7.0 is day, 17.9 is day, 18.0 is night.
constexpr float kDayFrom = 7.0f, kDayUntil = 18.0f;
// Leaving lies 400 units beyond showing, so a party walking back and forth near the 1800 limit
// does not load and drop the same monster over and over.
constexpr float kShowDistance = 1800.0f, kLeaveDistance = 2200.0f;
constexpr float kGroundProbeTop = 3200.0f, kGroundProbeStart = 2600.0f, kGroundProbeRange = 400.0f;
constexpr float kFarClip = 3400.0f, kFadeStep = 1.0f / 15.0f;
constexpr int kStoryStageFirstBit = 176, kStoryStageLastBit = 181, kStoryStageBase = 175;
constexpr int kLateStage = 7, kLateStageBit = 601, kLateMonster = 509, kLateMonsterBit = 639;
constexpr int kEffectMonsterFirst = 49, kEffectMonsterLast = 52;

// Movement, in game units and frames.
constexpr float kNoticeFar = 600.0f, kFleeNear = 300.0f, kChaseNear = 400.0f;
constexpr int kAvoidFrames = 90;
constexpr float kProbeHeight = 40.0f, kProbeAhead = 40.0f, kSideTurn = 0.5235988f;  // 30 degrees
constexpr float kGroundGap = 60.0f, kWalkAtMost = 1.9f;

// These strings are the keys handed to SetMotion and compared with GetNowMotionName, so they are
// data and must not be translated.
const char* const kStand = "立ち";
const char* const kWalk = "歩き";
const char* const kRun = "走り";

// The values index fld_mos_movefunc. 0 has a second use as the return value of an action function,
// where it means "keep the current action", so an action cannot ask for ACT_NONE.
enum ACTION : uint16_t { ACT_NONE = 0, ACT_STAND = 1, ACT_WANDER = 2, ACT_CHASE = 3, ACT_FLEE = 4, ACT_RETURN = 5 };

// Counters shared by the wander, chase and flee actions.
struct Shared {
    // Steps left before the action picks a new heading; each action that uses it sets it in its
    // own aiming phase.
    int counter = 0;
    int side = 0;
};

// There is one set for the whole program, not one per monster. That is enough while only entry 0
// of the table is stepped; a second moving monster would overwrite the counter of the first.
Shared& shared() { return engine::Immortal<Shared>(); }

float Horizontal(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Angle 0 looks along +z and a quarter turn along +x. Facing is the inverse, so both must keep the
// same order of x and z.
float Yaw(Vec3 direction) { return std::atan2(direction.x, direction.z); }

Vec3 Facing(const CCharacter2& chara) {
    const float yaw = chara.GetRotation().y;
    return {std::sin(yaw), 0.0f, std::cos(yaw)};
}

// Drops the height and scales to length 1. A vector without horizontal length gives the zero
// vector instead of a division by zero, and the monster then has no heading for that stretch.
Vec3 Flat(Vec3 v) {
    v.y = 0.0f;
    const float length = std::hypot(v.x, v.z);
    return length > 0.0f ? v / length : Vec3();
}

bool DayHour(float hour) { return hour >= kDayFrom && hour < kDayUntil; }

// time_band is a bit mask, so a placement with both bits set passes at every hour.
bool TimeAllows(const FIELD_PLACE_CHARAINFO& place, float hour) {
    return (place.time_band & (DayHour(hour) ? _MOS_PLACE_NOON : _MOS_PLACE_NIGHT)) != 0;
}

void TurnTo(CCharacter2& chara, float yaw, float k) {
    Vec3 rotation = chara.GetRotation();
    rotation.y = mg_calc::mgAngleInterpolate(rotation.y, yaw, k, 1);
    chara.SetRotation(rotation);
}

// Changes the motion only when another one is playing, because the actions call this on every
// step.
void Motion(CCharacter2& chara, const char* name) {
    if (chara.GetNowMotionName() != name) chara.SetMotion(name);
}

/// Gives up the chase or flight once the party is far, and keeps away from it for a while.
int GiveUp(FLD_MOS_MOVE_INFO& info) {
    FIELD_CHARA& slot = *info.m_fldchara;
    // This distance includes the height, unlike the one from Horizontal.
    if (glm::distance(slot.m_Cchara->GetPosition(), info.m_ctrl_pos) < kNoticeFar) return 0;
    slot.think_bit &= ~(FIELD_CHARA::THINK_BIT_PLAYER_FIND | FIELD_CHARA::THINK_BIT_PLAYER_ACTION);
    slot.think_bit |= FIELD_CHARA::THINK_BIT_PLAYER_AVOID;
    // The same step already counts this down to 89, so the monster ignores the party until the
    // counter reaches 0 and may notice it again in that very step.
    slot.avoid_frm = kAvoidFrames;
    return ACT_STAND;
}

/// One step along the heading: a probe that meets something turns the monster aside instead.
void StepAlong(FLD_MOS_MOVE_INFO& info, float hit_turn, int hit_count) {
    CCharacter2& chara = *info.m_fldchara->m_Cchara;
    const Vec3 position = chara.GetPosition();
    // In wander, chase and flee trg_pos holds a horizontal direction of length 1 or 0, not a place
    // on the map.
    const Vec3 heading = info.m_fldchara->trg_pos;
    const Vec3 from = position + Vec3(0.0f, kProbeHeight, 0.0f);
    RaycastHit hit;
    // The probe runs 40 units ahead at 40 units above the feet, before any movement is tried.
    if (move::StageCheckHit(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, from, from + heading * kProbeAhead, hit, true,
                            COLATR_CHARA_PASS::CTRLCHR)) {
        shared().side = mg_calc::mgRnd() <= 0.5f ? 1 : 0;
        // The new heading is 30 degrees off the monster's present rotation, not off the old
        // heading. It stays in trg_pos, so the next step probes in the new direction.
        const float yaw = chara.GetRotation().y + (shared().side == 1 ? -kSideTurn : kSideTurn);
        info.m_fldchara->trg_pos = {std::sin(yaw), 0.0f, std::cos(yaw)};
        if (hit_turn > 0.0f) TurnTo(chara, yaw, hit_turn);
        // Wander and flee pass 10 here, which gives the new heading more time before the next aim;
        // chase passes 0 and so aims at the party again on schedule.
        shared().counter += hit_count;
        Motion(chara, kWalk);  // it did not move
        return;
    }
    // The extra 0.5 is for moving monsters only; a speed of 0 stays 0. With move_speed 50, mv_spd
    // is 2.0 and the monster goes 2.5 units per step.
    Vec3 velocity = heading * (info.mv_spd > 0.0f ? info.mv_spd + 0.5f : 0.0f);
    // A small downward pull keeps the monster on sloping ground; it is taken out again below once
    // the move has found a footing.
    velocity.y -= 0.5f;
    Vec3 moved = position;
    info.moveInfo.ground_gap = kGroundGap;
    move::StageMoveCheck(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, position, velocity, moved, info.moveInfo,
                         COLATR_CHARA_PASS::CTRLCHR);
    if (info.moveInfo.foot) velocity.y = 0.0f;
    chara.SetVelo(velocity);
    chara.SetPosition(moved);
    // The motion follows the distance really covered, not the wanted speed. A monster wanting 2.5
    // units runs on open ground, but walks when an obstacle leaves it 1.9 or less.
    Motion(chara, Horizontal(moved, position) <= kWalkAtMost ? kWalk : kRun);
}

int ActNone(FLD_MOS_MOVE_INFO& info) {
    Motion(*info.m_fldchara->m_Cchara, kStand);
    return 0;
}

int ActStand(FLD_MOS_MOVE_INFO& info) {
    FIELD_CHARA& slot = *info.m_fldchara;
    CCharacter2& chara = *slot.m_Cchara;
    constexpr int kFirstWait = 180, kNextWait = 360;
    // Phase 0 is the entry step: it stops the monster and sets the wait. Counting starts with the
    // following step.
    if (slot.fld_action_prog == 0) {
        chara.SetVelo(Vec3());
        Motion(chara, kStand);
        slot.wait_frame = kFirstWait;
        slot.fld_action_prog = 10;
        return 0;
    }
    // A monster that has noticed the party but is not yet chasing or fleeing stands and turns
    // towards it.
    if (slot.think_bit & FIELD_CHARA::THINK_BIT_PLAYER_FIND) {
        const float wanted = Yaw(info.m_ctrl_pos - chara.GetPosition());
        const bool turning = std::fabs(mg_calc::mgAngleInterpolate(chara.GetRotation().y, wanted, 1.0f, 1) -
                                       chara.GetRotation().y) > 0.1f;
        if (turning) {
            TurnTo(chara, wanted, 10.0f);
        } else {
            // Within 0.1 radians, about 6 degrees, the yaw is set exactly, which ends the turning
            // and lets the standing motion play.
            chara.SetRotation({chara.GetRotation().x, wanted, chara.GetRotation().z});
        }
        Motion(chara, turning ? kWalk : kStand);
    }
    if (--slot.wait_frame > 0) return 0;
    slot.wait_frame = kNextWait;
    const int move = slot.p_src_place->move_type;
    // Move types 1 to 3 go on to wander. Other types fall through to phase 0 and stand for another
    // round.
    if (move >= 1 && move <= 3) return ACT_WANDER;
    slot.fld_action_prog = 0;
    return 0;
}

int ActWander(FLD_MOS_MOVE_INFO& info) {
    FIELD_CHARA& slot = *info.m_fldchara;
    CCharacter2& chara = *slot.m_Cchara;
    // The phases are separate tests, not a switch, so the first call runs through 0 and 50 and
    // already takes a step along the new heading.
    if (slot.fld_action_prog == 0) {
        slot.trg_pos = chara.GetPosition();
        slot.fld_action_prog = 50;
    }
    if (slot.fld_action_prog == 50) {
        // Draws a point in the square from -1 to 1 on both axes; Flat then makes it a direction of
        // length 1.
        Vec3 heading{2.0f * mg_calc::mgRnd() - 1.0f, 0.0f, 2.0f * mg_calc::mgRnd() - 1.0f};
        if (mg_calc::mgRnd() < 0.5f) heading.x = -heading.x;
        if (mg_calc::mgRnd() < 0.5f) heading.z = -heading.z;
        slot.trg_pos = Flat(heading);
        shared().counter = 90;
        slot.fld_action_prog = 200;
    }
    TurnTo(chara, Yaw(slot.trg_pos), 16.0f);
    StepAlong(info, 0.0f, 10);
    // A stretch without obstacles lasts 90 steps. A blocked step adds 10 and takes 1, so it
    // lengthens the stretch by 9.
    if (--shared().counter <= 0) slot.fld_action_prog = 50;
    // The distance is checked while wandering too, so with the party 600 or more away the monster
    // returns to standing.
    return GiveUp(info);
}

// Chase and flight share one course: take the direction to or from the party, hold it for 30
// steps, then aim again. Between two aims the party's movement is not followed, so it can step out
// of the line of a chaser.
int ActChaseOrFlee(FLD_MOS_MOVE_INFO& info, bool chase) {
    FIELD_CHARA& slot = *info.m_fldchara;
    CCharacter2& chara = *slot.m_Cchara;
    // The aiming phase has its own number for each of the two; both hold their course in phase
    // 200.
    const uint16_t aim = chase ? 50 : 100;
    if (slot.fld_action_prog == 0) {
        slot.fld_action_prog = aim;
        if (!chase) shared().side = 0;
    }
    if (slot.fld_action_prog == aim) {
        const Vec3 toward = Flat(info.m_ctrl_pos - chara.GetPosition());
        slot.trg_pos = chase ? toward : -toward;
        shared().counter = 30;
        slot.fld_action_prog = 200;
    }
    TurnTo(chara, Yaw(slot.trg_pos), 3.0f);
    StepAlong(info, chase ? 24.0f : 16.0f, chase ? 0 : 10);
    if (--shared().counter <= 0) slot.fld_action_prog = aim;
    return GiveUp(info);
}

int ActChase(FLD_MOS_MOVE_INFO& info) { return ActChaseOrFlee(info, true); }
int ActFlee(FLD_MOS_MOVE_INFO& info) { return ActChaseOrFlee(info, false); }

int ActReturn(FLD_MOS_MOVE_INFO& info) {
    FIELD_CHARA& slot = *info.m_fldchara;
    CCharacter2& chara = *slot.m_Cchara;
    constexpr float kScatter = 200.0f, kArrived = 200.0f;
    constexpr int kFrames = 90;
    if (slot.fld_action_prog == 0) {
        slot.trg_pos = slot.GetPlacedBasePos() +
                       Vec3(kScatter * (1.0f - mg_calc::mgRnd()), 10.0f, kScatter * (1.0f - mg_calc::mgRnd()));
        slot.think_info[0] = 0;
        slot.fld_action_prog = 10;
    }
    Vec3 velocity = chara.GetVelo() + Flat(slot.trg_pos - chara.GetPosition()) * info.mv_spd;
    velocity.y = -1.2f;
    if (const float speed = std::hypot(velocity.x, velocity.z); speed > info.top_spd && speed > 0.0f) {
        velocity.x *= info.top_spd / speed;
        velocity.z *= info.top_spd / speed;
    }
    TurnTo(chara, Yaw(velocity), 8.0f);
    Vec3 moved = chara.GetPosition();
    move::StageMoveCheck(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, chara.GetPosition(), velocity, moved, info.moveInfo,
                         COLATR_CHARA_PASS::CTRLCHR);
    chara.SetVelo(velocity);
    chara.SetPosition(moved);
    Motion(chara, std::hypot(velocity.x, velocity.z) < 2.0f ? kWalk : kRun);
    if (++slot.think_info[0] >= kFrames) slot.fld_action_prog = 0;
    return Horizontal(moved, slot.trg_pos) <= kArrived ? ACT_STAND : 0;
}

// The order must match ACTION, since fld_action_id is used directly as the index.
constexpr std::array<FLDMOS_FUNC_EXE, 6> fld_mos_movefunc{ActNone, ActStand, ActWander, ActChase, ActFlee, ActReturn};

// Runs the current action first and then decides whether the party's distance calls for another
// one. A chase or flight chosen here overrides what the action returned, and takes effect on the
// next step.
void field_mons_action_step(FLD_MOS_MOVE_INFO& info) {
    FIELD_CHARA& slot = *info.m_fldchara;
    CCharacter2& chara = *slot.m_Cchara;
    info.moveInfo.width = std::max(2.0f * chara.GetWidth(), 10.0f);
    // An id outside the table does nothing and keeps the action, instead of reading past the end.
    const int next =
        engine::HasIndex(fld_mos_movefunc, slot.fld_action_id) ? fld_mos_movefunc[slot.fld_action_id](info) : 0;
    if (!info.moveInfo.foot) {
        Ref<CCPoly> poly;
        if (kx_move::GetCharaFootColPoly(info.m_scene, chara.GetPosition(), poly, COLATR_CHARA_PASS::CTRLCHR) && poly) {
            kx_draw::SetCharaMapColLight(*info.m_scene, slot.mos_scene_id, kx_move::GetAttrLightNo(poly.get()), true);
        }
    }
    // Both bits together mean that a chase or flight is already under way. Without this test the
    // action would be chosen anew on each step, go back to phase 0 and aim every time.
    const int both = FIELD_CHARA::THINK_BIT_PLAYER_FIND | FIELD_CHARA::THINK_BIT_PLAYER_ACTION;
    bool avoiding = false;
    if ((slot.think_bit & FIELD_CHARA::THINK_BIT_PLAYER_AVOID) && slot.avoid_frm > 0) {
        avoiding = --slot.avoid_frm > 0;
        if (!avoiding) slot.think_bit &= ~FIELD_CHARA::THINK_BIT_PLAYER_AVOID;
    }
    int action = next;
    if (!avoiding && (slot.think_bit & both) != both) {
        const float d = glm::distance(info.m_ctrl_pos, chara.GetPosition());
        const int move = slot.p_src_place->move_type;
        // Noticing and acting have different ranges. At 450 units types 2 and 3 only get the FIND
        // bit; at 350 type 3 chases while type 2 still watches, and below 300 type 2 flees.
        if ((move == 2 || move == 3) && d < kNoticeFar) slot.think_bit |= FIELD_CHARA::THINK_BIT_PLAYER_FIND;
        if (move == 2 && d < kFleeNear) {
            slot.think_bit |= FIELD_CHARA::THINK_BIT_PLAYER_ACTION;
            action = ACT_FLEE;
        } else if (move == 3 && d < kChaseNear) {
            slot.think_bit |= FIELD_CHARA::THINK_BIT_PLAYER_ACTION;
            action = ACT_CHASE;
        }
    }
    // Measured from the placement, not from where the monster has wandered to, just as
    // CheckFieldCharaLoad measures for showing it.
    if (Horizontal(info.m_ctrl_pos, slot.GetPlacedBasePos()) > kLeaveDistance) slot.FadeOut();
    // A new action has to begin in phase 0, because phase numbers such as 50 and 200 are used by
    // several actions.
    if (action > 0) {
        slot.fld_action_id = static_cast<uint16_t>(action);
        slot.fld_action_prog = 0;
    }
}

}  // namespace

bool PLACEMONS_DATA::GetPlacePos(Vec3& pos) const {
    std::string name;
    return GetPlaceMapName(pos, name);
}

bool PLACEMONS_DATA::GetPlaceMapName(Vec3& pos, std::string& map_name) const {
    // pos_id is the first of pos_num records in a row and place_id the chosen one among them:
    // pos_id 12 with place_id 2 reads record 14. Without a placement, -1 fails the lookup.
    const int index = ptr_place_charainfo ? ptr_place_charainfo->pos_id + place_id : -1;
    return place_mons_data::GetFieldPlacedMonsPosition(index, pos, map_name);
}

// Frees the slot but leaves mos_scene_id and stack as Setting gave them, because the slot is used
// again for the next monster.
void FIELD_CHARA::InitA() {
    p_src_place = nullptr;
    p_placed_mons = nullptr;
    status = NONE;
    m_Cchara = nullptr;
    think_bit = 0;
    def_set = false;
}

// Only starts the fade. The slot stays taken until StepMove sees the alpha at 0 and deletes the
// character.
void FIELD_CHARA::FadeOut() {
    status = FADE_OUT;
    if (m_Cchara) {
        m_Cchara->SetDrawOffFlag(1);
        m_Cchara->SetFadeFlag(true);
    }
}

Vec3 FIELD_CHARA::GetPlacedBasePos() const {
    Vec3 pos;
    if (p_placed_mons) p_placed_mons->GetPlacePos(pos);
    return pos;
}

// Resets all but the two memory stacks. It neither deletes a character from the scene nor cancels
// a read, so call ClearPlaceBuildMonster and CancelLoadPlaceMonster first when one may exist.
void CFieldCharaManager::Initialize() {
    const Link<mgCMemory> base = base_stack, build = build_stack;
    *this = {};
    base_stack = base;
    build_stack = build;
}

void CFieldCharaManager::Setting(mgCMemory& base, mgCMemory& build, int tex_bk, int scene_id) {
    base_stack = &base;
    build_stack = &build;
    m_texture_block = static_cast<uint16_t>(tex_bk);
    m_build_scene_id = static_cast<uint16_t>(scene_id);
    for (FIELD_CHARA& slot : field_chara_table) {
        slot.mos_scene_id = static_cast<int16_t>(scene_id);
        slot.stack = &build;
    }
}

// Needs the placement table to be loaded. The entries keep pointers into that table, so it must be
// built again after each load of the table.
void CFieldCharaManager::MakePlaceData() {
    CMonsterTeamData& team = kx_main::SaveData().MonsterTeam;
    place_monsdata.clear();
    for (int i = 0; i < place_mons_data::GetFieldPlacedMonsterNum(); ++i) {
        const FIELD_PLACE_CHARAINFO* place = place_mons_data::GetFieldPlaceChrArrayData(i);
        PLACEMONS_DATA& data = place_monsdata.emplace_back();
        data.mos_id = place->mons_id;
        data.ptr_place_charainfo = place;
        // One of the possible positions is drawn here and holds until ChangeFieldMonsterPlace or
        // the next build.
        data.place_id = static_cast<int8_t>(place->pos_num > 1 ? Conversion::rand() % place->pos_num : 0);
        // 1 keeps the placement from being shown. CheckRunBattle sets the same mark once the
        // monster has been touched.
        data.loaded = team.CheckStock(place->enemy_info[0].id) ? 1 : 0;
    }
    place_monsdata_num = engine::Count(place_monsdata);
}

void CFieldCharaManager::CancelFieldChara() {
    // load_address is the key of the read, so it may be cleared only after this call.
    if (loadflag == 1 && !load_address.empty()) file::ResetReadBGFile(load_address);
    loadflag = 0;
    load_address.clear();
    p_load_place_info = nullptr;
}

PLACEMONS_DATA* CFieldCharaManager::GetPlaceMosData(int mos_id) {
    for (PLACEMONS_DATA& data : place_monsdata) {
        if (data.mos_id == mos_id) return &data;
    }
    return nullptr;
}

// Tests p_src_place rather than the model, so a monster that is still fading out blocks the next
// load.
FIELD_CHARA* CFieldCharaManager::SearchSpacePlaceChara() {
    FIELD_CHARA& slot = field_chara_table[0];
    return slot.p_src_place ? nullptr : &slot;
}

// Tests every placement and returns the last one that passes, not the nearest; null when there is
// none.
const FIELD_PLACE_CHARAINFO* CFieldCharaManager::CheckFieldCharaLoad(float now_time, int map_no, Vec3 pos) {
    CKxSaveData& save = kx_main::SaveData();
    int stage = 0;
    for (int bit = kStoryStageFirstBit; bit <= kStoryStageLastBit; ++bit) {
        // The loop goes upwards, so the highest bit set decides: with 176 and 178 set the stage is
        // 3, with none it is 0.
        if (save.Scenario.GetBitFlag(bit)) stage = bit - kStoryStageBase;
    }
    const std::optional<std::string> map_name = kx_mapinfo::GetMapName(map_no);
    if (!map_name || map_name->empty() || kx_mapinfo::IsYamiWorld(map_no)) return nullptr;
    const FIELD_PLACE_CHARAINFO* shown = field_chara_table[0].p_src_place;
    const FIELD_PLACE_CHARAINFO* result = nullptr;
    for (const PLACEMONS_DATA& data : place_monsdata) {
        const FIELD_PLACE_CHARAINFO* place = data.ptr_place_charainfo;
        if (data.mos_id <= 0 || !place) continue;
        const int first = place->enemy_info[0].id;
        // Three ways to be allowed: an appear_flag of 7 asks for bit 601, first enemy 509 asks for
        // bit 639, and the rest need a stage of at least appear_flag.
        const bool may = place->appear_flag == kLateStage ? save.Scenario.GetBitFlag(kLateStageBit)
                         : first == kLateMonster          ? save.Scenario.GetBitFlag(kLateMonsterBit)
                                                          : stage >= place->appear_flag;
        if (!may || data.mos_id > kMostFieldMonster || save.MonsterTeam.CheckStock(first) || place == shown ||
            !TimeAllows(*place, now_time) || data.loaded == 1) {
            continue;
        }
        Vec3 at;
        std::string at_map;
        data.GetPlaceMapName(at, at_map);
        // The name "field" is matched through map number 27; other maps must agree by name.
        const bool here = (at_map == kFieldMapName && map_no == kFieldMapNo) || at_map == *map_name;
        if (here && Horizontal(pos, at) <= kShowDistance) result = place;
    }
    return result;
}

// Only starts the background read and notes its path; StepLoad collects the result in a later
// call. A mons_id of 10 looks up unit 509.
bool CFieldCharaManager::LoadFieldChara(kxCScene& /*scene*/, const FIELD_PLACE_CHARAINFO& place) {
    const MONSTER_DATA* model = kx_battle_data::btlMonsterID().GetData(place.mons_id + kUnitOffset);
    if (!model || model->szCHRFileName.empty()) return false;
    const std::string path = "chara/" + model->szCHRFileName;
    FileBytePtr ptr;
    if (!file::LoadFileBG(path, ptr)) return false;
    load_address = path;
    texname_difcnt = (texname_difcnt + 1) % 1000;
    return true;
}

// Works in two phases over several calls. With loadflag 0 it looks for a placement and starts the
// read; with loadflag 1 it waits for the read to end and builds the character. A pause holds
// either phase where it is.
void CFieldCharaManager::StepLoad(kxCScene& scene, int map_no) {
    if (m_pause) return;
    if (loadflag == 0) {
        const Ref<CCharacter2> leader = scene.GetControlChara();
        if (!leader || !SearchSpacePlaceChara()) return;
        const FIELD_PLACE_CHARAINFO* place = CheckFieldCharaLoad(scene.GetTime(), map_no, leader->GetPosition());
        if (!place) return;
        if (LoadFieldChara(scene, *place)) {
            loadflag = 1;
            p_load_place_info = place;
        } else {
            p_load_place_info = nullptr;
        }
        return;
    }
    if (file::ReadBGSync()) return;
    FIELD_CHARA& slot = field_chara_table[0];
    // The stack is emptied before the new model is built in it. This is allowed because a load
    // starts only with a free slot, so no shown monster uses that memory.
    if (build_stack) build_stack->stClear();
    slot.p_src_place = p_load_place_info;
    slot.m_Cchara = nullptr;
    if (BG_READ_INFO* read = file::GetReadBGFile(load_address); read && build_stack) {
        const FileBytePtr pack = read->GetFileBytePtr();
        if (!pack.isNull() && scene.LoadChara(slot.mos_scene_id, pack, std::string(mloop::chara_build_cfgname),
                                              *build_stack, false) >= 0) {
            slot.m_Cchara = scene.GetCharacter(slot.mos_scene_id);
        }
        // Comes after LoadChara, which still needs the bytes of the read.
        file::ResetReadBGFile(load_address);
    }
    if (slot.m_Cchara) {
        scene.SetActive(SCNID::CHARA, slot.mos_scene_id);
        const int mons = p_load_place_info->mons_id;
        slot.m_Cchara->SetScnType(mons >= kEffectMonsterFirst && mons <= kEffectMonsterLast ? SCN_TYPE::EFFECT
                                                                                            : SCN_TYPE::NPC);
    }
    // Leaves the placing on the ground to StepMove, which does it on its next call.
    slot.def_set = false;
    loadflag = 0;
    load_address.clear();
}

bool CFieldCharaManager::SetDefalutMove(kxCScene& scene, FIELD_CHARA& chara) {
    chara.p_placed_mons = GetPlaceMosData(chara.p_src_place->mons_id);
    if (!chara.p_placed_mons) return false;
    Vec3 ground;
    chara.p_placed_mons->GetPlacePos(ground);
    // The height in the placement record is not used; the search for the ground starts from 3200.
    // If it finds none, def_set stays false and StepMove tries again on its next call.
    ground.y = kGroundProbeTop;
    CCPoly poly;
    if (!kx_move::CheckPositionY(&scene, ground, &poly, kGroundProbeStart - kGroundProbeRange)) return false;
    CCharacter2& model = *chara.m_Cchara;
    chara.trg_pos = ground;
    chara.status = FIELD_CHARA::ACTIVE;
    model.SetPosition(ground);
    model.SetMotion(kStand);
    model.SetFadeFlag(true);
    const float width = model.GetWidth();
    // Monsters higher than 20 units get a wider near distance: with width 30 it is 110 for a tall
    // one and 86 for a low one.
    model.SetNearDist(model.GetHeight() > 20.0f ? 2.0f * width + 50.0f : 1.2f * width + 50.0f);
    model.SetFarDist(kFarClip);
    model.SetFadeInStep(kFadeStep);
    model.SetFadeOutStep(kFadeStep);
    model.SetDistClipFlag(true);
    model.ResetAlphaFade();
    chara.fld_action_id = ACT_STAND;
    chara.fld_action_prog = 0;
    chara.def_set = true;
    return true;
}

void CFieldCharaManager::StepMove(kxCScene& scene) {
    FIELD_CHARA& slot = field_chara_table[0];
    if (m_pause || !slot.IsLoaded()) return;
    const Ref<CCharacter2> leader = scene.GetControlChara();
    if (!leader) return;
    FLD_MOS_MOVE_INFO info;
    info.m_scene = &scene;
    info.m_fldchara = &slot;
    info.m_ctrl_chara = leader;
    info.m_ctrl_pos = leader->GetPosition();
    // Placing comes before the look at the status, because it is what makes the slot ACTIVE.
    if (!slot.def_set && !SetDefalutMove(scene, slot)) return;
    switch (slot.status) {
        case FIELD_CHARA::NONE: return;
        case FIELD_CHARA::FADE_OUT:
            Motion(*slot.m_Cchara, kStand);
            // Both conditions are needed: the fade must have been asked for and be finished, so
            // the monster does not vanish while still visible.
            if (slot.m_Cchara->GetDrawOffFlag() != 0 && slot.m_Cchara->GetFadeAlpha() <= 0.0f) {
                DeleteFieldChara(scene, slot);
            }
            return;
        default: break;
    }
    // The hour is tested only for an ACTIVE monster, so one that has been touched is not faded out
    // by nightfall.
    if (slot.status == FIELD_CHARA::ACTIVE && !TimeAllows(*slot.p_src_place, scene.GetTime())) slot.FadeOut();
    // move_speed is in hundredths: 50 gives a top_spd of 0.5 and a mv_spd of 2.0.
    info.top_spd = static_cast<float>(slot.p_src_place->move_speed) / 100.0f;
    info.mv_spd = 4.0f * info.top_spd;
    info.moveInfo.Initialize();
    field_mons_action_step(info);
}

bool CFieldCharaManager::CheckLoadedMonsterExist() const { return field_chara_table[0].IsLoaded(); }

bool CFieldCharaManager::CheckRunBattle(kxCScene& scene, ENCOUNT_MONSTER_LIST& mons_list) {
    const Ref<CCharacter2> leader = scene.GetControlChara();
    FIELD_CHARA& slot = field_chara_table[0];
    if (!leader || slot.status != FIELD_CHARA::ACTIVE || !slot.IsLoaded()) return false;
    const float reach = ride_obj::IsRideMode() ? 30.0f : 2.0f * leader->GetWidth();
    // With a leader 10 wide and a monster 20 wide, contact is at 20 + 30 = 50 units; riding, it is
    // at 30 + 30 = 60. Very small pairs still get 20.
    const float radius = std::max(reach + 1.5f * slot.m_Cchara->GetWidth(), 20.0f);
    const Vec3 between = slot.m_Cchara->GetPosition() - leader->GetPosition();
    if (glm::length(between) >= radius) return false;

    mons_list.Init();
    for (const FLD_ENCOUNT& enemy : slot.p_src_place->enemy_info) {
        // The first id of 0 or less ends the list. Each entry becomes a group of one monster.
        if (enemy.id <= 0) break;
        mons_list.info[static_cast<size_t>(mons_list.groupCount++)] = {enemy.id, 1};
    }
    boot_event_info = slot.p_src_place;
    boot_fieldChara = &slot;
    // No longer ACTIVE, so the next call returns false and the same contact does not start a
    // second battle.
    slot.status = FIELD_CHARA::TOUCHED;
    if (slot.p_placed_mons) slot.p_placed_mons->loaded = 1;
    if (slot.p_src_place->move_type == 3) {
        constexpr float kHeadOn = 0.5f, kSide = -0.4f;
        // The cosine of the angle between the leader's view and the direction to the monster.
        // Standing on the same spot counts as head-on, which avoids normalizing a zero vector.
        const float dot = glm::length(between) > 0.0f ? glm::dot(glm::normalize(between), Facing(*leader)) : 1.0f;
        if (dot > kHeadOn) {
            mons_list.first_atk = FIRST_ATTACK::NG;
            mons_list.first_atk_rate = 0;
        } else {
            mons_list.first_atk = FIRST_ATTACK::MONSTER;
            // Above 0.5, within 60 degrees ahead, nobody strikes first. A monster at the side,
            // with 0, has a chance of 50 percent, and one right behind, with -1, has 100.
            mons_list.first_atk_rate = dot > kSide ? 50 : 100;
        }
    }
    return true;
}

void CFieldCharaManager::DeleteFieldChara(kxCScene& scene, FIELD_CHARA& chara) {
    // Scene ids 0 to 3 are refused, and the slot then stays as it is.
    if (chara.mos_scene_id >= 0 && chara.mos_scene_id <= 3) {
        Debug::LogWarning(true, "warning");
        return;
    }
    // The character goes first and the stack last, because the model was built in that stack.
    if (chara.m_Cchara) scene.DeleteChara(chara.mos_scene_id);
    chara.InitA();
    if (build_stack) build_stack->stClear();
}

namespace place_mons {

CFieldCharaManager& Manager() { return engine::Immortal<CFieldCharaManager>(); }

void SeqPlaceMonsterOrder(int flag) {
    if (flag == 1)
        Manager().Replay();
    else
        Manager().Pause();
}

void InitPlaceMonster() {
    // The list in the manager points into the placement table, so both are cleared together.
    Manager().Initialize();
    place_mons_data::InitFieldPlaceMonster();
}

void ClearPlaceBuildMonster() {
    CFieldCharaManager& manager = Manager();
    for (FIELD_CHARA& slot : manager.field_chara_table) {
        if (slot.p_src_place || slot.m_Cchara) manager.DeleteFieldChara(mloop::GetMainScene(), slot);
    }
}

void CancelLoadPlaceMonster() { Manager().CancelFieldChara(); }

void LoadPlaceMonsterInfo(mgCMemory& base, mgCMemory& build, int tex_bk, int scene_id) {
    CFieldCharaManager& manager = Manager();
    // The order matters: Initialize would wipe what Setting stores, and MakePlaceData reads the
    // table loaded just before it.
    manager.Initialize();
    manager.Setting(base, build, tex_bk, scene_id);
    place_mons_data::LoadFieldPlaceData({});
    manager.MakePlaceData();
    manager.Enable();
}

void StepPlaceMonster(kxCScene& scene) { Manager().StepMove(scene); }

void LoadingPlaceMonster(kxCScene& scene, int map_no) { Manager().StepLoad(scene, map_no); }

bool IsLoadPlaceMonster() { return Manager().IsFieldCharaLoading(); }

// Removes the monster whatever the result was. The return value is 1 only for a won battle against
// a field monster, and 0 also when no such battle was running.
int EndPlaceMonsterBattle(kxCScene& scene, int btl_result) {
    CFieldCharaManager& manager = Manager();
    if (!manager.IsEnable() || !manager.boot_fieldChara) return 0;
    // Must run before boot_fieldChara is cleared, since it names the slot.
    manager.DeleteFieldChara(scene, *manager.boot_fieldChara);
    manager.boot_fieldChara = nullptr;
    manager.boot_event_info = nullptr;
    kx_battle::SetOrderEncount(-1, nullptr);
    return btl_result == static_cast<int>(BTL_ROUND_RESULT::WIN) ? 1 : 0;
}

bool CheckPlaceMonsterBattle(kxCScene& scene, ENCOUNT_MONSTER_LIST& mons_list) {
    return Manager().IsEnable() && Manager().CheckRunBattle(scene, mons_list);
}

Ref<CCharacter2> GetPlaceMonsterChara(int unique_id) {
    const FIELD_CHARA& slot = Manager().field_chara_table[0];
    if (!slot.p_src_place) return nullptr;
    for (const FLD_ENCOUNT& enemy : slot.p_src_place->enemy_info) {
        // Any enemy of the placement leads to the same model, as only one character stands for the
        // whole party of monsters.
        if (enemy.id == unique_id) return slot.m_Cchara;
    }
    return nullptr;
}

// Moves each placement with several positions to another one. A monster already shown is not
// moved, but its base position changes with the entry, so StepMove measures the leaving distance
// from the new place.
void ChangeFieldMonsterPlace() {
    for (PLACEMONS_DATA& data : Manager().place_monsdata) {
        const int count = data.ptr_place_charainfo ? data.ptr_place_charainfo->pos_num : 0;
        if (count == 2) {
            data.place_id = static_cast<int8_t>(1 - data.place_id);
        } else if (count >= 3) {
            // Goes 1 or 2 places on and wraps around: of 5 places, number 4 moved by 2 becomes
            // number 1.
            const int forward = 1 + engine::ToInt<int>(std::floor(2.0f * mg_calc::mgRnd()));
            data.place_id = static_cast<int8_t>((data.place_id + forward) % count);
        }
    }
}

}  // namespace place_mons
}  // namespace kx
