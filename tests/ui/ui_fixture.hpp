#pragma once

#include "engine/scene/scene.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_camera.hpp"
#include "port/types.hpp"
#include "support/test_engine.hpp"

namespace kx::test {

/// Notes the messages that its object gets, as "name:message" in one list for all probes.
class Probe : public engine::Component {
public:
    static void Describe(engine::Class<Probe>& c);

    /// The notes since the last call, separated by spaces.
    static std::string Take();

private:
    void Note(std::string_view message);
};

/// The scene "Screens", with the asset manager running.
class UiTest : public testing::Test {
protected:
    UiTest();

    /// A touch box with a Probe, centred at a point of the layout.
    Link<engine::Object> AddBox(std::string name, Vec3 position, engine::Object* parent = nullptr);
    /// A copy of a stored object under the root.
    Link<engine::Object> Show(std::string_view path);

    /// From the layout to the test's pixels.
    static Vec2 At(float x, float y) { return {320.0f + x, 480.0f - y}; }

    template <class T>
    static Link<T> Find(std::string_view name) {
        return engine::scene::Find(name)->Get<T>();
    }

    TestEngine test{"ui"};
    Link<engine::Object> root;
};

}  // namespace kx::test
