#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/errors.hpp"

namespace kx::json_table_file {

/// Why a table file is refused; the text names the part at fault.
class Refused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] inline void Refuse(const std::string& what) { throw Refused(what); }

/// A whole number from `low` to `high`, or refused under `what`.
inline std::int64_t Integer(const nlohmann::json& value, std::int64_t low, std::int64_t high, const std::string& what) {
    if (!value.is_number_integer()) Refuse(what + " is not a whole number");
    const std::int64_t number =
        value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX ? INT64_MAX : value.get<std::int64_t>();
    if (number < low || number > high) Refuse(what + " is outside its range");
    return number;
}

/// The largest table file that is parsed: the tables are tens of kilobytes, and a parsed file takes many times its
/// size in memory.
inline constexpr std::size_t kMostBytes = std::size_t{4} << 20;

/// Reads the tables of a file with `read` and keeps them in `kept` unless tables are kept already. A file that
/// `read` refuses, that is no JSON or that is larger than `kMostBytes` is reported under `path`, changes nothing and
/// gives false.
template <class Tables, class Read>
bool LoadOnce(std::unique_ptr<Tables>& kept, std::span<const std::uint8_t> bytes, std::string_view path, Read read) {
    std::unique_ptr<Tables> tables;
    try {
        if (bytes.size() > kMostBytes) {
            Refuse("it holds " + std::to_string(bytes.size()) + " bytes, more than the " + std::to_string(kMostBytes) +
                   " that a table file may");
        }
        tables = read(bytes);
    } catch (const Refused& error) {
        engine::ReportError(path, error.what());
        return false;
    } catch (const nlohmann::json::exception& error) {
        engine::ReportError(path, error.what());
        return false;
    }
    if (!kept) kept = std::move(tables);
    return true;
}

}  // namespace kx::json_table_file
