#pragma once

#include "sound/stream/strm_obj.hpp"

namespace kx {

class CMessage;

/// Plays the voices of an event or a battle on up to four stream objects, by handle.
/// A handle that is out of range or has no object is ignored, and reads as ERR, 0, false or deletable.
class CDramaMessageManager {
public:
    static constexpr int DRAMA_STREAM_NUM = 4;
    /// The bytes of the buffers of handles 0 to 2, and of handle 3.
    static constexpr int DRAMA_STREAM_WORK_BUFER = 51200;
    static constexpr int DRAMA_STREAM_WORK2_BUFER = 153600;

    /// Forgets the objects and the message window.
    void Initialize() { *this = {}; }
    void InitAutoClose() { m_auto_close_flag.fill(true); }
    void Clear() { m_mesclose_delay = -1; }

    /// Gives the object the first free handle. 0 when there is none, otherwise 1.
    int AssignDramaStream(Ref<CStrmObj> stream);
    /// Resets every object and creates the streams of the first `num`. Gives 1.
    int CreateStream(mgCMemory& stack, int num);
    /// Also closes the message window.
    void DeleteStream();

    /// The first idle handle, or -1.
    int SearchEmptyHandle() const;
    int SearchUseHandleNum() const { return 0; }

    /// The handle, even when the open is refused; -1 when there is none. A negative handle means any idle one.
    int Open(std::string_view name, int handle = -1, bool loop = false, bool auto_close = true);
    void PlayOnly(int handle, float vol, int delay = -1);
    /// Opens and plays on an idle handle, and returns that or -1.
    int Play(std::string_view name, float vol = 1.0f, bool loop = false, int delay = -1);
    /// Messages have no voices.
    int Play(int /*mes_no*/, float /*vol*/ = 1.0f, bool /*loop*/ = false, int /*delay*/ = -1) { return 1; }
    void Close();
    /// Also switches the handle's closing by itself back on.
    void Close(int handle);
    void FadeStrm(int handle, float vol, float seconds);
    void SetStrmMasterVol(int handle, float vol);
    /// Once a frame: closes the streams that have stopped.
    void Step();
    void SyncAll();

    void SetAutoCloseFlag(int handle, bool flag = true);
    bool GetAutoCloseFlag(int handle) const { return Stream(handle) && m_auto_close_flag[handle]; }

    STRM_STAT GetStatus(int handle) const { return Stream(handle) ? Stream(handle)->GetStatus() : STRM_STAT::ERR; }
    /// Some handle has a stream.
    bool IsUsed() const;
    /// Every handle with an object is idle.
    bool IsWaitIdel() const;
    bool IsEnableDelete(int handle) const;
    bool IsEnableDelete() const;
    int GetNowVoiceLevel(int handle) const { return Stream(handle) ? Stream(handle)->GetNowVoiceLevel() : 0; }
    int GetNowVoiceLevel() const;

    void SetMessageClass(Link<CMessage> message) { m_message = std::move(message); }
    /// Shows that message of the window's message file. No stream is opened. Gives 1.
    int PlayVoice(int mes_no);

    std::array<Ref<CStrmObj>, DRAMA_STREAM_NUM> m_pStrm;
    std::array<bool, DRAMA_STREAM_NUM> m_auto_close_flag{true, true, true, true};
    Link<CMessage> m_message;
    /// The steps until the message window is closed; -1 for never.
    int m_mesclose_delay = -1;

private:
    CStrmObj* Stream(int handle) const { return engine::HasIndex(m_pStrm, handle) ? m_pStrm[handle].get() : nullptr; }
};

}  // namespace kx
