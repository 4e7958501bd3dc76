/*
 * Turns the ZOLTMarketEx plugin into three requests: the campaign list, the codes handed out and
 * the check of a code. Each is started, polled until it has ended, and then read by a getter that
 * copies the plugin's entries into the game's own types. A getter gives nullopt while its request
 * runs, on an error and for an empty list, and the caller then asks GetError. That error belongs
 * to no particular request, so read it before starting another.
 */
#include "online/present/campaign_wrapper.hpp"

#include <array>

namespace kx {
namespace {

// Indexed by the value of Campaign_Error, so the order must match the enum. The length also sets
// the range of codes that GetError accepts.
constexpr std::array<const char*, 20> kErrorNames = {
    "CAMPAIGN_ERROR_NONE",
    "CAMPAIGN_ERROR_SERVER_MAINTENACNCE",
    "CAMPAIGN_ERROR_NETWORK",
    "CAMPAIGN_ERROR_PARAMETER",
    "CAMPAIGN_ERROR_SERVER_VERIFICATION",
    "CAMPAIGN_ERROR_DOWNLOAD_CANCEL",
    "CAMPAIGN_ERROR_MEMORY_SHORTAGE",
    "CAMPAIGN_ERROR_DIST_ENDED",
    "CAMPAIGN_ERROR_DIST_UNEXIST",
    "CAMPAIGN_ERROR_DIST_NG_MEMBER_ONLY",
    "CAMPAIGN_ERROR_DIST_NG_REACHEDMAX",
    "CAMPAIGN_ERROR_DIST_NG",
    "CAMPAIGN_ERROR_AUTH_UNMATCH",
    "CAMPAIGN_ERROR_AUTH_USED",
    "CAMPAIGN_ERROR_AUTH_ENDED",
    "CAMPAIGN_ERROR_AUTH_UNEXIST",
    "CAMPAIGN_ERROR_AUTH_NG_MEMBER_ONLY",
    "CAMPAIGN_ERROR_AUTH_NG",
    "CAMPAIGN_ERROR_SAVEDATA_FAIL",
    "CAMPAIGN_ERROR_OTHER",
};

// The plugin counts years from 1900 and months from 0: year 124 and month 0 become 2024 and 1.
CampaignDateTime FromPlugin(const ZOLTDate& date) {
    return {date.year + 1900, date.month + 1, date.date, date.hours, date.minutes, date.seconds};
}

}  // namespace

const char* CampaignErrorName(Campaign_Error error) {
    // The unsigned cast turns a negative value into a huge one, so a single comparison covers both
    // ends of the table.
    const auto index = static_cast<std::size_t>(error);
    return index < kErrorNames.size() ? kErrorNames[index] : kErrorNames.back();
}

void CCampaignWrapper::Describe(engine::Class<CCampaignWrapper>&) {}

void CCampaignWrapper::Init() {}

// Takes ownership; a plugin set earlier is destroyed.
void CCampaignWrapper::SetPlugin(std::unique_ptr<ZOLTMarketEx> plugin) { mZOLTMarketEx = std::move(plugin); }

std::optional<std::string> CCampaignWrapper::GetLibVersion() {
    return mZOLTMarketEx ? mZOLTMarketEx->GetLibVersion() : std::nullopt;
}

bool CCampaignWrapper::StartGetCampaignInfo() { return mZOLTMarketEx && mZOLTMarketEx->StartGetCampaignInfo(); }

// Without a plugin a request counts as ended, so a polling caller is not left waiting. The getter
// then gives nullopt and GetError a memory shortage.
bool CCampaignWrapper::IsEndGetCampaignInfo() { return !mZOLTMarketEx || mZOLTMarketEx->IsEndGetCampaignInfo(); }

std::optional<CampaignInfo> CCampaignWrapper::GetCampaignInfo() {
    if (!mZOLTMarketEx || !IsEndGetCampaignInfo() || GetError() != Campaign_Error::CAMPAIGN_ERROR_NONE) {
        return std::nullopt;
    }
    const auto list = mZOLTMarketEx->GetCampaignInfo();
    // A missing or empty list gives nullopt although GetError still says CAMPAIGN_ERROR_NONE, so
    // callers must be ready for that value on their error path.
    if (!list || list->empty()) return std::nullopt;
    CampaignInfo info;
    info.num = static_cast<std::int32_t>(list->size());
    for (const ZOLTCampaign& entry : *list) {
        info.info.push_back({entry.campaignId, entry.campaignName, entry.status, entry.memberType, entry.campaignType,
                             FromPlugin(entry.startDate), FromPlugin(entry.endDate), entry.msg1, entry.msg2,
                             entry.msg3});
    }
    return info;
}

bool CCampaignWrapper::StartDistCode(std::string campaignID) {
    return mZOLTMarketEx && mZOLTMarketEx->StartGetCampaignDistCode(std::move(campaignID));
}

bool CCampaignWrapper::IsEndDistCode() { return !mZOLTMarketEx || mZOLTMarketEx->IsEndGetCampaignDistCode(); }

std::optional<CampaignDistCode> CCampaignWrapper::GetDistCode() {
    if (!mZOLTMarketEx || !IsEndDistCode() || GetError() != Campaign_Error::CAMPAIGN_ERROR_NONE) return std::nullopt;
    const auto list = mZOLTMarketEx->GetCampaignDistCode();
    if (!list || list->empty()) return std::nullopt;
    CampaignDistCode codes;
    codes.num = static_cast<std::int32_t>(list->size());
    for (const ZOLTDistCode& entry : *list) codes.data.push_back({entry.returnCode, entry.status});
    return codes;
}

bool CCampaignWrapper::StartAuthCode(std::string campaignID, std::string campaignCode) {
    return mZOLTMarketEx && mZOLTMarketEx->StartAuthCode(std::move(campaignID), std::move(campaignCode));
}

bool CCampaignWrapper::IsEndAuthCode() { return !mZOLTMarketEx || mZOLTMarketEx->IsEndAuthCode(); }

std::optional<std::string> CCampaignWrapper::GetAuthCodeResult() {
    if (!mZOLTMarketEx || !IsEndAuthCode() || GetError() != Campaign_Error::CAMPAIGN_ERROR_NONE) return std::nullopt;
    const auto list = mZOLTMarketEx->GetAuthCode();
    if (!list || list->empty()) return std::nullopt;
    std::vector<CampaignAuthCodeData> entries;
    for (const ZOLTAuthCode& entry : *list) entries.push_back({entry.status, entry.restype, entry.returnInfo1});
    // Only the first entry's text is the result; any further entries are dropped.
    return entries.front().returnInfo;
}

Campaign_Error CCampaignWrapper::GetError() {
    if (!mZOLTMarketEx) return Campaign_Error::CAMPAIGN_ERROR_MEMORY_SHORTAGE;
    const std::int32_t code = mZOLTMarketEx->GetError();
    // A code outside the table, such as -1 or 20, becomes CAMPAIGN_ERROR_OTHER, so the result
    // always has a name in kErrorNames.
    return code >= 0 && code < static_cast<std::int32_t>(kErrorNames.size()) ? Campaign_Error{code}
                                                                             : Campaign_Error::CAMPAIGN_ERROR_OTHER;
}

// From here on the object acts as if no plugin had been set: starts return false and polls report
// the end at once.
void CCampaignWrapper::Term() { mZOLTMarketEx.reset(); }

}  // namespace kx
