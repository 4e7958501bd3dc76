#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/mloop.hpp"
#include "app/ux_root.hpp"
#include "engine/scene/object.hpp"
#include "port/mg_def.hpp"
#include "port/types.hpp"

namespace engine::scene {
struct LoadRequest;
}

namespace kx {

class AppCameraManager;
class AssetAccessor;
class AssetBundleSettingAnalyzer;
class AssetManager;
class CapturedBgUx;
class CharacterAttribute;
class EventScript;
class GarbageCollectManager;
class StageMain;
class TpaBuilder;

/// The one component through which the engine drives the game. It sits in the boot scene and outlives every scene load.
class App : public engine::Component {
public:
    enum class GUIScene { None = 0, Field = 1, Battle = 2, Slot = 3, Bingo = 4, Roulette = 5, Title = 6 };

    static constexpr std::int64_t STAGECACHE_LIMIT_SIZE = 1'073'741'824;

    // The managers exist from first use, booted or not, and live as long as the process.
    static GarbageCollectManager& gcManager();
    static AssetManager& assetManager();
    static AssetBundleSettingAnalyzer& assetAnalyzer();
    static EventScript& mainEvent();
    static StageMain& stageMain();
    static CharacterAttribute& charaAttr();

    // These are null until the application has made or found them.
    static inline Link<App> instance;
    static inline Link<AppCameraManager> cameraManager;
    static inline Link<CapturedBgUx> captureUx;
    /// Carries the sound sources.
    static inline Link<engine::Object> soundPlace;
    static inline Ref<TpaBuilder> tpaBuilder;
    /// The root of the loaded UI scene, which sets this when it starts.
    static inline Link<IUxRoot> GUIRoot;

    static inline int instanceCount = 0;
    static inline bool isLoadResidentUIEnd = false;
    static inline int FixedFrameRate = 0;
    /// The rate that `SetFixedFrame` sets, from the start: what divides by it may run before the application does.
    static inline eFRAMERATE FrameRate60 = eFRAMERATE::FRMRATE_30;

    static void Describe(engine::Class<App>& c);

    // The operations below need the instance, and throw without one.
    static void Init();
    static void Exit();
    static void SystemReset();

    /// Replaces the loaded UI scene, unless it is the same one.
    static void LoadGUIScene(GUIScene scene);
    static void DestroyGUI();
    /// The UI scene's root has registered and is set up.
    static bool isLoadedGUI();
    /// The UI scene could not be loaded, or it has loaded without a root: nothing more will come of it.
    static bool isFailedGUI();
    /// Loads the resident UI objects, once in the life of the application object that holds them.
    static engine::Routine LoadResidentUI();

    /// Replaces the engine scene after this frame, unless it is the active one.
    static void LoadLevel(std::string_view name);
    /// Blacks out the screen, and ends the program five frames later. A second call changes nothing.
    static void Quit();
    static void SetFixedFrame(int rate);

    KXLOOP bootLoop = KXLOOP::None;
    GUIScene guiScene = GUIScene::None;
    std::optional<std::string> levelName;
    Ref<const engine::scene::LoadRequest> guiRequest;
    int guiFramesSinceLoad = 0;
    /// The locks that a change of the UI scene found held, looked at once the old interface is gone.
    struct LeftLocksCheck {
        const char* occasion;
        int takenBefore;  ///< the serial of the first lock taken after the change
        int frame;        ///< of the change
    };
    std::optional<LeftLocksCheck> leftLocksCheck;

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(StartUp()); }
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    /// The game steps before the screens that show it.
    int executionOrder() const override { return -100; }

    void CreateSystemObjects();
    engine::Routine StartUp();
    engine::Routine QuitRoutine();
    bool quitting = false;

    Link<engine::Object> appSystemData;
    std::vector<Link<engine::Object>> testTemplates;
    engine::Routine mainLoop;
    Ref<AssetAccessor> sharedShaderChr, sharedShaderEfc;
    std::vector<Ref<engine::Asset>> sharedShaderObjChr, sharedShaderObjEfc;
};

}  // namespace kx
