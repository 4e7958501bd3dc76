/*
 * Drives the player's side of a battle round: the turn is opened, members threaten or receive
 * commands, and the finished action list is read back entry by entry. The functions under test
 * pass little through their return values. They work on the command manager, battle_cmd::state(),
 * the menu state and the ai_params of the combatants, so the tests prepare those and look there
 * for the outcome. Most of that state is global and has to be put back to a known start.
 */
#include <gmock/gmock.h>

#include "battle/ai/action_list.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/ui/battle_gui_main.hpp"
#include "battle/ui/battle_utility.hpp"
#include "menu/legacy/kx_command_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/kx_menu_sub.hpp"
#include "menu/legacy/magic_list_info.hpp"
#include "support/party_fixture.hpp"

namespace kx {
namespace {

using testing::ElementsAre;

// Gives each test a party with four places, a fresh command manager and a cleared command state.
// The combatants are reached by party order, 0 to 3, which is not the same number as the character
// id.
class CommandTurn : public test::PartyTest {
protected:
    // The party and its HP are set before the battle slots are filled from it. Clearing
    // battle_cmd::state() last keeps a threatener, cursor or selected member of an earlier test
    // out of this one.
    CommandTurn() {
        for (const int cid : {1, 2, 3}) party.JoinPartyChara(cid);
        for (int cid = 0; cid < 4; ++cid) party.ParamData[cid].HP.now = 20;
        kx_menu::state().KxCommand = MakeRef<CKXCommandManager>();
        kx_battle::InitBtlPartyParam(&root, slots);
        kx_battle::UpdateBtlPartyParam(&root, slots, 0);
        battle_cmd::state() = {};
    }

