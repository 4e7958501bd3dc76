/*
 * Registers a full-screen effect with the manager or takes it out again, and builds its material
 * the first time that is asked for.
 */
#include "effect/image_effect_object.hpp"

#include "effect/image_effect_manager.hpp"

namespace kx {

void ImageEffectObject::Release() {
    // Without a name, material() cannot build the material again.
    m_shaderName = {};
    m_material = nullptr;
}

void ImageEffectObject::SwitchOn(eIMAGE_EFF_PRI at) {
    Enable(true);
    if (const auto manager = ImageEffectManager::GetInstance()) manager->AddEffect(*this, at);
}

void ImageEffectObject::SwitchOff() {
    Enable(false);
    if (const auto manager = ImageEffectManager::GetInstance()) manager->RemoveEffect(*this);
}

const Ref<engine::Material>& ImageEffectObject::material() {
    if (!m_material && !m_shaderName.empty()) m_material = engine::Material::Create(m_shaderName);
    return m_material;
}

}  // namespace kx
