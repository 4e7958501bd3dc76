/*
 * Loads the battle item table into one shared state and answers questions about single items from
 * it. A query turns the game item number into a battle item number, finds its record and unpacks a
 * small code, which it returns as it is or looks up in a rate table. LoadBtlItemFileBin has to run
 * first; until then the list is empty and the queries give their fallbacks.
 */
#include "battle/action/btlitemdata.hpp"

#include "engine/core/errors.hpp"
#include "port/file.hpp"
#include "save/itemdata.hpp"

namespace kx {

int WEAPON_LIST_INFO::SpellDefence(int kind) const {
    constexpr int kCellsPerWord = 8, kCellBits = 4;
    if (kind < 0 || kind >= SPELL_DEFFECE_NUM * kCellsPerWord) return -1;
    // Kind 10 lies in word 1, cell 2, so the word is shifted right by 8. A cell of 3 then gives
    // grade 2; the cell's top bit is ignored.
    const uint32_t cell = chg_spell_defence[kind / kCellsPerWord] >> (kCellBits * (kind % kCellsPerWord));
    return static_cast<int>(cell & 7) - 1;
}

// Advances the caller's cursor past one record, which lets the file's loader call it in a row. The
// order of the two reads is the order in the file.
void WEAPON_LIST_INFO::Load(BytePtr& p) {
    // A word is held sign-extended, as the battle has always held it.
    for (uint64_t& word : param) word = static_cast<uint64_t>(static_cast<int64_t>(p.GetInt32()));
    p.GetUInt32Array(chg_spell_defence);
}

void WEAPON_ITEM_FILEBIN::Load(BytePtr p, int size) {
    num = p.GetInt32();
    p.GetInt32Array(dmy);
    Version.Load(p);
    // Whole records only: 70 bytes after the header hold 2. The size must cover the header, which
    // the caller checks, as a negative fit would give clamp reversed bounds.
    const int fit = (size - kHeaderSize) / WEAPON_LIST_INFO::kSize;
    list.resize(static_cast<size_t>(std::clamp(num, 0, fit)));
    for (WEAPON_LIST_INFO& record : list) record.Load(p);
}

namespace btlitemdata {
namespace {

struct State {
    WEAPON_ITEM_FILEBIN file;
    BytePtr bytes;
};

State& state() { return engine::Immortal<State>(); }

const WEAPON_LIST_INFO* RecordOfItem(int item_no) { return GetWeaponItemListInfo(itemdata::GetBtlItemNo(item_no)); }

// The rate that an item's code stands for; the fallback without a record or for a code beyond the table.
template <class Table>
auto Rate(int item_no, int (WEAPON_LIST_INFO::*field)() const, const Table& table,
          typename Table::value_type fallback) {
    const WEAPON_LIST_INFO* record = RecordOfItem(item_no);
    if (!record) return fallback;
    const int code = (record->*field)();
    // A field can hold codes its table lacks: fukusuukai has two bits but btlitem_attack_num two
    // entries, so codes 2 and 3 give the fallback.
    return engine::HasIndex(table, code) ? table[static_cast<size_t>(code)] : fallback;
}

}  // namespace

void LoadBtlItemFileBin(FileBytePtr buff) {
    // Cleared before any check, so a failed load leaves an empty table. Record pointers handed out
    // earlier become invalid here.
    state() = {};
    if (!buff) return;
    int size = 0;
    if (!file::LoadFile2(kFileName, buff.byteptr(), size)) return;
    const std::string path = file::return_filepath();
    if (size < WEAPON_ITEM_FILEBIN::kHeaderSize) {
        engine::ReportError(path, "it is too short for the header of the battle items");
        return;
    }
    state().bytes = buff.PeekBytePtr(size);
    state().file.Load(state().bytes, size);
    // num keeps the count from the file while the list may be shorter. The mismatch is only
    // reported; the records that were read stay in use.
    if (state().file.num < 0 || state().file.list.size() != static_cast<size_t>(state().file.num)) {
        engine::ReportError(path,
                            fmt::format("it holds {} of its {} records", state().file.list.size(), state().file.num));
    }
}

const WEAPON_LIST_INFO* GetWeaponItemListInfo(int btl_item_no) {
    const std::vector<WEAPON_LIST_INFO>& list = state().file.list;
    return engine::HasIndex(list, btl_item_no) ? &list[static_cast<size_t>(btl_item_no)] : nullptr;
}

bool getItemDamageHosei(int item_no, ITEM_DMGHOSEI_INFO& info) {
    const WEAPON_LIST_INFO* record = RecordOfItem(item_no);
    if (!record) {
        info.type = WEPITEM_HOSEITYPE_NONE;
        info.bit = 0;
        return false;
    }
    info.type = record->hosei_type();
    info.bit = static_cast<uint32_t>(record->damage_bit());
    info.value_i = record->hosei_val();
    // 255 stands for 1.0, and the nine bits reach 511, about 2.0. Both forms are filled whatever
    // the type, and the caller picks the one it needs.
    info.value_f = static_cast<float>(record->hosei_val()) / 255.0f;
    return true;
}

int getItemDamageFix(int item_no) {
    const WEAPON_LIST_INFO* record = RecordOfItem(item_no);
    return record ? record->dm_fix() : 0;
}

int getItemDamageRyou(int item_no) {
    const WEAPON_LIST_INFO* record = RecordOfItem(item_no);
    return record ? record->dm_ryou() : 0;
}

int getItemBattleRange(int item_no) {
    const WEAPON_LIST_INFO* record = RecordOfItem(item_no);
    return record ? record->muchi() : 0;
}

float getItemDamageReturn(int item_no) {
    return Rate(item_no, &WEAPON_LIST_INFO::dm_return, defbtlitem_param::btlitem_dmg_return_value, 0.0f);
}

float getItemMikawashiRate(int item_no) {
    return Rate(item_no, &WEAPON_LIST_INFO::mikawashi, defbtlitem_param::btlitem_mikawashi_rate, 0.0f);
}

int getItemAttackNum(int item_no) {
    // The fallback is one blow, not 0, so an item without a record still attacks.
    return Rate(item_no, &WEAPON_LIST_INFO::fukusuukai, defbtlitem_param::btlitem_attack_num, 1);
}

float getItemSpellmirrorRate(int item_no) {
    return Rate(item_no, &WEAPON_LIST_INFO::spellmirror, defbtlitem_param::btlitem_spellmirror_rate, 0.0f);
}

float getItemMpcatchRate(int item_no) {
    return Rate(item_no, &WEAPON_LIST_INFO::mpcatch, defbtlitem_param::btlitem_mpcatch_rate, 0.0f);
}

float getItemMitoreruRate(int item_no) {
    return Rate(item_no, &WEAPON_LIST_INFO::mitoreru, defbtlitem_param::btlitem_mitoreru_rate, 0.0f);
}

float getItemMissRate(int item_no) {
    return Rate(item_no, &WEAPON_LIST_INFO::miss, defbtlitem_param::btlitem_action_miss_rate, 0.0f);
}

float getItemKaishinRateUp(int item_no) {
    // The result is a factor, so the neutral fallback is 1.0.
    return Rate(item_no, &WEAPON_LIST_INFO::kaishin_up, defbtlitem_param::btlitem_kaishin_uprate, 1.0f);
}

int getItemRoundAfterHP(int item_no) {
    return Rate(item_no, &WEAPON_LIST_INFO::round_fin_hp_add, defbtlitem_param::btlitem_dmg_round_after_hp, int16_t{0});
}

bool getItemSkipturn(int item_no, ITEM_SKIPTURN_INFO& info) {
    info = {};
    const WEAPON_LIST_INFO* record = RecordOfItem(item_no);
    if (!record) return false;
    const int code = record->skipturn_rate();
    // The field is eight bits wide but the table has 8 entries; codes from 8 up leave the rate at
    // 0, and the query then returns false.
    if (engine::HasIndex(defbtlitem_param::btlitem_skipturn_rate, code))
        info.rate = defbtlitem_param::btlitem_skipturn_rate[static_cast<size_t>(code)];
    info.action_subeffect_id = record->skipturn_effect();
    // Code 3 with effect 12 gives a rate of 0.25 and true. On false, info may still hold one of
    // the two values.
    return info.rate > 0.0f && info.action_subeffect_id > 0;
}

int getItemSpellDefence(int item_no, int kind) {
    const WEAPON_LIST_INFO* record = RecordOfItem(item_no);
    // A missing record and a cell of 0 both give -1, so the caller handles them alike.
    return record ? record->SpellDefence(kind) : -1;
}

}  // namespace btlitemdata
}  // namespace kx
