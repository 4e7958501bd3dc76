#pragma once

#include <vector>

#include "battle/action/analyze/btl_action_analyze.hpp"
#include "battle/action/calc/bcalc_rand.hpp"
#include "battle/action/script/kx_action_effect.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/chara/btl_target_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/monster_param.hpp"
#include "support/party_fixture.hpp"

namespace kx::test {

/// A monster parameter file holding one unit of the given tension-defence class.
inline void LoadMonster(int unit, uint8_t tension_defence) {
    constexpr int size = 80 + 128;
    BytePtr file = BytePtr::New(size);
    BytePtr p = file + 64;
    p.Set<int32_t>(1);
    p.Set<int32_t>(80);
    p.Set<int32_t>(0);
    p.Set<int32_t>(size);
    (file + 80 + 86).Set<uint8_t>(tension_defence);
    (file + 80 + 122).Set<uint16_t>(static_cast<uint16_t>(unit));
    ASSERT_TRUE(kx_battle_data::btlMonsterParam().BuildTable(file, size, "test monsters"));
}

/// Reads an action effect table from its text, in UTF-8 behind a byte-order mark, into the stack.
inline void LoadActionEffects(std::string_view text, mgCStack& stack) {
    const std::string file = "\xEF\xBB\xBF" + std::string(text);
    ASSERT_TRUE(
        kx_action_effect::g_LoadBtlActionEffectFile(BytePtr::FromText(file), 0, static_cast<int>(file.size()), &stack));
}

/// A hero in slot 0 against monsters seated by hand, with every action record empty, and an analyser in battle
/// mode on the averaging source.
class AnalysisTest : public PartyTest {
protected:
    AnalysisTest() {
        // Monsters come only from the tables a test loads.
        kx_battle_data::btlMonsterParam().Clear();
        slots.Initialize();
        ai.m_pActionData.assign(kLastActionRecord + 1, ACTION_DATA{});
        BTL_CHARA_INFO& c = slots.battle_chara[0];
        c.Initialize();
        c.unit_id = c.first_unit_id = 1000;
        c.scene_id = 0;
        c.group_id = GROUP_ID::HEROES;
        c.group_list_id = 0;
        c.sts_param.hp = {100, 100};
        c.sts_param.mp = {50, 50};
        c.sts_param.power = {100, 100};
        c.sts_param.equip_item_no.fill(-1);
        c.sts_param.use_item_no = -1;
        c.ai_params.action_count_max = 1;
        order.SetCharaInfo(&c);
        analyser.SetRand(avg);
        analyser.SetBattleCharaMan(slots);
        analyser.StartOrder(ai);
    }
    // The AI's records, the slots and the monster tables that a test filled go with it.
    ~AnalysisTest() override {
        ai = CMonsterAI{};
        slots.Initialize();
        kx_battle_data::btlMonsterParam().Clear();
    }

    BTL_CHARA_INFO& hero() { return slots.battle_chara[0]; }

    /// A monster of the first monster group at `place`, in slot 4 + place.
    BTL_CHARA_INFO& Monster(int place, int hp = 500, int unit_id = 120) {
        BTL_CHARA_INFO& c = slots.battle_chara[4 + place];
        c.Initialize();
        c.unit_id = c.first_unit_id = unit_id;
        c.scene_id = static_cast<int16_t>(CBattleCharaMan::kMonsterSceneTop + place);
        c.group_id = GROUP_ID::MONSTERS1;
        c.group_list_id = static_cast<int16_t>(place);
        c.sts_param.hp = {hp, hp};
        c.sts_param.defence = {40, 40};
        c.sts_param.equip_item_no.fill(-1);
        return c;
    }

    /// Another party member at `place` (slot and scene id too).
    BTL_CHARA_INFO& Member(int place, int hp = 100) {
        BTL_CHARA_INFO& c = slots.battle_chara[static_cast<size_t>(place)];
        c.Initialize();
        c.unit_id = c.first_unit_id = 1000 + place;
        c.scene_id = static_cast<int16_t>(place);
        c.group_id = GROUP_ID::HEROES;
        c.group_list_id = static_cast<int16_t>(place);
        c.sts_param.hp = {100, hp};
        c.sts_param.equip_item_no.fill(-1);
        return c;
    }

    /// The record of an action, usable in battle and in the field.
    ACTION_DATA& Action(int id) {
        ACTION_DATA& record = ai.m_pActionData[static_cast<size_t>(id)];
        record.actionRadius = ACTION_RADIUS::ALL;
        return record;
    }

    /// The hero aims the action at one monster place, or at the whole group.
    void Aim(int action_id, TARGET_RANGE range = TARGET_RANGE::ONE, int place = 0) {
        BTL_AI_PARAM& p = hero().ai_params;
        p.action_id = action_id;
        p.direction = TARGET_DIR::ENEMY;
        p.range = range;
        p.target_group_id = GROUP_ID::MONSTERS1;
        p.target_group_list_id = static_cast<int16_t>(place);
    }

    int Analyse() {
        results.Reset();
        etc.Initialize();
        return analyser.ActionAnalyze(results, order, etc);
    }

    std::vector<brsCAction*> Records() {
        std::vector<brsCAction*> list;
        results.GetStart();
        while (brsCAction* action = results.Get()) list.push_back(action);
        return list;
    }

    CMonsterAI& ai = kx_battle::monsterAI();
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    bcalcRandAvg avg;
    CBtlActionAnalyze analyser;
    BTL_ORDER_INFO order;
    brsCActionResult results;
    ActionEtcResult etc;
};

}  // namespace kx::test
