#pragma once

namespace kx {

/// How one reel of the slot machine turns: it runs up to full speed, is asked to stop once its slowdown time has
/// passed, slows from nine faces before its drawn face, and stands exactly on it. Speeds are per displayed frame, times
/// are real seconds.
class SlotReel {
public:
    static constexpr float ROT_1 = 0.29919931f;  // one face, 2π/21
    static constexpr float MIN_SPEED = 0.02f, MAX_SPEED = 0.16f;

    /// Draws the stop face and, for reel 0, when it may begin to stop; the other reels wait to be asked.
    void InitParams(int id, float now);
    void StartSpinning(int id, float now);
    /// One frame. True in the frame the reel comes to stand on its face.
    bool Step(float now);
    void SetStartSlowdownTime(float time) { _start_slowdown_time = time; }

    /// Forward (flg ≥ 1), backward (flg < 0) or shortest (flg 0) angle from s to e.
    static float GetAngleInterval(float s, float e, int flg);
    static float Wrap(float angle);

    int hiti() const { return _hiti; }
    float drum_rot() const { return _drum_rot; }
    float speed() const { return _speed; }
    bool spinning() const { return _spinning; }
    bool stop_request_flg() const { return _stop_request_flg; }
    float start_slowdown_time() const { return _start_slowdown_time; }
    /// The face the reel shows on the centre line now.
    int ShownFace() const;
    void StandOnDrawnFace() { _drum_rot = _hit_rot; }

private:
    float _speed = 0.0f;
    float _start_slowdown_time = 0.0f;
    int _hiti = 0;
    float _hit_rot = 0.0f;
    float _drum_rot = 0.0f;
    bool _spinning = false, _stop_step = false, _stop_request_flg = false;
};

}  // namespace kx
