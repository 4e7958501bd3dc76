/*
 * Turns save records into files and back, and checks files before they are believed. A file is a
 * fixed header with signature, length, version and digest, followed by the encoded record. Saving
 * encodes behind a reserved header, fills the header in last and hands the finished bytes to
 * engine::files for replacement. Loading reads a bounded number of bytes, looks for the same bytes
 * among those read lately, and otherwise checks and decodes them into a fresh record that is
 * copied to the target. A file without the signature is treated as the older format, whose whole
 * content is the payload.
 */
#include "save/storage_accessor.hpp"

#include "engine/host/files.hpp"
#include "port/debug.hpp"
#include "save/kx_save_data.hpp"
#include "save/md5_checker.hpp"
#include "save/save_common_process.hpp"
#include "save/save_payload.hpp"
#include "save/system_save_data.hpp"

namespace kx::StorageAccessor {
namespace {

using engine::files::Bytes;
using namespace SaveFileHeader;

using Magic = std::array<char, 4>;
constexpr Magic kMagic = {HEADER_SIGNATURE_0, HEADER_SIGNATURE_1, HEADER_SIGNATURE_2, HEADER_SIGNATURE_3};

// This struct is copied to and from the file byte for byte, so its layout is the file format. The
// unused bytes fill the gap up to the digest: 4 + 4 + 2 + 6 = 16.
struct Header {
    Magic magic{};
    int32_t length = 0;  // of the whole file
    uint16_t version = 0;
    std::array<uint8_t, 6> unused{};
    MD5Checker::Digest digest{};
};
// The numbers are stored in the machine's own byte order, so another order would read them
// wrongly.
static_assert(std::endian::native == std::endian::little);
static_assert(offsetof(Header, digest) == HEADER_BYTESIZE && sizeof(Header) == TOTAL_BYTESIZE);

constexpr std::size_t kLargestFile = TOTAL_BYTESIZE + save_payload::kMaxSize;

using save_payload::Holds;

void Refuse(std::string* why, std::string what) {
    // The first reason wins, and a caller who does not want one may pass null.
    if (why && why->empty()) *why = std::move(what);
}

}  // namespace

std::optional<Bytes> ReadSaveFile(const std::string& path, std::string* why) {
    // A size that cannot be found counts as 0 and goes on to the read, so a failure there returns
    // without a reason in `why`.
    if (engine::files::Size(path).value_or(0) > kLargestFile) {
        Refuse(why, "the file passes " + std::to_string(kLargestFile) + " bytes");
        return std::nullopt;
    }
    // Bounded again as it is read: the file may grow in between.
    return engine::files::Read(path, kLargestFile);
}

// Without a payload the file is refused. The payload is a view of the caller's bytes, which must
// outlive this object. m_holds stays empty until a trial has run, so that LoadsAs knows whether
// one is still due.
CheckedFile::CheckedFile(std::span<const uint8_t> file, bool trial) {
    if (file.size() > kLargestFile) {
        Refuse(&m_why, "the file passes " + std::to_string(kLargestFile) + " bytes");
        return;
    }
    Header header;
    // A file shorter than the header fills only its first part and the rest stays zero, so the
    // signature can be compared before the size is checked.
    std::ranges::copy(file.first(std::min(file.size(), sizeof header)), reinterpret_cast<uint8_t*>(&header));
    if (header.magic != kMagic) {
        // Only reading a file of the older format tells whether it is one.
        m_payload = file;
        // From here the payload counts as unproven; decoding it has to show whether it is a
        // record.
        if (!trial) return;
        m_holds = save_payload::Trial(file, &m_why);
        if (m_holds == Holds::Neither) m_payload.reset();
        return;
    }
    if (file.size() < sizeof header || header.version != HEADER_VERSION) {
        Refuse(&m_why, "the header is damaged");
        return;
    }
    // Compares signed with unsigned by value, so a negative length never matches.
    if (!std::cmp_equal(header.length, file.size())) {
        Refuse(&m_why, "the file is not as long as its header says");
        return;
    }
    const auto payload = file.subspan(sizeof header);
    // The digest covers what follows the header, not the header itself.
    if (!MD5Checker::Verify(payload, header.digest)) {
        Refuse(&m_why, "the digest does not match");
        return;
    }
    m_payload = payload;
}

bool CheckedFile::LoadsAs(Holds record) {
    if (!m_payload) return false;
    // The trial runs at most once for an object; both questions share its answer.
    if (!m_holds) m_holds = save_payload::Trial(*m_payload, &m_why);
    if (*m_holds == record) return true;
    // For Neither, the reason is left to the trial, which was given m_why.
    if (*m_holds != Holds::Neither) Refuse(&m_why, "it holds the other record");
    return false;
}

bool CheckedFile::LoadsAsSystemFile() { return LoadsAs(Holds::SystemRecord); }

bool CheckedFile::LoadsAsSlotFile() { return LoadsAs(Holds::SlotRecord); }

namespace {

// The length and the digest depend on the encoded record, so SaveEnd must come after Encode. A
// record that cannot be encoded gives no file at all.
std::optional<Bytes> MakeFile(const auto& record) {
    Bytes file = SaveBegin();
    if (!save_payload::Encode(record, file)) return std::nullopt;
    SaveEnd(file);
    return file;
}

bool saveBinary(const std::string& path, const auto& record) {
    Debug::Log("CKxSaveData::saveBinary() - path = ", path);
    const std::optional<Bytes> file = MakeFile(record);
    // If encoding failed, the replacement is not tried and the file on disk stays as it was.
    if (file && engine::files::Replace(path, *file)) return true;
    Debug::Log("Can't save data in file: ", path);
    return false;
}

/// The files last read whole, with the records that they gave. The title's list of logs and the prayer's window read
/// the same logs again and again, and every empty log holds the same bytes: a file's bytes are all that its record
/// depends on, so the same bytes are not checked and unpacked twice.
template <class Record>
class ReadRecords {
public:
    static constexpr std::size_t kKept = 4;

