#pragma once

#include <array>
#include <string>
#include <string_view>

#include "port/mg_containers.hpp"
#include "port/texture_registers.hpp"

// The game's book-keeping of textures. The engine owns the pictures themselves.
namespace kx {

struct mgCTexture {
    /// The owner's block number; -1 in a free record.
    int16_t block = -1;
    int16_t width = 0, height = 0, depth = 0;
    std::string name;
    uint16_t vram_size = 0;
    int16_t send_vram = 0;
    bool cancel_reload = false;
    int image_size = 0;
    int16_t clut_size = 0;
    uint8_t clut_num = 0, active_clut = 0;
    int16_t top_cbp0 = 0, conv = 0;
    sceGsTex0 TEX0;
    sceGsTex1 TEX1;
    /// Clamped in both directions.
    sceGsClamp CLAMP{0b0101};
    /// One for each mipmap level.
    std::array<BytePtr, 4> image_data;
    BytePtr clut_data;
    Ref<mgCTexture> next;

    /// Resets everything but `cancel_reload`.
    void Initialize() { *this = {.cancel_reload = cancel_reload}; }
    /// Sets the filters in `TEX1` from one of the `MG_TEX_` flags.
    void Bilinear(int flag);
};

/// The header of a TIM2 image file.
struct TM2_head {
    uint32_t eye_cache = 0;
    uint8_t version = 0;
    uint8_t format_id = 0;
    /// The number of pictures.
    uint16_t num_of_tm2 = 0;

    TM2_head() = default;
    explicit TM2_head(BytePtr ptr) { Load(ptr); }
    void Load(BytePtr& ptr);
};

/// A pool of texture records. Loaders enter theirs under a block number and delete the whole block again.
class mgCTextureManager {
public:
    static constexpr int kPoolSize = 50;

    mgCObjectStack<mgCTexture> TexStack;

    mgCTextureManager() { TexStack.Create(kPoolSize); }
    /// Frees every record.
    void Reset();

    /// Null when the pool is used up. The image itself is not kept.
    Ref<mgCTexture> EnterTexture(int block, std::string_view name, const BytePtr& image, int width, int height,
                                 int depth, const BytePtr& clut = {});
    Ref<mgCTexture> EnterTexture(int block, std::string_view name, const TM2_head& timh, int conv = 0, int work = 0);
    void DeleteTexture(const Ref<mgCTexture>& tex);
    /// A negative block deletes nothing.
    void DeleteBlock(int block);

    // Records cannot be reached by name.
    Ref<mgCTexture> SearchTextureName(std::string_view /*name*/, int /*block*/) const { return nullptr; }
    Ref<mgCTexture> GetTexture(std::string_view /*name*/, int /*block*/) const { return nullptr; }
    void DeleteTexture(std::string_view /*name*/, int /*block*/) {}
    void TextureNameCat(std::string_view /*cat*/) {}
};

/// Which image blocks were entered.
struct mgCEnterIMGInfo {
    static constexpr int IMGINFO_BLOCK = 32;

    std::array<int, IMGINFO_BLOCK> block_no{};
    std::array<int, IMGINFO_BLOCK> block_num{};

    void Init() {
        block_no.fill(-1);
        block_num.fill(0);
    }
    bool Check(int no) const { return engine::HasIndex(block_no, no); }
    int GetBlockNo(int no) const { return Check(no) ? block_no[no] : -1; }
    int GetBlockNum(int no) const { return Check(no) ? block_num[no] : 0; }
};

}  // namespace kx
