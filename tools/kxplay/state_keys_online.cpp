/*
 * Reads the title's communication screen, the cloud wrapper and the opened web addresses as text
 * for state keys. The scene objects are looked up anew at each read, so a reader copes with their
 * absence.
 */
#include "engine/host/device.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "kxplay/state_keys.hpp"
#include "kxplay/state_values.hpp"
#include "online/cloud/cloud_wrapper.hpp"
#include "online/ctrl_communication.hpp"
#include "title/title_ui.hpp"

namespace kxplay {
namespace {

using Argument = std::string_view;

// The title's communication screen while it runs, else null.
const kx::CtrlCommunication* Communication() {
    const auto title = engine::scene::FindFirst<kx::iTitleUI>();
    if (!title) return nullptr;
    const auto& screen = title->Communication();
    return screen.status() == kx::CtrlCommunication::eStatus::None ? nullptr : &screen;
}

std::string CommunicationStatus(Argument) {
    const auto* screen = Communication();
    // −1 covers both a missing title and a screen whose status is None, so a caller cannot tell
    // the two apart.
    return Text(screen ? static_cast<int>(screen->status()) : -1);
}

std::string Cloud(Argument) {
    const auto cloud = engine::scene::FindFirst<kx::CloudWrapper>();
    // Without a wrapper the text is empty; otherwise it is state then result, such as "2,0".
    if (!cloud) return "";
    return Text(static_cast<int>(cloud->state())) + "," + Text(static_cast<int>(cloud->result()));
}

std::string Web(Argument) {
    std::string joined;
    for (const std::string& address : engine::device::WebAddressesOpened()) {
        // The separator goes before each address but the first: a and b give "a;b".
        joined += (joined.empty() ? "" : ";") + address;
    }
    return joined;
}

constexpr StateKey kKeys[] = {
    {"communication", CommunicationStatus},
    {"cloud", Cloud},
    {"web", Web},
};

}  // namespace

std::span<const StateKey> OnlineKeys() { return kKeys; }

}  // namespace kxplay
