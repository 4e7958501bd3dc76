#pragma once

/// Draws the party's status in the field with the menu parts. Without a parts manager nothing happens.
namespace kx::field_status {

void InitFieldDrawStatus();
void SetupFieldDrawStatus();
void StepFieldDrawStatus();
void DrawFieldDrawStatus();

}  // namespace kx::field_status
