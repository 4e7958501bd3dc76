/*
 * Runs HTTP requests through libcurl without blocking the caller. A Transfer sets up its request
 * when made, and each Poll then moves what is ready, while curl's callbacks write headers and body
 * straight into the response. It ends when curl reports the result, when curl fails or when
 * StallWatch finds too little movement; the reason for a failure is left in the response's
 * `error`. Fetch wraps this in a routine that polls once a frame.
 */
#include "engine/net/http.hpp"

#include <curl/curl.h>
#include <fmt/format.h>
#include <sha2.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <deque>

namespace engine::net {
namespace {

void InitialiseOnce() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

// At least 1, because curl does not take 0 as a short limit: 0.0004 s would round to 0, which for
// the whole request means no limit.
long Milliseconds(float seconds) { return std::max(1L, std::lround(seconds * 1000.0f)); }

// The casts matter: isspace is undefined for a negative char.
std::string Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return std::string(text);
}

}  // namespace

// Whether a request still moves: it stalls once fewer bytes than a byte a second came in the last `seconds`. The
// bytes of a body count only while it is being sent; from the moment it is all sent the window starts again and
// counts only what comes back, so that a body sent at once cannot hide a drive that then says nothing.
class StallWatch {
public:
    using Clock = std::chrono::steady_clock;

    explicit StallWatch(float seconds)
        : m_window(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds))),
          m_seconds(seconds) {}

    void Restart(Clock::time_point now) {
        m_start = now;
        m_samples.clear();
    }

    /// True when the request has stalled, given all the bytes that it has moved so far in this window's count.
    bool Stalled(Clock::time_point now, std::uint64_t moved) {
        m_samples.push_back({now, moved});
        while (m_samples.size() > 1 && m_samples[1].time <= now - m_window) m_samples.pop_front();
        // No verdict before a full window has passed since Restart.
        if (now - m_start < m_window) return false;
        // With 10 seconds, a count that went from 495 to 500 over the window has stalled, as 5 <
        // 10; one that reached 510 has not. The count must not fall between restarts, or the
        // unsigned difference wraps round. With 0 seconds nothing is ever found stalled.
        return static_cast<float>(moved - m_samples.front().moved) < m_seconds;
    }

private:
    struct Sample {
        Clock::time_point time;
        std::uint64_t moved;
    };
    Clock::duration m_window;
    float m_seconds;
    Clock::time_point m_start;
    std::deque<Sample> m_samples;  // the latest at or before the window's start, then all after it
};

// Owns curl's handles and holds what the callbacks write. Curl keeps its address, and `response`
// points into the Transfer, so neither may move while the request runs.
struct Transfer::Handles {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    bool tooLarge = false;
    std::size_t maxBytes = 0;
    Response* response = nullptr;
    std::uint64_t received = 0;  // of the answer, its header lines included
    bool bodySent = false;
    StallWatch stall{10.0f};

    // The easy handle leaves the multi handle before either is freed, and the header list goes
    // last, as the easy handle refers to it.
    ~Handles() {
        if (multi && easy) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self) {
        auto& handles = *static_cast<Handles*>(self);
        const std::size_t bytes = size * count;
        auto& body = handles.response->body;
        handles.received += bytes;
        // Compares with the room left, so that no sum can overflow. With a bound of 100 and 90
        // bytes held, 10 more fit and 11 end the transfer, with none of them stored.
        if (bytes > handles.maxBytes - std::min(handles.maxBytes, body.size())) {
            handles.tooLarge = true;
            return 0;  // ends the transfer
        }
        body.insert(body.end(), data, data + bytes);
        return bytes;
    }

    // Names are stored in lower case, so look them up that way; a repeated header keeps its last
    // value. The split is at the first colon, so "Date: 10:15" gives "10:15".
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
        auto& handles = *static_cast<Handles*>(self);
        const std::string_view line(data, size * count);
        handles.received += line.size();
        if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            std::string name(line.substr(0, colon));
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
            handles.response->headers[Trimmed(name)] = Trimmed(line.substr(colon + 1));
        } else if (line.starts_with("HTTP/")) {
            handles.response->headers.clear();  // a new answer, after a "100 Continue"
        }
        return size * count;
    }
};

