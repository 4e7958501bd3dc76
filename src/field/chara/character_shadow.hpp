#pragma once

#include <array>

#include "engine/physics/character_controller.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/object.hpp"
#include "port/types.hpp"

namespace kx {

/// The blob shadow under one node of a character's model: five vertices, the middle one under the node and one at each
/// corner, which bend to the ground below them for a few frames after the model has moved. Lengths are in engine units.
///
/// The character model makes one from the main scene's shadow template for each shadow node of its attribute entry.
class CharacterShadow : public engine::Component {
public:
    static constexpr int VERTEX_NUM = 5;
    static constexpr std::array<Vec2, VERTEX_NUM> uvs = {Vec2(0.5f, 0.5f), Vec2(0, 0), Vec2(1, 0), Vec2(0, 1),
                                                         Vec2(1, 1)};
    /// Four triangles round the middle.
    static constexpr std::array<int, 12> triangles = {0, 2, 1, 0, 4, 2, 0, 3, 4, 0, 1, 3};

    static void Describe(engine::Class<CharacterShadow>& c);

    /// Lets it fit itself to the ground once more, one vertex a frame.
    void CanUpdate() { canUpdateNum = VERTEX_NUM; }

    Ref<engine::Material> material;
    float radius = 0.5f;
    /// Above the model's root.
    float height = 0.0f;
    /// The corners follow the ground.
    bool transformation = false;
    int vertexToTest = 0;
    Link<engine::Object> targetObj;
    Link<engine::Object> cached_transform;
    Ref<engine::Mesh> meshA, meshB;
    /// Which mesh is written next.
    bool meshFlip = false;
    Link<engine::MeshFilter> meshFilter;
    int canUpdateNum = 0;
    std::array<Vec3, VERTEX_NUM> vertices{};
    std::array<Vec3, VERTEX_NUM> originOffsets{};

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void UpdateMesh();
};

class CharacterAnimationBase;

/// What a character needs that the engine moves with its own character controller: smoothing of speed and direction,
/// bounds and head position, and the visibility of the model. A concrete character derives from it.
class CharacterControllerBase : public engine::Component {
public:
    virtual void Visible(bool visible);
    virtual void Destroy();

    void Init();
    float GetSpeed() const { return moveSpeed; }
    bool IsGrounded() const { return grounded; }
    bool IsMoveStopped() const { return moveSpeed <= 0.1f; }
    void SetSmoothDirection(float s) { currentSmoothDirection = s; }
    void ResetSmoothDirection() { currentSmoothDirection = directionDamping; }
    /// Round the controller's capsule, in the world.
    Bounds GetBounds() const;
    Vec3 GetHeadPosition() const { return GetHeadPosition(0.0f); }
    /// Above the object by the controller's height and `offset`.
    Vec3 GetHeadPosition(float offset) const;
    void EquipVisible(bool visible);
    /// Only the horizontal part counts.
    void SetDirection(Vec3 direction);
    void SetDirectionImmediate(Vec3 direction);
    void SetDirectionTarget(Vec3 position) { SetDirection(position - object().position()); }
    void SetDirectionTargetImmediate(Vec3 position) { SetDirectionImmediate(position - object().position()); }
    void StopDirection() { targetDirection = Vec3(); }
    /// Within 5 degrees.
    bool IsMovedTargetDirection() const;
    void SetSpeedImmediate(float s) { targetSpeed = moveSpeed = s; }

    const Ref<engine::Material>& GetOnMaterial() const { return onMaterial; }
    void SetOnMaterial(Ref<engine::Material> material) { onMaterial = std::move(material); }
    const Link<engine::CharacterController>& GetCharController() const { return charController; }
    const Link<CharacterAnimationBase>& GetCharAnimation() const { return charAnimation; }

protected:
    float speedDamping = 10.0f;
    float directionDamping = 10.0f;
    Ref<engine::Material> onMaterial;
    Link<engine::CharacterController> charController;
    Link<CharacterAnimationBase> charAnimation;
    Vec3 moveDirection;
    float verticalSpeed = 0.0f;
    float moveSpeed = 0.0f;
    bool grounded = false;
    Vec3 targetDirection;
    float targetSpeed = 0.0f;
    float currentSmoothDirection = 0.0f;
    std::vector<Link<engine::Renderer>> modelRenderers;
};

/// The animation side of such a character.
class CharacterAnimationBase : public engine::Component {
public:
    virtual bool isPlaying() const = 0;
    virtual void Init() = 0;
    virtual void SetMode(int mode, int arg) = 0;
    virtual void SetAnime(int id) = 0;
    virtual void EquipVisible(bool /*visible*/) {}
    virtual void ChangeEquip() {}
    virtual void AttachRideAnimation(bool /*ride*/) {}

    int GetCurrentMode() const { return currentMode; }
    void SetCurrentMode(int mode) { currentMode = mode; }
    int GetPlayingAnime() const { return playingAnime; }
    void SetPlayingAnime(int anime) { playingAnime = anime; }

protected:
    int currentMode = 0;
    int playingAnime = 0;
};

}  // namespace kx
