/*
 * Boots a game, gives its main scene the stacks, player, camera and map tables, then runs map
 * changes and draws frames on it. The constructor does all the setup, so Jump can follow at once;
 * DrawFrame uses the main map unchecked and needs a successful Jump first.
 */
#include "support/map_scene.hpp"

#include "app/app.hpp"
#include "app/scene/kx_scene.hpp"
#include "app/stage_main.hpp"
#include "chara/character2.hpp"
#include "field/chara/camera_control.hpp"
#include "field/map/kx_main_mapjump.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/map.hpp"
#include "sound/front/kx_sound.hpp"

namespace kx::test {

// The game is declared first in the class and so is booted before the main scene is asked for.
MapScene::MapScene(std::initializer_list<std::string_view> sets)
    : game(sets), scene(mloop::GetMainScene()), player(MakeRef<CCharacter2>()) {
    constexpr int kStackUnits = 200'000;
    App::stageMain().Init();
    scene.InitScene();
    // The buffer is sized in bytes by GetConvertSize, while the stack is told its size in units.
    scene.SetMainStackBuff(BytePtr::New(mg_memory::GetConvertSize(kStackUnits)), kStackUnits);
    scene.SetReadStack(BytePtr::New(mg_memory::GetConvertSize(kStackUnits)), kStackUnits);
    scene.MainScnStackID = scene.GetChildStack("scn_1");
    scene.AssignChara(0, player);
    scene.SetControlCharaID(0);
    scene.AssignCamera(CameraID::MAIN, MakeRef<CCameraControl>());
    kx_sound::LoadSndFileInfo();  // maps that have battles open the battle music as they load
    kx_mapinfo::kxLoadMapName();
    kx_mapjump::Init();
}

bool MapScene::Jump(const std::string& mapName) {
    // The refusal is read only once the jump has ended; a jump that never ends is false already.
    return game.Finish(kx_main_mapjump::KxMapJump(&scene, mapName, false, true)) && !kx_main_mapjump::JumpRefused();
}

void MapScene::DrawFrame() {
    scene.GetMainMap()->PreDraw({});
    scene.GetMainMap()->Draw();
    game.Step();
}

}  // namespace kx::test
