#pragma once

#include <span>

#include "field/object/collision/move.hpp"
#include "port/mg_light.hpp"
#include "port/vu0_vector.hpp"

namespace kx {

class CModelObject;
class CMap;
class CScene;

/// The smaller questions round the movement check, in game units. Without a scene, nothing is met.
namespace kx_move {

inline constexpr int MIRROR_FUNC_NUM = 1;
inline constexpr int HITPOLY_SCNCHR_MAIN = 1, HITPOLY_SCNCHR_NPC = 2, HITPOLY_SCNCHR_EV = 4, HITPOLY_SCNCHR_ALL = 65535;

// Ground. The two that cast upward need ground that has both faces.

/// The lowest polygon within 40 below or above the position.
bool GetCharaFootColPoly(const CScene* scene, Vec3 pos, Ref<CCPoly>& poly, COLATR_CHARA_PASS pass);
/// The highest ground within `range` above or below the position, else the position's own height.
float GetCharaFootPositionY(const CScene* scene, Vec3 pos, float range);
/// Drops the position onto the ground below `startHeight`, and copies that into `poly` if one is given.
bool CheckPositionY(const CScene* scene, Vec3& pos, CCPoly* poly, float startHeight);
/// The lowest surface from 60 below the position to 60 + `extra` above, else its own height. 0 without a scene.
float GetPlaceColPoly(const CScene* scene, Vec3 pos, float extra);

// Water and side walls, after a movement check

/// Notes in `info` a water surface within `height` above the position.
void Stage_kxGetCPolyAttr(COL_SELECT select, STAGE_COL_FLAG flag, MoveCheckInfo& info, Vec3 pos, float height);
/// The wall within `width` beyond the step, or null.
Ref<CCPoly> StageMoveCheckGetSideHitPoly(COL_SELECT select, STAGE_COL_FLAG flag, Vec3 old_pos, Vec3 velocity,
                                         float width, bool on_tarap);

enum class SlipHit { None, Wall, Stopped };
/// A wall that stops slides puts the new position back to the old x and z.
SlipHit StageMoveCheckSlipHitPoly(COL_SELECT select, STAGE_COL_FLAG flag, Vec3& new_pos, Vec3 old_pos, Vec3 velocity,
                                  float width, bool on_tarap);

// What the polygon under the feet means. It may be null.

COLATR_CHARA_FOOT GetFootSoundID(const CMap* map, const CCPoly* poly);
bool GetShadwoAttr(const CCPoly* poly);
/// 11 on a dark floor, else 0.
int GetAttrLightNo(const CCPoly* poly);
/// Dims the lights for the light number of a dark floor.
void CheckAttrLightChange(int light_no, DirLights& lights, Color& ambient);
/// On the gangplank, moves the polygons that still count to the front. Returns how many count; 0 without a foot
/// polygon.
int CheckFootTarapCollision(const CCPoly* foot, std::span<CCPoly> polys);

/// The factor on walking speeds.
float kxCtrlMapMoveRate(int mapNo);
/// -1 if either is missing.
float kxDistVector(const CModelObject* a, const CModelObject* b);
inline void make_FBOX(mgVu0FBOX& box, Vec3 centre, float d) { box = {centre + d, centre - d}; }

}  // namespace kx_move
}  // namespace kx
