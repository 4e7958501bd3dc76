#pragma once

/// When and with whom a battle starts.
namespace kx::kx_encounter {

/// Whether the sea dragon comes on its own tile.
bool CheckKairyuEncount();

}  // namespace kx::kx_encounter
