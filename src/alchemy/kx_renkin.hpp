#pragma once

#include <array>
#include <string>
#include "port/byte_ptr.hpp"

namespace kx {

class CWindowManager;
class kxCScene;
class mgCMemory;

/// The legacy alchemy pot of the command menu.
class CRENKIN {
public:
    void Init(mgCMemory& stack, int tex_block, int num, CWindowManager& windows, kxCScene* scene, bool call);
    /// 0 or more while the pot runs, negative once it has ended.
    int Step(mgCMemory* sound_stack);
    void Draw();

    bool m_allcancel = false;  // the player left all the way out
};

}  // namespace kx

/// The recipe table.
namespace kx::kx_renkin {

/// The pot of the command menu; null while there is none.
inline Ref<CRENKIN>& gp_KX_Renkin() { return engine::Immortal<Ref<CRENKIN>>(); }

/// The position of a recipe in the table, which is its index in the save record; -1 for none.
int GetRecipeSaveDataElemNo(int recipe_no);
/// Fills word 0 with the hint word of the recipe's result, and the next ones with those of its materials, in order and
/// closed up. Returns how many it filled: 0 for a recipe that the table lacks.
int GetRecipeHintTango(int recipe_no, std::array<std::u16string, 4>& hint_str);

void LoadRenkinRecipeInfo(const FileBytePtr& buffer);

}  // namespace kx::kx_renkin
