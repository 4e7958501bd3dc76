/*
 * Checks rendering from end to end: cases build a small scene, let one frame be rasterised, and
 * compare chosen spots of the resulting picture with expected colours. The Rendering cases share
 * the camera, engine and last picture of Stage, so a Shows reads what the latest Draw left behind
 * and a scene change needs another Draw before it can be seen. Plain steps run with rasterising
 * off, which lets other cases check callbacks, particles and recorded blits without a picture. The
 * PictureFiles cases need no camera and make their own engine. Errors raised during a frame or on
 * the loader thread are read back as text with TakeErrorText.
 */
#include "engine/anim/animation.hpp"
#include "engine/host/files.hpp"
#include "engine/host/memory.hpp"
#include "engine/render/camera_pass.hpp"
#include "engine/render/fog.hpp"
#include "engine/render/immediate.hpp"
#include "engine/render/lod_group.hpp"
#include "engine/render/particle_system.hpp"
#include "stage.hpp"
#include "support/errors.hpp"

namespace engine {
namespace {

using Rendering = Stage;

// The near puppet stands at depth 5, before the fog starts at 10, so its colours stay pure. The
// glass is yellow with alpha 0.5: over black it gives (0.5, 0.5, 0), over red (1, 0.5, 0) and over
// green (0.5, 1, 0).
TEST_F(Rendering, SkinnedModelBehindGlassInFog) {
    Fog::Global() = {.enabled = true, .color = kWhite, .startDistance = 10, .endDistance = 30};
    const auto puppet = Spawn("Puppet", {0, 0, 5});
    Spawn("Puppet", {-3, -3, 20});
    AddSquare({0, 1.5f, 2}, {1, 1, 0, 0.5f}, "FlagComb_Transparent");
    Draw();
    EXPECT_TRUE(Shows(0.75f, 1.25f, kGreen));
    EXPECT_TRUE(Shows(0.75f, 0.75f, kRed));
    EXPECT_TRUE(Shows(1.25f, 1.0f, kBlue));
    EXPECT_TRUE(Shows(0.25f, 1.75f, {0.5f, 0.5f, 0}));
    // At depth 20 the fog has covered (20 - 10) / (30 - 10) = 0.5 of the colour, so blue is mixed
    // half and half with white.
    EXPECT_TRUE(Shows(-1.75f, -2.0f, {0.5f, 0.5f, 1})) << "half lost in the fog";

    puppet->Get<Animation>()->Play("raise");
    // Draw advances by a single step, so the clip needs these steps first to bring the limbs to
    // the places checked below.
    test.Step(100);
    Draw();
    EXPECT_TRUE(Shows(1.0f, 1.0f, kBlack));
    EXPECT_TRUE(Shows(0.0f, 2.25f, kBlue));
    EXPECT_TRUE(Shows(0.25f, 1.75f, {1, 0.5f, 0})) << "red through the glass";
    EXPECT_TRUE(Shows(-0.25f, 1.75f, {0.5f, 1, 0})) << "green through the glass";
}

// All the squares are opaque in alpha, so where two overlap the colour that shows is the one drawn
// last that passed the depth test.
TEST_F(Rendering, OrderIsByQueueThenDepth) {
    for (const float x : {0.0f, 2.0f}) {
        const auto near = AddSquare({x, 0, 2}, kRed, "FlagComb_Transparent");
        const auto far = AddSquare({x, 0, 3}, kGreen, "FlagComb_Transparent");
        // At x = 0 both squares share a queue and the farther is drawn first, leaving red on top.
        // At x = 2 the farther one moves to queue 27000, is drawn after the near one and covers
        // it, which also needs the transparent shader to leave depth unwritten.
        if (x > 0) far->material()->set_renderQueue(3000 + 24000);
    }
    AddSquare({-2, 0, 2}, kBlue);
    // Queue 26000 draws this square after the blue one, but at depth 3 it fails against the depth
    // that blue wrote at 2.
    AddSquare({-2, 0, 3}, kGreen)->material()->set_renderQueue(2000 + 24000);
    Draw();
    EXPECT_TRUE(Shows(0, 0, kRed));
    EXPECT_TRUE(Shows(2, 0, kGreen));
    EXPECT_TRUE(Shows(-2, 0, kBlue)) << "a late queue is still depth tested";
}

TEST_F(Rendering, HidesBackFacesOtherLayersAndWhatIsOutOfView) {
    AddSquare({-2, 0, 2}, kRed)->object().set_localEuler({0, 180, 0});
    // A negative scale reverses the winding of the triangles, so the renderer has to swap which
    // side counts as the front, or this square would vanish like the turned one.
    AddSquare({0, 0, 2}, kRed)->object().set_localScale({-1, 1, 1});
    AddSquare({2, 0, 2}, kRed)->object().layer = 5;
    // The view reaches 3.2 units to either side, so a square spanning 8.5 to 9.5 lies wholly
    // outside.
    AddSquare({9, 0, 2}, kRed);
    AddSquare({0, 2, 2}, kRed)->set_enabled(false);
    camera->cullingMask = ~MaskOf(5);
    Draw();
    EXPECT_TRUE(Shows(-2, 0, kBlack));
    EXPECT_TRUE(Shows(0, 0, kRed)) << "mirroring keeps the front";
    // The turned and the mirrored square are both submitted; the turned one loses its face only in
    // rasterising. The other three must be dropped before a call is made for them.
    EXPECT_EQ(camera_pass::DrawCallCount(), 2);
}

TEST_F(Rendering, PerspectiveProjectionAgreesWithThePicture) {
    camera->orthographic = false;
    // An off-corner viewport makes the conversions account for its origin as well as its size: on
    // a 640 by 960 screen it covers x from 160 to 640 and y from 480 to 960.
    camera->viewport = {0.25f, 0.5f, 0.75f, 0.5f};
    camera->object().set_position({3, 4, -6});
    camera->object().LookAt({});
    const Vec3 place{1, 1, 0};
    AddSquare(place, kRed)->object().set_localScale(Vec3(0.2f));
    const Vec3 point = camera->WorldToScreenPoint(place);
    Draw();
    EXPECT_EQ(picture.At(ToInt(point.x), ToInt(point.y)).color(), kRed);
    // The way back works because the z of the screen point carries the depth; x and y alone would
    // give a ray.
    EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(point), place), 1e-4f);
    const Ray ray = camera->ScreenPointToRay(point);
    // The cross product is zero when the place lies on the line of the ray, so its length measures
    // how far the ray misses.
    EXPECT_LT(glm::length(glm::cross(ray.direction, place - ray.origin)), 1e-4f);
    // This box is centred at twice the camera's position. As the camera looks at the origin, that
    // puts it behind the camera.
    EXPECT_FALSE(camera->Sees({{6, 8, -12}, Vec3(1.0f)}));
}

