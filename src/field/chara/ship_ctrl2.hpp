#pragma once

#include <optional>
#include <string>

/// Sailing the ship.
namespace kx::ship_ctrl2 {

/// The name of the landing that the ship has reached, if any.
std::optional<std::string> GetShipMapjumpMapNo_2();

}  // namespace kx::ship_ctrl2
