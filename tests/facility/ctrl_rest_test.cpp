/*
 * Runs nights at the inn through CtrlRest and reads what they leave in the save data and in the
 * command menu's arguments. Init sets a night up, and Update is then called once a frame until it
 * returns true. The fixture prepares the message window and the party, and Night does the
 * stepping. One controller serves both nights, so the second starts from the gold that the first
 * left.
 */
#include "facility/ctrl_rest.hpp"
#include "support/party_fixture.hpp"
#include "ui/framework/widget_fades.hpp"
#include "ui/message_fixture.hpp"

namespace kx::test {
namespace {

/// The message window of the message tests over the party of the party tests.
class InnNight : public testing::Test {
protected:
    InnNight() {
        kx_menu::KXCommandLoad(nullptr, 0, 0, 0);
        EXPECT_TRUE(game.Finish(App::LoadResidentUI()));
        engine::Object::Create(std::string(MessageWindowManager::ROOT_NAME))->layer = engine::LayerByName("GUI");
        EXPECT_TRUE(game.StepUntil([] { return MessageWindowManager::IsMessageWindowUsable(); }));
        MessageWindowManager::Instance()->MoveWindowOnHierarchy();
        TalkMsgManager::Init(TalkMsgManager::PlaceID::Shop);
        LoadPartyTables();
        party.Initialize();
        for (int cid = 0; cid < kCharaCount; ++cid) user_param::PlayerLevelUp(cid, 2);
    }

    /// Steps the night until it has ended, tapping the message away.
    bool Night(CtrlRest& rest) {
        for (int frame = 0; frame < 200; ++frame) {
            // Update is asked before the game steps, so no frame runs between the night's end and
            // the checks that follow.
            if (rest.Update()) return true;
            // The one tap comes on the sixth pass; a night still waiting after it runs out the 200
            // passes and returns false.
            if (frame == 5) game.Tap({320.0f, 480.0f});
            game.Step();
        }
        return false;
    }

    // Declared before party, so the game is built before the save data is referred to.
    TestGame game{"message", "party"};
    CUserData& party = kx_main::SaveData().UserData;
};

TEST_F(InnNight, AStayTakesThePriceHealsTheLivingAndTellsTheCommand) {
    party.set_Money(30);
    party.ParamData[0].HP.now = 1;
    party.ParamData[0].MP.now = 0;
    party.ParamData[2].HP.now = 0;  // dead: stays so
    CtrlRest rest;
    rest.Init(eInnMode::Stay, 24);
    EXPECT_FALSE(rest.Update());
    EXPECT_TRUE(rest.CanOpenQuitDialog()) << "while the message waits";
    EXPECT_EQ(party.Money(), 30) << "nothing is taken before the message is read";
    ASSERT_TRUE(Night(rest));
    EXPECT_FALSE(rest.CanOpenQuitDialog());
    EXPECT_EQ(party.Money(), 6);
    EXPECT_EQ(party.GetHpNowEasy(0), party.GetHpMax(0));
    EXPECT_EQ(party.GetMp(0), party.GetMpMax(0));
    EXPECT_EQ(party.GetHpNowEasy(2), 0);
    EXPECT_EQ(kx_menu::GetCmdArgInfo().endact, KX_CMDENDACT_INN);
    EXPECT_EQ(kx_menu::GetCmdArgInfo().endvol[0], 0);
    EXPECT_FALSE(FadeBrightness::IsFading()) << "bright again at once";

    // The price of 0 leaves the 6 gold of the stay (30 - 24) alone, and endvol[0] going from 0 to
    // 1 shows that this night wrote its own result.
    rest.Init(eInnMode::Rest, 0);
    ASSERT_TRUE(Night(rest));
    EXPECT_EQ(kx_menu::GetCmdArgInfo().endvol[0], 1) << "a rest";
    EXPECT_EQ(party.Money(), 6);
}

}  // namespace
}  // namespace kx::test
