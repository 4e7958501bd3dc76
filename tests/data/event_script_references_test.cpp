// Every reference that the game's compiled event and villager scripts make by a constant resolves: the map that a jump
// goes to and the program that starts there, the programs that a save resumes with or that are queued, the field's
// messages that windows show, the music, system sound effects and movies that play, the items that are given or
// counted, the saved flags and counters, and the party talk tables that a map names with every text that their lines
// name. A command runs only when its event comes, and the game then shows a wrong number as an empty window, silence or
// a jump that goes nowhere.
#include <gmock/gmock.h>

#include "data/script_flow.hpp"
#include "data/system_effects.hpp"
#include "engine/host/files.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/world/field_info.hpp"
#include "port/file.hpp"
#include "port/pack_file.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"
#include "script/script_cmd.hpp"
#include "script/script_ext_function_table.hpp"
#include "script/script_func.hpp"
#include "script/spt_def.hpp"
#include "sound/front/kx_sound.hpp"
#include "support/test_engine.hpp"
#include "support/test_scripts.hpp"
#include "text/lang/lang_func.hpp"
#include "text/table/message_manager.hpp"
#include "text/talk/talk_mas_id_manager.hpp"
#include "title/movie/movie_control.hpp"

namespace kx {
namespace {

using Codes = ScriptExtFunctionTable;

using test::Call;
using test::ScriptFlow;
using test::Value;

// Member numbers start at 1, so the talk tables are asked for members 1 to 4.
constexpr int kPartyTalkers = 4;  // Brumo, Tansy, Orvel and Barrow

// Null when the file cannot be loaded. IsFieldMessage then answers false for each number, so a
// missing file shows up as a fault for the messages that the scripts show.
MessageTable FieldMessages() {
    FileBytePtr file;
    if (!lang_func::LoadFile2_Lang("event/fconv.bin", file)) return nullptr;
    return MessageManager::SetBuff(file.PeekBytePtr(file.filesize));
}

/// The game's tables, loaded once, and what each names.
class Names {
public:
    // The static look-ups below hold no table of their own: they ask the game's modules for items,
    // maps and sounds, which these calls load. A Names therefore has to be built before the checks
    // run.
    Names() : m_messages(FieldMessages()), m_systemEffects(test::SystemEffectCount()) {
        itemdata::LoadItemListFile(FileBytePtr());
        kx_mapinfo::kxLoadMapName();
        field_info::LoadWorldBaseInfo();
        kx_sound::LoadSndFileInfo();
    }

