/*
 * Runs a small pool of voice streams, where a handle is the index of a slot in m_pStrm.
 * AssignDramaStream fills the slots, CreateStream then gives them buffers, and Open or Play takes
 * an idle one. Step has to be called regularly, as it closes stopped streams whose auto-close flag
 * is set and counts down to closing the message window.
 */
#include "sound/front/drama_message_manager.hpp"

#include "port/mg_memory.hpp"
#include "text/message.hpp"

namespace kx {
namespace {

// Has to grow with DRAMA_STREAM_NUM: elements left out of the list would become 0 and name the
// first slot again.
constexpr std::array<int, CDramaMessageManager::DRAMA_STREAM_NUM> kHandles{0, 1, 2, 3};

}  // namespace

int CDramaMessageManager::AssignDramaStream(Ref<CStrmObj> stream) {
    // An empty Ref marks a free slot, so assigning a null object leaves the slot free and still
    // gives 1.
    const auto free = std::ranges::find(m_pStrm, Ref<CStrmObj>());
    if (free == m_pStrm.end()) return 0;
    *free = std::move(stream);
    return 1;
}

int CDramaMessageManager::CreateStream(mgCMemory& stack, int num) {
    for (const int handle : kHandles) {
        CStrmObj* stream = Stream(handle);
        if (!stream) continue;
        stream->Init();
        // Objects from num onward are reset but get no buffer and no stream.
        if (handle >= num) continue;
        const int size = handle == kHandles.back() ? DRAMA_STREAM_WORK2_BUFER : DRAMA_STREAM_WORK_BUFER;
        stack.Align64();
        stream->AllocStrmBuff(stack.Alloc(mg_memory::GetReverseSize(size) | 1), size);
        stream->Create(game_stream::STREAM_DEF_CHANNEL);
    }
    InitAutoClose();
    return 1;
}

void CDramaMessageManager::DeleteStream() {
    for (const Ref<CStrmObj>& stream : m_pStrm) {
        if (stream) stream->Delete();
    }
    if (m_message) m_message->CloseMesWin();
}

int CDramaMessageManager::SearchEmptyHandle() const {
    const auto idle =
        std::ranges::find_if(kHandles, [this](int handle) { return GetStatus(handle) == STRM_STAT::IDLE; });
    return idle == kHandles.end() ? -1 : *idle;
}

int CDramaMessageManager::Open(std::string_view name, int handle, bool loop, bool auto_close) {
    if (handle < 0) handle = SearchEmptyHandle();
    // Catches both a search that found nothing, -1, and a given handle without an object.
    if (!Stream(handle)) return -1;
    Stream(handle)->Open(name, loop);
    SetAutoCloseFlag(handle, auto_close);
    return handle;
}

void CDramaMessageManager::PlayOnly(int handle, float vol, int delay) {
    if (CStrmObj* stream = Stream(handle)) stream->Play(vol, delay);
}

int CDramaMessageManager::Play(std::string_view name, float vol, bool loop, int delay) {
    const int handle = SearchEmptyHandle();
    // A refused open skips the playback, yet the handle is still returned. The auto-close flag
    // stays as it was, unlike in Open.
    if (handle >= 0 && Stream(handle)->Open(name, loop) != 0) PlayOnly(handle, vol, delay);
    return handle;
}

void CDramaMessageManager::Close() {
    for (const int handle : kHandles) Close(handle);
}

void CDramaMessageManager::Close(int handle) {
    if (CStrmObj* stream = Stream(handle)) stream->Close();
    SetAutoCloseFlag(handle);
}

void CDramaMessageManager::FadeStrm(int handle, float vol, float seconds) {
    if (CStrmObj* stream = Stream(handle)) stream->SetFadeVol(vol, seconds);
}

void CDramaMessageManager::SetStrmMasterVol(int handle, float vol) {
    if (CStrmObj* stream = Stream(handle)) snd_strm::SetStreamDefVol(stream->GetHandle(), vol);
}

void CDramaMessageManager::Step() {
    for (const int handle : kHandles) {
        if (GetAutoCloseFlag(handle) && GetStatus(handle) == STRM_STAT::STOP) Close(handle);
    }
    // A delay of 0 closes the window in this step, a delay of 2 in the third. The counter then
    // rests at -1, so the close happens once.
    if (m_message && m_mesclose_delay >= 0 && --m_mesclose_delay < 0) m_message->CloseMesWin();
}

void CDramaMessageManager::SyncAll() {
    for (const Ref<CStrmObj>& stream : m_pStrm) {
        if (stream) stream->SyncStream(eSTRM_SYNC_MODE::STRM_SYNC_WAIT);
    }
}

void CDramaMessageManager::SetAutoCloseFlag(int handle, bool flag) {
    if (Stream(handle)) m_auto_close_flag[handle] = flag;
}

bool CDramaMessageManager::IsUsed() const {
    return std::ranges::any_of(kHandles, [this](int handle) { return GetStatus(handle) != STRM_STAT::ERR; });
}

bool CDramaMessageManager::IsWaitIdel() const {
    // An empty slot reads as ERR, so it has to be excused before the test for idle.
    return std::ranges::all_of(kHandles,
                               [this](int handle) { return !Stream(handle) || GetStatus(handle) == STRM_STAT::IDLE; });
}

bool CDramaMessageManager::IsEnableDelete(int handle) const {
    const STRM_STAT status = GetStatus(handle);
    return status == STRM_STAT::IDLE || status == STRM_STAT::SEEK || status == STRM_STAT::ERR;
}

bool CDramaMessageManager::IsEnableDelete() const {
    return std::ranges::all_of(kHandles, [this](int handle) { return IsEnableDelete(handle); });
}

int CDramaMessageManager::GetNowVoiceLevel() const {
    int sum = 0;
    for (const int handle : kHandles) sum += GetNowVoiceLevel(handle);
    // Divides by all four slots, so empty ones lower the result: a single voice at level 80 gives
    // 20.
    return sum / DRAMA_STREAM_NUM;
}

int CDramaMessageManager::PlayVoice(int mes_no) {
    if (!m_message) return 1;
    m_message->CloseMesWin();
    // Cancels a pending countdown, which would otherwise close the new window.
    Clear();
    const auto& file = m_message->GetMesFileBuff();
    // Without a file or a matching message the old window stays closed and nothing replaces it.
    if (const auto text = file ? CMessage::GetBuffMesIdPtr(*file, mes_no) : std::nullopt) {
        m_message->SetMesMakePtr(text);
        m_message->MakeMesWin2(*text);
    }
    return 1;
}

}  // namespace kx
