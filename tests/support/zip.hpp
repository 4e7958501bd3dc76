#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kx::test {

/// An uncompressed ZIP archive of (name, content) files.
std::vector<std::uint8_t> MakeZip(const std::vector<std::pair<std::string, std::string>>& files);

}  // namespace kx::test
