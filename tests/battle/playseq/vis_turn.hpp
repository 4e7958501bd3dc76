#pragma once

#include <vector>

#include "app/field/kx_main_save.hpp"
#include "battle/action/result/brs_action.hpp"
#include "battle/ai/action_def.hpp"
#include "battle/ai/action_list.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/vis_tech_info.hpp"
#include "battle/playseq/btl_viscom.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_message.hpp"

namespace kx::test {

/// One acting unit's turn: its combatants, its results, and the entries that the builder makes of them.
struct VisTurn {
    VisTurn() {
        for (BTL_CHARA_INFO& slot : kx_battle::btlChrMan().GetCharaInfoPtr()) slot.Initialize();
        table.Initialize();
        CBtlMessage& mes = kx_battle::BtlMess();
        mes.AllocWorkOf();
        mes.RoundInit();
    }

    static constexpr size_t kActions = 701;

    /// The record of an action (0 to 700), in a table of blank records made on first use.
    static ACTION_DATA& Action(int id) {
        auto& actions = kx_battle::monsterAI().m_pActionData;
        if (actions.size() < kActions) actions.resize(kActions);
        return actions[static_cast<size_t>(id)];
    }

    /// A combatant in combatant slot `slot`; party members for units 1000 to 1003, monsters of group 1 otherwise.
    static BTL_CHARA_INFO& Put(int slot, int scene_id, int unit_id, int hp = 30) {
        BTL_CHARA_INFO& c = kx_battle::btlChrMan().GetCharaInfoPtr()[static_cast<size_t>(slot)];
        c.scene_id = static_cast<int16_t>(scene_id);
        c.unit_id = c.first_unit_id = unit_id;
        c.group_id = unit_id >= 1000 ? GROUP_ID::HEROES : GROUP_ID::MONSTERS1;
        c.alive = true;
        c.sts_param.hp = {hp, hp};
        return c;
    }

    /// A first call of `action` by the actor on the target, with a typed result of `type`.
    brsCAction& Result(ACTION_LIST_E action, int actor, int actor_unit, int target, int target_unit, int type,
                       int hp_before = 30) {
        brsCAction& r = results.NewAction();
        r.SetActId_CallNum(action, 1);
        r.SetInfoID(actor, target);
        r.SetUnitID(actor_unit, target_unit);
        r.InitData(type);
        r.GetBeforeInfo().SetHP(hp_before, 30);
        r.GetAfterInfo().SetHP(hp_before, 30);
        r.GetActorInfo().SetActionCnt(1, 1);
        return r;
    }

    void Build(Ref<VIS_TECH_INFO> tech = nullptr) { btl_viscom::CreateVisCommand(table, results, info, tech); }

    /// The entries in use, in table order.
    std::vector<Ref<VIS_COMMAND_OBJ>> Entries() const {
        std::vector<Ref<VIS_COMMAND_OBJ>> out;
        for (const Ref<VIS_COMMAND_OBJ>& obj : table.Action)
            if (obj && !obj->IsFree()) out.push_back(obj);
        return out;
    }

    /// The action ids of the entries in use.
    std::vector<int> Shown() const {
        std::vector<int> ids;
        for (const auto& obj : Entries()) ids.push_back(static_cast<int>(obj->action_tagid));
        return ids;
    }

    static const BTL_ACTION_TARGETINFO& Record(const VIS_COMMAND_OBJ& obj, int i) {
        return *obj.target_info.at(static_cast<size_t>(i));
    }

    VIS_COMMAND table;
    brsCActionResult results;
    CREATE_VIS_INFO info;
};

}  // namespace kx::test