    CKXCommandManager& manager() { return *kx_menu::state().KxCommand; }
    CBattleCharaMan& slots = kx_battle::btlChrMan();
};

TEST_F(CommandTurn, WhenTheMonstersStrikeFirstWithoutATeamThePartyGivesNoCommands) {
    kx_battle::monsterAI().beginBattle(FIRST_ATTACK::MONSTER, 0);
    // A first strike by the monsters takes the phase straight to KX_BTLCMD_FINISH, so the key
    // handler answers 2 on its first call and order 0 still has action 0.
    battle_cmd::KXCommandBattleTurnInit(true);
    EXPECT_EQ(manager().BattleCommandPhase, KX_BTLCMD_FINISH);
    EXPECT_EQ(battle_cmd::KXCommandBattleKey(0, 0), 2);
    EXPECT_EQ(slots.GetPartyCharaInfoPtrByOrder(0)->ai_params.action_id, 0) << "no command yet";

    kx_battle::monsterAI().beginBattle(FIRST_ATTACK::PLAYER, 0);
    battle_cmd::KXCommandBattleTurnInit(true);
    EXPECT_EQ(manager().BattleCommandPhase, KX_BTLCMD_MAIN);
    EXPECT_EQ(battle_cmd::KXCmdBattleMan().GetNowTurn(), 2);
}

TEST_F(CommandTurn, TheThreatPassesOrderByOrderOverAMemberWhoCannotAct) {
    // Paralysis at order 2 makes the third threat pass from order 1 directly to order 3.
    slots.GetPartyCharaInfoPtrByOrder(2)->ai_params.status_flag = ai_param::BTL_STATUS_PARALYSIS;
    std::vector<int> threateners, orders;
    for (int i = 0; i < 3; ++i) {
        int result = 0;
        battle_cmd::BtlCmdMain_Threaten(party, result, false);
        EXPECT_EQ(result, 2);
        threateners.push_back(battle_cmd::state().threaten_id);
        orders.push_back(manager().BattleCommandNowChara);
    }
    EXPECT_THAT(orders, ElementsAre(0, 1, 3));
    // The state keeps the character id of the threatener, while the manager keeps the party order,
    // hence the conversion through GetPartyOrder.
    EXPECT_THAT(threateners, ElementsAre(party.GetPartyOrder(0), party.GetPartyOrder(1), party.GetPartyOrder(3)));
    EXPECT_EQ(slots.GetPartyCharaInfoPtrByOrder(3)->ai_params.action_id, action_list::THREATEN_P);
    EXPECT_EQ(slots.GetPartyCharaInfoPtrByOrder(3)->ai_params.target_group_id, GROUP_ID::MONSTERS1);

    int result = 0;
    // With -1 the search for a threatener starts over at order 0. The action of that member is
    // cleared as well, because the loop above left a threat there and the last check could not
    // tell an old one from a new one.
    battle_cmd::state().threaten_id = -1;
    slots.GetPartyCharaInfoPtrByOrder(0)->ai_params.action_id = 0;
    battle_cmd::BtlCmdMain_Threaten(party, result, true);
    EXPECT_EQ(result, 2) << "a failed threat still ends the turn";
    EXPECT_EQ(slots.GetPartyCharaInfoPtrByOrder(0)->ai_params.action_id, 0) << "and sets nothing";
}

TEST_F(CommandTurn, StrategyChangesTheTacticsForGoodAndKeepsTheAction) {
    BTL_CHARA_INFO& member = *slots.GetPartyCharaInfoPtrByOrder(1);
    // An arbitrary action that has to survive, since a change of tactics is not an order for the
    // round.
    member.ai_params.action_id = 77;
    battle_cmd::state().pSelectChr = &member;
    BattlePlayerCommand command;
    command.command = BattleCommand::Strategy;
    // The command carries the tactics in the numbering of the battle menu, so the enum value goes
    // through ConvertTacticsType first.
    command.subject = static_cast<int>(BattleUtility::ConvertTacticsType(PLAYER_AI_TYPE::LIFE));
    battle_cmd::CommitStrategyCommand(1, command);
    EXPECT_EQ(member.ai_params.playerAIType, PLAYER_AI_TYPE::LIFE);
    EXPECT_EQ(member.ai_params.action_id, 77);
    // A party member's unit id in battle is its character id plus 1000, so unit 1001 has its
    // tactics stored under character 1.
    EXPECT_EQ(party.GetTactics(member.unit_id - 1000), static_cast<int>(PLAYER_AI_TYPE::LIFE));
}

TEST_F(CommandTurn, GuardAndStoreAimAtTheMemberItselfAndTheTeamReturnWaitsInTheArena) {
    BTL_CHARA_INFO& member = *slots.GetPartyCharaInfoPtrByOrder(2);
    battle_cmd::state().pSelectChr = &member;
    battle_cmd::CommitGuardCommand(2);
    EXPECT_EQ(member.ai_params.action_id, action_list::GUARD);
    EXPECT_EQ(member.ai_params.target_group_id, GROUP_ID::HEROES);
    // A target is a group plus a scene id within it, so the member's own scene id in the group
    // HEROES means the member itself.
    EXPECT_EQ(member.ai_params.target_group_list_id, member.scene_id);
    EXPECT_EQ(member.ai_params.playerAIType, PLAYER_AI_TYPE::NULL_);
    battle_cmd::CommigStoreCommand(2);
    EXPECT_EQ(member.ai_params.action_id, action_list::ACCMULATE);

    // The mode is global and is set back by hand below. The check in between does not end the test
    // when it fails, so the reset is still reached.
    kx_battle::btlMainInfo().btl_mode = KX_BATTLE_MODE::ARENAROAD;
    int result = 0;
    battle_cmd::BtlCmdMain_Teamback(result);
    EXPECT_EQ(result, 0);
    kx_battle::btlMainInfo().btl_mode = KX_BATTLE_MODE::NORMAL;
}

TEST_F(CommandTurn, ARememberedSpellPlaceOutsideTheListCostsNothing) {
    kx_menu::state().magic_list_info = MakeRef<MAGIC_LIST_INFO>();
    battle_cmd::State& s = battle_cmd::state();
    // A leftover cost of 9 shows that the selection really writes 0 when the remembered place has
    // no spell.
    s.NowSelectEnableMagicPoint = 9;
    // A page has six places, so page 3 with the cursor at 4 is 3 * 6 + 4 = 22.
    s.MagicListPage = 3;
    s.btl_cursor_pos_magic = 4;  // entry 22 of an empty list
    battle_cmd::BtlCmdMagicOrSkillSelect();
    EXPECT_EQ(s.NowSelectEnableMagicPoint, 0);
    battle_cmd::make_battle_magic_comment(3, nullptr);  // no description, and nothing read past the list
}

TEST_F(CommandTurn, SmallConversionsOfTheCommandTurn) {
    // An unset target must not reach the action as it is: group -1 becomes 2 and list id 0xFFFF
    // becomes 0, while valid values pass unchanged.
    EXPECT_EQ(battle_cmd::ConvertValidTargetGroupId(-1), 2);
    EXPECT_EQ(battle_cmd::ConvertValidTargetGroupId(4), 4);
    EXPECT_EQ(battle_cmd::ConvertValidTargetGroupListId(0xFFFF), 0);
    EXPECT_EQ(battle_cmd::ConvertValidTargetGroupListId(3), 3);
    std::vector<PLAYER_AI_TYPE> tactics;
    // Ids 0 to 4 each have a tactic; 5, 6 and -1 lie outside and give NULL_.
    for (const int id : {0, 1, 2, 3, 4, 5, 6, -1}) tactics.push_back(battle_cmd::_convert_tactics_from_id(id));
    using T = PLAYER_AI_TYPE;
    EXPECT_THAT(tactics,
                ElementsAre(T::GANGAN, T::NOSPELL, T::LIFE, T::TENSION, T::BALANCE, T::NULL_, T::NULL_, T::NULL_));
}

TEST_F(CommandTurn, TheRoundsCommandsEndAtTheEndMark) {
    VIS_COMMAND& table = btl_playdata::KXActionTable();
    table.Initialize();
    Ref<VIS_COMMAND_OBJ> none;
    EXPECT_EQ(battle_cmd::BattleActListSeqStep(none), 1) << "an empty table";
    const Ref<VIS_COMMAND_OBJ> command = table.SearchSpaceVISCOMMAND(1, 1);
    command->act_scene_id = 0;
    command->unit_id = 1000;
    table.SearchSpaceVISCOMMAND(0, 0);  // the end mark
    // Reading starts again at the first entry, so the command comes out before the end mark.
    table.Rewind();
    Ref<VIS_COMMAND_OBJ> got;
    // The step returns 0 with a command in its argument, 2 on reaching the end mark, and 1 when
    // nothing is left, as with the empty table above.
    EXPECT_EQ(battle_cmd::BattleActListSeqStep(got), 0);
    EXPECT_EQ(got, command);
    EXPECT_EQ(battle_cmd::BattleActListSeqStep(got), 2);
    EXPECT_EQ(battle_cmd::BattleActListSeqStep(got), 1);
}

TEST_F(CommandTurn, TheCursorShowsTheMiddleOfTheSelectedGroup) {
    kx_menu_sub::state().btl_grp_num = 1;
    kx_menu_sub::state().sel_monster_info.group = 0;
    EXPECT_EQ(battle_cmd::GetNowSelectEnemy(1), -1);
    EXPECT_EQ(battle_cmd::GetNowSelectEnemy(0), 0) << "nobody alive";
    for (int n = 0; n < 5; ++n) {
        // Slots 8 to 12 hold the five monsters. The expected 10 is the slot of the middle one, 8 +
        // 5 / 2, and not its scene id, which is 130.
        BTL_CHARA_INFO& monster = slots.battle_chara[static_cast<size_t>(8 + n)];
        monster.Initialize();
        monster.unit_id = 120;
        monster.scene_id = static_cast<int16_t>(128 + n);
        monster.group_id = GROUP_ID::MONSTERS1;
        monster.sts_param.hp = {10, 10};
    }
    EXPECT_EQ(battle_cmd::GetNowSelectEnemy(0), 10);
    kx_menu_sub::state().btl_grp_num = 0;
    EXPECT_EQ(battle_cmd::GetNowSelectEnemy(0), -1);
}

}  // namespace
}  // namespace kx