// The picture passes from the target to a half-size texture, dimmed on the way, and then to the
// screen. The display camera has the higher depth, so it runs after the first camera's
// onPostRender has filled the half-size texture.
TEST_F(Rendering, CameraTargetIsCopiedThroughAMaterialAndShown) {
    const auto target = MakeRef<RenderTexture>(640, 960, 24);
    const auto half = RenderTexture::GetTemporary(320, 480);
    const auto dim = Material::Create("Touch/GUI_opaque");
    dim->set_color({0.5f, 0.5f, 0.5f, 1});
    camera->targetTexture = target;
    camera->onPostRender += [&](Camera&) { graphics::Blit(target, half, dim); };
    AddSquare({1, 2, 2}, kRed);

    const auto display = AddCamera();
    display->depth = 1;
    // With no layer to draw, what this camera adds to the screen comes from its two callbacks.
    display->cullingMask = 0;
    display->onPreRender += [&](Camera&) { graphics::Blit(half, nullptr); };
    display->onPostRender += [&](Camera&) {
        immediate::SetMaterial(Material::Create("Basic/VertexColor"));
        immediate::PushMatrix();
        // The unit strip is moved to x from -2 to -1 and y from 0 to 1. The spot checked at (-1.1,
        // 0.9) is near its fourth corner, so it shows green only if the strip's second triangle is
        // drawn.
        immediate::MultMatrix(glm::translate(Mat4(), {-2, 0, 2}));
        immediate::Begin(immediate::Mode::TriangleStrip);
        immediate::Color(kGreen);
        for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) immediate::Vertex({corner, 0});
        immediate::End();
        immediate::PopMatrix();
    };
    Draw();
    // The red square, multiplied by the material's 0.5, keeps its place through both changes of
    // size.
    EXPECT_TRUE(Shows(1, 2, {0.5f, 0, 0}));
    EXPECT_TRUE(Shows(-1.1f, 0.9f, kGreen));
    // World (1, 2) is pixel (320 + 100, 480 + 200). Comparing it after a round trip through PNG
    // also catches rows written upside down.
    EXPECT_EQ(Image::Decode(picture.EncodePng()).At(420, 680), picture.At(420, 680));
}

