/*
 * Turns the text of an effect list into entries and keeps the records of a port: its bank slots
 * and the status slots of its sequences. Loading replaces a bank's entries, whose position is the
 * effect number that callers use. Resetting returns the records to their defaults but carries the
 * engine's audio sources over. Slots are reused in place, with use_flag marking a bank slot and a
 * negative se_seq_id a free status slot.
 */
#include "sound/se/snd_port_info.hpp"

#include "port/debug.hpp"
#include "sound/se/engine_audio_se.hpp"
#include "sound/se/port_table.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/sound_file.hpp"
#include "sound/table_text.hpp"

namespace kx {
namespace {

// Column numbers in a list line. Columns 1, 2 and 4 are not read, and kFieldCount comes to 13, the
// size of the array that GetLine fills.
enum Field {
    kNumber = 0,
    kPort = 3,
    kProgram = 5,
    kKey,
    kLoop,
    kName,
    kVolume,
    kRandomPitch,
    kPitchUpper,
    kPitchLower,
    kFieldCount
};

constexpr std::int8_t kDefaultVolume = 63;

/// Any printable text switches a flag on; a lone carriage return does not.
bool IsSet(std::string_view field) {
    if (field.empty()) return false;
    const char16_t first = engine::ToUtf16(field)[0];
    // Only the first character is tested, and control characters do not count. A "0" therefore
    // switches the flag on too.
    return first >= u' ' && (first < 0x7F || first > 0x9F);
}

sndSeInfo ReadEntry(std::span<const std::string> fields) {
    using table_text::ParseNumber;
    sndSeInfo entry;
    entry.type = SE_TYPE::NORMAL;
    entry.data_id = 0;
    entry.prog_no = ParseNumber<std::int16_t>(fields[kProgram], 0);
    // A negative number means the column names no port. Otherwise the entry becomes a redirection,
    // EXTERN, instead of a plain effect.
    entry.extern_port = static_cast<std::int8_t>(snd_mngr::SearchPortName(fields[kPort]));
    if (entry.extern_port >= 0) entry.type = SE_TYPE::EXTERN;
    entry.key_no = ParseNumber<std::int8_t>(fields[kKey], 0);
    entry.loop = IsSet(fields[kLoop]);
    entry.name = fields[kName];
    entry.def_vol = ParseNumber(fields[kVolume], kDefaultVolume);
    entry.vol = snd_mngr::VolumeFactor(entry.def_vol);
    entry.randomPitch = IsSet(fields[kRandomPitch]);
    entry.pitchUpper = engine::ParseFloat(fields[kPitchUpper]).value_or(0.0f);
    entry.pitchLower = engine::ParseFloat(fields[kPitchLower]).value_or(0.0f);
    return entry;
}

}  // namespace

void sndBankInfo::Initialize() {
    InitParam();
    if (DebugDefs::SoundNotUsePlugin) EngineAudioSe::ResetSources(*this);
}

void sndBankInfo::InitParam() {
    // Only the three engine audio members are carried over; the rest, such as use_flag and SeInfo,
    // returns to its default.
    sndBankInfo fresh;
    fresh.m_AudioObject = m_AudioObject;
    fresh.m_Source = m_Source;
    fresh.useAudioSource = useAudioSource;
    *this = std::move(fresh);
}

std::vector<sndSeInfo> sndPortInfo::LoadAudioCfgTxt(std::string_view text) {
    std::vector<sndSeInfo> entries;
    int lines = 0;
    for (int at = 0; at < engine::Count(text); ++lines) {
        std::array<std::string, kFieldCount> fields;
        at = kx_sound::GetLine(fields, text, at, engine::Count(text));
        // Leaves before the loop's ++lines, so the end mark itself is not counted.
        if (fields[kNumber] == table_text::kEndMark) break;
        if (table_text::IsDataLine(fields[kNumber])) entries.push_back(ReadEntry(fields));
    }
    if (lines == 0) Debug::LogError("se memory over!!!\n");
    // With five lines before the end mark, three of them entries, this adds two default entries at
    // the end. Effect numbers thus count entry lines only, not lines of the text.
    entries.resize(lines);
    return entries;
}

std::vector<sndSeInfo> sndPortInfo::LoadAudioCfgTxt(const FileBytePtr& file) {
    return LoadAudioCfgTxt(sound_file::Text(file));
}

void sndPortInfo::Initialize(SND_PORT port) {
    // The banks are moved out so that the reset does not destroy them: each bank's Initialize
    // needs its old audio sources.
    std::vector<sndBankInfo> banks = std::move(bank_info);
    *this = {};
    bank_info = std::move(banks);
    // At least one slot, even for a port without traits.
    bank_info.resize(TraitsOf(port) ? std::max(1, TraitsOf(port)->banks) : 1);
    for (sndBankInfo& bank : bank_info) bank.Initialize();
}

int sndPortInfo::GetBankNo(std::string_view name) const {
    const auto found = std::ranges::find_if(
        bank_info, [name](const sndBankInfo& bank) { return bank.use_flag && bank.sndName == name; });
    return found == bank_info.end() ? 0 : static_cast<int>(found - bank_info.begin());
}

void sndPortInfo::LoadSeInfoTxt(int bank, std::string_view text) {
    // Replaces the bank's whole list; a bank number outside the port's slots is ignored.
    if (sndBankInfo* info = GetBankInfo(bank)) info->SeInfo = LoadAudioCfgTxt(text);
}

sndSeSeqStatus* sndPortInfo::GetEmptySeSeq() {
    const auto found = std::ranges::find_if(SeSeqSt, [](const sndSeSeqStatus& slot) { return slot.se_seq_id < 0; });
    return found == SeSeqSt.end() ? nullptr : &*found;
}

// Bank, effect number and play id must all match, and free slots are passed over whatever old
// values they hold.
sndSeSeqStatus* sndPortInfo::SearchSeSeq(int bank, int se_no, int id) {
    for (sndSeSeqStatus& slot : SeSeqSt) {
        if (slot.se_seq_id >= 0 && slot.bank == bank && slot.se_id == se_no && slot.play_id == id) return &slot;
    }
    return nullptr;
}

// A sequencer without data has ended. Its slot gets -1, which lets GetEmptySeSeq hand it out
// again.
void sndPortInfo::StepSeSq() {
    for (sndSeSeqStatus& slot : SeSeqSt) {
        const sndCSeSeq* sequencer = slot.se_seq_id >= 0 ? snd_mngr::GetSeSeq(slot.se_seq_id) : nullptr;
        if (!sequencer || !sequencer->seq) slot.se_seq_id = -1;
    }
}

}  // namespace kx
