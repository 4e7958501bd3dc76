#pragma once

#include <string_view>
#include <vector>

#include "battle/ai/action_def.hpp"
#include "battle/ai/player_ai_calc_stack.hpp"
#include "battle/core/kx_battle.hpp"

namespace kx::test {

/// A battle on the 32 real combatant slots, with the side order that the party AI walks: a head, the combatants in
/// the order added, and a tail.
class PartyAIBattle {
public:
    PartyAIBattle() {
        for (BTL_CHARA_INFO& c : kx_battle::btlChrMan().battle_chara) c.Initialize();
        nodes.reserve(CBattleCharaMan::CBATTLE_CHARA_MAN + 2);
        nodes.emplace_back();
        Link();
    }

    /// A party member (scene 0 to 3, unit 1000 up) or a monster (group 2 to 5) at full HP unless given.
    BTL_CHARA_INFO& Add(GROUP_ID group, int slot, int hp, int max_hp = 0) {
        BTL_CHARA_INFO& c = kx_battle::btlChrMan().battle_chara[static_cast<size_t>(used++)];
        const bool party = group == GROUP_ID::HEROES;
        c.unit_id = party ? 1000 + slot : 150;
        c.first_unit_id = c.unit_id;
        c.scene_id = static_cast<int16_t>(party ? slot : 128 + monsters++);
        c.group_id = group;
        c.group_list_id = static_cast<int16_t>(slot);
        c.sts_param.hp = {max_hp ? max_hp : std::max(hp, 1), hp};
        c.alive = hp > 0;
        ACTION_CHAR_LIST node;
        node.pCharInfo = &c;
        node.priorityQueue = static_cast<uint16_t>(nodes.size());
        nodes.push_back(node);
        Link();
        return c;
    }

    ACTION_CHAR_LIST* head() { return &nodes.front(); }
    /// The node of the n-th combatant added.
    ACTION_CHAR_LIST* node(int n) { return &nodes[static_cast<size_t>(n) + 1]; }

    std::vector<ACTION_CHAR_LIST> nodes;
    ACTION_CHAR_LIST tail;
    int used = 0;
    int monsters = 0;

private:
    void Link() {
        tail = {};
        tail.priorityQueue = 0xFFFF;
        for (size_t i = 0; i < nodes.size(); ++i) {
            nodes[i].nextQueue = i + 1 < nodes.size() ? &nodes[i + 1] : &tail;
            nodes[i].prevQueue = i ? &nodes[i - 1] : nullptr;
        }
    }
};

/// The items of a calculation written as in the party-AI source: numbers, operator names, `PARTY` ... `END`
/// sentences and `F<id>` for a battle value.
std::vector<VARIANT_DATA> Items(std::string_view text);

}  // namespace kx::test
