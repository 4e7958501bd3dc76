#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace kx {

/// A file of the drive, as a listing gives it.
struct CloudDriveFile {
    std::string id;
    std::string title;
};

/// How one request of the drive ended. `value` is set on success; otherwise `error` says what failed.
template <class T>
struct CloudDriveReply {
    bool done = false;
    std::optional<T> value;
    std::string error;

    void Succeed(T result) {
        value = std::move(result);
        done = true;
    }
    void Fail(std::string why) {
        error = std::move(why);
        done = true;
    }
};

template <class T>
using CloudDriveAnswer = engine::Ref<CloudDriveReply<T>>;

/// What the backup asks of a cloud drive. Each request that reaches the network is a routine, stepped once a frame by
/// its caller; it ends having filled its reply, and never later than the client's time bounds allow. Destroying the
/// routine abandons the request. One request at a time.
class CloudDrive {
public:
    virtual ~CloudDrive() = default;

    /// The identifier that the service gave the app; sign-in presents it.
    virtual void SetClientId(std::string clientId) = 0;
    /// Whether the client holds a sign-in. It lives in memory only.
    virtual bool HasSignIn() const = 0;

    virtual engine::Routine SignIn(CloudDriveAnswer<bool> reply) = 0;
    virtual engine::Routine SignOut(CloudDriveAnswer<bool> reply) = 0;
    /// The id of the app's own folder of the drive.
    virtual engine::Routine AppDataFolder(CloudDriveAnswer<std::string> reply) = 0;
    /// The folder's files, newest first.
    virtual engine::Routine List(std::string folder, CloudDriveAnswer<std::vector<CloudDriveFile>> reply) = 0;
    virtual engine::Routine Download(std::string fileId, CloudDriveAnswer<std::vector<std::uint8_t>> reply) = 0;
    /// Adds a new file to the folder; files of the same title stay.
    virtual engine::Routine Upload(std::string folder, std::string title, std::string contentType,
                                   std::vector<std::uint8_t> bytes, CloudDriveAnswer<CloudDriveFile> reply) = 0;
};

}  // namespace kx
