/*
 * Times two costs of the component scene: a frame step over 10,000 objects, and a message sent by
 * name to an object whose first component declares no handler. One method of Counter serves both,
 * as the frame's update and as the handler of the message.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/frame.hpp"
#include "engine/scene/scene.hpp"

namespace engine {
namespace {

class Counter : public Component {
public:
    static void Describe(Class<Counter>& c) { c.Operation("OnClick", &Counter::OnUpdate); }

private:
    void OnUpdate() override { benchmark::DoNotOptimize(++m_count); }

    int m_count = 0;
};

class Idle : public Component {};

void FrameOf10000Objects(benchmark::State& state) {
    const auto root = Object::Create("root");
    for (int i = 0; i < 10'000; ++i) {
        const auto object = Object::Create("object", root);
        // One object in ten counts, so 1,000 updates run among 9,000 idle components.
        i % 10 == 0 ? void(object->Add<Counter>()) : void(object->Add<Idle>());
    }
    for (auto _ : state) frame::Step(1.0 / 15.0);
    root->DestroyNow();
}
BENCHMARK(FrameOf10000Objects)->Unit(benchmark::kMicrosecond);

void MessageByName(benchmark::State& state) {
    const auto object = Object::Create("object");
    object->Add<Idle>();
    object->Add<Counter>();
    for (auto _ : state) object->Send("OnClick");
    object->DestroyNow();
}
BENCHMARK(MessageByName);

}  // namespace
}  // namespace engine