    // Two kinds of name pass: those in the list of maps, and those of the open field, which are
    // recognised by their form or table through a second look-up.
    bool IsMap(std::string_view name) const {
        return kx_mapinfo::SearchMapNo(name) >= 0 || kx_mapinfo::CheckFieldMapName(name);
    }
    // A text is handed back as it stands, without a check that such a map exists. A number is
    // translated, and one without a name gives nullopt. Jump tests for both cases.
    std::optional<std::string> Map(const Value& value) const {
        return value.kind == Value::Kind::Text ? std::optional(value.text) : kx_mapinfo::GetMapName(value.number);
    }
    /// Whether the script that the map runs, as the game chooses it, has that program.
    bool MapHasProgram(const std::string& map, int program) {
        // The answer is kept for each pair of map and program, because loading a map's script is
        // the costly part. The first question about "m01" and 999 inserts false, loads the script
        // and overwrites the entry; the next one finds the entry and loads nothing.
        auto [known, added] = m_mapPrograms.try_emplace({map, program});
        if (added) {
            // The order matters: CheckEventProgram takes no map, so it answers for the script that
            // was loaded last.
            kx_mapjump::LoadMapScript(map);
            known->second = ScriptFunc::CheckEventProgram(program);
        }
        return known->second;
    }
    // The null test comes first, so Find is not called without a table.
    bool IsFieldMessage(int number) const { return m_messages && CMsgString::Find(m_messages, number); }
    int systemEffects() const { return m_systemEffects; }
    static bool IsMusic(int number) {
        bool jingle = false;
        // The sound list is searched by bare file name, so the folders are cut from the stream's
        // path. The jingle flag is only an output that the search demands; its value is not used
        // here.
        const std::string file = std::filesystem::path(kx_sound::GetStreamBGMFile(number)).filename();
        return kx_sound::SearchBgmMeData(file, jingle) != nullptr;
    }
    static bool IsMovie(std::string_view name) { return engine::files::Exists(MovieControl::GetMovieName(name)); }
    static bool IsItem(int number) { return itemdata::GetItemListInfo(number) != nullptr; }
    /// What the party talk files of that name lack: the table of lines, its texts, or a text that a line names. The
    /// sample's maps talk in chapters 0 and 1, at time 0.
    static std::optional<std::string> PartyTalkFault(const std::string& name) {
        const std::string base = "event/ptt/" + name;
        FileBytePtr lines, texts;
        // The checks stop at the first fault, so one call reports at most one. Both files must
        // load before their lines can be compared with their texts.
        if (!file::LoadFile2(base + ".cfg", lines)) return fmt::format("there is no {}.cfg", base);
        if (!lang_func::LoadFile2_Lang(base + ".bin", texts)) return fmt::format("there are no texts {}.bin", base);
        const MessageTable table = MessageManager::SetBuff(texts.PeekBytePtr(texts.filesize));
        CTalkMasIdManager talk;
        talk.Load(lines.PeekBytePtr(lines.filesize), lines.filesize);
        for (int member = 1; member <= kPartyTalkers; ++member) {
            for (int chapter = 0; chapter <= 1; ++chapter) {
                // Lines have no stored count here: they are asked for by rising number until the
                // table gives null, which ends this member's chapter and goes on to the next one.
                // A member with no lines at all is therefore no fault.
                for (int count = 0;; ++count) {
                    const MES_CODE* code = talk.pGetMessageCode(member, chapter, 0, count);
                    if (!code) break;
                    // Only a plain number names a text of this table. Codes of other types are
                    // passed over.
                    if (code->type == MES_CODE::CODE_INT && !CMsgString::Find(table, code->code))
                        return fmt::format("{}.bin has no text {} for member {}", base, code->code, member);
                }
            }
        }
        return std::nullopt;
    }

private:
    MessageTable m_messages;
    int m_systemEffects;
    std::map<std::pair<std::string, int>, bool> m_mapPrograms;
};

// Flags are single bits packed in words of 32, while a counter fills a whole entry. With the 2048
// flags that the test below expects, that makes 64 words.
constexpr int kFlags = CKxSaveData::BIT_FLAG_NUM * 32;
constexpr int kCounters = CKxSaveData::SHORT_FALG_NUM;
// The message slots that show the field's messages. The villagers' slot holds the town's talk instead, whose numbers
// come from the talk tables.
constexpr int kFieldMessageSlots[] = {0, 4, 7};
// This number is accepted whatever the count of system effects is.
constexpr int kSilentSystemEffect = 3;

/// The checks of one script. `hasProgram` answers for the script that runs on the map where this one runs.
class ScriptChecker {
public:
    ScriptChecker(std::string where, Names& names, std::function<bool(int)> hasProgram,
                  std::vector<std::string>& faults)
        : m_where(std::move(where)), m_names(names), m_hasProgram(std::move(hasProgram)), m_faults(faults) {}

    // One command can be reached with different arguments, as when a script function passes on
    // what its callers gave it. Each such way is checked as a call of its own, and m_at names the
    // place it comes from.
    void Check(const ScriptCmd& script) {
        const ScriptFlow flow(script);
        for (const std::string& fault : flow.faults()) m_faults.push_back(fmt::format("{}: {}", m_where, fault));
        std::set<std::string> seen;  // one report for what many ways reach alike
        for (const Call& command : flow.commands()) {
            for (const Call& way : flow.Ways(command)) {
                m_at = flow.Where(way.function);
                // The set lives on this function's stack, so Fault may run only while Check does.
                m_seen = &seen;
                CheckCommand(way.target, way.arguments);
            }
        }
    }

    /// How many references were known and looked up.
    int checked() const { return m_checked; }

private:
    /// A known number, counted as checked.
    std::optional<int> Number(const Value& value) {
        // A value that is not known from the script alone gives nullopt. It is neither counted nor
        // reported, so the checks below treat it as passing.
        if (value.Int()) ++m_checked;
        return value.Int();
    }

