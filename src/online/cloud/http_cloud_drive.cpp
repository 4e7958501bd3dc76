/*
 * Talks to a cloud drive over HTTP. Each operation is a coroutine that builds a request with
 * MakeRequest and runs it through Send, which repeats it where allowed and leaves the last answer
 * in a shared Response. A static reader or a plain status check then judges that answer, and the
 * caller's reply gets Succeed or Fail with a reason. SignIn stores the token that MakeRequest puts
 * on requests built afterwards, so it has to finish before those are made; SignOut drops it. JSON
 * answers pass through ObjectOf, which bounds their size and depth before a field is read.
 */
#include "online/cloud/http_cloud_drive.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "online/cloud/services_drive.hpp"
#include "online/services_settings.hpp"

namespace kx {
namespace {

using engine::net::Response;

// The transfer's own error text wins over the status; with no such text, a status of 404 reads
// "the drive answered 404".
std::string Why(const Response& response) {
    if (!response.error.empty()) return response.error;
    return "the drive answered " + std::to_string(response.status);
}

// Thrown out of the parser's callback to abandon the parse. It carries nothing, because ObjectOf
// catches it by type and words the reason itself.
struct TooDeep {};

// Tolerates a null `why`, which is the readers' default, so they can report a reason without
// testing for it.
void Refuse(std::string* why, std::string what) {
    if (why) *why = std::move(what);
}

/// The answer's JSON object, or a null value for an answer that failed, passes its bounds or is no object; `why` then
/// says which.
nlohmann::json ObjectOf(const Response& response, std::string* why) {
    // Tested before the body is looked at, so an error page is reported by its status and not as
    // bad JSON.
    if (!response.ok()) {
        Refuse(why, Why(response));
        return nullptr;
    }
    // The readers accept any Response, so the bound is checked here too and not only during the
    // transfer. Exactly 65536 bytes still pass.
    if (response.body.size() > HttpCloudDrive::kAnswerBytes) {
        Refuse(why, "the drive's answer passes " + std::to_string(HttpCloudDrive::kAnswerBytes) + " bytes");
        return nullptr;
    }
    // The parser is stopped at the first value too deep, before it is built.
    const auto bounded = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        using Event = nlohmann::json::parse_event_t;
        // The outermost value starts at depth 0: sixteen nested containers pass at depths 0 to 15,
        // and a seventeenth, at depth 16, is refused.
        if ((event == Event::object_start || event == Event::array_start) && depth >= HttpCloudDrive::kAnswerDepth) {
            throw TooDeep{};
        }
        // Returning false would not stop the parse; it would quietly drop the value from the
        // result.
        return true;
    };
    nlohmann::json json;
    try {
        // With exceptions off, malformed text gives a discarded value instead of throwing. That
        // value is no object either, so the check below catches both: "{" is reported as not JSON,
        // "[]" as not an object.
        json = nlohmann::json::parse(response.body, bounded, false);
    } catch (const TooDeep&) {
        Refuse(why, "the drive's answer nests deeper than " + std::to_string(HttpCloudDrive::kAnswerDepth));
        return nullptr;
    }
    if (!json.is_object()) {
        Refuse(why, json.is_discarded() ? "the drive's answer is not JSON" : "the drive's answer is not an object");
        return nullptr;
    }
    return json;
}

// An empty string counts as missing, just like a number or null under the key. Any JSON value may
// be passed in, so a listing's entry needs no check beforehand.
std::optional<std::string> TextOf(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    const auto found = object.find(key);
    // The order matters: get_ref throws on a value that is not a string, so the type is tested
    // first.
    if (found == object.end() || !found->is_string() || found->get_ref<const std::string&>().empty()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

/// The text under the key of the answer's object; `why` says what was refused when there is none.
std::optional<std::string> TextOfAnswer(const Response& answer, const char* key, std::string* why) {
    const nlohmann::json object = ObjectOf(answer, why);
    // ObjectOf has already filled `why` here, and its reason is left standing.
    if (!object.is_object()) return std::nullopt;
    auto text = TextOf(object, key);
    if (!text) Refuse(why, std::string("the drive's answer holds no text under \"") + key + "\"");
    return text;
}

}  // namespace

HttpCloudDrive::HttpCloudDrive(std::string address, engine::net::Bounds bounds)
    : m_address(std::move(address)), m_bounds(bounds) {}

// The path is appended as it stands, so it has to begin with a slash and hold its parts already
// escaped. The token is read at this moment: resetting it later does not alter a request already
// built.
engine::net::Request HttpCloudDrive::MakeRequest(std::string method, std::string path) const {
    engine::net::Request request;
    request.method = std::move(method);
    request.url = m_address + path;
    request.bounds = m_bounds;
    // Only a download's bytes are more than a few kilobytes: any other answer stops as soon as it passes its bound.
    request.bounds.maxBytes = std::min(m_bounds.maxBytes, kAnswerBytes);
    if (m_token) request.headers.push_back("Authorization: Bearer " + *m_token);
    return request;
}

// Reports no result of its own: the last attempt's answer, good or bad, stays in `response` for
// the caller to judge. `attempts` must not exceed kAttempts, or the pause lookup would run past
// kPauseFrames.
engine::Routine HttpCloudDrive::Send(engine::net::Request request, int attempts,
                                     engine::Ref<engine::net::Response> response) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (attempt > 0) {
            // The second attempt waits kPauseFrames[0], 15 frames, and the third 30, so a request
            // that fails throughout spends 45 frames waiting. Yielding lets the game run on
            // meanwhile.
            for (int frame = 0; frame < kPauseFrames[attempt - 1]; ++frame) co_yield engine::nextFrame;
        }
        *response = {};
        // Leaves an error in the response, so callers meet this case as they would a failed
        // transfer.
        if (m_address.empty()) {
            response->error = "no drive is set";
            co_return;
        }
        // The request is not moved from, since the next attempt sends it again.
        co_yield engine::net::Fetch(request, response);
        // Any answer below 500 is final: a 404 is not repeated, a 503 is. After the last attempt
        // the loop just ends with that answer in place.
        if (!response->unanswered() && response->status < 500) co_return;
    }
}

