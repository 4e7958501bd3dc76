/*
 * Keeps a five-vertex shadow mesh under a moving target and bends it to the ground, and gives
 * characters moved by an engine character controller their shared direction, bounds and visibility
 * handling. Each late update places the shadow object, then, while the count set by CanUpdate
 * lasts, tests one vertex and uploads the mesh if its height changed. The controller base works on
 * links that Init looks up, so Init has to run before visibility calls reach the model.
 */
#include "field/chara/character_shadow.hpp"

#include "engine/physics/character_controller.hpp"
#include "engine/scene/class.hpp"
#include "field/object/collision/field_utility.hpp"

namespace kx {
namespace {

constexpr float kCornerShare = 1.414f;
/// Smaller changes of a corner's height are not worth a new mesh.
constexpr float kHeightTolerance = 0.01f;
constexpr float kTurnedDegrees = 5.0f;

}  // namespace

void CharacterShadow::Describe(engine::Class<CharacterShadow>& c) {
    c.Field("material", &CharacterShadow::material);
    c.Field("radius", &CharacterShadow::radius);
    c.Field("height", &CharacterShadow::height);
    c.Field("transformation", &CharacterShadow::transformation);
}

void CharacterShadow::OnCreate() {
    meshFilter = object().Add<engine::MeshFilter>();
    object().Add<engine::MeshRenderer>()->set_sharedMaterial(material);
}

void CharacterShadow::OnStart() {
    cached_transform = &object();
    if (!targetObj) return;
    // With a radius of 0.5, r is 0.707, so each corner lies about 1.0 from the middle.
    const float r = radius * kCornerShare;
    originOffsets = {Vec3(0, 0, 0), Vec3(-r, 0, -r), Vec3(r, 0, -r), Vec3(-r, 0, r), Vec3(r, 0, r)};
    vertices = originOffsets;
    for (Ref<engine::Mesh>* mesh : {&meshA, &meshB}) {
        *mesh = MakeRef<engine::Mesh>();
        (*mesh)->Clear();
        (*mesh)->SetVertices({vertices.begin(), vertices.end()});
        (*mesh)->SetUvs({uvs.begin(), uvs.end()});
        (*mesh)->SetTriangles(triangles);
    }
    UpdateMesh();
}

void CharacterShadow::UpdateMesh() {
    // The two meshes take turns: the one not on show is written, then handed to the filter. Before
    // OnStart has made them, this returns without flipping.
    const Ref<engine::Mesh>& mesh = meshFlip ? meshA : meshB;
    if (!mesh) return;
    mesh->SetVertices({vertices.begin(), vertices.end()});
    if (meshFilter) meshFilter->mesh = mesh;
    meshFlip = !meshFlip;
}

void CharacterShadow::OnLateUpdate() {
    if (!targetObj) return;
    const Vec3 target = targetObj->position();
    if (const Link<engine::Object> parent = object().parent()) {
        object().set_position({target.x, parent->position().y + height, target.z});
        object().set_rotation(Quat());
    }
    if (!transformation || canUpdateNum <= 0) return;

    // The index advances before use, so the first vertex tested is 1 and the middle one comes
    // fifth.
    vertexToTest = (vertexToTest + 1) % VERTEX_NUM;
    const float ground = FieldUtility::GetGroundHeight(target + originOffsets[vertexToTest]);
    // With height 0.1, ground at 2.3 and the target at 2.0, h is 0.4; infinite ground leaves the
    // plain height.
    const float h = std::isinf(ground) ? height : height + (ground - target.y);
    float& y = vertices[vertexToTest].y;
    if (h < y - kHeightTolerance || h > y + kHeightTolerance) {
        y = h;
        UpdateMesh();
    }
    // Spent even when the height stayed within tolerance, so one CanUpdate lasts five tests.
    --canUpdateNum;
}

// The character controller base

void CharacterControllerBase::Init() {
    charController = object().Get<engine::CharacterController>();
    charAnimation = object().Get<CharacterAnimationBase>();
    modelRenderers.clear();
    if (charAnimation)
        modelRenderers = charAnimation->object().GetAllInTree<engine::Renderer>(engine::Search::InactiveToo);
    // Smoothing and facing start afresh, so a repeated Init drops a value given to
    // SetSmoothDirection.
    currentSmoothDirection = directionDamping;
    moveDirection = object().forward();
}

Bounds CharacterControllerBase::GetBounds() const {
    if (!charController) return {object().position(), Vec3()};
    const float r = charController->radius;
    return {charController->object().position() + charController->center, {2.0f * r, charController->height, 2.0f * r}};
}

Vec3 CharacterControllerBase::GetHeadPosition(float offset) const {
    const float height = charController ? charController->height : 0.0f;
    return object().position() + Vec3(0.0f, height + offset, 0.0f);
}

void CharacterControllerBase::Visible(bool visible) {
    for (const Link<engine::Renderer>& renderer : modelRenderers) {
        if (renderer) renderer->set_enabled(visible);
    }
    EquipVisible(visible);
}

void CharacterControllerBase::EquipVisible(bool visible) {
    if (charAnimation) charAnimation->EquipVisible(visible);
}

void CharacterControllerBase::SetDirection(Vec3 direction) {
    // Height is dropped before normalizing, so a steep direction still gives full horizontal
    // length: (3, 5, 4) becomes (0.6, 0, 0.8).
    targetDirection = engine::Normalized({direction.x, 0.0f, direction.z});
}

void CharacterControllerBase::SetDirectionImmediate(Vec3 direction) {
    SetDirection(direction);
    moveDirection = targetDirection;
}

bool CharacterControllerBase::IsMovedTargetDirection() const {
    const float lengths = glm::length(moveDirection) * glm::length(targetDirection);
    if (lengths <= 0.0f) return true;  // no angle between them, as the engine measures it
    // Rounding can push the quotient just past 1, where acos gives NaN and the comparison below
    // would be false for aligned directions.
    const float cosine = std::clamp(glm::dot(moveDirection, targetDirection) / lengths, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine)) < kTurnedDegrees;
}

void CharacterControllerBase::Destroy() { object().Destroy(); }

}  // namespace kx
