/*
 * Checks the parts that sit between game code and the renderer: ray hits on meshes, the viewport
 * for the UI, fog, light sets, the texture pool and 2D primitives. Most tests set global state
 * through Utility or mglib and read back what the engine would use. Only the primitives test
 * renders a picture; it queues primitives, lets a camera hook draw them and compares single
 * pixels.
 */
#include "engine/render/graphics.hpp"
#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "engine/host/screen.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/fog.hpp"
#include "engine/render/renderer.hpp"
#include "port/gl.hpp"
#include "port/mglib.hpp"
#include "port/utility.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

TEST(Utility, ARayMeetsEveryFloorOfOneCollider) {
    test::TestEngine test;
    const auto mesh = MakeRef<engine::Mesh>();
    mesh->SetVertices({{-1, 0, -1}, {0, 0, 1}, {1, 0, -1}, {-1, 2, -1}, {0, 2, 1}, {1, 2, -1}});
    mesh->SetTriangles({0, 1, 2});
    mesh->AddSubMesh({{3, 4, 5}});
    const auto low = MakeRef<engine::Material>(), high = MakeRef<engine::Material>();
    const auto floors = engine::Object::Create("floors");
    floors->Add<engine::MeshCollider>()->mesh = mesh;
    const auto renderer = floors->Add<engine::MeshRenderer>();
    renderer->set_sharedMaterials({low, high});

    // The ray starts at y = 5, so the floor at y = 2 is hit first, at 3. The lower one is expected
    // at 5.001, not 5; the tolerance of 1e-5 keeps that extra thousandth part of the result.
    const auto hits = Utility::RaycastAllPoly({0, 5, 0}, {0, -1, 0}, 10, -1, true);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].distance, 3.0f, 1e-5f);
    EXPECT_NEAR(hits[1].distance, 5.001f, 1e-5f);
    // Triangles are numbered through the submeshes in order: 0 is the lower floor, 1 the upper,
    // and 2 lies past the end and gives no material.
    EXPECT_EQ(Utility::TriangleToMaterial(mesh, renderer, hits[0].triangleIndex), high);
    EXPECT_EQ(Utility::TriangleToMaterial(mesh, renderer, hits[1].triangleIndex), low);
    EXPECT_FALSE(Utility::TriangleToMaterial(mesh, renderer, 2));
    EXPECT_EQ(Utility::RaycastAllPoly({0, 5, 0}, {0, -1, 0}, 4.9f, -1, true).size(), 1u);
}

TEST(Utility, TheUiViewportFitsEachShapeOfScreen) {
    // The UI keeps a shape of 2:3. At 1536 x 2048 it is 1365 pixels wide, leaving 85.5 on each
    // side (0.055664), and 1365.33 / 1365 gives the 1.00024. At 1080 x 2160 it is 1620 high, and
    // 2160 / 1620 gives 1.333333; its offset of 148.5 pixels is not the 270 that would centre it.
    const struct {
        int width, height;
        float aspectAdjust;
        Vec4 viewport;
    } cases[] = {
        {640, 960, 1.0f, {0, 0, 1, 1}},
        {1536, 2048, 1.00024f, {0.055664f, 0, 0.888672f, 1}},
        {1080, 1920, 1.185185f, {0, 0, 1, 0.84375f}},
        {1080, 2160, 1.333333f, {0, 0.06875f, 1, 0.75f}},
    };
    for (const auto& [width, height, aspectAdjust, viewport] : cases) {
        engine::screen::SetSize(width, height);
        Utility::CalcUseScreenRect();
        const Rect ui = Utility::viewportUIForBlackBelt();
        EXPECT_NEAR(Utility::aspectAdjust(), aspectAdjust, 1e-5f) << height;
        EXPECT_LT(glm::distance(Vec4(ui.x, ui.y, ui.width, ui.height), viewport), 1e-5f) << height;
    }
}

TEST(Utility, SmallConversions) {
    EXPECT_EQ(Utility::ToZenkaku(-305), u"－３０５");
    // Negative angles wrap upwards, so -1 becomes 359, where a plain remainder would stay -1.
    EXPECT_EQ(Utility::Round({-1, -360, 725}, 360), Vec3(359, 0, 5));
}

TEST(Fog, RunsThroughItsTwoPointsAndStaysFinite) {
    // Engine fog is a straight line from 0 at its start to 1 at its end, so both are placed
    // outside the two given points. For 0.5 at 100 and 0.9 at 1100 they are -57.5 and 67.5: (5 +
    // 57.5) / 125 = 0.5.
    const auto strengthAt = [](mgFogParam param, float gameDistance) {
        mglib::mgSetFogParam(param);
        const engine::Fog& fog = engine::Fog::Global();
        return (gameDistance / 20 - fog.startDistance) / (fog.endDistance - fog.startDistance);
    };
    EXPECT_NEAR(strengthAt({100, 1100, {}, 0.5f, 0.9f}, 100), 0.5f, 1e-4f);
    EXPECT_NEAR(strengthAt({100, 1100, {}, 0.5f, 0.9f}, 1100), 0.9f, 1e-4f);
    // Equal strengths give a line without slope, and two equal distances one without length; both
    // must still yield finite numbers.
    EXPECT_NEAR(strengthAt({100, 1100, {}, 0.3f, 0.3f}, 5000), 0.3f, 1e-3f);
    EXPECT_NEAR(strengthAt({}, 5000), 0.0f, 1e-3f);
    EXPECT_NEAR(strengthAt({100, 100, {}, 0, 1}, 100), 0.0f, 1e-3f);
}

