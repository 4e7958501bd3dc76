// Every name and number by which the battle's own programs reach something resolves: the commands of the battle camera
// script and of the battle script are commands of their interpreter, and the programmes that the game, the motion
// instructions and the motion parameters start are there; every step of the motion instructions has a player; every
// action script compiles with the functions that its interpreter binds; and every link of the party-AI flows leads to
// a flow record, an action-select record or a calculation of the file, whose items are operators and sentences that
// the calculator knows. The game passes over what it cannot find without a word: a camera that stays put, a step that
// does nothing, an effect that never comes.
#include <gmock/gmock.h>

#include "battle/action/script/btl_actspt.hpp"
#include "battle/action/script/kx_action_effect.hpp"
#include "battle/ai/action_list.hpp"
#include "battle/ai/monster_ai.hpp"
#include "battle/ai/player_ai_calc_stack.hpp"
#include "battle/core/bic_command.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/monster_id.hpp"
#include "battle/core/monster_param.hpp"
#include "battle/core/playerai_data.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/present/btl_motion_info.hpp"
#include "battle/present/btl_motion_param.hpp"
#include "battle/present/btl_script2.hpp"
#include "battle/present/btl_script2_table.hpp"
#include "data/script_flow.hpp"
#include "debug/battle_debug.hpp"
#include "engine/host/files.hpp"
#include "port/file.hpp"
#include "port/mg_memory.hpp"
#include "port/pack_file.hpp"
#include "port/script_interpreter.hpp"
#include "port/tag_args.hpp"
#include "save/itemdata.hpp"
#include "save/party_def.hpp"
#include "script/script_cmd.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

using test::ScriptFlow;

ScriptCmd Read(std::span<const uint8_t> bytes) {
    ScriptCmd script;
    script.Initial(bytes);
    return script;
}

bool HasProgramme(const ScriptCmd& script, int programme) {
    return std::ranges::find(script.mTable(), programme, &RS_PROG_TABLE::prog_no) != script.mTable().end();
}

/// Every command that the script runs is one that the battle's interpreter has a function for.
void CheckCommands(const std::string& where, const ScriptCmd& script, std::vector<std::string>& faults) {
    static const std::vector<FUNCCONVTABLE> rows = btl_script2::ScriptTable().GetConvTable();
    const ScriptFlow flow(script);
    for (const std::string& fault : flow.faults()) faults.push_back(fmt::format("{}: {}", where, fault));
    std::set<std::pair<std::string, int>> seen;
    for (const test::Call& command : flow.commands()) {
        const auto row = std::ranges::find(rows, command.target, &FUNCCONVTABLE::num);
        if (row != rows.end() && row->func) continue;
        const std::string at = flow.Where(command.function);
        if (seen.emplace(at, command.target).second)
            faults.push_back(fmt::format("{}: {}: no battle command {}", where, at, command.target));
    }
}

/// The motion instruction blocks of the game: the default and party blocks, and those of the units' packs.
std::vector<std::pair<std::string, BTL_MOTION_INFO>> MotionBlocks(std::vector<std::string>& faults) {
    std::vector<std::pair<std::string, BTL_MOTION_INFO>> blocks;
    std::vector<std::string> packs = {"bin/def_motinfo2_us.pak", "bin/def_motinfo2_jp.pak"};
    for (const std::string& name : engine::files::List("chara")) {
        if (name.ends_with(".chr")) packs.push_back("chara/" + name);
    }
    for (const std::string& path : packs) {
        const FileBytePtr pack = file::LoadFile2(path);
        if (!pack) continue;
        for (const file::pakinfo& member : file::GetPackFileInfo(pack)) {
            if (!member.name.starts_with("motinfo") && member.name != "def_motinfo.bin") continue;
            BytePtr p = member.addr;
            BTL_MOTION_INFO block;
            if (!block.Load(p)) {
                faults.push_back(fmt::format("{}:{}: the block cannot be read", path, member.name));
                continue;
            }
            blocks.emplace_back(path + ":" + member.name, std::move(block));
        }
    }
    return blocks;
}

bool HasPlayer(int step) {
    using namespace btl_playseqfunc;
    return engine::HasIndex(btl_play_seq_start, step) &&
           (btl_play_seq_start[static_cast<size_t>(step)] || btl_play_seq_run[static_cast<size_t>(step)] ||
            btl_preload_seq_start[static_cast<size_t>(step)] || btl_postload_seq_start[static_cast<size_t>(step)]);
}

