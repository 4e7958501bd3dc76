/*
 * Gives the test-scene components their behaviour. The Describe functions bind fields to the names
 * by which the engine knows them; the work itself happens once at creation or in each frame's
 * update. The components share no state and do not call one another. Only the parameter viewer's
 * setter goes through a helper, which walks the object tree.
 */
#include "debug/debug_components.hpp"

#include "engine/ui/ui_font.hpp"

#include <chrono>
#include <thread>

#include "app/resource_unloader.hpp"
#include "engine/host/input.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "field/map/i_stage_map.hpp"

namespace kx {

void DebugFont::Style::Describe(engine::Class<Style>& c) {
    c.Field("fontSize", &Style::fontSize);
    c.Field("color", &Style::color);
    c.Field("font", &Style::font);
}

void DebugFont::Describe(engine::Class<DebugFont>& c) { c.Field("DefaultStyle", &DebugFont::DefaultStyle); }

namespace {
constexpr const char* kOverlaidScene = "B";
}  // namespace

void DebugSettings::Describe(engine::Class<DebugSettings>& c) {
    c.Field("targetFrameRate", &DebugSettings::targetFrameRate);
}

// The rate is applied once, so a later change of the field has no effect by itself.
void DebugSettings::OnCreate() { engine::clock::SetTargetFrameRate(targetFrameRate); }

void DebugDirectChangeDebug::OnUpdate() {
    if (!engine::input::WasMouseButtonPressed(1)) return;
    const auto maps = engine::scene::FindAll<MapSource>();
    // The list may be empty and its first link may be dead, so both are checked. Without a map,
    // the unload and the additive load still run.
    if (!maps.empty() && maps.front()) maps.front()->object().Destroy();
    ResourceUnloader::CallDirect();
    engine::scene::Load(kOverlaidScene, engine::scene::LoadMode::Additive);
}

void DummyMemGetter::Describe(engine::Class<DummyMemGetter>& c) {
    c.Field("createTarget", &DummyMemGetter::createTarget);
}

void DummyMemGetter::OnUpdate() {
    // One copy is made per update, not per press: a key held for 30 updates leaves 30 copies.
    if (!createTarget || !engine::input::IsAnyKeyHeld()) return;
    const auto copy = createTarget->Instantiate();
    copy->set_position(engine::Vec3(0.0f));
    // The quaternion takes w first, so this is the identity: the copy drops the turn of its
    // original.
    copy->set_rotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void StressProvide::Describe(engine::Class<StressProvide>& c) { c.Field("provideTimer", &StressProvide::provideTimer); }

// A negative timer counts as 0. The sleep blocks the calling thread for at least the given time,
// so 10 takes almost a third of a 33 ms frame.
void StressProvide::OnUpdate() { std::this_thread::sleep_for(std::chrono::milliseconds(std::max(0, provideTimer))); }

void parameter_viewer_utility::SetParameterViewer(const engine::Link<engine::Object>& object) {
    if (!object) return;
    // An existing viewer is kept, which lets the setter repeat the whole walk every frame without
    // piling up components.
    object->GetOrAdd<ParameterViewer>();
    for (const auto& child : object->Children()) SetParameterViewer(child);
}

void ParameterViewerSetter::Describe(engine::Class<ParameterViewerSetter>& c) {
    c.Field("setList", &ParameterViewerSetter::setList);
}

void ParameterViewerSetter::OnUpdate() {
    for (const auto& root : setList) parameter_viewer_utility::SetParameterViewer(root);
}

void StageGUITools::LabelWithScale(engine::Rect rect, engine::Vec2 scale, std::string_view text) {
    const engine::Mat4 kept = engine::gui::matrix();
    // Points are scaled first and then moved, so the label's local origin lands exactly on the
    // rectangle's corner.
    engine::gui::set_matrix(glm::scale(glm::translate(engine::Mat4(1.0f), engine::Vec3(rect.x, rect.y, 0.0f)),
                                       engine::Vec3(scale.x, scale.y, 1.0f)));
    // Dividing by the scale cancels the matrix: a width of 200 at scale 2 is 100 here and 200 on
    // screen. Neither part of the scale may be 0.
    engine::gui::Label({0.0f, 0.0f, rect.width / scale.x, rect.height / scale.y}, text);
    // The matrix is shared drawing state; without this, later labels would be moved and scaled
    // too.
    engine::gui::set_matrix(kept);
}

}  // namespace kx
