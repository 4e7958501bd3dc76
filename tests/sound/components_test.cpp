/*
 * Checks three sound front ends on a stepped test engine: which holder plays a sound effect, where
 * looping music lands after passing its end, and which cells the volume window lights. Components
 * are wired by hand, and the engine is stepped before results are read.
 */
#include "app/field/kx_main_save.hpp"
#include "engine/asset/bundle.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/ui/tweens.hpp"
#include "sound/front/bgm_player.hpp"
#include "sound/front/volume_settings_window.hpp"
#include "sound/se/se_player.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

using engine::AudioSource;
using engine::Object;

Link<AudioSource> MakeSource() {
    const auto source = Object::Create("source")->Add<AudioSource>();
    // Otherwise the source could start by itself, and isPlaying would prove nothing about Play.
    source->playOnAwake = false;
    source->clip = engine::LoadResource<engine::AudioClip>("clip");
    return source;
}

TEST(SoundComponents, TheFirstHolderWithASourcePlaysIt) {
    test::TestEngine test{"media"};
    std::vector<Link<SeHolder>> holders;
    for (const auto id : {SePlayer::HolderId::FIELD, SePlayer::HolderId::SYSTEM}) {
        holders.push_back(Object::Create("holder")->Add<SeHolder>());
        holders.back()->holderId = id;
        // One real source and one empty slot: SY_000_000 finds the real one, while SY_000_003 and
        // NONE must give an empty link.
        holders.back()->audioSources = {MakeSource(), nullptr};
    }
    test.Step();
    while (!holders.empty()) {
        const Link<AudioSource> played = SePlayer::Play(SePlayer::SeId::SY_000_000);
        EXPECT_TRUE(played->isPlaying());
        EXPECT_EQ(played->object().parent(), &holders.back()->object());
        EXPECT_FALSE(SePlayer::Play(SePlayer::SeId::SY_000_003));
        EXPECT_FALSE(SePlayer::Play(SePlayer::SeId::NONE));
        // SYSTEM, added last, is expected to answer first. Destroying it at once leaves FIELD for
        // the second pass.
        holders.back()->object().DestroyNow();
        holders.pop_back();
    }
}

TEST(SoundComponents, ALoopSectionCarriesOverWhatWasPlayedBeyondItsEnd) {
    test::TestEngine test{"media"};
    const auto player = Object::Create("music")->Add<BgmPlayer>();
    player->bgm = MakeSource();
    player->loopStartPoint = 1000;
    player->loopEndPoint = 21000;
    test.Step(10);
    // Each step plays 1/15 second. The section is 21000 - 1000 = 20000 samples long, and that
    // length is subtracted once; a jump straight to loopStartPoint would lose the overshoot.
    EXPECT_EQ(player->bgm->timeSamples(), 10 * engine::kMixRate / 15 - 20000);
}

TEST(SoundComponents, TheVolumeWindowLightsAsManyCellsAsTheStep) {
    test::TestEngine test;
    const auto window = Object::Create("window")->Add<VolumeSettingsWindow>();
    window->windowPrefabTag = window->object().Add<PrefabTag>();
    for (int tween = 0; tween <= 20; ++tween) {
        const auto cell = Object::Create("cell");
        cell->set_localScale(Vec3(0.0f));
        const auto grow = cell->Add<engine::TweenScale>();
        grow->from = Vec3(0.0f);
        grow->to = Vec3(1.0f);
        // Cells start at scale 0 with their tween off, so one above 0 has been started by the
        // window.
        grow->set_enabled(false);
        window->windowPrefabTag->tweenList.push_back(grow);
    }
    kx_main::SystemSaveData().SoundOption = {.BgmSw = 1, .BgmVol = 3, .SeSw = 0, .SeVol = 1};
    window->RefrectVolumeDisp();
    test.Step(30);
    std::vector<int> lit;
    for (int tween = 0; tween <= 20; ++tween) {
        if (window->GetTween(tween)->object().localScale().x > 0.0f) lit.push_back(tween);
    }
    // BgmVol 3 lights 1, 2 and 3, and SeVol 1 lights 16.
    EXPECT_THAT(lit, testing::ElementsAre(1, 2, 3, 16));
    window->Call("PressSeVolumeDownBtn");
    EXPECT_EQ(window->PressBtn, VolumeSettingsWindow::ePressBtn::SeVolumeDown);
}

}  // namespace
}  // namespace kx