// Drawing into a texture while nothing is rasterised has to be kept, in order, until a frame is
// drawn for real.
TEST_F(Rendering, WhatWasComposedWithoutAContextShowsLater) {
    const auto face = MakeRef<RenderTexture>(8, 8);
    const auto patch = Material::Create("Touch/GUI");
    graphics::Blit(MakeRef<Texture>(Image(1, 1, Pixel::From(kRed))), face);
    patch->set_color(kGreen);
    // The quad goes into the texture that the Blit before it filled, covering its upper half and
    // leaving the lower half red.
    immediate::DrawQuad(patch, {0, 0.5f, 1, 0.5f});
    // Changing the colour after the call must not reach the quad already asked for: the upper half
    // is expected green, not blue.
    patch->set_color(kBlue);
    const auto square = AddSquare({0, 0, 2}, kWhite);
    square->material()->set_mainTexture(face);
    test.Step(3);
    Draw();
    EXPECT_TRUE(Shows(0, 0.3f, kGreen));
    EXPECT_TRUE(Shows(0, -0.3f, kRed));
}

TEST_F(Rendering, TexturesFollowTheirEditsAndOffsets) {
    const auto texture = MakeRef<Texture>(Image(1, 2, Pixel::From(kRed)));
    texture->filter = TextureFilter::Nearest;
    const auto square = AddSquare({0, 0, 2}, kWhite);
    square->material()->set_mainTexture(texture);
    // This drawing puts the texture to use before it is edited, so the next one has to pick up the
    // changed row.
    Draw();
    texture->EditRows(1, 1).At(0, 1) = Pixel::From(kWhite);
    // Texture rows count from the bottom. At y = -0.1 the square's v is 0.4, and the offset lifts
    // it to 0.65, into the white row 1; at y = -0.4 it goes from 0.1 to 0.35 and stays in the red
    // row 0.
    square->material()->SetTextureOffset("_MainTex", {0, 0.25f});
    // The property block tints on top of the texture: white becomes (0.5, 1, 1) and red becomes
    // (0.5, 0, 0).
    square->propertyBlock.SetColor("_TintColor", {0.5f, 1, 1, 1});
    Draw();
    EXPECT_TRUE(Shows(0, -0.1f, {0.5f, 1, 1}));
    EXPECT_TRUE(Shows(0, -0.4f, {0.5f, 0, 0}));
}

// A picture file's pixels are unpacked on a loader thread and let go once drawn; whatever asks for them after gets
// them unpacked again, and may change them.
TEST_F(Rendering, APictureFromAFileIsDrawnLetGoAndGivenBackWhole) {
    Image source(1, 2, Pixel::From(kRed));
    source.At(0, 1) = Pixel::From(kGreen);
    const auto png = source.EncodePng();
    const auto texture = Texture::FromFile({png.begin(), png.end()}, "two.png");
    // The size has to be known before anything has asked for the pixels.
    EXPECT_EQ(texture->width(), 1);
    EXPECT_EQ(texture->height(), 2);
    texture->filter = TextureFilter::Nearest;
    const auto square = AddSquare({0, 0, 2}, kWhite);
    square->material()->set_mainTexture(texture);
    Draw();
    EXPECT_TRUE(Shows(0, -0.25f, kRed));
    EXPECT_TRUE(Shows(0, 0.25f, kGreen));
    Draw();
    EXPECT_TRUE(Shows(0, 0.25f, kGreen)) << "drawn again from what OpenGL holds";

    EXPECT_EQ(texture->image().At(0, 1), Pixel::From(kGreen));
    EXPECT_EQ(texture->Clone()->image().At(0, 0), Pixel::From(kRed));
    // The edit starts from pixels given back after drawing, so the row left alone must still be
    // red in the next picture.
    texture->EditRows(1, 1).At(0, 1) = Pixel::From(kBlue);
    Draw();
    EXPECT_TRUE(Shows(0, 0.25f, kBlue));
    EXPECT_TRUE(Shows(0, -0.25f, kRed));
    Draw();
    // Unpacking the file again would bring back green, so once edited the pixels themselves have
    // to be kept.
    EXPECT_EQ(texture->image().At(0, 1), Pixel::From(kBlue)) << "a changed picture keeps its pixels";
}

