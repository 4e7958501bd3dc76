#pragma once

#include <array>
#include <string_view>

#include "battle/present/btl_pc_extras.hpp"

namespace kx {
class mgCModel;
}

/// What the party members carry in battle beside their equipment: the extra weapons of two members, the memory
/// they load into, and the attaching of a model to another model's frame.
namespace kx::btl_pcinfo {

inline constexpr int BTL_APPEND_WEAPOM_SCENE_ID_BRUMO = 183;
inline constexpr int BTL_APPEND_WEAPOM_SCENE_ID_TANSY = 184;
inline constexpr int BTL_BLADE_SCENE_ID_TOP = 185, BTL_BLADE_SCENE_ID_NUM = 4;
inline constexpr int BTL_WEAPON_DEFAULT = 0, BTL_WEAPON_APPEND = 1;
/// Memory units of one extra weapon.
inline constexpr int BTL_APPEND_WEAPON_STACK_SIZE = 9216;

inline std::array<CBtlPCInfo, 4>& btlPCInfo() { return engine::Immortal<std::array<CBtlPCInfo, 4>>(); }
inline std::array<CBtlPCParts, 4>& btlPCParts() { return engine::Immortal<std::array<CBtlPCParts, 4>>(); }
/// The memory of the two extra weapons.
inline mgCStack& btlPCInfoStack() { return engine::Immortal<mgCStack>(); }

/// At battle start: a fresh zeroed buffer for two extra weapons, from which members 1 and 2 reserve theirs. The
/// given stack is not used.
void InitBtlPCInfo(mgCStack* stack);
/// Makes `model2` follow the frame `frame1` of `model1`, its own frame `frame2` being the attachment point; nothing
/// when either model is missing or `model1` has no such frame. Always 0.
int SetReferance(mgCModel* model1, std::string_view frame1, mgCModel* model2, std::string_view frame2);

// Steps the battle calls at fixed points, which have nothing to do.
inline void TansyMutiCtrl2(kxCScene& /*scene*/, bool /*flag*/) {}
inline void InitBtlPCParts(mgCStack* /*stack*/) {}
inline void BtlPCAddPartsBuild(int /*member*/, const FileBytePtr& /*pack*/) {}
inline void BtlPCAddPartsDelete(int /*member*/) {}
inline void ClearMemoryBtlPCInfo() {}
inline mgCStack* GetBtlPCInfoStack() { return nullptr; }

}  // namespace kx::btl_pcinfo
