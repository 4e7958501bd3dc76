#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "engine/host/screen.hpp"
#include "event/sluice_door.hpp"
#include "kxplay/state.hpp"
#include "save/kx_save_data.hpp"
#include "script/script_func.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

// Larkmead's flags on the night of the lanterns: the brook runs, and the hero has seen the town on its bank.
constexpr int kSpringRuns = 15, kSeenLanternNight = 17;
constexpr int kBlueLantern = 382, kRainAlmanac = 368, kBrumo = 1, kTansy = 2;

// The party's talk, opened from the field by the field menu, and closed again back to the field.
constexpr std::string_view kOpenPartyTalk = R"(tap-on Menu
until menu == "FieldTopMenu" 60
wait 20
tap-on "TopMenu(Clone)/Btn4"
until menu == "TalkPartyMember" 60
wait 60
)";
constexpr std::string_view kClosePartyTalk = R"(back
until menu == "FieldTopMenu" 60
wait 20
back
until menu_opened == 0 60
until control == 1 60
)";

// The talk of the villager the hero has stopped beside, started by a tap if the stop did not start it, and his line,
// which holds `words`, read to its end under his name.
std::string ToldBy(std::string_view words, std::string_view name) {
    return fmt::format(R"(wait 10
if event != 300
    tap 320 300
end
until event == 300 30
until message_window != "" 60
expect message_window contains "{}"
expect text:NameTab/Name == "{}"
wait 40
tap 320 500
until event == -1 100
until control == 1 100
)",
                       words, name);
}

// A member's row of the party's talk tapped, and his line, which holds `words`, read to its end.
std::string Heard(std::string_view row, std::string_view words) {
    return fmt::format(R"(tap-on {}
until message_window contains "{}" 60
wait 20
tap 320 500
until event == -1 60
wait 20
)",
                       row, words);
}

/// Larkmead entered as a journey comes into it once its first chapter is under way, on the save as `lay` leaves it, and
/// the hero set down at `at` once he is free to walk.
void EnterLarkmead(test::TestField& field, const std::function<void(CKxSaveData&)>& lay, Vec3 at) {
    field.Step(10);
    CKxSaveData& save = kx_main::SaveData();
    save.Scenario.SetProgress(1);
    lay(save);
    kxCScene& scene = *kx_main::GetActiveScene();
    ASSERT_GT(ScriptFunc::RunEvent(100, scene), 0);
    kx_main::SetMainCtrlMode(CM::CM_EVENT);
    field.Play("until control == 1 300\nwait 30\n");
    scene.GetControlChara()->SetPosition(at);
}

/// The lantern night, the spring running and the blue lantern in Brumo's hands.
void HoldTheBlueLantern(CKxSaveData& save) {
    save.SetBitFlag(kSpringRuns, true);
    save.SetBitFlag(kSeenLanternNight, true);
    save.UserData.GetItem(kBrumo, kBlueLantern, 1);
}

// Once Tam has given the hero the blue lantern, the town on the bank sends him on to the steps with it, not to Tam for
// it: the reeve, the fisherman by the water, and Tansy in party talk.
TEST(LanternNight, TheTownOnTheBankSendsTheHeroWithTheLanternToTheSteps) {
    test::TestField field{"m01"};
    ASSERT_NO_FATAL_FAILURE(EnterLarkmead(field,
                                          [](CKxSaveData& save) {
                                              HoldTheBlueLantern(save);
                                              save.UserData.JoinPartyChara(kTansy);
                                          },
                                          {-300.0f, 0.0f, 130.0f}));
    field.Play("walk-to -370 110\n" + ToldBy("Down to the steps with it", "Maudry") +
               "walk-to -380 40\nwalk-to -385 20\n" + ToldBy("Down to the lantern steps with it", "Osric") +
               "wait 20\n");
    field.Play(std::string(kOpenPartyTalk) + Heard("Touch2", "Every lamp in Larkmead") +
               Heard("Touch2", "Down to the steps with Tam's") + std::string(kClosePartyTalk) + "expect locks == 0\n");
    test::TakeErrorText();
}

