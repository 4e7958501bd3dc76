#include <fmt/format.h>

#include "menu/legacy/field_use_item.hpp"
#include "sound/sound_test.hpp"
#include "support/tone_bank.hpp"

namespace kx {
namespace {

constexpr int kFaintEcho = 77;

// The echo flute's jingle, played through the real jingle slot.
class EchoJingle : public SoundTest {
protected:
    void Write(float seconds) {
        engine.WriteFile("snd2/VolumeSetting.txt", "Android\nBGM\t127\nME\t127\nEND\n");
        engine.WriteFile("snd2/ME_ALL.cfg", fmt::format("0\t\t\t\t\t\t\t\tBG_{:03}.mwv\t100\n", kFaintEcho));
        engine.WriteFile(fmt::format("wav/bgm/BG_{:03}.android.abk.bytes", kFaintEcho), test::ToneBank(seconds));
        test::StartSound();
        Frames(2);
    }
    // Frames until the flute's loop reports its end; -1 when it has not ended within `limit`.
    int FramesToEnd(int limit) {
        field_use_item::yamabikohue_init(field_use_item::YAMABIKO_FAINT);
        for (int frame = 0; frame < limit; ++frame) {
            if (field_use_item::yamabiko_loop(scene) == 1) return frame;
            Frames(1);
        }
        return -1;
    }
};

TEST_F(EchoJingle, TheJingleThatOpensIsPlayedAndTheUseEnds) {
    Write(1.0f);
    const int frames = FramesToEnd(600);
    EXPECT_GT(frames, 30) << "the hush and the jingle take their time";
    EXPECT_FALSE(field_use_item::IsEnableFieldItemUse());
}

}  // namespace
}  // namespace kx
