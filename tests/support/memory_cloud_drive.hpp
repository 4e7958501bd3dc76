#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "online/cloud/cloud_drive.hpp"

namespace kx::test {

/// A drive in memory for the backup's tests. Each request takes `frames` frames; a name in `failing` ("SignIn",
/// "SignOut", "AppDataFolder", "List", "Download", "Upload") makes that request fail. Its state is shared, so that a
/// test keeps a handle while the component owns the client.
struct MemoryDriveState {
    struct File {
        std::string title;
        std::string contentType;
        std::string folder;
        std::vector<std::uint8_t> bytes;
    };
    int frames = 1;
    std::vector<std::string> failing;
    bool signedIn = false;
    std::string clientId;
    std::map<std::string, int> calls;
    std::vector<File> files;  // in upload order; listings give the newest first
};

class MemoryCloudDrive : public CloudDrive {
public:
    explicit MemoryCloudDrive(std::shared_ptr<MemoryDriveState> state) : m_state(std::move(state)) {}

    void SetClientId(std::string clientId) override { m_state->clientId = std::move(clientId); }
    bool HasSignIn() const override { return m_state->signedIn; }
    engine::Routine SignIn(CloudDriveAnswer<bool> reply) override;
    engine::Routine SignOut(CloudDriveAnswer<bool> reply) override;
    engine::Routine AppDataFolder(CloudDriveAnswer<std::string> reply) override;
    engine::Routine List(std::string folder, CloudDriveAnswer<std::vector<CloudDriveFile>> reply) override;
    engine::Routine Download(std::string fileId, CloudDriveAnswer<std::vector<std::uint8_t>> reply) override;
    engine::Routine Upload(std::string folder, std::string title, std::string contentType,
                           std::vector<std::uint8_t> bytes, CloudDriveAnswer<CloudDriveFile> reply) override;

private:
    /// Counts the call and waits its frames; false when the request is to fail.
    bool Fails(const std::string& name);

    std::shared_ptr<MemoryDriveState> m_state;
};

}  // namespace kx::test
