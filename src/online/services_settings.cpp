/*
 * Loads service addresses, time bounds and page paths from a JSON file over the defaults of a
 * fresh `ServicesSettings`. Syntax errors do not throw, an absent group reads as an empty object,
 * and each `Take` leaves its target alone unless the value has the right type. One bad field
 * therefore costs only itself.
 */
#include "online/services_settings.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/errors.hpp"
#include "engine/host/files.hpp"

namespace kx {
namespace {

constexpr char kSettingsFile[] = "System/services.json";
// A few hundred bytes are written; a file far larger is no settings file, and is not read.
constexpr std::uint64_t kMostBytes = 64 << 10;

// An empty string in the file is still a string, so it replaces the default.
void Take(const nlohmann::json& group, const char* key, std::string& into) {
    if (const auto found = group.find(key); found != group.end() && found->is_string()) into = *found;
}

void Take(const nlohmann::json& group, const char* key, float& into) {
    if (const auto found = group.find(key); found != group.end() && found->is_number()) {
        const double seconds = found->get<double>();
        // Compared as a double, before narrowing, so that 1e300 is refused instead of being
        // converted outside float's range. 600 passes; 0 does not.
        if (seconds > 0.0 && seconds <= ServicesSettings::kLongestBound) into = static_cast<float>(seconds);
    }
}

const nlohmann::json& Group(const nlohmann::json& settings, const char* name) {
    // Static, because callers keep the returned reference after this call ends.
    static const nlohmann::json empty = nlohmann::json::object();
    const auto found = settings.find(name);
    return found != settings.end() && found->is_object() ? *found : empty;
}

}  // namespace

ServicesSettings LoadServicesSettings() {
    ServicesSettings settings;
    const auto text = engine::files::ReadText(kSettingsFile, kMostBytes);
    // With `false`, a syntax error yields a discarded value rather than an exception. That value
    // and the null used when no text was read both fail `is_object`, but only the first is
    // reported.
    const nlohmann::json json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!json.is_object()) {
        if (text) engine::ReportError(kSettingsFile, "it is not a JSON object");
        return settings;
    }
    const auto& cloud = Group(json, "cloud");
    Take(cloud, "address", settings.cloudAddress);
    Take(cloud, "client_id", settings.cloudClientId);
    Take(cloud, "connect_seconds", settings.connectSeconds);
    Take(cloud, "request_seconds", settings.requestSeconds);
    Take(cloud, "stall_seconds", settings.stallSeconds);
    Take(Group(json, "campaign"), "host", settings.campaignHost);
    const auto& pages = Group(json, "pages");
    Take(pages, "game_info", settings.gameInfoPage);
    Take(pages, "attention", settings.attentionPage);
    Take(pages, "store", settings.storePage);
    Take(pages, "privacy", settings.privacyPage);
    Take(Group(json, "portal"), "scheme", settings.portalScheme);
    return settings;
}

}  // namespace kx
