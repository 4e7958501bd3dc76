#pragma once

#include <string>

namespace kx {

/// The outside services and pages of the build, from "System/services.json". Missing or wrong fields keep these
/// defaults, which reach no service: the drive's address is empty, and the pages are those shipped with the game.
struct ServicesSettings {
    /// No request's bound is longer, whatever the file says.
    static constexpr float kLongestBound = 600.0f;

    std::string cloudAddress;
    std::string cloudClientId;
    float connectSeconds = 5.0f;
    float requestSeconds = 30.0f;
    float stallSeconds = 10.0f;
    std::string campaignHost;
    std::string gameInfoPage = "web/game_info.html";
    std::string attentionPage = "web/cautions.html";
    std::string storePage = "web/hollowbell.html";
    std::string privacyPage = "web/privacy.html";
    std::string portalScheme;
};

/// Read afresh at each call, so that a test's overlay takes effect. A file that is not a JSON object is reported, with
/// its name, and gives the defaults; a bound outside 0 to `kLongestBound` seconds keeps its default.
ServicesSettings LoadServicesSettings();

}  // namespace kx
