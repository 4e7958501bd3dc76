/*
 * Runs villager and party-talk script commands against a map scene with one villager record, and
 * checks what they leave behind, the value they answer or the message they throw. The fixture ties
 * the shared script runner to its own scene and enters the record, so each test starts from the
 * same villager. Commands run for their effect go straight to ScriptFunc::EXT_FUNC, and those with
 * an answer go through test::CommandResult. Refusals arrive as ScriptAssertException, matched by
 * the end of the text.
 */
#include <gmock/gmock.h>

#include "app/scene/kx_scene.hpp"
#include "field/chara/villager/villager_manager.hpp"
#include "script/event_script.hpp"
#include "script/script_ext_function_table.hpp"
#include "script/script_func.hpp"
#include "support/event_commands.hpp"
#include "support/map_scene.hpp"

namespace kx {
namespace {

using Code = ScriptExtFunctionTable;
using testing::EndsWith;
using testing::ThrowsMessage;

/// A villager of unique id 500 in character slot 70, whose model is not built yet.
class VillagerCommands : public testing::Test, public test::MapScene {
protected:
    // The runner is reached through a static call and not owned by the fixture, so its scene and
    // stack ids are set anew for each test.
    VillagerCommands() {
        ScriptFunc::Runner().SetScene(scene);
        ScriptFunc::Runner().mEvInfo().stack_id.fill(-1);
        scene.GetVillagerMan().AssignMemory();
        villager = scene.GetVillagerMan().EntryVillager();
        // The two keys differ on purpose: a command given 500 finds the record by unique id, one
        // given 70 by slot.
        villager->vls_unique_id = 500;
        villager->vls_chara_id = 70;
    }