// A PNG's chunks are checked whole before its unpacking is handed on: what is cut short or damaged is refused at once,
// in the words that its unpacking would have used;
// a file that passes and still fails to unpack is reported once its unpacking ends, with a transparent picture.
TEST(PictureFiles, APngIsCheckedAtOnceAndAFailedUnpackingIsReportedWhenItEnds) {
    kx::test::TestEngine test{"render"};
    const auto good = Image(3, 5, Pixel::From({1, 1, 1, 1})).EncodePng();
    const std::string file(good.begin(), good.end());
    EXPECT_EQ(Image::CheckPng(good), std::pair(3, 5));

    const auto bytes = [](const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
    const auto withByte = [&](std::size_t at, char value) {
        std::string changed = file;
        changed[at] = value;
        return changed;
    };
    // Builds one PNG chunk: the length with its highest byte first, the type, the data and the
    // checksum. The length counts the data alone, while the checksum covers type and data.
    const auto chunk = [](std::string_view type, std::string_view data) {
        std::string out;
        for (const int shift : {24, 16, 8, 0}) out += static_cast<char>(data.size() >> shift & 0xFF);
        std::string typed = std::string(type) + std::string(data);
        std::uint32_t sum = 0xFFFFFFFF;  // the checksum of PNG chunks, bit by bit
        for (const char byte : typed) {
            // Going through an unsigned byte keeps values above 127 from being sign-extended into
            // the upper bits of the sum.
            sum ^= static_cast<std::uint8_t>(byte);
            for (int bit = 0; bit < 8; ++bit) sum = sum >> 1 ^ (sum & 1 ? 0xEDB88320 : 0);
        }
        sum ^= 0xFFFFFFFF;
        out += typed;
        for (const int shift : {24, 16, 8, 0}) out += static_cast<char>(sum >> shift & 0xFF);
        return out;
    };
    // The signature takes 8 bytes. The header chunk takes 25: 4 of length, 4 of type, 13 of data
    // and 4 of checksum.
    const std::string signature = file.substr(0, 8), header = file.substr(8, 25);
    // The cut at 40 ends 7 bytes into the chunk after the header, whose data begins at 33. Byte 20
    // is the first of the height, after 8 of signature, 8 of length and type and 4 of width. The
    // 16384 by 1 header is given its length of 13 because its zero bytes would otherwise end the
    // string.
    const struct {
        std::string file;
        const char* reason;
    } refused[] = {
        {file.substr(0, file.size() - 1), "broken picture data"},  // cut short
        {file.substr(0, 40), "broken picture data"},
        {withByte(file.size() - 20, '\x55'), "broken picture data"},      // a wrong checksum
        {withByte(20, '\x01'), "broken picture data"},                    // the height, under the header's checksum
        {signature + header + chunk("IEND", ""), "broken picture data"},  // no pixels
        {signature + chunk("IDAT", "x") + chunk("IEND", ""), "broken picture header"},
        {signature + chunk("IHDR", std::string("\0\0\x40\0\0\0\0\x01\x08\x06\0\0\0", 13)), "cannot be"},
        {"GIF89a", "not a PNG"},
    };
    for (const auto& each : refused) {
        try {
            Image::CheckPng(bytes(each.file));
            // This records a failure without throwing, so the remaining rows are still tried; the
            // pointer difference is the row's index.
            ADD_FAILURE() << "row " << &each - refused;
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(each.reason));
        }
        // Making a texture must refuse the same files in the call itself, without waiting for the
        // loader thread.
        EXPECT_THROW(Texture::FromFile(bytes(each.file), "refused.png"), Error) << "row " << &each - refused;
    }

    // Whole and summed right, but its data is no compressed stream.
    const auto broken = Texture::FromFile(bytes(signature + header + chunk("IDAT", "nonsense") + chunk("IEND", "")),
                                          "Pictures/odd.stage3d: odd");
    EXPECT_EQ(broken->width(), 3);
    // The error arrives from the loader thread, so reading the text before the unpacking has ended
    // could find nothing.
    FinishUnpackingTextures();
    EXPECT_THAT(kx::test::TakeErrorText(),
                testing::AllOf(testing::HasSubstr("Pictures/odd.stage3d: odd"), testing::HasSubstr("broken picture")));
    EXPECT_EQ(broken->image().At(2, 4), Pixel()) << "transparent";
    // The text was emptied by the earlier TakeErrorText, so this shows that asking for the pixels
    // adds no second report.
    EXPECT_EQ(kx::test::TakeErrorText(), "") << "reported once";
    EXPECT_EQ(Texture::FromFile(bytes(file), "good.png")->image().At(2, 4), Pixel::From({1, 1, 1, 1}));
}

