#pragma once

#include <string>

namespace kx::TextReplacer {

/// Turns accent and special-character tags into the characters they stand for, except in Japanese. Every label's text
/// and every message passes through it.
std::u16string ReplaceGaiji(const std::u16string& source);

}  // namespace kx::TextReplacer
