#pragma once

#include "port/static_queue.hpp"

namespace kx {

/// The state of a stream or an effect; from FADE_NONE on, the state of a stream's fade.
enum class SndStatus {
    NOT_READY = -1,
    READY,
    FOPEN,
    FCLOSE,
    INIT,
    PLAY,
    STOP,
    SEEK,
    EXIT,
    FADE_NONE,
    FADE_IN,
    FADE_OUT
};

enum class SndMessage {
    MES_NONE,
    MES_OPEN,
    MES_CLOSE,
    MES_PLAY,
    MES_STOP,
    MES_SEEK,
    MES_FADE_IN,
    MES_FADE_OUT,
    MES_FADE_WAIT,
    MES_FADE_RESET,
    MES_WAIT,
    MES_CUEING,
    MES_EXIT,
};

/// The status that a stream reports outward. STOP is also "opened and ready".
enum class STRM_STAT { ERR = -2, BUSY, IDLE, PLAY, STOP, SEEK, DEL };

enum class eSTRM_SYNC_MODE { STRM_SYNC_IDLE, STRM_SYNC_WAIT };

class SndMessageQueue : public StaticQueue<SndMessage> {
public:
    static constexpr int kCapacity = 24;

    SndMessageQueue() : StaticQueue(kCapacity) {}

    /// MES_NONE when the queue is empty.
    SndMessage Oldest() const {
        SndMessage message = SndMessage::MES_NONE;
        Get(message);
        return message;
    }
    /// Removes the oldest message, if there is one.
    void Take() {
        SndMessage message;
        Pop(message);
    }
};

}  // namespace kx
