#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

/// A date as the campaign plug-in gives it: years since 1900, months 0 to 11.
struct ZOLTDate {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t date = 1;
    std::int32_t hours = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
};

/// One entry of the plug-in's campaign list.
struct ZOLTCampaign {
    std::string campaignId;
    std::string campaignName;
    std::int32_t status = 0;
    std::int32_t memberType = 0;
    std::int32_t campaignType = 0;
    ZOLTDate startDate;
    ZOLTDate endDate;
    std::string msg1;
    std::string msg2;
    std::string msg3;
};

/// One code that a distribution campaign handed out.
struct ZOLTDistCode {
    std::string returnCode;
    std::int32_t status = 0;
};

/// One entry of a code check's answer.
struct ZOLTAuthCode {
    std::int32_t restype = 0;
    std::int32_t status = 0;
    std::string returnInfo1;
};

/// The campaign plug-in: the app's own class that talks to the campaign server. Requests are polled: start one, ask
/// its end query once a frame until it is true, then fetch its list. A list is none where the plug-in gives a null
/// object. `GetError` is the campaign error code of the last request (0 for none).
class ZOLTMarketEx {
public:
    virtual ~ZOLTMarketEx() = default;

    virtual std::optional<std::string> GetLibVersion() = 0;

    virtual bool StartGetCampaignInfo() = 0;
    virtual bool IsEndGetCampaignInfo() = 0;
    virtual std::optional<std::vector<ZOLTCampaign>> GetCampaignInfo() = 0;

    virtual bool StartGetCampaignDistCode(std::string campaignId) = 0;
    virtual bool IsEndGetCampaignDistCode() = 0;
    virtual std::optional<std::vector<ZOLTDistCode>> GetCampaignDistCode() = 0;

    virtual bool StartAuthCode(std::string campaignId, std::string code) = 0;
    virtual bool IsEndAuthCode() = 0;
    virtual std::optional<std::vector<ZOLTAuthCode>> GetAuthCode() = 0;

    virtual std::int32_t GetError() = 0;
};

/// Makes a plug-in object for the campaign server at `host`. The desktop has no plug-in, so without a factory that a
/// test sets this gives null, and every request of a client then reports error 6.
using ZOLTMarketExFactory = std::function<std::unique_ptr<ZOLTMarketEx>(std::string_view host)>;
void SetZOLTMarketExFactory(ZOLTMarketExFactory factory);
std::unique_ptr<ZOLTMarketEx> CreateZOLTMarketEx(std::string_view host);

}  // namespace kx
