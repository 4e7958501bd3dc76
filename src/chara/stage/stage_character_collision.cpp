// StageCharacter's collision box.
#include "chara/stage_character.hpp"
#include "engine/render/mesh.hpp"
#include "field/object/collision/collision_attr.hpp"
#include "field/object/collision/move.hpp"
#include "port/conversion.hpp"

namespace kx {
namespace {

// Gives a stage character a box of walls that other characters bump into, held as a mesh on a
// child object. SetCollision makes the child once and builds its mesh anew on each call, and
// UserCollider tells the other methods whether there is a box. The triangles below index this
// list, so the order of the corners must stay.
constexpr Vec3 kCorners[] = {{-1, 1, 1},  {1, 1, 1},  {-1, 1, -1},  {1, 1, -1},
                             {-1, -1, 1}, {1, -1, 1}, {-1, -1, -1}, {1, -1, -1}};
// The four walls. Without a lid nobody comes to stand on a villager.
constexpr int col_triangles[] = {2, 3, 6, 3, 7, 6, 1, 0, 5, 0, 4, 5, 0, 2, 4, 2, 6, 4, 3, 1, 7, 1, 5, 7};
constexpr int kMaxPolyIndex = 12;

}  // namespace

void StageCharacter::SetCollision(float ofs_x, float ofs_y, float ofs_z, float size_x, float size_y, float size_z) {
    if (!UserCollider) {
        UserCollider = engine::Object::Create("UserCollision", &object());
        UserCollider->layer = move::kCharaLayer;
        UserCollider->Add<CollisionAttr>()->data = {{.mask = COL_SELECT::CHARA, .maxPolyIndex = kMaxPolyIndex}};
    }
    UserCollider->set_localPosition(Conversion::KX3ToStagePos({ofs_x, ofs_y, ofs_z}));

    // One factor f serves for the three axes, so a size of 4 puts corners at -2f and 2f.
    const Vec3 half = Vec3(size_x, size_y, size_z) * Conversion::TOSTAGEPOS.y * 0.5f;
    std::vector<Vec3> corners;
    for (const Vec3& corner : kCorners) corners.push_back(corner * half);
    const auto collider = UserCollider->GetOrAdd<engine::MeshCollider>();
    collider->mesh = MakeRef<engine::Mesh>();
    collider->mesh->SetVertices(std::move(corners));
    collider->mesh->SetTriangles(col_triangles);
    // This enables the component alone; a box switched off through EnableCollision keeps its
    // object inactive.
    collider->set_enabled(true);
}

void StageCharacter::RemoveCollision() {
    // The link is cleared first, so a second call does nothing and a later SetCollision builds a
    // new box.
    if (const Link<engine::Object> box = std::exchange(UserCollider, nullptr)) box->Destroy();
}

void StageCharacter::EnableCollision(bool enable) {
    if (UserCollider) UserCollider->set_active(enable);
}

}  // namespace kx