// Every page of the talk that the hero has stopped beside, or taps open, read to its end; a question answered with its
// first answer.
std::vector<std::string> TalkRead(test::TestField& field) {
    field.Play("wait 10\nif event != 300\n    tap 320 300\nend\nuntil event == 300 30\n");
    std::vector<std::string> pages;
    for (int frame = 0; frame < 1200 && kxplay::ReadState("event") == "300"; ++frame) {
        const std::string shown = kxplay::ReadState("message_window");
        if (!shown.empty() && (pages.empty() || pages.back() != shown)) pages.push_back(shown);
        if (frame % 40 == 39) field.Play(kxplay::ReadState("shown:Left") == "1" ? "tap-on Left\n" : "tap 320 500\n");
        field.Step();
    }
    EXPECT_EQ(kxplay::ReadState("event"), "-1");
    field.Play("until control == 1 100\n");
    return pages;
}

// With the hero fallen in the party, the town on the bank does not speak to him as if he stood among them: neither Tam,
// who hands the lantern over, nor the fisherman and the reeve, who send it on to the steps.
TEST(LanternNight, NobodySpeaksToAFallenHero) {
    test::TestField field{"m01"};
    ASSERT_NO_FATAL_FAILURE(EnterLarkmead(field,
                                          [](CKxSaveData& save) {
                                              save.SetBitFlag(kSpringRuns, true);
                                              save.SetBitFlag(kSeenLanternNight, true);
                                              save.UserData.set_PlayerName(u"Wren");
                                              save.UserData.AddHp(0, -9999);
                                          },
                                          {-300.0f, 0.0f, 130.0f}));
    ASSERT_EQ(kx_main::SaveData().UserData.GetHp(0), 0);
    std::vector<std::string> pages;
    for (const std::string_view way :
         {"walk-to -400 160\n", "walk-to -370 110\n", "walk-to -380 40\nwalk-to -385 20\n"}) {
        field.Play(std::string(way));
        std::ranges::copy(TalkRead(field), std::back_inserter(pages));
    }
    EXPECT_TRUE(kx_main::SaveData().UserData.IsHaveItem(kBlueLantern));
    ASSERT_GE(pages.size(), 5u);
    for (const std::string& page : pages) EXPECT_FALSE(engine::Contains(page, "Wren")) << page;
    test::TakeErrorText();
}

