/*
 * Resolves the function names written in the key-state data file to function pointers. Two
 * constant tables pair names with functions, one for key handlers and one for menu events, and a
 * shared search serves both. ReadBindings and Read in field_key_table.cpp call the two lookups
 * while the file is being read, and a null result makes them refuse the whole file. A function can
 * therefore be bound from the data only once it has a row here. The lookups change no state, so
 * their order does not matter.
 */
#include "menu/legacy/fldcmd_item.hpp"
#include "menu/legacy/fldcmd_tactics.hpp"
#include "menu/legacy/keystate/field_key_table.hpp"
#include "menu/legacy/normal_cmd.hpp"

namespace kx::touch_normal_cmd_fctbl {
namespace {

// One row of a lookup table. F is the function type, so handlers and events get separate tables
// and a name listed for one is not found for the other. The macros below fill the members by
// position, so the name has to stay ahead of the function.
template <class F>
struct Named {
    // Views a string literal, which lives as long as the program, so no copy is needed and the
    // rows can be constexpr.
    std::string_view name;
    F function;
};

// The text and the function come from the same token, so they cannot drift apart. It also means
// that renaming a handler in the code changes the name that the data file has to use, and a file
// with the old name is then refused. The module is left out of the text: the row for
// normal_cmd::_KEY_FIELD_CMD_CURSEME_INIT is found as "_KEY_FIELD_CMD_CURSEME_INIT". Handler names
// must hence differ across all modules, not just within one.
#define KX_NAMED(module, name) \
    { #name, module::name }
// Adjacent literals are joined into one, so the row for _EVM_FIELD_CMD_ECHO_FLUTE in normal_cmd is
// found as "normal_cmd::_EVM_FIELD_CMD_ECHO_FLUTE". Moving an event function to another module
// therefore changes its name in the data file, just as renaming it does.
#define KX_QUALIFIED(module, name) \
    { #module "::" #name, module::name }

// Every handler that the key-state file may bind, by the name the file gives it.
constexpr Named<MKEY_FUNC> kHandlers[] = {
    KX_NAMED(normal_cmd, _KEY_FIELD_CMD_TALKMESS_KEYINIT),
    KX_NAMED(normal_cmd, _KEY_FIELD_CMD_TALKMESS_MES_NEXT),
    KX_NAMED(normal_cmd, _KEY_FIELD_CMD_CURSEME_INIT),
    KX_NAMED(normal_cmd, _KEY_FIELD_CMD_CURSEME_WAIT),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_MAIN_OK_2),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_MAIN_CANCEL_2),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_MAIN_INIT),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_MAIN_INIT_RESET),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_MAIN_LRPUSH_DIFMODE),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_ITEMMAINSEL_KEYINIT_RESET),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_ITEMMAINSEL_KEYINIT),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_ITEMMAINSEL_OK_2),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_ITEMMAINSEL_CANCEL_2),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_ITEMMAINSEL_SELKEY),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_ITEMSEL_KEYINIT_RESET),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_ITEMSEL_KEYINIT),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_ITEMSEL_LRPUSH),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_ITEMSEL_SELKEY),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_ITEMSEL_OK_2),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_ITEMSEL_CANCEL_2),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_ITEMCMD_KEYINIT),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_ITEMCMD_OK_2),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_HUKUROCMD_KEYINIT),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_HUKUROCMD_OK_2),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_ITEMUSE_DECIDE_KEYINIT),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_ITEMUSE_DECIDE_ALWAYS),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_ITEMCMD_TARGETSEL_KEYINIT),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_ITEMCMD_TARGETSEL_SELKEY),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_ITEMCMD_TARGETSEL_OK_2),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_ITEMCMD_TARGETSEL_CANCEL_2),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_EQUIP_KEYINIT),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_EQUIP_ALWAYS),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_REMOVE_KEYINIT),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_REMOVE_ALWAYS),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_TRUSH_KEYINIT),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_TRUSH_ALWAYS),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_ITEM_TRANSFER_CHARASEL_KEYINIT),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_ITEM_TRANSFER_CHARASEL_OK_2),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_ITEM_TRANSFER_CHARASEL_KEYINIT_RESET),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_ITEM_TRANSFER_POSSEL_KEYINIT),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_ITEM_TRANSFER_POSSEL_OK_2),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_ITEM_TRANSFER_EXE_KEYINIT),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_ITEM_TRANSFER_EXE_ALWAYS),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_DOUGU_SEIRI_CHARASEL_KEYINIT),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_DOUGU_SEIRI_CHARASEL_OK_2),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_DOUGU_SEIRI_EXE_KEYINIT),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_DOUGU_SEIRI_EXE_ALWAYS),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_HUKURO_SEIRI_SEL_KEYINIT),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_HUKURO_SEIRI_SEL_OK_2),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_HUKURO_SEIRI_EXE_KEYINIT),
    KX_NAMED(fldcmd_item, _KEY_FIELD_CMD_HUKURO_SEIRI_EXE_ALWAYS),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_TAC_EQUIPCHARA_KEYINIT),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_TAC_EQUIPCHARA_SELKEY),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_TAC_EQUIPCHARA_OK_2),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_TAC_EQUIPCHARA_CANCEL_2),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_TAC_EQUIP_KEYINIT_RESET),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_TAC_EQUIP_KEYINIT),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_TAC_EQUIP_SELKEY),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_TAC_EQUIP_OK_2),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_TAC_EQUIP_CANCEL_2),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_TAC_EQUIP_DONT_KEYINIT_RESET),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_TAC_EQUIP_DONT_KEYINIT),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_TAC_EQUIP_DONT_SELKEY),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_TAC_EQUIP_DONT_OK_2),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_TAC_EQUIP_DONT_CANCEL_2),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_TAC_EQUIP_WAIT_INIT),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_TAC_EQUIP_WAIT_ALWAYS),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_SPELLMAINSEL_KEYINIT_RESET),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_SPELLMAINSEL_KEYINIT),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_SPELLMAINSEL_OK_2),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_SPELLMAINSEL_CANCEL_2),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_SPELLMAINSEL_SELKEY),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_SPELL_SEL_KEYINIT),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_SPELL_SEL_SELKEY),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_SPELL_SEL_OK_2),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_SPELL_SEL_CANCEL_2),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_SPELL_TARGET_KEYINIT),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_SPELL_TARGET_SELKEY),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_SPELL_TARGET_OK_2),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_SPELL_TARGET_CANCEL_2),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_SPELL_DECIDE_KEYINIT),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_SPELL_DECIDE_ALWAYS),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_SHIEF_NOSE_KEYINIT),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_SHIEF_NOSE_MES_NEXT),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_JUMPTO_KEYINIT),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_JUMPTO_SELKEY),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_JUMPTO_OK_2),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_JUMPTO_CANCEL_2),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_TAC_FULLFILL_KEYINIT),
    KX_NAMED(fldcmd_tactics, _KEY_FIELD_CMD_TAC_FULLFILL_ALWAYS),
};

