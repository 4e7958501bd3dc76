/*
 * Loads the menu parts tables from a JSON file, checks each value, and hands the rows out as views
 * into one shared Tables object. LoadMenuPartsTable passes the bytes to Read, which builds names,
 * lists and cursors before the rows, because rows hold pointers into those lists. The table
 * getters, GetPrimList and GetIdName then look things up in that object; before a successful load
 * they answer with empty tables, empty references and plain numbers.
 */
#include "menu/legacy/parts/menu_parts_tbl.hpp"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <variant>
#include <vector>

#include "engine/core/errors.hpp"
#include "engine/core/numbers.hpp"
#include "menu/legacy/json_table_file.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "port/file.hpp"

namespace kx::menu_parts_tbl {
namespace {

using nlohmann::json;

// Bounds of the file. No screen enters more rows than the manager has slots.
constexpr int kMostRows = menu_base::MENU_PARTS_GROUP_NUM;
// kMostLists bounds the list entries and the cursor tables separately. kMostRecords counts the end
// record of a list too.
constexpr int kMostNames = 4096, kMostLists = 256, kMostListsInArray = 64, kMostRecords = 64, kMostCursors = 64;
constexpr int kKinds = static_cast<int>(eMPRIMTYPE_::MAX);

constexpr std::string_view kTableNames[] = {
    "_menu_parts_field_itemmode", "_menu_parts_talkwin",        "_menu_parts_churchsts_table", "_menu_parts_btl_status",
    "_menu_parts_btl_control",    "_menu_parts_fieldsts_table", "_menu_parts_renkin_table",
};
// Must keep the order of kTableNames, since Read uses a name's position there as this index:
// "_menu_parts_btl_status" is at position 3, which is kBattleStatus.
enum TableIndex { kItemMode, kTalkWin, kChurchStatus, kBattleStatus, kBattleControl, kFieldStatus, kRenkin, kTables };

// One named entry holds several arrays of a single record type; the index in a reference picks one
// of them.
template <class T>
using Arrays = std::vector<std::vector<T>>;
using ListArrays = std::variant<Arrays<MPARTS_PRIM>, Arrays<MPARTS_PRIM_COL>, Arrays<MPARTS_FONT_PRIM>,
                                Arrays<MPARTS_MESS_PRIM>, Arrays<MPARTS_MESS2_PRIM>, Arrays<MPARTS_ITEM_PRIM>>;

/// Everything the file holds. Rows refer into the lists, so nothing here is resized once the rows exist.
struct Tables {
    std::map<int, std::string> names;
    // The transparent comparison lets GetPrimList search with a string_view without building a
    // string.
    std::map<std::string, ListArrays, std::less<>> lists;
    std::map<std::string, std::vector<MPARTS_CURSOR_PRIM>, std::less<>> cursors;
    // By TableIndex. A table that the file leaves out stays an empty vector, without even an end
    // row.
    std::array<std::vector<MPARTS_PRIM_GROUP_DEF>, kTables> tables;
};

struct State {
    std::unique_ptr<Tables> tables;  // once loaded, kept for the life of the process
    // Set by the first LoadMenuPartsTable() even when the file is missing, so the error is
    // reported once and the file is not looked for again.
    bool tried = false;
};
State& state() { return engine::Immortal<State>(); }

// Only its address matters. Rows and dummy_obj() share it, so their placeholders compare equal.
constexpr std::uint8_t kDummyObject[1] = {};

using json_table_file::Integer;
using json_table_file::Refuse;

// The result refers into `object`, which must outlive it. The type has to match exactly, which
// suits strings, arrays and objects; numbers go through Integer, as the JSON library keeps signed
// and unsigned ones as different types.
const json& Member(const json& object, const char* key, json::value_t type) {
    const auto found = object.find(key);
    if (found == object.end() || found->type() != type) Refuse(std::string("'") + key + "' is missing or malformed");
    return *found;
}

const json& Array(const json& value, int most, const std::string& what) {
    if (!value.is_array() || engine::Count(value) > most)
        Refuse(what + " is not a list of at most " + std::to_string(most));
    return value;
}

// The file gives only x for each record, and y is always 0. No end record is added here, so the
// file's own numbers must include PARTS_TABLE_TERMINATE.
template <class T>
std::vector<T> ReadRecords(const json& xs, const std::string& what) {
    std::vector<T> records;
    for (const json& x : Array(xs, kMostRecords, what))
        records.emplace_back(static_cast<int>(Integer(x, INT16_MIN, INT16_MAX, what)), 0);
    if (records.empty()) Refuse(what + " has no records");
    return records;
}

template <class T>
ListArrays ReadArrays(const json& lists, const std::string& what) {
    Arrays<T> arrays;
    for (const json& xs : Array(lists, kMostListsInArray, what)) arrays.push_back(ReadRecords<T>(xs, what));
    if (arrays.empty()) Refuse(what + " has no lists");
    return arrays;
}

// The "record" string fixes the C++ type of all arrays in the entry. The function ends on Refuse
// without a return value, so it relies on Refuse not returning.
ListArrays ReadList(const std::string& name, const json& entry) {
    if (!entry.is_object()) Refuse("list " + name + " is malformed");
    const std::string& record = Member(entry, "record", json::value_t::string).get_ref<const std::string&>();
    const json& lists = Member(entry, "lists", json::value_t::array);
    const std::string what = "list " + name;
    if (record == "PRIM") return ReadArrays<MPARTS_PRIM>(lists, what);
    if (record == "PRIM_COL") return ReadArrays<MPARTS_PRIM_COL>(lists, what);
    if (record == "FONT") return ReadArrays<MPARTS_FONT_PRIM>(lists, what);
    if (record == "MESS") return ReadArrays<MPARTS_MESS_PRIM>(lists, what);
    if (record == "MESS2") return ReadArrays<MPARTS_MESS2_PRIM>(lists, what);
    if (record == "ITEM") return ReadArrays<MPARTS_ITEM_PRIM>(lists, what);
    Refuse(what + " has an unknown record kind");
}

// A reference is null for none, "placeholder", or a pair of name and index: ["a", 1] means the
// second array of list "a", or the second cursor if "a" is a cursor table.
MPARTS_PRIM_ADDRESS ReadReference(Tables& tables, const json& ref, const std::string& what) {
    if (ref.is_null()) return {};
    if (ref == "placeholder") return MPARTS_PLACEHOLDER{kDummyObject};
    if (!ref.is_array() || ref.size() != 2 || !ref[0].is_string()) Refuse(what + " has a malformed reference");
    const std::string& name = ref[0].get_ref<const std::string&>();
    // This is only a coarse bound; HasIndex below checks against the real size.
    const auto index = Integer(ref[1], 0, kMostListsInArray, what);
    if (const auto cursors = tables.cursors.find(name); cursors != tables.cursors.end()) {
        if (!engine::HasIndex(cursors->second, index)) Refuse(what + " names a cursor that " + name + " lacks");
        return &cursors->second[static_cast<std::size_t>(index)];
    }
    const auto list = tables.lists.find(name);
    if (list == tables.lists.end()) Refuse(what + " names no list " + name);
    return std::visit(
        [&](auto& arrays) -> MPARTS_PRIM_ADDRESS {
            if (!engine::HasIndex(arrays, index)) Refuse(what + " names a list that " + name + " lacks");
            // The span views the stored array, so rows naming the same list share its records, and
            // a message assigned through one group shows up in the others.
            return std::span(arrays[static_cast<std::size_t>(index)]);
        },
        list->second);
}

// The values are id, parent, x, y, kind, reference, alpha and attributes, in that order.
MPARTS_PRIM_GROUP_DEF ReadRow(Tables& tables, const json& row, const std::string& what) {
    if (!row.is_array() || row.size() != 8) Refuse(what + " is not a row of 8 values");
    const auto id = static_cast<int>(Integer(row[0], INT32_MIN, INT32_MAX, what));
    // Code that walks a table stops at this id, so the rows behind such a row would be lost.
    if (id == MUID_NONE) Refuse(what + " has the id that ends a table");
    const auto parent = static_cast<int>(Integer(row[1], INT32_MIN, INT32_MAX, what));
    const auto x = static_cast<int>(Integer(row[2], INT16_MIN, INT16_MAX, what));
    const auto y = static_cast<int>(Integer(row[3], INT16_MIN, INT16_MAX, what));
    // Kinds are stored by number, 0 to 25, so reordering eMPRIMTYPE_ changes what existing files
    // mean.
    const auto kind = static_cast<eMPRIMTYPE_>(Integer(row[4], 0, kKinds - 1, what));
    // Kind and record type are not compared here. If they differ, the group's typed getter returns
    // an empty list.
    const MPARTS_PRIM_ADDRESS address = ReadReference(tables, row[5], what);
    if (!row[6].is_number() || !(row[6].get<double>() >= 0.0 && row[6].get<double>() <= 1.0))
        Refuse(what + " has an alpha outside 0 to 1");
    const auto attr = static_cast<int>(Integer(row[7], 0, INT16_MAX, what));
    return {id, parent, {}, static_cast<float>(row[6].get<double>()), x, y, kind, address, attr};
}

std::unique_ptr<Tables> Read(std::span<const std::uint8_t> bytes) {
    // With exceptions turned off, a syntax error yields a discarded value, which is not an object
    // and is refused by the next check.
    const json file = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!file.is_object()) Refuse("not a JSON object");
    auto tables = std::make_unique<Tables>();

