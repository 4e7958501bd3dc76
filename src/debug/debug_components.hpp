#pragma once

#include <string>
#include <vector>

#include "engine/gui/gui.hpp"

namespace engine {
class UIFont;
}  // namespace engine

/// The small components that developers put into test scenes.
namespace kx {

/// The text style that debug screens may take, held by the live component.
class DebugFont : public engine::Component {
public:
    struct Style {
        static void Describe(engine::Class<Style>& c);
        int fontSize = 0;  // pixels; 0 for the interface's own
        engine::Color color = engine::kWhite;
        engine::Link<engine::UIFont> font;
    };
    static void Describe(engine::Class<DebugFont>& c);
    static constexpr engine::Vec3 BETTER_SCALE{2.2f, 2.2f, 1.0f};
    static inline engine::Link<DebugFont> Instance;

    Style DefaultStyle;
    const engine::Link<engine::UIFont>& Font() const { return DefaultStyle.font; }
    static engine::Vec3 GetBetterScale() { return BETTER_SCALE; }

private:
    void OnCreate() override { Instance = this; }
    void OnDestroy() override {
        if (Instance.get() == this) Instance = nullptr;
    }
};

/// Sets the engine's frame rate when it is created.
class DebugSettings : public engine::Component {
public:
    static void Describe(engine::Class<DebugSettings>& c);
    int targetFrameRate = 30;

private:
    void OnCreate() override;
};

/// A marker; it does nothing.
class DebugDestroyTarget : public engine::Component {
public:
    static void Describe(engine::Class<DebugDestroyTarget>&) {}
};

/// Nothing; it stands for the platform's low-memory warning, which this platform never gives.
class DebugLowMemoryReciever : public engine::Component {
public:
    static void Describe(engine::Class<DebugLowMemoryReciever>&) {}
};

/// At each press of the secondary mouse button: removes the first map of the scene, gives back what nothing uses and
/// lays the scene "B" over what is there.
class DebugDirectChangeDebug : public engine::Component {
public:
    static void Describe(engine::Class<DebugDirectChangeDebug>&) {}

private:
    void OnUpdate() override;
};

/// Makes a copy of `createTarget` at the origin in every frame in which a key or a button is held, so that memory use
/// grows while one is.
class DummyMemGetter : public engine::Component {
public:
    static void Describe(engine::Class<DummyMemGetter>& c);
    engine::Link<engine::Object> createTarget;

private:
    void OnUpdate() override;
};

/// Slows every frame down by a fixed sleep.
class StressProvide : public engine::Component {
public:
    static void Describe(engine::Class<StressProvide>& c);
    int provideTimer = 10;  // milliseconds

private:
    void OnUpdate() override;
};

/// The marker of the parameter viewer; it carries nothing.
class ParameterViewer : public engine::Component {
public:
    static void Describe(engine::Class<ParameterViewer>&) {}
};

namespace parameter_viewer_utility {
/// Gives the object and each of its descendants a parameter viewer, where it has none.
void SetParameterViewer(const engine::Link<engine::Object>& object);
}  // namespace parameter_viewer_utility

/// Keeps a parameter viewer on everything below its roots, every frame.
class ParameterViewerSetter : public engine::Component {
public:
    static void Describe(engine::Class<ParameterViewerSetter>& c);
    std::vector<engine::Link<engine::Object>> setList;

private:
    void OnUpdate() override;
};

namespace StageGUITools {
/// A label in `rect`, drawn at a scale from the rectangle's corner: its text is as large as the scale makes it, and
/// the area it wraps in is the rectangle's size divided by the scale.
void LabelWithScale(engine::Rect rect, engine::Vec2 scale, std::string_view text);
}  // namespace StageGUITools

}  // namespace kx
