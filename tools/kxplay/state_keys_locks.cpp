/*
 * Names everything that currently holds the UI locked in one string: the camera's lock holders
 * first, then the system blocks, parted by "; ". With nothing held the string is empty.
 */
#include <fmt/ranges.h>

#include "engine/ui/ui_camera.hpp"
#include "kxplay/state_keys.hpp"
#include "kxplay/state_values.hpp"

namespace kxplay {
namespace {

using engine::UICamera;

std::string LockOwners(std::string_view) {
    std::vector<std::string> owners;
    for (const UICamera::LockHolder& holder : UICamera::LockHolders()) owners.push_back(holder.Describe());
    using Block = UICamera::SystemBlock;
    const int status = UICamera::GetSystemBlockStatus();
    // The status is a bit mask indexed by enum value: a block numbered 3 would be bit 8. Both
    // blocks can be set at once.
    if (status & (1 << static_cast<int>(Block::QuitDialog))) owners.emplace_back("the quit dialog's system block");
    if (status & (1 << static_cast<int>(Block::TouchBalloon))) owners.emplace_back("a touched balloon's system block");
    return fmt::format("{}", fmt::join(owners, "; "));
}

constexpr StateKey kKeys[] = {
    {"lock_owners", LockOwners},
};

}  // namespace

std::span<const StateKey> LockKeys() { return kKeys; }

}  // namespace kxplay