std::optional<int> FirstInt(const BIC_CODE& code) {
    if (!code.arg || code.arg->empty()) return std::nullopt;
    const BIC_ARG& arg = code.arg->front();
    if (arg.type != 0 || arg.offset < 8 || arg.dat.isNull()) return std::nullopt;
    return arg.dat.PeekInt32();
}

/// The faults of the battle scripts; `started` receives the camera programmes that something starts.
std::vector<std::string> BattleScriptFaults(std::map<int, std::string>& started) {
    std::vector<std::string> faults;
    const FileBytePtr cameraFile = file::LoadFile2(btl_script2::kCameraScriptPath);
    if (!cameraFile) return {fmt::format("{}: cannot be read", btl_script2::kCameraScriptPath)};
    const ScriptCmd camera = Read(cameraFile.Span(cameraFile.filesize));
    CheckCommands(std::string(btl_script2::kCameraScriptPath), camera, faults);

    const FileBytePtr pack = file::LoadFile2("chara/battle.pac");
    int size = 0;
    const FileBytePtr scriptFile = file::GetPackFile(pack, btl_script2::BTL_SCRIPT_FILENAME, size);
    if (!scriptFile) return {fmt::format("chara/battle.pac:{}: cannot be read", btl_script2::BTL_SCRIPT_FILENAME)};
    const ScriptCmd script = Read(scriptFile.Span(size));
    const std::string scriptPath = fmt::format("chara/battle.pac:{}", btl_script2::BTL_SCRIPT_FILENAME);
    CheckCommands(scriptPath, script, faults);
    // The action of every visual command is shown by this programme.
    if (!HasProgramme(script, 100)) faults.push_back(scriptPath + ": no programme 100");

    // What the battle itself starts: a monster's death (1), command input (10, and 11 or 71 as it begins), the victory
    // (13, after 32), the camera's return to its objects (19), a drawn battle (22) and the entry into battle (70).
    for (const int programme : {1, 10, 11, 13, 19, 22, 32, 70, 71}) started.emplace(programme, "the battle");
    for (const auto& [where, block] : MotionBlocks(faults)) {
        for (const BIC_COMMAND& command : block.command) {
            for (const BIC_CODE& code : command.code) {
                if (!HasPlayer(code.code)) {
                    faults.push_back(fmt::format("{}: action {}: no play step {}", where, command.id, code.code));
                } else if (code.code == BPS_CAMERA) {
                    if (const auto programme = FirstInt(code))
                        started.emplace(*programme, fmt::format("{}, action {}", where, command.id));
                }
            }
        }
    }
    CBattleMotionParam parameters;
    if (parameters.LoadBytes(file::LoadFile2("bin/btl_motion_8.bin"), "bin/btl_motion_8.bin")) {
        for (const BTL_MOTION_PARAM& unit : parameters.m_buf.data_tbl) {
            if (unit.GetDeadCameraID() > 0)
                started.emplace(unit.GetDeadCameraID(), fmt::format("the death of unit {}", unit.chr_id));
        }
    }
    for (const auto& [programme, by] : started) {
        if (!HasProgramme(camera, programme))
            faults.push_back(
                fmt::format("{}: no programme {}, which {} starts", btl_script2::kCameraScriptPath, programme, by));
    }
    return faults;
}

TEST(BattleReferences, TheBattleScriptsRunOnlyBattleCommandsAndHaveEveryProgrammeThatIsStarted) {
    test::TestEngine test;
    std::map<int, std::string> started;
    EXPECT_THAT(BattleScriptFaults(started), testing::IsEmpty());
    EXPECT_GT(started.size(), 10u) << "programmes started";
}

TEST(BattleReferences, AFieldScriptAsTheCameraScriptHasForeignCommandsAndLacksTheBattlesProgrammes) {
    test::TestEngine test;
    const FileBytePtr town = file::LoadFile2("map/m01/m01.stb");
    ASSERT_TRUE(town);
    test.WriteFile(btl_script2::kCameraScriptPath, town.Span(town.filesize));
    std::map<int, std::string> started;
    using testing::HasSubstr;
    EXPECT_THAT(BattleScriptFaults(started),
                testing::AllOf(testing::Contains(HasSubstr(": no battle command ")),
                               testing::Contains(testing::EndsWith(": no programme 10, which the battle starts"))));
}

