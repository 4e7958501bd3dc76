/*
 * Drives the campaign screen through its own buttons, with the market plug-in replaced by a stub
 * that answers at once. The fixture installs the stub's factory, creates the screen and lets two
 * frames pass; each tap is followed by two more before anything is checked. The tests then read
 * the screen's state, code and result directly, and the stub keeps its latest authentication
 * request in a static for them to compare.
 */
#include "debug/scenes/campaign_test.hpp"

#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "online/present/zolt_market_ex.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

using State = CampaignTest::State;

/// A plug-in that answers at once: one distribution and one authentication campaign, no handed-out code, and the item
/// text "item=5,num=2" for any code.
class OneOfEach : public ZOLTMarketEx {
public:
    std::optional<std::string> GetLibVersion() override { return "1.2"; }
    bool StartGetCampaignInfo() override { return true; }
    bool IsEndGetCampaignInfo() override { return true; }
    std::optional<std::vector<ZOLTCampaign>> GetCampaignInfo() override {
        return std::vector<ZOLTCampaign>{{.campaignId = "AB12", .campaignName = "Lantern", .campaignType = 1},
                                         {.campaignId = "CD34", .campaignName = "Bell", .campaignType = 0}};
    }
    bool StartGetCampaignDistCode(std::string) override { return true; }
    bool IsEndGetCampaignDistCode() override { return true; }
    std::optional<std::vector<ZOLTDistCode>> GetCampaignDistCode() override { return std::nullopt; }
    bool StartAuthCode(std::string id, std::string code) override {
        // Joins both arguments so that one comparison covers them: id "CD34" with code "1.2" gives
        // "CD34:1.2".
        asked = id + ":" + code;
        return true;
    }
    bool IsEndAuthCode() override { return true; }
    std::optional<std::vector<ZOLTAuthCode>> GetAuthCode() override {
        return std::vector<ZOLTAuthCode>{{.restype = 1, .status = 0, .returnInfo1 = "item=5,num=2"}};
    }
    std::int32_t GetError() override { return 0; }

    // Static because the factory hands the stub over and the tests hold no pointer to it. The
    // value outlives each stub, so a test that expects no request must clear it first.
    static inline std::string asked;
};

class Campaigns : public testing::Test {
protected:
    explicit Campaigns(bool plugin = true) {
        // Installed before the screen is created, so that its first frames already find the
        // plug-in.
        if (plugin) SetZOLTMarketExFactory([](std::string_view) { return std::make_unique<OneOfEach>(); });
        engine::RegisterClass<CampaignTest>("CampaignTest");
        screen = engine::Object::Create("Campaign")->Add<CampaignTest>();
        test.Step(2);
    }
    ~Campaigns() override {
        screen->object().DestroyNow();
        // The factory is global and would outlast the fixture, so it is emptied here, once the
        // screen that uses it is gone.
        SetZOLTMarketExFactory({});
    }
    void Tap(std::string_view button) {
        test.TapOn(fmt::format("gui:{}", button));
        test.Step(2);
    }

    test::TestEngine test;
    engine::Link<CampaignTest> screen;
};

TEST_F(Campaigns, AFailedCodeFetchShowsItInTheCodeAndGoesBackToTheList) {
    EXPECT_EQ(screen->campaignCode, "1.2") << "the plug-in's version stands in the code at first";
    Tap("Get Campaign Info");
    ASSERT_EQ(screen->state, State::STATE_SELECT_CAMPAIGN);
    // The button is found by its whole text, line break included. The stub's fetch starts and ends
    // well but yields no list, so the failure appears at the last step.
    Tap("Campaign AB12 : Lantern\n");
    EXPECT_EQ(screen->campaignCode, "Dist code error");
    EXPECT_EQ(screen->state, State::STATE_SELECT_CAMPAIGN);
}

TEST_F(Campaigns, ACodeIsCheckedForTheChosenCampaignOrCancelledWithoutARequest) {
    Tap("Get Campaign Info");
    Tap("Campaign CD34 : Bell\n");
    ASSERT_EQ(screen->state, State::STATE_CONFIRM_AUTHCODE);
    OneOfEach::asked.clear();
    Tap("Cancel");
    EXPECT_EQ(screen->state, State::STATE_SELECT_CAMPAIGN);
    EXPECT_EQ(OneOfEach::asked, "");

    Tap("Campaign CD34 : Bell\n");
    Tap("StartAuthCode");
    EXPECT_EQ(screen->state, State::STATE_GET_AUTHRESULT);
    // The code sent is still the version text "1.2", since no fetched or typed code has replaced
    // it.
    EXPECT_EQ(OneOfEach::asked, "CD34:1.2");
    EXPECT_EQ(screen->authResult, "item=5,num=2");
}

class NoPlugin : public Campaigns {
protected:
    // The base still creates the screen, but leaves the factory unset.
    NoPlugin() : Campaigns(false) {}
};

TEST_F(NoPlugin, EveryRequestFailsWithErrorSixByName) {
    Tap("Get Campaign Info");
    EXPECT_EQ(screen->state, State::STATE_ERROR);
    EXPECT_EQ(screen->errorCode, Campaign_Error::CAMPAIGN_ERROR_MEMORY_SHORTAGE);
    EXPECT_EQ(CampaignTest::StateName(screen->state), std::string("STATE_ERROR"));
}

}  // namespace
}  // namespace kx
