// The backup file of the cloud backup: building it from the seven save files, and putting its files in place.

#include <charconv>
#include <limits>

#include "app/app_version.hpp"
#include "engine/core/warnings.hpp"
#include "engine/host/files.hpp"
#include "online/cloud/cloud_wrapper.hpp"
#include "save/save_slot.hpp"
#include "save/storage_accessor.hpp"

namespace kx {
namespace {

using eFileId = CloudWrapper::eFileId;
using Bytes = CloudWrapper::Bytes;

constexpr int kFileCount = static_cast<int>(eFileId::FILE_MAX);
// The order in which a restore puts the files in place: the auto save's companion before the auto save, as saving
// writes them.
constexpr std::array kPlacingOrder = {0, 1, 2, 3, 4, 6, 5};

// One entry: its id, its length and the file's bytes.
std::optional<Bytes> File2Byte(eFileId id) {
    const auto name = CloudWrapper::Id2Name(id);
    const auto file = name ? StorageAccessor::ReadSaveFile(*name) : std::nullopt;
    if (!file || file->size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() - 64)) {
        return std::nullopt;
    }
    Bytes entry(CloudWrapper::FILE_HEADER_SIZE + file->size());
    CloudWrapper::SetArray(static_cast<std::int32_t>(id), entry, CloudWrapper::FILE_HEADER_ID_OFFSET);
    CloudWrapper::SetArray(static_cast<std::int32_t>(file->size()), entry, CloudWrapper::FILE_HEADER_LENGTH_OFFSET);
    std::copy(file->begin(), file->end(), entry.begin() + CloudWrapper::FILE_DATA_OFFSET);
    return entry;
}

using Checked = std::array<std::optional<StorageAccessor::CheckedFile>, kFileCount>;

// Whether a save file loads as the game loads that file.
bool Loads(eFileId id, StorageAccessor::CheckedFile& file) {
    return id == eFileId::SAVEDATA_BIN ? file.LoadsAsSystemFile() : file.LoadsAsSlotFile();
}

// Where a restore's refusals of the downloaded backup as a whole are reported; an entry's are reported under the
// save file that it would replace.
constexpr std::string_view kDownloaded = "the drive's backup.bin";

// The entries checked, if the bytes that lie within the backup are a backup at all: all seven files are there, and
// each is a sound save file by its own header and digest. Until then its version says nothing. A refusal is warned of
// with what was refused.
std::optional<Checked> CheckedBackup(const CloudWrapper::Entries& entries) {
    Checked checked;
    for (int id = 0; id < kFileCount; ++id) {
        const std::string name = *CloudWrapper::Id2Name(eFileId{id});
        if (!entries[id]) {
            engine::ReportWarning(name, fmt::format("not restored: the backup holds no entry of id {}", id));
            return std::nullopt;
        }
        if (!checked[id].emplace(*entries[id]).sound()) {
            engine::ReportWarning(name, "not restored: the backup's entry is damaged: " + checked[id]->why());
            return std::nullopt;
        }
    }
    return checked;
}

}  // namespace

std::optional<std::string> CloudWrapper::Id2Name(eFileId id) {
    const int number = static_cast<int>(id);
    if (number < 0 || number >= kFileCount) return std::nullopt;
    if (id == eFileId::SAVEDATA_BIN) return StorageAccessor::getBinaryFilename();
    return StorageAccessor::getBinaryFilenameFromSlot(eSaveCommonProcess{number - 1});
}

