#include "battle/core/btl_cmn.hpp"

#include "arena/btl_monsterteam.hpp"
#include "battle/core/kx_battle.hpp"
#include "debug/battle_debug.hpp"
#include "engine/core/ref.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "port/const_def.hpp"
#include "port/debug_defs.hpp"
#include "script/script_func.hpp"
#include "ui/framework/ux_camera_2d_control.hpp"

namespace kx::btl_cmn {
namespace {

constexpr int kCommandTurnProgress = 21;
constexpr const char* kSymbolBattleMap = "b01z01";

struct State {
    bool sRunBattleFlag = false;
    ENCOUNT_TYPE sEncountType = ENCOUNT_TYPE::NONE;
    FIRST_ATTACK sFirstAttack = FIRST_ATTACK::NONE;
    int sBattleMapNo = -1;
    int sEncountTileNo = -1;
    std::array<int, 2> localProgress{10, 10};
};

State& state() { return engine::Immortal<State>(); }

// A battle waits while the hero has something in hand, as a talk does: the battle's return would cut his lift or throw
// short and leave the object hidden in his hands and the hands full for good. It comes once the throw is over.
bool Refuses() { return state().sRunBattleFlag || ScriptFunc::IsPartyTalkMode() || kx_ctrl::IsTaruHold(); }

/// The battle map of the main map under the party.
int FieldBattleMap() {
    return kx_mapinfo::GetBattleMapNo(kx_mapjump::GetMainMapNo(), &kx_ctrl::main_ctrl_info().enc_poly);
}

void Start(ENCOUNT_TYPE type, int tile, FIRST_ATTACK first, int map) {
    State& s = state();
    s.sRunBattleFlag = true;
    s.sEncountType = type;
    s.sEncountTileNo = tile;
    s.sFirstAttack = first;
    s.sBattleMapNo = map;
}

}  // namespace

void PreCheckSymbolEncount() {
    state().sRunBattleFlag = false;
    state().sEncountType = ENCOUNT_TYPE::NONE;
}

void SetEncountTileNo(int tile) { state().sEncountTileNo = tile; }

bool DebugEncount() {
    if (!DebugDefs::BATTLE_DEBUG || Refuses() || !kx_mapinfo::IsBootBattle(kx_mapjump::GetMainMapNo())) return false;
    const int tile = kx_battle::Debug_Encount_TileNo();
    if (tile <= 0) return false;
    Start(ENCOUNT_TYPE::DEBUG, tile, static_cast<FIRST_ATTACK>(kx_battle::dbg_battle_first_attack()), FieldBattleMap());
    return true;
}

bool EventEncount() {
    // The boot flag is read, and so cleared, only once the battle can start: a booked battle waits out the talk.
    if (Refuses() || !kx_ctrl_ext::IsRunEventBattleBoot()) return false;
    const EV_BTL_INFO_SET& info = kx_ctrl_ext::GetRunEventBtlInfo();
    Start(ENCOUNT_TYPE::EVENT, info.tile_no, FIRST_ATTACK::NONE, info.map_no != -1 ? info.map_no : FieldBattleMap());
    kx_battle::btlMainInfo().field_angle = info.map_angle;
    return true;
}

bool RandomEncount() {
    if (Refuses()) return false;
    Start(ENCOUNT_TYPE::RANDOM, state().sEncountTileNo, BattleDebug::settings().FirstAttackNormal, FieldBattleMap());
    kx_battle::SetOrderEncount(-1, nullptr);
    return true;
}

bool ScoutEncount(const ENCOUNT_MONSTER_LIST& mons_list) {
    if (Refuses()) return false;
    Start(ENCOUNT_TYPE::SCOUT, -1, mons_list.first_atk, FieldBattleMap());
    kx_battle::SetOrderEncount(-1, &mons_list);
    return true;
}

void PostEncount() {
    // A developer's battle, once started, is disarmed.
    BattleDebug::Settings& order = BattleDebug::settings();
    order.StartBattle = order.EasyEncount = order.OrderEncount = false;
}

void InitSymbolEncount() { state().sBattleMapNo = kx_mapinfo::SearchMapNo(kSymbolBattleMap); }

bool IsRunBattle() { return state().sRunBattleFlag; }
ENCOUNT_TYPE GetEncountType() { return state().sEncountType; }
int GetEncountTileNo() { return state().sEncountTileNo; }
int GetBattleMapNo() { return state().sBattleMapNo; }
void SetBattleMapNo(int map_no) { state().sBattleMapNo = map_no; }
FIRST_ATTACK GetFirstAttack() { return state().sFirstAttack; }

bool IsAdjustCamera(int prg) {
    return prg == kCommandTurnProgress &&
           !(btl_monsterteam::IsMonsterTeamEnable() && btl_monsterteam::MonsterTeamFirstTurn());
}

void AdjustCameraParameters(Vec3& /*position*/, Vec3& lookAt, float& fov, Vec3 /*forward*/) {
    State& s = state();
    fov = TOUCH_BATTLE_CAMERA_FOV;
    if (IsAdjustCamera(s.localProgress[0])) {
        lookAt.y += TOUCH_BATTLE_CAMERA_INPUT_Y_ADD;
        if (const float screen = ConstDef::GetScreenHeight(); screen > 0.0f) {
            lookAt.y += UxCamera2DControl::GetDiffHeight() * 0.5f / screen;
        }
    }
    s.localProgress[0] = s.localProgress[1];
    s.localProgress[1] = kx_battle::btlMainInfo().progress;
}

BytePtr Alloc(int size, mgCStack* /*stack*/) {
    return size > 0 ? BytePtr::New(mg_memory::GetConvertSize(size)) : BytePtr();
}

BytePtr Alloc64(int size, mgCStack* /*stack*/) {
    return size > 0 ? BytePtr::New(mg_memory::algn64_size(mg_memory::GetConvertSize(size))) : BytePtr();
}

}  // namespace kx::btl_cmn