// The reeve's thanks for the blue lantern, which "always goes first", come over the picture that looks back up the
// brook and shows it at the head of the town's, farther down than any of them, whether the lines before it are read on
// at once or left standing: not over the camera's way down the brook, which passes over the town's lanterns. The brook
// comes from the hollow in the north, so every lantern has gone south from the steps, away from the gate.
TEST(LanternNight, WhatTheLinesSayOfTheBlueLanternThePictureShows) {
    for (const auto& [width, height, reading] :
         {std::tuple{640, 960, 20}, std::tuple{640, 960, 50}, std::tuple{640, 960, 160}, std::tuple{720, 1280, 160},
          std::tuple{1280, 720, 160}}) {
        SCOPED_TRACE(fmt::format("{}x{}, read after {} frames", width, height, reading));
        engine::screen::SetSize(width, height);
        test::TestField field{"m01"};
        ASSERT_NO_FATAL_FAILURE(EnterLarkmead(field, HoldTheBlueLantern, {-452.0f, 0.0f, 130.0f}));
        field.Play("wait 10\ntap-balloon lantern_steps\nuntil event == 702 30\n");
        // Each line read on `reading` frames after it is written out, until the reeve's thanks have been read. Those
        // that speak of the blue lantern stand over a picture that shows it in every frame, and the reeve's thanks over
        // one that shows it at the head of the town's.
        constexpr std::string_view kOfTheBlueOne[] = {"the blue lantern", "The brook takes it", "the first light",
                                                      "always goes first"};
        std::string shown;
        bool thanked = false;
        for (int line = 0; line < 8 && !thanked; ++line) {
            ASSERT_TRUE(field.StepUntil(
                [&] {
                    return kxplay::ReadState("message_window") != "" && kxplay::ReadState("message_window") != shown;
                },
                400));
            shown = kxplay::ReadState("message_window");
            std::string words = shown;
            std::ranges::replace(words, '\n', ' ');
            thanked = engine::Contains(words, "always goes first");
            const bool ofTheBlueOne =
                std::ranges::any_of(kOfTheBlueOne, [&](std::string_view of) { return engine::Contains(words, of); });
            // The window stands at the top of the screen or at its foot.
            const int top = std::stoi(kxplay::ReadState("widget_top:MessageWindow(Clone)"));
            const int bottom = std::stoi(kxplay::ReadState("widget_bottom:MessageWindow(Clone)"));
            int unseen = 0, behind = 0;
            for (int frame = 0; frame < reading; ++frame) {
                const int blue = std::stoi(kxplay::ReadState("screen_y:hero_lantern"));
                unseen += ofTheBlueOne && (blue <= 0 || (blue >= top && blue <= bottom));
                for (int lantern = 1; lantern <= 6 && thanked; ++lantern) {
                    behind += std::stoi(kxplay::ReadState(fmt::format("screen_y:lantern{}", lantern))) >= blue;
                }
                field.Step();
            }
            EXPECT_EQ(unseen, 0) << "frames without the blue lantern under \"" << words << "\"";
            EXPECT_EQ(behind, 0) << "town's lanterns not behind the blue one under \"" << words << "\"";
            // Each has gone down the brook from where it was set on the water: the blue one from the boards (z 115 to
            // 145), the town's from where each stood on the bank.
            constexpr float kSetOnAt[] = {115, 10, 178, 232, 300, -50, 84};
            for (int lantern = 0; lantern <= 6 && thanked; ++lantern) {
                const std::string name = lantern == 0 ? "hero_lantern" : fmt::format("lantern{}", lantern);
                const std::string at = kxplay::ReadState("part:" + name);
                EXPECT_LT(std::stof(at.substr(at.rfind(',') + 1)), kSetOnAt[lantern] - 20.0f) << name << " at " << at;
            }
            field.Play("tap 320 500\n");
        }
        EXPECT_TRUE(thanked);
        engine::screen::SetSize(640, 960);
        test::TakeErrorText();
    }
}

// The line that tells of the hero setting the blue lantern down on the water stands before the lantern is on it, so
// that the picture never shows it afloat ahead of the words, and the brook takes it only once it is there, however
// soon the line is read.
TEST(LanternNight, TheBlueLanternGoesOnTheWaterUnderTheLineThatSetsItThere) {
    constexpr std::string_view kSetsItDown = "From the end of the boards", kTakesIt = "The brook takes it";
    // Past the end of the lantern steps' boards, out over the brook.
    const auto afloat = [] {
        const std::string at = kxplay::ReadState("part:hero_lantern");
        return !at.empty() && std::stoi(at) < -482;
    };
    for (const auto& [width, height, reading] :
         {std::tuple{640, 960, 0}, std::tuple{640, 960, 60}, std::tuple{720, 1280, 0}, std::tuple{1280, 720, 0}}) {
        SCOPED_TRACE(fmt::format("{}x{}, read after {} frames", width, height, reading));
        engine::screen::SetSize(width, height);
        test::TestField field{"m01"};
        ASSERT_NO_FATAL_FAILURE(EnterLarkmead(field, HoldTheBlueLantern, {-452.0f, 0.0f, 130.0f}));
        field.Play("wait 10\ntap-balloon lantern_steps\nuntil event == 702 30\n");
        int aheadOfTheLine = 0;
        ASSERT_TRUE(field.StepUntil(
            [&] {
                if (engine::Contains(kxplay::ReadState("message_window"), kSetsItDown)) return true;
                aheadOfTheLine += afloat();
                return false;
            },
            300));
        EXPECT_EQ(aheadOfTheLine, 0) << "frames with the blue lantern on the water before the line says so";
        EXPECT_FALSE(afloat()) << "on the water as the line comes up";
        // Read on at once, or after a while, and tapped on until the brook takes it.
        field.Step(reading);
        const auto taken = [&] { return engine::Contains(kxplay::ReadState("message_window"), kTakesIt); };
        for (int tap = 0; tap < 20 && !taken(); ++tap) {
            field.Play("tap 320 500\n");
            field.StepUntil(taken, 20);
        }
        ASSERT_TRUE(taken());
        EXPECT_TRUE(afloat()) << "the brook takes it before it is on the water";
        engine::screen::SetSize(640, 960);
        test::TakeErrorText();
    }
}

