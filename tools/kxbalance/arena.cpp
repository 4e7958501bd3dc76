/*
 * Plays whole battles without showing them and sums up how the party came out. Fight seeds the
 * random numbers, builds the party from a new game, starts the battle and plays rounds until one
 * is decided or kMostRounds have gone by; Finish then reads the result. The fighters, the result
 * and the save data live in the game's global objects, not in the Arena, so fights have to run one
 * after another, and each overwrites the save data in memory.
 */
#include "kxbalance/arena.hpp"

#include "app/field/kx_main_save.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/core/battle_condition_manager.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/data/btl_result_list.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "battle/present/btl_message.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "menu/legacy/kx_menu_sub.hpp"
#include "port/c_runtime.hpp"
#include "save/kx_save_data.hpp"
#include "save/savedata.hpp"
#include "save/user_data.hpp"
#include "save/user_param.hpp"

namespace kxbalance {

using namespace kx;

namespace {

constexpr int kCharacters = 4;

CUserData& Party() { return kx_main::SaveData().UserData; }

// A defeat counts too, as does any other result but NONE.
bool Decided(BTL_ROUND_RESULT result) { return result != BTL_ROUND_RESULT::NONE; }

}  // namespace

Arena::Arena() { CBtlMessage::AllocWork(); }

void Arena::SetUpParty(const Encounter& encounter) {
    // A new game, then the members that the story has brought in by now, set up as their joining events do it;
    // then each at its level, healed.
    CKxSaveData& root = kx_main::SaveData();
    savedata::SaveDataCtrl(root, SVCTRL_PRESET::BEGIN);
    CUserData& party = root.UserData;
    for (const Member& member : encounter.party) {
        // Members that the new game already has, or that are listed twice, are not joined again.
        if (party.CheckCharaNowParty(member.cid)) continue;
        party.JoinPartyChara(member.cid);
        // Relies on the level presets standing in the order of the character ids: id 0 takes
        // LVSET_P1, and id 2 the preset two after it.
        savedata::SaveDataCtrl(root,
                               static_cast<SVCTRL_PRESET>(static_cast<int>(SVCTRL_PRESET::LVSET_P1) + member.cid));
    }
    // A second pass, so that every joining preset has run before levels are set. Within it the
    // level comes before HP and MP, because their maximum is read after it.
    for (const Member& member : encounter.party) {
        user_param::PlayerLevelUp(member.cid, member.level);
        KX_PERSON_STATUS_PARAM& record = party.ParamData[static_cast<size_t>(member.cid)];
        // Never below 1, so that nobody enters the fight dead: half of 120 gives 60, and a share
        // of 0 gives 1.
        const auto share = [](int most, float part) { return std::max(1, engine::ToInt<int>(most * part)); };
        record.SetHp(share(party.GetHpMax(member.cid), encounter.hp), party.GetHpMaxDiff(member.cid));
        record.SetMp(share(party.GetMpMax(member.cid), encounter.mp), party.GetMpMaxDiff(member.cid));
    }
}

void Arena::StartBattle(const Encounter& encounter) {
    // As the battle's entry does it, less its models, motions, camera and screens.
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    // Cleared along with the round and the result, since the same global record served the fight
    // before.
    info.btl_mode = KX_BATTLE_MODE::NORMAL;
    info.round = 0;
    info.battle_result = BTL_ROUND_RESULT::NONE;
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    slots.Initialize();
    kx_battle::monsterAI().endBattle();
    kx_battle::SetOrderEncount(-1, nullptr);
    // Both branches set the event state, so that an ordinary battle does not keep that of an event
    // battle before it.
    if (encounter.event) {
        kx_ctrl_ext::RunKxEventBattle({.tile_no = encounter.tile});
    } else {
        kx_ctrl_ext::InitKxEventBattle();
    }
    kx_battle::SetEncountInfo(encounter.tile, encounter.hour);
    battle_cmd::KXCmdBattleMan().Initialize();
    kx_battle::BtlResult().Initialize();
    kx_battle::BtlMess().Initialize();
    kx_battle::InitBtlPartyParam(&kx_main::SaveData(), slots);
    kx_battle::UpdateBtlPartyParam(&kx_main::SaveData(), slots, 0);
    slots.AdjustForBeginBattle();
    kx_battle_cond::btlConditionMan().InitializeForBeginBattle();
    kx_battle::monsterAI().ResetTeamTechCount();
    kx_battle::PrepareSpecialBattleRecordForBeginBattle();
    kx_battle::AssignBattleMonster();
    // False for the first turn; PlayRound passes true when it prepares each later one.
    battle_cmd::KXCommandBattleTurnInit(false);
}

// Returns true once the battle is decided. The work at the round's end is then skipped, so the
// fighters stay as the last blow left them, and the global round counter is not raised.
bool Arena::PlayRound() {
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    kx_battle::UpdateSpecialBattleRecordForBeginRound();
    kx_battle_cond::btlConditionMan().InitializeForBeginRound();
    slots.AdjustForBeginRound();
    // Fight: every member acts by its own tactics, as the command menu hands them over.
    const CUserData& party = Party();
    // Goes by place in the party order. An empty place, a member without a battle record and a
    // fallen one are passed over and keep the AI type they had.
    for (int order = 0; order < kCharacters; ++order) {
        const int cid = party.GetPartyOrder(order);
        BTL_CHARA_INFO* const chara = slots.GetCharaInfoPtrScene(cid);
        if (cid < 0 || !chara || chara->GetHp() <= 0) continue;
        chara->ai_params.playerAIType = static_cast<PLAYER_AI_TYPE>(party.GetTactics(cid));
    }
    kx_menu_sub::Init_KXBattle_TargetFlag();
    btl_playdata::InitKXActionTable();
    btl_playdata::MakeKXActionTable(static_cast<kx_dat_def::RESERVED_RESULT_E>(0));
    // The actions are worked out while the table is made, so the result can be read straight after
    // it.
    if (Decided(kx_battle::BtlResult().GetResultCode())) return true;

    // The round's end, once its play is over.
    kx_battle::BtlMess().RoundEnd(false);
    slots.ParamRoundInit();
    kx_battle::UpdateBtlPartyParam(&kx_main::SaveData(), slots, 1);
    battle_cmd::KXCommandBattleTurnInit(true);
    ++kx_battle::btlMainInfo().round;
    return false;
}

// When the rounds run out, decided is false and the outcome is neither over nor won, but HP, MP
// and experience are still filled in.
Outcome Arena::Finish(const Encounter& encounter, bool decided, int rounds) {
    Outcome outcome;
    outcome.over = decided;
    outcome.won = decided && kx_battle::BtlResult().GetResultCode() == BTL_ROUND_RESULT::WIN;
    outcome.rounds = rounds;
    outcome.experience = kx_battle::BtlResult().GetResult().exp;
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    for (const Member& member : encounter.party) {
        const BTL_CHARA_INFO* const chara = slots.GetCharaInfoPtrScene(member.cid);
        // Such a member adds nothing to any sum and is not counted as fallen either.
        if (!chara) continue;
        // Clamped so that an overkill does not eat into the others' sum: -15 and 40 give 40, not
        // 25.
        outcome.hp += std::max(chara->GetHp(), 0);
        outcome.fallen += chara->GetHp() <= 0;
        outcome.hpMax += chara->GetHpMax();
        outcome.mp += std::max(chara->GetMp(), 0);
        outcome.mpMax += chara->GetMpMax();
    }
    return outcome;
}

Outcome Arena::Fight(const Encounter& encounter, int seed) {
    // Comes first, so that anything random in the setup also follows the seed.
    Utility::SetRandomSeed(seed);
    SetUpParty(encounter);
    StartBattle(encounter);
    for (int round = 1; round <= kMostRounds; ++round) {
        // Rounds count from 1, so a fight decided in its third round reports 3.
        if (PlayRound()) return Finish(encounter, true, round);
    }
    return Finish(encounter, false, kMostRounds);
}

}  // namespace kxbalance