TEST(Lights, APushedSetTakesTheChangesUntilItIsPopped) {
    EXPECT_EQ(mglib::mgGetAmbient(), engine::kWhite);
    mglib::mgInit();
    mglib::mgSetAmbient({64, 64, 64, 0});
    const auto pushed = MakeRef<mgLightInfo>();
    const Ref<mgLightInfo> old = mglib::mgGetDrawManager().PushLightInfo(pushed, true);
    // A light without direction counts as ambient: 64 on top of the 64 set before the push makes
    // 128, read as 0.7. The older set still has 64 alone, read as 0.35.
    mglib::mgSetLight(0, {}, {64, 64, 64, 128});
    mglib::mgGetDrawManager().PopLightInfo(old);
    EXPECT_EQ(pushed->GetStageLightColor().ambient, (Color{0.7f, 0.7f, 0.7f, 0.7f}));
    EXPECT_EQ(mglib::mgGetDrawManager().GetLightInfo()->GetStageLightColor().ambient.r, 0.35f);
}

TEST(Textures, ThePoolForgetsBlocksOnResetAndRunsOut) {
    mgCTextureManager textures;
    const auto enter = [&](int block) { return textures.EnterTexture(block, "page", TM2_head()); };
    for (const int block : {4, 5, 4}) enter(block);
    // Block -1 matches nothing here: the texture of block 5 is still there at the count.
    textures.DeleteBlock(-1);
    textures.DeleteBlock(4);
    EXPECT_EQ(textures.TexStack.GetUsedNum(), 1);

    textures.Reset();
    std::set<mgCTexture*> handedOut{enter(1).get()};
    // Block 5 was in use before the reset. Were it remembered, this would free a texture now lent
    // to block 1, and the set would end with fewer than 50 different pointers.
    textures.DeleteBlock(5);
    for (int i = 1; i < 50; ++i) handedOut.insert(enter(1).get());
    EXPECT_EQ(handedOut.size(), 50u);
    EXPECT_FALSE(enter(1));
}

TEST(Primitives, APictureIsDrawnOnceInScreenCoordinates) {
    test::TestEngine test{"port"};
    mgCPicture picture;
    ASSERT_EQ(picture.LoadData("flat.pic"), 1);
    // The asset manager has to be updated on each round, or the load would make no progress; the
    // comma keeps both in one condition.
    ASSERT_TRUE(test.StepUntil([&] { return App::assetManager().Update(), picture.UpdateData() == 1; }));

    const auto add = [&](int kind, int coord, Color color) {
        const Ref<mgCDrawPrim> prim = mglib::mgGetDrawManager().BeginDrawPrim();
        prim->Picture(picture);
        prim->Begin(kind);
        prim->Coord(coord);
        prim->Color(color);
        // The primitive is queued before it has any vertices; they are added through the returned
        // reference and are there by the time gl::Draw runs.
        gl::AddPrim(prim);
        return prim;
    };
    const auto topLeft = add(mg_def::MG_SPRITE, mg_def::MG_COORD_SCREEN, {1, 0, 0, 1});
    const auto bottomRight = add(mg_def::MG_SPRITE, mg_def::MG_COORD_PRIM, {0, 1, 0, 1});
    const auto fan = add(mg_def::MG_TRIANGLE_FAN, mg_def::MG_COORD_SCREEN_U, {0, 0, 1, 1});
    for (const glm::ivec2 corner : {glm::ivec2(0, 0), {1, 0}, {1, 1}, {0, 1}}) {
        topLeft->Vertex(corner.x * 320.0f, corner.y * 240.0f);
        bottomRight->Vertex4(2048 + corner.x * 2048, 2048 + corner.y * 2048, 0);
        fan->Vertex4(Vec3(corner, 0));
    }
    engine::Image image;
    engine::Object::Create("camera")->Add<engine::Camera>()->onPostRender += [&](engine::Camera&) {
        gl::Draw();
        image = engine::graphics::ReadPixels();
    };
    test.Screenshot("port_primitives");

    // The image is 640 x 960 with row 0 at the bottom, so its centre is (320, 480) and each probe
    // lies 5 pixels from it: red above left, green below right, nothing above right.
    EXPECT_EQ(image.At(315, 485), (engine::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(image.At(325, 475), (engine::Pixel{0, 255, 0, 255}));
    EXPECT_EQ(image.At(325, 485), (engine::Pixel{0, 0, 0, 255}));
    EXPECT_TRUE(topLeft->pdata.empty() && !fan->pdata.empty());
    EXPECT_EQ(picture.ReleaseData(), 1);
}

}  // namespace
}  // namespace kx
