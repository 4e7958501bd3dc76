#include "kxplay/state_keys.hpp"

#include "engine/host/device.hpp"
#include "engine/scene/scene.hpp"

namespace kxplay {
namespace {

using Argument = std::string_view;

std::string Text(float number) { return fmt::to_string(number); }
std::string Text(auto number) { return fmt::to_string(static_cast<std::int64_t>(number)); }

std::string Dialog(Argument) { return engine::device::OpenQuestion() ? engine::device::OpenQuestion()->title : ""; }

// docs/playing.md lists these.
constexpr StateKey kKeys[] = {
    {"active:", [](Argument name) { return Text(engine::scene::Find(name) != nullptr); }},
    {"dialog", Dialog},
    {"quit", [](Argument) { return Text(engine::device::IsQuitting()); }},
    {"scene", [](Argument) { return engine::scene::ActiveName(); }},
    {"time", [](Argument) { return Text(engine::clock::RealTime()); }},
};

}  // namespace

std::span<const StateKey> StateKeys() { return kKeys; }

}  // namespace kxplay
