#pragma once

#include <vector>

#include "engine/render/material.hpp"
#include "engine/scene/object.hpp"
#include "port/types.hpp"

// Components that scenes put on an object for one small job.
namespace kx {

/// Sets the render queues of materials when it starts.
class RenderQueueChanger : public engine::Component {
public:
    struct Setting {
        static void Describe(engine::Class<Setting>& c);

        Ref<engine::Material> material;
        int queue = 0;
    };

    static void Describe(engine::Class<RenderQueueChanger>& c);

    std::vector<Setting> queueSettings;
    /// For an editor: asks for the settings to be sorted. The running game does not look at it.
    bool settingsSortButton = false;

private:
    void OnStart() override;
};

/// Adds to the render queues of materials when it starts.
class RenderQueueSetter : public engine::Component {
public:
    struct OffsetList {
        static void Describe(engine::Class<OffsetList>& c);

        Ref<engine::Material> material;
        int offset = 0;
    };

    static void Describe(engine::Class<RenderQueueSetter>& c);

    std::vector<OffsetList> offsets;
    /// Then deactivates its object.
    bool to_disable_after_set = false;

private:
    void OnStart() override;
};

/// Calls something once a frame.
class Repeater : public engine::Component {
public:
    class RepeatInterface {
    public:
        virtual ~RepeatInterface() = default;
        virtual void Repeat(Repeater& repeater) = 0;
    };

    Ref<RepeatInterface> repeatObject;

private:
    void OnUpdate() override;
};

/// Spins objects about their own axes.
class RotateObjects : public engine::Component {
public:
    struct Setting {
        static void Describe(engine::Class<Setting>& c);

        Link<engine::Object> obj;
        Vec3 speed;  // degrees a second
    };

    static void Describe(engine::Class<RotateObjects>& c);

    std::vector<Setting> animSettings;

private:
    void OnUpdate() override;
};

/// Shows its object's children only within a distance of the main camera.
class AppearanceController : public engine::Component {
public:
    static void Describe(engine::Class<AppearanceController>& c);

    /// 0 switches the component off.
    float visibleDistance = 0.0f;

private:
    void OnStart() override { squareVisibleDistance = visibleDistance * visibleDistance; }
    void OnUpdate() override;

    float squareVisibleDistance = 0.0f;
    bool visible = true;
};

/// A load test: fills a grid with 200 copies of a template, two a frame.
class RequestObjectInstance : public engine::Component {
public:
    static void Describe(engine::Class<RequestObjectInstance>& c);

    Link<engine::Object> original;
    int instanceCount = 0;

private:
    void OnUpdate() override;
};

/// Names the shaders that a scene needs.
class DependentShaders : public engine::Component {
public:
    static void Describe(engine::Class<DependentShaders>& c);

    std::vector<std::string> shaders;
};

/// Names the shaders to prepare ahead of their use.
struct WarmupShaders : engine::Asset {
    std::vector<std::string> shaders;
};

}  // namespace kx