// Undrawn, a picture's unpacking only checks its file: the file is all it holds until something asks for its pixels.
TEST(PictureFiles, APictureNotDrawnHoldsItsFileAloneUntilItsPixelsAreAskedFor) {
    kx::test::TestEngine test{"render"};
    constexpr Pixel kBlue{0, 0, 255, 255}, kRed{255, 0, 0, 255};
    Image source(512, 512, kBlue);  // 1 MB of pixels in a file of a few kB
    source.At(7, 300) = kRed;
    const auto png = source.EncodePng();
    // Measured once the source and its PNG exist, so the difference is what the texture adds.
    const std::size_t before = memory::HeldBytes();
    const auto texture = Texture::FromFile({png.begin(), png.end()}, "blue.png");
    // Waits for the check to end, as memory used while it runs would blur the measurement.
    FinishUnpackingTextures();
    // The pixels take 512 * 512 * 4 bytes, 1 MB, so holding them would overshoot this 256 KB
    // allowance four times over.
    EXPECT_LT(memory::HeldBytes(), before + 256 * 1024);
    EXPECT_EQ(texture->image().At(7, 300), kRed);
    EXPECT_EQ(texture->Clone()->image().At(8, 300), kBlue);
    EXPECT_EQ(kx::test::TakeErrorText(), "");
}

TEST_F(Rendering, CallbacksRunWithoutRasterisingAndMayThrowOrDestroy) {
    std::string log;
    const auto first = AddCamera();
    first->depth = -1;
    // The hook destroys the very camera that is running it and then throws. The frame has to
    // survive both: the error is reported and the next camera still runs.
    first->onPreRender += [&](Camera& self) {
        self.object().DestroyNow();
        throw Error("broken hook");
    };
    AddSquare({0, 0, 2}, kRed)->onWillRender += [&](Camera& by) { log += &by == camera ? "seen " : "first "; };
    AddSquare({9, 0, 2}, kRed)->onWillRender += [&](Camera&) { log += "unseen "; };
    camera->onPreRender += [&](Camera&) { log += "before "; };
    camera->onPostRender += [&](Camera&) { log += "after"; };
    const auto framebuffer = screen::Framebuffer();  // an earlier drawing in this process may have made a context
    test.Step();
    // Renderers in view are told before onPreRender, so the first camera still logs its square
    // before it is destroyed. The square at x = 9 is out of view and logs nothing.
    EXPECT_EQ(log, "first seen before after");
    EXPECT_THAT(kx::test::TakeErrorText(), testing::HasSubstr("broken hook"));
    EXPECT_EQ(screen::Framebuffer(), framebuffer) << "no context was made";
}

