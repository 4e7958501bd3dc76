#include "app/register_classes.hpp"

#include "engine/anim/animation.hpp"
#include "engine/model/model_object.hpp"
#include "engine/render/register.hpp"
#include "engine/ui/register.hpp"

namespace kx {

void RegisterClasses() {
    engine::RegisterRendering();
    engine::RegisterModels();
    engine::Animation::Register();
    engine::RegisterUi();
}

}  // namespace kx
