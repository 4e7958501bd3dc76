#pragma once

#include "field/map/world/field_defs.hpp"
#include "field/object/gimmick/func_point_mngr.hpp"
#include "port/mg_memory.hpp"

namespace kx {

class CCharacter;
class CMap;
class kxCScene;

/// The ship at the shore of the field, and the points at which the ship and the bird land.
namespace field_sub {

inline constexpr int FIELD_SHIP_EXIST = 0;
inline constexpr std::string_view FIELD_LGTPACK_PATH = "map/f01/fld_lgt.pak";
enum SEA_FC { SEA_FC_ALL, SEA_FC_SHIP, SEA_FC_BIRD };

/// With FIELD_SHIP_EXIST: whether the story has given the party its ship.
bool CheckFieldFlag(int id);

// The moored ship.

void InitMapPlaceShip();
inline void ClearMapPlaceShip() { InitMapPlaceShip(); }
void BuildMapPlaceShip(const FileBytePtr& pack, mgCStack& stack);
void DrawMapPlaceShip();
/// Null unless it is built.
Ref<CCharacter> GetMapPlaceShip();
/// Lays the ship off a landing point, with its gangplank on it.
void attach_function_with_ship(CCharacter& ship, const CFuncPoint& landing);
/// The ship's end of the gangplank; zero without a ship.
Vec3 GetTarapPos();

// Landing near the player.

/// Whether the player can board. `map_name` is then the current map's, unless that is a streamed world.
bool CheckShipEvent_2(kxCScene& scene, Ref<CFuncPoint>& fc, std::optional<std::string>& map_name);
/// Takes a landing of the ship (type 0) or of the bird (1) that is nearer than `chk_dist`. `parent` may be null.
void check_shipfunction(Ref<CFuncPoint>& found, float& chk_dist, Vec3 chara_pos, const CFuncPointMngr& points,
                        const CObjectFrameBase* parent, int type);
/// Where the party walks to when it boards there; zero without a point.
Vec3 GetShipRunEvent(const CFuncPoint* fc, const CObjectFrameBase* parent);

// The list of all coasts' points, in the coordinates of the sea.

void init_world_shipfunc_data();
/// Moves the points themselves.
void build_world_shipfunc(const CFuncPointMngr& points, Vec3 offset);
/// Does nothing for the field. For NONE the list gets only the points of the field's light maps.
void load_world_shipfunc_data(const CMap* seaMap, MAPBG bg_mode);
Ref<CFuncPoint> search_ship_function(std::string_view name);
/// Zero when there is none.
bool search_ship_function(std::string_view name, Vec3& pos);
/// The nearest within that distance.
bool search_ship_function(Vec3 pos, Ref<CFuncPoint>& found, float distance, SEA_FC search_type);
/// After a warp, moors the saved ship at the landing of its saved block.
void CheckRecallPoint();
Ref<CFuncPoint> search_function_samename(const CFuncPointMngr& points, FP_TYPE type, std::string_view name);

}  // namespace field_sub
}  // namespace kx
