#pragma once

#include <limits>
#include <string>

#include "field/object/collision/attributes.hpp"
#include "port/types.hpp"

namespace engine {
class Object;
}

namespace kx {

class CMapParts;
class CMapPiece;
class CTaru;

/// A barrel, a box, a pot or a watering can.
enum class HoldObjType : int { Taru, Kibako, Tsubo, Joro };

/// What lifted and thrown objects share. Game units unless said otherwise.
namespace kx_taru {

inline constexpr float GRAVITY_SIZE = 0.6125f;
inline constexpr Vec3 GRAVITY{0.0f, -GRAVITY_SIZE, 0.0f};

inline constexpr int KIBAKO_BREAK_SE_NO = 12, THUBO_BREAK_SE_NO = 13, TARU_BREAK_SE_NO = 14;
inline constexpr COLATR_CHARA_PASS POLY_ATTR_PASS_PLAYER = COLATR_CHARA_PASS::CTRLCHRONLY;
inline constexpr COLATR_CHARA_PASS POLY_ATTR_PASS_TARU = COLATR_CHARA_PASS::THROWOBJ;
inline constexpr STAGE_COL_FLAG TUBO_COLFLAG = STAGE_COL_FLAG::Map | STAGE_COL_FLAG::Tree | STAGE_COL_FLAG::PlaceShip;

/// By the part's pieces; a barrel if they say nothing.
HoldObjType CheckHoldObj(const CMapParts* parts);
/// The piece that is hidden while the part is held, or null.
Ref<CMapPiece> GetHoldPiece(const CMapParts* parts);

/// Sweeps a sphere: the first hit, with its triangle's normal. Without a hit both outputs are zero.
bool CheckCollision3(Vec3 start, Vec3 end, Vec3& hitPoint, Vec3& normal, float radius);
/// The same with the nearest hit, and the normal towards the sphere's centre.
bool CheckCollision4(Vec3 start, Vec3 end, Vec3& hitPoint, Vec3& normal, float radius);
/// The struck triangle's normal, on the side that the hit came from.
Vec3 MakePolyNormal(const RaycastHit& hit);
inline Vec3 Reflection(Vec3 direction, Vec3 normal) { return glm::reflect(direction, normal); }
/// Moves two points to `rest` apart; `b` takes `share` of the way. Points that coincide stay.
void BindPosition(Vec3& a, Vec3& b, float rest, float share);

/// In engine units.
struct Sphere {
    Vec3 position;
    float radius = std::numeric_limits<float>::quiet_NaN();  // NaN while it is empty

    bool empty() const { return std::isnan(radius); }
    float sqr_radius() const { return radius * radius; }
    /// The smallest sphere round both.
    Sphere operator+(const Sphere& other) const;
};

/// A sphere round the meshes of the active objects in a tree, as if none of them were scaled.
Sphere MakeSphereByBounds(engine::Object& node);

/// The pot that the player carries in the pot game, which this version does not have: always null.
CTaru* GetTaru();

/// For logs.
std::string StringOf(Vec3 v);
std::string StringOf(Quat q);

}  // namespace kx_taru
}  // namespace kx
