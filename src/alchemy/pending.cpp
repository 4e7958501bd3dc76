#include "engine/core/pending.hpp"
#include "alchemy/field_alchemy_pot.hpp"
#include "alchemy/kx_renkin.hpp"

namespace kx {

// clang-format off
void CRENKIN::Init(mgCMemory&, int, int, CWindowManager&, kxCScene*, bool) { KX_PENDING(); }
int CRENKIN::Step(mgCMemory*) { KX_PENDING(); return -1; }
void CRENKIN::Draw() { KX_PENDING(); }
int kx_renkin::GetRecipeSaveDataElemNo(int) { KX_PENDING(); return -1; }
int kx_renkin::GetRecipeHintTango(int, std::array<std::u16string, 4>&) { KX_PENDING(); return 0; }
void kx_renkin::LoadRenkinRecipeInfo(const FileBytePtr&) { KX_PENDING(); }
FieldAlchemyPot* FieldAlchemyPot::Get() { KX_PENDING(); return nullptr; }
void FieldAlchemyPot::StartMenu() { KX_PENDING(); }
// clang-format on

}  // namespace kx
