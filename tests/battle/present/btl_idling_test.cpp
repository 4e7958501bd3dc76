/*
 * Steps the idling code of a battle frame by frame and watches which motion two models play. The
 * fixture fills two monster records, gives each a model in the scene and starts the idling code,
 * which its destructor ends. Each test moves the stage on by one frame, steps the idling code and
 * then reads the motion names.
 */
#include <gmock/gmock.h>

#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "support/character_stage.hpp"

namespace kx {
namespace {

using namespace btl_ext_func;

/// Two monsters standing in the battle: one with a stand variation and one with none.
class IdlingMotion : public testing::Test {
protected:
    IdlingMotion() {
        kx_battle::btlChrMan().Initialize();
        Place(0, "chara/fidget.chr");
        Place(1, "chara/stiff.chr");
        kx_battle::btlMainInfo().idoling = true;
        InitBattleIdlingMotion(nullptr);
        SetInfoBattleIdlingMotion(scene);
    }
    ~IdlingMotion() override { TermBattleIdlingMotion(); }

    void Place(int n, std::string_view file) {
        // The record and the scene share one id, 128 + n, so Place(1, ...) fills record 5 and
        // assigns its model to scene id 129.
        BTL_CHARA_INFO& chara = kx_battle::btlChrMan().battle_chara[static_cast<size_t>(4 + n)];
        chara.Initialize();
        chara.unit_id = 150 + n;
        chara.scene_id = static_cast<int16_t>(128 + n);
        chara.group_id = GROUP_ID::MONSTERS1;
        CCharacter2& model = stage.Load(file);
        scene.AssignChara(128 + n, stage.cast.back());
        model.SetMotion("立ち");
    }

    test::CharacterStage stage{"battle_idling"};
    kxCScene& scene = mloop::GetMainScene();
};

TEST_F(IdlingMotion, AVariationBreaksTheStandAfterSomeLoopsAndTheStandComesBack) {
    std::vector<std::string> fidget, stiff;
    for (int frame = 0; frame < 600; ++frame) {
        stage.Frames(1, false);
        StepBattleIdlingMotion(scene);
        const auto note = [](std::vector<std::string>& seen, const CCharacter2& chara) {
            const std::string now = chara.GetNowMotionName().value_or("");
            // Only a change is noted, so many frames of one motion leave a single name in the
            // list.
            if (seen.empty() || seen.back() != now) seen.push_back(now);
        };
        note(fidget, *stage.cast[0]);
        note(stiff, *stage.cast[1]);
    }
    EXPECT_THAT(stiff, testing::ElementsAre("立ち")) << "no variation to play";
    // Stops the test here if there are fewer than five names, since begin() + 5 below would run
    // past the end. Later changes are not compared.
    ASSERT_GE(fidget.size(), 5u);
    EXPECT_THAT(std::vector(fidget.begin(), fidget.begin() + 5),
                testing::ElementsAre("立ち", "立ち2", "立ち", "立ち2", "立ち"))
        << "each variation plays once and the stand comes back";
}

TEST_F(IdlingMotion, NothingBreaksTheStandWhileTheBattleIsNotIdling) {
    kx_battle::btlMainInfo().idoling = false;
    for (int frame = 0; frame < 300; ++frame) {
        stage.Frames(1, false);
        StepBattleIdlingMotion(scene);
        ASSERT_EQ(stage.cast[0]->GetNowMotionName(), "立ち") << frame;
    }
}

}  // namespace
}  // namespace kx
