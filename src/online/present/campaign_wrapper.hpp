#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/class.hpp"
#include "engine/scene/component.hpp"
#include "online/present/zolt_market_ex.hpp"

namespace kx {

enum class CampaignType { TYPE_AUTH = 0, TYPE_DIST = 1 };

enum class Campaign_Error {
    CAMPAIGN_ERROR_NONE = 0,
    CAMPAIGN_ERROR_SERVER_MAINTENACNCE = 1,
    CAMPAIGN_ERROR_NETWORK = 2,
    CAMPAIGN_ERROR_PARAMETER = 3,
    CAMPAIGN_ERROR_SERVER_VERIFICATION = 4,
    CAMPAIGN_ERROR_DOWNLOAD_CANCEL = 5,
    CAMPAIGN_ERROR_MEMORY_SHORTAGE = 6,
    CAMPAIGN_ERROR_DIST_ENDED = 7,
    CAMPAIGN_ERROR_DIST_UNEXIST = 8,
    CAMPAIGN_ERROR_DIST_NG_MEMBER_ONLY = 9,
    CAMPAIGN_ERROR_DIST_NG_REACHEDMAX = 10,
    CAMPAIGN_ERROR_DIST_NG = 11,
    CAMPAIGN_ERROR_AUTH_UNMATCH = 12,
    CAMPAIGN_ERROR_AUTH_USED = 13,
    CAMPAIGN_ERROR_AUTH_ENDED = 14,
    CAMPAIGN_ERROR_AUTH_UNEXIST = 15,
    CAMPAIGN_ERROR_AUTH_NG_MEMBER_ONLY = 16,
    CAMPAIGN_ERROR_AUTH_NG = 17,
    CAMPAIGN_ERROR_SAVEDATA_FAIL = 18,
    CAMPAIGN_ERROR_OTHER = 19,
};

/// The enumeration name of an error, "CAMPAIGN_ERROR_OTHER" for a value outside the table.
const char* CampaignErrorName(Campaign_Error error);

/// A date to the second, with the year in full and the month 1 to 12.
struct CampaignDateTime {
    std::int32_t year = 1900;
    std::int32_t month = 1;
    std::int32_t day = 1;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;
};

struct CampaignInfoData {
    std::string campaignId;  // the first four characters of its codes
    std::string campaignName;
    std::int32_t status = 0;
    std::int32_t memberType = 0;
    std::int32_t campaignType = 0;  // a CampaignType
    CampaignDateTime startDate;
    CampaignDateTime endDate;
    std::string msg1;
    std::string msg2;
    std::string msg3;
};

struct CampaignInfo {
    std::int32_t num = 0;
    std::vector<CampaignInfoData> info;
};

struct CampaignDistCodeData {
    std::string distCode;
    std::int32_t status = 0;
};

struct CampaignDistCode {
    std::int32_t num = 0;
    std::vector<CampaignDistCodeData> data;
};

struct CampaignAuthCodeData {
    std::int32_t result = 0;
    std::int32_t restype = 0;
    std::string returnInfo;
};

/// The client of the campaign service, over the plug-in object. Without one (the game's own `Init` makes none),
/// every request reports not started, ended, no result and error 6.
class CCampaignWrapper : public engine::Component {
public:
    static void Describe(engine::Class<CCampaignWrapper>& c);

    /// Looks for the plug-in object; the game has none, so it makes none.
    virtual void Init();
    /// Gives the client a plug-in object (null takes it away). The test screen's copy makes one through
    /// `CreateZOLTMarketEx`.
    void SetPlugin(std::unique_ptr<ZOLTMarketEx> plugin);
    bool HasPlugin() const { return mZOLTMarketEx != nullptr; }

    std::optional<std::string> GetLibVersion();

    bool StartGetCampaignInfo();
    bool IsEndGetCampaignInfo();
    /// None before the request has ended, after an error, or for an empty list.
    std::optional<CampaignInfo> GetCampaignInfo();

    bool StartDistCode(std::string campaignID);
    bool IsEndDistCode();
    std::optional<CampaignDistCode> GetDistCode();

    bool StartAuthCode(std::string campaignID, std::string campaignCode);
    bool IsEndAuthCode();
    /// The first entry's item text.
    std::optional<std::string> GetAuthCodeResult();

    Campaign_Error GetError();
    std::string GetBreakSession() const { return {}; }
    void Term();

private:
    std::unique_ptr<ZOLTMarketEx> mZOLTMarketEx;
};

}  // namespace kx