std::optional<std::string> HttpCloudDrive::ReadToken(const Response& answer, std::string* why) {
    auto token = TextOfAnswer(answer, "token", why);
    // The token goes into a header line of every later request: a blank or a line break in it would end that line and
    // add headers of the drive's choosing.
    const auto visible = [](unsigned char c) { return c > 0x20 && c < 0x7F; };
    // Passes 0x21 to 0x7E. One character outside that range refuses the whole token; nothing is
    // trimmed.
    if (token && !std::ranges::all_of(*token, visible)) {
        Refuse(why, "the drive's token holds a character that is not visible ASCII");
        return std::nullopt;
    }
    return token;
}

std::optional<std::string> HttpCloudDrive::ReadFolder(const Response& answer, std::string* why) {
    return TextOfAnswer(answer, "id", why);
}

std::optional<std::vector<CloudDriveFile>> HttpCloudDrive::ReadListing(const Response& answer, std::string* why) {
    const nlohmann::json object = ObjectOf(answer, why);
    if (!object.is_object()) return std::nullopt;
    const auto files = object.find("files");
    // An empty array is accepted and gives an empty listing, which callers can tell from the
    // nothing returned for a refusal.
    if (files == object.end() || !files->is_array()) {
        Refuse(why, "the drive's listing holds no array under \"files\"");
        return std::nullopt;
    }
    // An entry left out would let the restore take a backup listed behind it, an older one, for the latest.
    std::vector<CloudDriveFile> listing;
    for (const nlohmann::json& file : *files) {
        const auto id = TextOf(file, "id");
        const auto title = TextOf(file, "title");
        if (!id || !title) {
            Refuse(why, "the drive's listing holds an entry without a text id and title");
            return std::nullopt;
        }
        listing.push_back({*id, *title});
    }
    return listing;
}

// The length is compared as text, so "1024" matches a body of 1024 bytes and "01024" does not. An
// answer without the header counts as not whole.
bool HttpCloudDrive::IsWhole(const Response& answer) {
    if (!answer.ok()) return false;
    const auto length = answer.headers.find("content-length");
    return length != answer.headers.end() && length->second == std::to_string(answer.body.size());
}

std::optional<CloudDriveFile> HttpCloudDrive::ReadUpload(const Response& answer, std::string_view title,
                                                         std::string* why) {
    const nlohmann::json object = ObjectOf(answer, why);
    if (!object.is_object()) return std::nullopt;
    const auto id = TextOf(object, "id");
    if (!id) {
        Refuse(why, "the drive's answer holds no text under \"id\"");
        return std::nullopt;
    }
    // Only the id is required; a title that is empty or not text is replaced just like an absent
    // one.
    return CloudDriveFile{*id, TextOf(object, "title").value_or(std::string(title))};
}

