#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Reads the files of a ZIP archive in memory, which must outlive it. Failures throw Error.
class ZipArchive {
public:
    explicit ZipArchive(std::span<const std::uint8_t> bytes);
    ZipArchive(const ZipArchive&) = delete;
    ~ZipArchive();

    std::vector<std::uint8_t> Read(std::string_view file) const;

private:
    std::string m_mountName;
};

}  // namespace engine
