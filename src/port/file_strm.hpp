#pragma once

#include <cstdint>

#include "port/byte_ptr.hpp"
#include "port/static_queue.hpp"

namespace kx {

/// Everything runs on one thread, so a lock has nothing to do.
struct CCriticalSection {
    int m_SemaID = -1;

    void Create() {}
    void Release() {}
    void Enter() {}
    void Leave() {}
};

/// Holds a critical section for the length of a scope.
class synchronized {
public:
    explicit synchronized(CCriticalSection& lock) : m_lockobj(lock) { m_lockobj.Enter(); }
    synchronized(const synchronized&) = delete;
    synchronized& operator=(const synchronized&) = delete;
    ~synchronized() { m_lockobj.Leave(); }

private:
    CCriticalSection& m_lockobj;
};

/// The ring-buffered stream-file layer. Streamed sound is read by the sound library itself, so every operation here
/// gives a fixed answer, whatever its arguments.
namespace file_strm {

using kx::StaticQueue;

struct CRingBuffer {
    void CreateBuffer(const auto&...) {}
    void DeleteBuffer() {}
    void SetTotalDataSize(int /*size*/) {}
    void EndLoad() {}
    void ResetData() {}
    void RestartData() {}
    int GetFreeArea(const auto&...) const { return 0; }
    int GetDataArea(const auto&...) const { return 0; }
    int GetMemArea(const auto&...) const { return 0; }
    int GetNowTotalSize() const { return 0; }
    int PushData(const auto&...) { return 0; }
    int PopData(const auto&...) { return 0; }
    int GetData(const auto&...) const { return 0; }
    int usGetFreeSize() const { return 0; }
    int usGetDataSize() const { return 0; }
    int usGetRawFreeSize() const { return 0; }
    int usGetRawDataSize() const { return 0; }
    bool isFull() const { return false; }
    bool isGetAllData() const { return false; }
    bool isLoadAllData() const { return false; }
    bool isEndLoad() const { return false; }
    BytePtr GetAddress() const { return {}; }
};

struct CRingBufferFile : CRingBuffer {
    void LoopOn(const auto&...) {}
    void LoopOff() {}
    void SeekData(const auto&...) {}
    bool isLoop() const { return false; }
    bool LoopReturn() { return false; }
    int LoadData(const auto&...) { return 0; }
};

struct StreamHandle {
    uint16_t Index = 0;
    uint16_t CtrlNo = 0;

    bool IsNull() const { return CtrlNo == 0; }
};

struct StreamPointer {
    void Open(const auto&...) {}
    void Close() {}
    void GetData(const auto&...) {}
    int GetDataSize() const { return 0; }
};

struct FileStream {};

struct FileStreamMan {
    Ref<FileStream> CreateStream(const auto&...) { return nullptr; }
    Ref<FileStream> GetStream(StreamHandle /*handle*/) const { return nullptr; }
    void DeleteStream(StreamHandle /*handle*/) {}
};

inline int InitFileStream(int /*priority*/) { return 0; }
inline int ExitFileStream() { return 0; }
inline void iFileStreamStep() {}
inline FileStreamMan& GetFileStreamMan() { return engine::Immortal<FileStreamMan>(); }

}  // namespace file_strm
}  // namespace kx
