/*
 * Prepares a battle: it picks the encounter, fills the character slots with heroes, monsters and a
 * guest, and carries the party's status between the save data and those slots. InitBtlPartyParam
 * must run before UpdateBtlPartyParam, because the second finds each hero by the unit id that the
 * first assigns. The same update function, called with the other direction, writes the outcome
 * back to the save. Optional boss battles also keep round counts and restriction marks in short
 * flags, looked up by the event battle's number.
 */
#include "app/field/kx_main_save.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/btl_cmn.hpp"
#include "battle/core/btl_pcinfo.hpp"
#include "battle/core/data/event_battle_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/present/btl_motion_param.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"

namespace kx::kx_battle {
namespace {

constexpr int kGuestUnit = 901;
constexpr int kGuestFirstBattle = 9009, kGuestLastBattle = 9012;
constexpr int kMembers = 4;
// A monster parameter of -9 stands for a level taken from the party; see AdjustMonsterParam.
constexpr int kLevelCode = -9, kLevelCodeBase = 111;

/// The optional boss battles: the short flags that count a challenge's rounds and mark its restrictions.
struct Challenge {
    int first, last;
    int rounds;  // -1 none
    int restriction;
    bool starts;  // the first battle of a pair starts the challenge; the second keeps its counts
};
// Both battles of a pair name the same flags. Battle 9051 zeroes flags 37 and 38, and 9052 goes on
// counting rounds in 37. The last row covers 9064 to 9070 as one continuation of 9063.
constexpr Challenge kChallenges[] = {
    {9036, 9036, -1, 39, true}, {9050, 9050, 35, 36, true},  {9051, 9051, 37, 38, true}, {9052, 9052, 37, 38, false},
    {9053, 9053, 50, 44, true}, {9054, 9054, 50, 44, false}, {9055, 9055, 51, 45, true}, {9056, 9056, 51, 45, false},
    {9057, 9057, 52, 46, true}, {9058, 9058, 52, 46, false}, {9059, 9059, 53, 47, true}, {9060, 9060, 53, 47, false},
    {9061, 9061, 54, 48, true}, {9062, 9062, 54, 48, false}, {9063, 9063, 55, 49, true}, {9064, 9070, 55, 49, false},
};

struct SetupState {
    int encount_tile = 0;
    bool first_attack = false;
};
SetupState& state() { return engine::Immortal<SetupState>(); }

/// The running event battle, or 0.
int RunningEventBattle() { return kx_ctrl_ext::IsRunEventBattle() ? kx_ctrl_ext::GetEventBattleMonsterGroupID() : 0; }

const Challenge* ChallengeOf(int battle) {
    for (const Challenge& challenge : kChallenges) {
        if (battle >= challenge.first && battle <= challenge.last) return &challenge;
    }
    return nullptr;
}

// Item numbers of 0 or less are passed over before the item table is asked.
bool WearsCursed(const CUserData& party, int cid) {
    for (int place = 0; place < EQUIP_ITEM_NUM; ++place) {
        const int item = party.GetNowEquipNo(cid, place);
        if (item > 0 && itemdata::IsCheckItemBit(item, itemdata::ITEMBIT_CURSE)) return true;
    }
    return false;
}

// Fills the battle record from the save. Level is stored from 0 in the save and from 1 here, so 0
// becomes 1. Values bound for 16-bit fields are clamped first, since a plain cast would wrap 40000
// to a negative number. The alive flag and the coffin state are set last because they depend on
// the hit points filled in above.
void IntoBattle(CUserData& party, const KX_PERSON_STATUS_PARAM& record, int cid, BTL_CHARA_INFO& chara) {
    BTL_STS_PARAM& sts = chara.sts_param;
    sts.level = static_cast<int16_t>(std::clamp(record.Level + 1, 0, 0x7FFF));
    sts.hp = {party.GetHpMax(cid), party.GetHp(cid)};
    sts.mp = {static_cast<int16_t>(std::clamp(party.GetMpMax(cid), 0, 0x7FFF)),
              static_cast<int16_t>(std::clamp(party.GetMp(cid), 0, 0x7FFF))};
    CUserData::Params values{};
    party.GetCharaParam(cid, values, false);
    const auto small = [](int v) { return static_cast<int16_t>(std::clamp(v, -0x8000, 0x7FFF)); };
    sts.tikara = {values[KX_PERSON_PARAM_POWER], values[KX_PERSON_PARAM_POWER]};
    sts.agility = {small(values[KX_PERSON_PARAM_SPEED]), small(values[KX_PERSON_PARAM_SPEED])};
    sts.luck = {small(values[KX_PERSON_PARAM_LUCK]), small(values[KX_PERSON_PARAM_LUCK])};
    sts.stamina = {values[KX_PERSON_PARAM_MAMORI], values[KX_PERSON_PARAM_MAMORI]};
    sts.wisdom = {small(values[KX_PERSON_PARAM_WIZDOM]), small(values[KX_PERSON_PARAM_WIZDOM])};
    sts.agility_mod = sts.defence_mod = 0;
    chara.CalcHpMax();
    chara.CalcMpMax();
    chara.CalcPower();
    chara.CalcAgility();
    chara.CalcDefence();
    chara.AnalyzeSkillEffect();
    chara.ai_params.status_flag = record.status_info;
    chara.alive = chara.GetHp() > 0;
    btl_pcinfo::btlPCInfo()[static_cast<size_t>(cid)].SetCoffinState(chara.GetHp());
}

void IntoPartyRecord(CUserData& party, KX_PERSON_STATUS_PARAM& record, int cid, const BTL_CHARA_INFO& chara) {
    record.SetHp(chara.GetHp(), party.GetHpMaxDiff(cid));
    record.SetMp(chara.GetMp(), party.GetMpMaxDiff(cid));
    int64_t state = chara.GetState();
    // The curse follows the equipment: while a cursed item is worn the bit is written back, even
    // if the battle state lacks it.
    if (WearsCursed(party, cid)) state |= ai_param::BTL_STATUS_CURSE;
    party.SetStatusInfo(cid, ~int64_t{0}, false);  // clears every status
    party.SetStatusInfo(cid, state, true);
}

}  // namespace

// The tile and time band must be set before the encounter is worked out. A first attack already
// decided in btl_cmn wins; the encounter makes its own check only when that is NONE. The monster
// AI then receives the final choice, while first_attack() records just whether the player has it.
void SetEncountInfo(int tile, float hour) {
    CEncountMonsters& encounters = EncountMonsters();
    const auto band = static_cast<CEncountMonsters::TIMESLOT>(CEncountMonsters::EncountTimeBand(hour));
    Encount_TileNo() = tile;
    encounters.set(tile, band);
    encounters.executeEncountProcess();
    FIRST_ATTACK first = btl_cmn::GetFirstAttack();
    if (first == FIRST_ATTACK::NONE) first = encounters.checkFirstAttack(false);
    first_attack() = first == FIRST_ATTACK::PLAYER;
    monsterAI().beginBattle(first, encounters.GetEncLevel());
    btl_cmn::PostEncount();
}

int& Encount_TileNo() { return state().encount_tile; }
bool& first_attack() { return state().first_attack; }
int IsBattleSkipMode() { return 0; }
void LoadBtlCameraScript(const FileBytePtr& /*read_buff*/) {}

// A booked list with at least one group takes the place of the encounter's own list, after being
// adjusted in place. The group count is clamped to kGroups so that the index into info stays in
// range.
void AssignBattleMonster() {
    ENCOUNT_MONSTER_LIST& booked = dbg_encount_list();
    if (booked.groupCount >= 1) EncountMonsters().AdjustEncountMonstersInRange(booked);
    const ENCOUNT_MONSTER_LIST& list = booked.groupCount >= 1 ? booked : CEncountMonsters::getMonsterList();
    const int groups = std::clamp(list.groupCount, 0, ENCOUNT_MONSTER_LIST::kGroups);
    CBattleCharaMan& slots = btlChrMan();
    slots.initial_group_num = groups;
    for (int group = 0; group < groups; ++group) {
        const ENCOUNT_MONSTER_LIST::Monster& monsters = list.info[static_cast<size_t>(group)];
        for (int place = 0; place < monsters.monsterCount; ++place) {
            const int group_id = static_cast<int>(GROUP_ID::MONSTERS1) + group;
            // A failed slot ends this group only; the following groups are still tried.
            if (!slots.MakeCharaInfoForMonster(monsters.monsterID, group_id, place, -1, -1)) break;
        }
    }
}

// Battles 9009 to 9012 bring the guest. With no event battle the number is 0, which falls outside
// the range.
int is_JoinTHEWendrel() {
    const int battle = RunningEventBattle();
    return battle >= kGuestFirstBattle && battle <= kGuestLastBattle ? 1 : 0;
}

void AssignBattleNPC() {
    if (is_JoinTHEWendrel())
        btlChrMan().MakeCharaInfoForMonster(kGuestUnit, static_cast<int>(GROUP_ID::NPC), 0, -1, -1);
}

// Slots are reset even when there is no save. The scene id and unit id follow the character, while
// group_list_id follows the marching order: character 2 walking first gets scene 2 and list place
// 0. Hit points and abilities are not set here; UpdateBtlPartyParam with direction 0 supplies
// them.
void InitBtlPartyParam(CKxSaveData* save, CBattleCharaMan& slots) {
    slots.Initialize();
    if (!save) return;
    CUserData& party = save->UserData;
    for (int order = 0; order < kMembers; ++order) {
        const int cid = party.GetPartyOrder(order);
        if (cid < 0 || cid >= kMembers || !party.CheckCharaNowParty(cid)) continue;
        BTL_CHARA_INFO* chara = slots.GetFreeCharaInfo(-1, -1);
        if (!chara) break;
        const int unit = kx_battle_data::BTL_CHR_TOPID_HERO + cid;
        chara->scene_id = static_cast<int16_t>(cid);
        chara->group_id = GROUP_ID::HEROES;
        chara->group_list_id = static_cast<int16_t>(order);
        chara->unit_id = chara->first_unit_id = chara->begin_unit_id = unit;
        chara->monster_sub_id = 0;
        chara->charadata_bit = 0;
        chara->act_param = kx_battle_data::btlActParam().GetBattleActionParam(unit);
        chara->sts_param.tame_level = chara->sts_param.tame_before = 0;
        chara->sts_param.tame_count = chara->sts_param.tame_total = 0;
        chara->ai_params = {};
        chara->escape = false;
        chara->kaishin_count = 0;
    }
}

// Direction 0 copies from the save into battle, 1 copies back, and other values do nothing.
// Characters outside the party, or without a record or slot, are skipped.
void UpdateBtlPartyParam(CKxSaveData* save, CBattleCharaMan& slots, int direction) {
    if (!save || (direction != 0 && direction != 1)) return;
    CUserData& party = save->UserData;
    for (int cid = 0; cid < kMembers; ++cid) {
        KX_PERSON_STATUS_PARAM* record = party.GetUnitParamCharaID(cid);
        BTL_CHARA_INFO* chara = slots.GetCharaInfoPtrUnitId(kx_battle_data::BTL_CHR_TOPID_HERO + cid);
        if (!party.CheckCharaNowParty(cid) || !record || !chara) continue;
        if (direction == 0) {
            IntoBattle(party, *record, cid, *chara);
        } else {
            IntoPartyRecord(party, *record, cid, *chara);
        }
    }
}

// Negative codes borrow a party value: -1 to -4 are the maximum hit points of characters 0 to 3,
// and -5 to -8 their maximum magic points. Code -9 gives character 0's level plus 111, so level 20
// yields 131. Other numbers pass through unchanged.
int AdjustMonsterParam(int p) {
    CUserData& party = kx_main::SaveData().UserData;
    if (p >= -4 && p <= -1) return party.GetHpMax(-p - 1);
    if (p >= -8 && p <= -5) return party.GetMpMax(-p - 5);
    if (p == kLevelCode) return party.GetLevel(0) + kLevelCodeBase;
    return p;
}

void PrepareSpecialBattleRecordForBeginBattle() {
    const Challenge* challenge = ChallengeOf(RunningEventBattle());
    // The second battle of a pair stops here, which keeps the rounds counted in the first.
    if (!challenge || !challenge->starts) return;
    CKxSaveData& save = kx_main::SaveData();
    if (challenge->rounds >= 0) save.SetShortFlag(challenge->rounds, 0);
    save.SetShortFlag(challenge->restriction, 0);
}

void UpdateSpecialBattleRecordForBeginRound() {
    const Challenge* challenge = ChallengeOf(RunningEventBattle());
    if (challenge && challenge->rounds >= 0) kx_main::SaveData().AddShortFlag(challenge->rounds, 1);
}

void UpdateSpecialBattleRecordForWin() {}

// Losing the first battle clears its flags again; losing the second leaves them as they are.
void UpdateSpecialBattleRecordForLose() { PrepareSpecialBattleRecordForBeginBattle(); }

}  // namespace kx::kx_battle
