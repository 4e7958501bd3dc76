/*
 * Implements small components that share no state with each other. Two adjust the render queues of
 * materials once at the start; others act on each update, by calling an interface, turning
 * objects, showing children by camera distance or spawning copies. The Describe functions bind by
 * name the fields that the start and update methods read.
 */
#include "app/component/small_components.hpp"

#include "engine/render/camera.hpp"

namespace kx {

void RenderQueueChanger::Setting::Describe(engine::Class<Setting>& c) {
    c.Field("material", &Setting::material);
    c.Field("queue", &Setting::queue);
}

void RenderQueueChanger::Describe(engine::Class<RenderQueueChanger>& c) {
    c.Field("queueSettings", &RenderQueueChanger::queueSettings);
    c.Field("settingsSortButton", &RenderQueueChanger::settingsSortButton);
}

void RenderQueueChanger::OnStart() {
    for (const auto& [material, queue] : queueSettings) {
        if (material) material->set_renderQueue(queue);
    }
}

void RenderQueueSetter::OffsetList::Describe(engine::Class<OffsetList>& c) {
    c.Field("material", &OffsetList::material);
    c.Field("offset", &OffsetList::offset);
}

void RenderQueueSetter::Describe(engine::Class<RenderQueueSetter>& c) {
    c.Field("offsets", &RenderQueueSetter::offsets);
    c.Field("to_disable_after_set", &RenderQueueSetter::to_disable_after_set);
}

void RenderQueueSetter::OnStart() {
    for (const auto& [material, offset] : offsets) {
        // The offset adds to the queue the material has at that moment, so a material at 3000 that
        // is listed twice with offset 5 ends at 3010.
        if (material) material->set_renderQueue(material->renderQueue() + offset);
    }
    if (to_disable_after_set) object().set_active(false);
}

void Repeater::OnUpdate() {
    // A copy, since it may take itself off the repeater.
    if (const Ref<RepeatInterface> repeated = repeatObject) repeated->Repeat(*this);
}

void RotateObjects::Setting::Describe(engine::Class<Setting>& c) {
    c.Field("obj", &Setting::obj);
    c.Field("speed", &Setting::speed);
}

void RotateObjects::Describe(engine::Class<RotateObjects>& c) { c.Field("animSettings", &RotateObjects::animSettings); }

void RotateObjects::OnUpdate() {
    for (const auto& [obj, speed] : animSettings) {
        for (const int axis : {2, 1, 0}) {
            if (!obj || speed[axis] == 0.0f) continue;
            Vec3 turn;
            turn[axis] = speed[axis] * engine::clock::DeltaTime();
            // Multiplying on the right turns about the object's own axis: at 90 degrees a second
            // and a frame of 0.02 seconds, by 1.8 degrees. Normalizing keeps rounding errors from
            // building up over many frames.
            obj->set_localRotation(glm::normalize(obj->localRotation() * engine::FromEuler(turn)));
        }
    }
}

void AppearanceController::Describe(engine::Class<AppearanceController>& c) {
    c.Field("visibleDistance", &AppearanceController::visibleDistance);
}

void AppearanceController::OnUpdate() {
    const auto camera = visibleDistance != 0.0f ? engine::Camera::Main() : nullptr;
    if (!camera) return;
    const Vec3 offset = object().position() - camera->object().position();
    // Squares are compared, which spares a root: at a visible distance of 10, an offset of (6, 8,
    // 0) gives 100 against 100 and is still in range.
    const bool inRange = glm::dot(offset, offset) <= squareVisibleDistance;
    // The children are touched only when the state flips; as visible starts out true, an object
    // that begins in range leaves them as they are.
    if (std::exchange(visible, inRange) == inRange) return;
    for (const auto& child : object().Children()) child->set_active(inRange);
}

void RequestObjectInstance::Describe(engine::Class<RequestObjectInstance>& c) {
    c.Field("original", &RequestObjectInstance::original);
    c.Field("instanceCount", &RequestObjectInstance::instanceCount);
}

void RequestObjectInstance::OnUpdate() {
    constexpr int kCopies = 200, kPerFrame = 2, kRows = 20, kSpacing = 30;
    constexpr Vec3 kFirst{-160.0f, -260.0f, 500.0f};
    if (instanceCount >= kCopies) return;
    for (int i = 0; i < kPerFrame; ++i, ++instanceCount) {
        const auto copy = original->Instantiate();
        // Integer division picks the column and the remainder the row: copy 45 lands in column 2,
        // row 5, at (-100, -110, 500).
        copy->set_position(kFirst + Vec3(instanceCount / kRows * kSpacing, instanceCount % kRows * kSpacing, 0));
        copy->set_rotation(Quat());
        copy->set_active(true);
    }
}

void DependentShaders::Describe(engine::Class<DependentShaders>& c) { c.Field("shaders", &DependentShaders::shaders); }

}  // namespace kx
