#include "app/boot.hpp"

#include "app/register_classes.hpp"
#include "engine/scene/scene.hpp"

namespace kx {

void BootGame() {
    RegisterClasses();
    const auto request = engine::scene::Load("Boot");
    engine::scene::ServeLoads();
    if (request->failed) throw engine::Error("the data has no usable boot scene");
}

}  // namespace kx