// Once the lanterns have gone to the sea the town talks of the night that is over: after dusk the watchman keeps the
// gate while the town goes to bed, and by day, after a night at the inn, he speaks of no bed time. By night he does not
// send the whole town to bed, for the reeve, the fisherman and Tam still stand on the bank.
TEST(AfterTheLanterns, TheWatchmanSpeaksOfTheNightOnlyByNight) {
    constexpr int kLanternSet = 18;
    for (const auto& [hour, bed] : {std::pair{22.0f, true}, std::pair{3.0f, true}, std::pair{10.0f, false}}) {
        SCOPED_TRACE(hour);
        test::TestField field{"m01"};
        ASSERT_NO_FATAL_FAILURE(EnterLarkmead(field,
                                              [hour](CKxSaveData& save) {
                                                  save.SetBitFlag(kSpringRuns, true);
                                                  save.SetBitFlag(kSeenLanternNight, true);
                                                  save.SetBitFlag(kLanternSet, true);
                                                  kx_main::GetActiveScene()->SetTime(hour);
                                              },
                                              {-40.0f, 0.0f, 420.0f}));
        field.Play(
            "walk-to -40 448\nwait 10\nif event != 300\n    tap-on TalkNormal0\nend\nuntil event == 300 30\n"
            "until message_window != \"\" 60\n");
        std::string said = kxplay::ReadState("message_window");
        std::ranges::replace(said, '\n', ' ');
        EXPECT_THAT(said, testing::HasSubstr("Every lantern went off down the brook"));
        EXPECT_EQ(engine::Contains(said, "off to bed"), bed) << said;
        EXPECT_EQ(engine::Contains(said, "the rest still down on the bank"), bed) << said;
        field.Play("wait 30\ntap 320 500\nuntil event == -1 100\n");
        test::TakeErrorText();
    }
}

// Tobin, handing over his pot, speaks of the reeve's rain almanac as things may stand: to a party that carries it he
// says to read it, and to one without it he does not say that it lies in her crock, for the party may have had it out
// of there and sold it.
TEST(TobinsPot, TobinNeverSaysTheAlmanacIsInTheCrockOnceThePartyHasEmptiedIt) {
    constexpr int kCrock = 13;  // the treasure flag of the reeve's crock
    for (const bool carried : {true, false}) {
        SCOPED_TRACE(carried);
        test::TestField field{"m01"};
        ASSERT_NO_FATAL_FAILURE(EnterLarkmead(field,
                                              [carried](CKxSaveData& save) {
                                                  save.Scenario.SetTreasureFlag(kCrock, true);
                                                  if (carried) save.UserData.GetItem(kBrumo, kRainAlmanac, 1);
                                              },
                                              {-150.0f, 0.0f, 372.0f}));
        field.Play("walk-to -225 345\nuntil event == 300 60\n");
        std::string said;
        while (kxplay::ReadState("event") == "300") {
            std::string page = kxplay::ReadState("message_window");
            std::ranges::replace(page, '\n', ' ');  // as laid out, in lines
            said += page + "\n";
            field.Play("wait 30\ntap 320 500\nwait 10\n");
        }
        EXPECT_THAT(said, testing::HasSubstr("received Tobin's pot"));
        EXPECT_THAT(said, testing::Not(testing::HasSubstr("keeps a rain almanac in the crock")));
        if (carried) EXPECT_THAT(said, testing::HasSubstr("Read it, now you've a pot"));
        test::TakeErrorText();
    }
}