    for (const json& pair : Array(Member(file, "names", json::value_t::array), kMostNames, "names")) {
        if (!pair.is_array() || pair.size() != 2 || !pair[1].is_string()) Refuse("a name is malformed");
        // emplace keeps the first name when an id occurs twice.
        tables->names.emplace(static_cast<int>(Integer(pair[0], INT32_MIN, INT32_MAX, "a name's value")),
                              pair[1].get<std::string>());
    }
    const json& lists = Member(file, "lists", json::value_t::object);
    if (engine::Count(lists) > kMostLists) Refuse("too many lists");
    for (const auto& [name, entry] : lists.items()) tables->lists.emplace(name, ReadList(name, entry));
    const json& cursors = Member(file, "cursors", json::value_t::object);
    if (engine::Count(cursors) > kMostLists) Refuse("too many cursor tables");
    for (const auto& [name, count] : cursors.items()) {
        // Lookups try the cursors first, so a list with the same name could never be reached.
        if (tables->lists.contains(name)) Refuse("cursor table " + name + " is also a list");
        tables->cursors.emplace(name, std::vector<MPARTS_CURSOR_PRIM>(static_cast<std::size_t>(
                                          Integer(count, 1, kMostCursors, "cursor table " + name))));
    }
    // Must come last: ReadReference needs all lists and cursors in place, and growing them
    // afterwards would leave rows with dangling pointers.
    for (const auto& [name, rows] : Member(file, "tables", json::value_t::object).items()) {
        const auto* const known = std::ranges::find(kTableNames, name);
        if (known == std::end(kTableNames)) Refuse("no table " + name);
        auto& table = tables->tables[static_cast<std::size_t>(known - std::begin(kTableNames))];
        for (const json& row : Array(rows, kMostRows, "table " + name))
            table.push_back(ReadRow(*tables, row, "a row of " + name));
        // Added on top of the file's rows, so a table of kMostRows rows holds one more element,
        // and a table listed with no rows holds just this one.
        table.emplace_back(0);  // the end row
    }
    return tables;
}

MPARTS_GROUP_TABLE Table(TableIndex index) {
    const auto& tables = state().tables;
    if (!tables) return {};
    return tables->tables[index];
}

}  // namespace

