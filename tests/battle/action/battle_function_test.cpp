/*
 * Compiles short battle scripts, runs them on the context of a hero hitting a monster, and checks
 * the value, the records and the state they leave. The constructor links the characters to calc,
 * calc and the action to made, and made with the analyser and result list to info, which every
 * script receives. Queries answer from that context, while effects append records to results.
 * Overrides and the current damage stay in info between runs, so the order of Run calls matters.
 * The last tests load weapon and armour tables from text and let the analyser pick and run their
 * scripts.
 */
#include "battle/action/analyze/btl_action_analyze.hpp"
#include "battle/action/btl_act.hpp"
#include "battle/action/script/btl_actspt.hpp"
#include "battle/action/script/kx_action_effect.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "debug/battle_debug.hpp"
#include "port/file.hpp"
#include "support/test_engine.hpp"

namespace kx::test {
namespace {

using testing::ElementsAre;
using Info = CBtlActionAnalyze::ActScriptInfo;

constexpr int kWeaponAction = 10;  // has EFFECT_WEAPON_C
constexpr int kPlainAction = 11;
constexpr int kKnockAction = 12;  // the "たたき系" effect bit

/// Reads an effect table from its text, in UTF-8 behind a byte-order mark.
bool Load(bool (*loader)(const BytePtr&, int, int, mgCStack*), std::string_view text, mgCStack& stack) {
    const std::string file = "\xEF\xBB\xBF" + std::string(text);
    // The size counts the three bytes of the mark as well, since reading starts at offset 0.
    // Taking the loader as a parameter lets weapon and armour tables share this path.
    return loader(BytePtr::FromText(file), 0, static_cast<int>(file.size()), &stack);
}

/// A hero hitting a monster, with the context that every script of the hit receives.
class BattleFunctions : public testing::Test {
protected:
    BattleFunctions() {
        std::vector<ACTION_DATA>& actions = kx_battle::monsterAI().m_pActionData;
        actions.assign(kLastActionRecord + 1, ACTION_DATA{});
        actions[kWeaponAction].effect_flags = kx_action_data::EFFECT_WEAPON_C;
        actions[kKnockAction].effect_flags = 1;

        hero.unit_id = 1000;
        hero.group_id = GROUP_ID::HEROES;
        // Maximum and current HP differ so that aHP() answering 40 proves it reads the current
        // value, at index 1.
        hero.sts_param.hp = {50, 40};
        monster.unit_id = 1001;
        monster.group_id = GROUP_ID::MONSTERS1;
        monster.sts_param.hp = {30, 30};
        actor.SetCharaInfo(&hero);
        target.SetCharaInfo(&monster);
        calc.SetInfo(&actor, &target, &extra);
        calc.SetGenRnd(&rnd);
        SetAction(kPlainAction);
        made.SetInfo(&action, &calc);
        info.SetAll(&analyser, &made, &results);
        // Status effects called without a chance of their own record this one.
        info.SetJudgProb(0.4f);
        btl_actspt::bactSetExtCallInfoTable();
        // Drops errors gathered earlier, so a test that checks for none sees only its own.
        BattleDebug::TakeErrors();
    }

    void SetAction(int id) { action.SetActionData(id); }

    /// Runs a program on the hit's context and answers its value.
    float Run(std::u16string_view text) {
        // Each run compiles into its own buffer, and the program must fit the 4096 bytes also
        // given to the compiler.
        BytePtr code = BytePtr::New(4096);
        btl_actspt::bactSptCompileStart();
        btl_actspt::bactSptCompile(text, code, 4096);
        btl_actspt::bactSptCompileEnd();
        btl_actspt::bactRunScript(&info, code);
        // The value is kept by the script module, not by info, so it has to be read before another
        // script runs.
        return btl_actspt::bactGetRetFloat();
    }

    std::vector<int> Kinds() {
        std::vector<int> kinds;
        // Walks the nodes directly, which leaves the GetStart and Get cursor of the list alone.
        for (const Ref<CList<brsCAction>>& node : results.m_ActionList.nodes())
            kinds.push_back(node->data->GetActType());
        return kinds;
    }