engine::Routine HttpCloudDrive::SignIn(CloudDriveAnswer<bool> reply) {
    auto request = MakeRequest("POST", "/token");
    request.headers.push_back("Content-Type: application/json");
    // The client id has to be valid UTF-8, for dump throws on anything else.
    const std::string body = nlohmann::json{{"client_id", m_clientId}}.dump();
    request.body.assign(body.begin(), body.end());
    const auto response = engine::MakeRef<Response>();
    co_yield Send(std::move(request), kAttempts, response);
    std::string why;
    const auto token = ReadToken(*response, &why);
    if (!token) co_return reply->Fail(why);
    // Reached only with a valid token, so a failed sign-in leaves an earlier token in place.
    m_token = token;
    reply->Succeed(true);
}

engine::Routine HttpCloudDrive::SignOut(CloudDriveAnswer<bool> reply) {
    const auto response = engine::MakeRef<Response>();
    // Built before the token is reset, because the revoke request has to carry it.
    auto request = MakeRequest("POST", "/revoke");
    // The token is forgotten whatever the drive answers: the player asked for it to be withdrawn.
    m_token.reset();
    // Sent once. A failure is still reported, though HasSignIn is false by then.
    co_yield Send(std::move(request), 1, response);
    if (!response->ok()) co_return reply->Fail(Why(*response));
    reply->Succeed(true);
}

engine::Routine HttpCloudDrive::AppDataFolder(CloudDriveAnswer<std::string> reply) {
    const auto response = engine::MakeRef<Response>();
    co_yield Send(MakeRequest("GET", "/appdata"), kAttempts, response);
    std::string why;
    const auto id = ReadFolder(*response, &why);
    if (!id) co_return reply->Fail(why);
    reply->Succeed(*id);
}

engine::Routine HttpCloudDrive::List(std::string folder, CloudDriveAnswer<std::vector<CloudDriveFile>> reply) {
    const auto response = engine::MakeRef<Response>();
    // A bare & in the folder would begin another parameter, hence the escaping.
    co_yield Send(MakeRequest("GET", "/files?folder=" + engine::net::Escape(folder)), kAttempts, response);
    std::string why;
    auto listing = ReadListing(*response, &why);
    if (!listing) co_return reply->Fail(why);
    reply->Succeed(std::move(*listing));
}

engine::Routine HttpCloudDrive::Download(std::string fileId, CloudDriveAnswer<std::vector<std::uint8_t>> reply) {
    const auto response = engine::MakeRef<Response>();
    auto request = MakeRequest("GET", "/files/" + engine::net::Escape(fileId));
    // Lifts the bound MakeRequest lowered to kAnswerBytes, which would stop a larger backup
    // midway.
    request.bounds.maxBytes = m_bounds.maxBytes;
    co_yield Send(std::move(request), kAttempts, response);
    if (!response->ok()) co_return reply->Fail(Why(*response));
    // Has to come before the body is moved out below, since it measures that body.
    if (!IsWhole(*response)) co_return reply->Fail("the download is not whole");
    reply->Succeed(std::move(response->body));
}

engine::Routine HttpCloudDrive::Upload(std::string folder, std::string title, std::string contentType,
                                       std::vector<std::uint8_t> bytes, CloudDriveAnswer<CloudDriveFile> reply) {
    auto request =
        MakeRequest("POST", "/files?folder=" + engine::net::Escape(folder) + "&title=" + engine::net::Escape(title));
    request.headers.push_back("Content-Type: " + contentType);
    // The digest is taken before the bytes are moved into the body on the next line; the other way
    // round it would hash a moved-from vector.
    request.headers.push_back("X-Content-SHA256: " + engine::net::Sha256Hex(bytes));
    request.body = std::move(bytes);
    const auto response = engine::MakeRef<Response>();
    // Sent once: when only the answer is lost, a second POST could store the file twice.
    co_yield Send(std::move(request), 1, response);
    std::string why;
    auto file = ReadUpload(*response, title, &why);
    if (!file) co_return reply->Fail(why);
    reply->Succeed(std::move(*file));
}

// Settings are read once here, so a drive already made keeps its address and time limits. maxBytes
// is not among them and stays at the default of Bounds, which is what limits a download.
std::unique_ptr<CloudDrive> MakeServicesDrive() {
    const ServicesSettings settings = LoadServicesSettings();
    engine::net::Bounds bounds;
    bounds.connectSeconds = settings.connectSeconds;
    bounds.requestSeconds = settings.requestSeconds;
    bounds.stallSeconds = settings.stallSeconds;
    return std::make_unique<HttpCloudDrive>(settings.cloudAddress, bounds);
}

}  // namespace kx
