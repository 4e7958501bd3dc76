/*
 * Moves particles on the CPU and turns them into camera-facing quads. Each late update that is not
 * paused runs Advance, which ages what is in m_live, drops what has expired and passes new
 * particles from Spawn to Emit. Upload then rebuilds the one mesh in m_quads for the camera at
 * hand, so its geometry holds only until the next Upload. Live particles are in the object's space
 * or the world's, and toWorld() bridges the two.
 */
#include "engine/render/particle_system.hpp"

#include "engine/render/camera.hpp"

namespace engine {
namespace {

constexpr int kPrewarmSteps = 16;
// A ceiling on maxParticles, and on how many particles one step may owe.
constexpr int kMostParticles = 20000;
constexpr float kSwayRadiansPerSecond = 2.0f;
constexpr Vec2 kCorners[] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};

Vec3 Within(Random& random, Vec3 extents) {
    Vec3 point;
    for (int axis = 0; axis < 3; ++axis) point[axis] = random.Range(-1.0f, 1.0f) * extents[axis];
    return point;
}

}  // namespace

void ParticleSystem::Describe(Class<ParticleSystem>& c) {
    c.Base<Renderer>();
    c.Field("emissionEnabled", &ParticleSystem::emissionEnabled);
    c.Field("maxParticles", &ParticleSystem::maxParticles);
    c.Field("worldSpace", &ParticleSystem::worldSpace);
    c.Field("rate", &ParticleSystem::rate);
    c.Field("prewarm", &ParticleSystem::prewarm);
    c.Field("box", &ParticleSystem::box);
    c.Field("velocity", &ParticleSystem::velocity);
    c.Field("velocitySpread", &ParticleSystem::velocitySpread);
    c.Field("size", &ParticleSystem::size);
    c.Field("lifetime", &ParticleSystem::lifetime);
    c.Field("color", &ParticleSystem::color);
    c.Field("acceleration", &ParticleSystem::acceleration);
    c.Field("sway", &ParticleSystem::sway);
    c.Field("stretch", &ParticleSystem::stretch);
    c.Field("fadeIn", &ParticleSystem::fadeIn);
    c.Field("fadeOut", &ParticleSystem::fadeOut);
    c.Field("maxScreenSize", &ParticleSystem::maxScreenSize);
}

void ParticleSystem::Emit(const Particle& particle) {
    // The negated test also refuses a lifetime that is not a number. Opacity divides by the
    // lifetime, so it must be above zero.
    if (particleCount() >= std::min(maxParticles, kMostParticles) || !(particle.lifetime > 0.0f)) return;
    m_live.push_back({particle, 0.0f, m_random.Range(0.0f, glm::two_pi<float>())});
}

void ParticleSystem::OnLateUpdate() {
    if (m_paused) return;
    // Not before the second frame, by when whatever carries the system has put it in its place.
    if (prewarm && m_steps == 1) {
        // m_steps is 0 in the first update, 1 in the second and 2 from then on, so this runs at
        // most once. With a lifetime.y of 4, it takes sixteen steps of 0.25 seconds.
        for (int step = 0; step < kPrewarmSteps; ++step) Advance(lifetime.y / kPrewarmSteps);
    }
    m_steps = std::min(m_steps + 1, 2);
    Advance(clock::DeltaTime());
}

void ParticleSystem::Advance(float seconds) {
    const auto move = [this](Live& particle, float time) {
        particle.age += time;
        particle.velocity += acceleration * time;
        particle.position += particle.velocity * time;
    };
    for (Live& particle : m_live) move(particle, seconds);
    // Expired particles go before any are emitted, which makes room for new ones under the limit.
    std::erase_if(m_live, [](const Live& particle) { return particle.age >= particle.lifetime; });

    if (!emissionEnabled) return;
    const std::size_t old = m_live.size();
    // The fraction is carried over: a rate of 6 over 0.25 seconds owes 1.5, so one is emitted and
    // 0.5 stays, and the next such step emits two. A particle that Emit refuses is still paid off,
    // so a full system builds up no backlog.
    for (m_owed = std::clamp(m_owed + rate * seconds, 0.0f, float(kMostParticles)); m_owed >= 1.0f; m_owed -= 1.0f)
        Emit(Spawn());
    // Spread over the step, or they would fall in sheets.
    for (std::size_t i = old; i < m_live.size(); ++i) move(m_live[i], m_random.Range(0.0f, seconds));
}

ParticleSystem::Particle ParticleSystem::Spawn() {
    Particle particle{.position = Within(m_random, box * 0.5f),
                      .velocity = velocity + Within(m_random, velocitySpread),
                      .size = m_random.Range(size.x, size.y),
                      .lifetime = m_random.Range(lifetime.x, lifetime.y),
                      .color = color};
    // World-space particles are converted once, at birth. The velocity is only rotated, so the
    // object's scale does not change it.
    if (worldSpace) {
        particle.position = object().ToWorld(particle.position);
        particle.velocity = object().rotation() * particle.velocity;
    }
    return particle;
}

