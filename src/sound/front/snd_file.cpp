/*
 * Turns the text of a map sound index into SND_FILE records, kept in file order. ReadMapSoundIndex
 * cuts the text into lines of string columns and passes each data line to ReadSet, which relies on
 * the small helpers above it to pick numbers out of fixed places in the column names. A leading
 * letter tells whether a column holds a name of the expected kind, and a leading star in a set
 * column means that the loaded set is kept.
 */
#include "sound/front/snd_file.hpp"

#include "sound/front/kx_sound.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx {
namespace {

// Objects take columns 9 to 14, so they fill the first six entries of `ob` and the last two stay
// -1.
enum Column {
    kId,
    kName,
    kSceneName = 3,
    kMusic,
    kBase,
    kBattle,
    kEnvironment,
    kSequence,
    kFirstObject,
    kEvent = 15,
    kColumnCount = 65
};

constexpr std::int16_t kNone = -1;
constexpr std::string_view kByTimeBand = "時間変化*";
// Where the numbers stand in names such as "BG_005", "SR_001_002" and "EV_001_002", counted in characters.
constexpr std::size_t kFirstNumber = 3, kSecondNumber = 7, kDigits = 3;

// Works on UTF-16 so that positions count characters, not UTF-8 bytes. A column shorter than
// `first` gives -1 before `substr` could throw. "BG_005" from 3 reads "005".
std::int16_t NumberAt(std::string_view column, std::size_t first, std::size_t count = std::string::npos) {
    const std::u16string characters = engine::ToUtf16(column);
    return first < characters.size() ? table_text::ParseNumber(engine::ToUtf8(characters.substr(first, count)), kNone)
                                     : kNone;
}

std::int16_t Numbered(std::string_view column, char letter) {
    return column.starts_with(letter) ? NumberAt(column, kFirstNumber) : kNone;
}

std::int16_t SetNumber(std::string_view column, char letter) {
    return column.starts_with('*') ? kx_sound::NOT_LOAD : Numbered(column, letter);
}

// A column of neither form leaves `env_sq` and `env_vol` at the 0 that SND_FILE starts with.
void ReadSequence(std::string_view column, SND_FILE& set) {
    if (column.starts_with('S')) {
        set.env_sq = NumberAt(column, kSecondNumber);
    } else if (column.starts_with(kByTimeBand)) {
        const std::optional<float> level = engine::ParseFloat(column.substr(kByTimeBand.size()));
        set.env_sq = kNone;
        // Levels above 1 are capped, so 0.5 gives half of SND_MAX_VOL and 3 gives all of it.
        set.env_vol = level ? engine::ToInt<std::int16_t>(std::min(*level, 1.0f) * snd_mngr::SND_MAX_VOL) : kNone;
    }
}

SND_FILE ReadSet(std::span<const std::string> columns) {
    SND_FILE set;
    set.id = NumberAt(columns[kId], 0);
    set.bgm = Numbered(columns[kMusic], 'B');
    set.bs = SetNumber(columns[kBase], 'B');
    set.fg = SetNumber(columns[kBattle], 'F');
    set.env = SetNumber(columns[kEnvironment], 'S');
    ReadSequence(columns[kSequence], set);

    set.ob.fill(kNone);
    int next = kFirstObject;
    while (next < kEvent) {
        // `next` moves on before the star is tested, because a star ends the object list early and
        // the event column then follows it directly. A star in column 9 puts the event in column
        // 10; without a star the loop ends at 15, which is kEvent.
        const int column = next++;
        if (columns[column].starts_with('*')) {
            set.ob[0] = kx_sound::NOT_LOAD;
            break;
        }
        set.ob[column - kFirstObject] = Numbered(columns[column], 'O');
    }
    set.event_.fill(kNone);
    if (const std::string& event = columns[next]; event.starts_with('E')) {
        // The digit count stops the first number at the underscore: "EV_001_002" gives "001" and
        // "002".
        set.event_ = {NumberAt(event, kFirstNumber, kDigits), NumberAt(event, kSecondNumber, kDigits)};
    }
    return set;
}

}  // namespace

std::vector<SND_FILE> ReadMapSoundIndex(std::string_view text, std::vector<SND_FILE_DBG>* debug) {
    std::vector<SND_FILE> sets;
    // `GetLine` returns where the next line starts. Skipped lines do not count towards
    // SND_FILE_INFO, since only kept sets are counted.
    for (int at = 0; at < engine::Count(text) && engine::Count(sets) < kx_sound::SND_FILE_INFO;) {
        std::array<std::string, kColumnCount> columns;
        at = kx_sound::GetLine(columns, text, at, engine::Count(text));
        if (!table_text::IsDataLine(columns[kId])) continue;
        const SND_FILE set = ReadSet(columns);
        if (set.id < 0) continue;  // it could not be found, and would upset the search for the others
        sets.push_back(set);
        // Pushed together with the set, so a `debug` vector that was empty at the start has
        // matching indices.
        if (debug) debug->push_back({set.id, columns[kName], columns[kSceneName]});
    }
    return sets;
}

}  // namespace kx
