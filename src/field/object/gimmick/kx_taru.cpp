/*
 * Tells the kind of a liftable object from its part's pieces, sweeps spheres through the stage and
 * builds bounding spheres. The sweeps convert their hits to game units, while the bounding spheres
 * stay in engine units. Nothing here keeps state between calls.
 */
#include "field/object/gimmick/kx_taru.hpp"

#include "field/map/map_parts.hpp"
#include "field/object/collision/move.hpp"
#include "port/conversion.hpp"
#include "port/debug.hpp"
#include "port/utility.hpp"

namespace kx::kx_taru {

HoldObjType CheckHoldObj(const CMapParts* parts) {
    // The position in this list is the enum value, so both must keep the same order: "tsubo-a" at
    // index 2 gives Tsubo.
    constexpr std::array kMarks = {"taru-a", "kibako-a", "tsubo-a", "joro-m"};
    for (int type = 0; parts && type < engine::Count(kMarks); ++type) {
        if (parts->SearchPiece(kMarks[type])) return static_cast<HoldObjType>(type);
    }
    Debug::Assert(!parts);
    return HoldObjType::Taru;
}

Ref<CMapPiece> GetHoldPiece(const CMapParts* parts) {
    for (const char* name : {"taru-a", "kibako-a", "tsubo-a", "joro-a", "joro_hand"}) {
        if (auto piece = parts ? parts->SearchPiece(name) : nullptr) return piece;
    }
    return nullptr;
}

bool CheckCollision3(Vec3 start, Vec3 end, Vec3& hitPoint, Vec3& normal, float radius) {
    RaycastHit hit;
    const bool found =
        move::StageCheckHitSphere(COL_SELECT::CHARA, TUBO_COLFLAG, start, end, radius, hit, POLY_ATTR_PASS_TARU);
    hitPoint = Conversion::ToKX3Pos(hit.point);
    normal = MakePolyNormal(hit);
    return found;
}

bool CheckCollision4(Vec3 start, Vec3 end, Vec3& hitPoint, Vec3& normal, float radius) {
    RaycastHit hit;
    const bool found =
        move::StageCheckHitSphere2(COL_SELECT::CHARA, TUBO_COLFLAG, start, end, radius, hit, POLY_ATTR_PASS_TARU);
    hitPoint = Conversion::ToKX3Pos(hit.point);
    normal = Conversion::ToKX3Dir(hit.normal);
    return found;
}

Vec3 MakePolyNormal(const RaycastHit& hit) {
    const Vec3 reported = Conversion::ToKX3Dir(hit.normal);
    if (!hit.collider) return reported;
    const Vec3 normal = CCPoly::ConvertNormal(hit);
    // The triangle's own normal may face either way, so it is flipped when it points against the
    // reported one.
    return glm::dot(normal, reported) < 0.0f ? -normal : normal;
}

void BindPosition(Vec3& a, Vec3& b, float rest, float share) {
    const float distance = glm::distance(a, b);
    if (distance == 0.0f) return;
    // For points 10 apart with a rest of 4 and a share of 0.25, the excess is 6 long: a moves 4.5
    // and b 1.5. Points nearer than rest give a negative factor and are pushed apart.
    const Vec3 excess = (a - b) * (1.0f - rest / distance);
    a -= excess * (1.0f - share);
    b += excess * share;
}

Sphere Sphere::operator+(const Sphere& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    const float distance = glm::distance(position, other.position);
    // These two tests also catch equal centres, so the direction below is not taken from a zero
    // vector.
    if (distance + other.radius <= radius) return *this;
    if (distance + radius <= other.radius) return other;
    const Vec3 outward = engine::Normalized(position - other.position);
    // Radius 1 at x = 0 and radius 2 at x = 5 have their far ends at -1 and 7, which gives a
    // centre of 3 and a radius of 4.
    const Vec3 ownEnd = position + outward * radius;
    const Vec3 otherEnd = other.position - outward * other.radius;
    return {(ownEnd + otherEnd) / 2.0f, glm::distance(ownEnd, otherEnd) / 2.0f};
}

Sphere MakeSphereByBounds(engine::Object& node) {
    Sphere sphere;
    for (const auto& each : node.Tree(engine::Search::ActiveOnly)) {
        Bounds bounds;
        if (!Utility::TryGetMeshBounds(bounds, each)) continue;
        // The extents' length is half the box's diagonal, so the sphere reaches its corners.
        sphere = sphere + Sphere{each->position() + each->rotation() * bounds.center, glm::length(bounds.extents())};
    }
    return sphere;
}

CTaru* GetTaru() { return nullptr; }

std::string StringOf(Vec3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }

std::string StringOf(Quat q) { return fmt::format("{} + i{}", q.w, StringOf(Vec3(q.x, q.y, q.z))); }

}  // namespace kx::kx_taru