Bounds ParticleSystem::bounds() const {
    if (m_live.empty()) return {object().position(), {}};
    Vec3 low(std::numeric_limits<float>::max()), high = -low;
    for (const Live& particle : m_live) {
        // A quad reaches half its size and half its path from its centre. Taking both whole leaves
        // slack for the way it turns to the camera.
        const Vec3 reach = glm::abs(particle.velocity) * stretch + particle.size + sway;
        low = glm::min(low, particle.position - reach);
        high = glm::max(high, particle.position + reach);
    }
    return Bounds::FromMinMax(low, high).Transformed(toWorld());
}

float ParticleSystem::Opacity(const Live& particle) const {
    const float part = particle.age / particle.lifetime;
    // A fade of zero would divide by zero, so it counts as fully opaque. With fadeIn 0.25 and
    // fadeOut 0.5, a particle an eighth into its life gets 0.5 * 1.
    return (fadeIn > 0.0f ? Clamp01(part / fadeIn) : 1.0f) * (fadeOut > 0.0f ? Clamp01((1.0f - part) / fadeOut) : 1.0f);
}

float ParticleSystem::ScreenScale(const Camera& camera, Vec3 center, Vec3 path, float size) const {
    const float extent = size + glm::length(path);  // the quad's length along its path
    if (camera.orthographic) {
        // An orthographic view is twice orthographicSize high at any depth: with a size of 5 and a
        // maxScreenSize of 0.5, 5 units are allowed, and an extent of 10 is halved.
        const float allowed = maxScreenSize * 2.0f * camera.orthographicSize;
        return extent > allowed ? std::max(allowed, 0.0f) / extent : 1.0f;
    }
    const Vec3 forward = camera.object().forward();
    const float depth = glm::dot(center - camera.object().position(), forward);
    if (!(depth > camera.nearClip) || !(depth > 0.0f)) return 0.0f;
    // The view is this much of its height per unit of depth; the nearer end of the path, half of it nearer the camera
    // than the centre, is the one that must keep within the bound.
    const float heightPerDepth = maxScreenSize * 2.0f * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const float halfDepth = std::abs(glm::dot(path, forward)) * 0.5f;
    // Solves scale * extent = heightPerDepth * (depth - scale * halfDepth). With heightPerDepth 2,
    // depth 4, extent 8 and halfDepth 1 the scale is 8 / 10 = 0.8: the near end is then 3.2 away,
    // where 6.4 is allowed, and 8 * 0.8 is 6.4.
    const float scale = heightPerDepth * depth / (extent + heightPerDepth * halfDepth);
    return scale < 1.0f ? std::max(scale, 0.0f) : 1.0f;
}

const gpu::Geometry& ParticleSystem::Upload(const Camera& camera) {
    const Mat4 particleToWorld = toWorld(), worldToObject = object().inverseWorldMatrix();
    const Vec3 cameraUp = camera.object().up(), cameraForward = camera.object().forward();
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<int> triangles;
    for (const Live& particle : m_live) {
        const float angle = particle.swayPhase + particle.age * kSwayRadiansPerSecond;
        // Sway shifts only the drawn centre; the stored position never takes it in, so it does not
        // add up over time.
        const Vec3 center =
            TransformPoint(particleToWorld, particle.position + Vec3(std::cos(angle), 0.0f, std::sin(angle)) * sway);
        const Vec3 fullPath = TransformVector(particleToWorld, particle.velocity) * stretch;
        const float scale = ScreenScale(camera, center, fullPath, particle.size);
        if (!(scale > 0.0f)) continue;
        const float size = particle.size * scale;
        const Vec3 path = fullPath * scale;
        const Vec3 across = Normalized(glm::cross(path, cameraForward));
        // With no velocity, or one straight along the view, the path gives no sideways direction,
        // and the camera's axes stand in.
        const Vec3 right = across != Vec3() ? across : glm::cross(cameraUp, cameraForward);
        // The cross product points the way the path runs across the view, so the two lengths add:
        // size 1 and a path of 3 square to the view make a quad 1 wide and 4 long.
        const Vec3 up = glm::cross(cameraForward, right) * size + path;

        // Must come before the four vertices are added, as their count so far is the index of the
        // first corner: the second quad gets 4, 5, 6, 4, 6, 7.
        for (int corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(static_cast<int>(vertices.size()) + corner);
        for (Vec2 uv : kCorners) {
            vertices.push_back(
                TransformPoint(worldToObject, center + right * (size * (uv.x - 0.5f)) + up * (uv.y - 0.5f)));
            uvs.push_back(uv);
            colors.push_back(particle.color * Color{1.0f, 1.0f, 1.0f, Opacity(particle)});
        }
    }
    // Vertices go in before triangles, because SetTriangles throws for an index beyond the
    // vertices the mesh has.
    m_quads->SetVertices(std::move(vertices));
    m_quads->SetUvs(std::move(uvs));
    m_quads->SetColors(std::move(colors));
    m_quads->SetTriangles(triangles);
    return m_quads->Uploaded();
}

}  // namespace engine
