#pragma once

#include <gtest/gtest.h>

#include "app/field/kx_main_save.hpp"
#include "app/game_delta_frame.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_motion_param.hpp"
#include "support/character_stage.hpp"
#include "support/party_fixture.hpp"

namespace kx::test {

/// A battle scene at 15 frames a second (2 game frames a frame), with combatants placed by hand, motion
/// parameters for their units and the party of tests/content/party.
class PlaySeqTest : public testing::Test {
protected:
    PlaySeqTest() {
        stage.Frames(1);
        GameDeltaFrame::Step();
        LoadPartyTables();
        kx_main::SaveData().Initialize();
        player.Init();
        btl_playseqfunc::InitImpactCnt();
        btl_playseqfunc::PresentLog().Clear();
    }
    // The motion parameters, combatants and command that a test set go with it: a later test's lookups find only its
    // own.
    ~PlaySeqTest() override {
        kx_battle_data::btlActParam().m_buf.data_tbl.clear();
        kx_battle::btlChrMan().Initialize();
        kx_battle::btlMainInfo().vis_com_obj = {};
        player.Init();
    }

    /// A combatant in `scene_id` with a character at `pos`; monsters from 128 are on the monster side.
    BTL_CHARA_INFO& Combatant(int scene_id, int unit_id, Vec3 pos = {}) {
        BTL_CHARA_INFO& c = kx_battle::btlChrMan().battle_chara[static_cast<size_t>(next_slot++)];
        c.Initialize();
        c.unit_id = unit_id;
        c.scene_id = static_cast<int16_t>(scene_id);
        c.group_id = scene_id >= 128 ? GROUP_ID::MONSTERS1 : GROUP_ID::HEROES;
        c.alive = true;
        c.SetBasePos(pos.x, pos.y, pos.z);
        CCharacter2& chara = stage.Add();
        chara.SetPosition(pos);
        scene.AssignChara(scene_id, stage.cast.back());
        return c;
    }

    /// Motion parameters for a unit; a party unit's are those of its weapon form.
    BTL_MOTION_PARAM& Param(int unit_id) {
        BTL_MOTION_PARAM& p = kx_battle_data::btlActParam().m_buf.data_tbl.emplace_back();
        p.chr_id = unit_id >= 1000 && unit_id < 2000 ? btl_ext_func::CheckPCUnitID(unit_id) : unit_id;
        return p;
    }

    /// A visual command of the actor with one record per target.
    Ref<VIS_COMMAND_OBJ> Command(int actor, std::initializer_list<std::pair<int, BTL_DMG_REACT>> targets) {
        auto vis = MakeRef<VIS_COMMAND_OBJ>();
        vis->act_scene_id = static_cast<int16_t>(actor);
        vis->unit_id = static_cast<int16_t>(actor);
        for (const auto& [scene_id, reaction] : targets) {
            auto t = MakeRef<BTL_ACTION_TARGETINFO>();
            t->target_scene_id = static_cast<int16_t>(scene_id);
            t->reaction = reaction;
            t->sub_unique_id = static_cast<int32_t>(vis->target_info.size()) + 1;
            vis->target_info.push_back(t);
        }
        vis->target_idnum = static_cast<int32_t>(vis->target_info.size());
        vis->target_idmax = vis->target_idnum;
        kx_battle::btlMainInfo().vis_com_obj = vis;
        return vis;
    }

    /// A slot of that id that plays the command for its actor.
    BTL_PLAY_SEQ& Slot(BTL_PLAY_SEQ_ID id, const VIS_COMMAND_OBJ& vis) {
        BTL_PLAY_SEQ* seq = player.GetSeq();
        seq->Init();
        seq->seq_id = id;
        seq->act_scene_id = vis.act_scene_id;
        seq->vis_com_obj.Copy(vis);
        return *seq;
    }

    /// Gives a party member an item of tests/content/party and has it worn.
    static void Wear(int cid, int item_no) {
        CUserData& party = kx_main::SaveData().UserData;
        party.GetItem(cid, item_no, 1);
        party.EquipItem(cid, party.CountNumChara(cid) - 1);
    }

    std::vector<int> Sounds() const {
        std::vector<int> out;
        for (const auto& e : btl_playseqfunc::PresentLog().sounds) out.push_back(e.a);
        return out;
    }

    CharacterStage stage{"party", "chara"};
    kxCScene scene;
    CBtlPlaySeq& player = btl_playseq::BtlPlaySeq();
    int next_slot = 0;
};

}  // namespace kx::test
