/*
 * Keeps a typed name as a list of characters, each with its shown text, its katakana, its key, its
 * present form and the form it was typed in. Adding, deleting and changing form work on the last
 * character alone. The shown and the katakana name are joined from the list on demand, so they
 * cannot drift apart in length of list or order. The finished name goes to the save data.
 */
#include "ui/message/str_nameregist.hpp"

#include "app/field/kx_main_save.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "save/kx_save_data.hpp"
#include "ui/message/name_tables.hpp"

namespace kx {
namespace {

using namespace name_tables;
using eCharaType = CSTR_NAMEREGIST_::eCharaType;

constexpr int kTeamNumberArgument = 1;

// The tables share their indexes with the basic kana tables, so one key finds a character in each
// of its forms.
struct KanaForm {
    eCharaType type;
    Table hiragana, katakana;
};
constexpr KanaForm kKanaForms[] = {
    {eCharaType::SMALL, HIRA_SMALL_TABLE, KATA_SMALL_TABLE},
    {eCharaType::DAKU, HIRA_DAKU_TABLE, KATA_DAKU_TABLE},
    {eCharaType::HANDAKU, HIRA_HANDAKU_TABLE, KATA_HANDAKU_TABLE},
};

}  // namespace

int CSTR_NAMEREGIST_::GetInputNum(eInputLangMode lang_mode) const {
    const bool known = lang_mode == eInputLangMode::JAPANESE || lang_mode == eInputLangMode::ALPHABET;
    return known ? engine::Count(m_characters) : 0;
}

void CSTR_NAMEREGIST_::AddStr(std::u16string_view str, int btn_index, eCharaType type,
                              std::u16string_view katakana_str) {
    if (str.empty()) return;
    // In a full name the new character takes the place of the last. An empty text has returned by
    // now, so a key without a character deletes nothing.
    if (IsInputMax()) DeleteStr();
    m_characters.push_back({std::u16string(str), std::u16string(katakana_str), btn_index, type, type});
}

void CSTR_NAMEREGIST_::DeleteStr() {
    if (!IsInputNone()) m_characters.pop_back();
}

void CSTR_NAMEREGIST_::ChangeTypeStr(std::u16string_view default_str, std::u16string_view change_str,
                                     eCharaType change_type, std::u16string_view default_kata_str,
                                     std::u16string_view katakana_str) {
    // An empty changed text means that the character lacks this form; it stays as it is.
    if (IsInputNone() || change_str.empty()) return;
    Character& last = m_characters.back();
    // Asking for the present form again undoes it: か becomes が and then か. Asking for a different
    // one switches directly, as from ば to ぱ, and the typed form is kept for the way back.
    const bool back = last.form == change_type;
    last.text = back ? default_str : change_str;
    last.katakana = back ? default_kata_str : katakana_str;
    last.form = back ? last.typedAs : change_type;
}

void CSTR_NAMEREGIST_::ToggleLastForm(eCharaType form) {
    // With no input this yields the hiragana default and the key below is -1, for which the tables
    // give empty texts, so nothing changes.
    const eCharaType typedAs = GetLastStrCharaTypeBase();
    const auto* tables = std::ranges::find(kKanaForms, form, &KanaForm::type);
    if (typedAs == eCharaType::NONE || tables == std::end(kKanaForms)) return;

    const int key = GetLastStrBtnIndex();
    const bool katakana = typedAs == eCharaType::DEFAULT_KATA;
    // The shown text follows the script it was typed in, while the katakana is always passed
    // along. The scripts can differ: key 2 has a DAKU form in katakana, ヴ, but none in hiragana,
    // so a typed う stays.
    ChangeTypeStr(Entry(katakana ? KATA_TABLE : HIRA_TABLE, key),
                  Entry(katakana ? tables->katakana : tables->hiragana, key), form, Entry(KATA_TABLE, key),
                  Entry(tables->katakana, key));
}

int CSTR_NAMEREGIST_::GetLastStrBtnIndex() const { return IsInputNone() ? -1 : m_characters.back().key; }

eCharaType CSTR_NAMEREGIST_::GetLastStrCharaTypeBase() const {
    return IsInputNone() ? eCharaType::DEFAULT_HIRA : m_characters.back().typedAs;
}

std::u16string CSTR_NAMEREGIST_::GetStr() const {
    std::u16string name;
    for (const Character& character : m_characters) name += character.text;
    return name;
}

std::u16string CSTR_NAMEREGIST_::GetKatakanaStr() const {
    std::u16string name;
    for (const Character& character : m_characters) name += character.katakana;
    return name;
}

std::u16string CSTR_NAMEREGIST_::GetStrAndAsterisk(int byte_num) const {
    std::u16string name = GetStr();
    // Pads only a shorter name, so nothing is cut off: with a maximum of 5, three characters get
    // two stars, wide ones if byte_num is 2.
    if (engine::Count(name) < mnMaxLength) name.resize(mnMaxLength, byte_num == 2 ? u'＊' : u'*');
    return name;
}

void CSTR_NAMEREGIST_::DeciedeName(eMode mode) const {
    if (mode == eMode::Player) {
        kx_main::SaveData().UserData.set_PlayerName(GetStr());
        return;
    }
    // Every mode but Player names a team, whose number is read from the menu command's arguments.
    const int team = kx_menu::GetCmdArgInfo().initvol[kTeamNumberArgument];
    kx_main::SaveData().MonsterTeam.SetTeamName(team, GetStr());
}

}  // namespace kx
