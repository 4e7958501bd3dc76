/*
 * Lends texture records from a fixed pool and takes them back singly, by block number or all at
 * once. A record's `block` tells whether it is in use, so each path that frees one sets it to -1.
 * Apart from the pool, a filter flag is turned into register fields and a TIM2 header is read.
 */
#include "port/mg_texture.hpp"

#include "port/mg_def.hpp"

namespace kx {

void mgCTexture::Bilinear(int flag) {
    constexpr unsigned kMipmapFilters[] = {2, 4, 5};  // nearest, linear, trilinear
    if (!engine::HasIndex(kMipmapFilters, flag)) return;
    const bool smooth = flag != mg_def::MG_TEX_NEAREST;
    TEX1.set_MMAG(smooth);
    // A mipmap filter is chosen only when there are further levels: flag 2 gives 5 with MXL above
    // 0, but 1 with MXL 0.
    TEX1.set_MMIN(TEX1.MXL() == 0 ? smooth : kMipmapFilters[flag]);
}

void TM2_head::Load(BytePtr& ptr) {
    eye_cache = ptr.GetUInt32();
    version = ptr.GetByte();
    format_id = ptr.GetByte();
    num_of_tm2 = ptr.GetUInt16();
}

void mgCTextureManager::Reset() {
    // A block number left behind would let a later DeleteBlock push a record that is already free.
    for (int id = 0; id < kPoolSize; ++id) TexStack.Get(id)->block = -1;
    TexStack.Reset();
}

Ref<mgCTexture> mgCTextureManager::EnterTexture(int block, std::string_view name, const BytePtr& /*image*/, int width,
                                                int height, int depth, const BytePtr& clut) {
    const Ref<mgCTexture> tex = TexStack.Pop();
    if (!tex) return nullptr;
    tex->Initialize();
    tex->block = static_cast<int16_t>(block);
    tex->name = name;
    tex->width = static_cast<int16_t>(width);
    tex->height = static_cast<int16_t>(height);
    tex->depth = static_cast<int16_t>(depth);
    tex->clut_data = clut;
    return tex;
}

Ref<mgCTexture> mgCTextureManager::EnterTexture(int block, std::string_view name, const TM2_head& /*timh*/,
                                                int /*conv*/, int /*work*/) {
    return EnterTexture(block, name, BytePtr::Null, 0, 0, 0);
}

void mgCTextureManager::DeleteTexture(const Ref<mgCTexture>& tex) {
    if (!tex) return;
    tex->name.clear();
    tex->block = -1;
    TexStack.Push(tex);
}

void mgCTextureManager::DeleteBlock(int block) {
    // Free records carry -1, so that number would match them and push them a second time.
    if (block < 0) return;
    for (int id = 0; id < kPoolSize; ++id) {
        if (const Ref<mgCTexture> tex = TexStack.Get(id); tex->block == block) DeleteTexture(tex);
    }
}

}  // namespace kx
