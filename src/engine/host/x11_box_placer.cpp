#include "engine/host/x11_box_placer.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>

#include "engine/host/desktop_host.hpp"

namespace engine {
namespace {

// How long the placer waits on the server between looks at whether it is to end.
constexpr int kPollMilliseconds = 20;
// A box not shown by then stands where SDL puts it: no other program's window waits on the placer longer.
constexpr std::chrono::seconds kHoldLimit{5};

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Take(T* reply) {
    return Reply<T>(reply, &std::free);
}

}  // namespace

// A connection of the placer's own, so that it neither shares SDL's nor meets its error handler, which ends the
// process: an error here, such as a window gone before its request is carried out, arrives as an event and is let be.
struct X11BoxPlacer::Server {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    xcb_window_t parent = 0;
    Rect window;
    Rect display;

    ~Server() {
        if (connection) xcb_disconnect(connection);
    }

    void Flush() const { xcb_flush(connection); }

    // The requests sent before it have reached the server, and the events it sent before them have arrived.
    void Sync() const { Take(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr)); }

    bool Redirect(bool on) const {
        const std::uint32_t mask = on ? XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT : XCB_EVENT_MASK_NO_EVENT;
        return !Take(xcb_request_check(
            connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask)));
    }

    bool IsBox(xcb_window_t candidate) const {
        const auto reply = Take(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, candidate, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1),
            nullptr));
        return reply && xcb_get_property_value_length(reply.get()) == sizeof(xcb_window_t) &&
               *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get())) == parent;
    }

    // Moves the box to its place for the size it was made at, then shows it.
    void Show(xcb_window_t box) const {
        const auto geometry = Take(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, box), nullptr));
        if (geometry) {
            const Vec2 size(geometry->width + 2 * geometry->border_width,
                            geometry->height + 2 * geometry->border_width);
            const Rect place = QuestionBoxPlace(window, display, size);
            const std::uint32_t at[] = {static_cast<std::uint32_t>(RoundToInt(place.x)),
                                        static_cast<std::uint32_t>(RoundToInt(place.y))};
            xcb_configure_window(connection, box, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, at);
        }
        xcb_map_window(connection, box);
    }

    // Carries out a request as the window asked it. Returns true for the box's request to be shown.
    bool Forward(const xcb_generic_event_t& event) const {
        switch (event.response_type & 0x7f) {
            case XCB_MAP_REQUEST: {
                const auto& map = reinterpret_cast<const xcb_map_request_event_t&>(event);
                if (IsBox(map.window)) {
                    Show(map.window);
                    return true;
                }
                xcb_map_window(connection, map.window);
                return false;
            }
            case XCB_CONFIGURE_REQUEST: {
                const auto& configure = reinterpret_cast<const xcb_configure_request_event_t&>(event);
                xcb_configure_window(connection, configure.window, configure.value_mask,
                                     ConfigureValues(configure).data());
                return false;
            }
            case XCB_CIRCULATE_REQUEST: {
                const auto& circulate = reinterpret_cast<const xcb_circulate_request_event_t&>(event);
                const std::uint32_t stack =
                    circulate.place == XCB_PLACE_ON_TOP ? XCB_STACK_MODE_ABOVE : XCB_STACK_MODE_BELOW;
                xcb_configure_window(connection, circulate.window, XCB_CONFIG_WINDOW_STACK_MODE, &stack);
                return false;
            }
            default: return false;
        }
    }

    // The values of a configure request in the order of its mask's bits, as the request to carry it out takes them.
    static std::array<std::uint32_t, 7> ConfigureValues(const xcb_configure_request_event_t& request) {
        const std::pair<std::uint16_t, std::uint32_t> fields[] = {
            {XCB_CONFIG_WINDOW_X, static_cast<std::uint32_t>(static_cast<std::int32_t>(request.x))},
            {XCB_CONFIG_WINDOW_Y, static_cast<std::uint32_t>(static_cast<std::int32_t>(request.y))},
            {XCB_CONFIG_WINDOW_WIDTH, request.width},
            {XCB_CONFIG_WINDOW_HEIGHT, request.height},
            {XCB_CONFIG_WINDOW_BORDER_WIDTH, request.border_width},
            {XCB_CONFIG_WINDOW_SIBLING, request.sibling},
            {XCB_CONFIG_WINDOW_STACK_MODE, request.stack_mode},
        };
        std::array<std::uint32_t, 7> values{};
        std::size_t count = 0;
        for (const auto& [bit, value] : fields) {
            if (request.value_mask & bit) values[count++] = value;
        }
        return values;
    }

    // Carries out every request that has arrived; true once the box has been shown among them.
    bool ForwardArrived() const {
        bool shown = false;
        while (const auto event = Take(xcb_poll_for_event(connection))) shown = Forward(*event) || shown;
        return shown;
    }

    // Gives the server its requests back; those redirected before that are carried out, so that none is lost.
    void Release() const {
        Redirect(false);
        Sync();
        ForwardArrived();
        Flush();
    }
};

X11BoxPlacer::X11BoxPlacer(SDL_Window* parent, Rect window, Rect display) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!parent || !SDL_GetWindowWMInfo(parent, &info) || info.subsystem != SDL_SYSWM_X11) return;
    auto server = std::make_unique<Server>();
    int screen = 0;
    server->connection = xcb_connect(DisplayString(info.info.x11.display), &screen);
    if (xcb_connection_has_error(server->connection)) return;
    auto roots = xcb_setup_roots_iterator(xcb_get_setup(server->connection));
    for (; roots.rem && screen > 0; --screen) xcb_screen_next(&roots);
    if (!roots.rem) return;
    server->root = roots.data->root;
    server->parent = static_cast<xcb_window_t>(info.info.x11.window);
    server->window = window;
    server->display = display;
    // Refused where a window manager holds the requests already.
    if (!server->Redirect(true)) return;
    m_server = std::move(server);
    m_thread = std::thread([this] { Run(); });
}

X11BoxPlacer::~X11BoxPlacer() {
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
}

void X11BoxPlacer::Run() {
    const Server& server = *m_server;
    pollfd wait{xcb_get_file_descriptor(server.connection), POLLIN, 0};
    const auto giveUp = std::chrono::steady_clock::now() + kHoldLimit;
    while (!m_stop && !xcb_connection_has_error(server.connection) && std::chrono::steady_clock::now() < giveUp) {
        const bool shown = server.ForwardArrived();
        server.Flush();
        if (shown) break;
        ::poll(&wait, 1, kPollMilliseconds);
    }
    if (!xcb_connection_has_error(server.connection)) server.Release();
}

}  // namespace engine
