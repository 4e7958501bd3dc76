#pragma once

#include "port/types.hpp"

namespace kx {

class CCharacter2;
class mgCMemory;

/// Builds and runs effect scripts.
class CEffectScriptMan : public engine::Linkable {
public:
    /// Base scripts are loaded under a level, and deleted by it.
    void ChengeBuildLevel(int level);
    void ClearBaseFromLevel(int level);
    int LoadBaseEffSpt(std::string_view name, mgCMemory* stack, int slot);
    /// The character of a base script, or null.
    Ref<CCharacter2> GetBaseChara(std::string_view name);
    /// Starts a script. Returns its table number; -1 if it failed or has no table cell.
    int CreateEffSpt(std::string_view name, int chr_no, bool tbl_ent, int ef_bit);
    /// Table number -1 is the script that was created last.
    int SetScriptVect1(Vec3 vect, int chr_id, int tbl_no);
};

}  // namespace kx
