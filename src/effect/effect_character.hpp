#pragma once

#include "port/byte_ptr.hpp"
#include "port/mg_memory.hpp"

namespace kx {
class CCharacter;
class CCharacter2;
}  // namespace kx

/// The characters that effects use as their models.
namespace kx::effect_character {

Ref<CCharacter2> Load(const FileBytePtr& pack, mgCStack& stack);
/// With a model of its own.
Ref<CCharacter2> Copy(CCharacter2& source, const mgCStack& stack);
/// Puts it far below the map, unturned.
void Park(CCharacter& chara);
/// Removes the model, if there is a character, and clears the reference.
void Delete(Ref<CCharacter2>& chara);

}  // namespace kx::effect_character
