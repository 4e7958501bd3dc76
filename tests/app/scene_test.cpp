/*
 * Checks three promises of a scene through its public calls alone: child stacks return their
 * memory when the parent is cleared, ids outside the tables are refused without effect, and
 * drawing a character restores the draw state it changed. Each test builds its own scene, so no
 * slots or stacks carry over.
 */
#include "app/scene/scene.hpp"

#include "chara/character2.hpp"
#include "field/chara/camera_control.hpp"
#include "port/mglib.hpp"

namespace kx {
namespace {

TEST(Scene, ClearingAStackTakesBackWhatItLent) {
    CScene scene;
    EXPECT_EQ(scene.GetChildStack(), -1);
    scene.SetMainStackBuff({}, 1000);
    EXPECT_EQ(scene.SetFixStack(1, 1001), -1);
    EXPECT_EQ(scene.SetFixStack(1, 100), 0);
    const int a = scene.GetChildStack("A");
    EXPECT_EQ(a, 2);

    // Every pass must start from the state the first one did; memory or a slot kept by a clear
    // would break a later pass.
    for (int jump = 0; jump < 3; ++jump) {
        EXPECT_EQ(scene.GetStack(a)->Alloc(10), scene.GetStack(a)->GetTopAddress());
        const int b = scene.GetChildStack("B");
        // 1000 in the main buffer, less 100 fixed for stack 1 and the 10 just allocated from A,
        // leaves 890.
        EXPECT_EQ(scene.GetStack(b)->GetSize(), 890);
        // Release is refused here while B is still out, whereas the clear below succeeds and frees
        // B's slot too.
        EXPECT_EQ(scene.ReleaseStack(a), -1);
        EXPECT_EQ(scene.ClearStack(a), 0);
        EXPECT_EQ(scene.GetEmptyStack(), b);
        EXPECT_EQ(scene.ActiveStackID, a);
    }
}

TEST(Scene, SlotsOutsideTheTablesAreHarmless) {
    CScene scene;
    for (int id = 0; id < CScene::CharaNum; ++id) ASSERT_EQ(scene.AssignChara(-1, MakeRef<CCharacter2>()), id);
    EXPECT_EQ(scene.AssignChara(-1, MakeRef<CCharacter2>()), -1);
    // The ids just below the first slot and just past the last.
    for (const int id : {-1, CScene::CharaNum}) {
        scene.SetActive(SCNID::CHARA, id);
        scene.DeleteChara(id);
        EXPECT_FALSE(scene.GetCharacter(id) || scene.GetMap(id) || scene.GetSky(id) || scene.GetCharaLighting(id));
        EXPECT_EQ(scene.DrawChara(id, CScene::LV_MAIN, 0), 0);
        EXPECT_EQ(scene.AssignCamera(static_cast<CameraID>(id), MakeRef<CCameraControl>()), -1);
    }
    EXPECT_EQ(scene.GetActiveCameraID(), CameraID::None);
}

TEST(Scene, DrawingACharacterLeavesNoTrace) {
    struct Watched : CCharacter2 {
        // Records the state during the draw, since it is put back before DrawChara returns.
        int DrawDirect() override {
            farWhileDrawn = GetFarDist();
            lightsWhileDrawn = mglib::mgGetDrawManager().GetLightInfo();
            return 0;
        }
        float farWhileDrawn = 0.0f;
        Ref<mgLightInfo> lightsWhileDrawn;
    };
    mglib::mgInit();
    const Ref<mgLightInfo> mapLights = mglib::mgGetDrawManager().GetLightInfo(), ownLights = MakeRef<mgLightInfo>();
    const auto chara = MakeRef<Watched>();
    chara->SetFarDist(300.0f);
    CScene scene;
    scene.AssignChara(5, chara);
    // Assigning alone does not make a character drawable: 0 until its status holds ACTIVE.
    EXPECT_EQ(scene.DrawChara(5, CScene::LV_NPC, 0), 0);

    scene.AssignCharaLighting(5, ownLights, false);
    scene.SetStatus(SCNID::CHARA, 5, SCN_ST::ACTIVE | SCN_ST::DIST_CLIP_OFF | SCN_ST::CHR_LIGHT_ASSIGN);
    EXPECT_EQ(scene.DrawChara(5, CScene::LV_NPC, 0), 1);
    EXPECT_EQ(chara->farWhileDrawn, -1.0f);
    EXPECT_EQ(chara->lightsWhileDrawn, ownLights);
    EXPECT_EQ(chara->GetFarDist(), 300.0f);
    EXPECT_EQ(mglib::mgGetDrawManager().GetLightInfo(), mapLights);
}

}  // namespace
}  // namespace kx