void LoadMenuPartsTable() {
    if (std::exchange(state().tried, true)) return;
    const FileBytePtr file = file::LoadFile2(kTableFile);
    if (!file || file.filesize <= 0) {
        engine::ReportError(kTableFile, "the menu parts tables are missing");
        return;
    }
    const auto bytes = file.SpanUpTo(file.filesize);
    LoadMenuPartsTable(std::span<const std::uint8_t>(bytes.data(), bytes.size()), kTableFile);
}

// Does not touch `tried`, so LoadMenuPartsTable() may still read the file after a direct call.
bool LoadMenuPartsTable(std::span<const std::uint8_t> bytes, std::string_view path) {
    // Groups already entered point into the tables in use, so those stay.
    return json_table_file::LoadOnce(state().tables, bytes, path, Read);
}

bool IsLoaded() { return state().tables != nullptr; }

// An empty view fetched before loading does not fill up later; it has to be fetched again.
MPARTS_GROUP_TABLE menu_parts_field_itemmode() { return Table(kItemMode); }
MPARTS_GROUP_TABLE menu_parts_talkwin() { return Table(kTalkWin); }
MPARTS_GROUP_TABLE menu_parts_churchsts_table() { return Table(kChurchStatus); }
MPARTS_GROUP_TABLE menu_parts_btl_status() { return Table(kBattleStatus); }
MPARTS_GROUP_TABLE menu_parts_btl_control() { return Table(kBattleControl); }
MPARTS_GROUP_TABLE menu_parts_fieldsts_table() { return Table(kFieldStatus); }
MPARTS_GROUP_TABLE menu_parts_renkin_table() { return Table(kRenkin); }
// The game has none of these screens' tables.
MPARTS_GROUP_TABLE menu_parts_field_face_table() { return {}; }
MPARTS_GROUP_TABLE menu_parts_field_itemboard() { return {}; }
MPARTS_GROUP_TABLE menu_parts_field_itemboard_nowselitem() { return {}; }
MPARTS_GROUP_TABLE menu_parts_guid_message() { return {}; }
MPARTS_GROUP_TABLE menu_parts_common_window() { return {}; }
MPARTS_GROUP_TABLE menu_parts_field_spell() { return {}; }
MPARTS_GROUP_TABLE menu_parts_field_status() { return {}; }
MPARTS_GROUP_TABLE menu_parts_field_tactics() { return {}; }
MPARTS_GROUP_TABLE menu_parts_field_tac_charaparam() { return {}; }
MPARTS_GROUP_TABLE menu_parts_field_chara_tactics_mes() { return {}; }
MPARTS_GROUP_TABLE menu_parts_yesno_window() { return {}; }
MPARTS_GROUP_TABLE menu_parts_field_last_entry() { return {}; }

