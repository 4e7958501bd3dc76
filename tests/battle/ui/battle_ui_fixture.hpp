#pragma once

#include "support/party_fixture.hpp"
#include "ui/message_fixture.hpp"

namespace kx::test {

/// The booted game with the message window in a root of its own, and the party of tests/content/party, as the
/// battle's screens find them.
class BattleUiTest : public testing::Test, private ScreenSize {
protected:
    explicit BattleUiTest(int width = engine::screen::kDefaultWidth, int height = engine::screen::kDefaultHeight)
        : ScreenSize(width, height) {
        kx_menu::KXCommandLoad(nullptr, 0, 0, 0);
        EXPECT_TRUE(game.Finish(App::LoadResidentUI()));
        engine::Object::Create(std::string(MessageWindowManager::ROOT_NAME))->layer = engine::LayerByName("GUI");
        EXPECT_TRUE(game.StepUntil([] { return MessageWindowManager::IsMessageWindowUsable(); }));
        MessageWindowManager::Instance()->MoveWindowOnHierarchy();

        LoadPartyTables();
        root.Initialize();
        for (int cid = 0; cid < kCharaCount; ++cid) user_param::PlayerLevelUp(cid, 6);
        party.JoinPartyChara(1);
    }

    MessageWindowControl& control() { return *MessageWindowUtility::Control(); }
    MessageWindow& window() { return *control().WindowControl(); }
    /// From the layout to the test's pixels.
    static Vec2 At(float x, float y) { return {320.0f + x, 480.0f - y}; }

    TestGame game{"message", "party"};
    CKxSaveData& root = kx_main::SaveData();
    CUserData& party = root.UserData;
};

}  // namespace kx::test
