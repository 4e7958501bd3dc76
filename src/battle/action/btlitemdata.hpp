#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "port/byte_ptr.hpp"
#include "port/version_info.hpp"

namespace kx {

/// How an item corrects the damage of the kinds in its `damage_bit`.
enum WEPITEM_HOSEITYPE_ : int32_t {
    WEPITEM_HOSEITYPE_NONE,
    WEPITEM_HOSEITYPE_DMGSUB,
    WEPITEM_HOSEITYPE_DMGMUL,
    WEPITEM_HOSEITYPE_RATEMUL,
    WEPITEM_HOSEITYPE_DMGADD,
};
/// Whom a weapon's blow reaches.
enum WEPITEM_MUTI_RANGE_ : int32_t {
    WEPITEM_MUTI_RANGE_NONE,
    WEPITEM_MUTI_RANGE_GROUP,
    WEPITEM_BOOMERANG_RANGE_ALL,
    WEPITEM_MUTI_RANGE_ALL,
    WEPITEM_TEKKYUU_RANGE_GROUP,
    WEPITEM_TEKKYUU_RANGE_ALL,
};
enum WEPITEM_DMGRYOU_ : int32_t {
    WEPITEM_DMGRYOU_NONE,
    WEPITEM_DMGRYOU_DRAGON,
    WEPITEM_DMGRYOU_ZONBI,
    WEPITEM_DMGRYOU_RATE75,
    WEPITEM_DMGRYOU_METAL,
};
enum WEPITEM_DMGFIX_ : int32_t { WEPITEM_DMGFIX_NONE, WEPITEM_DMGFIX_DMG1 };
enum WEPITEM_HPHEAL_ : int32_t { WEPITEM_HPHEAL_NONE, WEPITEM_HPHEAL_ADD_025, WEPITEM_HPHEAL_SUB_025 };
enum WEPITEM_MPHEAL_ : int32_t { WEPITEM_MPHEAL_NONE, WEPITEM_MPHEAL_ADD_025, WEPITEM_MPHEAL_SUB_025 };

/// The rates that the small codes of a battle item stand for; a code is an index.
namespace defbtlitem_param {

constexpr int DEFBTLITEM_DMG_RETURN_VALUE = 3;
constexpr std::array<float, DEFBTLITEM_DMG_RETURN_VALUE> btlitem_dmg_return_value{0.0f, 0.5f, 1.0f};
constexpr std::array<int16_t, 2> btlitem_dmg_round_after_hp{0, 30};
constexpr std::array<float, 2> btlitem_spellmirror_rate{0.0f, 1.0f / 3.0f};
constexpr std::array<float, 4> btlitem_mikawashi_rate{0.0f, 1.0f / 6.0f, 1.0f / 4.0f, 1.0f / 8.0f};
constexpr std::array<float, 3> btlitem_mpcatch_rate{0.0f, 1.0f / 3.0f, 1.0f / 8.0f};
constexpr std::array<float, 3> btlitem_mitoreru_rate{0.0f, 1.0f / 2.0f, 1.0f / 6.0f};
constexpr std::array<float, 2> btlitem_action_miss_rate{0.0f, 2.0f / 3.0f};
constexpr std::array<float, 3> btlitem_sokushi_rate{0.0f, 1.0f / 6.0f, 1.0f / 8.0f};
constexpr std::array<int, 2> btlitem_attack_num{1, 2};
constexpr std::array<float, 2> btlitem_kaishin_uprate{1.0f, 4.0f};
constexpr std::array<float, 8> btlitem_skipturn_rate{0.0f,        1.0f / 2.0f, 1.0f / 3.0f, 1.0f / 4.0f,
                                                     1.0f / 5.0f, 1.0f / 6.0f, 1.0f / 8.0f, 1.0f / 10.0f};

}  // namespace defbtlitem_param

/// What one battle item does, packed into bit fields of four parameter words, and the spell resistances it changes.
struct WEAPON_LIST_INFO {
    static constexpr int kSize = 32;
    static constexpr int SPELL_DEFFECE_NUM = 4;

