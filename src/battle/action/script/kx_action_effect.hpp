#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "port/byte_ptr.hpp"
#include "port/mg_memory.hpp"

namespace kx {

// The entries of the action, weapon and armour effect tables. A code field is the compiled program in the table's
// memory stack, null where the text had no such program or an empty one.

struct kx_Action_Effect {
    int32_t ID = 0;  // the action identifier
    BytePtr bin_judgment, bin_success, bin_failure, bin_add_action, bin_actor_effect;

    void Init() { *this = {}; }
};

struct kx_Weapon_Effect {
    int32_t ID = 0;  // the weapon's item number
    BytePtr bin_modify_dmg, bin_add_const, bin_add_saseru, bin_add_mae_saseru, bin_add_mp_heal, bin_add_omake,
        bin_add_hp_heal;

    /// Resets the id only.
    void Init() { ID = 0; }
};

struct kx_Armor_Effect {
    int32_t ID = 0;  // the armour piece's item number
    BytePtr bin_modify_dmg, bin_spell_def, bin_counter, bin_add;

    /// Resets the id only.
    void Init() { ID = 0; }
};

}  // namespace kx

/// The three effect tables: "actinfo_2.txt", "wepinfo.txt" and "arminfo.txt", configuration texts whose quoted
/// arguments are action scripts, compiled at load into a memory stack that the caller keeps while the tables are used.
namespace kx::kx_action_effect {

inline constexpr const char* kActionFile = "actinfo_2.txt";
inline constexpr const char* kWeaponFile = "wepinfo.txt";
inline constexpr const char* kArmorFile = "arminfo.txt";
/// No count tag makes a longer table.
inline constexpr int kMaxEntries = 4096;

template <class Entry>
struct Table {
    mgCStack* stack = nullptr;
    /// Null until the count tag.
    std::vector<Entry> entries;
    bool made = false;
    Entry* current = nullptr;
    int32_t count = 0;  // finished entries
    std::string revision;
};

struct State {
    Table<kx_Action_Effect> action;
    Table<kx_Weapon_Effect> weapon;
    Table<kx_Armor_Effect> armor;
};
State& state();

/// Forgets all three tables.
void g_InitBtlActionEffect();
/// False when the text or the stack is missing; otherwise the table is read anew from the text.
bool g_LoadBtlActionEffectFile(const BytePtr& text, int start, int size, mgCStack* stack);
bool g_LoadBtlWeaponEffectFile(const BytePtr& text, int start, int size, mgCStack* stack);
bool g_LoadBtlArmorEffectFile(const BytePtr& text, int start, int size, mgCStack* stack);
/// Compiles at the stack's free address within its remaining room and reserves what the code took. Null for an empty
/// text, or when the stack has no room.
BytePtr compile_str(std::u16string_view program, mgCStack& stack);

/// By position; null outside 0 to count - 1.
const kx_Action_Effect* g_pGetActionEffectNo(int position);
const kx_Weapon_Effect* g_pGetWeaponEffectNo(int position);
const kx_Armor_Effect* g_pGetArmorEffectNo(int position);
/// By id, halving: the entries are in ascending id order. Null when there is none.
const kx_Action_Effect* g_pGetActionEffectID(int id);
const kx_Weapon_Effect* g_pGetWeaponEffectID(int id);
const kx_Armor_Effect* g_pGetArmorEffectID(int id);
int GetActionEffectCount();
int GetWeaponEffectCount();
int GetArmorEffectCount();

const std::string& GetActionEffectListRevision();
const std::string& GetWeaponEffectListRevision();
const std::string& GetArmorEffectListRevision();

}  // namespace kx::kx_action_effect
