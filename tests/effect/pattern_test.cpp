/*
 * Checks the pattern side of the effects without scripts: patterns and instances that CEffectMngr
 * gives out as handles, an emitter stepped by hand, the fixed random and spline results, and
 * sprite particles described by a text. Models are watched through links that turn false when the
 * object is gone. Most expectations are exact counts, so they depend on the number of steps run
 * before them.
 */
#include "chara/stage_character.hpp"
#include "effect/effect_mngr.hpp"
#include "effect/particle/effect_tags.hpp"
#include "effect/pattern/eff_obj.hpp"
#include "effect/pattern/effect_emitter.hpp"
#include "support/character_stage.hpp"

namespace kx::geff {
namespace {

TEST(EffectPatterns, ACharacterPackIsBuiltOnceAndHasNoInstances) {
    test::CharacterStage stage{"effect"};
    stage.Read("effect/tutikemuri.chr");
    stage.stack.SetBuffer(100);
    CEffectMngr manager;
    manager.Create({&stage.stack});
    const Handle handle = manager.DisguiseChrAsEfp("tutikemuri", stage.stack);
    // The second call finds the pattern by its name and returns the same handle instead of
    // building another model.
    EXPECT_EQ(manager.DisguiseChrAsEfp("tutikemuri", stage.stack), handle);
    EXPECT_TRUE(manager.CreateEffect("tutikemuri", 0).IsNull());
    const Link<StageCharacter> model = manager.GetEffectPattern(handle)->m_Chr->stageCharacter;
    stage.Frames(3);
    EXPECT_TRUE(model->modelObject);

    manager.Delete();
    stage.Frames();
    EXPECT_FALSE(model);
    EXPECT_EQ(manager.GetEffectPatternHandle("tutikemuri"), Handle(Handle::HANDLE_TYPE::PATTERN));
    // The handle outlives its pattern here: after Delete a stale handle gives a lifetime of 0, and
    // a lookup by name gives an empty pattern handle.
    EXPECT_EQ(manager.GetLifeTimeMax(handle), 0.0f);
}

TEST(EffectPatterns, AnEndlessPatternGoesWithItsLastInstance) {
    mgCStack memory;
    memory.SetBuffer(100);
    CEffectMngr manager;
    manager.Create({&memory});
    const auto pattern = MakeRef<CEffectEmitter>();
    pattern->Eternal();
    pattern->m_TopHierarchy = pattern->m_pHierarchyTbl.emplace_back(MakeRef<CEffectPattern::Hierarchy>());
    const Handle handle = manager.RegistPattern("mist", pattern);
    const Handle instance = manager.CreateEffect(handle, 0);
    ASSERT_EQ(instance.GetHandle(), handle.GetHandle());

    manager.AutoDeleteEffect(instance);
    // An instance's handle does not mark the pattern for deletion; only the call with the
    // pattern's own handle below is meant to.
    EXPECT_FALSE(pattern->isAutoDelete());
    manager.AutoDeleteEffect(handle);
    manager.ResetEffect(instance);
    // The reset instance is still there after the first step and goes in the second, taking the
    // pattern with it since no other instance uses it.
    manager.EffectStep(1.0f);
    EXPECT_TRUE(manager.GetEffectInstance(instance));
    manager.EffectStep(1.0f);
    EXPECT_FALSE(manager.GetEffectInstance(instance) || manager.GetEffectPattern(handle));
}

TEST(EffectPatterns, AnEmitterRecyclesItsParticles) {
    mgCStack memory;
    memory.SetBuffer(10'000);
    const auto spark = MakeRef<CEffectObject>();
    spark->SetLifeTime(3.0f, 0.0f);
    spark->SetWorldPosFlag(true);
    spark->m_CtrlDataSize = 4;
    spark->m_LWMatrixAdr = 0;
    CEffectEmitter emitter;
    emitter.Eternal();
    emitter.SetEmittParam(2.0f, 1.0f, "", 0.0f);
    emitter.RegistObject(spark);
    CEffEmitterInstance instance;
    ASSERT_TRUE(emitter.CreateInstance(memory, instance));
    instance.m_Pos.x = 7.0f;

    for (int i = 0; i < 20; ++i) emitter.Step(1.0f, memory, instance, {});
    // This is the 21st step, far beyond a particle's life of 3, yet the count stands at 9. If
    // spent particles were not reused, the number would grow with the steps.
    EXPECT_EQ(emitter.Step(1.0f, memory, instance, {}), 1 + 2 + 6);
    EXPECT_EQ(instance.m_pObjInstTbl[0][0]->GetInitLWMatrix()[3].x, 7.0f);
    instance.Death();
    // Three steps match the life of 3, so the particles already out can finish after Death.
    for (int i = 0; i < 3; ++i) emitter.Step(1.0f, memory, instance, {});
    EXPECT_FALSE(instance.HaveObjInstance());
}

TEST(EffectPatterns, RandomNumbersAndPathsAreFixed) {
    effRand random;
    EXPECT_EQ(random.iGet(), 1u);
    EXPECT_EQ(random.iGet(), 1'566'083'942u);
    const Vec4 end(4.0f, 2.0f, 0.0f, 0.0f);
    // The path leads from the origin to end, and the point beyond it, (8, 4), only shapes the
    // curve: parameter 1 has to land exactly on end.
    const Mat4 curve = eff_obj::create_intp_matrix({}, end, end * 2.0f);
    EXPECT_EQ(eff_obj::intp_spline(0.0f, curve), Vec4());
    EXPECT_EQ(eff_obj::intp_spline(1.0f, curve), end);
}

TEST(SpriteParticles, RunAsTheirTextSays) {
    CEffectManager manager;
    manager.EntryEffCtrls(std::vector<CEffect>(4), std::vector<CEffectCtrl>(2));
    Effect::g_tmp_effm = &manager;
    Effect::g_eff_entry_flag = true;
    // The text asks for more than the 4 particles and 2 controllers entered above, and the index
    // 99 lies outside both; such lines must leave the arrays alone. The analysis works on the
    // manager in g_tmp_effm, which is therefore set first.
    CScriptInterpreter::Analysis(
        "NUM 9;\nBUFFER_SIZE 999, 999;\nWAIT_FRAME 99, 1;\nWAIT_FRAME 0, 2;\n"
        "EFFECT_START \"sparks\";\nNUM 1;\nCOUNT 20;\nREPEAT 1, 1, 3;\nVELO 1, 0, 0;\nPOS_RAND 2, 5, 5, 5, 0;\n"
        "TEX_GET_TYPE 1;\nTEX_GET_RECT 99, 1, 2, 3, 4;\nEFFECT_END;\n",
        Effect::effm_tag());
    manager.controllers()[0].texture = MakeRef<mgCTexture>();
    manager.Run();
    // The frames add up over the calls: the checks below fall after 2, 22 and 23 frames.
    const auto livingAfter = [&](int frames) {
        for (int i = 0; i < frames; ++i) manager.Ctrl(), manager.Step(1.0f);
        return std::ranges::count_if(manager.particles(), &CEffect::GetFlag);
    };
    EXPECT_EQ(livingAfter(2), 0);
    EXPECT_EQ(livingAfter(20), 3);
    // With a wait of 2 frames, 22 frames leave 20 of movement at a speed of 1, hence x = 20. That
    // uses up COUNT 20, so one frame later the first particle is gone and 2 remain.
    EXPECT_EQ(manager.particles()[0].m_kp_pos, Vec3(20.0f, 0.0f, 0.0f));
    EXPECT_EQ(livingAfter(1), 2);
}

}  // namespace
}  // namespace kx::geff
