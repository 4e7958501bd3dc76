/*
 * Reads three configuration texts into tables whose entries hold compiled action scripts, and
 * finds those entries again by position or by id. Each load function builds a tag list for its own
 * table, and the interpreter calls the handlers as it meets the tags, so the text needs its count
 * tag first, then for each entry a record tag, the program tags and an end tag. The handlers share
 * progress through the table itself: `made`, `current` and `count`. All three tables sit in one
 * shared State, and lookups see only entries that an end tag has finished.
 */
#include "battle/action/script/kx_action_effect.hpp"

#include <algorithm>

#include "battle/action/script/btl_actspt.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/text.hpp"
#include "port/script_interpreter.hpp"
#include "port/tag_args.hpp"

namespace kx {

namespace {

using kx_action_effect::State;
using kx_action_effect::Table;

// Leaves `stack` and `revision` as they were. `current` points into `entries`, so it has to be
// dropped together with them.
template <class Entry>
void Forget(Table<Entry>& table) {
    table.entries.clear();
    table.made = false;
    table.current = nullptr;
    table.count = 0;
}

// The stack is set before any tag is handled because the program tags compile into it. Unlike a
// plain Forget, a new load also drops the old revision, so a text without a REVISION tag ends with
// an empty one.
template <class Entry>
void Start(Table<Entry>& table, mgCStack* stack) {
    table.stack = stack;
    Forget(table);
    table.revision.clear();
}

/// The count tag. A negative count is 0, and no text makes more than `kMaxEntries` entries.
template <class Entry>
void MakeEntries(Table<Entry>& table, const TagArgs& args) {
    // The vector gets its full length here and does not grow during the record tags, which keeps
    // `current` valid while an entry is filled. A count of -3 gives no entries and 5000 gives
    // 4096. A second count tag discards what was read before it.
    table.entries.assign(static_cast<size_t>(std::clamp(args.Int(0), 0, kx_action_effect::kMaxEntries)), Entry{});
    table.made = true;
    table.current = nullptr;
    table.count = 0;
}

/// A record tag: refused before the count tag and beyond the count.
template <class Entry>
void NextEntry(Table<Entry>& table, const TagArgs& args) {
    // `count` is the index of the entry being filled and moves on only at the end tag. Two record
    // tags with no end tag between them therefore use the same slot, and the later id replaces the
    // earlier.
    if (!table.made || table.count >= static_cast<int32_t>(table.entries.size())) return;
    table.current = &table.entries[static_cast<size_t>(table.count)];
    table.current->ID = args.Int(0);
}

template <class Entry>
void EndEntry(Table<Entry>& table) {
    // An end tag before any record tag finds `current` null and counts nothing. The bound keeps
    // `count` within the vector, which both lookups rely on when they index it.
    if (table.current && table.count < static_cast<int32_t>(table.entries.size())) ++table.count;
}

/// A program tag: refused without a current entry.
template <class Entry>
auto Program(Table<Entry>& table, BytePtr Entry::*slot) {
    // The handler keeps a reference to the table and a copy of the member pointer, so one template
    // serves every program field. The table must outlive the tag list.
    return [&table, slot](SPI_STACK stack) {
        const TagArgs args(std::move(stack));
        if (!table.current || !table.stack) return;
        // An empty text or a failed compile stores null here, also over a program that an earlier
        // tag of the same name gave this entry.
        table.current->*slot = kx_action_effect::compile_str(engine::ToUtf16(args.Text(0)), *table.stack);
    };
}

// Wraps a plain handler function as an interpreter callback, turning the raw argument stack into
// TagArgs first.
template <class Entry>
SPI_TAG_PARAM Tag(std::string_view name, Table<Entry>& table, void (*handler)(Table<Entry>&, const TagArgs&)) {
    return {name, [&table, handler](SPI_STACK stack) { handler(table, TagArgs(std::move(stack))); }};
}

// The tags that all three texts share in form; only the words for count, record and end differ.
// The caller appends its program tags to the result.
template <class Entry>
std::vector<SPI_TAG_PARAM> CommonTags(Table<Entry>& table, std::string_view count, std::string_view entry,
                                      std::string_view end) {
    return {
        {"REVISION", [&table](SPI_STACK s) { table.revision = TagArgs(std::move(s)).Text(0); }},
        Tag<Entry>(count, table, MakeEntries<Entry>),
        Tag<Entry>(entry, table, NextEntry<Entry>),
        {"NAME", [](SPI_STACK) {}},  // the entry's label, for people
        {end, [&table](SPI_STACK) { EndEntry(table); }},
    };
}

// Returns true once the text has been run, even if it held no count tag; the table is then simply
// not made and lookups give null.
template <class Entry>
bool Load(Table<Entry>& table, std::vector<SPI_TAG_PARAM> tags, const BytePtr& text, int start, int size,
          mgCStack* stack) {
    if (text.isNull() || !stack) return false;
    const BytePtr from = text + start;
    if (start < 0 || !from.Has(size)) return false;
    // Comes after the checks, so a refused call leaves the previously loaded table untouched.
    Start(table, stack);
    // Program tags compile while the interpreter runs, through the shared compiler of btl_actspt,
    // so the whole run has to lie between this call and bactSptCompileEnd.
    btl_actspt::bactSptCompileStart();
    CScriptInterpreter interpreter;
    interpreter.SetTag(tags);
    interpreter.SetScript(from, size);
    interpreter.Run();
    btl_actspt::bactSptCompileEnd();
    return true;
}

// Bounded by `count`, not by the vector's length: with a count tag of 5 and three finished
// entries, position 3 gives null.
template <class Entry>
const Entry* ByPosition(const Table<Entry>& table, int position) {
    if (!table.made || position < 0 || position >= table.count) return nullptr;
    return &table.entries[static_cast<size_t>(position)];
}

// Searches for the first entry whose id is not below `id`. For ids 10, 20, 30, 40 and a wanted 30,
// mid 1 holds 20, so low becomes 2; mid 2 holds 30, so high becomes 2 and the loop ends there.
// Loading does not sort or check the order, so the text must list its ids ascending. Of equal ids
// the first is found.
template <class Entry>
const Entry* ById(const Table<Entry>& table, int id) {
    if (!table.made || table.count <= 0) return nullptr;
    int low = 0, high = table.count - 1;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (table.entries[static_cast<size_t>(mid)].ID < id)
            low = mid + 1;
        else
            high = mid;
    }
    // An id above all others ends on the last entry and one in a gap on its upper neighbour, so
    // equality must still be tested.
    const Entry& found = table.entries[static_cast<size_t>(low)];
    return found.ID == id ? &found : nullptr;
}

}  // namespace