TEST_F(Rendering, WhatALaterCameraCoversOfTheScreenIsNotDrawn) {
    std::string log;
    AddSquare({0, 0, 2}, kRed)->onWillRender += [&](Camera& by) { log += &by == camera ? "seen " : "offscreen "; };
    camera->onPostRender += [&](Camera&) { log += "after "; };
    const auto offscreen = AddCamera();
    offscreen->depth = -1;
    offscreen->targetTexture = MakeRef<RenderTexture>(64, 96);
    const auto cover = AddCamera();
    cover->depth = 1;
    // Drawing no layers keeps this camera from adding its own entry to the log through the
    // square's callback.
    cover->cullingMask = 0;
    // Clearing the colours too would wipe the red that has to show where nothing is covered.
    cover->clearMode = ClearMode::DepthOnly;
    const auto green = Material::Create("Touch/GUI_opaque");
    green->set_color(kGreen);

    struct Case {
        std::optional<Rect> covered;  // in pixels, and drawn green
        int drawCalls;
        Color rightOfMiddle;
    };
    for (const auto& [covered, drawCalls, rightOfMiddle] :
         {Case{Rect{0, 0, 640, 960}, 1, kGreen}, Case{Rect{0, 0, 320, 960}, 2, kRed}, Case{{}, 2, kRed}}) {
        // Refers to the loop's own value, so both callbacks are replaced on every pass rather than
        // added to.
        cover->coveredArea = [&](const Camera&) { return covered; };
        cover->onPostRender = [&](Camera&) {
            if (covered) immediate::DrawQuad(green, {0, 0, covered->width / 640, covered->height / 960});
        };
        log.clear();
        Draw();
        // Full cover leaves just the offscreen camera's call, and half cover or none leaves two.
        // The immediate quad is not part of the count.
        EXPECT_EQ(camera_pass::DrawCallCount(), drawCalls) << "a texture's camera draws whatever the screen shows";
        EXPECT_EQ(log, "offscreen seen after ") << "a covered camera's callbacks run";
        // The half cover ends at pixel 320, the middle of the square. The spot at 0.3 is pixel
        // 350, past that edge, and the one at -0.3 is pixel 290, under it.
        EXPECT_TRUE(Shows(0.3f, 0, rightOfMiddle));
        EXPECT_TRUE(Shows(-0.3f, 0, covered ? kGreen : kRed));
    }
}

TEST_F(Rendering, OwnMaterialsAreCopiesThatACloneDoesNotShare) {
    const auto renderer = Spawn("Puppet")->GetInTree<Renderer>();
    // Asking for the renderer's own material makes a copy named after the shared one, so the
    // colour set here must leave the shared material white.
    renderer->material()->SetColor("_TintColor", kRed);
    EXPECT_EQ(renderer->material()->name, "cloth (Instance)");
    EXPECT_EQ(renderer->material()->mainTexture()->name, "flag");
    EXPECT_EQ(renderer->sharedMaterial()->GetColor("_TintColor"), kWhite);

    const auto clone = renderer->object().Instantiate()->Get<Renderer>();
    // The clone was made while the colour was red. Were the two sharing a material, this change
    // would turn the clone blue as well.
    renderer->material()->SetColor("_TintColor", kBlue);
    EXPECT_EQ(clone->material()->GetColor("_TintColor"), kRed);
}

TEST_F(Rendering, AShaderThatIsNotThereIsReportedByItsFile) {
    // A missing shader leaves a usable material without a shader, and the problem is reported as
    // text rather than thrown.
    EXPECT_FALSE(Material::Create("Lost/Glow")->shader);
    EXPECT_EQ(kx::test::TakeErrorText(),
              (kx::test::BuildFolder() / "data/shaders/Lost/Glow.json").string() + ": no such shader");
    EXPECT_EQ(Shader::Missing("Lost/Glow"), "there is no shader \"Lost/Glow\" in shaders/Lost/Glow.json");
}

TEST_F(Rendering, DetailFollowsDistanceUnlessForced) {
    const auto group = Object::Create("tree")->Add<LodGroup>();
    group->object().set_position({0, 0, 20});
    // At distance 20 the first level, good up to 10, is passed and the second, up to 50, applies.
    // The red square stands in front of the green, so seeing green proves that red is hidden.
    group->levels = {{&AddSquare({0, 0, 20}, kRed)->object(), 10}, {&AddSquare({0, 0, 21}, kGreen)->object(), 50}};
    Draw();
    EXPECT_TRUE(Shows(0, 0, kGreen));
    group->ForceLevel(0);
    Draw();
    EXPECT_TRUE(Shows(0, 0, kRed));
}

