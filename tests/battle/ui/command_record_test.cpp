/*
 * Drives a party's battle commands through a turn and compares the resulting records, texts and
 * label colours with expected values. An entered command lands in the member's Inputing record,
 * CopyInputingToDecide hands it to Decide, FillNoInputMoves gives a member without a command its
 * tactic, and SetNextTurn turns what was decided into the next proposals. The tests share one
 * BattleMenuProcess, whose records are read by party order and stage and compared through a small
 * value type. The calls must keep that sequence, since each step reads what the one before left
 * behind. A second fixture adds language, messages and a named monster for the checks on wording
 * and colour.
 */
#include <gmock/gmock.h>

#include <map>

#include "app/field/kx_main_save.hpp"
#include "battle/action/data/btl_act_data.hpp"
#include "battle/ai/action_def.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/present/btl_mess.hpp"
#include "battle/ui/battle_command_menu.hpp"
#include "battle/ui/battle_gui_menu.hpp"
#include "battle/ui/battle_menu_process.hpp"
#include "battle/ui/battle_utility.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_label.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/file.hpp"
#include "save/kx_save_data.hpp"
#include "support/party_ai_battle.hpp"
#include "support/party_fixture.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message_grammar.hpp"
#include "ui/framework/gui_utility.hpp"

namespace kx::test {
namespace {

using Stage = BattlePlayerCommandManager::InputMoves;
using T = BattleTactics;
using C = BattleCommand;

// The six parts of a record compared as a whole; a group or list of -1 means no target. last_op
// and the two target indexes are not among them, so a test that depends on those must read them
// from the record itself.
struct Fields {
    T operation;
    C command;
    int subject, group, list;
    bool set;
};

// The braces fill Fields by position, so they must follow its declaration order. Subject, group
// and list are all ints, and swapping them would still compile.
Fields Of(const BattlePlayerCommand& r) {
    return {r.operation, r.command, r.subject, r.targetGroupId, r.targetGroupListId, r.isSetted};
}

// EXPECT_EQ needs this for a plain struct. A member added to Fields must be added here as well, or
// differences in it pass unnoticed.
bool operator==(const Fields& a, const Fields& b) {
    return a.operation == b.operation && a.command == b.command && a.subject == b.subject && a.group == b.group &&
           a.list == b.list && a.set == b.set;
}

// GoogleTest finds this by argument-dependent lookup and would otherwise dump raw bytes on a
// failure. Enums print as numbers, so MeireiSasero shows as 6, the same number it has as the
// subject of a Strategy command.
void PrintTo(const Fields& f, std::ostream* os) {
    *os << "(" << static_cast<int>(f.operation) << ", " << static_cast<int>(f.command) << ", " << f.subject << ", "
        << f.group << ", " << f.list << (f.set ? ", set)" : ", unset)");
}

// Gives party orders 0 to 3 four different tactics, so a tactic found in a record also tells whose
// it is. No battle is set up here; tests that need combatants make their own PartyAIBattle.
class CommandRecord : public PartyTest {
protected:
    CommandRecord() {
        // The members join before the tactics are handed out, because those are assigned by place
        // in the party.
        for (const int cid : {1, 2, 3}) party.JoinPartyChara(cid);
        // Field tactics by party order: all-out, healing first, follows orders, no spells.
        const PLAYER_AI_TYPE tactics[] = {PLAYER_AI_TYPE::GANGAN, PLAYER_AI_TYPE::LIFE, PLAYER_AI_TYPE::NULL_,
                                          PLAYER_AI_TYPE::NOSPELL};
        for (int order = 0; order < 4; ++order) GUIUtility::SetTacticsByOrder(order, tactics[order]);
        // Made before a test body can call process(), which dereferences BattleGUIMenu::Process()
        // without a null check.
        menuHost = engine::Object::Create("host")->Add<BattleGUIMenu>();
        commandMenu = engine::Object::Create("commands")->Add<BattleCommandMenu_V2>();
    }
    Link<BattleGUIMenu> menuHost;
    // The member being commanded is the command menu's.
    Link<BattleCommandMenu_V2> commandMenu;

