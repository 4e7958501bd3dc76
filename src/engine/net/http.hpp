#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

/// HTTP requests that never block: each is moved on a little at every poll, once a frame, and is bounded in time and
/// size. Only http and https; no redirect is followed, no proxy is taken for the loopback address, and https checks
/// the peer's certificate.
namespace engine::net {

struct Bounds {
    float connectSeconds = 5.0f;
    float requestSeconds = 30.0f;                  // the whole request, answer included
    float stallSeconds = 10.0f;                    // below a byte a second for this long fails; see Transfer
    std::size_t maxBytes = std::size_t{16} << 20;  // of the answer's body
};

struct Request {
    std::string method = "GET";
    std::string url;
    std::vector<std::string> headers;  // "Name: value"
    std::vector<std::uint8_t> body;
    Bounds bounds;
};

struct Response {
    /// The answer's status; 0 when none came, and `error` says why. `error` is also set for an answer cut short or
    /// too large, whatever its status.
    int status = 0;
    std::string error;
    std::map<std::string, std::string> headers;  // names in lower case
    std::vector<std::uint8_t> body;

    bool ok() const { return error.empty() && status >= 200 && status < 300; }
    /// No answer at all: a connection that failed or timed out.
    bool unanswered() const { return status == 0; }
};

/// One request under way. Destroying it abandons the request.
///
/// It stalls, and ends with an error, when fewer bytes than a byte a second moved over the last `stallSeconds`: the
/// bytes of its body while they are being sent, then, from the moment the body is all sent (or from the start, with
/// none), the bytes of the answer alone. It is moved on only by `Poll`, so its bounds are kept to a poll's time.
class Transfer {
public:
    explicit Transfer(Request request);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    /// Moves the request on without waiting; true once it has ended, and then `response()` is final.
    bool Poll();
    const Response& response() const { return m_response; }

private:
    bool Stalled();

    struct Handles;
    std::unique_ptr<Handles> m_handles;
    Request m_request;
    Response m_response;
    bool m_done = false;
};

/// Runs the request, polling it once a frame, and fills `response` when it has ended.
Routine Fetch(Request request, Ref<Response> response);

/// For a query's value: every byte but letters, digits and "-._~" as %XX.
std::string Escape(std::string_view text);
/// The SHA-256 digest of the bytes, in lower-case hexadecimal.
std::string Sha256Hex(std::span<const std::uint8_t> bytes);

}  // namespace engine::net