/// The tags of each action-script table whose arguments are programs.
struct ScriptTable {
    const char* path;
    std::vector<const char*> programs;
};

const ScriptTable kActionScripts[] = {
    {"bin_ext/actinfo_2.txt", {"JUDGMENT", "SUCCESS", "FAILURE", "ACTOR_EFFECT", "ADD_ACTION"}},
    {"bin_ext/wepinfo.txt", {"DAMAGE", "DMG_CONST", "SASERU", "MAE_SASERU", "OMAKE", "MP_HEAL", "HP_HEAL"}},
    {"bin_ext/arminfo.txt", {"DAMAGE", "COUNTER", "SPELLDEF", "ADD"}},
};

/// The faults of compiling one program: a mistake of its text, or a call of a function that nothing binds.
std::optional<std::string> CompileFault(std::string_view text, mgCStack& stack) {
    bact::Lex& compiler = btl_actspt::state().Compiler;
    BattleDebug::TakeErrors();
    btl_actspt::bactSptCompileStart();
    kx_action_effect::compile_str(engine::ToUtf16(text), stack);
    btl_actspt::bactSptCompileEnd();
    // The compiler only logs a mistake, and keeps the program up to it.
    if (const auto logged = BattleDebug::TakeErrors(); !logged.empty() || compiler.compile_error)
        return fmt::format("does not compile: {}", fmt::join(logged, "; "));
    const auto bound = btl_actspt::call_info();
    for (const vmcode_t& code : compiler.Code()) {
        if (code.code != CODE::_EXT_CALL) continue;
        const bool found = std::ranges::any_of(
            bound, [&](const EXT_CALL_INFO& f) { return f.m_call_no == code.b_i && f.m_call_func; });
        if (!found) return fmt::format("calls function {}, which nothing binds", code.b_i);
    }
    return std::nullopt;
}

/// The faults of the three tables; `programs` counts the programs compiled.
std::vector<std::string> ActionScriptFaults(int& programs) {
    std::vector<std::string> faults;
    for (const ScriptTable& table : kActionScripts) {
        const FileBytePtr file = file::LoadFile2(table.path);
        if (!file) {
            faults.push_back(fmt::format("{}: cannot be read", table.path));
            continue;
        }
        mgCStack stack;
        stack.SetBuffer(4096);
        std::vector<SPI_TAG_PARAM> tags;
        for (const char* tag : table.programs) {
            tags.push_back({tag, [&, tag](SPI_STACK s) {
                                const std::string text = TagArgs(std::move(s)).Text(0);
                                ++programs;
                                stack.Clear();
                                if (const auto fault = CompileFault(text, stack))
                                    faults.push_back(fmt::format("{}: {} \"{}\" {}", table.path, tag, text, *fault));
                            }});
        }
        CScriptInterpreter::Analysis(file, tags);
    }
    return faults;
}

TEST(BattleReferences, EveryActionScriptCompilesWithTheFunctionsOfItsInterpreter) {
    test::TestEngine test;
    int programs = 0;
    EXPECT_THAT(ActionScriptFaults(programs), testing::IsEmpty());
    EXPECT_GT(programs, 4) << "programs compiled";
}

TEST(BattleReferences, AnActionScriptWithAnUnknownWordIsFound) {
    test::TestEngine test;
    test.WriteFile("bin_ext/wepinfo.txt",
                   "WEAPON_EFFECT_NUM 1;\nWEAPON_EFFECT 1;\nDAMAGE \"nowhere(1);\";\nWEAPON_EFFECT_END;\n");
    int programs = 0;
    EXPECT_THAT(
        ActionScriptFaults(programs),
        testing::ElementsAre(testing::StartsWith("bin_ext/wepinfo.txt: DAMAGE \"nowhere(1);\" does not compile: ")));
}

