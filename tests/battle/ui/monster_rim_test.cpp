#include <gmock/gmock.h>

#include "app/field/kx_main_state.hpp"
#include "app/game_delta_frame.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/ui/monster_select_window.hpp"
#include "support/character_stage.hpp"
#include "support/party_ai_battle.hpp"

namespace kx::test {
namespace {

using FCS = StageCharacter::FCS;
using R = TARGET_RANGE;

/// Two monsters of the first group and one of the second, each with a model in the battle scene.
class MonsterRims : public testing::Test {
protected:
    MonsterRims() {
        for (const auto& [group, slot] : {std::pair(GROUP_ID::MONSTERS1, 0), std::pair(GROUP_ID::MONSTERS1, 1),
                                          std::pair(GROUP_ID::MONSTERS2, 0)}) {
            const BTL_CHARA_INFO& monster = battle.Add(group, slot, 10);
            stage.Load("chara/fidget.chr");
            scene.AssignChara(monster.scene_id, stage.cast.back());
        }
        kx_main::state().ActiveScene = &scene;
        window = engine::Object::Create("select")->Add<MonsterSelectWindow>();
    }

    /// An engine frame of the game's clock.
    void Frame() {
        GameDeltaFrame::Step();
        stage.Frames(1, false);
    }

    std::vector<FCS> Shaders() const {
        std::vector<FCS> shaders;
        for (const auto& model : stage.cast) shaders.push_back(model->stageCharacter->GetNowFlagComShader());
        return shaders;
    }

    test::CharacterStage stage{"battle_idling"};
    kxCScene& scene = mloop::GetMainScene();
    PartyAIBattle battle;
    Link<MonsterSelectWindow> window;
};

TEST_F(MonsterRims, AWholeGroupLightsAndACancelPutsEveryShaderBack) {
    window->StartMonsterSelect(0, 2, -1, R::GROUP);
    EXPECT_THAT(Shaders(), testing::ElementsAre(FCS::RIM, FCS::RIM, FCS::DEFAULT));
    // The rim pulses in game frames: from white to 0.1, then up by 0.2 a game frame.
    Frame();
    EXPECT_FLOAT_EQ(stage.cast[0]->stageCharacter->rimColor.r, 0.1f);
    Frame();
    ASSERT_GT(GameDeltaFrame::GetDeltaFrame(), 0);
    EXPECT_FLOAT_EQ(stage.cast[0]->stageCharacter->rimColor.g, 0.1f + 0.2f * GameDeltaFrame::GetDeltaFrame());
    EXPECT_EQ(stage.cast[2]->stageCharacter->rimColor, engine::kWhite) << "an unlit monster keeps its rim";

    // One monster of the other group: the first group's go back at once.
    window->StartMonsterSelect(0, 3, 0, R::ONE);
    EXPECT_THAT(Shaders(), testing::ElementsAre(FCS::DEFAULT, FCS::DEFAULT, FCS::RIM));
    window->StartMonsterSelect(0, -1, -1, R::ALL);
    EXPECT_THAT(Shaders(), testing::ElementsAre(FCS::RIM, FCS::RIM, FCS::RIM));

    window->EndMonsterSelect(0, false);
    EXPECT_THAT(Shaders(), testing::ElementsAre(FCS::DEFAULT, FCS::DEFAULT, FCS::DEFAULT));
    for (const auto& model : stage.cast) EXPECT_EQ(model->stageCharacter->rimColor, engine::kWhite);
    EXPECT_EQ(window->selectGroupId(), GROUP_ID::NONE);
}

}  // namespace
}  // namespace kx::test
