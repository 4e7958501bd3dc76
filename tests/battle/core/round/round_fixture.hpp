#pragma once

#include <vector>

#include "app/field/kx_main_save.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "support/party_fixture.hpp"

namespace kx::test {

/// Stands in for the Battle AI of a round: its acting order and side orders are the combatants given, in slot
/// order, and it decides nothing.
class OrderAI : public CMonsterAI {
public:
    std::vector<BTL_CHARA_INFO*> order;
    int current = -1;
    int queue_cursor = -1;
    int turn = 0;               // the next combatant that `getActionCharacter` hands out
    int64_t turn_end_bits = 0;  // what `checkStatusRecovery_forTurnEnd` takes off the current combatant

    void decideMonsterAction(std::span<BTL_CHARA_INFO>) override {}
    void rewindActionChara() override { current = -1; }
    BTL_CHARA_INFO* nextActionChara() override {
        return ++current < static_cast<int>(order.size()) ? order[current] : nullptr;
    }
    BTL_CHARA_INFO* getCurrentCharaInfo() override {
        return current >= 0 && current < static_cast<int>(order.size()) ? order[current] : nullptr;
    }
    void rewindActionCharaQueue(int) override { queue_cursor = -1; }
    BTL_CHARA_INFO* nextActionCharaQueue(int side) override {
        while (++queue_cursor < static_cast<int>(order.size()))
            if (order[queue_cursor]->IsSide() == side) return order[queue_cursor];
        return nullptr;
    }
    BTL_CHARA_INFO* getActionCharacter(bool) override {
        if (turn >= static_cast<int>(order.size())) return nullptr;
        current = turn;
        return order[turn++];
    }
    BTL_CHARA_INFO* getTopChara(int side, bool alive, bool can_action, bool, int n) override {
        int seen = 0;
        for (BTL_CHARA_INFO* chara : order) {
            if (chara->IsSide() != side || (alive && chara->GetHp() < 1)) continue;
            if (can_action && !chara->CanAction(false, true)) continue;
            if (++seen >= std::max(n, 1)) return chara;
        }
        return nullptr;
    }
    int64_t checkStatusRecovery_forTurnEnd() override {
        BTL_CHARA_INFO* chara = getCurrentCharaInfo();
        if (!chara || !chara->CheckState(turn_end_bits)) return 0;
        const int64_t ended = chara->GetState() & turn_end_bits;
        chara->SetState(ended, AI_STATUS_CTRL_AND_INV);
        return ended;
    }
};

/// A party of four at scene ids and places 0 to 3, and room for monsters, with the order double as the round's AI.
class RoundTest : public PartyTest {
protected:
    RoundTest() {
        men.Initialize();
        btl_playdata::SetRoundAI(&ai);
        btl_playdata::ChangeKXActionMode(btl_playdata::ACT_PLAY_MODE::BTL, 0);
    }
    // An event battle that a test booked ends with it.
    ~RoundTest() override {
        btl_playdata::SetRoundAI(nullptr);
        kx_ctrl_ext::InitKxEventBattle();
    }

    /// A party member of that character, at its place in the order.
    BTL_CHARA_INFO& Hero(int cid, int hp = 100, int max_hp = 100) {
        BTL_CHARA_INFO& chara = men.battle_chara[cid];
        chara.Initialize();
        chara.unit_id = chara.first_unit_id = chara.begin_unit_id = 1000 + cid;
        chara.scene_id = static_cast<int16_t>(cid);
        chara.group_id = GROUP_ID::HEROES;
        chara.group_list_id = static_cast<int16_t>(cid);
        chara.sts_param.hp = {max_hp, hp};
        ai.order.push_back(&chara);
        return chara;
    }

    /// A monster in a slot after the party's.
    BTL_CHARA_INFO& Monster(int slot, int unit_id, int hp, int max_hp) {
        BTL_CHARA_INFO& chara = men.battle_chara[slot];
        chara.Initialize();
        chara.unit_id = chara.first_unit_id = chara.begin_unit_id = unit_id;
        chara.scene_id = static_cast<int16_t>(CBattleCharaMan::kMonsterSceneTop + slot);
        chara.group_id = GROUP_ID::MONSTERS1;
        chara.group_list_id = static_cast<int16_t>(slot);
        chara.sts_param.hp = {max_hp, hp};
        ai.order.push_back(&chara);
        return chara;
    }

    CBattleCharaMan& men = kx_battle::btlChrMan();
    OrderAI ai;
};

}  // namespace kx::test