/// The faults of the party-AI file of the data.
std::vector<std::string> PartyAIFaults() {
    const FileBytePtr bytes = file::LoadFile2(playerai_data::AI_FILE_NAME);
    if (!bytes || playerai_data::LoadAIFile2(bytes, 0, bytes.filesize, playerai_data::AI_FILE_NAME) != 1)
        return {fmt::format("{}: cannot be read", playerai_data::AI_FILE_NAME)};
    const CPlayerAIFileHeader& file = *playerai_data::PlayerAIFile().file;
    std::vector<std::string> faults;
    const auto fault = [&faults](int index, std::string_view what) {
        faults.push_back(fmt::format("{}: flow record {}: {}", playerai_data::AI_FILE_NAME, index, what));
    };
    // The last tactic follows orders and has no flow.
    for (int tactic = 0; tactic < static_cast<int>(PLAYER_AI_TYPE::NULL_); ++tactic) {
        if (!file.GetFlow(tactic))
            faults.push_back(fmt::format("{}: tactic {} has no flow", playerai_data::AI_FILE_NAME, tactic));
    }
    const auto flows = file.GetFlowTop();
    for (int index = 0; index < engine::Count(flows); ++index) {
        const CPlayerAIFlow& flow = flows[static_cast<size_t>(index)];
        if (flow.progress <= 0) continue;  // the end of a walk
        for (const int next : {flow.next_true, flow.next_false}) {
            if (next >= 1 && !file.GetFlowAt(next)) fault(index, fmt::format("no flow record {}", next));
        }
        if (flow.calc_judge >= 1 && !file.GetCalc(flow.calc_judge))
            fault(index, fmt::format("no judge calculation {}", flow.calc_judge));
        const bool offers = flow.progress == CCalcStack::KX_PLAYERAI_PROGRESS_ACTION ||
                            flow.progress == CCalcStack::KX_PLAYERAI_PROGRESS_ADDLIST;
        if (offers && !file.GetPlayerAIAction(flow.action))
            fault(index, fmt::format("no action-select record {}", flow.action));
        if (offers && !file.GetCalc(flow.calc_score))
            fault(index, fmt::format("no score calculation {}", flow.calc_score));
    }
    const auto& calcs = file.PlayerAICalcList.playerAICalc;
    for (int id = 0; id < engine::Count(calcs); ++id) {
        for (const VARIANT_DATA& item : calcs[static_cast<size_t>(id)].data) {
            const int code = item.GetID();
            const bool known = [&] {
                switch (item.GetType()) {
                    case AI_DATA_TYPE::INT:
                    case AI_DATA_TYPE::FLOAT:
                    case AI_DATA_TYPE::FUNCTION: return true;
                    case AI_DATA_TYPE::OPERATOR:
                        return code >= AI_DATA_OPERATOR::ADD && code <= AI_DATA_OPERATOR::PERCENT;
                    case AI_DATA_TYPE::SENTENCE:
                        return code >= AI_DATA_SENTENCE::NONE &&  // NONE ends a sentence
                               code <= AI_DATA_SENTENCE::TARGET;
                    default: return false;
                }
            }();
            if (!known)
                faults.push_back(fmt::format("{}: calculation {}: an item of kind {} and code {} that nothing reads",
                                             playerai_data::AI_FILE_NAME, id, static_cast<int>(item.GetType()), code));
        }
    }
    if (flows.size() < 6u) faults.push_back(fmt::format("{}: too few flow records", playerai_data::AI_FILE_NAME));
    return faults;
}

TEST(BattleReferences, EveryLinkOfThePartyAIFlowsLeadsIntoTheFile) {
    test::TestEngine test;
    EXPECT_THAT(PartyAIFaults(), testing::IsEmpty());
}

TEST(BattleReferences, AFlowThatLeadsOutOfThePartyAIFileIsFound) {
    test::TestEngine test;
    const FileBytePtr file = file::LoadFile2(playerai_data::AI_FILE_NAME);
    ASSERT_TRUE(file);
    std::vector<uint8_t> bytes(file.Span(file.filesize).begin(), file.Span(file.filesize).end());
    // The header's flow table at 44, the first tactic's first record at 52; a record's next_true at 8, next_false 10.
    const auto int32At = [&](int at) {
        return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24;
    };
    const int record = int32At(44) + int32At(52) * CPlayerAIFlow::DATA_BYTES;
    for (const int field : {8, 10}) {
        bytes.at(record + field) = 0xE7;  // 999
        bytes.at(record + field + 1) = 0x03;
    }
    test.WriteFile(playerai_data::AI_FILE_NAME, bytes);
    EXPECT_THAT(PartyAIFaults(), testing::Contains(testing::EndsWith(": no flow record 999")));
}

