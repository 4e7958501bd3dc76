/*
 * Reads a tagged text into a list of texture pattern animations, and hashes their names. The
 * interpreter calls a handler for a tag, and the handlers fill two open slots, one for the
 * animation and one for the pattern inside it; the end tags move a filled slot into its list. The
 * order of the tags therefore decides the result. Build holds this reading state for one call and
 * hands the finished list to a new TexPatternAnime, while the render material comes from the
 * shared App::tpaBuilder.
 */
#include "chara/tpa_builder.hpp"

#include "app/app.hpp"
#include "app/asset/asset_accessor.hpp"
#include "chara/face/tex_pattern_anime.hpp"
#include "engine/render/material.hpp"
#include "port/debug_defs.hpp"
#include "port/script_interpreter.hpp"
#include "port/tag_args.hpp"

namespace kx {
namespace {

// Holds, for a byte value, the remainder after eight shifts with the reflected CRC-32 polynomial.
// Entry 128 shows it: seven shifts bring it down to 1, and the eighth drops that bit and leaves
// 0xEDB88320.
constexpr auto crc32tbl = [] {
    constexpr uint32_t kPolynomial = 0xEDB88320;
    std::array<uint32_t, 256> table{};
    for (uint32_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = byte;
        for (int bit = 0; bit < 8; ++bit) table[byte] = (table[byte] >> 1) ^ (table[byte] & 1 ? kPolynomial : 0);
    }
    return table;
}();

/// The reading of one text. What is still open at its end is dropped.
struct SpiScanInfo {
    using PatternData = TexPatternAnime::PatternData;

    const AssetAccessor& accessor;
    std::optional<TexPatternAnime::AnimeData> currentAnime;
    std::optional<PatternData> currentPattern;
    std::vector<TexPatternAnime::AnimeData> animList;
    std::vector<PatternData> patternList;

    void Read(const BytePtr& text, int size) {
        CScriptInterpreter::Analysis(
            text, size,
            {
                {"TEX_ANIME", [this](TagArgs args) { OpenAnime(args); }},
                {"TEX_ANIME_DATA", [this](TagArgs args) { OpenPattern(args); }},
                {"SRC_TEX", [this](TagArgs args) { Source(args); }},
                {"DEST_TEX", [this](TagArgs args) { Destination(args); }},
                {"SCROLL", [](TagArgs) { DebugDefs::CharaLogWarning("SCROLL tag not supported\n"); }},
                {"CLUT_COPY", IgnoreTag},
                {"COLOR", [this](TagArgs args) { Tint(args); }},
                {"ALPHA_BLEND", IgnoreTag},
                {"WAIT", [this](TagArgs args) { Wait(args); }},
                {"TEX_ANIME_DATA_END", [this](TagArgs) { ClosePattern(); }},
                {"TEX_ANIME_END", [this](TagArgs) { CloseAnime(); }},
            });
    }

    void OpenAnime(const TagArgs& args) {
        // A start tag inside an open animation is ignored, so the first one keeps its name and the
        // patterns gathered so far.
        if (currentAnime) return;
        currentAnime = {.enable = args.Int(1) == 1, .crc = TpaBuilder::GetCRC(args.Text(0))};
        patternList.clear();
    }

    void OpenPattern(const TagArgs& args) {
        if (!currentAnime || currentPattern) return;
        // The material is picked up here, so a pattern read while there is no App::tpaBuilder has
        // none.
        currentPattern = {.type = args.Int(0, -1), .renderMat = App::tpaBuilder ? App::tpaBuilder->renderMat : nullptr};
    }

    void Source(const TagArgs& args) {
        if (!currentPattern) return;
        PatternData& pattern = *currentPattern;
        pattern.srcTexName = args.Text(0);
        pattern.srcTex = accessor.getTexture2D(pattern.srcTexName);
        // Stored before the texture is tested, because Destination takes its size from here even
        // when the texture is missing.
        std::tie(pattern.sx, pattern.sy, pattern.sw, pattern.sh) =
            std::tuple(args.Int(1), args.Int(2), args.Int(3), args.Int(4));
        if (pattern.srcTex) return;
        DebugDefs::CharaLogWarning("[face anime]src texture not found : ", pattern.srcTexName,
                                   "\n転送元のテクスチャが見つかりませんでした。ファイルが存在しているか、変換リストに"
                                   "含まれているかを確認してください。");
    }

    void Destination(const TagArgs& args) {
        if (!currentPattern) return;
        PatternData& pattern = *currentPattern;
        pattern.dstTexName = args.Text(0);
        // A destination has no size of its own, so SRC_TEX has to come first: a 64 by 32 source
        // with a target at 10, 20 covers 64 by 32 there.
        std::tie(pattern.dx, pattern.dy, pattern.dw, pattern.dh) =
            std::tuple(args.Int(1), args.Int(2), pattern.sw, pattern.sh);
    }

    void Tint(const TagArgs& args) {
        if (currentPattern) currentPattern->color = {args.Float(0), args.Float(1), args.Float(2), args.Float(3)};
    }

    void Wait(const TagArgs& args) {
        // The second argument wins: 30 and 0 wait 30, while 30 and 1 hold.
        if (currentPattern) currentPattern->wait = args.Int(1) != 0 ? TexPatternAnime::kHold : args.Int(0);
    }

    void ClosePattern() {
        if (currentPattern) patternList.push_back(*std::exchange(currentPattern, std::nullopt));
    }

    void CloseAnime() {
        if (!currentAnime) return;
        currentAnime->Regist(std::exchange(patternList, {}));
        animList.push_back(*std::exchange(currentAnime, std::nullopt));
    }
};

}  // namespace

TpaBuilder::TpaBuilder() : renderMat(engine::Material::Create("Custom/TexturePatternAnimeShader")) {}

void TpaBuilder::Release() {
    dst_obj_mgr.ReleaseAll();
    renderMat = nullptr;
}

Ref<TexPatternAnime> TpaBuilder::Build(const BytePtr& text, int size, const AssetAccessor& accessor) {
    SpiScanInfo work{.accessor = accessor};
    work.Read(text, size);
    const auto tpa = MakeRef<TexPatternAnime>();
    tpa->RegistAnimData(std::move(work.animList));
    return tpa;
}

Ref<TexPatternAnime> TpaBuilder::Copy(const TexPatternAnime* source) {
    if (!source) return nullptr;
    const auto copy = MakeRef<TexPatternAnime>();
    source->Copy(*copy);
    return copy;
}

uint32_t TpaBuilder::GetCRC(std::string_view name) {
    uint32_t crc = ~0u;
    // Only the low byte of a unit reaches the index, so U+0041 and U+0141 hash alike. For plain
    // ASCII this is the usual CRC-32, where 123456789 gives 0xCBF43926.
    for (const char16_t unit : engine::ToUtf16(name)) crc = (crc >> 8) ^ crc32tbl[(crc ^ unit) & 0xFF];
    return ~crc;
}

}  // namespace kx
