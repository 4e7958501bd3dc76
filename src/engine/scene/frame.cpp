/*
 * Keeps a list of steps for each phase and runs them between the Scheduler's passes, in the fixed
 * order that Step spells out.
 */
#include "engine/scene/frame.hpp"

#include "engine/scene/scene.hpp"
#include "engine/scene/scheduler.hpp"

namespace engine::frame {
namespace {

constexpr std::array kPhaseNames = {"frame begin", "input", "animation", "before rendering", "rendering", "frame end"};

// A step may add steps, and a deque leaves the running one where it is.
using Steps = std::array<std::deque<std::function<void()>>, kPhaseNames.size()>;

void Run(Phase phase) {
    const auto& steps = At(Immortal<Steps>(), phase);
    // The size is read anew each turn, so a step added to the running phase still runs in this
    // frame.
    for (std::size_t i = 0; i < steps.size(); ++i) Guarded(At(kPhaseNames, phase), steps[i]);
}

}  // namespace

void AddStep(Phase phase, std::function<void()> step) { At(Immortal<Steps>(), phase).push_back(std::move(step)); }

void Step(double realSeconds) {
    Scheduler& scheduler = Scheduler::Get();
    clock::Advance(realSeconds);
    Run(Phase::Begin);
    scene::ServeLoads();
    Run(Phase::Input);

    scheduler.RunStarts();
    scheduler.RunUpdates();
    scheduler.RunDelayedCalls();
    scheduler.RunRoutines();
    scheduler.RunDestruction();

    // Components that began running since the first pass get their OnStart before the late
    // updates.
    scheduler.RunStarts();
    Run(Phase::Animate);
    scheduler.RunLateUpdates();
    scheduler.RunDestruction();

    Run(Phase::PreRender);
    Run(Phase::Render);
    Run(Phase::End);
    scheduler.RunDestruction();
    // Last, so that what was destroyed keeps its memory throughout the frame.
    scheduler.FreeBuried();
}

}  // namespace engine::frame
