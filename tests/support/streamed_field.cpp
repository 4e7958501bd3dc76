#include "support/streamed_field.hpp"

#include "app/app.hpp"
#include "app/scene/kx_scene.hpp"
#include "app/stage_main.hpp"
#include "chara/character2.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/map.hpp"
#include "field/map/world/field_info.hpp"
#include "field/map/world/field_sub.hpp"
#include "field/map/world/kx_fieldmap.hpp"

namespace kx::test {

using namespace kx_fieldmap;

StreamedField::StreamedField(std::initializer_list<std::string_view> sets)
    : game(sets), scene(mloop::GetMainScene()), player(MakeRef<CCharacter2>()) {
    App::stageMain().Init();
    kx_mapinfo::kxLoadMapName();
    field_info::LoadWorldBaseInfo();
    player->InitChara(1);
    scene.SetControlCharaID(scene.AssignChara(0, player));
}

void StreamedField::Enter(std::string_view block) {
    kx_mapjump::SetMainMapNo(kx_mapinfo::FIELD_MAP_NO);
    InitFieldLoad(true);
    if (!game.Finish(FieldLoadBase(&scene, {}, MAPBG::FIELD)) ||
        !game.Finish(LoadFieldBlockFix(&scene, block, false))) {
        throw std::runtime_error("the field never finished loading");
    }
}

void StreamedField::Draw() {
    scene.UpDateMapInfo(scene.GetTime());
    FieldMapAutoOnOff(scene);
    scene.DrawSky(1, -1, nullptr, 1.0f);
    for (const Ref<CMap>& map : scene.ActiveMaps()) map->PreDraw(player->GetPosition());
    field_sub::DrawFieldBackGroundMap();
    kxFieldMapDraw(scene);
    field_sub::FieldTreasureDraw(scene);
}

void StreamedField::Run(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Draw();
        LoadFieldBlockBGStep(scene);
        game.Step();
    }
}

}  // namespace kx::test