    /// Null if those bytes were not read lately.
    const Record* Find(const Bytes& file) {
        const auto found = std::ranges::find(m_kept, file, &Kept::file);
        if (found == m_kept.end()) return nullptr;
        // Moves the match to the end and closes the gap: finding B in A, B, C, D leaves A, C, D,
        // B. The record itself stays where it is in memory, so the pointer holds until Keep drops
        // that entry.
        std::rotate(found, found + 1, m_kept.end());
        return m_kept.back().record.get();
    }

    void Keep(Bytes file, std::unique_ptr<Record> record) {
        // The front is the entry unused for longest. Bytes are added only after Find has missed
        // them, so none are held twice.
        if (m_kept.size() == kKept) m_kept.erase(m_kept.begin());
        m_kept.push_back({std::move(file), std::move(record)});
    }

private:
    struct Kept {
        Bytes file;
        std::unique_ptr<Record> record;
    };
    std::vector<Kept> m_kept;  // the last used last
};

template <class Record>
bool loadBinary(const std::string& path, Record& target) {
    Debug::Log("CKxSaveData::loadBinary() - path = ", path);
    // Comes before anything can fail, so a failed load leaves an initialized record and not the
    // previous log's data.
    target.Initialize();
    std::string why;
    std::optional<Bytes> file = ReadSaveFile(path, &why);
    if (!file) {
        Debug::Log("Can't load data in file: ", path, " ", why);
        return false;
    }

    // Each record type has its own store, so a slot file's bytes are never answered with a system
    // record.
    auto& lately = engine::Immortal<ReadRecords<Record>>();
    if (const Record* const known = lately.Find(*file)) {
        known->CopyTo(target);
        return true;
    }
    // A file of the older format is read once, as the record it must hold.
    const CheckedFile checked(*file, false);
    // Decoded apart from the target, so a payload that fails halfway leaves no partial values
    // there.
    auto record = std::make_unique<Record>();
    if (!checked.payload() || !save_payload::Decode(*checked.payload(), *record)) {
        Debug::Log("Can't load data in file: ", path, checked.payload() ? "" : "file break! ", checked.why());
        return false;
    }
    record->CopyTo(target);
    // The bytes are given away only now, because `checked` was a view of them. Failed files are
    // not kept and are checked anew at each load.
    lately.Keep(*std::move(file), std::move(record));
    return true;
}

bool deleteBinary(const std::string& path) {
    Debug::Log("CKxSaveData::deleteBinary() - path = ", path);
    return engine::files::Remove(path);
}

bool existBinary(const std::string& path) {
    Debug::Log("CKxSaveData::existBinary() - path = ", path);
    return engine::files::Exists(path);
}

}  // namespace

Bytes SaveFileHeader::SaveBegin() { return Bytes(TOTAL_BYTESIZE); }

void SaveFileHeader::SaveEnd(std::span<uint8_t> file) {
    // The file must already hold the reserved header; the length counts it, the digest leaves it
    // out.
    const Header header = {.magic = kMagic,
                           .length = static_cast<int32_t>(file.size()),
                           .version = HEADER_VERSION,
                           .digest = MD5Checker::GetHashBytes(file.subspan(TOTAL_BYTESIZE))};
    std::memcpy(file.data(), &header, sizeof header);
}

std::optional<std::span<const uint8_t>> SaveFileHeader::BreakCheck(std::span<const uint8_t> file) {
    // The view returned points into the caller's bytes, so it stays valid after this temporary
    // object is gone.
    return CheckedFile(file).payload();
}

std::string getBinaryFilename() { return engine::files::PersistentPath() + "/savedata.bin"; }

std::string getBinaryFilenameFromSlot(eSaveCommonProcess slot) {
    // The slot's number goes into the name: Slot01 is savedata0.bin and AutoSlot savedata4.bin.
    // The name without a number belongs to the system record.
    return engine::files::PersistentPath() + "/savedata" + std::to_string(static_cast<int>(slot)) + ".bin";
}

bool save(const CSystemSaveData& record) { return saveBinary(getBinaryFilename(), record); }

bool save(eSaveCommonProcess slot, const CKxSaveData& root) {
    return SaveCommonProcess::IsIegalSlot(slot) && saveBinary(getBinaryFilenameFromSlot(slot), root);
}

bool saveEmpty(eSaveCommonProcess slot) { return saveEmpty(std::span(&slot, 1)); }

bool saveEmpty(std::span<const eSaveCommonProcess> slots, bool andSystemFile) {
    // All slots are checked before any file is touched, so one bad slot stops the whole request.
    if (!std::ranges::all_of(slots, SaveCommonProcess::IsIegalSlot)) return false;
    // Every empty slot gets the same bytes, so they are made once and kept for later calls.
    auto& file = engine::Immortal<std::optional<Bytes>>();
    if (!file) {
        const auto empty = std::make_unique<CKxSaveData>();
        empty->Empty = true;
        file = MakeFile(*empty);
        if (!file) return false;
    }
    std::optional<Bytes> systemFile;
    if (andSystemFile) {
        const auto empty = std::make_unique<CSystemSaveData>();
        empty->Empty = true;
        systemFile = MakeFile(*empty);
        if (!systemFile) return false;
    }
    std::vector<std::string> paths;
    if (andSystemFile) paths.push_back(getBinaryFilename());
    for (const eSaveCommonProcess slot : slots) paths.push_back(getBinaryFilenameFromSlot(slot));
    std::vector<engine::files::Replacement> replacements;
    for (const std::string& path : paths) {
        Debug::Log("CKxSaveData::saveBinary() - path = ", path);
        // The system file's path was put in first, so it is the one met while the list is still
        // empty. For two slots and the system file, the first of three replacements takes its
        // bytes and the other two share the empty slot's.
        replacements.push_back({path, andSystemFile && replacements.empty() ? *systemFile : *file});
    }
    if (engine::files::ReplaceEach(replacements)) return true;
    Debug::Log("Can't save data in all of these files: ", paths.size());
    return false;
}

bool saveWithBackup(const CKxSaveData& root, const CKxSaveData& backup) {
    // Both files are made before either is replaced, so a failure to encode one leaves the pair on
    // disk as it was.
    const std::optional<Bytes> rootFile = MakeFile(root);
    const std::optional<Bytes> backupFile = MakeFile(backup);
    if (!rootFile || !backupFile) return false;
    // The companion goes first: an auto save that needs one must never be found without it.
    return engine::files::Replace({{getBinaryFilenameFromSlot(eSaveCommonProcess::ClearDataBackupSlot), *backupFile},
                                   {getBinaryFilenameFromSlot(eSaveCommonProcess::AutoSlot), *rootFile}});
}

bool load(CSystemSaveData& target) { return loadBinary(getBinaryFilename(), target); }

bool load(eSaveCommonProcess slot, CKxSaveData& target) { return loadBinary(getBinaryFilenameFromSlot(slot), target); }

bool delete_() { return deleteBinary(getBinaryFilename()); }

bool delete_(eSaveCommonProcess slot) { return deleteBinary(getBinaryFilenameFromSlot(slot)); }

bool exist() { return existBinary(getBinaryFilename()); }

bool exist(eSaveCommonProcess slot) { return existBinary(getBinaryFilenameFromSlot(slot)); }

bool CheckFile(std::span<const uint8_t> file) { return BreakCheck(file).has_value(); }

bool CheckFile(const std::string& path) {
    const std::optional<Bytes> file = ReadSaveFile(path);
    // A file that cannot be read counts as a bad one.
    return file && CheckFile(*file);
}

// Each call starts a new check. To ask both questions about one file, keep a CheckedFile, which
// remembers its trial.
bool LoadsAsSystemFile(std::span<const uint8_t> file) { return CheckedFile(file).LoadsAsSystemFile(); }

bool LoadsAsSlotFile(std::span<const uint8_t> file) { return CheckedFile(file).LoadsAsSlotFile(); }

}  // namespace kx::StorageAccessor
