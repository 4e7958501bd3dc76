#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "online/present/zolt_market_ex.hpp"

namespace kx::test {

/// The campaign plug-in in the test's own process. Each request ends once its end query has been asked `frames`
/// times; `error` is what it then reports. A code check answers the item text that `presents` holds for the code, or
/// error 15 for a code it lacks. Its state is shared, so that a test keeps a handle while a client owns the plug-in.
struct FakeCampaignState {
    int frames = 2;
    int error = 0;
    std::vector<ZOLTCampaign> campaigns;
    std::map<std::string, std::vector<ZOLTDistCode>> handedOut;  // by campaign id
    std::map<std::string, std::string> presents;                 // item texts by code
    std::map<std::string, int> calls;
};

class FakeZOLTMarketEx : public ZOLTMarketEx {
public:
    explicit FakeZOLTMarketEx(std::shared_ptr<FakeCampaignState> state) : m_state(std::move(state)) {}

    std::optional<std::string> GetLibVersion() override { return "fake-1"; }
    bool StartGetCampaignInfo() override { return Start("StartGetCampaignInfo"); }
    bool IsEndGetCampaignInfo() override { return Ended(); }
    std::optional<std::vector<ZOLTCampaign>> GetCampaignInfo() override;
    bool StartGetCampaignDistCode(std::string campaignId) override;
    bool IsEndGetCampaignDistCode() override { return Ended(); }
    std::optional<std::vector<ZOLTDistCode>> GetCampaignDistCode() override;
    bool StartAuthCode(std::string campaignId, std::string code) override;
    bool IsEndAuthCode() override { return Ended(); }
    std::optional<std::vector<ZOLTAuthCode>> GetAuthCode() override;
    std::int32_t GetError() override { return m_error; }

private:
    bool Start(const std::string& name);
    bool Ended() { return --m_left <= 0; }

    std::shared_ptr<FakeCampaignState> m_state;
    int m_left = 0;
    int m_error = 0;
    std::string m_campaignId;
    std::string m_code;
};

}  // namespace kx::test
