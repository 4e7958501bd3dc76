#pragma once

/// The field's spell and skill commands.
namespace kx::normal_cmd {

/// The action of the last spell that the field menu cast.
int& spell_action_id();

}  // namespace kx::normal_cmd
