#include "alchemy/alchemy_pot_pieces.hpp"
#include "alchemy/alchemy_pot_ui.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "engine/anim/animation.hpp"
#include "engine/asset/bundle.hpp"
#include "kxplay/state.hpp"
#include "save/kx_save_data.hpp"
#include "save/save_def.hpp"
#include "sound/se/audio_cfg_info.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/se/snd_port_info.hpp"
#include "sound/stream/strm_manager.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"
#include "support/test_game.hpp"
#include "support/zip.hpp"

namespace kx::test {
namespace {

constexpr std::string_view kOpenPot =
    "tap-on Menu\nwait 30\ntap-on TopMenu(Clone)/Btn5\nwait 30\ntap-on StrategyTop_6ver(Clone)/Btn7\n"
    "until menu == \"FieldAlchemyPot\" 60\n";
// Taps through the messages until the top menu is up.
constexpr std::string_view kToTop = "while alchemy != 18 60\n  wait 20\n  tap 320 500\nend\nwait 20\n";
constexpr std::string_view kClose =
    "wait 60\ntap 564 904\nwhile alchemy != -1 60\n  wait 20\n  tap 320 500\nend\n"
    "until menu_opened == 0 300\nwait 30\nexpect locks == 0\n";

void SetPot(int level) {
    kx_main::SaveData().SetShortFlag(save_def::kShortFlagAlchemyLevel, static_cast<std::int16_t>(level));
}

TEST(PotScreen, TheBigPotIsAnnouncedOnceAtItsFirstOpening) {
    TestField field{"m01"};
    SetPot(2);
    kx_main::SaveData().SetBitFlag(AlchemyPotUI::kFirstNonEncountFlag, true);
    field.Play(kOpenPot);
    for (const std::string_view words : {"grown", "three things at once", "Recipes that want"}) {
        field.Play(fmt::format("until message_window contains \"{}\" 300\nwait 20\ntap 320 500\nwait 10", words));
    }
    field.Play(kToTop);
    EXPECT_EQ(kx_main::SaveData().GetShortFlag(AlchemyPotUI::kPotLvUpShown), 1);
    field.Play(kClose);
    field.Play(kOpenPot);
    field.Play("until alchemy == 18 300\nexpect message_window == \"\"");
    field.Play(kClose);
}

// The level's news is for the big pot alone: at levels 1 and 3 neither a first opening nor one after the no-monster
// greeting tells of it, and its flag stays unset.
TEST(PotScreen, TheBigPotsNewsIsNeverToldAtOtherLevels) {
    const struct {
        int level;
        bool greeted;
    } cases[] = {{1, true}, {1, false}, {3, true}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("level {}, greeting {}", c.level, c.greeted ? "heard" : "due"));
        TestField field{"m01"};
        SetPot(c.level);
        kx_main::SaveData().SetBitFlag(AlchemyPotUI::kFirstNonEncountFlag, c.greeted);
        field.Play(kOpenPot);
        std::vector<std::string> said;
        for (int tap = 0; tap < 60 && kxplay::ReadState("alchemy") != "18"; ++tap) {
            if (const std::string words = kxplay::ReadState("message_window"); !words.empty()) {
                if (said.empty() || said.back() != words) said.push_back(words);
                field.Play("wait 10\ntap 320 500");
            }
            field.Play("wait 10");
        }
        ASSERT_EQ(kxplay::ReadState("alchemy"), "18");
        EXPECT_EQ(said.size(), c.greeted ? 0U : 1U) << fmt::format("{}", fmt::join(said, " / "));
        EXPECT_EQ(kx_main::SaveData().GetShortFlag(AlchemyPotUI::kPotLvUpShown), 0);
        field.Play(kClose);
    }
}

/// The pot's lid: whether its opening clip plays, and the voice that its sound last started (-1 none).
struct Lid {
    bool opening;
    int voice;
};

Lid LidNow() {
    const Link<AlchemyPotUI> pot = AlchemyPotUI::Get();
    const sndSeInfo* sound = snd_mngr::GetSeInfo(AlchemyPotUI::SndId(), AlchemyPotUI::kLidOpenSound);
    return {pot && pot->alchemyPot && pot->alchemyPot->AnimPlayer().IsPlay(AlchemyPot::Open),
            sound ? sound->soundID : -1};
}

// The lid opens with its sound when the top menu first shows in a visit, and not when the menu comes back.
TEST(PotScreen, TheLidOpensWithItsSoundOnceAVisit) {
    TestField field{"m01"};
    SetPot(1);
    kx_main::SaveData().SetBitFlag(AlchemyPotUI::kFirstNonEncountFlag, true);
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(fmt::format("visit {}", visit + 1));
        field.Play(kOpenPot);
        field.Play("until alchemy == 18 300\nwait 2");
        const Lid opened = LidNow();
        EXPECT_TRUE(opened.opening);
        EXPECT_GE(opened.voice, 0);
        for (int frame = 0; frame < 200 && LidNow().opening; ++frame) field.Play("wait 1");
        ASSERT_FALSE(LidNow().opening) << "the clip ends";
        // The note and back to the top menu, twice.
        for (int again = 0; again < 2; ++again) {
            field.Play(
                "wait 20\ntap-on AlchemyPotTop(Clone)/Recipe\nuntil message_window contains \"the recipe note\" 200\n"
                "wait 10\ntap 320 500\nwait 30\ntap 75 904\nuntil alchemy == 18 300\nwait 2");
            EXPECT_FALSE(LidNow().opening);
            EXPECT_EQ(LidNow().voice, opened.voice) << "no second sound";
        }
        field.Play(kClose);
    }
}

