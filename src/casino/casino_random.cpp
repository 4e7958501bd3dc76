/*
 * Answers the casino's random draws from one shared state: an installed source takes them while
 * there is one, and the built-in generator otherwise. Seeding reaches the built-in generator
 * alone, whichever source is in use.
 */
#include "casino/casino_random.hpp"

#include <glm/gtc/constants.hpp>

#include "engine/core/random.hpp"

namespace kx::casino {
namespace {

class Generator final : public RandomSource {
public:
    int Int(int low, int high) override { return m_random.Range(low, high); }
    float Float(float low, float high) override { return m_random.Range(low, high); }
    // Three even draws make an even rotation (the unit quaternion from two angles and a split of the sphere).
    engine::Quat Rotation() override {
        // `u` splits the unit length between two pairs, as (1 - u) + u = 1, and `v` and `w` turn
        // one pair each, so the result needs no normalising.
        const float u = m_random.Value(), v = m_random.Value() * glm::two_pi<float>(),
                    w = m_random.Value() * glm::two_pi<float>();
        const float a = std::sqrt(1.0f - u), b = std::sqrt(u);
        return engine::Quat(a * std::cos(v), a * std::sin(v), b * std::sin(w), b * std::cos(w));
    }
    void Seed(std::uint32_t seed) { m_random.Seed(seed); }

private:
    engine::Random m_random;
};

struct State {
    Generator generator;
    std::unique_ptr<RandomSource> installed;
};

State& state() { return engine::Immortal<State>(); }

}  // namespace

RandomSource& Random() {
    State& s = state();
    return s.installed ? *s.installed : static_cast<RandomSource&>(s.generator);
}

// Replacing a source destroys the one installed before, so a reference kept from `Random()` must
// not be used after this call.
void SetRandomSource(std::unique_ptr<RandomSource> source) { state().installed = std::move(source); }
void SeedRandom(std::uint32_t seed) { state().generator.Seed(seed); }

}  // namespace kx::casino
