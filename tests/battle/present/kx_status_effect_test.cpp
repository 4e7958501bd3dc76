/*
 * Checks what the status and spell-reflection effects put on screen for one combatant: how a fade
 * ends, how an effect is scaled, and which copy of a model a new effect takes. The fixture fills
 * the shared battle info with models, ties a combatant to a scene slot and registers that slot
 * with the effect manager; the tests then set an effect, step the manager against the main scene
 * and read the models back. Since the battle info and the scene are global, the fixture rebuilds
 * what it needs for each test.
 */
#include <gmock/gmock.h>

#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/kx_status_effect_manager.hpp"
#include "support/character_stage.hpp"

namespace kx {
namespace {

/// A combatant at scene slot 130 under the status effects, whose models come from the sample's effect pack.
class StatusEffectModels : public testing::Test {
protected:
    StatusEffectModels() {
        KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
        stage.Load("effect/ts_btstatus.chr");
        // The last character of the loaded pack becomes copy 0. The other copies are bare
        // initialised characters with their flags off, so just copy 0 starts out with a model.
        info.chr_badstatus[0] = stage.cast.back();
        info.flg_badstatus.fill(false);
        info.flg_badstatus[0] = true;
        for (size_t i = 1; i < info.chr_badstatus.size(); ++i) {
            info.chr_badstatus[i] = MakeRef<CCharacter2>();
            info.chr_badstatus[i]->Initialize(1);
        }
        kx_battle::btlChrMan().Initialize();
        BTL_CHARA_INFO& chara = kx_battle::btlChrMan().battle_chara[4];
        chara.unit_id = 1001;
        // The entry's index, 4, and its scene slot, 130, are different numbers; the calls below
        // name the combatant by the slot.
        chara.scene_id = 130;
        chara.group_id = GROUP_ID::HEROES;
        stage.Load("effect/ts_hit.chr");
        target = stage.cast.back();
        scene.AssignChara(130, target);
        reference = MakeRef<CCharacter2>();
        reference->Initialize(1);
        scene.AssignChara(0, reference);
        effects.Initialize();
        effects.EnterEffectInfo(130);
        effects.SetDrawFlagScene(130, true);
    }

    test::CharacterStage stage{"effect"};
    kxCScene& scene = mloop::GetMainScene();
    CKXStatusEffectManager effects;
    Ref<CCharacter2> target, reference;
};

TEST_F(StatusEffectModels, AFadeTakesTenStepsOf14AndThenHidesTheEffect) {
    effects.SetStatusEffectScene(130, ai_param::BTL_STATUS_POISON, 0);
    effects.Step(scene);
    EXPECT_EQ(effects.effect(0).useType(), STATUS_EFF::POISON) << "its motion started";
    EXPECT_EQ(kx_battle::btlMainInfo().chr_badstatus[0]->GetNowMotionName(), "どく");
    effects.FadeOffScene(130);
    for (int step = 1; step <= 9; ++step) {
        // Step 1 leaves 114 and step 9 leaves 2. These are whole numbers, which a float holds
        // exactly, so plain equality works. A tenth 14 would give -12, but the effect ends at 0
        // and is hidden.
        effects.Step(scene);
        EXPECT_EQ(effects.effect(0).alpha(), 128.0f - 14.0f * static_cast<float>(step)) << step;
    }
    EXPECT_TRUE(effects.effect(0).IsDraw());
    effects.Step(scene);
    EXPECT_FALSE(effects.effect(0).IsDraw());
    EXPECT_EQ(effects.effect(0).alpha(), 0.0f);
    EXPECT_FALSE(effects.effect(0).fading());
}

TEST_F(StatusEffectModels, AParalysisEffectIsScaledByTheWidthOfSceneCharacterZero) {
    effects.SetStatusEffectScene(130, ai_param::BTL_STATUS_PARALYSIS, 0);
    const Ref<CCharacter2>& model = kx_battle::btlMainInfo().chr_badstatus[0];
    // With r as width over reference width, a wide target grows by a third of the excess: r = 2
    // gives 1 + 1/3, and 4 against a flat 0 is r = 4, which gives 1 + 3/3 = 2. A narrow one takes
    // r itself, 0.5.
    for (const auto& [w, w0, scale] :
         {std::tuple{8.0f, 8.0f, 1.0f}, {16.0f, 8.0f, 1.0f + 1.0f / 3.0f}, {4.0f, 8.0f, 0.5f}, {4.0f, 0.0f, 2.0f}}) {
        target->Width = w;
        reference->Width = w0;
        effects.Step(scene);
        // A flat scene character 0 counts as 1 wide.
        EXPECT_FLOAT_EQ(model->GetScale().x, scale) << w << " against " << w0;
    }
}

TEST_F(StatusEffectModels, SpellReflectionsTakeTheTwelveCopiesInTurn) {
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    stage.Load("effect/eff_spellmirr.chr");
    info.chr_spellmirror[0] = stage.cast.back();
    info.flg_spellmirror.fill(false);
    info.flg_spellmirror[0] = true;
    for (size_t i = 1; i < info.chr_spellmirror.size(); ++i) {
        info.chr_spellmirror[i] = MakeRef<CCharacter2>();
        info.chr_spellmirror[i]->Initialize(1);
    }
    EXPECT_TRUE(btl_ext_func::SetEffSpellmirror(scene, 130, false));
    EXPECT_TRUE(btl_ext_func::SetEffSpellmirror(scene, 130, false));
    EXPECT_TRUE(info.flg_spellmirror[1]) << "a second reflection in the same frame takes a copy of its own";
    EXPECT_FALSE(info.flg_spellmirror[2]);
    EXPECT_TRUE(info.chr_spellmirror[1]->IsEnable());
    EXPECT_TRUE(btl_ext_func::SetEffSpellmirror(scene, 130, true)) << "the sound alone takes no copy";
    EXPECT_FALSE(info.flg_spellmirror[2]);
    // Two copies are taken so far, 0 and 1, so these ten calls use up copies 2 to 11. Copy 0 is
    // then disabled by hand, so that finding it enabled shows that the next call took it.
    for (int i = 2; i < 12; ++i) btl_ext_func::SetEffSpellmirror(scene, 130, false);
    info.chr_spellmirror[0]->Disable();
    btl_ext_func::SetEffSpellmirror(scene, 130, false);
    EXPECT_TRUE(info.chr_spellmirror[0]->IsEnable()) << "the thirteenth is copy 0 again";
    EXPECT_FALSE(btl_ext_func::SetEffSpellmirror(scene, 131, false)) << "no character to stand before";
}

}  // namespace
}  // namespace kx