    const Value& Argument(const std::vector<Value>& arguments, int index) {
        // An argument that the call leaves out reads as this default value instead of reading past
        // the end of the list. It is static because a reference to it is returned.
        static const Value none;
        return engine::HasIndex(arguments, index) ? arguments[index] : none;
    }

    void CheckCommand(int command, const std::vector<Value>& arguments) {
        const auto at = [&](int index) -> const Value& { return Argument(arguments, index); };
        // The code itself counts as one, so a jump with the arguments 0, "m01" and 5 has a count
        // of 4.
        const int count = engine::Count(arguments) + 1;  // as the command counts them, with its code
        switch (command) {
            case Codes::MAP_JUMP:
            case Codes::GOTO_INTERIOR:
            case Codes::GOTO_OUTSIDE:
                // A jump that gives no program, with a count of 3 or less, starts the map at
                // START_EVENT, so that program must exist there too.
                return Jump(command, at(1), count > 3 ? at(2) : Value{Value::Kind::Int, SPT_DEF::START_EVENT});
            case Codes::AUTO_SAVE:
                // Only the form with exactly one argument names a program to resume with.
                if (count == 2) Program(command, at(0), "to resume the saved game with");
                return;
            case Codes::BOOT_EVENT:
            case Codes::BOOT_EVENT_WOLF: return Program(command, at(0), "to queue");
            case Codes::MES_MAKE:
            case Codes::MES_MAKE_ADD: return Message(command, at(0), at(1));
            case Codes::LOAD_BGM:
            case Codes::LOAD_BGM_PACK:
            case Codes::LOAD_BGM_THREAD:
                // An empty optional compares as less than any number, so this one test lets both
                // unknown and negative numbers pass, and the dereference after it is sound.
                if (const auto number = Number(at(0)); number >= 0 && !Names::IsMusic(*number))
                    Fault(command, fmt::format("there is no music {}", *number));
                return;
            case Codes::SYS_SE_PLAY:
                // Unlike music, a negative number is a fault here. With a count of n, the valid
                // numbers are 0 to n - 1.
                if (const auto number = Number(at(0));
                    number && *number != kSilentSystemEffect && (*number < 0 || *number >= m_names.systemEffects()))
                    Fault(command, fmt::format("the system's {} sound effects have no number {}",
                                               m_names.systemEffects(), *number));
                return;
            case Codes::LOAD_MOVIE:
                if (at(1).kind != Value::Kind::Text) return;
                ++m_checked;
                if (!Names::IsMovie(at(1).text))
                    Fault(command, fmt::format("there is no {}", MovieControl::GetMovieName(at(1).text)));
                return;
            case Codes::ADD_ITEM: return Item(command, at(1));
            case Codes::GET_ITEM_NUM:
            case Codes::CHECK_ITEM_SPACE:
                // Only the form with three arguments has its item looked up.
                if (count == 4) Item(command, at(1));
                return;
            case Codes::SET_FLAG:
            case Codes::GET_FLAG: return InRange(command, at(0), kFlags, "flags");
            case Codes::SET_CNT:
            case Codes::GET_CNT: return InRange(command, at(0), kCounters, "counters");
            case Codes::PTT_ACTIVE_FNAME: return PartyTalk(command, at(0));
            default: return;
        }
    }

    // The program is looked up in the script of the map jumped to, not in the one that runs the
    // jump. A jump with both parts known counts as two references; when the map is missing, the
    // program is not looked up, so one mistake gives one fault.
    void Jump(int command, const Value& map, const Value& program) {
        if (!map.IsName()) return;
        ++m_checked;
        const std::optional<std::string> name = m_names.Map(map);
        if (!name || !m_names.IsMap(*name)) {
            return Fault(command, map.kind == Value::Kind::Text ? fmt::format("there is no map \"{}\"", map.text)
                                                                : fmt::format("there is no map {}", map.number));
        }
        if (const auto number = Number(program); number && !m_names.MapHasProgram(*name, *number))
            Fault(command, fmt::format("the script of \"{}\" has no program {}", *name, *number));
    }

    // Zero, negative and unknown numbers name no program to look up and pass. The look-up goes to
    // the map where the script runs, through the function given to the constructor.
    void Program(int command, const Value& program, std::string_view what) {
        if (const auto number = Number(program); number > 0 && !m_hasProgram(*number))
            Fault(command, fmt::format("there is no program {} {}", *number, what));
    }

