#pragma once

#include "port/file_strm.hpp"
#include "sound/stream/sound_head.hpp"

namespace kx {

/// The ring bookkeeping for decoding a stream file's ADPCM blocks. The native library decodes the banks itself, so
/// nothing drives this, and the buffer is laid out but never touched: callers may pass one of any size.
class StreamBlockDecoder {
public:
    enum class DEC_RET { DEC_ERR = -1, DEC_PLAY, DEC_NEED_DATA, DEC_END };

    DEC_RET Decode(file_strm::CRingBufferFile& file);
    void ClearDecodeBuff();
    int GetDecBuffUsedSize() const;
    int GetDecBuffFreeSize() const { return m_DecBuffSize - GetDecBuffUsedSize(); }
    /// Takes up to `size` bytes out of the ring and returns how many.
    int OutputDecodeBuff(int size);

protected:
    void LayOut(const BytePtr& buffer);

    std::optional<SOUND_HEAD> m_pHead;

private:
    static constexpr int m_DecBuffSize = snd_mwv::DECODE_BUFF_SIZE;
    static constexpr int m_DecWorkSize = snd_mwv::DECODE_WORK_SIZE;
    static constexpr int m_AdpcmWorkSize = snd_mwv::ADPCM_BLOCK::SIZE;

    bool m_blEnableData = false;
    int m_DecBuffPtr = 0, m_DecBuffOutPtr = 0;
    bool m_blDecBuffEmpty = true;
    BytePtr m_pDecWorkBuff, m_pAdpcmWorkBuff, m_pPcmOutBuff;
};

}  // namespace kx
