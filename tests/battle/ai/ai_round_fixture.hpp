#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "battle/ai/monster_ai.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/monster_param.hpp"
#include "port/c_runtime.hpp"

namespace kx::test {

/// The battle AI with its target checks answered by the test: `accept` decides each check (all pass when empty),
/// and every check is noted with the action it judged and the intelligence it was asked with.
class StandInAI : public CMonsterAI {
public:
    struct Check {
        int action_id, action_no, intelligence;
    };
    std::function<bool(const BTL_CHARA_INFO&)> accept;
    std::vector<Check> checks;

    int SecondCheck(BTL_CHARA_INFO* chara, int intelligence) override {
        checks.push_back({chara->ai_params.action_id, chara->ai_params.action_no, intelligence});
        return !accept || accept(*chara) ? 1 : 0;
    }
};

/// A living combatant of 50 HP, in a place of a group.
inline void FillCombatant(BTL_CHARA_INFO& c, int unit, int scene, GROUP_ID group, int place, int agility) {
    c.unit_id = c.first_unit_id = unit;
    c.scene_id = static_cast<int16_t>(scene);
    c.group_id = group;
    c.group_list_id = static_cast<int16_t>(place);
    c.sts_param.hp = {50, 50};
    c.sts_param.agility = {static_cast<int16_t>(agility), static_cast<int16_t>(agility)};
    c.identification = scene + 1;
}

/// A battle of the 32 real combatant slots, with an action table and a monster parameter file of a few units and a
/// blank rate table that a test can fill.
class MonsterAITest : public testing::Test {
protected:
    static constexpr int kUnits[] = {101, 102, 103, 550, 850};

    MonsterAITest() {
        slots.Initialize();
        ai.m_pActionData.resize(ACTION_LIST_E::COUNT_C);
        ai.m_pDamageData.resize(4);
        // Bytes of a parameter file: header, one record per unit (only the unit id set), one blank rate table.
        ByteArray bytes(64);
        auto put32 = [&](int32_t v) {
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
        };
        const int units = static_cast<int>(std::size(kUnits));
        put32(units);
        put32(80);
        put32(1);
        put32(80 + BTL_MONSTER_PARAM::kSize * units);
        for (const int unit : kUnits) {
            ByteArray record(BTL_MONSTER_PARAM::kSize);
            record[122] = static_cast<uint8_t>(unit);
            record[123] = static_cast<uint8_t>(unit >> 8);
            bytes.insert(bytes.end(), record.begin(), record.end());
        }
        bytes.resize(bytes.size() + BATTLE_TABLE::kSize);
        const int size = engine::Count(bytes);
        params.BuildTable(BytePtr(std::move(bytes)), size, "params.bin");
        ai.m_pMonsterParam = &params;
        ai.beginBattle(FIRST_ATTACK::NG, 0);
        ai._beginRound();
    }
    ~MonsterAITest() override {
        slots.Initialize();
        params.Clear();
    }

    BATTLE_TABLE& rates() { return *const_cast<BATTLE_TABLE*>(params.GetMonsterActionTable()); }
    BTL_MONSTER_PARAM& monster(int unit) { return *params.GetMonsterParam(unit); }
    ACTION_DATA& action(int id) { return ai.m_pActionData[static_cast<size_t>(id)]; }

    /// A party member in slot `member` (0-3) whom the player commands, with `action`.
    BTL_CHARA_INFO& Hero(int member, int agility, int action_id = ACTION_LIST_E::ATTACK) {
        BTL_CHARA_INFO& c = slots.battle_chara[static_cast<size_t>(member)];
        Fill(c, 1000 + member, member, GROUP_ID::HEROES, member, agility);
        c.ai_params.playerAIType = PLAYER_AI_TYPE::NULL_;
        c.ai_params.action_id = action_id;
        return c;
    }
    /// A monster in slot `slot` (4-31) of a group 2 to 5.
    BTL_CHARA_INFO& Monster(int slot, int unit, GROUP_ID group, int place, int agility = 10) {
        BTL_CHARA_INFO& c = slots.battle_chara[static_cast<size_t>(slot)];
        Fill(c, unit, 128 + slot - 4, group, place, agility);
        c.ai_params.p_monster_data = params.GetMonsterParam(unit);
        return c;
    }
    static void Fill(BTL_CHARA_INFO& c, int unit, int scene, GROUP_ID group, int place, int agility) {
        FillCombatant(c, unit, scene, group, place, agility);
    }

    /// The combatants in acting order.
    std::vector<BTL_CHARA_INFO*> ActingOrder() {
        std::vector<BTL_CHARA_INFO*> order;
        for (ACTION_CHAR_LIST* n = ai.m_head.next; n && n->pCharInfo; n = n->next) order.push_back(n->pCharInfo);
        return order;
    }
    /// Puts the combatant on the cursor, as the round does before its turn.
    void Current(BTL_CHARA_INFO& c) {
        ai._beginRound();
        ai.m_pCurrent = ai._makeChara(&c, 0);
    }

    CBattleCharaMan& slots = kx_battle::btlChrMan();
    /// The battle's own table, which the combatant records read their resistances from.
    CMonsterParam& params = kx_battle_data::btlMonsterParam();
    StandInAI ai;
};

}  // namespace kx::test
