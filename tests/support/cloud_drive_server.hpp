#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace kx::test {

/// The test drive of cloud_drive_server.py, on the loopback address, for as long as this object lives.
class CloudDriveServer {
public:
    CloudDriveServer();
    CloudDriveServer(const CloudDriveServer&) = delete;
    CloudDriveServer& operator=(const CloudDriveServer&) = delete;
    ~CloudDriveServer();

    int port() const { return m_port; }
    /// "http://127.0.0.1:PORT".
    std::string address() const;
    /// The next `count` requests (all, for 0) whose path begins with `path` (any, when empty) meet the fault:
    /// "silent", "slow", "cut", "500", "refuse-token", "expire" (the tokens run out), or the hostile answers "nested",
    /// "deep", "junk", "gzip-bomb" and "numeric-id"; "none" ends it.
    void Fault(std::string_view name, int count = 0, std::string_view path = {});
    /// Every request so far, as "METHOD PATH".
    std::vector<std::string> Log();
    /// The services settings that name this server, with the bounds in seconds.
    std::string Settings(float connect = 5, float request = 30, float stall = 10) const;

private:
    std::string Command(std::string_view line, std::vector<std::string>* lines = nullptr);

    int m_pid = -1;
    std::FILE* m_in = nullptr;
    std::FILE* m_out = nullptr;
    int m_port = 0;
};

}  // namespace kx::test
