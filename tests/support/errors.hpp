#pragma once

#include <string>

namespace kx::test {

/// The engine's error reports so far as one text, a line each. Taking them marks them as expected: a test that ends
/// with reports that it did not take fails.
std::string TakeErrorText();

}  // namespace kx::test
