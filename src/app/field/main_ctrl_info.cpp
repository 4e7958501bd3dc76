/*
 * Turns the distance walked in a frame into its effects on the field: action counters run down,
 * the encounter step count drops, poison hurts the party and the monster team advances.
 * WalkingStep drives this and calls addWalkDistance first, because the encounter code then reads
 * the counters it left in the save data. CheckEncTile fills enc_poly with the polygon under the
 * player, and WalkingStep picks the battle map from it, so it must be up to date by then.
 */
#include "app/field/main_ctrl_info.hpp"

#include "app/field/kx_dat_def.hpp"
#include "app/field/kx_draw.hpp"
#include "app/field/kx_main_pass.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/kx_main_state.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "app/scene/kx_scene.hpp"
#include "arena/user_monsteam.hpp"
#include "battle/core/btl_cmn.hpp"
#include "battle/core/kx_battle.hpp"
#include "chara/character2.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/partytalk.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/object/collision/kx_move.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/legacy/field_use_item.hpp"
#include "record/save_battle_data.hpp"
#include "save/save_def.hpp"
#include "save/user_param.hpp"
#include "sound/se/snd_mngr.hpp"
#include "text/legacy/kx_mes.hpp"

namespace kx {
namespace {

constexpr float kStep = kx_dat_def::KX_HOHABA_D_SHIYOU;
constexpr int kNoEncounterArea = 19;
constexpr float kGroundSearchStart = 2'600.0f;
constexpr float kGroundSearchRange = 400.0f;

// The counters live in the save data, so the static methods need no instance. An unknown index
// reads as 0, the same as a counter that has run out.
int ReadCounter(int index) {
    const CPersistItem& items = kx_main::SaveData().UserData.PersistItem;
    switch (index) {
        case F_ACTCNT_REPEL: return items.Repel();
        case F_ACTCNT_SHINOBI: return items.Shinobi();
        case F_ACTCNT_SEISUI: return items.Seisui();
        case F_ACTCNT_SEISUI_SUPER: return items.SuperSeisui();
        default: return 0;
    }
}

void WriteCounter(int index, int value) {
    CPersistItem& items = kx_main::SaveData().UserData.PersistItem;
    switch (index) {
        case F_ACTCNT_REPEL: items.set_Repel(value); break;
        case F_ACTCNT_SHINOBI: items.set_Shinobi(value); break;
        case F_ACTCNT_SEISUI: items.set_Seisui(value); break;
        case F_ACTCNT_SEISUI_SUPER: items.set_SuperSeisui(value); break;
        default: break;
    }
}

}  // namespace

// Cuts the distance into steps of kStep and carries the rest in walk_dist_one. With a step of 56
// and nothing carried, an add of 130 takes 2 off each running counter and leaves 18. With encount
// false the steps are still used up, so the counters are not charged for them later.
float MAIN_CTRL_INFO::addWalkDistance(float add, int& chng, bool encount) {
    walk_dist = std::max(walk_dist + add, 0.0f);
    chng = 0;
    walk_dist_one = std::max(walk_dist_one + add, 0.0f);
    while (walk_dist_one >= kStep) {
        if (encount) {
            for (int i = 0; i < F_ACTCNT_NUM; ++i) {
                const int count = ReadCounter(i);
                if (count < 1) continue;
                WriteCounter(i, count - 1);
                // Counters already at 0 were skipped above, so a bit is set just on the step from
                // 1 to 0. Several bits can be set in one call.
                if (count - 1 <= 0) chng |= kActionStatusBits[i];
            }
        }
        walk_dist_one -= kStep;
    }
    return walk_dist;
}

int MAIN_CTRL_INFO::field_jyumon_count(int index) {
    if (index < 0 || index >= F_ACTCNT_NUM) {
        Debug::LogError(fmt::format("{} : out of range", index));
        return 0;
    }
    return ReadCounter(index);
}

void MAIN_CTRL_INFO::set_field_jyumon_count(int index, int value) {
    if (index < 0 || index >= F_ACTCNT_NUM) {
        Debug::LogError(fmt::format("{} : out of range", index));
        return;
    }
    WriteCounter(index, value);
}

void MAIN_CTRL_INFO::SetFieldAction(int action) {
    if (action >= 0 && action < F_ACTCNT_NUM) WriteCounter(action, kActionCounterFull);
}

int MAIN_CTRL_INFO::GetFieldActionStatus() {
    int bits = 0;
    for (int i = 0; i < F_ACTCNT_NUM; ++i) {
        if (ReadCounter(i) > 0) bits |= kActionStatusBits[i];
    }
    return bits;
}

void MAIN_CTRL_INFO::InitPoly() {
    g_MoveInfo.fpoly->ZeroClear();
    enc_poly.ZeroClear();
    field_encflag = false;
}

// A negative number reads as no tile, and 0 stays 0. With field_encflag and the save flag both
// set, tile 12 becomes 62.
int MAIN_CTRL_INFO::GetEncountTileNo() const {
    const int tile = enc_poly.attr.encountNo;
    if (tile < 0) return 0;
    const bool last = kx_main::SaveData().GetBitFlag(save_def::SVBIT_FLG_ENC_LAST);
    return field_encflag && last && tile > 0 ? tile + 50 : tile;
}

// The sign is dropped, so -1904 and 1904 both give area 19, though GetEncountTileNo reads the
// first as 0.
int MAIN_CTRL_INFO::GetAreaCode() const { return std::abs(enc_poly.attr.encountNo) / 100; }

int MAIN_CTRL_INFO::CheckEncTile(kxCScene& scene, float x, float y, float z) {
    GetEncTile(scene, {x, y, z}, enc_poly);
    return 0;
}

void MAIN_CTRL_INFO::GetEncTile(kxCScene& scene, Vec3 position, CCPoly& poly) {
    // Cleared first, because the returns for the sea tile and the foot polygon leave it as it is.
    field_encflag = false;
    const int mapNo = kx_mapjump::GetNowMapNo();
    const CCPoly& foot = *g_MoveInfo.fpoly;
    if (!kx_mapinfo::IsCheckWorldField(mapNo)) {
        CCPoly tile;
        if (mapNo == kx_mapinfo::SEA_MAP_NO && kx_fieldmap::GetFieldEncTile(position, tile)) {
            poly.CopyFrom(tile);
            return;
        }
        // Here poly is not written, so the caller keeps the polygon it had.
        if (kx_mapinfo::IsBirdArea(mapNo)) {
            field_encflag = true;
            return;
        }
        poly.CopyFrom(foot);
        return;
    }
    field_encflag = true;
    env_seq_no = foot.attr.envSound * 4;
    CCPoly ground;
    ground.CopyFrom(foot);
    // Off the ground, a probe from height 2600 looks for ground at the same x and z. Just its
    // attributes are taken over; if nothing is found, those of the foot polygon stand.
    if (!g_MoveInfo.foot) {
        Vec3 probe{position.x, kGroundSearchStart, position.z};
        CCPoly found;
        if (kx_move::CheckPositionY(&scene, probe, &found, kGroundSearchStart - kGroundSearchRange)) {
            ground.attr.CopyFrom(found.attr);
        }
    }
    scene.AutoChangeEnvOffset(env_seq_no);

    const FIELD_AREA world = kx_fieldmap::GetFieldActiveWorldID();
    // In these two worlds the ground's own attributes win over the field tile, but both numbers
    // must be positive. Otherwise the tile is used, and the ground again if there is no tile.
    if ((world == FIELD_AREA::B_WORLD || world == FIELD_AREA::C_WORLD) && ground.attr.encountNo > 0 &&
        ground.attr.btlmap > 0) {
        poly.CopyFrom(ground);
    } else if (CCPoly tile; kx_fieldmap::GetFieldEncTile(position, tile)) {
        poly.CopyFrom(tile);
        // Zeroing both numbers makes GetEncountTileNo return 0 on the gangway.
        if (IsOnTarap()) {
            poly.attr.btlmap = 0;
            poly.attr.encountNo = 0;
        }
    } else {
        poly.CopyFrom(ground);
    }
    const int area = std::abs(poly.attr.encountNo) / 100;
    // In these three areas the flag, and with it the 50 that GetEncountTileNo adds, survives just
    // for numbers 1900 to 1999 of either sign.
    if (area != kNoEncounterArea &&
        (world == FIELD_AREA::ZOZERIIA_OMOTE || world == FIELD_AREA::I_HIGHMOOR || world == FIELD_AREA::ZOZERIIA_URA)) {
        field_encflag = false;
    }
}

}  // namespace kx

