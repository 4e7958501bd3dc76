#pragma once

#include <string>

#include "port/byte_ptr.hpp"

namespace kx {

/// The 32-byte header that begins the fixed-layout data tables. It identifies a table; nothing compares it.
class CVersionInfo {
public:
    static constexpr int kSize = 32;

    void Initialize() { *this = {}; }
    void Load(BytePtr& ptr) {
        m_Version = ptr.GetString(kVersionSize);
        m_CreatedDateTime = ptr.GetString(kDateTimeSize);
        ptr += kSize - kVersionSize - kDateTimeSize;
    }
    void SetVersion(std::string version) { m_Version = std::move(version); }
    void SetCreateTime(std::string time) { m_CreatedDateTime = std::move(time); }
    const std::string& GetVersion() const { return m_Version; }
    const std::string& GetCreateTime() const { return m_CreatedDateTime; }

private:
    static constexpr int kVersionSize = 8;
    static constexpr int kDateTimeSize = 20;

    std::string m_Version;
    std::string m_CreatedDateTime;
};

}  // namespace kx
