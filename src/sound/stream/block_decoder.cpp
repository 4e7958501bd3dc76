/*
 * Keeps the read and write positions of a ring of decoded sound and feeds it block by block from a
 * ring file. LayOut has to run before Decode, which answers DEC_ERR until there is a head.
 */
#include "sound/stream/block_decoder.hpp"

namespace kx {

void StreamBlockDecoder::LayOut(const BytePtr& buffer) {
    constexpr int kLeftFree = 256;
    constexpr int kAlignment = 64;
    m_pDecWorkBuff = buffer + kLeftFree + snd_mwv::PCM_CHANNEL * snd_mngr::bound(m_DecBuffSize, kAlignment);
    m_pAdpcmWorkBuff = m_pDecWorkBuff + snd_mngr::bound(m_DecWorkSize, kAlignment);
    m_pPcmOutBuff = m_pAdpcmWorkBuff + snd_mngr::bound(m_AdpcmWorkSize, kAlignment);
    m_pHead.emplace();
    m_blEnableData = true;
}

void StreamBlockDecoder::ClearDecodeBuff() {
    m_DecBuffPtr = m_DecBuffOutPtr = 0;
    m_blDecBuffEmpty = true;
}

int StreamBlockDecoder::GetDecBuffUsedSize() const {
    // Equal positions mean either an empty or a full ring, and only the flag tells which.
    if (m_DecBuffPtr == m_DecBuffOutPtr) return m_blDecBuffEmpty ? 0 : m_DecBuffSize;
    // Adding the size keeps the difference positive after a wrap: write 100 and read 2000 give
    // (100 - 2000 + 2176) % 2176 = 276.
    return (m_DecBuffPtr - m_DecBuffOutPtr + m_DecBuffSize) % m_DecBuffSize;
}

int StreamBlockDecoder::OutputDecodeBuff(int size) {
    size = std::clamp(size, 0, GetDecBuffUsedSize());
    // Has to be settled before the read position moves, since the used size depends on both.
    m_blDecBuffEmpty = size == GetDecBuffUsedSize();
    m_DecBuffOutPtr = (m_DecBuffOutPtr + size) % m_DecBuffSize;
    return size;
}

StreamBlockDecoder::DEC_RET StreamBlockDecoder::Decode(file_strm::CRingBufferFile& file) {
    if (!m_blEnableData || !m_pHead) return DEC_RET::DEC_ERR;
    SOUND_HEAD& head = *m_pHead;
    while (GetDecBuffFreeSize() >= 2 * head.BlockChSample) {
        if (file.PopData(m_pAdpcmWorkBuff, head.BlockSize) <= 0) {
            // When no block comes, a looping file goes back and this call ends with DEC_PLAY;
            // otherwise the answer tells whether more data can still arrive.
            if (!file.isLoop() || !file.LoopReturn())
                return file.isLoadAllData() ? DEC_RET::DEC_END : DEC_RET::DEC_NEED_DATA;
            head.LoopReturn();
            break;
        }
        if (head.NowBlock == head.LoopStartBlock) head.LoopStart();
        head.Snapshot();
        for (int channel = 0; channel < head.ChNum && head.Format == snd_mwv::FORMAT::ADPCM; ++channel) {
            snd_strm::DecAdpcm(m_pDecWorkBuff, m_pAdpcmWorkBuff, head, channel);
        }
        ++head.NowBlock;
    }
    return DEC_RET::DEC_PLAY;
}

}  // namespace kx
