#include "app/input/touch_game_utility.hpp"
#include "engine/ui/box_collider.hpp"
#include "kxplay/state_keys.hpp"
#include "kxplay/state_values.hpp"
#include "mapscreen/gui_map.hpp"
#include "mapscreen/gui_map_detail.hpp"
#include "mapscreen/guide/guidmap.hpp"
#include "mapscreen/mini_map.hpp"

namespace kxplay {
namespace {

using namespace kx;
using Argument = std::string_view;

/// The open detail's status; −1 while no map screen is open.
std::string MapScreenStatus(Argument) {
    const Link<GUIMap> screen = GUIMap::Get();
    const Link<GUIMapDetailBase> detail = screen && screen->mapCommon ? screen->mapCommon->mapDetail : nullptr;
    return Text(detail ? detail->Status() : -1);
}

/// The mini map's status; −1 without one.
std::string MiniMapStatus(Argument) {
    const MiniMap* const mini = MiniMap::Current();
    return Text(mini ? static_cast<int>(mini->Status()) : -1);
}

std::string MiniMapAtlas(Argument) {
    const MiniMap* const mini = MiniMap::Current();
    return mini ? mini->TextureName() : std::string();
}

/// Whether a tap on the mini map may open the full map: 1 when its button's collider is on, 0 when off, −1 when the
/// mini map has no such collider.
std::string MiniMapButton(Argument) {
    const MiniMap* const mini = MiniMap::Current();
    const Link<engine::BoxCollider> collider = mini ? mini->MapAllButtonCollider() : nullptr;
    return Text(collider ? static_cast<int>(collider->enabled()) : -1);
}

constexpr StateKey kKeys[] = {
    {"minimap", MiniMapStatus},
    {"minimap_atlas", MiniMapAtlas},
    {"minimap_button", MiniMapButton},
    {"map_mode", [](Argument) { return Text(static_cast<int>(guidmap::GetKXMapMode())); }},
    {"map_window", [](Argument) { return Text(TouchGameUtility::mapWindowOpened ? 1 : 0); }},
    {"mapscreen", MapScreenStatus},
};

}  // namespace

std::span<const StateKey> MapScreenKeys() { return kKeys; }

}  // namespace kxplay
