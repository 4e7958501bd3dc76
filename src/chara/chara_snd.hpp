#pragma once

#include "chara/character.hpp"
#include "chara/load_chr_info.hpp"

namespace kx {

/// A character that makes sounds.
class CCharaSnd : public CCharacter {
public:
    void LoadChrFile(LoadChrSndInfo& info);
};

}  // namespace kx