    // Slot and number must both be known, since the slot decides which table the number belongs
    // to. A number of -1 is skipped. The pair counts as one reference, and only after these
    // filters.
    void Message(int command, const Value& slot, const Value& number) {
        if (!slot.Int() || !number.Int() || *number.Int() == -1) return;
        if (std::ranges::find(kFieldMessageSlots, *slot.Int()) == std::end(kFieldMessageSlots)) return;
        ++m_checked;
        if (!m_names.IsFieldMessage(*number.Int())) Fault(command, fmt::format("no field message {}", number.number));
    }

    void Item(int command, const Value& item) {
        if (const auto number = Number(item); number && !Names::IsItem(*number))
            Fault(command, fmt::format("there is no item {}", *number));
    }

    void PartyTalk(int command, const Value& name) {
        if (name.kind != Value::Kind::Text) return;
        ++m_checked;
        if (const std::optional<std::string> fault = Names::PartyTalkFault(name.text)) Fault(command, *fault);
    }

    // Valid indexes run from 0 to count - 1: with 128 counters, 127 passes while 128 and -1 are
    // faults.
    void InRange(int command, const Value& index, int count, std::string_view what) {
        if (const auto number = Number(index); number && (*number < 0 || *number >= count))
            Fault(command, fmt::format("the saved game has {} {}, not {}", count, what, *number));
    }

    void Fault(int command, std::string_view what) {
        // The conversion table gives the command's name for its number. It is built once, at the
        // first fault, and a number without a row is reported as such.
        static const std::vector<FUNCCONVTABLE> rows = Codes().GetConvTable();
        const auto row = std::ranges::find(rows, command, &FUNCCONVTABLE::num);
        const std::string name = row != rows.end() ? std::string(row->name) : fmt::format("command {}", command);
        std::string fault = fmt::format("{}: {}: {}: {}", m_where, m_at, name, what);
        // The text includes the place, so the same mistake in programs 100 and 101 gives two
        // faults, while two ways within program 100 that read alike give one. The set takes a copy
        // before the text is moved away.
        if (m_seen->insert(fault).second) m_faults.push_back(std::move(fault));
    }