void CloudWrapper::SetArray(std::int32_t value, std::span<std::uint8_t> array, std::size_t offset) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < INT_SIZE; ++i) array[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

std::int32_t CloudWrapper::GetInt(std::span<const std::uint8_t> array, std::size_t offset) {
    std::uint32_t bits = 0;
    for (int i = 0; i < INT_SIZE; ++i) bits |= std::uint32_t{array[offset + i]} << (8 * i);
    return static_cast<std::int32_t>(bits);
}

std::optional<std::int32_t> CloudWrapper::GetVersion() { return GetVersion(AppVersionName()); }

std::optional<std::int32_t> CloudWrapper::GetVersion(std::string_view versionName) {
    // In 64 bits: four parts reach past the largest int32 ("3.0.0.0" is three thousand million).
    std::int64_t version = 0;
    for (std::size_t start = 0;;) {
        const std::size_t dot = std::min(versionName.find('.', start), versionName.size());
        const std::string_view part = versionName.substr(start, dot - start);
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        if (part.empty() || error != std::errc{} || end != part.data() + part.size()) return std::nullopt;
        version = version * 1000 + number;
        if (version > std::numeric_limits<std::int32_t>::max() || version < std::numeric_limits<std::int32_t>::min()) {
            return std::nullopt;
        }
        if (dot == versionName.size()) return static_cast<std::int32_t>(version);
        start = dot + 1;
    }
}

std::optional<Bytes> CloudWrapper::MakeSaveArray() {
    const auto version = GetVersion();
    if (!version) return std::nullopt;
    std::vector<Bytes> entries;
    std::size_t size = FILES_HEADER_SIZE;
    for (int id = 0; id < kFileCount; ++id) {
        auto entry = File2Byte(eFileId{id});
        if (!entry) return std::nullopt;
        size += entry->size();
        entries.push_back(std::move(*entry));
    }
    Bytes backup(size);
    SetArray(*version, backup, FILES_HEADER_VERSION_OFFSET);
    SetArray(kFileCount, backup, FILES_HEADER_COUNT_OFFSET);
    auto place = backup.begin() + FILES_DATA_OFFSET;
    for (const Bytes& entry : entries) place = std::copy(entry.begin(), entry.end(), place);
    return backup;
}

std::optional<CloudWrapper::Entries> CloudWrapper::ReadEntries(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < FILES_HEADER_SIZE) return std::nullopt;
    const std::int32_t count = GetInt(bytes, FILES_HEADER_COUNT_OFFSET);
    Entries entries;
    std::size_t offset = FILES_DATA_OFFSET;
    // Every entry takes at least its header, so the bytes bound the loop whatever the count says.
    for (std::int32_t i = 0; i < count; ++i) {
        if (bytes.size() - offset < FILE_HEADER_SIZE) return std::nullopt;
        const std::int32_t id = GetInt(bytes, offset + FILE_HEADER_ID_OFFSET);
        const std::int32_t length = GetInt(bytes, offset + FILE_HEADER_LENGTH_OFFSET);
        const std::size_t data = offset + FILE_DATA_OFFSET;
        if (length < 0 || static_cast<std::size_t>(length) > bytes.size() - data) return std::nullopt;
        if (id >= 0 && id < kFileCount) entries[id] = bytes.subspan(data, length);
        offset = data + length;
    }
    return entries;
}

bool CloudWrapper::CheckFile() {
    for (int id = 0; id < kFileCount; ++id) {
        const auto name = Id2Name(eFileId{id});
        const auto file = name ? StorageAccessor::ReadSaveFile(*name) : std::nullopt;
        if (!file) {
            engine::ReportWarning(*name, "not backed up: it cannot be read");
            return false;
        }
        StorageAccessor::CheckedFile checked(*file);
        if (!Loads(eFileId{id}, checked)) {
            engine::ReportWarning(*name, "not backed up: it does not load: " + checked.why());
            return false;
        }
    }
    return true;
}

bool CloudWrapper::CheckEntries(const Entries& entries) {
    for (int id = 0; id < kFileCount; ++id) {
        if (!entries[id]) return false;
        StorageAccessor::CheckedFile file(*entries[id]);
        if (!Loads(eFileId{id}, file)) return false;
    }
    return true;
}

CloudWrapper::eResult CloudWrapper::MakeLoadArray(std::span<const std::uint8_t> bytes) {
    const auto version = GetVersion();
    if (!version) return eResult::ERROR;
    // Bytes that stop short of what they hold, most often a download cut off on the way, are worth trying again:
    // that is told apart from a backup whose entries are there and do not read.
    const auto entries = ReadEntries(bytes);
    if (!entries) {
        engine::ReportWarning(kDownloaded, fmt::format("not restored: its {} bytes are cut short: an entry runs past "
                                                       "their end, or the header does",
                                                       bytes.size()));
        return eResult::ERROR;
    }
    std::optional<Checked> checked = CheckedBackup(*entries);
    if (!checked) return eResult::ERROR_LOAD_BROKE;
    // A newer app may store records that this one cannot read: the version is told before they are read.
    if (const std::int32_t made = GetInt(bytes, FILES_HEADER_VERSION_OFFSET); made > *version) {
        engine::ReportWarning(kDownloaded,
                              fmt::format("not restored: it was made by version {}, newer than {}", made, *version));
        return eResult::ERROR_VERSION;
    }
    for (int id = 0; id < kFileCount; ++id) {
        if (!Loads(eFileId{id}, *(*checked)[id])) {
            engine::ReportWarning(*Id2Name(eFileId{id}),
                                  "not restored: the backup's entry does not load: " + (*checked)[id]->why());
            return eResult::ERROR_LOAD_BROKE;
        }
    }

    std::vector<std::string> names;
    std::vector<engine::files::Replacement> files;
    names.reserve(kFileCount);
    for (const int id : kPlacingOrder) names.push_back(*Id2Name(eFileId{id}));
    for (int i = 0; i < kFileCount; ++i) files.push_back({names[i], *(*entries)[kPlacingOrder[i]]});
    if (engine::files::Replace(files)) return eResult::SUCCESS;
    engine::ReportWarning(kDownloaded, "not restored: the save files could not be written");
    return eResult::ERROR;
}

}  // namespace kx