    /// A bit field of a parameter word.
    struct Field {
        int word, position, width;
    };
    // Word 0.
    static constexpr Field hosei_type_field{0, 0, 3}, hosei_val_field{0, 3, 9}, dm_return_field{0, 12, 2},
        round_fin_hp_add_field{0, 14, 1}, spellmirror_field{0, 15, 1}, mikawashi_field{0, 16, 2},
        mpcatch_field{0, 18, 2}, mitoreru_field{0, 20, 2};
    // Word 1.
    static constexpr Field damage_bit_field{1, 0, 25};
    // Word 2. `kaishin_up`, `yamabiko` and `mp_use` sit where the battle has always read them, over the top bit of
    // `mp_kaifuku`; bit 19 is read by nothing.
    static constexpr Field miss_field{2, 0, 1}, muchi_field{2, 1, 3}, dm_ryou_field{2, 4, 3}, dm_fix_field{2, 7, 2},
        sokushi_field{2, 9, 2}, fukusuukai_field{2, 11, 2}, hp_kaifuku_field{2, 13, 2}, mp_kaifuku_field{2, 15, 2},
        kaishin_up_field{2, 16, 1}, yamabiko_field{2, 17, 1}, mp_use_field{2, 18, 1}, omake_field{2, 20, 2},
        saseru_field{2, 22, 1};
    // Word 3.
    static constexpr Field skipturn_rate_field{3, 0, 8}, skipturn_effect_field{3, 8, 8};

    /// Each word sign-extended; only the low 32 bits carry fields.
    std::array<uint64_t, 4> param{};
    /// 32 cells of 4 bits, eight a word, the lowest first: the cell of resistance kind k is cell k mod 8 of word
    /// k / 8. A cell's low three bits minus 1 are the grade the item sets, -1 (cell 0) leaving it unchanged.
    std::array<uint32_t, SPELL_DEFFECE_NUM> chg_spell_defence{};

    int Get(Field f) const { return static_cast<int>((param[f.word] >> f.position) & ((uint64_t{1} << f.width) - 1)); }
    /// ORs the value's bits into the field; never clears a bit.
    void Set(Field f, int value) {
        param[f.word] |= (static_cast<uint64_t>(value) & ((uint64_t{1} << f.width) - 1)) << f.position;
    }

    int hosei_type() const { return Get(hosei_type_field); }
    int hosei_val() const { return Get(hosei_val_field); }
    int dm_return() const { return Get(dm_return_field); }
    int round_fin_hp_add() const { return Get(round_fin_hp_add_field); }
    int spellmirror() const { return Get(spellmirror_field); }
    int mikawashi() const { return Get(mikawashi_field); }
    int mpcatch() const { return Get(mpcatch_field); }
    int mitoreru() const { return Get(mitoreru_field); }
    int damage_bit() const { return Get(damage_bit_field); }
    int miss() const { return Get(miss_field); }
    int muchi() const { return Get(muchi_field); }
    int dm_ryou() const { return Get(dm_ryou_field); }
    int dm_fix() const { return Get(dm_fix_field); }
    int sokushi() const { return Get(sokushi_field); }
    int fukusuukai() const { return Get(fukusuukai_field); }
    int hp_kaifuku() const { return Get(hp_kaifuku_field); }
    int mp_kaifuku() const { return Get(mp_kaifuku_field); }
    int kaishin_up() const { return Get(kaishin_up_field); }
    int yamabiko() const { return Get(yamabiko_field); }
    int mp_use() const { return Get(mp_use_field); }
    int omake() const { return Get(omake_field); }
    int saseru() const { return Get(saseru_field); }
    int skipturn_rate() const { return Get(skipturn_rate_field); }
    int skipturn_effect() const { return Get(skipturn_effect_field); }

