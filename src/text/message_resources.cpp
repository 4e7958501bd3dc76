/*
 * Loads the message fonts, system strings and word tables, and hands out the results.
 * LoadFontTexture does the whole sequence and calls LoadWordArticlePack on the way. The files pass
 * through one read buffer, so what is needed from a pack must be taken out before the next is
 * loaded. The results stay in a single shared Resources object, which the getters read.
 */
#include "text/message_resources.hpp"

#include "menu/legacy/id_message_table.hpp"
#include "port/file.hpp"
#include "port/mg_memory.hpp"
#include "port/mg_texture.hpp"
#include "port/mglib.hpp"
#include "port/pack_file.hpp"
#include "text/font/font.hpp"
#include "text/lang/lang_func.hpp"
#include "text/table/sysmes.hpp"

namespace kx::mloop {
namespace {

constexpr int kFontFileCount = 6;
constexpr int kWorkTextureDepth = 32;

struct Resources {
    // -1 means that no texture block is set.
    std::array<std::int16_t, FONT_TYPE_MAX> font_tex_b{-1, -1};
    engine::Ref<mgCTexture> font_texwork;
    engine::Ref<MES_STRING_X_TABLE> p_system_string;
};

Resources& resources() { return engine::Immortal<Resources>(); }

/// Null when it is missing, so that nothing is read from what the buffer held before.
FileBytePtr LoadFontPack(FileBytePtr buffer) {
    // A font id other than 0 uses one pack for all its languages; id 0 loads the pack through the
    // language's own path.
    const bool loaded = font::GetFontId() != 0 ? file::LoadFile2("meswin/font_tex_l3s3_euro.pak", buffer)
                                               : lang_func::LoadFile2_Lang("meswin/font_tex_l3s3.pak", buffer);
    return loaded ? buffer : FileBytePtr();
}

void EnterFontTextures(mgCMemory& stack, const FileBytePtr& pack, int block) {
    for (int id = 0; id < kFontFileCount; ++id) {
        const FileBytePtr image = file::GetPackFile(pack, font::GetFontTexturePack(id));
        // A missing image is skipped, and the remaining fonts are still entered.
        if (!image) continue;
        // The texture is entered from a copy in `stack`, because the read buffer is used again for
        // later files.
        const BytePtr copy = stack.Alloc(mg_memory::GetReverseSize(image.filesize) + 1);
        copy.Write(image.Span(image.filesize));
        mglib::mgGetTextureManager().EnterTexture(block, fmt::format("font_{}.tm2", id), TM2_head(copy));
    }
}

}  // namespace

int LoadFontTexture(mgCMemory* stack, const FileBytePtr& readBuffer, int block) {
    // Leaves the earlier resources untouched. The result is 0 here as well as after a load.
    if (!stack || !readBuffer) return 0;
    InitFontTex();
    resources().font_texwork = nullptr;
    const FileBytePtr pack = LoadFontPack(readBuffer);
    // Stored in 16 bits, so `block` must not exceed 32767.
    resources().font_tex_b[FONT_TYPE_MAIN] = static_cast<std::int16_t>(block);
    EnterFontTextures(*stack, pack, block);

    // Starts at 0, so if the lookup sets no size the string table becomes null instead of keeping
    // the previous one.
    int size = 0;
    const FileBytePtr strings = lang_func::GetPackFile_Lang(pack, "sysstr.txt", &size);
    resources().p_system_string = size > 0 ? menu_mes::LoadIDMessageText(strings, size) : nullptr;
    // Loads the next pack into `readBuffer`, so the fonts and system strings must have been taken
    // from it by now.
    LoadWordArticlePack(stack, readBuffer);

    const int width = mg_memory::algn64_size(mglib::mgGetDrawManager().GetScreenWidth());
    const int height = mg_memory::algn64_size(mglib::mgGetDrawManager().GetScreenHeight());
    resources().font_texwork =
        mglib::mgGetTextureManager().EnterTexture(block, "meswinbg", {}, width, height, kWorkTextureDepth);
    return 0;
}

void LoadWordArticlePack(mgCMemory* stack, const FileBytePtr& readBuffer) {
    if (FileBytePtr pack = readBuffer; lang_func::LoadFile2_Lang("meswin/wa.pak", pack)) {
        const FileBytePtr articles = file::GetPackFile(pack, "article.txt");
        lang_func::LoadWordArticle(articles, articles.filesize);
        const FileBytePtr words = file::GetPackFile(pack, "word.txt");
        lang_func::LoadWordTable(stack, words, words.filesize);
    } else {
        file::ReportNotLoaded(lang_func::ConvertLanguageFilePath("meswin/wa.pak"),
                              "the texts have no words or articles");
    }
    // Runs even when the word pack failed to load, so the system messages do not depend on it.
    sysmes::LoadSystemMes(readBuffer);
    sysmes::AssignSystemMessage();
}

void InitFontTex() { resources().font_tex_b.fill(-1); }

void InitFontTexSet(int set) {
    // A set outside the array is ignored.
    if (engine::HasIndex(resources().font_tex_b, set)) resources().font_tex_b[set] = -1;
}

int GetMessageTexBlock() { return resources().font_tex_b[FONT_TYPE_MAIN]; }

engine::Ref<mgCTexture> GetMessageWorkTexture() { return resources().font_texwork; }

MaybeText GetSystemString(int id) { return menu_mes::GetIDMessageText(resources().p_system_string, id); }

}  // namespace kx::mloop
