#pragma once

#include "app/ux_root.hpp"
#include "engine/scene/object.hpp"
#include "port/types.hpp"

namespace engine {
class Camera;
}

namespace kx {

/// What the title screen leaves for the title loop.
enum class eTitleUIReturnCord { CREATE = 0, LOAD = 1, QUIT = 2 };

/// Lives in the title's engine scene: loads, opens and unloads the stored title screen, and keeps its return code.
class TitleGUIManager : public engine::Component {
public:
    static constexpr std::string_view ENTRANCE_PREFAB_PATH = "Ux/Field/Title/iTitleUI";

    /// The live manager, or null.
    static inline Link<TitleGUIManager> Instance;

    static void Describe(engine::Class<TitleGUIManager>& c);

    /// Starts the load once; later calls only wait for it.
    void LoadTitlePrefab();
    bool IsTitlePrefabLoadEnd() const;
    /// The title's stored object cannot be read, which was reported: it will never be loaded.
    bool IsTitlePrefabLoadFailed() const;
    /// Creates the title screen under the scene's title root. Nothing until the stored object is loaded.
    void OpenTitle();
    void UnloadTitlePrefab();
    /// The menu background camera; null before the application has cameras.
    Link<engine::Camera> GetBgCamera() const;

    eTitleUIReturnCord ReturnCord = eTitleUIReturnCord::CREATE;

private:
    void OnCreate() override { Instance = this; }
    void OnDestroy() override {
        if (Instance.get() == this) Instance = nullptr;
    }
};

/// Lives in the title's UI scene: names the stored title screen and the parent it opens under.
class TitlePrefabs : public engine::Component {
public:
    static void Describe(engine::Class<TitlePrefabs>& c);

    static Link<TitlePrefabs> instance() { return titlePrefabs; }

    std::string titleUIPath;
    Link<engine::Object> titleRoot;

private:
    static void Register(TitlePrefabs* prefabs);
    void OnCreate() override { Register(this); }
    void OnDestroy() override;

    static inline Link<TitlePrefabs> titlePrefabs;
};

/// The root of the title's UI scene. It becomes the application's GUI root when it first runs.
class TitleUx : public engine::Component, public IUxRoot {
public:
    /// While it exists.
    static inline bool Validate = false;

    static void Describe(engine::Class<TitleUx>& c);

    bool IsAlready() const override;
    void Destroy() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { Validate = false; }

    void PrepareBgCamera();
    void CleanupBgCamera();
};

}  // namespace kx
