#pragma once

#include "chara/face/dst_obj_manager.hpp"
#include "port/byte_ptr.hpp"

namespace kx {

class AssetAccessor;
class TexPatternAnime;

/// Builds texture pattern animations from their texts (docs/formats/character-pack.md), and holds what they all share.
/// `App::tpaBuilder` is the one; without it they can be built, but bind to nothing.
class TpaBuilder {
public:
    TpaBuilder();
    void Release();

    /// Never null. The source textures come from the bundle.
    static Ref<TexPatternAnime> Build(const BytePtr& text, int size, const AssetAccessor& accessor);
    /// Unbound, and with every animation off. Null for null.
    static Ref<TexPatternAnime> Copy(const TexPatternAnime* source);
    /// The CRC-32 of the low bytes of the name's UTF-16 units.
    static uint32_t GetCRC(std::string_view name);

    DstObjManager dst_obj_mgr;
    Ref<engine::Material> renderMat;
};

}  // namespace kx
