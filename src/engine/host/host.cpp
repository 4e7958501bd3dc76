#include "engine/host/host.hpp"

#include "engine/host/expansion.hpp"
#include "engine/host/input.hpp"
#include "engine/host/memory.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

void Host::StepFrame() {
    const double seconds = AwaitFrame();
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
    screen::SetSize(width, height);
    Notify("OnScreenResize");
}

void Host::Notify(std::string_view operation, const Argument& argument) {
    const std::vector<Link<Object>> roots(scene::Roots().begin(), scene::Roots().end());
    for (const Link<Object>& root : roots) {
        if (root) root->Broadcast(operation, argument);
    }
}

double Host::TargetInterval() { return 1.0 / clock::TargetFrameRate(); }

}  // namespace engine
