#pragma once

#include <optional>
#include <string>

#include "engine/gui/gui.hpp"
#include "online/present/campaign_item.hpp"
#include "online/present/campaign_wrapper.hpp"

namespace kx {

/// Works the campaign client by hand: fetches the campaign list, a distribution campaign's code, or checks a typed
/// code of an authentication campaign, and shows the state, the error and the result. Its client is a campaign
/// client on the same object, given a plug-in object for the services' campaign host; the desktop has none, so each
/// request then fails with error 6. No control leads on from a checked code to saving it, so the saving steps run
/// only when a test sets the state.
class CampaignTest : public engine::gui::Drawer {
public:
    enum class State {
        STATE_INIT = 0,
        STATE_GET_CAMPAIGN = 1,
        STATE_WAIT_CAMPAIGN = 2,
        STATE_SELECT_CAMPAIGN = 3,
        STATE_GET_DISTCODE = 4,
        STATE_WAIT_DISTCODE = 5,
        STATE_CONFIRM_AUTHCODE = 6,
        STATE_START_AUTHCODE = 7,
        STATE_WAIT_AUTHCODE = 8,
        STATE_GET_AUTHRESULT = 9,
        STATE_START_SYSTEM_SAVE = 10,
        STATE_SELECT_SAVEDATA = 11,
        STATE_START_SAVE = 12,
        STATE_FINISH_SAVE = 13,
        STATE_ERROR = 14,
    };
    static const char* StateName(State state);

    static void Describe(engine::Class<CampaignTest>& c);

    State state = State::STATE_INIT;
    std::string campaignCode;
    std::string authResult;
    int selectCampaign = -1;
    int saveSlot = 0;
    Campaign_Error errorCode = Campaign_Error::CAMPAIGN_ERROR_NONE;
    std::optional<CampaignInfo> campaignInfo;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnGui() override;

    void Fail();
    const CampaignInfoData* Selected() const;
    std::string CampaignText(const CampaignInfoData& campaign) const;

    engine::Link<CCampaignWrapper> mClient;
    CCampaignItem mCampaignItem;
};

}  // namespace kx