State& kx_action_effect::state() { return engine::Immortal<State>(); }

// The revisions stay readable afterwards, and the memory that the compiled programs took in the
// stacks is not given back.
void kx_action_effect::g_InitBtlActionEffect() {
    Forget(state().action);
    Forget(state().weapon);
    Forget(state().armor);
}

BytePtr kx_action_effect::compile_str(std::u16string_view program, mgCStack& stack) {
    if (program.empty()) return {};
    // Taken before Alloc, because this free address is where the code is written and what the
    // entry keeps.
    const BytePtr at = stack.GetAddress();
    if (at.isNull()) return {};
    const int stored = btl_actspt::state().Compiler.Compile(program, at, mg_memory::GetConvertSize(stack.GetRemain()));
    if (stored == 0) return {};
    // Reserved only after success, so a failed compile uses up no room. The size goes up to the
    // next multiple of 4, past it if already one, and then to whole sixteens: 12 gives 1, 16 gives
    // 2 and 30 gives 2.
    stack.Alloc((stored / 4 * 4 + 4 + 15) / 16);
    return at;
}

bool kx_action_effect::g_LoadBtlActionEffectFile(const BytePtr& text, int start, int size, mgCStack* stack) {
    Table<kx_Action_Effect>& t = state().action;
    std::vector<SPI_TAG_PARAM> tags = CommonTags(t, "ACTION_EFFECT_NUM", "ACTION_EFFECT", "ACTION_EFFECT_END");
    tags.emplace_back("JUDGMENT", Program(t, &kx_Action_Effect::bin_judgment));
    tags.emplace_back("SUCCESS", Program(t, &kx_Action_Effect::bin_success));
    tags.emplace_back("FAILURE", Program(t, &kx_Action_Effect::bin_failure));
    tags.emplace_back("ADD_ACTION", Program(t, &kx_Action_Effect::bin_add_action));
    tags.emplace_back("ACTOR_EFFECT", Program(t, &kx_Action_Effect::bin_actor_effect));
    return Load(t, std::move(tags), text, start, size, stack);
}