// Every event function, by its module and name.
constexpr Named<EVENT_DRIVEN_FUNC> kEvents[] = {
    KX_QUALIFIED(normal_cmd, _EVM_FIELD_CMD_MAIN_DRIVE),
    KX_QUALIFIED(normal_cmd, _EVM_FIELD_RETURN_MAIN_WAIT),
    KX_QUALIFIED(normal_cmd, _EVM_FIELD_CMD_MAIN_PREDRIVE),
    KX_QUALIFIED(normal_cmd, _EVM_FIELD_CMD_MAIN_SENREKI),
    KX_QUALIFIED(normal_cmd, _EVM_FIELD_CMD_MONSTEAM_HENSEI),
    KX_QUALIFIED(normal_cmd, _EVM_FIELD_CMD_ALCHEMISTS_CAULDRON),
    KX_QUALIFIED(normal_cmd, _EVM_FIELD_CMD_SHIEF_NOSE),
    KX_QUALIFIED(normal_cmd, _EVM_FIELD_CMD_ACTION_AFTER_MES),
    KX_QUALIFIED(normal_cmd, _EVM_FIELD_CMD_ACTION_AFTER_USEITEM_TOKAGE_EKISU),
    KX_QUALIFIED(normal_cmd, _EVM_FIELD_CMD_ECHO_FLUTE),
    KX_QUALIFIED(normal_cmd, _EVM_FIELD_RETURN_MAIN_NOUI_WAIT),
    KX_QUALIFIED(normal_cmd, _EVM_FIELD_EXIT_FIELDMENU_IGNOREUI_WAIT),
    KX_QUALIFIED(fldcmd_item, _EVM_FIELD_CMD_YAMABIKO_HUE),
    KX_QUALIFIED(fldcmd_item, _EVM_FIELD_CMD_WORLD_MAP),
    KX_QUALIFIED(fldcmd_item, _EVM_FIELD_CMD_SKILL_SEED),
    KX_QUALIFIED(fldcmd_item, _EVM_FIELD_CMD_VARRO_MEMO),
    KX_QUALIFIED(fldcmd_item, _EVM_FIELD_CMD_TRANSFER_ITEMHAND_ANIME),
    KX_QUALIFIED(fldcmd_tactics, _EVM_FIELD_CMD_TAC_PARTYCHANGE_WAIT),
    KX_QUALIFIED(fldcmd_tactics, _EVM_FIELD_CMD_TAC_HELPIMAGE),
    KX_QUALIFIED(fldcmd_tactics, _EVM_FIELD_CMD_TAC_HELPMES),
    KX_QUALIFIED(fldcmd_tactics, _EVM_FIELD_CMD_TAC_EQUIP_DISPLAY_ON),
    KX_QUALIFIED(fldcmd_tactics, _EVM_FIELD_CMD_TAC_EQUIP_DISPLAY_OFF),
};

#undef KX_NAMED
#undef KX_QUALIFIED

// The array is taken by reference so that N is deduced from it, and a new row needs no count to be
// updated. F has to accept nullptr, because that is the answer for a miss.
template <class F, std::size_t N>
F Find(const Named<F> (&table)[N], std::string_view name) {
    // The comparison is exact, case included, and the first match wins: a second row with the same
    // name would compile but not be reached. The scan is linear, which the file's reader pays once
    // per binding or event, since it stores the function it gets.
    for (const Named<F>& entry : table)
        if (entry.name == name) return entry.function;
    // Null is the only sign of an unknown name. Nothing is reported here; the reader of the file
    // builds the message, as it knows which state or event is at fault.
    return nullptr;
}

}  // namespace

// Expects the bare name; with a module in front, as in "fldcmd_item::_KEY_FIELD_CMD_MAIN_OK_2",
// the result is null.
MKEY_FUNC FindKeyHandler(std::string_view name) { return Find(kHandlers, name); }
// Expects the module as well: "fldcmd_item::_EVM_FIELD_CMD_WORLD_MAP" is found,
// "_EVM_FIELD_CMD_WORLD_MAP" alone gives null.
EVENT_DRIVEN_FUNC FindEventFunction(std::string_view name) { return Find(kEvents, name); }

}  // namespace kx::touch_normal_cmd_fctbl
