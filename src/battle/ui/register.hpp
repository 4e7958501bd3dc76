#pragma once

namespace kx {

/// The battle screens' components.
void RegisterBattleUiClasses();

}  // namespace kx
