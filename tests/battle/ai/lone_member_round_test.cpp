#include <gtest/gtest.h>

#include "app/field/kx_main_save.hpp"
#include "battle/action/analyze/kx_dat_def.hpp"
#include "battle/ai/action_list.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/loop/kx_battle_loop.hpp"
#include "battle/core/playerai_data.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "battle/playseq/vis_command.hpp"
#include "save/party_def.hpp"
#include "save/user_data.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

using A = ACTION_LIST_E;

constexpr int kDripNewt = 120;
constexpr int kMarshMint = 261;
constexpr int kBalanced = static_cast<int>(PLAYER_AI_TYPE::BALANCE);

struct LoneMember {
    const char* name;
    int own_line_points;  // 10 teach Brumo Mend
    A first;              // what he does in the first round
};

/// Brumo fights on alone under the balanced tactics, below half his HP with 2 MP and a sprig of mint, against a Drip
/// Newt asleep on its stone: the real battle with the sample's actions, party tables and party AI.
class LoneMemberRounds : public testing::TestWithParam<LoneMember> {
protected:
    LoneMemberRounds() : field{"m01"} {
        ENCOUNT_MONSTER_LIST list;
        list.groupCount = 1;
        list.info[0] = {kDripNewt, 1};
        kx_battle::SetOrderEncount(1, &list);
    }

    void StartBattle() {
        // The town has no battle data of its own, which is where the party AI is read.
        playerai_data::LoadAIFile({});
        kx_battle::InitBattleLoop1();
        ASSERT_TRUE(field.Finish(kx_battle::InitBattleLoop2(), 300));
        for (int frame = 0; frame < 600 && info.progress != 21; ++frame) {
            ASSERT_EQ(kx_battle::BattleLoopMain(), 0);
            kx_battle::BattleLoopDraw();
            field.Step(1);
        }
        ASSERT_EQ(info.progress, 21);
    }

    /// The action that Brumo's command of the round plays; NONE when the round has no command of his.
    static A PlayedByBrumo() {
        const VIS_COMMAND& table = btl_playdata::KXActionTable();
        for (int i = 0; i < table.end_action_tblno; ++i) {
            const Ref<VIS_COMMAND_OBJ> entry = table.GetVISCOMMAND(i);
            if (entry && !entry->IsFree() && entry->unit_id == 1000 + kBrumoId) return entry->action_tagid_org;
        }
        return A::NONE;
    }

    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    test::TestField field;
};

TEST_P(LoneMemberRounds, HeActsInEveryRound) {
    CUserData& party = kx_main::SaveData().UserData;
    party.ParamData[kHeroId].HP.now = 0;
    party.SetStatusInfo(kHeroId, ai_param::BTL_STATUS_DEAD, true);
    party.SetSkillParam(kBrumoId, kPersonalSkillLine, GetParam().own_line_points);
    party.GetItem(kBrumoId, kMarshMint, 1);
    party.SetTactics(kBrumoId, kBalanced);
    party.ParamData[kBrumoId].HP.now = 10;
    party.ParamData[kBrumoId].MP.now = 2;
    StartBattle();

    CBattleCharaMan& slots = kx_battle::btlChrMan();
    BTL_CHARA_INFO& brumo = *slots.GetCharaInfoPtrUnitId(1000 + kBrumoId);
    BTL_CHARA_INFO& newt = *slots.GetCharaInfoPtrUnitId(kDripNewt);
    ASSERT_LT(2 * brumo.GetHp(), brumo.GetHpMax());
    // The sleep it is now and then found in, deep enough to last the three rounds.
    kx_battle::monsterAI().statTurnOn(&newt, ai_param::_STAT_ID_SLEEP, 0, &newt, STATUS_EFFECT_TYPE::SELF);
    newt.ai_params.status_timer[ai_param::_STAT_ID_SLEEP] = -4;
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(newt.CheckState(ai_param::BTL_STATUS_SLEEP)) << "round " << round;
        brumo.ai_params.playerAIType = PLAYER_AI_TYPE::BALANCE;  // as the command turn's Fight leaves him
        btl_playdata::InitKXActionTable();
        btl_playdata::MakeKXActionTable(kx_dat_def::RESERVED_RESULT_E::RESERVED_RESULT_UNKNOWN);
        EXPECT_EQ(PlayedByBrumo(), round == 0 ? GetParam().first : A::ATTACK) << "round " << round;
    }
    EXPECT_EQ(party.CountNumItemNo(kBrumoId, kMarshMint), 1) << "the tactics leave the herbs in the bag";
}

INSTANTIATE_TEST_SUITE_P(, LoneMemberRounds,
                         testing::Values(LoneMember{"WithoutMend", 0, A::ATTACK}, LoneMember{"WithMend", 10, A::MEND}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace kx
