/*
 * Ties the map screens' classes to text names in the engine's class registry, one RegisterClass
 * call for each class, all made from a single function.
 */
#include "mapscreen/register.hpp"

#include "engine/scene/class.hpp"
#include "mapscreen/gui_map.hpp"
#include "mapscreen/gui_map_town_and_dungeon.hpp"
#include "mapscreen/gui_map_world.hpp"
#include "mapscreen/gui_scale_map.hpp"

namespace kx {

void RegisterMapScreenClasses() {
    using engine::RegisterClass;
    // The text is given apart from the type, so renaming a class in C++ leaves its registered name
    // as it was until the string is changed too.
    RegisterClass<GUIMap>("GUIMap");
    RegisterClass<GUIMapCommon>("GUIMapCommon");
    RegisterClass<GUIMapDetailBase>("GUIMapDetailBase");
    RegisterClass<GUIMapTownAndDungeon>("GUIMapTownAndDungeon");
    RegisterClass<GUIMapWorld>("GUIMapWorld");
    RegisterClass<GUIMapWindow>("GUIMapWindow");
    RegisterClass<GUIMapWorldWindow>("GUIMapWorldWindow");
    RegisterClass<GUIMapTownAndDungeonWindow>("GUIMapTownAndDungeonWindow");
    RegisterClass<GUIScaleMapSlider>("GUIScaleMapSlider");
    RegisterClass<GUIScaleMapSlideBar>("GUIScaleMapSlideBar");
    RegisterClass<GUIScaleMapSlideButton>("GUIScaleMapSlideButton");
    RegisterClass<GUIScaleMapTapCllider>("GUIScaleMapTapCllider");
}

}  // namespace kx
