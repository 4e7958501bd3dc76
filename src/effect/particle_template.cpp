/*
 * Copies a stored object under the given parent and prepares the copy in a callback. Since the
 * copy is switched off there, the caller has to activate it to show it.
 */
#include "effect/particle_template.hpp"

#include "engine/asset/bundle.hpp"
#include "port/utility.hpp"

namespace kx {

Link<engine::Object> InstantiateParticles(std::string_view templateName, engine::Object* parent) {
    const auto stored = engine::LoadResource<engine::StoredObject>(templateName);
    if (!stored) return nullptr;
    return stored->root()->Instantiate(parent, [&](engine::Object& copy) {
        copy.name = stored->root()->name;
        copy.set_active(false);
        Utility::ForRenderQueue::SetOffset(&copy, Utility::ForRenderQueue::RenderQueueOffset::Effect);
    });
}

}  // namespace kx