TEST_F(Rendering, ParticlesPauseAndOutliveTheirEmission) {
    const auto snow = Spawn("Snow", {0, 0, 5})->Get<ParticleSystem>();
    test.StepUntil([] { return clock::Time() > 2.0f; });
    EXPECT_NEAR(snow->particleCount(), 30, 2);
    snow->emissionEnabled = false;
    // A particle can still be added by hand while the system's own emission is off.
    snow->Emit({.position = {2.6f, 4, 0}, .size = 1, .lifetime = 1, .color = kGreen});
    snow->Pause();
    // Time passing during the pause must not age the particle, or it would be gone before it is
    // drawn.
    test.Step(100);
    Draw();
    EXPECT_TRUE(Shows(2.6f, 4, kGreen));
    snow->Play();
    // With emission off nothing replaces the particles that expire, so the system dies out once it
    // plays again.
    EXPECT_TRUE(test.StepUntil([&] { return !snow->IsAlive(); }, 100));
}

// Rain streaks as the field draws them: a perspective camera, drops drawn out along their fall. However near the
// camera a drop passes, on either side of its near plane, it covers no more of the view than its bound.
TEST_F(Rendering, ParticlesNearTheCameraKeepWithinTheirScreenSize) {
    // Upload is called directly here, not from within a drawn frame, so the context has to exist
    // beforehand.
    ASSERT_TRUE(screen::EnsureGlContext());
    camera->orthographic = false;
    camera->fieldOfView = 60;
    camera->nearClip = 0.25f;
    constexpr float kBound = 0.12f;
    // At a stretch of 0.045 a speed of 16 draws a streak about 0.72 long. For the drop coming
    // towards the camera from depth 0.6, that is more than its whole distance.
    const Vec3 falling{1, -16, 0}, towards{0, -4, -16};
    struct Drop {
        Vec3 position, velocity;
        bool drawn;
    };
    for (const Drop& drop :
         {Drop{{0, 0, 8}, falling, true}, Drop{{0.3f, 0.2f, 2}, falling, true}, Drop{{0, 0, 0.3f}, falling, true},
          Drop{{0.1f, 0.4f, 0.26f}, falling, true}, Drop{{0, 0, 0.6f}, towards, true},
          Drop{{0, 0, 0.2f}, falling, false}, Drop{{0, 0, -1}, falling, false}}) {
        SCOPED_TRACE(testing::Message() << "a drop at depth " << drop.position.z);
        // A system of its own for each drop means the mesh read below holds that drop's corners
        // and no others.
        const auto rain = Object::Create("rain")->Add<ParticleSystem>();
        rain->worldSpace = true;
        rain->stretch = 0.045f;
        rain->maxScreenSize = kBound;
        rain->Emit({.position = drop.position, .velocity = drop.velocity, .size = 0.04f, .lifetime = 1});
        rain->Upload(*camera);
        const std::vector<Vec3>& corners = rain->mesh()->vertices();
        // The indexing below relies on there being four corners, so a wrong count has to end the
        // test here. Depth 0.26 is just past the near plane at 0.25 and is drawn; 0.2 is not.
        ASSERT_EQ(corners.size(), drop.drawn ? 4u : 0u);
        if (!drop.drawn) continue;
        std::vector<Vec2> onScreen;  // in heights of the view
        for (const Vec3 corner : corners) {
            const Vec3 point = camera->WorldToViewportPoint(corner);
            ASSERT_GT(point.z, 0.0f) << "a corner behind the camera";
            // Viewport x runs from 0 to 1 over the width, so it is scaled by the aspect to share a
            // unit with y; otherwise slanted lengths would be wrong.
            onScreen.push_back({point.x * camera->aspect(), point.y});
        }
        // Perspective can make opposite edges differ, so the longer of each pair is held to the
        // bound. At depth 2 the view is about 2.31 high, and an unbounded streak of 0.76 would
        // take 0.33 of it.
        const float length = std::max(glm::distance(onScreen[0], onScreen[1]), glm::distance(onScreen[2], onScreen[3]));
        const float width = std::max(glm::distance(onScreen[0], onScreen[3]), glm::distance(onScreen[1], onScreen[2]));
        EXPECT_LE(length, kBound * 1.001f);
        EXPECT_LE(width, kBound * 1.001f);
        // A drop far enough away is drawn as it is: its fall of 0.72 and its size at depth 8, where the view is 9.24
        // high.
        if (drop.position.z == 8) EXPECT_NEAR(length, 0.76f / 9.24f, 0.002f);
    }
}

