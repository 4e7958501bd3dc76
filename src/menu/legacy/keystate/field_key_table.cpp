/*
 * Parses the field commands' key-state file into tables that close with an end row, and hands out
 * views of them. mkey_field_main and menu_field_event both go through Loaded, which tries the file
 * on the first call; LoadFieldKeyTable fills the same shared slot from bytes in memory. Read
 * builds a complete Table on the side and throws at the first fault, so a refused file leaves
 * nothing half filled.
 */
#include "menu/legacy/keystate/field_key_table.hpp"

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/errors.hpp"
#include "engine/core/numbers.hpp"
#include "menu/legacy/json_table_file.hpp"
#include "port/file.hpp"

namespace kx::touch_normal_cmd_fctbl {
namespace {

using nlohmann::json;

constexpr int kMostStates = 128;  // the controller's slots, less the one behind the last state
constexpr int kMostBindings = 32;
constexpr int kMostEvents = 256;
// The largest signed 16-bit value, so the casts to int16_t in Read cannot change a limit.
constexpr int kLargestLimit = 32767;

/// Everything the file holds. The definitions point into the bindings, so nothing is resized once they exist.
struct Table {
    std::vector<std::vector<MENU_FUNC_TABLE>> bindings;
    std::vector<MKEY_CTRL_DEF> states;
    std::vector<MEVENT_DRIVEN_TBL> events;
};

struct State {
    std::unique_ptr<Table> table;
    // Set by the first call to Loaded whatever its outcome, so a missing or refused file is not
    // read and reported again.
    bool tried = false;
};
State& state() { return engine::Immortal<State>(); }

using json_table_file::Integer;
using json_table_file::Refuse;

const json& Member(const json& object, const char* key, json::value_t type, const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end() || found->type() != type) Refuse(where + ": '" + key + "' is missing or malformed");
    return *found;
}

// The inputs of the key machine: a pad key, or one of the machine's own ids.
bool IsKnownInput(std::int64_t input) {
    return (input >= menu_ctrl::MEKYFUNC_CALLINPUT_START && input <= menu_ctrl::MEKYFUNC_CALLINPUT_END) ||
           (input >= menu_ctrl::MKEYFUNC_CALLINPUT_ID_SP && input <= menu_ctrl::MKEYFUNC_CALLINPUT_ID_LR_SP);
}

std::vector<MENU_FUNC_TABLE> ReadBindings(const json& bind, const std::string& where) {
    if (!bind.is_array() || engine::Count(bind) > kMostBindings)
        Refuse(where + " has no list of at most " + std::to_string(kMostBindings) + " bindings");
    std::vector<MENU_FUNC_TABLE> bindings;
    for (const json& pair : bind) {
        // The size is tested before pair[1] is touched, as indexing a const JSON array past its
        // end is undefined.
        if (!pair.is_array() || pair.size() != 2 || !pair[1].is_string()) Refuse(where + " has a malformed binding");
        const std::int64_t input = Integer(pair[0], 0, menu_ctrl::MKEYFUNC_CALLINPUT_ID_LR_SP, where + "'s input");
        if (!IsKnownInput(input)) Refuse(where + " binds the unknown input " + std::to_string(input));
        const std::string& name = pair[1].get_ref<const std::string&>();
        const MKEY_FUNC handler = FindKeyHandler(name);
        if (!handler) Refuse(where + " binds the unknown handler " + name);
        bindings.push_back({static_cast<std::int32_t>(input), handler});
    }
    // The end row comes on top of the limit: 32 bindings make 33 rows, and an empty list still
    // makes one.
    bindings.push_back({menu_ctrl::MEKYFUNC_CALLINPUT_NONE, nullptr});
    return bindings;
}

std::unique_ptr<Table> Read(std::span<const std::uint8_t> bytes) {
    // With exceptions switched off, malformed JSON comes back as a discarded value; that is no
    // object, so the next line refuses it.
    const json file = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!file.is_object()) Refuse("not a JSON object");
    auto table = std::make_unique<Table>();

