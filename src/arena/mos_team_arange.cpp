/*
 * Runs two command-menu modes frame by frame, the arena's reception and the entry of a team's
 * name, and turns the arena choice into end values for the event script. Each mode is a small
 * state machine with its own lasting state: open the screen through the field's GUI hub, wait for
 * it to appear, then wait for it to go. DecideBtlLoad draws opponents from the encounter tables,
 * while DecideMyTeamBtl writes a party into them.
 */
#include "arena/mos_team_arange.hpp"

#include <algorithm>
#include <array>
#include <memory>

#include "app/field/kx_main_save.hpp"
#include "app/input/kx_cmdarg.hpp"
#include "app/scene/kx_scene.hpp"
#include "arena/battle_load_name_regi_ui.hpp"
#include "arena/battle_load_reception_ui.hpp"
#include "arena/monster_team_data.hpp"
#include "battle/core/encount_monsters.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/ui/after_battle.hpp"
#include "engine/core/errors.hpp"
#include "facility/kx_shop.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/debug.hpp"
#include "save/save_def.hpp"

namespace kx::mos_team_arange {
namespace {

struct INIT_PARTYMONS_DATA {
    int mons_id = 0;
    int16_t scn_flag_id = 0;
};

/// The three story monsters that join once each while the monster team's story is at its first step.
constexpr std::array<INIT_PARTYMONS_DATA, 3> init_party_mons3{
    {{MONSTER_GELBO_ACE_GELBO, 163}, {MONSTER_GHOSTARMOUR_SOLITARY, 164}, {MONSTER_SQUIDLING_TIDDLER, 165}}};

constexpr int kJoinCharaScene = 40;  // the joining monster's scene character
constexpr int kBoutsPerRank = 3;
constexpr int kOpponentsPerBout = 3;
constexpr int kFirstOpponentValue = 4;  // end values 4 to 12: the opponents of the three bouts
/// Frames that a screen may take to appear after its open before the command gives up on it.
constexpr int kAppearFrames = 2;

// Lives across calls, since the rank mode spreads one command over many frames: progress is 0
// before the open, 1 while the reception is awaited and 2 while it is up.
struct State {
    // The console menu's stack, join state and arena table: none, and never made.
    std::unique_ptr<mgCStack> mons_arrange_stack;
    std::optional<MOS_TEAM_JOININFO> mos_jinfo;
    std::optional<MOSTEAM_BTL_ENEMY_HEAD> p_mosteam_btlload_head;
    int progress = 0;
    int waited = 0;
};

State& state() { return engine::Immortal<State>(); }

KX_CMDARG& Arg() { return kx_menu::GetCmdArgInfo(); }

bool ReceptionAlive() { return bool(StateFlowBaseTemplate<iBattleLoadReceptionUI, eBLRUIStatus>::Get()); }

}  // namespace

// The flags run from G upwards, so the distance from G picks one: G reads offset 0, F offset 1 and
// S, rank 0, offset 7.
bool IsVictory(int rank) {
    return kx_main::SaveData().Scenario.GetBitFlag(save_def::SCN_BITFLG_BTLLOAD_VICTORY + std::abs(rank - BL_RANK_G));
}

int EntryFee(int rank) { return engine::HasIndex(btl_money_tbl, rank) ? btl_money_tbl[static_cast<size_t>(rank)] : 0; }

// A monster outside the three answers true for type 0 and is never recorded. One of the three
// answers false until a type 1 call has set its flag: id 500 is held back until flag 163 is set,
// and answers true after that.
bool CheckInitPlaceMonster(int mons_id, int type) {
    const auto entry = std::ranges::find(init_party_mons3, mons_id, &INIT_PARTYMONS_DATA::mons_id);
    if (entry == init_party_mons3.end()) return type == 0;
    CScenario& scenario = kx_main::SaveData().Scenario;
    if (type == 1) {
        scenario.SetBitFlag(entry->scn_flag_id, true);
        return false;
    }
    return type == 0 && scenario.GetBitFlag(entry->scn_flag_id);
}

const std::array<MOSJOIN_STORY_INFO, 2>& mos_join_data_table() {
    using enum MOS_JOINCMD;
    static const std::array<MOSJOIN_STORY_INFO, 2> table{{{1, {YES, NO}}, {2, {VIEW_STS, YES, NO}}}};
    return table;
}

void MonsTeamJoinInit(mgCMemory* /*stack*/, int /*mons_id*/) {}
void mons_team_info_new(mgCMemory* /*stack*/) {}
void MakeTalkMes(CMessage* /*mes*/, int /*mons_id*/, int /*mes_no*/) {}
void make_partymonster_namelist(CMessage* /*mes*/) {}

void MonsTeamInitArg() {}
void MonsTeamRankInit(mgCMemory* /*stack*/) {}
int MonsTeamJoinKey(int /*skey*/, int /*pkey*/) { return 0; }
std::optional<std::u16string> GetMonsTeamString(int /*id*/) { return std::nullopt; }

int MonsTeamRankKey(int /*skey*/, int /*pkey*/) {
    State& s = state();
    switch (s.progress) {
        case 0:
            // The step advances even without a hub; the wait below then runs out and ends the
            // command.
            if (const auto hub = FieldGUIManager::Get()) hub->OpenBattleLoadReception();
            s.progress = 1;
            s.waited = 0;
            return 0;
        case 1:
            if (ReceptionAlive()) {
                s.progress = 2;
                return 0;
            }
            // A reception that never comes, for want of its stored object or of the field's screens, ends the
            // command with no choice rather than keep the event waiting.
            if (++s.waited < kAppearFrames) return 0;
            engine::ReportError("Ux/BattleLoad_Reception/iBattleLoadReceptionUI",
                                "the arena's reception could not be opened; the arena command ends");
            s.progress = 0;
            return 1;
        default:
            if (ReceptionAlive()) return 0;
            s.progress = 0;
            return 1;
    }
}

void DecideBtlLoad(int now_rank, int sel_myteam) {
    Debug::Log("DecideBtlLoad():", now_rank, ",", sel_myteam);
    KX_CMDARG& arg = Arg();
    // The index counts up from G while the rank numbers count down from it: rank E (5) gives index
    // 2, and its bouts take the tiles at offsets 6, 7 and 8 from the first.
    const int index = BL_RANK_G - now_rank;
    const int first_tile = EV_BTL_BTLLOAD_FIRST + kBoutsPerRank * index;
    arg.endact = KX_CMDENDACT_BTLLOAD_ENEMY;
    arg.endvol[0] = sel_myteam;
    arg.endvol[1] = index;
    arg.endvol[2] = kx_shop::GetBtlLoadPrize(index);
    arg.endvol[3] = first_tile;
    CEncountMonsters& encounters = kx_battle::EncountMonsters();
    for (int bout = 0; bout < kBoutsPerRank; ++bout) {
        const int tile = first_tile + bout;
        int found = 0;
        const ENCOUNT_TILE* record = encounters.SearchTileInfo(tile, CEncountMonsters::DAY, found);
        ENCOUNT_MONSTER_LIST list;
        // The table answers its first record for a tile that it lacks: such a bout has no opponents.
        if (record && static_cast<int>(record->unique_id) == tile) {
            encounters.set(tile, CEncountMonsters::DAY);
            encounters.executeEncountProcess();
            list = CEncountMonsters::getMonsterList();
        }
        // All three places are written even when fewer groups came up, so no opponent from an
        // earlier command stays in the end values. Bout 1, monster 2 lands in 4 + 3 * 1 + 2 = 9.
        for (int m = 0; m < kOpponentsPerBout; ++m) {
            const bool present = m < std::clamp(list.groupCount, 0, ENCOUNT_MONSTER_LIST::kGroups);
            arg.endvol[static_cast<size_t>(kFirstOpponentValue + kOpponentsPerBout * bout + m)] =
                present ? list.info[static_cast<size_t>(m)].monsterID : 0;
        }
    }
}

void DecideMyTeamBtl(int sel_myteam) {
    Debug::Log("DecideMyTeamBtl():", sel_myteam);
    KX_CMDARG& arg = Arg();
    // The choice is recorded before the tables are consulted, so it stands even when the tile or
    // its party is absent and the function leaves early.
    arg.endact = KX_CMDENDACT_BTLLOAD_MYTEAM;
    arg.endvol[0] = sel_myteam;
    CEncountMonsters& encounters = kx_battle::EncountMonsters();
    int found = 0;
    const ENCOUNT_TILE* record = encounters.SearchTileInfo(EV_BTL_BTLLOAD_VS_MYTEAM, CEncountMonsters::DAY, found);
    // The lookup may answer another tile's record, as in DecideBtlLoad; writing to that one's
    // party would alter some other battle.
    if (!record || static_cast<int>(record->unique_id) != EV_BTL_BTLLOAD_VS_MYTEAM) return;
    std::array<int, CMonsterTeamData::kTeamSize> ids{};
    const int count = kx_main::SaveData().MonsterTeam.GetPartyInfo(sel_myteam, ids);
    ENCOUNT_SPECIAL_PARTY_INFO* party = encounters.GetSpecialPartyInfo(record->aSpecial[0].iParty);
    if (!party) return;
    // Places past the team's size are cleared to 0, or members of a team chosen earlier would stay
    // in the loaded party.
    for (int g = 0; g < CMonsterTeamData::kTeamSize; ++g) {
        party->data[static_cast<size_t>(g)].iMonster =
            static_cast<uint16_t>(g < count ? ids[static_cast<size_t>(g)] : 0);
    }
}

// The character is stepped and drawn in the same call, so this steps it only in frames where it is
// shown. A missing screen, no monster on offer or an unset character draws nothing.
void DrawTeamJoinMonster(kxCScene& scene) {
    if (kx_battle::btlMainInfo().menu_off) return;
    const auto screen = StateFlowBaseTemplate<AfterBattle, AfterBattleStatus>::Get();
    if (!screen || !AfterBattle::JoinMonster() || !screen->m_MonsChara) return;
    scene.StepChara(kJoinCharaScene);
    scene.DrawChara(kJoinCharaScene, 1, 0);
}

}  // namespace kx::mos_team_arange

