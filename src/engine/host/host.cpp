/*
 * Runs a frame in a fixed order, in which the seconds from AwaitFrame advance first the scene and
 * then the audio before Present is called, and passes messages to the scene through its root
 * objects.
 */
#include "engine/host/host.hpp"

#include "engine/core/trace.hpp"
#include "engine/host/expansion.hpp"
#include "engine/host/input.hpp"
#include "engine/host/memory.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

void Host::StepFrame() {
    const double seconds = AwaitFrame();
    // A frame half as long again as it should be is worth a line beside the touches it brought.
    if (seconds > TargetInterval() * 1.5) trace::Line(trace::Channel::Touch, "a long frame: {:.3f} s", seconds);
    input::BeginFrame();
    expansion::Step();
    frame::Step(seconds);
    m_audio.Advance(static_cast<float>(seconds));
    Present();
    memory::EndFrame(screen::IsRasterising());
}

void Host::Shutdown() {
    Notify("OnApplicationQuit");
    scene::DestroyAll();
}

void Host::ResizeScreen(int width, int height) {
    if (width < 1 || height < 1 || (width == screen::Width() && height == screen::Height())) return;
    // The size changes before the message goes out, so that a handler already reads the new one.
    screen::SetSize(width, height);
    Notify("OnScreenResize");
}

void Host::Notify(std::string_view operation, const Argument& argument) {
    // A handler may add or remove roots, so the loop walks a copy, and the test below skips a link
    // that has become empty.
    const std::vector<Link<Object>> roots(scene::Roots().begin(), scene::Roots().end());
    for (const Link<Object>& root : roots) {
        if (root) root->Broadcast(operation, argument);
    }
}

double Host::TargetInterval() { return 1.0 / clock::TargetFrameRate(); }

}  // namespace engine
