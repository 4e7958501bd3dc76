/*
 * Moves one sound forward in output frames and mixes it into a stereo buffer. Advance cuts a
 * request into blocks, and each block steps the ramps, renders from the cursor if there is a
 * buffer, then moves the cursor and settles the state. The control methods mostly set ramps and
 * leave a wanted state in m_afterFade, which takes effect when the fade arrives. Rendering reads
 * through a window of decoded frames that slides along with the cursor.
 */
#include "engine/audio/voice.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// A float holds any 24-bit integer exactly, so the cursor's fraction loses nothing when Render
// converts it.
constexpr int kFractionBits = 24;
constexpr std::int64_t kOneFrame = std::int64_t{1} << kFractionBits;
constexpr int kBlockFrames = 256;  // also the time over which a jump in gain is smoothed, so that it does not click
constexpr float kMaxPitch = 16.0f;
constexpr float kMaxGain = 1000.0f;
constexpr float kMaxRampSeconds = 3600.0f;

}  // namespace

void Voice::Ramp::Set(float to, float seconds) {
    target = to;
    // Half a second becomes 22050 frames. Zero, negative or NaN seconds, and times that round to
    // no frame, make the value jump at once. The cap keeps the count within an int.
    framesLeft = seconds > 0.0f ? static_cast<int>(std::lround(std::min(seconds, kMaxRampSeconds) * kMixRate)) : 0;
    if (framesLeft == 0) value = to;
}

void Voice::Ramp::Advance(int frames) {
    if (frames >= framesLeft) {
        value = target;
        framesLeft = 0;
        return;
    }
    // Covers the share of the remaining way that these frames are of the remaining time, which
    // gives a straight line: from 0 to 1 with 1000 frames left, 256 frames lead to 0.256 and the
    // next 256, out of 744, to 0.512.
    value += (target - value) * (static_cast<float>(frames) / static_cast<float>(framesLeft));
    framesLeft -= frames;
}

Voice::Voice(std::shared_ptr<const SoundData> data) : m_data(std::move(data)) {}

void Voice::Start() {
    if (m_state == State::Ready) m_state = State::Playing;
}

void Voice::SetPaused(bool paused, float seconds) {
    // A fade towards the end cannot be turned into a pause or called back.
    if (m_afterFade == State::Ended) return;
    if (paused && m_state == State::Playing) {
        FadeTo(State::Paused, seconds);
    } else if (!paused && (m_state == State::Paused || m_afterFade == State::Paused)) {
        m_state = State::Playing;
        m_afterFade.reset();
        m_fade.Set(1.0f, seconds);
    }
}

// Only a playing voice completes a fade in AdvanceBlock, so in any other state the end must come
// at once.
void Voice::Stop(float seconds) { FadeTo(State::Ended, m_state == State::Playing ? seconds : 0.0f); }

void Voice::FadeTo(State next, float seconds) {
    m_fade.Set(0.0f, seconds);
    m_afterFade = next;
    if (m_fade.framesLeft == 0) {
        m_state = *std::exchange(m_afterFade, std::nullopt);
        // A later resume then rises from silence, not from the gain last rendered.
        m_heardGain = 0.0f;
    }
}

void Voice::SetGain(float gain, float seconds) {
    m_gain.Set(std::isfinite(gain) ? std::clamp(gain, 0.0f, kMaxGain) : 0.0f, seconds);
}

void Voice::SetPitch(float ratio, float seconds) {
    m_pitch.Set(std::isnan(ratio) ? 1.0f : std::clamp(ratio, 1.0f / kMaxPitch, kMaxPitch), seconds);
}

void Voice::SetLoop(std::optional<LoopRange> loop) {
    // Taken under the old loop, because the cursor counts unwrapped frames that mean something
    // else under a new one. Seek then also drops the window, which was decoded along the old loop.
    const std::int64_t frame = position();
    const bool valid = loop && loop->start >= 0 && loop->start < loop->end && loop->end <= m_data->frames();
    m_loop = valid ? loop : std::nullopt;
    Seek(frame);
}

std::int64_t Voice::SoundFrame(std::int64_t cursorFrame) const {
    if (!m_loop || cursorFrame < m_loop->end) return cursorFrame;
    // With a loop from 100 to 200, cursor frame 350 is 100 + 250 % 100 = 150.
    return m_loop->start + (cursorFrame - m_loop->start) % (m_loop->end - m_loop->start);
}

// The last step may carry the cursor past the end of a sound that does not loop, hence the limit.
std::int64_t Voice::position() const { return std::min(SoundFrame(m_cursor >> kFractionBits), m_data->frames()); }

void Voice::Seek(std::int64_t frame) {
    m_cursor = std::clamp<std::int64_t>(frame, 0, m_data->frames()) * kOneFrame;
    m_window.clear();
}

// The exchange runs only once there is damage, so asking earlier does not use up the notice.
bool Voice::TakeDamageNotice() { return m_damaged && !std::exchange(m_damageNoticed, true); }

