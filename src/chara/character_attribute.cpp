/*
 * Reads a text table of character attributes into a map and looks up single columns by key.
 * SettingTable has to come first, since LoadFileSync adds rows only to a table that exists.
 */
#include "chara/character_attribute.hpp"

#include "app/asset/path_manager.hpp"
#include "port/file.hpp"

namespace kx {
namespace {
// A row a character, of a few dozen bytes: the sample's table is under a kilobyte, and its lines and columns are split
// into many times its size.
constexpr std::uint64_t kMostTableBytes = std::uint64_t{256} << 10;
}  // namespace

bool CharacterAttribute::SettingTable(std::string_view filepath) {
    mTable.emplace();
    return LoadFileSync(filepath);
}

bool CharacterAttribute::LoadFileSync(std::string_view filepath) {
    const std::optional<std::string> text =
        file::ReadAllText(PathManager::GetDataCommonPath().append(filepath), kMostTableBytes);
    if (!text || !mTable) return false;
    for (const std::string_view line : engine::Split(*text, '\n')) {
        const std::vector<std::string_view> parts = engine::Split(line, ':');
        // A line without a colon, such as a blank one, is skipped.
        if (parts.size() == 1) continue;
        if (parts.size() == 2) return false;

        std::vector<std::string> row;
        for (const std::string_view half : {parts[1], parts[2]}) {
            const std::vector<std::string_view> columns = engine::Split(half, ',');
            row.insert(row.end(), columns.begin(), columns.end());
            // Pads a half with one column to two, so that the second half starts at index 2:
            // "k:a:b,c" becomes a, empty, b, c.
            if (engine::Count(columns) < static_cast<int>(TYPE::XLS_MAX)) row.emplace_back();
        }
        if (!mTable->emplace(parts[0], std::move(row)).second) return false;
    }
    return true;
}

std::optional<std::string> CharacterAttribute::GetTable(std::string_view key, TYPE type) const {
    if (!mTable) return std::nullopt;
    const auto row = mTable->find(key);
    // An unknown key thus differs from a missing table, which gives nothing.
    if (row == mTable->end()) return "";
    return engine::HasIndex(row->second, type) ? std::optional(engine::At(row->second, type)) : std::nullopt;
}

}  // namespace kx
