#include "app/field/kx_main.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "effect/script/eff_script.hpp"
#include "effect/script/effect_script_man.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/object/collision/move_check_info.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

// The little effects at the hero's feet in Larkmead, whose map is given dust, a splash and a ripple to raise.
struct Footsteps : testing::Test {
    Footsteps() {
        field.Step(10);
        hero = mloop::GetMainScene().GetControlChara();
        effects = kx_main::GetKxFootEffect();
        if (!hero || !effects) return;
        for (const char* name : {"土煙", "足水パシャ", "足波紋"})
            EXPECT_EQ(effects->LoadBaseEffSpt(name, nullptr, -1), 1) << name;
    }

    // How many effects of that name run; all of them without a name.
    int Running(std::string_view name = {}) const {
        const int base = name.empty() ? -1 : CEffectScriptMan::SearchBaseNo(name);
        return static_cast<int>(std::ranges::count_if(effects->scripts(), [&](const Ref<EFF_SCRIPT>& script) {
            return script && (name.empty() || script->base_index == base);
        }));
    }

    // One frame's effects with a foot of the hero coming down on ground of that foot number, in the given gait.
    void Step(int foot, const std::string& motion, const MoveCheckInfo& move = {}) {
        hero->SetMotion(motion, MTN::NO_INT);
        hero->StepMotion(0.0f);  // the request is taken in a step
        hero->SetFootSeNo(foot);
        hero->SeInfo.foot_sound_count = 1;
        kx_ctrl_ext::kxMoveEffect(&mloop::GetMainScene(), hero.get(), &move);
    }

    test::TestField field{"m01", 0, {"footsteps"}};
    Ref<CCharacter2> hero;
    Link<CEffectScriptMan> effects;
};

TEST_F(Footsteps, OnlyARunRaisesTheGroundsEffectAndGrassRaisesNone) {
    ASSERT_TRUE(hero && effects);
    struct Case {
        int foot;
        const char* name;  // the effect it raises, or none
        bool running;
    };
    const std::string run = kx_ctrl::GetRunMotion(), walk = kx_ctrl::GetWalkMotion();
    for (const auto& [foot, name, running] : {
             Case{7, "土煙", true},         // sand
             Case{25, "土煙", true},        // dark sand
             Case{11, "足水パシャ", true},  // shallow water
             Case{7, nullptr, false},       // sand at a walk
             Case{1, nullptr, true},        // grass
             Case{24, nullptr, true},       // dry grass
             Case{3, nullptr, true},        // plain ground
         }) {
        SCOPED_TRACE(testing::Message() << "foot " << foot << (running ? " running" : " walking"));
        const int before = Running(), named = name ? Running(name) : 0;
        Step(foot, running ? run : walk);
        EXPECT_EQ(Running() - before, name ? 1 : 0);
        if (name) EXPECT_EQ(Running(name) - named, 1);
    }
}

TEST_F(Footsteps, AFastWaderLeavesARippleAtAWalkToo) {
    ASSERT_TRUE(hero && effects);
    MoveCheckInfo move;
    move.water = true;
    move.water_pos = Vec4(hero->GetPosition() + Vec3(0.0f, 5.0f, 0.0f), 1.0f);
    const std::string walk = kx_ctrl::GetWalkMotion();
    for (const auto& [speed, ripples] : {std::pair{35.0f, 1}, {10.0f, 0}}) {
        SCOPED_TRACE(speed);
        hero->SetVelo(speed, 0.0f, 0.0f);
        const int before = Running("足波紋");
        Step(3, walk, move);
        EXPECT_EQ(Running("足波紋") - before, ripples);
    }
}

}  // namespace
}  // namespace kx
