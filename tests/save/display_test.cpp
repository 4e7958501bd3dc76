/*
 * Checks that item icons each have a picture of their own and that the save reminder lands in its
 * corner. The icon test depends on its order: tables and scene, then a load spread over frames,
 * then creation, and only then lookups. The reminder test draws after the camera's render and
 * copies the pixels there, so its checks work on that copy.
 */
#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "save/itemicon.hpp"
#include "save/urge_saving.hpp"
#include "support/party_fixture.hpp"

namespace kx::test {
namespace {

TEST(ItemIcons, EveryItemOfTheSampleHasAPictureOfItsOwn) {
    TestEngine test{"ux_resources"};
    LoadPartyTables();
    test.LoadScene("Resources");
    itemicon::LoadItemIconPrefab();
    for (int frame = 0; frame < 30 && !itemicon::IsLoadItemIconPrefab(); ++frame) {
        App::assetManager().Update();
        test.Step();
    }
    itemicon::CreateItemIconPrefab();
    EXPECT_EQ(itemicon::GetIconSpriteName(261), "_261_yakusou");

    std::set<std::pair<float, float>> corners;
    float left, bottom, right, top;
    for (int index = 0; index < itemdata::GetItemListNum(); ++index) {
        const int item_no = itemdata::GetItemListInfoIndex(index)->unique_no;
        const auto texture = itemicon::GetItemIconTexXYWH(item_no, left, bottom, right, top);
        ASSERT_TRUE(texture) << item_no;
        EXPECT_NEAR((right - left) * texture->width(), 64.0f, 0.1f) << item_no;
        EXPECT_NEAR((top - bottom) * texture->height(), 64.0f, 0.1f) << item_no;
        // Rectangles come as fractions of the texture. Two items sharing a lower-left corner would
        // make the second insert report false.
        EXPECT_TRUE(corners.insert({left, bottom}).second) << item_no;
    }
    itemicon::DestroyItemIcon();
    EXPECT_FALSE(itemicon::GetItemIconTexXYWH(261, left, bottom, right, top));
}

TEST(SaveReminder, IsDrawnInTheLowerLeftCornerAfterTwoHours) {
    TestEngine test;
    const auto camera = engine::Object::Create("Camera")->Add<engine::Camera>();
    engine::Image screen;
    camera->onPostRender += [&](engine::Camera& drawn) {
        UrgeSaving::Draw(drawn);
        screen = engine::graphics::ReadPixels();
    };
    UrgeSaving::Init();
    UrgeSaving::Load();
    UrgeSaving::SetCheckPointTime(-UrgeSaving::BEGIN_DISP_ELAPSE_TIME);
    test.Screenshot("save_reminder");

    // The picture is 420 by 56, with a margin of 24 and 26.
    const auto isLit = [&](int x, int y) { return screen.At(x, y).b > 0; };
    // The picture covers x 24 to 443 and y 26 to 81. Lit points lie two pixels inside each edge,
    // as 441 does, and dark ones about two outside, as 446 does.
    EXPECT_TRUE(isLit(26, 54) && isLit(441, 54) && isLit(200, 28) && isLit(200, 79));
    EXPECT_FALSE(isLit(22, 54) || isLit(446, 54) || isLit(200, 24) || isLit(200, 84));
}

}  // namespace
}  // namespace kx::test
