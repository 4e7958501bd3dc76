#pragma once

/// The terrain view.
namespace kx::fennik_ctrl {

/// Its subjective, first-person view is on.
bool IsFennikSubjective();

}  // namespace kx::fennik_ctrl
