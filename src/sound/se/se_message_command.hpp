#pragma once

#include "sound/stream/stream_codes.hpp"

namespace kx {

/// The waiting requests and the state of one effect or stationed bank.
class SeMessageCommand {
public:
    void Init() {
        messageQueue.Reset();
        status = SndStatus::NOT_READY;
    }
    /// The message is lost when the queue is full.
    void PushSeMessage(SndMessage message) { messageQueue.Push(message); }
    void SetStatus(SndStatus value) { status = value; }

    /// Asks for the sound data to be loaded.
    void RequestOpen() {
        status = SndStatus::READY;
        PushSeMessage(SndMessage::MES_OPEN);
    }
    /// Ends the loading in that state.
    void FinishOpen(SndStatus result) {
        status = result;
        if (messageQueue.Oldest() == SndMessage::MES_OPEN) messageQueue.Take();
    }

    SndMessageQueue messageQueue;
    SndStatus status = SndStatus::NOT_READY;
};

}  // namespace kx
