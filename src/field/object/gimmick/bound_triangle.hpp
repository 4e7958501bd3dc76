#pragma once

#include <array>
#include <optional>

#include "field/object/gimmick/bound_point.hpp"

namespace engine {
class Object;
}

namespace kx {

class CObjectFrameBase;

/// Three bouncing points that are kept in the shape of a triangle, whose pose moves an object. Game units, but for a
/// `centerOffset`, which is the object's point that the triangle's centre stands for, in engine units.
class CBoundTriangle {
public:
    static constexpr int VERTEX_NUM = 3;
    using Vertices = std::array<Vec3, VERTEX_NUM>;

    enum class SPEED_LIMIT_MODE {
        INDIVIDUAL,  // each point limits its own speed
        SYNTHESIS,   // the mean velocity is limited, so a spin is kept
    };
    enum class HitState { None, First, Earlier };

    /// Leaves the precise mode and the jack-up as they are.
    void Init();
    /// Keeps the shape too.
    void Init2();
    void Step();

    /// The rest shape, in the object's frame.
    void SetTriVertex(const Vertices& vertices) { m_vert = vertices; }
    void SetVertexDist();
    /// A measure of size: half the mean edge.
    float GetDist() const { return (m_dist[0] + m_dist[1] + m_dist[2]) / 6.0f; }

    bool m_collision_enabled() const { return m_collision_enabled_entity; }
    void set_m_collision_enabled(bool enabled);
    /// The precise mode takes four sub-steps and stays rigid in flight. Set the shape first.
    bool m_simply() const { return !m_high_level; }
    void set_m_simply(bool simply);
    float m_jacksup() const { return m_jacksup_entity; }
    void set_m_jacksup(float size);
    SPEED_LIMIT_MODE m_speed_limit_mode() const { return m_speed_limit_mode_entity; }
    void set_m_speed_limit_mode(SPEED_LIMIT_MODE mode);

    // The means of the points. Setting one keeps the points' differences.
    Vec3 GetPosition() const { return Mean(&CBoundPoint::m_pos); }
    Vec3 GetPositionOld() const { return Mean(&CBoundPoint::m_oldpos); }
    Vec3 GetVelocity() const { return Mean(&CBoundPoint::m_vel); }
    void SetPosition(Vec3 position) { AddPosition(position - GetPosition()); }
    void SetPositionOld(Vec3 position) { AddPositionOld(position - GetPositionOld()); }
    void SetVelocity(Vec3 velocity) { AddVelocity(velocity - GetVelocity()); }
    void AddPosition(Vec3 change) { AddToEach(&CBoundPoint::m_pos, change); }
    void AddPositionOld(Vec3 change) { AddToEach(&CBoundPoint::m_oldpos, change); }
    void AddVelocity(Vec3 change) { AddToEach(&CBoundPoint::m_vel, change); }

    std::array<CBoundPoint, VERTEX_NUM>& GetPoint() { return m_point; }
    HitState GetHitState() const { return m_hit; }
    void SetHitState(HitState state) { m_hit = state; }
    Vec3 GetNormal() const { return m_normal; }
    /// The radius of each point.
    float GetHeight() const { return m_height; }
    void SetHeight(float radius) { m_height = radius; }
    /// Whether any point bounced in the last step.
    bool CheckBound() const;

    /// Puts the points on a part; their velocities stay.
    void SetPositionAndTriangle(const CObjectFrameBase& part, Vec3 offset);
    /// Puts the points on an object; they take the velocity of that move.
    void MovePositionAndRotationAndTriangle(const engine::Object& node, Vec3 centerOffset);
    /// Puts an object on the points.
    void TransformSetting(engine::Object& node, Vec3 centerOffset) const;

private:
    struct HighLevel {
        std::array<float, VERTEX_NUM> distance_from_center;
        std::array<float, VERTEX_NUM> angles;          // degrees, from each vertex round to the next
        std::optional<Vertices> old_position_of_real;  // before the last sub-step of the previous step
    };

    Vec3 Mean(Vec3 CBoundPoint::*member) const;
    Vertices Each(Vec3 CBoundPoint::*member) const;
    void AddToEach(Vec3 CBoundPoint::*member, Vec3 change);
    void StepSimple();
    void NoteContact();
    void StepPrecise();
    void RestoreShapeByVote();

    Vertices m_vert;
    std::array<CBoundPoint, VERTEX_NUM> m_point;
    std::array<float, VERTEX_NUM> m_dist{};  // from each vertex to the next
    float m_k = 0.1f;                        // the share of an edge's correction that its second point takes
    HitState m_hit = HitState::None;
    Vec3 m_normal{0.0f, 1.0f, 0.0f};
    float m_height = 1.0f;
    bool m_collision_enabled_entity = true;
    std::optional<HighLevel> m_high_level;
    float m_jacksup_entity = 0.0f;
    SPEED_LIMIT_MODE m_speed_limit_mode_entity = SPEED_LIMIT_MODE::INDIVIDUAL;
};

}  // namespace kx
