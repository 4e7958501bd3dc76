#pragma once

#include "engine/audio/audio_output.hpp"
#include "engine/scene/argument.hpp"

namespace engine {

/// What drives the engine: it tells the time, feeds the input and takes the picture and the sound. One at a time.
class Host {
public:
    virtual ~Host() = default;

    void StepFrame();

    /// Sends "OnApplicationQuit" to every object, then destroys them all.
    void Shutdown();

    /// Gives the picture a new size, as a window that has been resized does, and then sends "OnScreenResize" to every
    /// object. Nothing happens when the size is the same.
    static void ResizeScreen(int width, int height);

    AudioOutput& audio() { return m_audio; }

protected:
    /// Sends a message to every active object.
    static void Notify(std::string_view operation, const Argument& argument = {});

    /// The seconds that a frame should take, at the rate that the game asks for.
    static double TargetInterval();

    /// Waits until the next frame is due and queues its input. Returns the real seconds since the last.
    virtual double AwaitFrame() = 0;
    virtual void Present() {}

private:
    AudioOutput m_audio;
};

}  // namespace engine