// The lid's burst of steam is shown and left so for the rest of the visit: once its clip has played, nothing of it may
// hang in the air over the next screens.
TEST(PotScreen, TheLidsSteamThinsAwayOnceItHasBurst) {
    TestGame game;
    const auto bundle = engine::Bundle::Load("Ux/Renkin/AlchemyPotSteamOpen.stage3d");
    ASSERT_TRUE(bundle && bundle->mainObject());
    const auto steam = bundle->mainObject()->Instantiate();
    const auto animation = steam->GetInTree<engine::Animation>();
    ASSERT_TRUE(animation);
    const engine::AnimationState* burst = animation->State("ふた開け２");
    ASSERT_TRUE(burst);
    for (int round = 0; round < 2; ++round) {
        animation->wrapMode = engine::WrapMode::Once;
        ASSERT_TRUE(animation->Play("ふた開け２"));
        game.Step(10);
        EXPECT_GT(steam->FindInTree("Puff0")->worldScale().x, 0.1f) << "it bursts again at each opening";
        game.Step(static_cast<int>(burst->length() * 30.0f) + 5);
        EXPECT_FALSE(animation->IsPlaying("ふた開け２"));
        for (const std::string_view puff : {"Puff0", "Puff1", "Puff2"})
            EXPECT_LT(steam->FindInTree(puff)->worldScale().x, 0.01f) << puff << " still hangs in the air";
    }
}

/// How many effects the pot's sound port holds.
int PotSounds() {
    sndPortInfo* port = snd_mngr::GetPortInfo(SND_PORT::SP);
    int sounds = 0;
    for (int bank = 0; port && port->GetBankInfo(bank); ++bank) sounds += port->GetBankInfo(bank)->SeNum();
    return sounds;
}

TEST(PotScreen, ThePotsSoundsAndMusicLiveOnlyWhileItIsOpen) {
    TestField field{"m01"};
    SetPot(1);
    const std::string townMusic = kxplay::ReadState("music");
    field.Play(kOpenPot);
    field.Play(kToTop);
    field.Play("expect music == 18");
    EXPECT_GT(PotSounds(), 0) << "the lid's sounds are loaded";
    EXPECT_GE(mloop::GetStrmManager().GetStrmHdl(5), 0) << "the pot's music has a stream of its own";
    field.Play(kClose);
    EXPECT_EQ(PotSounds(), 0) << "the bank is given back";
    EXPECT_LT(mloop::GetStrmManager().GetStrmHdl(5), 0) << "and the stream";
    EXPECT_EQ(kxplay::ReadState("music"), townMusic);
}

TEST(PotScreen, WhereMonstersProwlThePotNeverGreets) {
    TestField field{"k_14"};  // the Downs
    SetPot(1);
    field.Play(kOpenPot);
    field.Play("until alchemy == 18 300\nexpect message_window == \"\"");
    EXPECT_FALSE(kx_main::SaveData().GetBitFlag(AlchemyPotUI::kFirstNonEncountFlag));
    field.Play(kClose);
}

// A window whose stored object reads but holds nothing to build from closes the pot with a report, never a wait.
TEST(PotScreen, AWindowThatBuildsNothingClosesThePotWithAReport) {
    const struct {
        std::string_view window, reach, report;
    } cases[] = {
        {"AlchemyPotTop", "", "top window"},
        {"AlchemyPotRecipe", "until alchemy == 18 300\nwait 20\ntap-on AlchemyPotTop(Clone)/Recipe\n", "recipe note"},
        {"AlchemyPotFree", "until alchemy == 18 300\nwait 20\ntap-on AlchemyPotTop(Clone)/Free\n", "free mixing"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.window);
        TestField field{"m01"};
        SetPot(1);
        kx_main::SaveData().SetBitFlag(AlchemyPotUI::kFirstNonEncountFlag, true);
        field.WriteFile(fmt::format("Ux/Renkin/{}.stage3d", each.window),
                        MakeZip({{"manifest.json", R"({"objects": []})"}}));
        field.Play(kOpenPot);
        field.Play(each.reach);
        field.Play("until alchemy == -1 300\nwait 30\nexpect menu == \"StrategyTop\"\nexpect locks == 0");
        EXPECT_THAT(TakeErrorText(), testing::HasSubstr(fmt::format("the pot's {} cannot be made", each.report)));
    }
}

}  // namespace
}  // namespace kx::test
