/*
 * Builds simple collision ground for tests and probes the walls around a point. Shapes are given
 * in game units, turned into stage positions and gathered as triangles, with one attribute record
 * per shape; Build makes a collider object of them. FacesAbout goes the other way: it casts rays
 * through the game's own collision check and turns the hits back into game units.
 */
#include "support/collision.hpp"

#include <numbers>
#include "engine/render/mesh.hpp"

#include "field/object/collision/collision_attr.hpp"
#include "field/object/collision/kx_move.hpp"
#include "port/conversion.hpp"

namespace kx::test {

Terrain& Terrain::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, CollisionAttrData attributes) {
    // Each triangle is listed in both windings, so the surface is hit from either side. The
    // indices must be added before the corners, because they start from the number of vertices so
    // far.
    for (const int corner : {0, 1, 2, 0, 2, 3, 2, 1, 0, 3, 2, 0})
        m_indices.push_back(engine::Count(m_vertices) + corner);
    for (const Vec3 corner : {a, b, c, d}) m_vertices.push_back(Conversion::KX3ToStagePos(corner));
    // This is a running total over the whole terrain: a first quad ends at 4 and a box after it at
    // 14. The records must therefore stay in the order of their triangles.
    attributes.maxPolyIndex = engine::Count(m_indices) / 3;
    m_records.push_back(std::move(attributes));
    return *this;
}

// Seen from its front, the corners go round clockwise in game units, whose x the engine's turns about.
void Terrain::Face(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    for (const int corner : {0, 2, 1, 0, 3, 2}) m_indices.push_back(engine::Count(m_vertices) + corner);
    for (const Vec3 corner : {a, b, c, d}) m_vertices.push_back(Conversion::KX3ToStagePos(corner));
}

// Five faces, four sides and the top; there is no underside, so a ray from below meets nothing
// there. The faces look outwards as long as low is below high on every axis. All ten triangles
// share one record.
Terrain& Terrain::Box(Vec3 low, Vec3 high, CollisionAttrData attributes) {
    const Vec3 l = low, h = high;
    Face({h.x, l.y, l.z}, {h.x, h.y, l.z}, {h.x, h.y, h.z}, {h.x, l.y, h.z});
    Face({l.x, l.y, h.z}, {l.x, h.y, h.z}, {l.x, h.y, l.z}, {l.x, l.y, l.z});
    Face({l.x, l.y, h.z}, {h.x, l.y, h.z}, {h.x, h.y, h.z}, {l.x, h.y, h.z});
    Face({h.x, l.y, l.z}, {l.x, l.y, l.z}, {l.x, h.y, l.z}, {h.x, h.y, l.z});
    Face({l.x, h.y, l.z}, {l.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, l.z});
    attributes.maxPolyIndex = engine::Count(m_indices) / 3;
    m_records.push_back(std::move(attributes));
    return *this;
}

Terrain& Terrain::Floor(float y, CollisionAttrData attributes) {
    return Quad({-kReach, y, -kReach}, {kReach, y, -kReach}, {kReach, y, kReach}, {-kReach, y, kReach}, attributes);
}

Terrain& Terrain::WallX(float x, CollisionAttrData attributes) {
    return Quad({x, -kReach, -kReach}, {x, kReach, -kReach}, {x, kReach, kReach}, {x, -kReach, kReach}, attributes);
}

Terrain& Terrain::WallZ(float z, CollisionAttrData attributes) {
    return Quad({-kReach, -kReach, z}, {kReach, -kReach, z}, {kReach, kReach, z}, {-kReach, kReach, z}, attributes);
}

Link<engine::Object> Terrain::Build(int layer, engine::Object* parent) const {
    const auto object = engine::Object::Create("terrain", parent);
    object->layer = layer;
    // The records are copied, so the same terrain can be built more than once or extended
    // afterwards.
    object->Add<CollisionAttr>()->data = m_records;
    const auto mesh = MakeRef<engine::Mesh>();
    mesh->SetVertices(m_vertices);
    mesh->SetTriangles(m_indices);
    // The collider gets the mesh after its vertices and triangles are in place.
    object->Add<engine::MeshCollider>()->mesh = mesh;
    return object;
}

// One result is given per ray that hits, not per wall, so a broad wall appears several times.
std::vector<PressedFace> FacesAbout(Vec3 at, float reach) {
    constexpr int kRays = 32;
    constexpr auto kFlags = STAGE_COL_FLAG::Map | STAGE_COL_FLAG::SceneCharaAll | STAGE_COL_FLAG::PartyTalk |
                            STAGE_COL_FLAG::Tree | STAGE_COL_FLAG::PlaceShip | STAGE_COL_FLAG::Treasure;
    std::vector<PressedFace> faces;
    for (int i = 0; i < kRays; ++i) {
        // The rays are 11.25 degrees apart, starting towards positive z; the ninth, at a quarter
        // turn, points along positive x.
        const float yaw = i * 2 * std::numbers::pi_v<float> / kRays;
        RaycastHit hit;
        // Cast from 4 units above the point, so lower steps are passed over.
        const Vec3 from = at + Vec3(0, 4, 0);
        if (!move::StageCheckHit(COL_SELECT::CHARA, kFlags, from, from + Vec3(std::sin(yaw), 0, std::cos(yaw)) * reach,
                                 hit, true, COLATR_CHARA_PASS::CTRLCHR))
            continue;
        const Vec3 normal = Conversion::ToKX3Dir(hit.normal);
        // Floors and slopes are left out: a unit normal with y at 0.5 belongs to a face leaning 30
        // degrees from upright. What remains has a level part of at least 0.86, so it can be
        // normalized below.
        if (std::abs(normal.y) >= 0.5f) continue;
        const Vec3 point = Conversion::ToKX3Pos(hit.point);
        // Distances are measured on the level, without the height: a hit 3 across and 4 along is 5
        // away.
        const Vec3 level(normal.x, 0, normal.z), off(point.x - at.x, 0, point.z - at.z);
        faces.push_back({point, engine::Normalized(level), glm::length(off)});
    }
    return faces;
}

}  // namespace kx::test
