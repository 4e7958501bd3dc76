#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.hpp"

namespace engine {

/// Something that a bundle holds: a texture, a mesh, a clip, a stored object. Shared by Ref, so whatever uses one
/// keeps it alive past its bundle.
class Asset {
public:
    Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;
    virtual ~Asset() = default;

    std::string name;
};

using AssetTest = bool (*)(const Asset&);

template <class T>
bool IsAssetOf(const Asset& asset) {
    return dynamic_cast<const T*>(&asset) != nullptr;
}

/// Plain bytes.
class TextAsset : public Asset {
public:
    std::string_view text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

    std::vector<std::uint8_t> bytes;
};

}  // namespace engine