    const json& states = Member(file, "states", json::value_t::array, "the file");
    if (engine::Count(states) > kMostStates) Refuse("more than " + std::to_string(kMostStates) + " states");
    std::vector<std::pair<std::string, Short4>> heads;
    std::set<std::string, std::less<>> names;
    for (const json& entry : states) {
        if (!entry.is_object()) Refuse("a state is malformed");
        const std::string name = Member(entry, "name", json::value_t::string, "a state").get<std::string>();
        if (name.empty()) Refuse("a state has no name");
        if (!names.insert(name).second) Refuse("a second state " + name);
        const json& limits = Member(entry, "limits", json::value_t::array, "state " + name);
        if (limits.size() != 2) Refuse("state " + name + " has no two limits");
        const auto s0 = static_cast<std::int16_t>(Integer(limits[0], 0, kLargestLimit, "state " + name + "'s limit"));
        const auto s1 = static_cast<std::int16_t>(Integer(limits[1], 0, kLargestLimit, "state " + name + "'s limit"));
        heads.emplace_back(name, Short4{s0, s1, 0, 0});
        table->bindings.push_back(
            ReadBindings(Member(entry, "bind", json::value_t::array, "state " + name), "state " + name));
    }
    // A second pass, because adding to the bindings in the first loop may move them while a
    // definition already points there. Each entry added one head and one list of bindings, so
    // index i matches in both.
    for (std::size_t i = 0; i < heads.size(); ++i)
        table->states.push_back({heads[i].first, heads[i].second, table->bindings[i]});
    table->states.push_back({});  // the end of the table

    const json& events = Member(file, "events", json::value_t::array, "the file");
    if (engine::Count(events) > kMostEvents) Refuse("more than " + std::to_string(kMostEvents) + " events");
    std::set<std::int64_t> ids;
    for (const json& pair : events) {
        if (!pair.is_array() || pair.size() != 2 || !pair[1].is_string()) Refuse("an event is malformed");
        // An id of 0 or below would end the table there.
        const std::int64_t id = Integer(pair[0], 1, INT32_MAX, "an event's id");
        // An id may occur once only; insert reports false for one that is already in the set.
        if (!ids.insert(id).second) Refuse("a second event " + std::to_string(id));
        const std::string& name = pair[1].get_ref<const std::string&>();
        const EVENT_DRIVEN_FUNC function = FindEventFunction(name);
        if (!function) Refuse("event " + std::to_string(id) + " names the unknown function " + name);
        table->events.push_back({static_cast<std::int32_t>(id), function});
    }
    table->events.push_back({MENUEVID_NONE, nullptr});
    return table;
}

const Table* Loaded() {
    State& s = state();
    // The flag is set even when a table is already there. A table accepted by LoadFieldKeyTable
    // beforehand keeps the data file from being read, and one accepted after a failed read is
    // still returned below.
    if (!std::exchange(s.tried, true) && !s.table) {
        const FileBytePtr file = file::LoadFile2(kFieldKeyFile);
        if (!file || file.filesize <= 0) {
            engine::ReportError(kFieldKeyFile, "the field commands' key states are missing");
        } else {
            const auto bytes = file.SpanUpTo(file.filesize);
            LoadFieldKeyTable(std::span<const std::uint8_t>(bytes.data(), bytes.size()), kFieldKeyFile);
        }
    }
    return s.table.get();
}

}  // namespace

// True means that the bytes were accepted, not that they are in use: with a table already kept, a
// second good file is checked in full and then dropped.
bool LoadFieldKeyTable(std::span<const std::uint8_t> bytes, std::string_view path) {
    return json_table_file::LoadOnce(state().table, bytes, path, Read);
}

// The end row is part of the span: two states give three entries and a file without states gives
// one, so an empty span means that there is no table.
std::span<const MKEY_CTRL_DEF> mkey_field_main() {
    const Table* table = Loaded();
    return table ? std::span<const MKEY_CTRL_DEF>(table->states) : std::span<const MKEY_CTRL_DEF>();
}

std::span<const MEVENT_DRIVEN_TBL> menu_field_event() {
    const Table* table = Loaded();
    return table ? std::span<const MEVENT_DRIVEN_TBL>(table->events) : std::span<const MEVENT_DRIVEN_TBL>();
}

}  // namespace kx::touch_normal_cmd_fctbl
