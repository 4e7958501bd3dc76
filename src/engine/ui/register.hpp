#pragma once

namespace engine {

/// Makes the toolkit's components known, and adds its input and drawing to the frame.
void RegisterUi();

}  // namespace engine
