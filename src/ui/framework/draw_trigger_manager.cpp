/*
 * Keeps a table of redraw callbacks by key and runs them at once or in the next update. CallEvent
 * only raises a slot's flag, which OnUpdate turns into one call, so many changes in a frame cost
 * one redraw.
 */
#include "ui/framework/draw_trigger_manager.hpp"

#include "port/debug.hpp"

namespace kx {

void DrawTriggerManager::OnCreate() {
    // A second manager made while the first is linked does not take its place.
    if (!instance) instance = this;
}

DrawTriggerManager::Slot& DrawTriggerManager::SlotOf(DrawTrg::Type type, int middleIndex, int smallIndex) {
    // All three indices are checked here, so every public call throws for a bad key before it
    // changes anything.
    return engine::At(engine::At(engine::At(m_slots, type), middleIndex), smallIndex);
}

void DrawTriggerManager::AddDelegate(DrawCallback callback, DrawTrg::Type type, int middleIndex, int smallIndex) {
    SlotOf(type, middleIndex, smallIndex).callMethod += std::move(callback);
}

void DrawTriggerManager::RemoveDelegate(DrawCallback callback, DrawTrg::Type type, int middleIndex, int smallIndex) {
    SlotOf(type, middleIndex, smallIndex).callMethod -= std::move(callback);
}

void DrawTriggerManager::RemoveAllDelegate(DrawTrg::Type type, int middleIndex, int smallIndex) {
    SlotOf(type, middleIndex, smallIndex).callMethod = nullptr;
}

void DrawTriggerManager::CallEvent(DrawTrg::Type type, int middleIndex, int smallIndex) {
    SlotOf(type, middleIndex, smallIndex).requested = true;
}

void DrawTriggerManager::CallEventImmediate(DrawTrg::Type type, int middleIndex, int smallIndex) {
    // The slot's `requested` is left as it is: a key that was also asked for through CallEvent
    // runs again in the next OnUpdate.
    const DrawCallback& callbacks = SlotOf(type, middleIndex, smallIndex).callMethod;
    if (!callbacks) UIDebug::Log("CallEventImmediate:No Delegate:{0} {1} {2}", type, middleIndex, smallIndex);
    callbacks(optValue);
}

void DrawTriggerManager::OnUpdate() {
    for (auto& middle : engine::At(m_slots, DrawTrg::Type::CharStatus)) {
        for (Slot& slot : middle) {
            if (slot.requested) slot.callMethod(optValue);
            slot.requested = false;  // afterwards, so that a redraw that asks for itself does not go on for ever
        }
    }
}

}  // namespace kx
