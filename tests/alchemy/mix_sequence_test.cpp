#include "alchemy/alchemy_mix_sequence.hpp"
#include "alchemy/renkin_data.hpp"
#include "app/field/kx_main_save.hpp"
#include "engine/core/clock.hpp"
#include "kxplay/state.hpp"
#include "save/kx_save_data.hpp"
#include "save/party_def.hpp"
#include "save/save_def.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"

namespace kx::test {
namespace {

using Outcome = AlchemyMixSequence::Outcome;
constexpr int kHelmRecipe = 2, kHelm = 189, kIron = 312;
constexpr float kFrame = 1.0f / 30.0f;

/// What one mix showed: the real time at which each step began, and each message that opened, in order.
struct MixRun {
    std::vector<float> stepStarts;
    std::vector<std::string> messages;
    Outcome outcome = Outcome::Running;
    float seconds = 0.0f;
    int lastStep = -1;
};

/// Runs a mix of the kettle helm in Larkmead, tapping each message once it has opened.
class MixSequence : public testing::Test {
protected:
    MixSequence() {
        CKxSaveData& save = kx_main::SaveData();
        save.SetShortFlag(save_def::kShortFlagAlchemyLevel, 1);
        save.RenkinData.KnowRecipe(kHelmRecipe, 1);
        save.UserData.GetItem(kBagHolder, kIron, 2);
        int position = -1;
        recipe = kx_renkin::RenkinRecipeInfo()->GetRecipeInfo(kHelmRecipe, position);
        // The menu's message window, in the shop's message set, as the pot has it.
        field.Play("tap-on Menu\nwait 30");
    }

    MixRun Mix(int count = 1) {
        MixRun run;
        AlchemyMixSequence mix;
        mix.InitAlchemyAnimationFunc(AlchemyMixSequence::Mode::Recipe, recipe, count);
        const float begun = engine::clock::RealTime();
        int step = -1;
        std::string shown;
        for (int frame = 0; frame < 30 * 30 && run.outcome == Outcome::Running; ++frame) {
            run.outcome = mix.UpdateAlchemyAnimationFunc();
            if (mix.alchemyAnimStep != step) {
                step = mix.alchemyAnimStep;
                run.stepStarts.push_back(mix.timeSecBeg - begun);
            }
            const std::string text = kxplay::ReadState("message_window");
            if (!text.empty() && text != shown) run.messages.push_back(text);
            shown = text;
            // The lid's message waits for a tap; the jingle's goes on by itself.
            if (mix.alchemyAnimStep == 6 && !text.empty())
                field.Play("wait 10\ntap 320 500");
            else
                field.Step();
        }
        run.seconds = engine::clock::RealTime() - begun;
        run.lastStep = mix.alchemyAnimStep;
        if (run.outcome == Outcome::Made) {
            mix.TermAlchemyAnimationFunc();
            for (int frame = 0; frame < 30 * 30 && !mix.MessageAfterAlchemy(); ++frame) {
                const std::string text = kxplay::ReadState("message_window");
                if (!text.empty() && text != shown) run.messages.push_back(text);
                shown = text;
                field.Play(text.empty() ? "wait 1" : "wait 10\ntap 320 500");
            }
        }
        return run;
    }

