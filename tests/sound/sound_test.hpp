/*
 * Gives the sound tests a running engine, the main scene and short ways to step the sound and ask
 * about what is playing.
 */
#pragma once

#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/audio/sndlib_android.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/native/sd_sound_system.hpp"
#include "support/errors.hpp"
#include "support/test_engine.hpp"
#include "support/test_sound.hpp"

namespace kx {

/// A test writes its files and then calls test::StartSound.
class SoundTest : public testing::Test {
protected:
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            // The sound is stepped before the engine. A test that calls StepSound alone sees the
            // requests handled without an engine step.
            test::StepSound();
            engine.Step();
        }
    }

    static bool Sounds(int sound) { return SdSoundSystem_SoundCtrl_IsExist(sound) != 0; }
    static float Gain(int sound) { return SdSoundSystem_SoundCtrl_GetVolume(sound); }
    static int Banks() { return kx_sound::soundSystem()->LoadedBankCount(); }

    /// The peak of the next stretch of the mix.
    static float Peak(float seconds) {
        // Mixing moves the sounds on, so two calls measure different stretches. The result is the
        // highest left sample, not the largest magnitude, and the stretch must hold at least one
        // frame.
        std::vector<engine::StereoFrame> mix(engine::ToInt(seconds * engine::kMixRate));
        engine::Mixer::Main().Mix(mix);
        return std::ranges::max(mix, {}, &engine::StereoFrame::left).left;
    }

    // Declared before the scene so that the engine exists when the scene is fetched.
    test::TestEngine engine;
    kxCScene& scene = mloop::GetMainScene();
};

}  // namespace kx
