#include "online/cloud/http_cloud_drive.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "online/cloud/services_drive.hpp"
#include "online/services_settings.hpp"

namespace kx {
namespace {

using engine::net::Response;

std::string Why(const Response& response) {
    if (!response.error.empty()) return response.error;
    return "the drive answered " + std::to_string(response.status);
}

/// The answer's JSON object, or a null value for an answer that failed or is no object.
nlohmann::json ObjectOf(const Response& response) {
    if (!response.ok()) return nullptr;
    nlohmann::json json = nlohmann::json::parse(response.body, nullptr, false);
    return json.is_object() ? json : nullptr;
}

std::optional<std::string> TextOf(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string() || found->get_ref<const std::string&>().empty()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

}  // namespace

HttpCloudDrive::HttpCloudDrive(std::string address, engine::net::Bounds bounds)
    : m_address(std::move(address)), m_bounds(bounds) {}

engine::net::Request HttpCloudDrive::MakeRequest(std::string method, std::string path) const {
    engine::net::Request request;
    request.method = std::move(method);
    request.url = m_address + path;
    request.bounds = m_bounds;
    if (m_token) request.headers.push_back("Authorization: Bearer " + *m_token);
    return request;
}

engine::Routine HttpCloudDrive::Send(engine::net::Request request, int attempts,
                                     engine::Ref<engine::net::Response> response) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (attempt > 0) {
            for (int frame = 0; frame < kPauseFrames[attempt - 1]; ++frame) co_yield engine::nextFrame;
        }
        *response = {};
        if (m_address.empty()) {
            response->error = "no drive is set";
            co_return;
        }
        co_yield engine::net::Fetch(request, response);
        if (!response->unanswered() && response->status < 500) co_return;
    }
}

std::optional<std::string> HttpCloudDrive::ReadToken(const Response& answer) {
    auto token = TextOf(ObjectOf(answer), "token");
    // The token goes into a header line of every later request: a blank or a line break in it would end that line and
    // add headers of the drive's choosing.
    const auto visible = [](unsigned char c) { return c > 0x20 && c < 0x7F; };
    if (token && !std::ranges::all_of(*token, visible)) return std::nullopt;
    return token;
}

std::optional<std::string> HttpCloudDrive::ReadFolder(const Response& answer) { return TextOf(ObjectOf(answer), "id"); }

std::optional<std::vector<CloudDriveFile>> HttpCloudDrive::ReadListing(const Response& answer) {
    const nlohmann::json object = ObjectOf(answer);
    const auto files = object.is_object() ? object.find("files") : object.end();
    if (!object.is_object() || files == object.end() || !files->is_array()) return std::nullopt;
    std::vector<CloudDriveFile> listing;
    for (const nlohmann::json& file : *files) {
        const auto id = TextOf(file, "id");
        const auto title = TextOf(file, "title");
        if (id && title) listing.push_back({*id, *title});
    }
    return listing;
}

bool HttpCloudDrive::IsWhole(const Response& answer) {
    if (!answer.ok()) return false;
    const auto length = answer.headers.find("content-length");
    return length != answer.headers.end() && length->second == std::to_string(answer.body.size());
}

std::optional<CloudDriveFile> HttpCloudDrive::ReadUpload(const Response& answer, std::string_view title) {
    const nlohmann::json object = ObjectOf(answer);
    const auto id = TextOf(object, "id");
    if (!id) return std::nullopt;
    return CloudDriveFile{*id, TextOf(object, "title").value_or(std::string(title))};
}

engine::Routine HttpCloudDrive::SignIn(CloudDriveAnswer<bool> reply) {
    auto request = MakeRequest("POST", "/token");
    request.headers.push_back("Content-Type: application/json");
    const std::string body = nlohmann::json{{"client_id", m_clientId}}.dump();
    request.body.assign(body.begin(), body.end());
    const auto response = engine::MakeRef<Response>();
    co_yield Send(std::move(request), kAttempts, response);
    const auto token = ReadToken(*response);
    if (!token) co_return reply->Fail(Why(*response));
    m_token = token;
    reply->Succeed(true);
}

engine::Routine HttpCloudDrive::SignOut(CloudDriveAnswer<bool> reply) {
    const auto response = engine::MakeRef<Response>();
    auto request = MakeRequest("POST", "/revoke");
    // The token is forgotten whatever the drive answers: the player asked for it to be withdrawn.
    m_token.reset();
    co_yield Send(std::move(request), 1, response);
    if (!response->ok()) co_return reply->Fail(Why(*response));
    reply->Succeed(true);
}

engine::Routine HttpCloudDrive::AppDataFolder(CloudDriveAnswer<std::string> reply) {
    const auto response = engine::MakeRef<Response>();
    co_yield Send(MakeRequest("GET", "/appdata"), kAttempts, response);
    const auto id = ReadFolder(*response);
    if (!id) co_return reply->Fail(Why(*response));
    reply->Succeed(*id);
}

engine::Routine HttpCloudDrive::List(std::string folder, CloudDriveAnswer<std::vector<CloudDriveFile>> reply) {
    const auto response = engine::MakeRef<Response>();
    co_yield Send(MakeRequest("GET", "/files?folder=" + engine::net::Escape(folder)), kAttempts, response);
    auto listing = ReadListing(*response);
    if (!listing) co_return reply->Fail(Why(*response));
    reply->Succeed(std::move(*listing));
}

engine::Routine HttpCloudDrive::Download(std::string fileId, CloudDriveAnswer<std::vector<std::uint8_t>> reply) {
    const auto response = engine::MakeRef<Response>();
    co_yield Send(MakeRequest("GET", "/files/" + engine::net::Escape(fileId)), kAttempts, response);
    if (!response->ok()) co_return reply->Fail(Why(*response));
    if (!IsWhole(*response)) co_return reply->Fail("the download is not whole");
    reply->Succeed(std::move(response->body));
}

engine::Routine HttpCloudDrive::Upload(std::string folder, std::string title, std::string contentType,
                                       std::vector<std::uint8_t> bytes, CloudDriveAnswer<CloudDriveFile> reply) {
    auto request =
        MakeRequest("POST", "/files?folder=" + engine::net::Escape(folder) + "&title=" + engine::net::Escape(title));
    request.headers.push_back("Content-Type: " + contentType);
    request.headers.push_back("X-Content-SHA256: " + engine::net::Sha256Hex(bytes));
    request.body = std::move(bytes);
    const auto response = engine::MakeRef<Response>();
    co_yield Send(std::move(request), 1, response);
    auto file = ReadUpload(*response, title);
    if (!file) co_return reply->Fail(Why(*response));
    reply->Succeed(std::move(*file));
}

std::unique_ptr<CloudDrive> MakeServicesDrive() {
    const ServicesSettings settings = LoadServicesSettings();
    engine::net::Bounds bounds;
    bounds.connectSeconds = settings.connectSeconds;
    bounds.requestSeconds = settings.requestSeconds;
    bounds.stallSeconds = settings.stallSeconds;
    return std::make_unique<HttpCloudDrive>(settings.cloudAddress, bounds);
}

}  // namespace kx