    BTL_CHARA_INFO hero, monster;
    BTL_TARGET_INFO actor, target;
    BTL_EXTRA_INFO extra;
    bcalcRandAvg rnd;
    ActCalcInfo calc;
    CActionData action;
    NEW_ACTION_INFO made;
    CBtlActionAnalyze analyser;
    brsCActionResult results;
    Info info;
};

TEST_F(BattleFunctions, QueriesReadTheTargetTheActorAndTheCounters) {
    EXPECT_EQ(Run(u"tHP()"), 30.0f);
    EXPECT_EQ(Run(u"aHP()"), 40.0f);
    EXPECT_EQ(Run(u"tIsBrumo()"), 1.0f);
    EXPECT_EQ(Run(u"tIs主人公()"), 0.0f);
    EXPECT_EQ(Run(u"tIs味方()"), 0.0f);
    EXPECT_EQ(Run(u"Is対象最後() + Is必殺技最初()"), 1.0f);  // one hit, outside a team technique
    EXPECT_EQ(Run(u"Is判定成功()"), 0.0f);

    // Bits 8 and 16 each satisfy the query, alone or together as 24; bit 4 below does not.
    for (const int64_t status : {int64_t{8}, int64_t{16}, int64_t{24}}) {
        monster.ai_params.status_flag = status;
        EXPECT_EQ(Run(u"tIs眠りマヒ()"), 1.0f) << status;
    }
    monster.ai_params.status_flag = 4;
    EXPECT_EQ(Run(u"tIs眠りマヒ()"), 0.0f);

    calc.GetCounterInfo().dmg_pts = 12;
    calc.GetCounterInfo().dmg_reflect = true;
    EXPECT_EQ(Run(u"cntHPdmg()"), 12.0f);
    // Both calls share one program: the first clears the flag, and the value answered is that of
    // the last expression.
    EXPECT_EQ(Run(u"cntダメージ反射OFF(); cntIsダメージ反射()"), 0.0f);

    // The action is changed after made was given its address, and the scripts still see the new
    // one.
    SetAction(kKnockAction);
    EXPECT_EQ(Run(u"actIs○(\\\"たたき系\\\")"), 1.0f);
    EXPECT_EQ(Run(u"actIs○(\\\"なにか\\\")"), 0.0f);
}

TEST_F(BattleFunctions, CounterModeExchangesActorAndTarget) {
    calc.SetCounterMode(true);
    EXPECT_EQ(Run(u"tUnitID()"), 1000.0f);
    // Counter mode also swaps in calc's own extra info, so the counterblow does not write to that
    // of the original hit.
    EXPECT_EQ(calc.GetExtra(), &calc.cnt_extra);
    EXPECT_TRUE(calc.GetExtra()->GetCounterFlag());
    // In self mode the hero is the target too. Leaving counter mode does not end it; NormalMode
    // does, and the monster with id 1001 is the target again.
    calc.SelfMode();
    calc.SetCounterMode(false);  // a self mode stays
    EXPECT_EQ(Run(u"tUnitID()"), 1000.0f);
    calc.NormalMode();
    EXPECT_EQ(Run(u"tUnitID()"), 1001.0f);
}

TEST_F(BattleFunctions, OverridesAndReservationsReachExactlyTheNextDamage) {
    Run(u"会心補正(0.5);");
    // The override outlives the program that set it and waits in info for the next damage, which
    // puts back -1, meaning none.
    EXPECT_EQ(info.GetModKaishinProb(), 0.5f);
    Run(u"ダメージ();");
    EXPECT_EQ(info.GetModKaishinProb(), -1.0f);

    Run(u"ダメージ予約(); ダメージ一定(12);");
    EXPECT_FALSE(info.GetReserveDmgFlag());
    // The 12 comes from the run before: the current damage stays in info until another damage
    // replaces it.
    EXPECT_EQ(Run(u"dmg()"), 12.0f);
    Run(u"会心補正(0.5); ダメージ直(3);");
    EXPECT_EQ(info.GetModKaishinProb(), 0.5f);  // a fixed damage leaves the override for the next blow

    EXPECT_THAT(Kinds(), ElementsAre(brsACT_DAMAGE, brsACT_DAMAGE, brsACT_DAMAGE));
    // The records of one hit are numbered in order and headed with who hit whom.
    results.GetStart();
    for (int call = 1; const brsCAction* record = results.Get(); ++call) {
        EXPECT_EQ(record->GetActionCallCnt(), call);
        EXPECT_EQ(record->GetActorUnitID(), 1000);
        EXPECT_EQ(record->GetTargetUnitID(), 1001);
        // The same address, not merely equal contents: a counter's actor is the target as this hit
        // left it.
        EXPECT_EQ(record->GetCntActorInfo(), &record->GetAfterInfo());
    }
    results.GetEnd();
}

TEST_F(BattleFunctions, EffectsNeedTheirArgumentsAndMostALivingTarget) {
    // Each of these needs an argument, so without one it makes no record and sets no current
    // damage.
    Run(u"ダメージ修正(); HP回復直(); ためる();");
    EXPECT_THAT(Kinds(), ElementsAre());
    EXPECT_FALSE(info.CurrentDmgEnable());

    monster.sts_param.hp[1] = 0;
    Run(u"ダメージ(); HP回復(); 眠り(); 逃げる();");
    EXPECT_THAT(Kinds(), ElementsAre());
    // Revival, failure and stealing still make records on a target with 0 HP, and both revival
    // spells give the same kind.
    Run(u"復活(); ラウズン(); 失敗(); アイテム盗む(0.5);");
    EXPECT_THAT(Kinds(), ElementsAre(brsACT_REVIVAL, brsACT_REVIVAL, brsACT_FAILED, brsACT_STEAL));

    // Without a result list nothing is made.
    results.Reset();
    info.SetActRsult(nullptr);
    Run(u"失敗();");
    EXPECT_EQ(results.GetNum(), 0);
}

TEST_F(BattleFunctions, StatusChangesRecordTheirChance) {
    // No argument is given, so the record takes the 0.4 set in the constructor. The next call
    // passes its own 0.3, which wins over it.
    Run(u"眠り();");
    Run(u"マヒ(0.3, \\\"首輪\\\");");
    Run(u"状態変化(0);");  // action 0's effect, with its own id read as the chance
    std::vector<std::pair<bool, float>> recorded;
    results.GetStart();
    while (const brsCAction* record = results.Get()) {
        recorded.emplace_back(record->GetStatusResult()->Success(), record->GetStatusResult()->GetProb());
    }
    results.GetEnd();
    ASSERT_EQ(recorded.size(), 3u);
    EXPECT_EQ(recorded[0], std::pair(true, 0.4f));  // the judgement's chance, taken as met
    EXPECT_EQ(recorded[1].second, 0.3f);
    EXPECT_EQ(recorded[2].second, 0.0f);
}

TEST_F(BattleFunctions, WeaponScriptsRunForTheirEffectBits) {
    mgCStack stack;
    stack.SetBuffer(256);
    const std::string table =
        "WEAPON_EFFECT_NUM 2;\n"
        "WEAPON_EFFECT 4;\nDAMAGE \"exit dmg() * 2;\";\nWEAPON_EFFECT_END;\n"
        "WEAPON_EFFECT 5;\nDMG_CONST \"exit 1;\";\nWEAPON_EFFECT_END;\n";
    ASSERT_TRUE(Load(kx_action_effect::g_LoadBtlWeaponEffectFile, table, stack));
    hero.sts_param.equip_item_no[0] = 4;

    info.SetCurrentDmg(10.0f);
    SetAction(kWeaponAction);
    EXPECT_TRUE(analyser.RunWeaponScript(info, kx_action_data::EFFECT_WEAPON_C, false));
    // The script's exit value becomes the current damage: 10 * 2 = 20.
    EXPECT_EQ(info.GetCurrentDmg(), 20.0f);
    EXPECT_EQ(extra.GetEquipItemNo(), -1);

    SetAction(kPlainAction);
    // The same weapon is still equipped, but the action lacks the effect bit, so its script is not
    // run and the damage stays 20 instead of doubling to 40.
    EXPECT_FALSE(analyser.RunWeaponScript(info, kx_action_data::EFFECT_WEAPON_C, false));
    EXPECT_EQ(info.GetCurrentDmg(), 20.0f);

    // A weapon with a record but no script for the bit still counts.
    hero.sts_param.equip_item_no[0] = 5;
    SetAction(kWeaponAction);
    EXPECT_TRUE(analyser.RunWeaponScript(info, kx_action_data::EFFECT_WEAPON_C, false));
    EXPECT_EQ(info.GetCurrentDmg(), 20.0f);
}

TEST_F(BattleFunctions, ArmourScriptsCountThePiecesAndLeaveCounterMode) {
    mgCStack stack;
    stack.SetBuffer(256);
    const std::string table =
        "ARMOR_EFFECT_NUM 2;\n"
        "ARMOR_EFFECT 123;\nDAMAGE \"if actIs○(\\\"たたき系\\\") { exit dmg() * 0.75; } exit dmg();\";\n"
        "ARMOR_EFFECT_END;\n"
        "ARMOR_EFFECT 124;\nCOUNTER \"1;\";\nARMOR_EFFECT_END;\n";
    ASSERT_TRUE(Load(kx_action_effect::g_LoadBtlArmorEffectFile, table, stack));
    EXPECT_TRUE(BattleDebug::TakeErrors().empty());
    // Only 123 and 124 have records in the table; 0, -1 and 7 add nothing to the count.
    monster.sts_param.equip_item_no = {123, 0, -1, 124, 7};

    SetAction(kKnockAction);
    info.SetCurrentDmg(40.0f);
    // Piece 124 has no damage script yet is counted, which makes 2. Piece 123 alone changes the
    // damage: 40 * 0.75 = 30.
    EXPECT_EQ(analyser.RunArmorScript(info, CBtlActionAnalyze::AE_MOD_DAMAGE), 2);
    EXPECT_EQ(info.GetCurrentDmg(), 30.0f);
    SetAction(kPlainAction);
    // Both kinds are asked for at once. The plain action fails the script's test, so the damage
    // exits unchanged at 30, while piece 124's counter script answers 1.
    EXPECT_EQ(analyser.RunArmorScript(info, CBtlActionAnalyze::AE_MOD_DAMAGE | CBtlActionAnalyze::AE_COUNTER), 2);
    EXPECT_EQ(info.GetCurrentDmg(), 30.0f);
    // The mode is still on after the call, so whatever runs next on this calc sees actor and
    // target exchanged.
    EXPECT_EQ(calc.GetMode(), ActCalcInfo::MODE::COUNTER);
}

}  // namespace
}  // namespace kx::test