namespace kx::kx_main {
namespace {

constexpr int FG_SE_ID_MAP_POISON = 29;
constexpr float kPoisonStep = 500.0f;
constexpr std::int64_t BTL_STATUS_POISON = 0x400000;

bool EncountersPossible(kxCScene& scene) {
    // The debug switch comes before the other tests, so it holds even on a map or tile without
    // encounters.
    if (DebugDefs::ENCOUNT_CHK_ENABLE) return true;
    return scene.GetEncountFlag() && kx_mapinfo::IsBootNormalEncount(kx_mapjump::GetNowMapNo()) &&
           btl_cmn::GetEncountTileNo() > 0 && !field_use_item::CheckBattleEncount() && !DebugDefs::BATTLE_ENCOUNT_OFF;
}

bool SpecialAction() {
    return kx_ctrl_ext::CheckLadderMode() || kx_ctrl_ext::IsPushControl() || ship_ctrl2::IsShipLandingYesNo_2() ||
           kx_mes::CheckBootYesNoMessage() || ride_obj::IsRideObjAutoOff() || kx_ctrl::IsTaruThrowing();
}

// One message is shown even if several counters ran out together, and the higher bit wins: 9 (8
// and 1) gives 1002. The last case, 1001, stands for bit 2 alone.
void ShowCounterMessage(int chng) {
    if (chng == 0) return;
    const int mesNo = chng & 16 ? 1003 : chng & 8 ? 1002 : chng & 1 ? 1000 : 1001;
    ShowWalkingMessage(mesNo);
}

void Poison(kxCScene& scene, float d, bool poisonStep) {
    const CM mode = GetMainCtrlMode();
    if ((mode != CM::CM_SHIP && mode != CM::CM_PAD) || btl_cmn::GetEncountTileNo() < 1) return;
    // Called before the poisonStep test, so the trap code gets the distance in frames without a
    // poison step too.
    const int trap = kx_ctrl_ext::StepKxMapTrap(&scene, &kx_ctrl::main_ctrl_info().g_MoveInfo, d);
    if (trap != kx_ctrl_ext::KXMAP_TRAP_POISON && !poisonStep) return;
    if (mode == CM::CM_PAD) kx_draw::SetCharaLightCtrl(scene.GetControlCharaID(), 0);
    if (ride_obj::IsRideMode()) kx_draw::SetCharaLightCtrl(7, 0);
    if (const SND_ID bank = scene.GetSeBattleID(); !snd_def::SND_CHK_ERR(bank))
        snd_mngr::sndSePlay(bank, FG_SE_ID_MAP_POISON);
    CUserData& party = SaveData().UserData;
    for (int member = 0; member < 4; ++member) {
        // Members with less than 2 HP are passed over, so this damage can't bring anyone to 0.
        if (!party.CheckCharaNowParty(member) || party.GetHpNowEasy(member) < 2) continue;
        if (poisonStep && !party.CheckStatusInfo(member, BTL_STATUS_POISON)) continue;
        party.AddHp(member, -1);
    }
}

}  // namespace

void WalkingStep(kxCScene& scene) {
    const Link<VirtualPadDir8> pad = FieldGUIManager::GUIPad();
    if (!pad || !(pad->isOperating || pad->isAutorun)) return;

    const bool special = SpecialAction();
    const CM mode = GetMainCtrlMode();
    CKxSaveData& save = SaveData();
    const Ref<CCharacter2> chara = scene.GetControlChara();
    const float speed = chara ? glm::length(chara->GetVelo()) : 0.0f;
    // While the landing prompt is up the distance is 0, so nothing below advances by walking.
    const float d = ship_ctrl2::IsShipLandingYesNo_2() ? 0.0f : kx_dat_def::KX_HOHABA_D(speed);

    // Three scales of one distance: c feeds the counters, u scales the monster team and poison,
    // and w is the ship's share. For d = 10, riding gives c = 6.632 and u = 0.5; the ship gives c
    // = w = 2.5 and u = 0.25.
    float w = d, c = d, u = 1.0f;
    const bool riding = ride_obj::IsRideMode();
    const bool ship = ship_ctrl2::IsShipCtrl_2();
    if (riding) {
        c = d * 0.6632f;
        u = 0.5f;
    } else if (ship) {
        w = c = d * 0.25f;
        u = 0.25f;
    }
    const bool encounters = EncountersPossible(scene);
    if (kx_mapjump::GetNowMapNo() == kx_mapinfo::FIELD_MAP_NO) save.StepRavella(d);

    MAIN_CTRL_INFO& control = kx_ctrl::main_ctrl_info();
    int chng = 0;
    control.addWalkDistance(c, chng, encounters);
    ShowCounterMessage(chng);

    if (mode != CM::CM_EVENT && mode != CM::CM_TAKA && mode != CM::CM_FENNIK) {
        if (!ship) save.BattleData.Step(d);
        // On the ship w is already a quarter of d; multiplying by u as well would make it a
        // sixteenth.
        CheckRenkinEvent(ship ? w : u * w);
    }
    save.MonsterTeam.Step(d * u);

    const bool walking = kx_ctrl::KxIsWalkMode() && !special && !partytalk::IsPartyTalkMode() &&
                         !(ship && ship_ctrl2::IsShipMenuCancel_2()) && (mode == CM::CM_PAD || mode == CM::CM_SHIP) &&
                         encounters;
    if (walking) {
        const int battleMap = kx_mapinfo::GetBattleMapNo(kx_mapjump::GetNowMapNo(), &control.enc_poly);
        // The status bits are read after addWalkDistance, so a counter that ran out in this frame
        // no longer counts. The distance goes in unscaled, with riding expressed by the 0.4
        // factor.
        kx_battle::EncountMonsters().decEncountStep(btl_cmn::GetEncountTileNo(),
                                                    kx_mapinfo::GetBtlGenzanHosei(battleMap), d,
                                                    CEncountMonsters::EncountTimeBand(scene.GetTime()),
                                                    MAIN_CTRL_INFO::GetFieldActionStatus(), riding ? 0.4f : 1.0f);
        if (user_param::CheckPartyPoisonStatus()) WalkPoisonDistance() += d * u;
        field_use_item::WalkingItemEffective(d * u);
    }
    bool poisonStep = false;
    // The excess is dropped, unlike in addWalkDistance: 495 plus 10 restarts from 0, not 5. At
    // most one poison step comes from a frame.
    if (WalkPoisonDistance() > kPoisonStep) {
        WalkPoisonDistance() = 0.0f;
        poisonStep = true;
    }
    Poison(scene, d, poisonStep);
}

// The record is reset as a whole first, so no setting of an earlier message carries over into this
// one.
void ShowWalkingMessage(int mesNo) {
    SYSMES_INFO& info = state().sMesInfo;
    info = SYSMES_INFO{};
    info.mes_cls_no = 0;
    info.open_wait = 0;
    info.mes_no = mesNo;
    kx_mes::EnterSystemMessInfo(info);
}

// Gives a reference into the shared state, so WalkingStep adds to it and resets it in place.
float& WalkPoisonDistance() { return state().kx_walk_dist; }

}  // namespace kx::kx_main
