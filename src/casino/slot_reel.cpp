/*
 * Moves one reel a frame at a time through four phases: run up, wait for the stop request, slow
 * down, stand. StartSpinning draws the stop face and clears the phase flags, after which Step is
 * to run once per displayed frame, since speeds are radians per frame. Angles stay between -π and
 * π, and ROT_1 converts between them and faces.
 */
#include "casino/slot_reel.hpp"

#include <glm/gtc/constants.hpp>
#include <limits>

#include "casino/casino_random.hpp"
#include "casino/slot_rules.hpp"
#include "engine/core/numbers.hpp"

namespace kx {
namespace {

constexpr float kFirstStop = 1.5f, kFirstStopSpread = 0.2f;  // seconds after the start
constexpr float kSlowdown = 0.005f, kRunUp = 0.03f;          // of speed, per frame
constexpr float kNearlyStill = 0.04f;
constexpr float kOnFace = 0.02f;  // radians either side of the face
constexpr int kSlowFaces = 9;     // the reel begins to slow this many faces before its stop

}  // namespace

// fmod keeps the sign and leaves less than one turn either way, so a single correction is enough:
// 4.0 becomes about -2.28.
float SlotReel::Wrap(float angle) {
    const float turn = glm::two_pi<float>();
    angle = std::fmod(angle, turn);
    if (angle > glm::pi<float>()) angle -= turn;
    if (angle < -glm::pi<float>()) angle += turn;
    return angle;
}

// With s = 3.0 and e = -3.0 the raw difference is -6.0; flg 0 or 1 gives about 0.28, while flg -1
// keeps -6.0.
float SlotReel::GetAngleInterval(float s, float e, int flg) {
    const float turn = glm::two_pi<float>();
    float d = Wrap(e) - Wrap(s);
    if (flg >= 1) return d < 0.0f ? d + turn : d;
    if (flg < 0) return d > 0.0f ? d - turn : d;
    if (d > glm::pi<float>()) d -= turn;
    if (d < -glm::pi<float>()) d += turn;
    return d;
}

void SlotReel::InitParams(int id, float now) {
    _speed = 0.0f;
    _start_slowdown_time =
        id == 0 ? now + kFirstStop + casino::Random().Float(0.0f, kFirstStopSpread) : std::numeric_limits<float>::max();
    _hiti = casino::Random().Int(0, slot_rules::DRUM_FACE_NUM);
    _hit_rot = Wrap(static_cast<float>(_hiti) * ROT_1);
    _stop_step = _stop_request_flg = false;
}

void SlotReel::StartSpinning(int id, float now) {
    _spinning = true;
    InitParams(id, now);
}

bool SlotReel::Step(float now) {
    if (!_spinning) return false;
    bool stood = false;
    if (_stop_step) {
        _speed = std::max(_speed - kSlowdown, MIN_SPEED);
        if (_speed < kNearlyStill) {
            const float d = std::abs(GetAngleInterval(_drum_rot, _hit_rot, 0));
            if (d <= kOnFace || d >= glm::pi<float>() - kOnFace) {
                // With the speed at zero, the move at the end of Step adds nothing and the reel
                // stays exactly on its face.
                _speed = 0.0f;
                _drum_rot = _hit_rot;
                _spinning = _stop_step = false;
                stood = true;
            }
        }
    } else if (_stop_request_flg) {
        const int slowFrom =
            ((_hiti - kSlowFaces) % slot_rules::DRUM_FACE_NUM + slot_rules::DRUM_FACE_NUM) % slot_rules::DRUM_FACE_NUM;
        // The window reaches one frame's move to each side, so a reel at full speed cannot jump
        // over it.
        if (std::abs(GetAngleInterval(Wrap(_drum_rot), Wrap(static_cast<float>(slowFrom) * ROT_1), 0)) <= _speed)
            _stop_step = true;
    } else {
        _speed = std::min(_speed + kRunUp, MAX_SPEED);
        if (_speed >= MAX_SPEED && now > _start_slowdown_time) _stop_request_flg = true;
    }
    _drum_rot = Wrap(_drum_rot + _speed);
    return stood;
}

int SlotReel::ShownFace() const {
    // Faces from 11 on have negative wrapped angles: face 20 lies at about -0.30, rounds to -1 and
    // wraps back to 20.
    const int face = engine::RoundToInt(Wrap(_drum_rot) / ROT_1);
    return (face % slot_rules::DRUM_FACE_NUM + slot_rules::DRUM_FACE_NUM) % slot_rules::DRUM_FACE_NUM;
}

}  // namespace kx
