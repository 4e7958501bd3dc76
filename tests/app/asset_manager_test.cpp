/*
 * Drives the asset manager of a booted test game one step at a time and reads its state between
 * steps. The fixture waits out the loads of the boot, so whatever loads afterwards was asked for
 * by the test. Accessors fill in over later steps and hold their bundle until they are disposed
 * of.
 */
#include "app/asset/asset_manager.hpp"

#include "app/app.hpp"
#include "app/asset/asset_bundle_setting_analyzer.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "support/errors.hpp"
#include "support/test_engine.hpp"
#include "support/test_game.hpp"

namespace kx {
namespace {

class Assets : public testing::Test {
protected:
    Assets() {
        game.StepUntil([&] { return !manager.isLoading; });
    }

    Ref<AssetAccessor> Crate(int no) { return manager.GetAssetAccessor(fmt::format("props/crate{}.chr", no)); }

    test::TestGame game{"shell"};
    AssetManager& manager = App::assetManager();
};

TEST_F(Assets, FourLoadAtATimeInTheOrderAsked) {
    std::vector<Ref<AssetAccessor>> crates;
    for (int no = 0; no < 5; ++no) crates.push_back(Crate(no));
    // One row a step, one digit a crate: nothing is in after the first step, the first four are
    // after the second, and the fifth follows one step later.
    for (const std::string_view expected : {"00000", "11110", "11111"}) {
        EXPECT_TRUE(manager.isLoading);
        game.Step();
        std::string loaded;
        for (const auto& crate : crates) loaded += crate->isLoaded() ? '1' : '0';
        EXPECT_EQ(loaded, expected);
    }
    EXPECT_FALSE(manager.isLoading);
}

TEST_F(Assets, AnEmptyNameIsNoBundle) {
    EXPECT_FALSE(manager.LoadDataAsync(""));
    EXPECT_FALSE(manager.IsAssetExist(""));
    game.Step(2);
    EXPECT_FALSE(manager.isLoading);
}

TEST_F(Assets, OnlyTheLastReleaseDestroys) {
    // Folder, case and extension differ, yet both names lead to the same crate, so it has two
    // holders.
    const auto first = Crate(0), second = manager.GetAssetAccessor("elsewhere/CRATE0.stage3d");
    game.Step(2);
    const auto original = second->getMainObject();
    first->Dispose();
    // A second release by the same holder must not count as the other one's.
    first->Dispose();
    EXPECT_TRUE(original);
    second->Dispose();
    EXPECT_FALSE(original);
    EXPECT_FALSE(manager.GetAsset("crate0.stage3d"));
}

TEST_F(Assets, RemovingAGroupAlsoStopsItsDownloads) {
    manager.PushGroup(AssetGroup::MapJump);
    const auto held = Crate(0), door = manager.LoadDataAsync("event/door.pak", true);
    const auto downloading = manager.LoadDataAsync("props/crate1.chr", true);
    game.Step();
    const auto queued = manager.LoadDataAsync("props/crate2.chr", true);
    manager.RemoveAsset(AssetGroup::MapJump, 0);
    game.Step(3);
    EXPECT_TRUE(held->isLoaded() && door->isLoaded());
    EXPECT_FALSE(downloading->isLoaded() || queued->isLoaded());
    // A stopped request ends as done but not loaded, so whoever waits on isDone is not left
    // hanging.
    EXPECT_TRUE(downloading->isDone() && queued->isDone());
    manager.PopGroup();
}

TEST_F(Assets, APacksListIsAwaitedAndLockedEvenWhenABundleIsMissing) {
    ASSERT_FALSE(file::LoadFile2("chara/porter.chr").isNull());
    // Let go while the pack is still being read: the crate stays through the read and goes one
    // step after it, whereas crate1, which only the list asks for, remains.
    Crate(0)->Dispose();
    EXPECT_TRUE(file::ReadBGSync());
    EXPECT_TRUE(game.StepUntil([] { return !file::ReadBGSync(); }, 2));
    EXPECT_THAT(test::TakeErrorText(), testing::ContainsRegex("chara/porter.chr.setting: .*props/lost.stage3d"))
        << "the list is at fault";

    EXPECT_TRUE(manager.GetAsset("crate0.stage3d")->isLoaded()) << "the release was stocked";
    game.Step();
    EXPECT_FALSE(manager.GetAsset("crate0.stage3d"));
    EXPECT_TRUE(manager.GetAsset("crate1.stage3d")->isLoaded());
}

// A pack's setting list is split into a line a bundle: one far larger than any list is refused unread, by name, and the
// pack is loaded as one without a list.
TEST(SettingList, AListFarLargerThanAnyIsRefusedByName) {
    test::TestEngine engine;
    // 64 << 10 is 65,536, and the one newline more makes 65,537, the smallest size that is
    // refused.
    engine.WriteFile("chara/heavy.chr.setting", std::string(64 << 10, '\n') + "\n");
    EXPECT_FALSE(App::assetAnalyzer().LoadAsync(file::GetDevFullPath("chara/heavy.chr"), false));
    EXPECT_THAT(test::TakeErrorText(),
                testing::HasSubstr("heavy.chr.setting: it holds 65537 bytes, more than the 65536"));
    EXPECT_FALSE(App::assetAnalyzer().IsLoadBusy());
}

}  // namespace
}  // namespace kx
