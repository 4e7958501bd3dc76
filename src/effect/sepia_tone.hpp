#pragma once

namespace kx {

/// The image effect that turns the picture brown.
class SepiaTone {};

}  // namespace kx
