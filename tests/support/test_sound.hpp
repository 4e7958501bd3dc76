#pragma once

namespace kx::test {

/// Starts the sound modules as the game does, without the rest of it: the tables, the system bank, the main scene's
/// music in slot 0 and the jingle slot. Files that they are to find must be written first.
void StartSound();

/// What the application does for sound in one frame.
void StepSound();

}  // namespace kx::test
