#pragma once

#include <array>
#include <string_view>

#include "app/ux_root.hpp"
#include "engine/scene/component.hpp"
#include "port/types.hpp"

namespace kx {

/// The root of a casino game's interface scene: it waits for the cameras and the resident interface, loads the game's
/// stored root object (and the bingo's language pictures), shows the menu background and gives the main camera the
/// game's set-up. The game's machine begins once the set-up has ended. A scene whose parts cannot be loaded reports
/// it and closes the game, rather than keep the loading display up.
class CasinoUx : public engine::Component, public IUxRoot {
public:
    enum class Kind : int { Slot = 0, Roulette = 1, Bingo = 2 };
    static constexpr std::array<std::string_view, 3> ROOT_PREFAB_PATH = {"Ux/Casino/SlotRoot", "Ux/Casino/RouletteRoot",
                                                                         "Ux/Casino/BingoRoot"};
    static constexpr std::string_view TEXTURE_PATH_USA_BINGO03 = "Ux/Texture/Casino/bingo03_usa",
                                      TEXTURE_PATH_USA_BINGO12 = "Ux/Texture/Casino/bingo12_usa",
                                      TEXTURE_PATH_FRE_BINGO03 = "Ux/Texture/Casino/bingo03_fre",
                                      TEXTURE_PATH_FRE_BINGO12 = "Ux/Texture/Casino/bingo12_fre";

    static inline bool Validate = false;

    static void Describe(engine::Class<CasinoUx>& c);
    /// The living root, or null.
    static Link<CasinoUx> Instance() { return _instance; }

    /// The set-up has ended and this is the application's interface root.
    bool IsSetupEnd() const;
    /// Ready, or failed: either way the command that loaded the scene stops waiting, and a failed game closes.
    bool IsAlready() const override { return IsSetupEnd() || _failed; }
    void Destroy() override;

    int kind() const { return _kind; }
    Link<engine::Object> rootPrefab() const { return _rootPrefabObj; }
    /// Once per game: the paths of the bingo's language pictures, for the language in use (none for most).
    static std::array<std::string_view, 2> LanguageTextures();

    /// Asks for the game's stored root object; one reference a call.
    void LoadRootPrefab();
    /// Gives back the reference that `LoadRootPrefab` took; nothing when it took none.
    void UnloadRootPrefab();
    /// The stored root object has arrived, loaded or refused.
    bool IsRootPrefabLoaded() const;
    /// Creates the root object from its loaded template, unless it exists.
    void CreateRootPrefab();
    /// Destroys the root object, when there is one, and forgets it.
    void DestroyRootPrefab();

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(Begin()); }
    void OnDestroy() override;
    engine::Routine Begin();
    bool ValidKind() const { return _kind >= 0 && _kind < static_cast<int>(ROOT_PREFAB_PATH.size()); }
    /// Reports what could not be loaded and closes the game.
    void Fail(std::string_view what);
    void PrepareCamera();
    void CleanupCamera();
    void UnloadTextures();

    static inline Link<CasinoUx> _instance;
    int _kind = 0;
    Link<engine::Object> _rootPrefabObj;
    bool _setupEnd = false, _failed = false, _texturesLoaded = false, _rootLoaded = false;
    bool _fogSaved = false, _fogWas = false;             ///< the field's fog, put back when the game ends
    bool _mainDrawHidden = false, _mainDrawWas = false;  ///< the main camera's picture, hidden behind the slot
};

}  // namespace kx
