#pragma once

#include <array>

#include "battle/present/btl_pc_extras.hpp"

/// What the party members carry in battle beside their equipment.
namespace kx::btl_pcinfo {

inline std::array<CBtlPCInfo, 4>& btlPCInfo() { return engine::Immortal<std::array<CBtlPCInfo, 4>>(); }

inline void BtlPCAddPartsBuild(int /*member*/, const FileBytePtr& /*pack*/) {}
inline void BtlPCAddPartsDelete(int /*member*/) {}

}  // namespace kx::btl_pcinfo
