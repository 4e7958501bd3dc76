#pragma once

#include "engine/audio/audio_output.hpp"

namespace engine {

/// What drives the engine: it tells the time, feeds the input and takes the picture and the sound. One at a time.
class Host {
public:
    virtual ~Host() = default;

    void StepFrame();

    AudioOutput& audio() { return m_audio; }

protected:
    /// The seconds that a frame should take, at the rate that the game asks for; 0 if it sets no limit.
    static double TargetInterval();

    /// Waits until the next frame is due and queues its input. Returns the real seconds since the last.
    virtual double AwaitFrame() = 0;
    virtual void Present() {}

private:
    AudioOutput m_audio;
};

}  // namespace engine
