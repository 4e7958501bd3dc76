#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/game_delta_frame.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/present/btl_motion_param.hpp"
#include "chara/character2.hpp"
#include "chara/motion/motion_data.hpp"
#include "support/character_stage.hpp"

namespace kx::test {

inline BIC_ARG Arg(uint8_t type, std::vector<uint8_t> bytes) {
    BIC_ARG arg;
    arg.type = type;
    arg.loaded = true;
    arg.offset = static_cast<int16_t>(bytes.size() + 4);
    if (!bytes.empty()) arg.dat = BytePtr(ByteArray(std::move(bytes)));
    return arg;
}
inline BIC_ARG I(int32_t value) {
    std::vector<uint8_t> bytes(4);
    std::memcpy(bytes.data(), &value, 4);
    return Arg(0, bytes);
}
inline BIC_ARG F(float value) {
    std::vector<uint8_t> bytes(4);
    std::memcpy(bytes.data(), &value, 4);
    return Arg(1, bytes);
}
/// ASCII only: the instructions' texts are Shift-JIS.
inline BIC_ARG S(std::string_view text) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return Arg(2, bytes);
}
inline BIC_CODE Code(int32_t id, std::vector<BIC_ARG> args = {}) {
    BIC_CODE code;
    code.code = id;
    code.arg_num = static_cast<int16_t>(args.size());
    code.arg = std::move(args);
    return code;
}

/// A battle at 15 frames a second, where each engine frame counts 2 game frames: combatants, their characters, and
/// a control sequence whose start handlers the tests call one instruction at a time.
class StartHandlerTest : public testing::Test {
public:
    /// With these sets of test content laid over the data.
    explicit StartHandlerTest(std::initializer_list<std::string_view> sets = {}) : engine(sets) {
        engine.Step();
        GameDeltaFrame::Init();
        chars.Initialize();
        player.Init();
        kx_battle_data::btlActParam().m_buf.data_tbl.clear();
        info.scale_atkput = {1.0f, 1.0f};
        info.field_angle = 0.0f;
    }

    /// A party member (scene 0 to 3) or a monster (128 and up) standing at its base position, with a character.
    BTL_CHARA_INFO& Combatant(int scene_id, Vec3 base, int unit = -1) {
        const bool party = scene_id < 4;
        BTL_CHARA_INFO& chara = chars.battle_chara[static_cast<size_t>(party ? scene_id : 4 + scene_id - 128)];
        chara.Initialize();
        chara.unit_id = unit >= 0 ? unit : party ? 1000 + scene_id : 100;
        chara.scene_id = static_cast<int16_t>(scene_id);
        chara.group_id = party ? GROUP_ID::HEROES : GROUP_ID::MONSTERS1;
        chara.pos_info.base_pos = base;
        Chara(scene_id).SetPosition(base);
        return chara;
    }

    /// A character in the scene slot, shown.
    CCharacter2& Chara(int scene_id) {
        if (const Ref<CCharacter2> there = scene.GetCharacter(scene_id)) return *there;
        const auto chr = MakeRef<CCharacter2>();
        chr->InitChara(1);
        scene.AssignChara(scene_id, chr);
        scene.SetActive(SCNID::CHARA, scene_id);
        return *chr;
    }

    /// Gives a character its motions (motion data 0).
    static void Motions(CCharacter2& chr, std::initializer_list<MOTION_KEY> motions) {
        CMotionData::Keys keys;
        for (const MOTION_KEY& motion : motions) keys.push_back(MakeRef<MOTION_KEY>(motion));
        chr.GetMotionManager().CreateMotionData(0, 0, 0)->SetMotionKey(keys);
    }

    /// Battle motion parameters for a unit (a party member's under its scene id).
    BTL_MOTION_PARAM& Params(int unit) {
        BTL_MOTION_PARAM record;
        record.chr_id = unit;
        auto& table = kx_battle_data::btlActParam().m_buf.data_tbl;
        table.push_back(record);
        return table.back();
    }

    /// The control sequence's visual command, which is also the battle's current one, gets targets at these scene
    /// slots.
    void Targets(std::initializer_list<int> scene_ids) {
        VIS_COMMAND_OBJ& command = ctrl.vis_com_obj;
        command.act_scene_id = static_cast<int16_t>(ctrl.act_scene_id);
        command.target_info.clear();
        for (const int id : scene_ids) {
            const auto target = MakeRef<BTL_ACTION_TARGETINFO>();
            target->target_scene_id = static_cast<int16_t>(id);
            command.target_info.push_back(target);
        }
        command.target_idnum = static_cast<int32_t>(scene_ids.size());
        command.target_idmax = command.target_idnum;
        // The battle's current command shares the records, as a played command does.
        info.vis_com_obj = MakeRef<VIS_COMMAND_OBJ>();
        info.vis_com_obj->Copy(command);
    }
    BTL_ACTION_TARGETINFO& Target(int index) { return *ctrl.vis_com_obj.target_info.at(static_cast<size_t>(index)); }

    /// Makes the code the control sequence's current instruction and runs its play-table start handler once.
    int Start(const BIC_CODE& code) {
        ctrl.bic_code = code;
        return btl_playseqfunc::btl_play_seq_start.at(static_cast<size_t>(code.code))(scene, ctrl,
                                                                                      btl_playseqfunc::ReadStArg(code));
    }
    int Start(int id, std::vector<BIC_ARG> args = {}) { return Start(Code(id, std::move(args))); }

    /// The busy slots of that id.
    std::vector<BTL_PLAY_SEQ*> Slots(int id) {
        std::array<BTL_PLAY_SEQ*, btl_playseq::BTL_PLAY_SEQ_NUM> found{};
        const int n = player.SearchSeq(id, found);
        return {found.begin(), found.begin() + n};
    }
    BTL_PLAY_SEQ& Only(int id) {
        const std::vector<BTL_PLAY_SEQ*> slots = Slots(id);
        EXPECT_EQ(slots.size(), 1u) << "slots of id " << id;
        return slots.empty() ? player.seq_obj_list[31] : *slots.front();
    }
    int BusySlots() const {
        int n = 0;
        for (const BTL_PLAY_SEQ& seq : player.seq_obj_list) n += seq.IsFree() ? 0 : 1;
        return n;
    }

    /// The engine, with what characters need of the application.
    CharacterStage engine;
    kxCScene scene;
    CBattleCharaMan& chars = kx_battle::btlChrMan();
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    CBtlPlaySeq& player = btl_playseq::BtlPlaySeq();
    /// A control sequence outside the slots, acting for scene 0.
    BTL_PLAY_SEQ ctrl = [] {
        BTL_PLAY_SEQ seq;
        seq.Init();
        seq.seq_id = BPS_CTRL;
        seq.act_scene_id = 0;
        seq.number = 99;
        return seq;
    }();
};

}  // namespace kx::test
