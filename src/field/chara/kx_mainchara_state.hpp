#pragma once

// The state and fixed tables of kx_mainchara, shared by its source files.

#include <array>
#include <optional>
#include <string_view>

#include "field/chara/kx_mainchara.hpp"

namespace kx {
class CEquipMan;
}

namespace kx::kx_mainchara {

inline constexpr int kWeaponStack = 0, kShieldStack = 1;

/// The body of each main character inside the base pack.
inline constexpr std::array<std::string_view, MAIN_CHARA_NUM> CXXX_BASE1_CHR = {"c001_base1.chr", "c002_base1.chr",
                                                                                "c004_base1.chr", "c003_base1.chr"};
/// The everyday dress of each.
inline constexpr std::array<std::string_view, MAIN_CHARA_NUM> base_wpath_tbl = {"c001_skin1", "c002_skin1",
                                                                                "c004_skin1", "c003_skin1"};
/// The equipment places that the equipment model manager compares: weapon, shield, armour.
inline constexpr std::array<int, 3> ___chk_type = {0, 2, 1};

// The motion set of each weapon kind; the first row serves a kind without a row of its own.
inline constexpr CHARA_WEP_COMBIINFO btmot_combi_table_syujinkou[] = {
    {WTYPE_NONE, 4}, {WTYPE_SWORD, 1}, {WTYPE_SPEAR, 3}, {WTYPE_BUMERAN, 2}};
inline constexpr CHARA_WEP_COMBIINFO btmot_combi_table_brumo[] = {
    {WTYPE_NONE, 4}, {WTYPE_TOMAHOKE, 1}, {WTYPE_KNOCK, 2}, {WTYPE_SICKLE, 3}, {WTYPE_CHAIN, 5}};
inline constexpr CHARA_WEP_COMBIINFO btmot_combi_table_tansy[] = {
    {WTYPE_NONE, 4}, {WTYPE_WHIPE, 1}, {WTYPE_STICK, 2}, {WTYPE_SHOWTSW, 3}, {WTYPE_SWORD, 5}};
inline constexpr CHARA_WEP_COMBIINFO btmot_combi_table_orvel[] = {
    {WTYPE_NONE, 4}, {WTYPE_RAYPIA, 1}, {WTYPE_STICK, 2}, {WTYPE_BOW_SMALL, 6}, {WTYPE_BOW_BIG, 5}, {WTYPE_SWORD, 1}};
inline constexpr std::array<std::span<const CHARA_WEP_COMBIINFO>, MAIN_CHARA_NUM> btmot_combi_table = {
    btmot_combi_table_syujinkou, btmot_combi_table_brumo, btmot_combi_table_tansy, btmot_combi_table_orvel};

/// The nodes whose first matrices are kept, in table order, and the entry that ends the table.
std::vector<MAINCHARA_INIT_MATRIX> MakeMatrixTable();

struct State {
    Ref<CEquipMan> EquipListMan;
    std::optional<std::array<CMainCharaTurnHead, MAIN_CHARA_NUM>> gMainCharaHead;
    std::vector<MAINCHARA_INIT_MATRIX> str_mainchara_mat = MakeMatrixTable();
    int8_t mainchara_draw_attr = 0;
    mgCStack MainCtrlExMapStack;
    int g_NowCtrlExtMotType = 0;
    std::array<mgCStack, MAIN_CHARA_NUM> MainCharaBtlInStack;
    std::array<mgCStack, MAIN_CHARA_NUM> MainCharaStackDress;
    /// Type 0 the weapon's, 1 the shield's.
    std::array<std::array<mgCStack, 2>, MAIN_CHARA_NUM> MainCharaStackAccessory;
};

State& state();
mgCStack* BattleInStack(int id);
/// Reads a file of the party's models into the scene's free read area; null when it cannot be read. A file that is
/// missing or empty is reported under its path, with `without`: what the party goes on without.
FileBytePtr ReadToFreeArea(kxCScene& scene, std::string_view name, std::string_view without);

}  // namespace kx::kx_mainchara
