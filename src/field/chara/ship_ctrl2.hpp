#pragma once

#include <optional>
#include <string>

/// Sailing the ship.
namespace kx::ship_ctrl2 {

/// The ship will lie at that function point when the world field is next entered.
void SetShipPositionFP(const std::string& name);

/// The name of the landing that the ship has reached, if any.
std::optional<std::string> GetShipMapjumpMapNo_2();

}  // namespace kx::ship_ctrl2