// The word DAMAGE also occurs in the armour text; each loader binds it to its own table's field.
bool kx_action_effect::g_LoadBtlWeaponEffectFile(const BytePtr& text, int start, int size, mgCStack* stack) {
    Table<kx_Weapon_Effect>& t = state().weapon;
    std::vector<SPI_TAG_PARAM> tags = CommonTags(t, "WEAPON_EFFECT_NUM", "WEAPON_EFFECT", "WEAPON_EFFECT_END");
    tags.emplace_back("DAMAGE", Program(t, &kx_Weapon_Effect::bin_modify_dmg));
    tags.emplace_back("DMG_CONST", Program(t, &kx_Weapon_Effect::bin_add_const));
    tags.emplace_back("MAE_SASERU", Program(t, &kx_Weapon_Effect::bin_add_mae_saseru));
    tags.emplace_back("SASERU", Program(t, &kx_Weapon_Effect::bin_add_saseru));
    tags.emplace_back("MP_HEAL", Program(t, &kx_Weapon_Effect::bin_add_mp_heal));
    tags.emplace_back("OMAKE", Program(t, &kx_Weapon_Effect::bin_add_omake));
    tags.emplace_back("HP_HEAL", Program(t, &kx_Weapon_Effect::bin_add_hp_heal));
    return Load(t, std::move(tags), text, start, size, stack);
}

bool kx_action_effect::g_LoadBtlArmorEffectFile(const BytePtr& text, int start, int size, mgCStack* stack) {
    Table<kx_Armor_Effect>& t = state().armor;
    std::vector<SPI_TAG_PARAM> tags = CommonTags(t, "ARMOR_EFFECT_NUM", "ARMOR_EFFECT", "ARMOR_EFFECT_END");
    tags.emplace_back("DAMAGE", Program(t, &kx_Armor_Effect::bin_modify_dmg));
    tags.emplace_back("SPELLDEF", Program(t, &kx_Armor_Effect::bin_spell_def));
    tags.emplace_back("COUNTER", Program(t, &kx_Armor_Effect::bin_counter));
    tags.emplace_back("ADD", Program(t, &kx_Armor_Effect::bin_add));
    return Load(t, std::move(tags), text, start, size, stack);
}

// The pointers from these six lookups lead into the table's vector, so the next load of that table
// or g_InitBtlActionEffect makes them invalid.
const kx_Action_Effect* kx_action_effect::g_pGetActionEffectNo(int n) { return ByPosition(state().action, n); }
const kx_Weapon_Effect* kx_action_effect::g_pGetWeaponEffectNo(int n) { return ByPosition(state().weapon, n); }
const kx_Armor_Effect* kx_action_effect::g_pGetArmorEffectNo(int n) { return ByPosition(state().armor, n); }
const kx_Action_Effect* kx_action_effect::g_pGetActionEffectID(int id) { return ById(state().action, id); }
const kx_Weapon_Effect* kx_action_effect::g_pGetWeaponEffectID(int id) { return ById(state().weapon, id); }
const kx_Armor_Effect* kx_action_effect::g_pGetArmorEffectID(int id) { return ById(state().armor, id); }
int kx_action_effect::GetActionEffectCount() { return state().action.count; }
int kx_action_effect::GetWeaponEffectCount() { return state().weapon.count; }
int kx_action_effect::GetArmorEffectCount() { return state().armor.count; }
const std::string& kx_action_effect::GetActionEffectListRevision() { return state().action.revision; }
const std::string& kx_action_effect::GetWeaponEffectListRevision() { return state().weapon.revision; }
const std::string& kx_action_effect::GetArmorEffectListRevision() { return state().armor.revision; }

}  // namespace kx
