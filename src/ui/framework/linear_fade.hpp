#pragma once

#include "engine/core/clock.hpp"
#include "engine/core/math.hpp"

namespace kx {

/// A number that goes from one value to another at an even pace.
class LinearFade {
public:
    /// Without a time, the first step reaches the end.
    void Start(float from, float to, float seconds) {
        *this = {};
        m_from = from;
        m_to = to;
        m_seconds = seconds;
        _isFading = true;
    }

    /// The value after this frame's time.
    float Step() {
        _fadeRatio = m_seconds > 0.0f ? _fadeRatio + engine::clock::DeltaTime() / m_seconds : 1.0f;
        return _fadeRatio >= 1.0f ? End() : engine::Lerp(m_from, m_to, _fadeRatio);
    }

    /// Stops, and gives the end value.
    float End() {
        _isFading = false;
        return m_to;
    }

    bool IsFading() const { return _isFading; }

private:
    float m_from = 0.0f, m_to = 0.0f, m_seconds = 0.0f;
    float _fadeRatio = 0.0f;
    bool _isFading = false;
};

}  // namespace kx
