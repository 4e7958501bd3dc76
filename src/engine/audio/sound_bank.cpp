/*
 * Checks a bank file and turns it into sounds with their loops. The file is a header, a table of
 * records and then the sound data. Parse relies on IsComplete, which relies on DeclaredSize, so no
 * record is read before the whole declared size is known to be there. One faulty entry refuses the
 * whole bank.
 */
#include "engine/audio/sound_bank.hpp"

#include <string_view>

#include "engine/audio/little_endian.hpp"

namespace engine {
namespace {

constexpr std::string_view kMagic = "KXSB";
constexpr std::uint32_t kVersion = 1;

enum class Codec : std::uint16_t { Pcm16 = 0, OggVorbis = 1 };

struct BankHeader {
    char magic[4];
    std::uint32_t version;
    std::uint32_t fileSize;
    std::uint32_t entryCount;
};
static_assert(sizeof(BankHeader) == SoundBank::kHeaderSize);

// Copied straight out of the file, so the order and width of the fields are the format itself.
struct EntryRecord {
    char name[24];
    Codec codec;
    std::uint16_t channels;
    std::int32_t sampleRate;
    std::uint32_t loopStart;
    std::uint32_t loopEnd;
    std::uint32_t dataOffset;
    std::uint32_t dataSize;
};
static_assert(sizeof(EntryRecord) == 48);

std::optional<SoundBank::Entry> ParseEntry(const EntryRecord& record, std::span<const std::uint8_t> data) {
    // A name may fill all 24 bytes with no zero at its end.
    const std::string name = "sound " + std::string(record.name, strnlen(record.name, sizeof record.name));
    SoundBank::Entry entry;
    if (record.codec == Codec::Pcm16) entry.data = SoundData::FromPcm(name, data, record.channels, record.sampleRate);
    // The channels and rate of the record are not used here: the stream has its own. A codec
    // matching neither line leaves the data null, and the entry is refused.
    if (record.codec == Codec::OggVorbis) entry.data = SoundData::FromOgg(name, data);
    if (!entry.data) return std::nullopt;
    // An end of 0 means no loop. The end is exclusive: with 1000 frames, 0 to 1000 passes, while 0
    // to 1001 and 1000 to 1000 are refused.
    if (record.loopEnd != 0) {
        if (record.loopStart >= record.loopEnd || record.loopEnd > entry.data->frames()) return std::nullopt;
        entry.loop = LoopRange{record.loopStart, record.loopEnd};
    }
    return entry;
}

}  // namespace

std::size_t SoundBank::DeclaredSize(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kHeaderSize) return 0;
    const auto header = ReadLittleEndian<BankHeader>(bytes, 0);
    const bool known = std::string_view(header.magic, sizeof header.magic) == kMagic && header.version == kVersion;
    return known && header.fileSize >= kHeaderSize ? header.fileSize : 0;
}

bool SoundBank::IsComplete(std::span<const std::uint8_t> bytes) {
    const std::size_t size = DeclaredSize(bytes);
    return size != 0 && size <= bytes.size();
}

std::optional<SoundBank> SoundBank::Parse(std::span<const std::uint8_t> bytes) {
    if (!IsComplete(bytes)) return std::nullopt;
    // Drops what follows the declared size, so the offsets below are checked against the bank
    // alone.
    bytes = bytes.first(DeclaredSize(bytes));
    const std::size_t count = ReadLittleEndian<BankHeader>(bytes, 0).entryCount;
    std::size_t usedUpTo = kHeaderSize + count * sizeof(EntryRecord);
    if (count == 0 || usedUpTo > bytes.size()) return std::nullopt;

    SoundBank bank;
    for (std::size_t i = 0; i < count; ++i) {
        const auto record = ReadLittleEndian<EntryRecord>(bytes, kHeaderSize + i * sizeof(EntryRecord));
        // Entries may not share data, or a small file could be made to fill the memory.
        if (record.dataOffset < usedUpTo) return std::nullopt;
        // Two records end the table at 16 + 2 * 48 = 112. If the first has 50 bytes at 112, this
        // becomes 162, and the second must begin there or later.
        usedUpTo = std::size_t{record.dataOffset} + record.dataSize;
        if (usedUpTo > bytes.size()) return std::nullopt;
        auto entry = ParseEntry(record, bytes.subspan(record.dataOffset, record.dataSize));
        if (!entry) return std::nullopt;
        bank.entries.push_back(std::move(*entry));
    }
    return bank;
}

}  // namespace engine
