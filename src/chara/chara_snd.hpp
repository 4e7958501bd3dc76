#pragma once

#include "chara/character.hpp"
#include "chara/load_chr_info.hpp"
#include "sound/se/snd_def.hpp"

namespace kx {

/// A character that makes sounds.
class CCharaSnd : public CCharacter {
public:
    void SetFootSeID(SND_ID id);
    void LoadChrFile(LoadChrSndInfo& info);

    /// Set while the model of some preloading character is not ready.
    static inline bool IsReserveLoadChrFile = false;

    void SetSoundID(SND_ID id);
    void SetFootSeNo(int no);
};

}  // namespace kx