// Unlike ReadReference, an unknown name or index gives an empty reference instead of a refusal.
// The records are the ones the table rows use, so changes made through the result reach the groups
// that share them.
MPARTS_PRIM_ADDRESS GetPrimList(std::string_view name, int index) {
    const auto& tables = state().tables;
    if (!tables) return {};
    if (const auto cursors = tables->cursors.find(name); cursors != tables->cursors.end())
        return engine::HasIndex(cursors->second, index) ? &cursors->second[static_cast<std::size_t>(index)]
                                                        : MPARTS_PRIM_ADDRESS();
    const auto list = tables->lists.find(name);
    if (list == tables->lists.end()) return {};
    return std::visit(
        [index](auto& arrays) -> MPARTS_PRIM_ADDRESS {
            if (!engine::HasIndex(arrays, index)) return {};
            return std::span(arrays[static_cast<std::size_t>(index)]);
        },
        list->second);
}

// Works before loading too, as it does not depend on the tables.
MPARTS_PLACEHOLDER dummy_obj() { return {kDummyObject}; }

// An id without a name comes back as its decimal digits, for example "12".
std::string GetIdName(int id) {
    const auto& tables = state().tables;
    if (tables)
        if (const auto found = tables->names.find(id); found != tables->names.end()) return found->second;
    return std::to_string(id);
}

}  // namespace kx::menu_parts_tbl