    TestField field{"m01"};
    const KX_RECIPE_INFO* recipe = nullptr;
};

TEST_F(MixSequence, TheStepsKeepTheirTimesAndTheFirstMixOfTheGameSaysSo) {
    ASSERT_TRUE(recipe);
    const MixRun run = Mix();
    ASSERT_EQ(run.outcome, Outcome::Made) << "stuck at step " << run.lastStep << " after " << run.messages.size();
    // Steps 2 to 6 begin after the zoom, the lid, the wait before the rattle, the rattle and the wait for the lid;
    // the first entry is step 1's start.
    const float waits[] = {0.6666666f, 0.1666666f, 0.6666666f, 3.0f, 1.0f};
    ASSERT_GE(run.stepStarts.size(), 6u);
    // Never shorter, and over by no more than the frames in which a step notices the end of its wait.
    for (int i = 0; i < 5; ++i) {
        const float took = run.stepStarts[i + 1] - run.stepStarts[i];
        EXPECT_GE(took, waits[i] - 1e-4f) << "step " << i + 1;
        EXPECT_LE(took, waits[i] + 3 * kFrame) << "step " << i + 1;
    }
    ASSERT_GE(run.messages.size(), 6u);
    EXPECT_THAT(run.messages[0], testing::HasSubstr("something is")) << "never made: the first lid message";
    EXPECT_THAT(run.messages[1], testing::HasSubstr("Out comes the kettle helm!"));
    EXPECT_THAT(run.messages[2], testing::HasSubstr("The kettle helm! Nothing like"));
    EXPECT_THAT(run.messages.back(), testing::HasSubstr("puts the kettle helm in the bag"));
    EXPECT_EQ(run.messages.size(), 6u) << "834, 835, 836 and 858 after the lid";
    CKxSaveData& save = kx_main::SaveData();
    EXPECT_TRUE(save.GetBitFlag(alchemy_mix::kFirstResultFlag));
    EXPECT_TRUE(save.Scenario.GetBitFlag(alchemy_mix::kMadeScenarioFlag));
    EXPECT_TRUE(save.RenkinData.IsMaked(kHelmRecipe));
    EXPECT_EQ(save.UserData.CountNumItemNo(kBagHolder, kHelm), 1);
    EXPECT_EQ(save.UserData.CountNumItemNo(kBagHolder, kIron), 0);

    // Made before: the plain lid message and only the last one after it.
    save.UserData.GetItem(kBagHolder, kIron, 2);
    const MixRun again = Mix();
    ASSERT_EQ(again.outcome, Outcome::Made);
    ASSERT_EQ(again.messages.size(), 3u);
    EXPECT_THAT(again.messages[0], testing::Not(testing::HasSubstr("something is")));
    EXPECT_THAT(again.messages[2], testing::HasSubstr("puts"));
}

TEST_F(MixSequence, AJingleThatWillNotOpenHoldsTheLidNoLongerThanItsBound) {
    field.WriteFile("wav/bgm/BG_056.android.abk.bytes", std::string_view("cut"));
    const MixRun run = Mix();
    ASSERT_EQ(run.outcome, Outcome::Made);
    EXPECT_THAT(TakeErrorText(), testing::HasSubstr("BG_056")) << "the jingle is reported";
    // The lid opens (step 8) a second after step 7, and waits for the jingle 3 s more at most.
    ASSERT_GE(run.stepStarts.size(), 9u);
    EXPECT_LE(run.stepStarts[8] - run.stepStarts[7], 1.0f + AlchemyMixSequence::kMostStreamWait + 2 * kFrame);
    EXPECT_EQ(kx_main::SaveData().UserData.CountNumItemNo(kBagHolder, kHelm), 1);
}

TEST_F(MixSequence, MixesWhoseResultTheBagCannotTakeKeepTheirMaterials) {
    // A full stack of helms: no room for one more, so the iron stays in the bag.
    kx_main::SaveData().UserData.GetItem(kBagHolder, kHelm, alchemy_mix::kMostOfOneItem);
    EXPECT_EQ(CtrlAlchemyPotRecipe::GetAlchemyNumMax(*recipe), 0);
    alchemy_mix::IncDecItemByAlchemy(*recipe, 1);
    EXPECT_EQ(kx_main::SaveData().UserData.CountNumItemNo(kBagHolder, kIron), 2);
    EXPECT_EQ(kx_main::SaveData().UserData.CountNumItemNo(kBagHolder, kHelm), alchemy_mix::kMostOfOneItem);
}

}  // namespace
}  // namespace kx::test
