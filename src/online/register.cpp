/*
 * Ties five online classes to the names under which the engine registers them. Each string repeats
 * its class's identifier, and the compiler does not check that the two agree after a rename.
 */
#include "online/register.hpp"

#include "online/alphabet_input_window.hpp"
#include "online/bridge/kx_portal_utility.hpp"
#include "online/cloud/cloud_wrapper.hpp"
#include "online/communication_window.hpp"
#include "online/present/campaign_wrapper.hpp"

namespace kx {

void RegisterOnlineClasses() {
    engine::RegisterClass<CommunicationWindow>("CommunicationWindow");
    engine::RegisterClass<CloudWrapper>("CloudWrapper");
    engine::RegisterClass<CCampaignWrapper>("CCampaignWrapper");
    engine::RegisterClass<PrivacyPolicy>("PrivacyPolicy");
    engine::RegisterClass<AlphabetInputWindow>("AlphabetInputWindow");
}

}  // namespace kx
