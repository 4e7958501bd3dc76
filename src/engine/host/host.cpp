#include "engine/host/host.hpp"

#include "engine/host/expansion.hpp"
#include "engine/host/input.hpp"
#include "engine/scene/frame.hpp"

namespace engine {

void Host::StepFrame() {
    const double seconds = AwaitFrame();
    input::BeginFrame();
    expansion::Step();
    RunFrame(seconds);
    m_audio.Advance(static_cast<float>(seconds));
    Present();
}

double Host::TargetInterval() { return clock::TargetFrameRate() > 0 ? 1.0 / clock::TargetFrameRate() : 0.0; }

}  // namespace engine
