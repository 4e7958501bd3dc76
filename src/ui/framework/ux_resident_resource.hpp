#pragma once

#include <span>

#include "ui/framework/ux_resource.hpp"

namespace kx {

/// The atlases, the font and the stored objects that stay loaded for the whole run. Its state is all static; the
/// component only releases the set when it is destroyed.
class UxResidentResource : public engine::Component {
public:
    using Paths = std::span<const std::string_view>;

    static const Paths ShareTextureList, ShareFontList, ShareUIFontList, PrefabFileList;
    static constexpr UxResource::LoadType LoadType = UxResource::LoadType::AssetBundle;
    static constexpr bool IsLoadByResource = false;
    static inline bool IsLoaded = false;

    /// Loads the set, the language's font and the icons. If a bundle is missing or broken, it reports that path and
    /// ends with IsLoaded still false.
    static engine::Routine Load();
    static void Unload();

    static void LoadShareTextures();
    static void LoadShareFonts();
    static void LoadPrefabs();
    static bool IsLoadingShareTextures();
    static bool IsLoadingShareFonts();
    static bool IsLoadingPrefabs();
    static void UnloadShareTextures();
    static void UnloadShareFonts();
    static void UnloadPrefabs();
    static void GetAllAssets();

private:
    void OnDestroy() override { Unload(); }
};

}  // namespace kx
