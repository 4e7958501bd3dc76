#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "save/save_payload.hpp"
#include "save/save_slot.hpp"

namespace kx {

class CKxSaveData;
class CSystemSaveData;

/// The save files in the persistent folder: one record each, behind a header with its digest.
///
/// After a failed write, a full disk or a kill, a file holds its old or its new content, whole. Every failure is a
/// false result. A slot number that has no file fails.
namespace StorageAccessor {

namespace SaveFileHeader {

constexpr char HEADER_SIGNATURE_0 = 'Z';
constexpr char HEADER_SIGNATURE_1 = 't';
constexpr char HEADER_SIGNATURE_2 = '4';
constexpr char HEADER_SIGNATURE_3 = 'e';
constexpr uint16_t HEADER_VERSION_MD5 = 100;
constexpr uint16_t HEADER_VERSION = HEADER_VERSION_MD5;
constexpr std::size_t HEADER_BYTESIZE = 16;
constexpr std::size_t TOTAL_BYTESIZE = 32;  // with the digest

/// The start of a file: room for the header, to which the payload is appended.
std::vector<uint8_t> SaveBegin();
/// Fills that room in.
void SaveEnd(std::span<uint8_t> file);
/// The payload of a sound file. A file of the older format is all payload, and is sound if it reads as a record.
std::optional<std::span<const uint8_t>> BreakCheck(std::span<const uint8_t> file);

}  // namespace SaveFileHeader

/// Paths for `engine::files`.
std::string getBinaryFilename();
std::string getBinaryFilenameFromSlot(eSaveCommonProcess slot);

bool save(const CSystemSaveData& record);
bool save(eSaveCommonProcess slot, const CKxSaveData& root);
/// Writes a record that holds no game (its `Empty` set and all else as a new record has it). Every such file holds the
/// same bytes, made once: the record is large, and the title empties several slots at once.
bool saveEmpty(eSaveCommonProcess slot);
/// The same for several slots at once, each replaced on its own, and with them the system file of a new system record
/// if asked. False if any was not written.
bool saveEmpty(std::span<const eSaveCommonProcess> slots, bool andSystemFile = false);
/// Writes the auto slot and its companion; neither is replaced until both are on the disk.
bool saveWithBackup(const CKxSaveData& root, const CKxSaveData& backup);

/// The target is initialised first, and stays so when the file is missing, broken or holds another class.
bool load(CSystemSaveData& target);
bool load(eSaveCommonProcess slot, CKxSaveData& target);

/// False for a missing file.
bool delete_();
bool delete_(eSaveCommonProcess slot);

bool exist();
bool exist(eSaveCommonProcess slot);

/// A save file's bytes; none for a missing file, and none, unread, for one larger than any that the game writes, which
/// `why` then names with its bound.
std::optional<std::vector<uint8_t>> ReadSaveFile(const std::string& path, std::string* why = nullptr);

/// Whether these bytes, or the file at this path, are a sound save file.
bool CheckFile(std::span<const uint8_t> file);
bool CheckFile(const std::string& path);
/// Whether these bytes load as the system file, or as a slot's file, within the loader's bounds: sound, and holding
/// a record of that class. A sound file can hold bytes that are no record, and a slot loaded from it reads as empty.
bool LoadsAsSystemFile(std::span<const uint8_t> file);
bool LoadsAsSlotFile(std::span<const uint8_t> file);

/// A file's bytes checked as the loader checks them, decoded at most once whatever is then asked: the check decodes
/// only a file of the older format, which nothing else tells apart from junk, and that answer is kept. A file larger
/// than any that the game writes is refused unread. `why` names what was refused.
class CheckedFile {
public:
    /// Without `trial`, a file of the older format is taken as its payload unread, for a reader that decodes it next.
    explicit CheckedFile(std::span<const uint8_t> file, bool trial = true);

    bool sound() const { return m_payload.has_value(); }
    const std::optional<std::span<const uint8_t>>& payload() const { return m_payload; }
    bool LoadsAsSystemFile();
    bool LoadsAsSlotFile();
    const std::string& why() const { return m_why; }

private:
    bool LoadsAs(save_payload::Holds record);

    std::optional<std::span<const uint8_t>> m_payload;
    std::optional<save_payload::Holds> m_holds;
    std::string m_why;
};

}  // namespace StorageAccessor
}  // namespace kx