void Voice::Advance(int frames, StereoFrame* out) {
    while (frames > 0 && m_state != State::Ended) {
        const int length = BlockLength(frames);
        AdvanceBlock(length, out);
        frames -= length;
        if (out) out += length;
    }
}

/// A block never straddles the end of a ramp, so that the ramp arrives on its very frame.
int Voice::BlockLength(int wanted) const {
    int length = std::min(wanted, kBlockFrames);
    for (const Ramp* ramp : {&m_gain, &m_fade, &m_pitch}) {
        // With 600 frames wanted and 300 left in a ramp, the blocks are 256, 44, 256 and 44.
        if (ramp->framesLeft > 0) length = std::min(length, ramp->framesLeft);
    }
    return length;
}

void Voice::AdvanceBlock(int frames, StereoFrame* out) {
    // Until something has been played, the gain to smooth from is the one already set, so a sound
    // begins at its level and keeps its attack.
    if (m_playedFrames == 0) m_heardGain = m_gain.value * m_fade.value;
    // Sound frames per output frame in fixed point: 22050 Hz at pitch 1 gives half of kOneFrame.
    // It is read before the ramps move, so a block keeps the pitch it began with.
    const auto step =
        static_cast<std::int64_t>(static_cast<double>(m_pitch.value) * m_data->sampleRate() / kMixRate * kOneFrame);
    // Ramps run before the state is looked at, so a gain set on a paused or unstarted voice still
    // arrives on time.
    for (Ramp* ramp : {&m_gain, &m_fade, &m_pitch}) ramp->Advance(frames);
    if (m_state != State::Playing) return;

    const float gain = m_gain.value * m_fade.value;
    if (out) Render({out, static_cast<std::size_t>(frames)}, step, m_heardGain, gain);
    m_heardGain = gain;
    m_cursor += step * frames;
    m_playedFrames += frames;

    // The end is tested first: a voice that runs out in the very block that completes its pause
    // fade is Ended, not Paused.
    if (!m_loop && (m_cursor >> kFractionBits) >= m_data->frames()) {
        m_state = State::Ended;
    } else if (m_afterFade && m_fade.framesLeft == 0) {
        m_state = *std::exchange(m_afterFade, std::nullopt);
    }
}

void Voice::Render(std::span<StereoFrame> out, std::int64_t step, float fromGain, float toGain) {
    const auto count = static_cast<std::int64_t>(out.size());
    std::int64_t at = m_cursor % kOneFrame;
    // Interpolation needs the frame after the last one reached. At a step of one frame, 256 output
    // frames ask for 258, and the last two serve as the first pair of the next block.
    FillWindow(m_cursor >> kFractionBits, ((at + step * count) >> kFractionBits) + 2);

    const float gainStep = (toGain - fromGain) / static_cast<float>(count);
    float framesLeft = static_cast<float>(count);
    const StereoFrame* window = m_window.data();
    for (StereoFrame& frame : out) {
        const StereoFrame* pair = window + (at >> kFractionBits);
        const float blend = static_cast<float>(at & (kOneFrame - 1)) * (1.0f / kOneFrame);
        // Counted back from the end, so that the last frame gets exactly toGain and the next block
        // joins without a step. From 0 to 1 over 256 frames, the first gets 1/256.
        const float gain = toGain - gainStep * --framesLeft;
        frame.left += (pair[0].left + (pair[1].left - pair[0].left) * blend) * gain;
        frame.right += (pair[0].right + (pair[1].right - pair[0].right) * blend) * gain;
        at += step;
    }
}

/// Makes the window begin at cursor frame `first` and hold at least `count` frames. What it holds already is
/// kept, so that the reader only ever steps back at a loop's seam.
void Voice::FillWindow(std::int64_t first, std::int64_t count) {
    const std::int64_t passed = first - m_windowStart;
    // There is no overlap after a seek, or when the cursor has moved beyond the window while
    // nobody listened.
    const bool overlaps = passed >= 0 && passed < std::ssize(m_window);
    m_window.erase(m_window.begin(), overlaps ? m_window.begin() + passed : m_window.end());
    m_windowStart = first;

    std::int64_t filled = std::ssize(m_window);
    if (filled >= count) return;
    // New frames start out as zeros, which is the silence left behind when the loop below breaks
    // off.
    m_window.resize(count);
    if (!m_reader) m_reader = m_data->OpenReader();
    while (filled < count) {
        // Each run stops at the loop's end and the next begins at its start: with a loop from 0 to
        // 100, 30 frames from 90 on are read as 90 to 99 and 0 to 19. A loop shorter than the
        // window just takes more runs.
        const std::int64_t frame = SoundFrame(first + filled);
        const std::int64_t run = std::min(count - filled, (m_loop ? m_loop->end : m_data->frames()) - frame);
        if (run <= 0) break;  // silence follows the end
        if (!m_reader->Read(frame, std::span(m_window).subspan(filled, run))) m_damaged = true;
        filled += run;
    }
}

}  // namespace engine