// Nothing is sent yet: the first Poll starts the traffic. If curl cannot start, the transfer is
// already done, so Poll does not touch the null handles.
Transfer::Transfer(Request request) : m_handles(std::make_unique<Handles>()), m_request(std::move(request)) {
    InitialiseOnce();
    Handles& h = *m_handles;
    h.response = &m_response;
    h.maxBytes = m_request.bounds.maxBytes;
    h.multi = curl_multi_init();
    h.easy = curl_easy_init();
    if (!h.multi || !h.easy) {
        m_response.error = "the HTTP library could not start";
        m_done = true;
        return;
    }
    CURL* const easy = h.easy;
    curl_easy_setopt(easy, CURLOPT_URL, m_request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect comes back to the caller as an answer with its 3xx status.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(m_request.bounds.connectSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(m_request.bounds.requestSeconds));
    // What the drive sends is kept as it came: nothing is unpacked on the way.
    curl_easy_setopt(easy, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    // This refuses an answer by its announced length; OnBody holds the bound when none is
    // announced.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_request.bounds.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Handles::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &h);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Handles::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &h);
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, m_request.method.c_str());
    // The custom method changes just the word sent. Without this, curl would wait for a body that
    // a HEAD answer does not have.
    if (m_request.method == "HEAD") curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    if (!m_request.body.empty() || m_request.method == "POST" || m_request.method == "PUT") {
        // Curl does not copy the body, so m_request must stay unchanged until the transfer ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, m_request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
    }
    // A body is sent at once, without waiting for a "100 Continue".
    h.headers = curl_slist_append(h.headers, "Expect:");
    for (const std::string& header : m_request.headers) h.headers = curl_slist_append(h.headers, header.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, h.headers);
    h.stall = StallWatch(m_request.bounds.stallSeconds);
    // Needed before the first Poll: a new watch's start is the clock's epoch, from which a full
    // window would usually seem to have passed.
    h.stall.Restart(StallWatch::Clock::now());
    h.bodySent = m_request.body.empty();
    curl_multi_add_handle(h.multi, easy);
}

bool Transfer::Stalled() {
    Handles& h = *m_handles;
    const auto now = StallWatch::Clock::now();
    curl_off_t sent = 0;
    curl_easy_getinfo(h.easy, CURLINFO_SIZE_UPLOAD_T, &sent);
    if (!h.bodySent && sent >= static_cast<curl_off_t>(m_request.body.size())) {
        h.bodySent = true;
        // From here on sent bytes no longer count, so after a body of 1000 bytes the count can
        // drop from 1000 to 0. The old samples must go before that.
        h.stall.Restart(now);
    }
    const std::uint64_t moved =
        h.received + (h.bodySent ? 0 : static_cast<std::uint64_t>(std::max<curl_off_t>(sent, 0)));
    return h.stall.Stalled(now, moved);
}

// Defined here, where Handles is a complete type, as unique_ptr needs to delete it.
Transfer::~Transfer() = default;

bool Transfer::Poll() {
    if (m_done) return true;
    Handles& h = *m_handles;
    int running = 0;
    if (curl_multi_perform(h.multi, &running) != CURLM_OK) {
        m_response.error = "the HTTP library failed";
        m_done = true;
        return true;
    }
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(h.multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        long status = 0;
        curl_easy_getinfo(h.easy, CURLINFO_RESPONSE_CODE, &status);
        m_response.status = static_cast<int>(status);
        const CURLcode code = message->data.result;
        // Tested first, as curl reports OnBody's refusal as a mere write error. A status such as
        // 404 sets no error, so callers must look at `status` as well.
        if (h.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            m_response.error = fmt::format("the answer passes its bound of {} bytes", m_request.bounds.maxBytes);
        } else if (code != CURLE_OK) {
            m_response.error = curl_easy_strerror(code);
        }
        m_done = true;
    }
    // Comes after curl's messages, so an answer that finished in this very call is not taken for a
    // stalled one.
    if (!m_done && Stalled()) {
        long status = 0;
        curl_easy_getinfo(h.easy, CURLINFO_RESPONSE_CODE, &status);
        m_response.status = static_cast<int>(status);
        m_response.error =
            fmt::format("the answer stalled: below a byte a second for {:g} s", m_request.bounds.stallSeconds);
        m_done = true;
    }
    return m_done;
}

// Both parameters are by value, to outlive the caller's own across the yields. `response` is
// written once, at the end.
Routine Fetch(Request request, Ref<Response> response) {
    Transfer transfer(std::move(request));
    while (!transfer.Poll()) co_yield nextFrame;
    *response = transfer.response();
}

// Works byte by byte: a space becomes "%20" and the byte 0xC3 "%C3". A slash is escaped too, so
// pass a single part of a URL, not a whole one.
std::string Escape(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += c;
        } else {
            escaped += {'%', kDigits[byte >> 4], kDigits[byte & 15]};
        }
    }
    return escaped;
}

std::string Sha256Hex(std::span<const std::uint8_t> bytes) {
    char digest[SHA256_DIGEST_STRING_LENGTH];
    SHA256Data(bytes.data(), bytes.size(), digest);
    return digest;
}

}  // namespace engine::net
