/*
 * Runs a streamed field by hand: world table loaded at construction, then a fixed draw order from
 * map information to treasures. In a run each frame draws first, moves the background loading of
 * blocks on by one step, and steps the game last.
 */
#include "support/streamed_field.hpp"

#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "field/map/map.hpp"
#include "field/map/world/field_info.hpp"
#include "field/map/world/field_sub.hpp"
#include "field/map/world/kx_fieldmap.hpp"

namespace kx::test {

using namespace kx_fieldmap;

StreamedField::StreamedField(std::initializer_list<std::string_view> sets) : MapScene(sets) {
    field_info::LoadWorldBaseInfo();
}

void StreamedField::DrawField() {
    scene.UpDateMapInfo(scene.GetTime());
    FieldMapAutoOnOff(scene);
    scene.DrawSky(1, -1, nullptr, 1.0f);
    for (const Ref<CMap>& map : scene.ActiveMaps()) map->PreDraw(player->GetPosition());
    field_sub::DrawFieldBackGroundMap();
    kxFieldMapDraw(scene);
    field_sub::FieldTreasureDraw(scene);
}

void StreamedField::Run(int frames) {
    // A count of zero or less runs nothing.
    for (int frame = 0; frame < frames; ++frame) {
        DrawField();
        LoadFieldBlockBGStep(scene);
        game.Step();
    }
}

}  // namespace kx::test
