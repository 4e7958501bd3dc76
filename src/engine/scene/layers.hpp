#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;

/// One bit for each layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// The empty mask for a layer outside 0..31.
constexpr LayerMask MaskOf(int layer) { return layer >= 0 && layer < kLayerCount ? LayerMask{1} << layer : 0; }

/// -1 for an unknown name.
int LayerByName(std::string_view name);

/// Empty for a layer without a name.
std::string_view LayerName(int layer);

}  // namespace engine
