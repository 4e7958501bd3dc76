/*
 * Answers campaign requests from a state shared with the test, counting each start by name. A
 * start call arms the countdown and the error, the end queries run the countdown down, and the
 * getters then read the shared state.
 */
#include "support/fake_zolt_market_ex.hpp"

namespace kx::test {

// Frames and error are copied here, so a change to the state during a request counts only from the
// next start. With frames at 2, the first end query says no and the second yes.
bool FakeZOLTMarketEx::Start(const std::string& name) {
    ++m_state->calls[name];
    m_left = m_state->frames;
    m_error = m_state->error;
    return true;
}

std::optional<std::vector<ZOLTCampaign>> FakeZOLTMarketEx::GetCampaignInfo() {
    if (m_error != 0) return std::nullopt;
    return m_state->campaigns;
}

bool FakeZOLTMarketEx::StartGetCampaignDistCode(std::string campaignId) {
    m_campaignId = std::move(campaignId);
    return Start("StartGetCampaignDistCode");
}

std::optional<std::vector<ZOLTDistCode>> FakeZOLTMarketEx::GetCampaignDistCode() {
    // An unknown campaign gives no list, though GetError still reports 0.
    const auto found = m_state->handedOut.find(m_campaignId);
    if (m_error != 0 || found == m_state->handedOut.end()) return std::nullopt;
    return found->second;
}

bool FakeZOLTMarketEx::StartAuthCode(std::string campaignId, std::string code) {
    m_campaignId = std::move(campaignId);
    m_code = std::move(code);
    const bool started = Start("StartAuthCode");
    // Must follow Start, which overwrites m_error; an error set by the test wins over 15.
    if (m_error == 0 && !m_state->presents.contains(m_code)) m_error = 15;  // no such code
    return started;
}

std::optional<std::vector<ZOLTAuthCode>> FakeZOLTMarketEx::GetAuthCode() {
    if (m_error != 0) return std::nullopt;
    return std::vector<ZOLTAuthCode>{{0, 0, m_state->presents.at(m_code)}};
}

}  // namespace kx::test
