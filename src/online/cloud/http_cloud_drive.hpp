#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http.hpp"
#include "online/cloud/cloud_drive.hpp"

namespace kx {

/// The cloud drive over HTTP, speaking the protocol of docs/formats/cloud-drive.md. The sign-in's token lives in
/// memory only. The sign-in, folder, listing and download requests are tried at most twice more after a failed
/// connection or a server error, after pauses of 15 and 30 frames; an upload is tried once.
class HttpCloudDrive : public CloudDrive {
public:
    /// `address` as "http://127.0.0.1:8000", without a closing slash. An empty address fails every request.
    HttpCloudDrive(std::string address, engine::net::Bounds bounds);

    void SetClientId(std::string clientId) override { m_clientId = std::move(clientId); }
    bool HasSignIn() const override { return m_token.has_value(); }
    engine::Routine SignIn(CloudDriveAnswer<bool> reply) override;
    engine::Routine SignOut(CloudDriveAnswer<bool> reply) override;
    engine::Routine AppDataFolder(CloudDriveAnswer<std::string> reply) override;
    engine::Routine List(std::string folder, CloudDriveAnswer<std::vector<CloudDriveFile>> reply) override;
    engine::Routine Download(std::string fileId, CloudDriveAnswer<std::vector<std::uint8_t>> reply) override;
    engine::Routine Upload(std::string folder, std::string title, std::string contentType,
                           std::vector<std::uint8_t> bytes, CloudDriveAnswer<CloudDriveFile> reply) override;

    /// What the drive's answers say: nothing when the answer failed, passes `kAnswerBytes` or `kAnswerDepth`, or does
    /// not say it as the protocol has it, and then `why` (if given) names what was refused. A token holds only visible
    /// ASCII characters, for it goes into a header line.
    static std::optional<std::string> ReadToken(const engine::net::Response& answer, std::string* why = nullptr);
    static std::optional<std::string> ReadFolder(const engine::net::Response& answer, std::string* why = nullptr);
    /// The files listed, in the drive's order; nothing when one of them lacks a text id or title.
    static std::optional<std::vector<CloudDriveFile>> ReadListing(const engine::net::Response& answer,
                                                                  std::string* why = nullptr);
    /// A download's answer came whole: its body is as long as its length says.
    static bool IsWhole(const engine::net::Response& answer);
    /// The uploaded file; the title asked for when the answer names none.
    static std::optional<CloudDriveFile> ReadUpload(const engine::net::Response& answer, std::string_view title,
                                                    std::string* why = nullptr);

    /// The bounds of every answer but a download's, which the transfer itself keeps to: the protocol's answers are a
    /// few hundred bytes, a listing of a thousand backups some sixty kilobytes, and none nests more than three deep.
    static constexpr std::size_t kAnswerBytes = std::size_t{64} << 10;
    static constexpr int kAnswerDepth = 16;

    static constexpr int kAttempts = 3;
    static constexpr int kPauseFrames[kAttempts - 1] = {15, 30};

private:
    engine::net::Request MakeRequest(std::string method, std::string path) const;
    /// Sends the request, again after a failed connection or a 5xx answer while attempts are left.
    engine::Routine Send(engine::net::Request request, int attempts, engine::Ref<engine::net::Response> response);

    std::string m_address;
    engine::net::Bounds m_bounds;
    std::string m_clientId;
    std::optional<std::string> m_token;
};

}  // namespace kx
