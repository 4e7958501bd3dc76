#pragma once

#include <optional>
#include <vector>

#include "sound/se/audio_cfg_info.hpp"
#include "sound/se/snd_def.hpp"
#include "sound/se/snd_se_seq.hpp"

namespace engine {
class AudioSource;
class Object;
}  // namespace engine

namespace kx {

class sndCSoundMemory;

enum class SND_SEQ { ERR = -1, STOP, PLAY, PAUSE, SQ_PAUSE, _ };

/// One loaded effect list.
struct sndBankInfo {
    static constexpr int AUDIO_SOURCE_NUM = 5;
    static constexpr int kSequenceNames = 7;

    /// Where the entries' sound data comes from: a stationed bank of the same name, or each entry's own file.
    enum class PackSeLoad { UsePack, UseStationedPack, Unuse };

    /// Makes the slot free. What it held must have been released (`snd_mngr::FreeBankInfo`).
    void Initialize();
    /// The same without the engine's audio sources.
    void InitParam();

    /// Null outside 0..SeNum-1.
    sndSeInfo* GetSeInfo(int se_no) { return engine::HasIndex(SeInfo, se_no) ? &SeInfo[se_no] : nullptr; }
    sndCSeSeqData* GetSeSeqData(int no) { return engine::HasIndex(SeSeq, no) ? &SeSeq[no] : nullptr; }
    bool SearchSeq(std::string_view /*name*/, int& seq_no, int& data_id) const {
        seq_no = data_id = 0;
        return true;
    }
    int SeNum() const { return engine::Count(SeInfo); }
    int SeSeqNum() const { return engine::Count(SeSeq); }

    bool use_flag = false;
    std::uint32_t hd_addr = 0, bd_addr = 0;
    int bd_size = 0;
    int hdbd_id = -1;
    std::string vol_file;
    /// By effect number.
    std::vector<sndSeInfo> SeInfo;
    /// The list's file name without folder and extension.
    std::string sndName;

    // With engine audio only.
    Link<engine::Object> m_AudioObject;
    std::array<Link<engine::AudioSource>, AUDIO_SOURCE_NUM> m_Source;
    std::array<bool, AUDIO_SOURCE_NUM> useAudioSource{};

    int packLoadSeIndex = -1;
    PackSeLoad packLoadType = PackSeLoad::Unuse;

    // Sequence bookkeeping; none is ever loaded.
    int SeqNum = 0;
    std::array<std::string, kSequenceNames> SeqName;
    std::array<std::uint32_t, kSequenceNames> pSqAdr{};
    std::array<int, kSequenceNames> pSqID{};
    std::vector<sndCSeSeqData> SeSeq;
};

struct sndPortInfo {
    static constexpr int kSequenceSlots = 16;

    /// The entries of an effect list or of a music table (docs/formats/sound-tables.md). There is one for each line
    /// before "END": those of the entry lines first, in order, and then an unassigned one for each other line.
    static std::vector<sndSeInfo> LoadAudioCfgTxt(std::string_view text);
    static std::vector<sndSeInfo> LoadAudioCfgTxt(const FileBytePtr& file);

    /// Resets the record, with as many free bank slots as that port has.
    void Initialize(SND_PORT port);

    /// Null for a slot that this port does not have; a free slot is returned like any other.
    sndBankInfo* GetBankInfo(int bank) { return engine::HasIndex(bank_info, bank) ? &bank_info[bank] : nullptr; }
    /// 0 also when no bank has that name.
    int GetBankNo(std::string_view name) const;
    void LoadSeInfoTxt(int bank, std::string_view text);
    void LoadVolInfoTxt(int /*bank*/, std::string_view /*text*/) {}

    void InitSeSeq() { SeSeqSt.fill({}); }
    sndSeSeqStatus* GetEmptySeSeq();
    sndSeSeqStatus* SearchSeSeq(int bank, int se_no, int id);
    /// Frees the status slots whose sequence has ended.
    void StepSeSq();

    Ref<sndCSoundMemory> m_memory;
    /// The driver's port; -1 from a reset until a bank is loaded.
    int port_no = -1;
    int sq_port_no = -1;
    bool set_rev_core0 = false, set_rev_core1 = false;
    int port_vol = 127;
    int mem_dir = 0;
    std::vector<sndBankInfo> bank_info;
    int def_rev_type = 0, def_rev_depth = 0;
    std::string vol_fname;
    int msin_id = -1, sq_no = -1;
    SND_SEQ sq_status = SND_SEQ::STOP;
    int sq_vol = 0, sq_se_id = -1;
    std::array<sndSeSeqStatus, kSequenceSlots> SeSeqSt;
};

struct sndPORT_INFO {};

}  // namespace kx