TEST(BattleReferences, EveryMonsterHasItsModelAndDoesAndDropsOnlyWhatIsThere) {
    test::TestEngine test;
    kx_battle_data::LoadEnemyDataFile(FileBytePtr(BytePtr::New(1 << 20), "", 1 << 20));
    itemdata::LoadItemListFile(FileBytePtr());
    const CMonsterParam& monsters = kx_battle_data::btlMonsterParam();
    const CMonsterID& models = kx_battle_data::btlMonsterID();
    const CMonsterAI& actions = kx_battle::monsterAI();
    std::vector<std::string> faults;
    for (int index = 0; index < monsters.GetMonsterNum(); ++index) {
        const BTL_MONSTER_PARAM& monster = *monsters.GetArrayData(index);
        const std::string who = fmt::format("bin_ext/btl_monster_param_10.bin: monster {}", monster.unique_id);
        const MONSTER_DATA* model = models.GetData(monster.unique_id);
        if (!model) {
            faults.push_back(who + ": no model record in bin/btl_monster_id_6.bin");
        } else if (const std::string pack = "chara/" + model->szCHRFileName; !engine::files::Exists(pack)) {
            faults.push_back(fmt::format("{}: there is no {}", who, pack));
        }
        for (const uint16_t action : monster.aAction) {
            if (action != 0 && !actions.getActionDataPtr(action))
                faults.push_back(fmt::format("{}: no action {}", who, action));
        }
        for (const uint16_t item : monster.aItem) {
            if (item != 0 && !itemdata::GetItemListInfo(item))
                faults.push_back(fmt::format("{}: no item {}", who, item));
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_GE(monsters.GetMonsterNum(), 6) << "monsters";
}

// An action that the default block does not show plays its impacts all at once as its turn begins, and a timed impact
// lands when its frames are up: either way a number pops over a target while the line before still stands. Every
// action of the sample that pops a number (a blow, a skill, a damaging or healing spell, an item that heals) lands
// only when the narration tells what it did, and has struck its last target before its turn ends.
TEST(BattleReferences, EveryActionThatPopsANumberLandsWithTheLineThatTellsIt) {
    test::TestEngine test;
    using namespace action_list;
    constexpr ACTION_LIST_E kNumbered[] = {
        ATTACK,
        ATTACK_2,
        TAIATARI,
        NEMURI_ATTACK,
        HI_IKI,
        TUMETAI_IKI,
        ISHITUBUTE,
        CINDER,
        MIDCINDER,
        SEAR,
        GALE,
        RIME,
        MIDBOLT,
        MEND,
        MIDMEND,
        ROUSE,
        MAJINGIRI,
        KAENGIRI,
        SEKEN_DUKI,
        YAKUSOU,
        // A tension gathered pops its number as well, under whichever step it rose by.
        TENSION_UP_P,
        TENSION_SUPER_UP_P,
        TENSION_SUPER_UP_P_NORMAL,
        TENSION_OVER_UP_P,
        TENSION_UP_M,
    };
    std::vector<std::string> faults;
    const auto blocks = MotionBlocks(faults);
    for (const auto& [where, block] : blocks) {
        if (!where.ends_with(":def_motinfo.bin")) continue;
        for (const ACTION_LIST_E action : kNumbered) {
            const BIC_COMMAND* command = block.Search(action);
            if (!command) {
                faults.push_back(fmt::format("{}: action {} is not shown", where, static_cast<int>(action)));
                continue;
            }
            // The end of a turn reads its lines on by themselves: a target still to be struck then would have its
            // number pop after its line had come up, or under the next.
            bool striking = false;
            for (const BIC_CODE& code : command->code) {
                if (code.code == BPS_IMPACT)
                    faults.push_back(fmt::format("{}: action {} lands on a timer", where, static_cast<int>(action)));
                if (code.code == BPS_IMPACT2) striking = true;
                if (code.code == BPS_WAIT_IMPACT) striking = false;
                if (code.code == BPS_END && striking)
                    faults.push_back(
                        fmt::format("{}: action {} ends while it strikes", where, static_cast<int>(action)));
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_EQ(std::ranges::count_if(blocks, [](const auto& b) { return b.first.ends_with(":def_motinfo.bin"); }), 2);
}

}  // namespace
}  // namespace kx