// Sent off with the key, the hero is seen off to the hollow; once he has been inside it and come back with the brook
// still dry, as after a defeat there, Tam, the fisherman and the watchman at the gate speak of it as a place he knows,
// not of his going up to it or of the owl that he has pushed aside.
TEST(BackFromTheHollow, TheTownSpeaksOfTheHollowAsTheHeroHasSeenIt) {
    constexpr int kHasKey = 10, kSeenHollow = 13, kTamTalking = 70;
    for (const bool seen : {false, true}) {
        SCOPED_TRACE(seen);
        test::TestField field{"m01"};
        ASSERT_NO_FATAL_FAILURE(EnterLarkmead(field,
                                              [seen](CKxSaveData& save) {
                                                  save.SetBitFlag(kHasKey, true);
                                                  save.SetBitFlag(kSeenHollow, seen);
                                                  save.SetShortFlag(kTamTalking, 2);
                                              },
                                              {-130.0f, 0.0f, 130.0f}));
        field.Play("walk-to -130 100\n" + ToldBy(seen ? "Back from the hollow" : "going up to the hollow!", "Tam") +
                   "walk-to 70 340\nwalk-to 70 310\n" +
                   ToldBy(seen ? "Back from the hollow" : "given you the sluice key", "Osric") +
                   "walk-to -40 420\nwalk-to -40 448\n" +
                   ToldBy(seen ? "Back from the hollow" : "Out of the north gate and onto the Downs", "Jory"));
        test::TakeErrorText();
    }
}

// Without the reeve's key the hollow's door will not open: the watchman sends the hero to her first, before he has
// been up there and after he has found the door locked, instead of seeing him off up the road.
TEST(WithoutTheKey, TheWatchmanSendsTheHeroToTheReeveFirst) {
    constexpr int kSeenHollow = 13;
    for (const bool seen : {false, true}) {
        SCOPED_TRACE(seen);
        test::TestField field{"m01"};
        ASSERT_NO_FATAL_FAILURE(EnterLarkmead(field, [seen](CKxSaveData& save) { save.SetBitFlag(kSeenHollow, seen); },
                                              {-130.0f, 0.0f, 130.0f}));
        field.Play("walk-to 70 340\nwalk-to -40 420\nwalk-to -40 448\n" + ToldBy("Maudry first", "Jory"));
        test::TakeErrorText();
    }
}

// Once the wheel turns, the hero speaks of his promise to Tam only where he made it: told yes by day, not told at all
// or told no.
TEST(SluiceWords, TheHeroSpeaksOfHisPromiseToTamOnlyIfHeMadeIt) {
    for (const bool promised : {true, false}) {
        SCOPED_TRACE(promised);
        test::TestField field{"d02"};
        field.Step(10);
        test::ComeToTheSluiceDoor(promised);
        ASSERT_GT(ScriptFunc::RunEvent(test::kSluiceDoor, *kx_main::GetActiveScene()), 0);
        kx_main::SetMainCtrlMode(CM::CM_EVENT);
        field.Play(fmt::format(R"(repeat 4
until message_window != "" 90
wait 40
tap 320 500
wait 5
end
until message_window contains "Now home again" 60
expect message_window contains "{}"
wait 40
tap 320 500
until event == -1 100
)",
                               promised ? "we promised Tam" : "and Larkmead waits"));
        test::TakeErrorText();
    }
}

// A member talked to on and on in the hollow repeats his last line there; once the spring runs, the hollow's talk
// goes on to what he says of the running water, however often he was talked to before it did.
TEST(HollowPartyTalk, AMemberTalkedToOftenBeforeTheSpringRanSpeaksOfItOnceItRuns) {
    test::TestField field{"d02"};
    field.Play(R"(until message_window contains "Drippling Hollow" 90
wait 20
tap 320 500
until control == 1 100
wait 20
)");
    const auto talkToBrumo = [&](std::string_view words) {
        field.Play(std::string(kOpenPartyTalk) + Heard("Touch1", words) + std::string(kClosePartyTalk));
    };
    talkToBrumo("Mind the bridge ropes");
    talkToBrumo("Something's drinking it");
    talkToBrumo("Something's drinking it");
    kx_main::SaveData().SetBitFlag(kSpringRuns, true);
    talkToBrumo("The wheel's turning as sweet as you like");
    field.Play("expect locks == 0\n");
    test::TakeErrorText();
}

}  // namespace
}  // namespace kx