    CVillagerManager::Villager villager;
};

TEST_F(VillagerCommands, SettingsForAModelNotYetBuiltWaitInTheRecord) {
    ScriptFunc::EXT_FUNC(Code::TALK_ENABLE_NPC, {70, 1});
    // The record does not keep the raw argument: 1 is stored as 5.
    EXPECT_EQ(villager->talk_enable, 5);
    ScriptFunc::EXT_FUNC(Code::NPCCOL_SET, {500, 1.0f, 2.0f, 3.0f, 10.0f, 20.0f, 30.0f});
    // The size comes from the last three numbers; the first three, 1, 2 and 3, are not looked at
    // here.
    EXPECT_EQ(villager->colsiz, Vec3(10, 20, 30));
    EXPECT_EQ(std::pair(villager->colj_enable, villager->colj_flagenable), std::pair(1, 1));
    // Switching off stores -1, which stays distinct from the 0 that a negative size leaves below.
    ScriptFunc::EXT_FUNC(Code::NPCCOL_ENABLE, {500, 0});
    EXPECT_EQ(villager->colj_flagenable, -1);
    // A first size of -1 clears both fields to 0, replacing the -1 just stored.
    ScriptFunc::EXT_FUNC(Code::NPCCOL_SET, {500, 0.0f, 0.0f, 0.0f, -1.0f, 0.0f, 0.0f});
    EXPECT_EQ(std::pair(villager->colj_enable, villager->colj_flagenable), std::pair(0, 0));

    // Once the record counts as built, the call that was stored above is refused instead.
    villager->build_state = true;
    EXPECT_THAT(
        [] {
            ScriptFunc::EXT_FUNC(Code::TALK_ENABLE_NPC, {70, 1});
        },
        ThrowsMessage<ScriptAssertException>(EndsWith("_TALK_ENABLE_NPC: No case")));
    EXPECT_EQ(test::CommandResult(Code::TALK_ENABLE_NPC, {71, 1}), 0) << "nobody in that slot";
}

TEST_F(VillagerCommands, RecordsAnswerByUniqueIdAndSlot) {
    villager->spt_progno = 3;
    villager->model_no = 12;
    EXPECT_EQ(test::CommandResult(Code::GET_VILL_CHARAID, {500}), 70);
    // Both lookups answer with the slot, 70, and not with the unique id.
    EXPECT_EQ(test::CommandResult(Code::GET_VILL_UNIQUE, {500}), 70);
    EXPECT_EQ(test::CommandResult(Code::GET_VILL_CHARAID, {501}), -1);
    EXPECT_EQ(test::CommandResult(Code::GET_VILL_PROG_NO, {500}), 3);
    EXPECT_EQ(test::CommandResult(Code::GET_VILL_PROG_NO, {501}), -1);
    EXPECT_EQ(test::CommandResult(Code::GET_VILL_MODEL, {500}), 12);
    EXPECT_EQ(test::CommandResult(Code::IS_EXIST_VILL_CHAR, {70}), 1);
    // This takes the slot and wipes the unique id, so it has to follow the lookups by 500.
    ScriptFunc::EXT_FUNC(Code::INIT_VILL, {70});
    EXPECT_EQ(villager->vls_unique_id, -1);

    ScriptFunc::EXT_FUNC(Code::SET_PARTY_NPCID, {7});
    // The second id is not added: 7 stays first and the count stays 1.
    ScriptFunc::EXT_FUNC(Code::SET_PARTY_NPCID, {8});
    EXPECT_EQ(std::pair(scene.GetPartyNPCID(0), scene.GetPartyNPCNum()), std::pair(7, 1));
    // 99 was never set, yet the count still drops to 0, so the argument does not have to match the
    // member.
    ScriptFunc::EXT_FUNC(Code::DELETE_PARTY_NPCID, {99});
    EXPECT_EQ(scene.GetPartyNPCNum(), 0);
}

TEST_F(VillagerCommands, PartyTalkKeepsItsCountsOutlineAndInterruption) {
    // A first argument of 0 writes and 1 reads: 4 goes in at index 2 and comes back from there,
    // while index 6 answers -1.
    ScriptFunc::EXT_FUNC(Code::PTT_TALK_COUNT, {0, 2, 4});
    EXPECT_EQ(test::CommandResult(Code::PTT_TALK_COUNT, {1, 2}), 4);
    EXPECT_EQ(test::CommandResult(Code::PTT_TALK_COUNT, {1, 6}), -1);
    // Any reading gives a plain flag here: 3 is written and 1 comes back.
    ScriptFunc::EXT_FUNC(Code::PTT_OUTLINE_FLAG, {0, 3});
    EXPECT_EQ(test::CommandResult(Code::PTT_OUTLINE_FLAG, {1}), 1);
    ScriptFunc::EXT_FUNC(Code::PTT_INTERRUPT_CODE, {0, 77, 1});
    EXPECT_EQ(test::CommandResult(Code::PTT_INTERRUPT_CODE, {1}), 77);
    ScriptFunc::EXT_FUNC(Code::PTT_INTERRUPT_CODE, {0, 78, 9});
    EXPECT_EQ(test::CommandResult(Code::PTT_INTERRUPT_CODE, {1}), 77) << "an unknown kind of interruption";
    // Kind 0 clears the code, so the answer is -1 and neither 79 nor the earlier 77.
    ScriptFunc::EXT_FUNC(Code::PTT_INTERRUPT_CODE, {0, 79, 0});
    EXPECT_EQ(test::CommandResult(Code::PTT_INTERRUPT_CODE, {1}), -1);
    EXPECT_EQ(test::CommandResult(Code::PARTY_TALK_FUNC, {1}), -99) << "nothing written";
}

TEST_F(VillagerCommands, WrongArgumentsStopTheScriptWithTheReason) {
    // The text begins at the command's name, so each case pins down which command refused and,
    // where the message carries it, the offending value.
    const auto fails = [](int code, std::initializer_list<ScriptStack::Value> arguments, std::string text) {
        EXPECT_THAT([&] { ScriptFunc::EXT_FUNC(code, arguments); },
                    ThrowsMessage<ScriptAssertException>(EndsWith(text)));
    };
    fails(Code::PAUSE_VILLAGE_LOAD, {1, 2}, "_PAUSE_VILLAGE_LOAD:Invalid arg num[2]");
    fails(Code::INIT_VILL, {71}, "_INIT_VILL: GetVillagerInfoCharaID( unique_id) fail unique_id=71");
    // 500 is a known villager, so it is the number of arguments that is refused here, not the id.
    fails(Code::GET_VILL_PROG_NO, {500}, "_GET_VILL_PROG_NO: argc error");
    fails(Code::GET_VILL_MESSAGE_SE, {500, 0, 0}, "_GET_VILL_MESSAGE_SE: argc=3");
    fails(Code::GET_VILL_MODEL, {9}, "_GET_VILL_MODEL: GetVillagerInfoUniqueID() fail unique_id=9");
    fails(Code::EVCHR_NOTICE_MODE, {10, 0}, "_EVCHR_NOTICE_MODE: Invalid chara id[10]");
    fails(Code::EVCHR_NOTICE_MODE, {128, 0}, "_EVCHR_NOTICE_MODE: Invalid chara id[128]");
    fails(Code::GET_TALK_MES_CODE, {0, 0, 0, 0}, "_GET_TALK_MES_CODE:Invalid arg num[4]");
    fails(Code::TALK_COUNT, {1, 0}, "_TALK_COUNT:Not a villager script");
    // Modes 0 and 1 write and read; 2 is the first value past them.
    fails(Code::PTT_TALK_COUNT, {2, 0}, "_PTT_TALK_COUNT: wrong mode=2");
    fails(Code::LOAD_BOOK_MANAGER, {3, "a.cfg", ""}, "_LOAD_BOOK_MANAGER: GetStack() fail");
    fails(Code::SET_TALK_MODE, {}, "_SET_TALK_MODE: not availe console file");
}

}  // namespace
}  // namespace kx
