/*
 * Loads the shared atlases, fonts and stored objects stage by stage and gives them back together.
 * Load walks kStages: it starts a stage, yields frame by frame while anything in it is loading,
 * and only then starts the next. The paths of the four lists go through UxResource::Instance,
 * which counts their uses, so it has to exist before Load runs. IsLoaded is set after the last
 * stage, and Unload acts only when it is set.
 */
#include "ui/framework/ux_resident_resource.hpp"

#include "engine/asset/bundle.hpp"
#include "engine/ui/ui_font.hpp"
#include "port/debug.hpp"
#include "text/font/icon_font_manager.hpp"
#include "text/font/touch_gui_localization.hpp"

namespace kx {
namespace {

using Paths = UxResidentResource::Paths;

constexpr std::string_view kTextures[] = {"Ux/alphaAtlas", "Ux/alpha02Atlas", "Ux/normalAtlas"};
constexpr std::string_view kFontAtlases[] = {"Ux/FontX32_JPN_Atlas"};
constexpr std::string_view kFonts[] = {"Ux/FontX32_JPN_Font"};
constexpr std::string_view kPrefabs[] = {
    "Ux/Common/FieldCommand",
    "Ux/Common/Money",
    "Ux/Common/Top_Left_bag",
    "Ux/Common/Title_screen",
    "Ux/Field/Controller/Time",
    "Ux/Field/Controller/Battery",
    "Ux/Battle/BattleMonstrSelector",
    "Ux/Battle/BattleTop_New",
    "Ux/Battle/MosterNameWindow",
    "Ux/Battle/Who",
    "Ux/BattleCommon/CommandSelect_New",
    "Ux/Field/Inn/iInnUI",
    "Ux/Renkin/AlchemyPotUI",
    "Ux/BankCoin/iBankUI",
    "Ux/BattleLoad_Reception/iBattleLoadNameRegiUI",
    "Ux/BattleLoad_Reception/iBattleLoadReceptionUI",
    "Ux/Church/ChurchUI",
    "Ux/BankCoin/iCoinUI",
    "Ux/Map/GUIMap",
    "Ux/Field/RecordOfBattle/RecordOfBattleUI",
    "Ux/Common/iSelect3overUI",
    "Ux/Field/Shop/iShopUI",
    "Ux/Field/Tutorial/TutorialQuill",
    "Ux/EndingSave/EndingSaveUI",
    "Ux/Field/Ending/StaffRollUI",
    "Ux/Common/AnotherMessage",
    "Ux/Texture/BackGround/outside_screen",
    "Ux/Texture/BackGround/friend_screen",
    "Ux/Common/CapturedBGUx",
    "Ux/Common/Back_Btn",
    "Ux/Common/BackClose_Btn",
    "Ux/Common/Close_Btn",
    "Ux/Common/Top_Left_parts",
    "Ux/Common/Top_Left_parts_BadStatus",
    "Ux/BattleCommon/ListAndCharaSelect2",
};

void LoadEach(Paths paths) {
    for (const std::string_view path : paths) UxResource::Instance->Load(UxResidentResource::LoadType, path);
}

void UnloadEach(Paths paths) {
    for (const std::string_view path : paths) UxResource::Instance->Unload(path);
}

// A path that has failed counts as loading too, because it never becomes loaded. A loop that waits
// on this needs its own check for failures.
bool IsAnyLoading(Paths paths) {
    return std::ranges::any_of(paths, [](std::string_view path) { return !UxResource::Instance->IsLoaded(path); });
}

// Without the shared font's stored object the redirect is skipped, but the icons are still
// requested, since the stage waits for them.
void ReplaceFontAndLoadIcons() {
    // Labels refer to the engine's own copy of the shared font, so that is the one to redirect.
    if (const auto shared = engine::LoadResource<engine::StoredObject>(kFonts[0])) {
        TouchGUILocalization::ReplaceFont(shared->root()->Get<engine::UIFont>());
    }
    IconFontManager::Load();
}

// Load calls `start` once, then asks `isLoading` before each frame's wait until it returns false.
struct LoadStage {
    void (*start)();
    bool (*isLoading)();
};

// The order is the load order. The redirect of the shared font stands last, so that it runs after
// the wait for the language's font has ended.
constexpr LoadStage kStages[] = {
    {UxResidentResource::LoadShareTextures, UxResidentResource::IsLoadingShareTextures},
    {UxResidentResource::LoadShareFonts, UxResidentResource::IsLoadingShareFonts},
    {UxResidentResource::LoadPrefabs, UxResidentResource::IsLoadingPrefabs},
    {TouchGUILocalization::LoadAsyncFont, [] { return !TouchGUILocalization::IsFontLoadEnd(); }},
    {ReplaceFontAndLoadIcons, [] { return !IconFontManager::IsLoadEnd(); }},
};

}  // namespace

// With constinit these spans are set before any dynamic initialisation, so code that runs during
// start-up can read them. They only view the arrays above, which last as long as the program.
constinit const Paths UxResidentResource::ShareTextureList = kTextures;
constinit const Paths UxResidentResource::ShareFontList = kFontAtlases;
constinit const Paths UxResidentResource::ShareUIFontList = kFonts;
constinit const Paths UxResidentResource::PrefabFileList = kPrefabs;

engine::Routine UxResidentResource::Load() {
    // A call after a successful load ends here, so the set is not counted a second time.
    if (IsLoaded) co_return;
    for (const LoadStage& stage : kStages) {
        stage.start();
        while (stage.isLoading()) {
            // Without this check a missing bundle would keep the loop waiting for ever.
            // FirstFailed looks at each path that UxResource has in use, not just at those of the
            // current stage.
            if (const auto failed = UxResource::Instance->FirstFailed()) {
                engine::ReportError(*failed, "the resident screens cannot be loaded without it");
                co_return;
            }
            co_yield engine::nextFrame;
        }
    }
    GetAllAssets();
    IsLoaded = true;
}

void UxResidentResource::Unload() {
    UIDebug::Log("UxResidentResource.Unload()");
    // The flag is cleared before the rest is tested, so a second call, such as OnDestroy after an
    // explicit Unload, gives nothing back twice. A second round would take away uses that other
    // screens hold on the same paths.
    if (!std::exchange(IsLoaded, false) || !UxResource::Instance) return;
    UnloadPrefabs();
    UnloadShareFonts();
    UnloadShareTextures();
    TouchGUILocalization::UnloadFont();
    IconFontManager::Unload();
}

void UxResidentResource::LoadShareTextures() { LoadEach(ShareTextureList); }

void UxResidentResource::LoadShareFonts() {
    LoadEach(ShareFontList);
    LoadEach(ShareUIFontList);
}

void UxResidentResource::LoadPrefabs() { LoadEach(PrefabFileList); }

bool UxResidentResource::IsLoadingShareTextures() { return IsAnyLoading(ShareTextureList); }

bool UxResidentResource::IsLoadingShareFonts() { return IsAnyLoading(ShareFontList) || IsAnyLoading(ShareUIFontList); }

bool UxResidentResource::IsLoadingPrefabs() { return IsAnyLoading(PrefabFileList); }

void UxResidentResource::UnloadShareTextures() { UnloadEach(ShareTextureList); }

void UxResidentResource::UnloadShareFonts() {
    UnloadEach(ShareFontList);
    UnloadEach(ShareUIFontList);
}

void UxResidentResource::UnloadPrefabs() { UnloadEach(PrefabFileList); }

// The returned objects are dropped. What stays is the effect on the bundle manager, which takes
// each bundle's main object into its entry and asserts here if there is none.
void UxResidentResource::GetAllAssets() {
    for (const Paths paths : {ShareTextureList, ShareFontList, ShareUIFontList, PrefabFileList}) {
        for (const std::string_view path : paths) UxResource::Instance->GetPrefabResource(path);
    }
}

}  // namespace kx
