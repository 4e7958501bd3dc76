/*
 * Checks what a character looks like on stage: its light and transparency, the face drawn from eye
 * and mouth pictures, its shadows, its collision box and the procedures that run after its
 * animation. The cases set the world up through the game's own calls, step frames and then read
 * materials, pixels, objects or ray hits. Values given to the character are in game units, 20 to
 * one unit of the stage, which is why sizes and distances differ between request and check. The
 * last case runs sprite and face components without a character.
 */
#include "app/app.hpp"
#include "app/main_component.hpp"
#include "chara/character_attribute.hpp"
#include "chara/doll_test.hpp"
#include "chara/face/animate_face.hpp"
#include "chara/face/texture_anime.hpp"
#include "chara/tpa_builder.hpp"
#include "engine/host/screen.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/graphics.hpp"
#include "event/sequence/scene_cmr_seq.hpp"
#include "field/chara/character_shadow.hpp"
#include "port/mglib.hpp"
#include "script/script_event_object_handle.hpp"
#include "support/collision.hpp"

namespace kx {
namespace {

constexpr engine::Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kPlain{255, 255, 255, 255};

Color Grey(float level) { return {level, level, level, kFullIntensity}; }
// Measured from the shader's own queue, so the figure stays comparable when fading swaps the
// shader.
int QueueOffset(const engine::Material& material) { return material.renderQueue() - material.shader->renderQueue; }

TEST_F(DollTest, ItTakesTheLightFadesAndHidesWhenNotDrawn) {
    mglib::mgSetLight(0, Vec3(), Grey(80));
    mglib::mgSetAmbient(Grey(48));
    const engine::Material &face = MaterialOf(doll), &lamp = MaterialOf(doll, 1);
    stage.Frames(2);
    stage.Step(3);  // frames without a finished pass
    // The light of 80 and the ambient of 48 add up to 128, which tints the face 0.7. The lamp's
    // material does not take the light and stays at 1.
    EXPECT_FLOAT_EQ(face.GetColor("_TintColor").r, 0.7f);
    EXPECT_FLOAT_EQ(lamp.GetColor("_TintColor").r, 1.0f);

    doll.SetCharaAlpha(0.5f);
    stage.Frames();
    // Fading swaps in the transparent shader and moves the material to a later queue; full alpha
    // must undo both.
    EXPECT_EQ(face.shader->name, "FlagComb_Opaque_trans");
    EXPECT_EQ(QueueOffset(face), 20000);
    EXPECT_EQ(face.GetColor("_TintColor").a, 0.5f);
    doll.SetCharaAlpha(1.0f);
    stage.Frames();
    EXPECT_EQ(face.shader->name, "FlagComb_Opaque");
    EXPECT_EQ(QueueOffset(face), 12000);

    doll.stageCharacter->ChangeFlagCombShader(StageCharacter::FCS::RIM);
    doll.SetCharaAlpha(0.5f);
    stage.Frames();
    // A shader chosen by hand stays in place: alpha 0.5 would otherwise have brought in the
    // transparent one.
    EXPECT_EQ(face.shader->name, "FlagComb_Opaque_rim");

    EXPECT_TRUE(doll.stageCharacter->GetObjActive());
    // The false marks a frame in which the character is not drawn, and that alone must hide its
    // object.
    stage.Frames(1, false);
    EXPECT_FALSE(doll.stageCharacter->GetObjActive());
}

TEST_F(DollTest, ItsOwnLightBlendsInAndHoldsUnderADarkAttribute) {
    mglib::mgSetAmbient(Grey(128));
    // This first colour is the one the blend starts from; it has to be set before the number of
    // blend frames and the dark one.
    doll.SetIntcLightCol(0, {}, Grey(128), false);
    doll.SetLightIntFrame(4);
    doll.SetIntcLightCol(11, {}, Grey(0), true);
    stage.Frames(2);
    // Two of the four blend frames have passed, so the tint is halfway from 0.7 to 0.
    EXPECT_FLOAT_EQ(MaterialOf(doll).GetColor("_TintColor").r, 0.35f);
    stage.Frames(5);
    // Well past the end of the blend the tint must hold at 0 and not fall back to the world's
    // ambient, which is itself left as it was.
    EXPECT_EQ(MaterialOf(doll).GetColor("_TintColor").r, 0.0f);
    EXPECT_EQ(mglib::mgGetAmbient(), Grey(128));
}

TEST_F(DollTest, EyesAndMouthAreDrawnOnTheFaceUntilTheirDataIsDeleted) {
    engine::screen::SetRasterising(true);
    const auto face = [&] {
        // Holds just while the face is composed into a render texture. After the data is deleted
        // the plain texture is back, so the check there asks for its name instead.
        return engine::graphics::ReadPixels(MaterialOf(doll).mainTexture().As<engine::RenderTexture>());
    };
    stage.Frames();
    doll.TexAnimeOn("目");
    doll.TexAnimeOn("口");
    stage.Frames();
    EXPECT_EQ(face().At(3, 6), kRed);
    EXPECT_EQ(face().At(4, 1), kBlue);
    // A pixel beside the eye and above the mouth must keep the face's own colour.
    EXPECT_EQ(face().At(4, 6), kPlain);
    stage.Frames(4);
    EXPECT_EQ(face().At(3, 6), kBlue) << "the second frame holds";
    doll.TexAnimeOff("目");
    stage.Frames();
    EXPECT_EQ(face().At(3, 6), kPlain);
    EXPECT_EQ(face().At(4, 1), kBlue);

    // The composed picture goes with the data, and the material must get its first texture back.
    doll.DeleteData(0);
    EXPECT_EQ(MaterialOf(doll).mainTexture()->name, "face");
    // The well-known check value of CRC-32 for these nine digits.
    EXPECT_EQ(TpaBuilder::GetCRC("123456789"), 0xCBF43926);
    // The kana is U+3041, whose low byte 0x41 is the letter A.
    EXPECT_EQ(TpaBuilder::GetCRC("ぁ"), TpaBuilder::GetCRC("A")) << "only the low byte counts";
}

TEST_F(DollTest, ShadowsFollowTheNodesThatHaveASize) {
    const auto blob = engine::Object::Create("blob");
    // The template itself must not show; for the same reason the search below takes in inactive
    // objects too.
    blob->set_active(false);
    blob->Add<CharacterShadow>();
    engine::Object::Create("main")->Add<main_>()->shadowTemplate = blob;
    // Two nodes are named but one size is given: the arm gets 3 and the trunk none, so there is a
    // single shadow, with a radius of half the size, 1.5.
    stage.WriteFile("a.attr", "chara/doll.chr:top,:arm/trunk,3\n");
    App::charaAttr().SettingTable("a.attr");

    // The fixture's doll was loaded before the table was filled, so a second one is loaded to take
    // the attributes up.
    CCharacter2& chara = stage.Load("chara/doll.chr");
    const auto shadows = chara.stageCharacter->object().GetAllInTree<CharacterShadow>(engine::Search::InactiveToo);
    ASSERT_EQ(shadows.size(), 1);
    EXPECT_EQ(shadows[0]->targetObj->name, "arm__left");
    EXPECT_EQ(std::pair(shadows[0]->radius, shadows[0]->height), std::pair(1.5f, 0.1f));
    EXPECT_EQ(chara.GetTopFrame()->Name, "top");
}

TEST_F(DollTest, ItsBoxHasWallsAndNoLid) {
    doll.stageCharacter->SetCollision(0, 0, 0, 5, 5, 5);
    // The second call must replace the first box. A width of 20 is one unit on stage, so a wall
    // stands 0.5 from the middle and a ray from 3 away meets it after 2.5; the first box would
    // have given 2.875.
    doll.stageCharacter->SetCollision(0, 0, 0, 20, 40, 20);
    const auto hit = [](Vec3 from) {
        return engine::physics::Raycast({from, -glm::normalize(from)}, 10.0f, engine::MaskOf(22));
    };
    for (const Vec3 from : {Vec3(3, 0, 0), Vec3(-3, 0, 0), Vec3(0, 0, 3), Vec3(0, 0, -3)}) {
        ASSERT_TRUE(hit(from));
        EXPECT_NEAR(hit(from)->distance, 2.5f, 1e-4f);
    }
    // From above, the ray drops through the open top and meets nothing.
    EXPECT_FALSE(hit({0, 3, 0}));
    doll.stageCharacter->EnableCollision(false);
    EXPECT_FALSE(hit({3, 0, 0}));
}

TEST_F(DollTest, ALateProcedureTurnsTheAnimatedPoseOnce) {
    doll.SetMotion("bow");
    stage.Frames(2);
    doll.stageCharacter->AddLateUpdateProc(
        MakeRef<StageCharacter::NodeRotationProc>(doll.GetFrame("trunk"), glm::radians(15.0f), 0, 0));
    // The pose holds the trunk at 45 degrees. The procedure adds its 15 after the animation,
    // giving 60, and is then dropped, so the next frame shows 45 again.
    for (const float degrees : {60.0f, 45.0f}) {
        stage.Frames();
        EXPECT_NEAR(doll.FindTransform("trunk")->localEuler().x, degrees, 0.01f);
    }
}

TEST_F(DollTest, AFollowingCameraFallsBackOnTheObjectAndItsYaw) {
    ScriptEventObjectHandleMother handles;
    handles.Set(0, 0, Link(&doll));
    doll.SetPosition(100, 0, 0);
    doll.SetRotation(0, mg_calc::PI_2, 0);
    CSceneCmrSeq sequence;
    sequence.mEohMother = &handles;
    sequence.mSyncFlg = true;
    sequence.mSyncEohId = 0;
    sequence.mSyncDist = 50;
    const auto follow = [&](const char* node) {
        sequence.mSyncFname = node;
        // A procedure runs for one frame, so every call has to add a new one.
        doll.stageCharacter->AddLateUpdateProc(MakeRef<StageCharacter::CameraFollowFrameProc>(&sequence));
        stage.Frames();
        return sequence.mNowPos;
    };
    // The trunk is one stage unit up, 20 in the game, and the distance of 50 is laid along its own
    // direction, here z.
    EXPECT_THAT(follow("trunk"), test::IsAt(100, 20, 50));
    // No node answers to "tail", so the object's place is used with its yaw: a quarter turn lays
    // the 50 along x, from 100 to 150.
    EXPECT_THAT(follow("tail"), test::IsAt(150, 0, 0));
}

TEST(TextureComponents, SpritesAndFacesStepThroughTheirSheets) {
    test::TestEngine engine;
    const auto material = engine::Material::Create("FlagComb_Opaque");
    material->name = "Polygon";
    const auto add = [&](int side) {
        const auto renderer = engine::Object::Create("face")->Add<engine::MeshRenderer>();
        renderer->set_sharedMaterial(material);
        renderer->material()->set_mainTexture(MakeRef<engine::Texture>(side, side));
        renderer->object().Add<AnimateFace>();
        return renderer;
    };
    // The eye drawn on the face lies around 43, 76, inside a picture of 128 but outside one of 16.
    // The small one is there so that stepping has to cope with it.
    const auto face = add(128), tooSmall = add(16);
    face->object().Add<TextureAnime>()->spriteSettings = {{.mat = material, .speed = 8, .tileX = 4, .tileY = 2},
                                                          {.mat = material}};

    engine.Step();
    const auto eye = [&] { return face->material()->mainTexture()->image().At(21 + 22, 54 + 22).r; };
    EXPECT_LT(eye(), 100);
    engine.Step(11);
    EXPECT_GT(eye(), 200) << "shut after 12 frames";
    // Half the width is two columns of a sheet four tiles wide.
    EXPECT_EQ(face->material()->GetTextureOffset("_MainTex"), Vec2(0.5f, 0.0f));
}

}  // namespace
}  // namespace kx
