#pragma once

#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/scene.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/file.hpp"
#include "port/utility.hpp"
#include "support/test_engine.hpp"

namespace kx::test {

/// Sets the screen's size before an engine is made.
struct ScreenSize {
    explicit ScreenSize(std::pair<int, int> size) { engine::screen::SetSize(size.first, size.second); }
};

inline constexpr std::pair<int, int> kLayoutSize{engine::screen::kDefaultWidth, engine::screen::kDefaultHeight};

/// The common messages, the sample's action table, and the battle interface scene over a UI camera that keeps to
/// the layout's 2:3 area as the game's does.
inline void LoadBattleScreens(TestEngine& test) {
    kx_menu::KXCommandLoad(nullptr, 196, 11, 208);  // the common messages
    file::ChangeDir("bin_ext/");
    kx_battle_data::btlMonsterParam().Load(FileBytePtr());
    kx_battle::monsterAI().Load(FileBytePtr(), kx_battle_data::btlMonsterParam());
    file::ChangeDir();
    TestEngine::EveryFrame(engine::frame::Phase::Begin, [] { App::assetManager().Update(); });
    test.LoadScene("BattleScreens");
    Utility::CalcUseScreenRect();
    Utility::SetViewportUIForBlackBelt(*engine::scene::Find("Camera")->Get<engine::Camera>());
    test.LoadScene("BattleUx_V2");
}

}  // namespace kx::test