namespace kx::nameregi {
namespace {

struct State {
    int nowMode = 0;
    int waited = 0;
};

State& state() { return engine::Immortal<State>(); }

bool ScreenAlive() { return bool(StateFlowBaseTemplate<iBattleLoadNameRegiUI, eBLNRUIStatus>::Get()); }

}  // namespace

// Must run before each registration, as KxNameRegistKey leaves nowMode at 2 when it ends. The hide
// request made here is paired with the restore on either way out of that function.
void KxNameRegistInit(mgCMemory* /*argstack*/, std::u16string /*p_str*/, int /*input_len*/, int /*input_lenmaxb*/) {
    state() = {};
    kx_menu::GetCmdArgInfo().endvol[0] = 0;
    if (const auto hub = FieldGUIManager::Get()) hub->HideRequest(FieldGUIManager::HideRequestPatturn::HideAll);
}

int KxNameRegistKey(int /*skey*/, int /*pkey*/) {
    State& s = state();
    const auto hub = FieldGUIManager::Get();
    // The ending without a name, shared by the failed open and the closed screen: end value 0
    // becomes 1 and the hidden screens are asked back.
    const auto closed = [&] {
        kx_menu::GetCmdArgInfo().endvol[0] = 1;
        if (hub) hub->RestoreRequest(FieldGUIManager::HideRequestPatturn::HideAll);
        return 1;
    };
    switch (s.nowMode) {
        case 0:
            if (!hub) return 0;
            hub->OpenBattleLoadNameRegi();
            s.nowMode = 1;
            return 0;
        case 1:
            if (ScreenAlive()) {
                s.nowMode = 2;
                return 0;
            }
            if (++s.waited < 2) return 0;
            engine::ReportError("Ux/BattleLoad_Reception/iBattleLoadNameRegiUI",
                                "the team's name entry could not be opened; the registration ends without a name");
            s.nowMode = 2;
            return closed();
        default:
            if (ScreenAlive() || !hub) return 0;
            // ReturnCord tells the two closings apart: 1 is a registered name and leaves end value
            // 0 at the 0 set by KxNameRegistInit.
            if (hub->ReturnCord == 1) {
                hub->RestoreRequest(FieldGUIManager::HideRequestPatturn::HideAll);
                return 2;
            }
            return closed();
    }
}

}  // namespace kx::nameregi
