#pragma once

#include "port/byte_ptr.hpp"
#include "text/text_ops.hpp"

namespace kx {

class mgCMemory;
struct mgCTexture;

/// What the loops load for messages when they start: font textures, system strings, words and item texts.
namespace mloop {

inline constexpr int FONT_TYPE_MAIN = 0, FONT_TYPE_NAVI = 1, FONT_TYPE_MAX = 2;
inline constexpr int FONT_TEX_NUM = 8;

/// Loads all of it, with the textures in `block`; nothing without a stack or a buffer. Always returns 0.
int LoadFontTexture(mgCMemory* stack, const FileBytePtr& readBuffer, int block);
/// The articles, the words (only with a stack), the item texts and the system message engines.
void LoadWordArticlePack(mgCMemory* stack, const FileBytePtr& readBuffer);
/// Marks both sets of font textures, or one, as not loaded.
void InitFontTex();
void InitFontTexSet(int set);
/// -1 while the main set is not loaded.
int GetMessageTexBlock();
engine::Ref<mgCTexture> GetMessageWorkTexture();
MaybeText GetSystemString(int id);

}  // namespace mloop
}  // namespace kx
