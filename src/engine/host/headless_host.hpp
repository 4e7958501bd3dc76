#pragma once

#include "engine/host/host.hpp"

namespace engine {

/// A host without a window, a sound card or a real clock. Each frame takes exactly as long as the target frame rate
/// says, its picture is on the screen as the next begins, and input is whatever was given to `engine::input`.
class HeadlessHost : public Host {
public:
    /// The seed starts the shared random generator and sets the date, from which the game takes its own seeds.
    explicit HeadlessHost(int seed = 1);

    /// Makes the following frames take this long instead; 0 goes back to the target frame rate.
    void SetFrameSeconds(double seconds) { m_frameSeconds = seconds; }

private:
    double AwaitFrame() override;
    void Present() override;

    double m_frameSeconds = 0.0;
};

}  // namespace engine