    std::string m_where;
    // Shared by the checkers of all scripts, so that a map's programs looked up for one script are
    // known for the next.
    Names& m_names;
    std::function<bool(int)> m_hasProgram;
    // Owned by the caller, who gathers the faults of many scripts in one list.
    std::vector<std::string>& m_faults;
    std::string m_at;
    std::set<std::string>* m_seen = nullptr;
    int m_checked = 0;
};

ScriptCmd Read(std::span<const uint8_t> bytes) {
    ScriptCmd script;
    script.Initial(bytes);
    return script;
}

// The function refers to the script without copying it, so the script must outlive it and the
// checker that holds it.
std::function<bool(int)> ProgramsOf(const ScriptCmd& script) {
    return [&script](int program) {
        return std::ranges::find(script.mTable(), program, &RS_PROG_TABLE::prog_no) != script.mTable().end();
    };
}

/// Returns how many references it looked up.
int CheckMapScript(const std::string& path, std::span<const uint8_t> bytes, Names& names,
                   std::vector<std::string>& faults) {
    const ScriptCmd script = Read(bytes);
    // Programs to queue or resume with are looked up in this very file's table, while jumps go
    // through Names and load the script of the map they name.
    ScriptChecker check(path, names, ProgramsOf(script), faults);
    check.Check(script);
    return check.checked();
}

/// A town's villagers run their scripts on the town's map, so what they queue or save is the town's.
int CheckVillagerPack(const std::string& path, Names& names, std::vector<std::string>& faults) {
    FileBytePtr pack;
    if (!file::LoadFile2(path, pack)) {
        // An unreadable pack becomes a fault of its own, so the remaining packs are still checked.
        faults.push_back(path + ": cannot be read");
        return 0;
    }
    int checked = 0;
    // The pack's file name is the town's map: "event/villager/script/m01.pac" gives "m01". The
    // function below copies it and borrows only the names.
    const std::string town = std::filesystem::path(path).stem();
    const auto hasProgram = [&names, town](int program) { return names.MapHasProgram(town, program); };
    for (const file::pakinfo& member : file::GetPackFileExt(pack, "stb")) {
        const ScriptCmd script = Read(member.addr.Span(member.size));
        ScriptChecker check(path + ":" + member.name, names, hasProgram, faults);
        check.Check(script);
        checked += check.checked();
    }
    return checked;
}

std::vector<std::string> FilesIn(const std::string& folder, std::string_view extension) {
    std::vector<std::string> found;
    for (const std::string& name : engine::files::List(folder)) {
        const std::string path = folder + "/" + name;
        // Exists answers for files only, so a listed name that it denies is taken for a folder and
        // searched in turn. The extension is compared on files alone.
        if (!engine::files::Exists(path)) {
            std::ranges::move(FilesIn(path, extension), std::back_inserter(found));
        } else if (path.ends_with(extension)) {
            found.push_back(path);
        }
    }
    return found;
}

TEST(EventScriptReferences, EveryScriptOfTheGameNamesOnlyWhatIsThere) {
    test::TestEngine test;
    Names names;
    // The assertions on one known file of each kind guard against a listing that finds nothing,
    // with which the loops below would pass without checking a script.
    const std::vector<std::string> maps = FilesIn("map", ".stb");
    const std::vector<std::string> villagers = FilesIn("event/villager/script", ".pac");
    ASSERT_THAT(maps, testing::Contains("map/m01/m01.stb"));
    ASSERT_THAT(villagers, testing::Contains("event/villager/script/m01.pac"));

    std::vector<std::string> faults;
    // Unknown values pass in silence, so an empty list of faults proves little by itself. The
    // total shows that constants were really found and looked up.
    int checked = 0;
    for (const std::string& path : maps) {
        FileBytePtr bytes;
        ASSERT_TRUE(file::LoadFile2(path, bytes)) << path;
        checked += CheckMapScript(path, bytes.Span(bytes.filesize), names, faults);
    }
    for (const std::string& path : villagers) checked += CheckVillagerPack(path, names, faults);
    EXPECT_THAT(faults, testing::IsEmpty());
    // The open field's table, which the game names itself by the story's progress; the sample's is always the first.
    EXPECT_EQ(Names::PartyTalkFault("pt_field01"), std::nullopt);
    EXPECT_GT(checked, 50) << "references looked up";
}

TEST(EventScriptReferences, EachKindOfReferenceIsCheckedThroughTheScriptsOwnFunctions) {
    test::TestEngine test{"script"};
    Names names;
    std::vector<std::string> faults;
    CheckMapScript("references", test::TestScript("references"), names, faults);
    using testing::EndsWith;
    // The list must match exactly, in whatever order: a fault that goes missing fails the test,
    // and so does an extra one for a reference in the script that does resolve or for a fault
    // reported twice.
    EXPECT_THAT(faults, testing::UnorderedElementsAre(
                            EndsWith("program 100: _MAP_JUMP: there is no map \"nowhere\""),
                            EndsWith("program 100: _MAP_JUMP: the script of \"m01\" has no program 999"),
                            EndsWith("program 100: _GOTO_OUTSIDE: the script of \"d02\" has no program 321"),
                            EndsWith("program 100: _AUTO_SAVE: there is no program 555 to resume the saved game with"),
                            EndsWith("program 100: _MES_MAKE: no field message 999999"),
                            EndsWith("program 101: _MES_MAKE: no field message 999998"),
                            EndsWith("program 100: _LOAD_BGM: there is no music 999"),
                            testing::ContainsRegex("program 100: _SYS_SE_PLAY: .* have no number 9999$"),
                            EndsWith("program 100: _LOAD_MOVIE: there is no mv/NOWHERE.webm"),
                            EndsWith("program 100: _ADD_ITEM: there is no item 9999"),
                            EndsWith("program 100: _SET_FLAG: the saved game has 2048 flags, not 5000"),
                            EndsWith("program 100: _GET_CNT: the saved game has 128 counters, not -1"),
                            EndsWith("program 100: _PTT_ACTIVE_FNAME: there is no event/ptt/pt_nowhere.cfg"),
                            EndsWith("program 100: _PTT_ACTIVE_FNAME: event/ptt/pt_torn.bin has no text 1001 for "
                                     "member 1")));
}

}  // namespace
}  // namespace kx
