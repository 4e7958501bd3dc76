#pragma once

namespace kx {

/// Finds the message that a villager or a book has for the present point of the story.
class CTalkMasIdManager {};

}  // namespace kx