    void set_hosei_type(int v) { Set(hosei_type_field, v); }
    void set_hosei_val(int v) { Set(hosei_val_field, v); }
    void set_dm_return(int v) { Set(dm_return_field, v); }
    void set_round_fin_hp_add(int v) { Set(round_fin_hp_add_field, v); }
    void set_spellmirror(int v) { Set(spellmirror_field, v); }
    void set_mikawashi(int v) { Set(mikawashi_field, v); }
    void set_mpcatch(int v) { Set(mpcatch_field, v); }
    void set_mitoreru(int v) { Set(mitoreru_field, v); }
    void set_damage_bit(int v) { Set(damage_bit_field, v); }
    void set_miss(int v) { Set(miss_field, v); }
    void set_muchi(int v) { Set(muchi_field, v); }
    void set_dm_ryou(int v) { Set(dm_ryou_field, v); }
    void set_dm_fix(int v) { Set(dm_fix_field, v); }
    void set_sokushi(int v) { Set(sokushi_field, v); }
    void set_fukusuukai(int v) { Set(fukusuukai_field, v); }
    void set_hp_kaifuku(int v) { Set(hp_kaifuku_field, v); }
    void set_mp_kaifuku(int v) { Set(mp_kaifuku_field, v); }
    void set_kaishin_up(int v) { Set(kaishin_up_field, v); }
    void set_yamabiko(int v) { Set(yamabiko_field, v); }
    void set_mp_use(int v) { Set(mp_use_field, v); }
    void set_omake(int v) { Set(omake_field, v); }
    void set_saseru(int v) { Set(saseru_field, v); }
    void set_skipturn_rate(int v) { Set(skipturn_rate_field, v); }
    void set_skipturn_effect(int v) { Set(skipturn_effect_field, v); }

    /// The grade the item sets for resistance kind `kind`; -1 for no change and for a kind outside the cells.
    int SpellDefence(int kind) const;

    void Load(BytePtr& p);
};

/// The battle item file "btlitem5.bin".
struct WEAPON_ITEM_FILEBIN {
    static constexpr int kHeaderSize = 48;

    int32_t num = 0;
    std::array<int32_t, 3> dmy{};
    CVersionInfo Version;
    /// By battle item number.
    std::vector<WEAPON_LIST_INFO> list;

    /// Reads the header and as many of its `num` records as lie in the `size` bytes.
    void Load(BytePtr p, int size);
};

struct ITEM_DMGHOSEI_INFO {
    int32_t type = WEPITEM_HOSEITYPE_NONE;
    int32_t value_i = 0;
    float value_f = 0.0f;
    uint32_t bit = 0;
};

struct ITEM_SKIPTURN_INFO {
    float rate = 0.0f;
    int32_t action_subeffect_id = 0;
};

/// What weapons and armour do in battle. Each query takes a game item number and reads the record of its battle item
/// number; an item without one, or a code beyond its rate table, gives the query's fallback.
namespace btlitemdata {

constexpr const char* kFileName = "btlitem5.bin";

/// Forgets the table, then reads it from the current folder through the caller's buffer (nothing without one).
void LoadBtlItemFileBin(FileBytePtr buff);
/// Null for a number outside the table, or before it loads.
const WEAPON_LIST_INFO* GetWeaponItemListInfo(int btl_item_no);

/// False, with `type` and `bit` 0 and the values untouched, for an item without a record.
bool getItemDamageHosei(int item_no, ITEM_DMGHOSEI_INFO& info);
int getItemDamageFix(int item_no);
int getItemDamageRyou(int item_no);
/// A `WEPITEM_MUTI_RANGE_`; 0 for an item that is no weapon.
int getItemBattleRange(int item_no);
float getItemDamageReturn(int item_no);
float getItemMikawashiRate(int item_no);
/// 1 without a record.
int getItemAttackNum(int item_no);
float getItemSpellmirrorRate(int item_no);
float getItemMpcatchRate(int item_no);
float getItemMitoreruRate(int item_no);
float getItemMissRate(int item_no);
/// 1.0 without a record.
float getItemKaishinRateUp(int item_no);
int getItemRoundAfterHP(int item_no);
/// True when the item makes its target skip a turn: a rate above 0 and a sub-effect.
bool getItemSkipturn(int item_no, ITEM_SKIPTURN_INFO& info);
/// The grade the item sets for resistance kind `kind`, or -1 for no change.
int getItemSpellDefence(int item_no, int kind);

}  // namespace btlitemdata

}  // namespace kx
