#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kx {

class CKxSaveData;
class CSystemSaveData;

/// The stored form of a record and all that it holds; docs/formats/save-files.md describes it.
///
/// A record takes part by listing its fields once, in a static `Stored(auto& c)`. If it has a `Repair()`, that runs
/// after reading, to bring into range the values that the game uses as indices.
namespace save_payload {

/// A full root takes some 114 KB: this leaves room for long histories of a suspended map, and keeps the parse of the
/// largest payload allowed to a few frames' time.
constexpr std::size_t kMaxSize = std::size_t{512} << 10;

/// Appends the payload. False when it exceeds the limits that `Decode` sets, so that nothing unreadable gets saved.
bool Encode(const CKxSaveData& record, std::vector<uint8_t>& out);
bool Encode(const CSystemSaveData& record, std::vector<uint8_t>& out);

/// Reads into a new record; a field that the payload lacks keeps its value. Safe on any bytes. After a failure the
/// record is half read and must be dropped.
bool Decode(std::span<const uint8_t> payload, CKxSaveData& record);
bool Decode(std::span<const uint8_t> payload, CSystemSaveData& record);

enum class Holds { Neither, SlotRecord, SystemRecord };
/// Which of the two records the payload reads as, parsed once whichever it is. With `Neither`, `why` (if given) says
/// what was refused.
Holds Trial(std::span<const uint8_t> payload, std::string* why = nullptr);

}  // namespace save_payload
}  // namespace kx
