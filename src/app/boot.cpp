/*
 * Registers the classes before the first scene is loaded, and serves that load at once so that a
 * failure can be thrown from here.
 */
#include "app/boot.hpp"

#include "app/download/store_downloader.hpp"
#include "app/loading_icon.hpp"
#include "app/register_classes.hpp"
#include "engine/scene/scene.hpp"

namespace kx {

void BootGame() {
    RegisterClasses();
    LoadingIcon::IsLoadOK = true;
    const auto request = engine::scene::Load(StoreDownloader::IsUseObb() ? "Download" : kBootScene);
    engine::scene::ServeLoads();
    if (request->failed) throw engine::Error("the data has no usable boot scene");
}

}  // namespace kx
