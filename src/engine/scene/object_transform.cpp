/*
 * Derives world transforms from local ones on demand. A setter that changes a local value marks
 * the object and its descendants stale, and the next worldMatrix() or worldVersion() rebuilds the
 * matrix, parents first. The world-space setters convert into the parent's space and end in the
 * local setters, so invalidation has one path.
 */
#include "engine/scene/object.hpp"

namespace engine {
namespace {

// Zero maps to 0, not infinity, so a flattened axis cannot spoil a matrix or a scale.
float Reciprocal(float value) { return value == 0.0f ? 0.0f : 1.0f / value; }

Vec3 Reciprocal(Vec3 v) { return {Reciprocal(v.x), Reciprocal(v.y), Reciprocal(v.z)}; }

}  // namespace

void Object::set_localPosition(Vec3 position) {
    if (position == m_position) return;
    m_position = position;
    InvalidateWorld();
}

void Object::set_localRotation(Quat rotation) {
    if (rotation == m_rotation) return;
    m_rotation = rotation;
    InvalidateWorld();
}

void Object::set_localScale(Vec3 scale) {
    if (scale == m_scale) return;
    m_scale = scale;
    InvalidateWorld();
}

void Object::SetLocalTransform(Vec3 position, Quat rotation, Vec3 scale) {
    set_localPosition(position);
    set_localRotation(rotation);
    set_localScale(scale);
}

Quat Object::rotation() const { return m_parent ? m_parent->rotation() * m_rotation : m_rotation; }

Vec3 Object::worldScale() const {
    // Taking the rotation out leaves the scale on the diagonal: unrotated, a scale of 3 under a
    // parent scaled 2 reads 6.
    const glm::mat3 stretch = glm::mat3_cast(glm::conjugate(rotation())) * glm::mat3(worldMatrix());
    return {stretch[0][0], stretch[1][1], stretch[2][2]};
}

void Object::set_position(Vec3 position) { set_localPosition(m_parent ? m_parent->ToLocal(position) : position); }

void Object::set_rotation(Quat rotation) {
    set_localRotation(m_parent ? glm::normalize(glm::conjugate(m_parent->rotation()) * rotation) : rotation);
}

void Object::LookAt(Vec3 target, Vec3 worldUp) {
    const Vec3 towards = target - position();
    if (Normalized(towards) != Vec3()) set_rotation(LookRotation(towards, worldUp));
}

void Object::SetParentKeepWorld(Object* parent) {
    if (parent == m_parent) return;
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();
    SetParent(parent);
    set_position(oldPosition);
    set_rotation(oldRotation);
    // With a scale of 1, worldScale() measures what the ancestors contribute. An old world scale
    // of 6 under a parent scaled 2 then gives 6 * 1/2 = 3.
    set_localScale(Vec3(1.0f));
    set_localScale(oldScale * Reciprocal(worldScale()));
}

Mat4 Object::inverseWorldMatrix() const {
    const Mat4 local = glm::scale(Mat4(), Reciprocal(m_scale)) *
                       glm::translate(glm::mat4_cast(glm::conjugate(m_rotation)), -m_position);
    return m_parent ? local * m_parent->inverseWorldMatrix() : local;
}

// A stale object has only stale descendants, so the walk can stop at one.
void Object::InvalidateWorld() {
    if (m_worldStale) return;
    m_worldStale = true;
    for (Object* each : m_children) each->InvalidateWorld();
}

void Object::RefreshWorld() const {
    const Mat4 local = ComposeMatrix(m_position, m_rotation, m_scale);
    // This refreshes a stale parent first, so the object does not become fresh beneath a stale
    // one, where InvalidateWorld would stop too early.
    m_world = m_parent ? m_parent->worldMatrix() * local : local;
    m_worldStale = false;
    ++m_worldVersion;
}

}  // namespace engine
