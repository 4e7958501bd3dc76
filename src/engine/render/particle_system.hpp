#pragma once

#include "engine/render/renderer.hpp"

namespace engine {

/// Small pictures that face the camera, drawn with the first material. They move in the late update while the system
/// is running and not paused. Their randomness is their own, and leaves the game's generator alone.
class ParticleSystem : public Renderer {
public:
    /// In the object's space, or the world's if `worldSpace` is set.
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size = 1.0f;
        float lifetime = 1.0f;  // seconds
        Color color = kWhite;
    };

    static void Describe(Class<ParticleSystem>& c);

    /// A system plays from the start. Pausing freezes the particles, which still show.
    void Play() { m_paused = false; }
    void Pause() { m_paused = true; }
    bool isPaused() const { return m_paused; }

    /// Adds one particle, whether or not emission is enabled, unless `maxParticles` are alive.
    void Emit(const Particle& particle);

    /// Whether particles are left, or more will come by themselves.
    bool IsAlive() const { return !m_live.empty() || (emissionEnabled && rate > 0.0f); }
    int particleCount() const { return static_cast<int>(m_live.size()); }

    Ref<Mesh> mesh() const override { return m_quads; }
    Bounds bounds() const override;
    const gpu::Geometry& Upload(const Camera& camera) override;

    bool emissionEnabled = true;
    int maxParticles = 1000;
    /// Particles stay behind when the object moves.
    bool worldSpace = false;

    // What the system emits by itself. A Vec2 is the range that a value is drawn from.
    float rate = 0.0f;     // particles a second
    bool prewarm = false;  // starts as if it had been running for a lifetime
    Vec3 box;              // the size of the volume round the object in which they appear
    Vec3 velocity;
    Vec3 velocitySpread;  // added to the velocity, either way
    Vec2 size{0.1f, 0.1f};
    Vec2 lifetime{1.0f, 1.0f};
    Color color = kWhite;

    // How all particles move and look.
    Vec3 acceleration;
    float sway = 0.0f;                    // the radius of a slow circling
    float stretch = 0.0f;                 // seconds of its path that a particle is drawn out along
    float fadeIn = 0.0f, fadeOut = 0.0f;  // parts of the lifetime
    /// The largest part of the view's height that a particle covers on the screen, across or along its path. One that
    /// would cover more, being near the camera, is drawn smaller about its centre, its nearest edge counted; one whose
    /// centre lies behind the near plane is not drawn.
    float maxScreenSize = 1.0f;

private:
    struct Live : Particle {
        float age = 0.0f;
        float swayPhase = 0.0f;
    };

    void OnLateUpdate() override;
    void Advance(float seconds);
    Particle Spawn();
    Mat4 toWorld() const { return worldSpace ? Mat4() : object().worldMatrix(); }
    float Opacity(const Live& particle) const;
    /// What a particle's size and path are multiplied by to keep it within `maxScreenSize` of the camera's view; 0
    /// when it is not to be drawn.
    float ScreenScale(const Camera& camera, Vec3 center, Vec3 path, float size) const;

    std::vector<Live> m_live;
    Random m_random;
    Ref<Mesh> m_quads = MakeRef<Mesh>();
    float m_owed = 0.0f;  // particles not yet emitted
    bool m_paused = false;
    int m_steps = 0;  // counted up to 2
};

}  // namespace engine
