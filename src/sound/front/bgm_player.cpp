/*
 * Starts the music and, on updates, sends it back into its loop section.
 */
#include "sound/front/bgm_player.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/scene/object.hpp"

namespace kx {

void BgmPlayer::Describe(engine::Class<BgmPlayer>& c) {
    c.Field("bgm", &BgmPlayer::bgm);
    c.Field("loopStartPoint", &BgmPlayer::loopStartPoint);
    c.Field("loopEndPoint", &BgmPlayer::loopEndPoint);
}

void BgmPlayer::OnStart() { bgm->Play(); }

void BgmPlayer::OnUpdate() {
    if (loopEndPoint > 0 && bgm->timeSamples() >= loopEndPoint) {
        // Subtracting the section's length keeps the overshoot: with a loop from 1000 to 5000,
        // position 5100 becomes 1100.
        bgm->set_timeSamples(bgm->timeSamples() - (loopEndPoint - loopStartPoint));
    }
}

}  // namespace kx
