#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kx {

/// A name while it is being typed. Lengths count 16-bit units.
class CSTR_NAMEREGIST_ {
public:
    enum class eMode { Player, MonsterTeam };
    enum class eInputLangMode { JAPANESE, ALPHABET };
    /// `NONE` is an alphabet character, `DAKU` a voiced kana and `HANDAKU` a half-voiced one.
    enum class eCharaType { NONE, DEFAULT_HIRA, DEFAULT_KATA, SMALL, DAKU, HANDAKU };

    void Clear() { m_characters.clear(); }
    bool IsInputNone() const { return m_characters.empty(); }
    bool IsInputMax() const { return engine::Count(m_characters) >= mnMaxLength; }
    /// 0 for a mode that is no keyboard.
    int GetInputNum(eInputLangMode lang_mode) const;

    /// Replaces the last character of a full name. An empty `str`, as of a key past its table, changes nothing.
    void AddStr(std::u16string_view str, int btn_index, eCharaType type, std::u16string_view katakana_str);
    void DeleteStr();
    /// Gives the last character the form `change_type`, or its default form when it has that form already. An empty
    /// `change_str` changes nothing.
    void ChangeTypeStr(std::u16string_view default_str, std::u16string_view change_str, eCharaType change_type,
                       std::u16string_view default_kata_str, std::u16string_view katakana_str);
    /// `ChangeTypeStr` with the forms of the key that typed the last character, if that is a kana.
    void ToggleLastForm(eCharaType form);

    /// -1 for an empty name.
    int GetLastStrBtnIndex() const;
    /// `DEFAULT_HIRA` for an empty name.
    eCharaType GetLastStrCharaTypeBase() const;

    std::u16string GetStr() const;
    /// The kana of the name, all as katakana.
    std::u16string GetKatakanaStr() const;
    /// Padded to `mnMaxLength`: with the full-width asterisk for a `byte_num` of 2, else with the plain one.
    std::u16string GetStrAndAsterisk(int byte_num) const;

    /// Stores the name as the hero's, or as that of the team which the command argument names, if there is such a team.
    void DeciedeName(eMode mode) const;
    void InitInName() {}

    int mnMaxLength = 0;

private:
    struct Character {
        std::u16string text, katakana;
        int key;
        eCharaType typedAs, form;
    };

    std::vector<Character> m_characters;
};

}  // namespace kx