    BattleMenuProcess& process() { return *BattleGUIMenu::Process(); }
    // Returns a reference into the process's table for orders 0 to 3, so a write through it
    // changes the real state and a kept reference shows later changes.
    BattlePlayerCommand& record(int order, Stage stage) { return process().CommandManager().GetCommand(order, stage); }
    /// The sample's action table, with the monsters it comes with.
    static void LoadActions() {
        // The monster parameters load first because the AI table is loaded against them. The
        // directory is put back at the end so that later file access does not start in bin_ext.
        file::ChangeDir("bin_ext/");
        kx_battle_data::btlMonsterParam().Load(FileBytePtr());
        kx_battle::monsterAI().Load(FileBytePtr(), kx_battle_data::btlMonsterParam());
        file::ChangeDir();
    }
};

// ConvertTacticsType is overloaded for both directions, so each pair is checked there and back.
TEST_F(CommandRecord, TacticsConvertBothWaysAndUnknownValuesFollowOrders) {
    const std::pair<PLAYER_AI_TYPE, T> pairs[] = {
        {PLAYER_AI_TYPE::GANGAN, T::GanganIkouze},   {PLAYER_AI_TYPE::TENSION, T::TensionTamero},
        {PLAYER_AI_TYPE::LIFE, T::InochiDaijini},    {PLAYER_AI_TYPE::BALANCE, T::BatchiriGanbare},
        {PLAYER_AI_TYPE::NOSPELL, T::JyumonTukauna}, {PLAYER_AI_TYPE::NULL_, T::MeireiSasero},
    };
    for (const auto& [type, tactics] : pairs) {
        EXPECT_EQ(BattleUtility::ConvertTacticsType(type), tactics);
        EXPECT_EQ(BattleUtility::ConvertTacticsType(tactics), type);
        // The menu hands over a tactic as its plain number, for example 1 for GanganIkouze.
        EXPECT_EQ(BattleUtility::ConvertTacticsFromMenu(static_cast<int>(tactics)), type);
    }
    // A type with no counterpart, here 9, becomes MeireiSasero; the odd tactics below become
    // NULL_, which is the same tactic on the other side.
    EXPECT_EQ(BattleUtility::ConvertTacticsType(static_cast<PLAYER_AI_TYPE>(9)), T::MeireiSasero);
    for (const T odd : {T::None, T::End, static_cast<T>(-4)})
        EXPECT_EQ(BattleUtility::ConvertTacticsType(odd), PLAYER_AI_TYPE::NULL_);
}

// Two kinds of reset are told apart: Clear keeps the operation the record holds, while Init with
// true reads the member's field tactic again.
TEST_F(CommandRecord, ResetsTakeTheFieldTacticOrKeepTheirOwn) {
    // Untouched records already hold the field tactic: order 1 was given LIFE, which converts to
    // InochiDaijini.
    EXPECT_EQ(Of(record(1, Stage::NotSet)), (Fields{T::InochiDaijini, C::None, 0, -1, -1, false}));
    EXPECT_EQ(record(1, Stage::Decide).last_op, T::InochiDaijini);

    // A reference, so the checks below see what SetPlayerMoves and Clear do to this same record.
    BattlePlayerCommand& r = record(0, Stage::Inputing);
    process().SetPlayerMoves(0, T::TensionTamero, C::Spell, 12, 3, 1);
    process().SetPlayerMovesFlag(0, true);
    r.targetIndexInAll = 7;
    r.targetIndexOfGroup = 8;
    // Command, subject, target and flag are reset, but TensionTamero stays and is also what
    // last_op holds. The group and list go to -1, whereas the two target indexes go to 0.
    process().CommandManager().Clear(0, Stage::Inputing);
    EXPECT_EQ(Of(r), (Fields{T::TensionTamero, C::None, 0, -1, -1, false}));
    EXPECT_EQ(r.last_op, T::TensionTamero);
    EXPECT_EQ(r.targetIndexInAll, 0);
    EXPECT_EQ(r.targetIndexOfGroup, 0);

    // The tactic set a few lines up is overwritten by the field setting, GANGAN for order 0.
    r.Init(0, true);
    EXPECT_EQ(r.operation, T::GanganIkouze);
    // A party order the table has not is a spare record, not memory beyond the table.
    process().CommandManager().GetCommand(7, Stage::Decide).isSetted = true;
    // The flag written through the previous reference is gone on the next request, so a stray
    // write to an order such as 7 does not reach a later caller.
    EXPECT_FALSE(process().CommandManager().GetCommand(7, Stage::Decide).isSetted);
}

// With nothing entered, the fill writes a Strategy command whose subject is the tactic's number:
// order 3 becomes JyumonTukauna, Strategy, 4, no target, set. The commit comes after the fill
// because it keeps the decided records as the previous ones.
TEST_F(CommandRecord, FightingWithoutCommandsGivesEveryMemberItsTactic) {
    process().FillNoInputMoves();
    process().CommitPrevCommandData();
    const T tactics[] = {T::GanganIkouze, T::InochiDaijini, T::MeireiSasero, T::JyumonTukauna};
    for (int order = 0; order < 4; ++order) {
        const Fields expected{tactics[order], C::Strategy, static_cast<int>(tactics[order]), -1, -1, true};
        EXPECT_EQ(Of(BattleMenuProcess::GetDecidePlayerMovesExt(order)), expected) << order;
        EXPECT_EQ(Of(process().GetPrevCommandData(order)), expected) << order;
    }
}

// The SetUse calls and BattleCommandDefence take no party order; they write for the member in
// commandMenu->targetPlayerOrder, which must therefore be set before each of them.
TEST_F(CommandRecord, EnteredCommandsReachTheBattleAndTheRestActByTactics) {
    commandMenu->targetPlayerOrder = 0;
    process().SetUseMagic(11, 2, 1);
    commandMenu->targetPlayerOrder = 1;
    process().BattleCommandDefence();
    commandMenu->targetPlayerOrder = 2;
    // 0x18005 cut to 16 bits is 0x8005, or 32773, which read as a signed number is 32773 - 65536 =
    // -32763, the subject expected below.
    process().SetUseTool(0x1'8005, 0, 3);  // the item number is 16 bits
    process().CopyInputingToDecide();
    EXPECT_FALSE(record(0, Stage::Inputing).isSetted) << "input is reset once copied";
    // The reset after copying keeps the operation, so order 0 still follows orders here although
    // its field tactic is GanganIkouze.
    EXPECT_EQ(record(0, Stage::Inputing).operation, T::MeireiSasero);

    // Orders 0 to 2 are already set in Decide and stay as entered; order 3 alone receives its
    // tactic.
    process().FillNoInputMoves();
    EXPECT_EQ(Of(record(0, Stage::Decide)), (Fields{T::MeireiSasero, C::Spell, 11, 2, 1, true}));
    EXPECT_EQ(Of(record(1, Stage::Decide)), (Fields{T::MeireiSasero, C::Guard, 0, -1, -1, true}));
    EXPECT_EQ(Of(record(2, Stage::Decide)), (Fields{T::MeireiSasero, C::Tools, -32763, 0, 3, true}));
    EXPECT_EQ(Of(record(3, Stage::Decide)), (Fields{T::JyumonTukauna, C::Strategy, 4, -1, -1, true}));

    commandMenu->targetPlayerOrder = 3;
    process().SetUseStrategy(T::TensionTamero);
    // The Inputing record is used while it is set, otherwise the decided one. The two checks that
    // follow compare addresses, since equal contents would not show which record was returned.
    EXPECT_EQ(Of(process().GetValidPlayerMovesInputing(3)), (Fields{T::TensionTamero, C::Strategy, 5, -1, -1, true}));
    EXPECT_EQ(&process().GetValidPlayerMovesInputing(1), &record(1, Stage::Decide));
    // Cancels for the menu's current member, order 3, which makes the lookup fall back to Decide.
    process().CancelPlayerInputCommand();
    EXPECT_EQ(&process().GetValidPlayerMovesInputing(3), &record(3, Stage::Decide));
}

// Ability 269 is the call of the monster team. Once a member has decided on it, the others'
// records are dropped in all three stages and the caller's decision stays.
TEST_F(CommandRecord, CallingTheMonsterTeamDropsTheOthersCommands) {
    process().DecideMonster(0, C::Spell, 11, 2, 0);
    process().DecideMonster(2, C::Ability, 269, -1, -1);
    process().CopyInputingToDecide();
    // Sets the flag in the two stages that the copy leaves unset, so that the drop can be observed
    // there too.
    for (int order = 0; order < 4; ++order)
        for (const Stage stage : {Stage::NotSet, Stage::Inputing}) record(order, stage).isSetted = true;
    ASSERT_TRUE(process().CheckCallMonsterTeam());
    for (const int order : {0, 1, 3})
        for (const Stage stage : {Stage::NotSet, Stage::Inputing, Stage::Decide})
            EXPECT_FALSE(record(order, stage).isSetted) << order << " " << static_cast<int>(stage);
    EXPECT_TRUE(record(2, Stage::Decide).isSetted);

    // Order 0 gets GanganIkouze again, not MeireiSasero from its dropped spell: the drop also
    // brings back the field tactic.
    process().FillNoInputMoves();
    EXPECT_EQ(Of(record(0, Stage::Decide)), (Fields{T::GanganIkouze, C::Strategy, 1, -1, -1, true}));
    EXPECT_EQ(Of(record(2, Stage::Decide)), (Fields{T::MeireiSasero, C::Ability, 269, -1, -1, true}));

    // Empties the decided records of the whole party, removing the earlier call. A plain spell
    // then does not count as one.
    process().CommandManager().Clear(Stage::Decide);
    process().DecideMonster(1, C::Spell, 11, 2, 0);
    process().CopyInputingToDecide();
    EXPECT_FALSE(process().CheckCallMonsterTeam());
}

TEST_F(CommandRecord, TheActionOfARecordAndTheCommandOfAnAction) {
    // Builds a record with nothing but a command and a subject, and asks for the action as party
    // order 0, whose weapon matters for an attack.
    const auto action = [](C command, int subject) {
        BattlePlayerCommand r;
        r.command = command;
        r.subject = subject;
        return BattleMenuProcess::GetActionIDFromPlayerMoves(0, r);
    };
    EXPECT_EQ(action(C::Attack, 999), 75) << "the weapon held now decides, not the subject";
    EXPECT_EQ(action(C::Spell, 31), 31);
    EXPECT_EQ(action(C::Guard, 0), 78);
    EXPECT_EQ(action(C::Store, 0), 262);
    // A tactic names no action before the battle picks one, so it yields -1 whatever its subject;
    // None does the same.
    EXPECT_EQ(action(C::Strategy, 3), -1);
    EXPECT_EQ(action(C::None, 3), -1);
    EXPECT_EQ(action(C::Tools, kHerb), itemdata::GetActionBattleID(kHerb));

    // The way back is not one to one: seven action numbers all mean Attack, while the member above
    // produced just 75.
    for (const int attack : {75, 76, 260, 261, 612, 613, 614})
        EXPECT_EQ(BattleMenuProcess::GetBattleCommandFromActionID(attack), C::Attack) << attack;
    EXPECT_EQ(BattleMenuProcess::GetBattleCommandFromActionID(78), C::Guard);
    EXPECT_EQ(BattleMenuProcess::GetBattleCommandFromActionID(262), C::Store);
    EXPECT_EQ(BattleMenuProcess::GetBattleCommandFromActionID(-5), C::Guard) << "what fits no rule defends";
}

// Checks the rule that goes by an action's type, using real entries of the loaded table. Actions
// 78 and 262 are skipped because they map to Guard and Store by number.
TEST_F(CommandRecord, ActionTypesComeBeforeTheFixedActions) {
    LoadActions();
    // emplace does not replace an existing key, so each type keeps its lowest action number from 1
    // to 699.
    std::map<ACTION_TYPE, int> first;
    for (int id = 1; id < 700; ++id)
        if (const ACTION_DATA* data = btl_act::bactGetActionData(id); data && id != 78 && id != 262)
            first.emplace(data->actionType, id);
    const std::pair<ACTION_TYPE, C> kinds[] = {
        {ACTION_TYPE::SPELL, C::Spell}, {ACTION_TYPE::SKILL, C::Ability}, {ACTION_TYPE::ITEM, C::Tools}};
    for (const auto& [type, command] : kinds) {
        // Must stop the test when a type is absent, because first[type] would otherwise insert a 0
        // and check that instead.
        ASSERT_TRUE(first.contains(type)) << static_cast<int>(type);
        EXPECT_EQ(BattleMenuProcess::GetBattleCommandFromActionID(first[type]), command) << first[type];
    }
}

// Decides two attacks on monsters that do not exist, then starts the next turn, so neither attack
// can be proposed again.
TEST_F(CommandRecord, ACarriedOverCommandThatCannotBeRepeatedFallsBackToATactic) {
    PartyAIBattle battle;  // no monster is left
    process().DecideMonster(0, C::Attack, 75, 2, 0);
    process().DecideMonster(2, C::Attack, 75, 3, 1);
    process().CopyInputingToDecide();
    process().FillNoInputMoves();
    // Reads the decided records, writes the new proposals to Inputing and NotSet, and leaves
    // Decide unset for the coming turn.
    process().SetNextTurn();

    // Each attacker goes back to the tactic it had before it took orders; one that never had one fights wisely.
    EXPECT_EQ(Of(record(0, Stage::Inputing)), (Fields{T::GanganIkouze, C::Strategy, 1, 2, 0, true}));
    // NotSet receives the same proposal without the flag. The old target, group 2 and list 0,
    // stays in both although the command is now a Strategy.
    EXPECT_EQ(Of(record(0, Stage::NotSet)), (Fields{T::GanganIkouze, C::Strategy, 1, 2, 0, false}));
    EXPECT_FALSE(record(0, Stage::Decide).isSetted);
    // Order 2 has followed orders since the field, so there is no earlier tactic to return to and
    // BatchiriGanbare, number 2, is used.
    EXPECT_EQ(Of(record(2, Stage::Inputing)), (Fields{T::BatchiriGanbare, C::Strategy, 2, 3, 1, true}));
    EXPECT_EQ(record(2, Stage::Inputing).last_op, T::BatchiriGanbare);
    // A member that acted by its tactic keeps it, and remembers it.
    EXPECT_EQ(Of(record(3, Stage::Inputing)), (Fields{T::JyumonTukauna, C::Strategy, 4, -1, -1, true}));
    EXPECT_EQ(record(3, Stage::Inputing).last_op, T::JyumonTukauna);
}

TEST_F(CommandRecord, AfterATurnWithoutCommandsAMemberWhoFollowsOrdersIsProposedNothing) {
    // The party tried to run in the first turn: nobody was told anything, and nothing was decided.
    LoadActions();
    PartyAIBattle battle;
    // For a hero the second argument is the character, looked up by party order; for a monster it
    // is the place in the group. A third argument of 0 would make the combatant dead.
    battle.Add(GROUP_ID::HEROES, party.GetPartyOrder(2), 20);
    battle.Add(GROUP_ID::MONSTERS1, 0, 5);
    process().SetNextTurn();
    // Not the defence that a command of none would turn into; the member who follows orders is asked again.
    EXPECT_EQ(Of(record(2, Stage::Inputing)), (Fields{T::MeireiSasero, C::None, 0, -1, -1, false}));
    // Both stages stay unset, which marks the member as still to be asked, while the members with
    // a tactic are proposed as set.
    EXPECT_EQ(Of(record(2, Stage::NotSet)), (Fields{T::MeireiSasero, C::None, 0, -1, -1, false}));
    EXPECT_EQ(process().GetRecordAction(2), u"");
    // The others keep their tactics.
    EXPECT_EQ(Of(record(1, Stage::Inputing)), (Fields{T::InochiDaijini, C::None, 0, -1, -1, true}));
    // When the turn is fought, the member acts as in a first turn left alone.
    process().FillNoInputMoves();
    EXPECT_EQ(Of(record(2, Stage::Decide)), (Fields{T::MeireiSasero, C::Strategy, 6, -1, -1, true}));
}

// Store and action 262 convert into each other, and the command must survive being carried over as
// Store, not come back as an Ability.
TEST_F(CommandRecord, APsychUpCarriedIntoTheNextRoundIsAPsychUpAgain) {
    LoadActions();
    PartyAIBattle battle;
    battle.Add(GROUP_ID::HEROES, party.GetPartyOrder(1), 20);
    // A living monster and the member itself are present, so the fallback to a tactic for commands
    // that cannot be repeated does not apply.
    battle.Add(GROUP_ID::MONSTERS1, 0, 5);
    process().DecideMonster(1, C::Store, 0, -1, -1);
    process().CopyInputingToDecide();
    process().FillNoInputMoves();
    process().SetNextTurn();
    // Not a skill aimed at no one in particular, which would name the action with an arrow and mark every monster.
    const BattlePlayerCommand& next = record(1, Stage::Inputing);
    EXPECT_EQ(next.operation, T::MeireiSasero);
    EXPECT_EQ(next.command, C::Store);
}

// The argument is the kind of equipment: 0, the weapon, replaces the planned attack of the menu's
// current member and returns true; 1 changes nothing. The target is cleared to -1 here, unlike in
// the fallback at the start of a turn, which keeps it.
TEST_F(CommandRecord, ChangingTheWeaponTurnsAPlannedAttackIntoTheTactic) {
    commandMenu->targetPlayerOrder = 1;
    process().DecideMonster(1, C::Attack, 75, 2, 0);
    EXPECT_FALSE(process().CheckChangeEquip(1)) << "armour leaves the attack";
    EXPECT_TRUE(process().CheckChangeEquip(0));
    EXPECT_EQ(Of(record(1, Stage::Inputing)), (Fields{T::InochiDaijini, C::Strategy, 3, -1, -1, true}));
}

TEST_F(CommandRecord, CommandNamesAndTheVigourCounter) {
    // The command names come from these messages, so they must be loaded before GetCommandString
    // is called.
    kx_menu::KXCommandLoad(nullptr, 196, 11, 208);  // the common messages
    EXPECT_EQ(BattleUtility::GetCommandString(C::Attack), u"Attack");
    EXPECT_EQ(BattleUtility::GetCommandString(C::Strategy), u"Tactics");
    for (const C none : {C::None, C::End, static_cast<C>(40)}) EXPECT_EQ(BattleUtility::GetCommandString(none), u"");

    // The counter is held between 0 and 10: setting 25 gives 10, and adding -1 to 0 leaves 0.
    BattleUtility::SetGenkiCount(25);
    EXPECT_EQ(BattleUtility::GetGenkiCount(), 10);
    BattleUtility::SetGenkiCount(0);
    BattleUtility::AddGenkiCount(-1);
    EXPECT_EQ(BattleUtility::GetGenkiCount(), 0);
    EXPECT_FALSE(BattleUtility::IsAtGenki());
    BattleUtility::AddGenkiCount(3);
    EXPECT_TRUE(BattleUtility::IsAtGenki());
}

// Group numbers here run from 2 for MONSTERS1 to 4 for MONSTERS3. Group 2 is empty, group 3 lives
// at places 2 and 4 with a dead monster at 0, and group 4 lives at place 1.
TEST_F(CommandRecord, LivingTargetsAndDefaultGroups) {
    PartyAIBattle battle;
    battle.Add(GROUP_ID::MONSTERS2, 0, 0);  // dead
    battle.Add(GROUP_ID::MONSTERS2, 2, 5);
    battle.Add(GROUP_ID::MONSTERS3, 1, 5);
    battle.Add(GROUP_ID::MONSTERS2, 4, 5);

    // The lowest group with a living monster wins, so the empty group 2 is passed over.
    EXPECT_EQ(BattleUtility::GetShortestGroupId(), 3);
    EXPECT_EQ(BattleUtility::GetShortestGroupListId(3), 2);
    EXPECT_EQ(BattleUtility::GetNthGroupListId(3, 0), BattleUtility::GetShortestGroupListId(3));
    // The index counts living monsters, not places: 0 gives place 2, 1 gives place 4, and 2 runs
    // past the end and gives -1.
    EXPECT_EQ(BattleUtility::GetNthGroupListId(3, 1), 4);
    EXPECT_EQ(BattleUtility::GetNthGroupListId(3, 2), -1);
    EXPECT_EQ(BattleUtility::GetShortestGroupListId(2), -1);

    const auto range = [](TARGET_RANGE r) { return static_cast<int>(r); };
    EXPECT_FALSE(BattleUtility::IsLivingTargetMonster(3, 0, range(TARGET_RANGE::ONE)));
    EXPECT_TRUE(BattleUtility::IsLivingTargetMonster(3, 2, range(TARGET_RANGE::ONE)));
    EXPECT_TRUE(BattleUtility::IsLivingTargetMonster(2, -1, range(TARGET_RANGE::ALL))) << "whatever group";
    // A group range ignores the list but needs someone alive in the named group, and group 2 has
    // nobody.
    EXPECT_FALSE(BattleUtility::IsLivingTargetMonster(2, -1, range(TARGET_RANGE::GROUP)));
    EXPECT_TRUE(BattleUtility::IsLivingTargetMonster(4, -1, range(TARGET_RANGE::GROUP_OMIT_SELF)));
    EXPECT_TRUE(BattleUtility::IsLivingTargetMonster(4, -1, 0x100 | range(TARGET_RANGE::GROUP))) << "low 8 bits";
    // The monster at group 4, place 1 is alive, so the false result comes from the range alone;
    // the same holds for the value 6 below.
    EXPECT_FALSE(BattleUtility::IsLivingTargetMonster(4, 1, range(TARGET_RANGE::NONE)));
    EXPECT_FALSE(BattleUtility::IsLivingTargetMonster(4, 1, 6));
}

// Adds what the texts depend on: the language, the common messages, the monster tables and the
// displayed name of one kind of monster.
class ActionTexts : public CommandRecord {
protected:
    ActionTexts() {
        // The language is chosen before the messages are loaded, and the name is fetched last,
        // once the tables are in place.
        lang_func::SetLanguageCode(LANG_USA, false);
        kx_menu::KXCommandLoad(nullptr, 196, 11, 208);  // the common messages
        file::ChangeDir("bin_ext/");
        kx_battle_data::btlMonsterParam().Load(FileBytePtr());
        kx_battle::monsterAI().Load(FileBytePtr(), kx_battle_data::btlMonsterParam());
        file::ChangeDir();
        btl_mess::GetBtlCharaName(kMonster, name, 1);
        // Changes name in place, giving the form in which the texts compared below contain it.
        message::CapSyori(name);
    }
    // Places a living monster of the one known kind. sub_id selects the letter after its name, so
    // 2 shows as B; the returned reference is the battle's own entry.
    BTL_CHARA_INFO& Monster(GROUP_ID group, int place, int sub_id) {
        BTL_CHARA_INFO& m = battle.Add(group, place, 5);
        m.unit_id = m.first_unit_id = kMonster;
        m.monster_sub_id = static_cast<int16_t>(sub_id);
        return m;
    }

    static constexpr int kMonster = 101;  // the Downs' first monster
    PartyAIBattle battle;
    std::u16string name;
};

TEST_F(ActionTexts, TargetsAreNamedWithTheirLetterOrTheirCount) {
    // An empty name would let later comparisons succeed without showing that a name was found.
    ASSERT_FALSE(name.empty());
    Monster(GROUP_ID::MONSTERS1, 0, 1);
    Monster(GROUP_ID::MONSTERS1, 1, 2);
    for (int place = 0; place < 3; ++place) Monster(GROUP_ID::MONSTERS2, place, 0);

    // Group 2, place 1 holds the monster made with sub_id 2, hence the B in the text.
    process().DecideMonster(0, C::Attack, 75, 2, 1);
    process().MakeSetText(0, record(0, Stage::Inputing), true);
    EXPECT_EQ(process().GetRecordAction(0), u"Attack\u25B6" + name + u" B");
    EXPECT_EQ(BattleMenuProcess::GetTargetMonsterName(static_cast<int>(TARGET_RANGE::GROUP), 3, -1),
              name + u" \u00D73");
    // The range ALL takes precedence over the group passed, so neither name nor count appears.
    EXPECT_EQ(BattleMenuProcess::GetTargetMonsterName(static_cast<int>(TARGET_RANGE::ALL), 3, -1), u"everyone");
    // Clearing alive on two of the three changes the count at once, leaving one monster.
    kx_battle::btlChrMan().GetCharaInfoPtrGroupList(3, 2)->alive = false;
    kx_battle::btlChrMan().GetCharaInfoPtrGroupList(3, 1)->alive = false;
    EXPECT_EQ(BattleMenuProcess::GetMonsterGroupName(3, true), name) << "no count for the last one";

    // A carried-over target that is gone is named by nothing.
    EXPECT_EQ(BattleMenuProcess::GetMonsterName(5, 3, true), u"");
    EXPECT_EQ(BattleMenuProcess::GetMonsterGroupName(5, true), u"");

    // For an action on the own side, the target's list number is a party order, so 1 names the
    // second member. With an unknown direction the whole text is empty, including the action's
    // name.
    ACTION_DATA heal;
    heal.direction = TARGET_DIR::SIDE;
    heal.range = TARGET_RANGE::ONE;
    BattlePlayerCommand target;
    target.targetGroupId = 0;
    target.targetGroupListId = 1;
    EXPECT_EQ(BattleMenuProcess::GetTargetText(target, u"Mend", &heal),
              u"Mend\u25B6" + GUIUtility::GetNameByOrder(1).value_or(u"?"));
    heal.range = TARGET_RANGE::ALL;
    EXPECT_EQ(BattleMenuProcess::GetTargetText(target, u"Mend", &heal), u"Mend\u25B6everyone");
    heal.direction = static_cast<TARGET_DIR>(5);
    EXPECT_EQ(BattleMenuProcess::GetTargetText(target, u"Mend", &heal), u"");

    // The call of the monster team names the team that comes.
    kx_main::SaveData().MonsterTeam.SetTeamName(1, u"Downs Runners");
    // Must be the number under which the team name was stored, since the text is looked up through
    // the team being called.
    battle_cmd::KXCmdBattleMan().NowCallingTeam(1);
    process().DecideMonster(2, C::Ability, 269, -1, -1);
    process().MakeSetText(2, record(2, Stage::Inputing), true);
    EXPECT_EQ(process().GetRecordAction(2), MsgUtility::GetActionName(269).value_or(u"") + u"\u25B6Downs Runners");

    // A tactic shows only its name.
    process().MakeSetText(1, record(1, Stage::NotSet), true);
    // Order 1 has the tactic LIFE, number 3. If the message were missing, the question mark would
    // make the check fail instead of comparing two empty texts.
    EXPECT_EQ(process().GetRecordAction(1), MsgUtility::GetBattleTacticsString(3).value_or(u"?"));
}

// A command is compared with the one committed for the previous turn: a difference turns the label
// green, no difference turns it white.
TEST_F(ActionTexts, ALabelTurnsGreenWhenTheCommandChanged) {
    Monster(GROUP_ID::MONSTERS1, 0, 1);
    Monster(GROUP_ID::MONSTERS1, 1, 2);
    std::vector<Link<engine::UILabel>> labels;
    for (int order = 0; order < 4; ++order) labels.push_back(engine::Object::Create("label")->Add<engine::UILabel>());
    // The labels are filled as soon as they are handed over, and MakeSetText updates them from
    // then on.
    process().SetActionTextUILabel(nullptr, labels);
    EXPECT_EQ(labels[1]->text(), process().GetRecordAction(1));

    process().DecideMonster(0, C::Spell, 31, 2, 0);
    process().DecideMonster(1, C::Guard, 0, -1, -1);
    process().CopyInputingToDecide();
    // Stores the decided spell and guard as the previous commands, the baseline for the
    // comparisons below.
    process().CommitPrevCommandData();

    // A copy, so moving its target leaves the decided record intact, and drawing that record again
    // later brings back white.
    BattlePlayerCommand spell = process().GetDecideMoves(0);
    EXPECT_FALSE(process().IsChangeCommandFromPrev(0, spell));
    spell.targetGroupListId = 1;
    EXPECT_TRUE(process().IsChangeCommandFromPrev(0, spell)) << "only the target changed";
    process().MakeSetText(0, spell, true);
    EXPECT_EQ(labels[0]->color, (Color{0.0f, 1.0f, 0.0f, 1.0f}));
    process().MakeSetText(0, process().GetDecideMoves(0), true);
    EXPECT_EQ(labels[0]->color, engine::kWhite);

    BattlePlayerCommand guard = process().GetDecideMoves(1);
    // Changing the group of a Guard must not count as a change, or a defence could turn green over
    // a meaningless value.
    guard.targetGroupId = 3;
    EXPECT_FALSE(process().IsChangeCommandFromPrev(1, guard)) << "a defence has no target";

    labels[2]->color = Color{1.0f, 0.0f, 0.0f, 1.0f};
    process().DecideMonster(2, C::Store, 0, -1, -1);
    // False as the last argument marks the member as unable to act: the text is still replaced,
    // but the red set above is left alone.
    process().MakeSetText(2, record(2, Stage::Inputing), false);
    EXPECT_EQ(labels[2]->color, (Color{1.0f, 0.0f, 0.0f, 1.0f})) << "a member who cannot act keeps its colour";
    EXPECT_EQ(labels[2]->text(), u"Psych up");

    // A new round shows each member's proposal.
    labels[3]->set_text(u"stale");
    // Starting the turn rewrites all four labels, so the stale text gives way to tactic 4, the
    // NOSPELL that order 3 brought from the field.
    process().SetNextTurn();
    for (int order = 0; order < 4; ++order) EXPECT_EQ(labels[order]->text(), process().GetRecordAction(order));
    EXPECT_EQ(labels[3]->text(), MsgUtility::GetBattleTacticsString(4).value_or(u"?"));
}

}  // namespace
}  // namespace kx::test
