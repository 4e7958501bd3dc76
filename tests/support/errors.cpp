/*
 * Joins the engine's taken error reports into one newline-separated text.
 */
#include "support/errors.hpp"

namespace kx::test {

std::string TakeErrorText() { return fmt::format("{}", fmt::join(engine::TakeErrors(), "\n")); }

}  // namespace kx::test