TEST_F(Rendering, EveryShaderOfTheGameCompiles) {
    ASSERT_TRUE(screen::EnsureGlContext());
    // Walks the shader folders: a name without the .json ending is taken as a folder and each
    // entry is visited in turn. It is a std::function because it calls itself.
    const std::function<void(std::string)> compile = [&](const std::string& name) {
        if (!name.ends_with(".json")) {
            for (const std::string& entry : files::List("shaders/" + name))
                compile(name.empty() ? entry : name + "/" + entry);
            return;
        }
        // Shaders are looked up by their path without the ending, the same form that materials
        // use.
        const auto shader = Shader::Find(name.substr(0, name.rfind('.')));
        // Both variants of the program have to build, since a shader may compile in one and fail
        // in the other.
        EXPECT_TRUE(shader && shader->program(false) && shader->program(true)) << name;
    };
    compile("");
    EXPECT_EQ(Shader::Find("FlagComb_Opaque_trans")->renderQueue, 3000);
    EXPECT_FALSE(Shader::Find("FlagComb_Opaque_other"));
}

// A skinned body's parts: the pieces that follow one bone lie in boxes of their own, a hat's brim apart from the head
// under it, and each follows its bone as it is posed; together they stay inside the box round the whole.
TEST_F(Rendering, EachPieceThatABoneMovesHasABoxOfItsOwnThatFollowsTheBone) {
    const auto mesh = MakeRef<Mesh>();
    const auto quad = [](Vec3 low, Vec3 high) {
        return std::array{low, Vec3(high.x, low.y, low.z), high, Vec3(low.x, high.y, high.z)};
    };
    std::vector<Vec3> vertices;
    for (const auto& corners : {quad({-1, 0, 0}, {1, 2, 0}),         // the head, following bone 0
                                quad({-3, 2.5f, -3}, {3, 2.5f, 3}),  // the brim over it, on bone 0 too
                                quad({-1, -4, 0}, {1, -1, 0})}) {    // the body, following bone 1
        vertices.insert(vertices.end(), corners.begin(), corners.end());
    }
    mesh->SetVertices(vertices);
    // Each quad has two triangles and shares no vertex with another. That separates the head from
    // the brim, though both follow bone 0.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11});
    Mesh::Skin skin;
    // With identity bind poses, a vertex moves by exactly what its bone does, so the expected
    // places can be read off the bones' positions.
    skin.bindPoses = {Mat4(1.0f), Mat4(1.0f)};
    for (int v = 0; v < 12; ++v)
        skin.weights.push_back({{static_cast<std::uint16_t>(v < 8 ? 0 : 1), 0, 0, 0}, {1, 0, 0, 0}});
    mesh->SetSkin(skin);
    ASSERT_EQ(mesh->bonePieceBounds().size(), 3u);

    const auto body = Object::Create("body");
    const auto head = Object::Create("head"), trunk = Object::Create("trunk");
    // The body piece spans x from -1 to 1, so this bone carries it to x from 9 to 11.
    trunk->set_position({10, 0, 0});
    const auto renderer = body->Add<SkinnedMeshRenderer>();
    renderer->sharedMesh = mesh;
    renderer->bones = {head, trunk};
    std::vector<Bounds> parts;
    renderer->PartBounds(parts);
    ASSERT_EQ(parts.size(), 3u);
    const Bounds whole = renderer->bounds();
    for (const Bounds& part : parts) {
        EXPECT_TRUE(whole.Contains(part.min()) && whole.Contains(part.max()));
    }
    // Under the brim, beside the head, lies no part, though the box round the bone holds that spot.
    const Vec3 besideTheHead(2.5f, 1, 0);
    // Bone 0's box joins head and brim, spanning x from -3 to 3 and y from 0 to 2.5, and so takes
    // in this spot; the head alone reaches only to x = 1.
    EXPECT_TRUE(mesh->boneBounds().at(0).Contains(besideTheHead));
    EXPECT_FALSE(std::ranges::any_of(parts, [&](const Bounds& part) { return part.Contains(besideTheHead); }));
    // The body's piece stands where its bone has moved it.
    EXPECT_TRUE(std::ranges::any_of(parts, [](const Bounds& part) { return part.Contains({10, -2, 0}); }));
    // Nothing may remain at the place where the body stood before its bone moved.
    EXPECT_FALSE(std::ranges::any_of(parts, [](const Bounds& part) { return part.Contains({0, -2, 0}); }));
}

}  // namespace
}  // namespace engine
