// The naming half of the battle's text building: names of units, groups and the party, their article forms, sub-id
// letters, and the gender, word-type, Korean and German sections of a template.
#include <algorithm>

#include "app/field/kx_main_save.hpp"
#include "battle/ai/action_def.hpp"
#include "battle/core/battle_condition_manager.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_mess.hpp"
#include "battle/present/btl_msg_act.hpp"
#include "engine/core/text.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "menu/legacy/menuutil.hpp"
#include "port/debug.hpp"
#include "save/kx_save_data.hpp"
#include "save/user_param.hpp"
#include "text/lang/action_name.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message.hpp"
#include "text/message_tags.hpp"

namespace kx {

// Turns units, target lists and the party into name records, then turns those records into the
// words a battle message shows. The text of a record comes from GetBtlCharaName or a caption word,
// and a dictionary lookup on that text supplies gender and inflection. Sub-id letters stay apart
// from the text as a number until the inflected form exists, because the dictionary is searched by
// the plain name. Section functions consume the template from the front of src and append the
// chosen branch to dst. Korean names carry a marker before their letter, so particle sections must
// be resolved before ReplaceExKoreaCode turns that marker into a space.
const CBTLMES_NAMEINFO CBTLMES_NAMEINFO::empty{};

// The side survives the reset, so a caller that sets no side afterwards, such as
// automake_chara_name without a character, keeps the one the record had. A fresh record counts one
// unit and has -1 as its unit id.
void CBTLMES_NAMEINFO::Init() {
    const GROUP_ABSID side = m_side;
    *this = {};
    m_side = side;
    m_num = 1;
    m_unit_id = -1;
}

// Searches by m_name, so it has to run after the name text is final and again whenever that text
// changes. Without a dictionary entry pWordInfo becomes null and m_sex_id keeps its present value.
void CBTLMES_NAMEINFO::SetWordInfo() {
    pWordInfo = lang_func::SearchHashWordInfo(m_name);
    if (pWordInfo) m_sex_id = static_cast<uint8_t>(pWordInfo->bit_sexid());
}

void BTL_MESMAKE_INFO::Initialize() { *this = {}; }

// The vowel pointer belongs to the destination: it is saved before the whole-object assignment and
// put back after it, otherwise the copy would point at the source's vowel data.
void BTL_MESMAKE_INFO::Copy(const BTL_MESMAKE_INFO& src) {
    const auto vowel = m_MakeArgInfo.ptr_vowel;
    *this = src;
    m_MakeArgInfo.ptr_vowel = vowel;
}

// A missing or empty name leaves the previous action text in place.
void BTL_MESMAKE_INFO::SetActionName(int action_id) {
    const MaybeText name = action_name::GetActionNameEx(action_id);
    if (name && !name->empty()) action = *name;
}

// Stores the number and its padded text under the same index, so the two stay in step. An index
// outside 0 to VALUES_NUM - 1 stores nothing and returns an empty string.
std::u16string BTL_MESMAKE_INFO::SetValue(int index, int value, int digits) {
    if (index < 0 || index >= VALUES_NUM) return {};
    std::u16string text;
    btl_mess::convert_num_to_str(text, value, digits);
    num_values.Set(index, value);
    str_values.Set(index, text);
    return text;
}

namespace btl_mess {

namespace {

// Indexed directly by sub-id: 0 is blank, 1 is A and 16 is P.
constexpr std::array<std::u16string_view, kSubIdLetters> kNameSubTable = {
    u"", u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I", u"J", u"K", u"L", u"M", u"N", u"O", u"P"};

// Tells BtlGermanMacroConvert which of its three settings (article, case or number) a code word
// changes; the data field of the entry is the new value.
enum eBTL_GERCODE : int8_t { BG_ARTICLE = 0, BG_KAKU = 1, BG_NUM = 2 };
struct BTL_GERMAN_CODE {
    std::u16string_view str;
    eBTL_GERCODE code;
    int8_t data;
};
// The first entry that matches at the current position wins. No code here is the beginning of
// another, so the order is free now, but a new code that starts with an existing one must stand
// before it. P carries 3, the same number form BtlGermanMacroConvert picks for a name that counts
// two or more.
constexpr std::array<BTL_GERMAN_CODE, 8> kGermanTable = {{
    {u"DEF", BG_ARTICLE, 1},
    {u"INDEF", BG_ARTICLE, 0},
    {u"S", BG_NUM, 0},
    {u"P", BG_NUM, 3},
    {u"NO", BG_KAKU, 0},
    {u"GE", BG_KAKU, 1},
    {u"DA", BG_KAKU, 2},
    {u"AC", BG_KAKU, 3},
}};

// Value names a Korean particle section may refer to. The whole name is compared, so TARGET and
// TARGET1 do not clash. A name absent from this list is treated as empty, and ReplaceKoreaPhoneme
// then leaves the section unresolved.
constexpr std::array<std::u16string_view, 17> kKoreaValueNames = {
    u"ACTION",     u"ACTOR",      u"ALIVE_PLAYER", u"CAUSE_ITEM", u"ITEM",         u"NICK_NAME",
    u"STEAL_ITEM", u"TARGET_TOP", u"TARGET",       u"TARGET1",    u"TARGET2",      u"TEAM_NAME",
    u"TEAM",       u"VALUE",      u"VALUE0",       u"VALUE1",     u"ALIVE_PLAYERS"};

int Lang() { return lang_func::GetLanguageCode(); }
bool EnglishOrGerman() { return Lang() == LANG_USA || Lang() == LANG_GER; }

bool StartsWith(std::u16string_view text, size_t pos, std::u16string_view word) {
    // The position is checked first because the sizes are unsigned: with pos past the end, the
    // subtraction would wrap to a huge value and let the comparison run.
    return pos <= text.size() && text.size() - pos >= word.size() && text.compare(pos, word.size(), word) == 0;
}

bool EqualNoCase(std::u16string_view a, std::u16string_view b) {
    // Folds the letters A to Z alone, by adding 32 (A is 65, a is 97); other characters must match
    // exactly.
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char16_t x, char16_t y) { return lower(x) == lower(y); });
}

// Falls back to the uninflected word when the dictionary has no form for this article, number and
// case.
std::u16string Word(std::u16string_view word, int article, int number, int case_index = 0) {
    return lang_func::GetSystemWord(word, {article, number, case_index}).value_or(std::u16string(word));
}

// Three slots of a gender section: masculine, feminine and neuter, up to the end tag.
void GenderSection(std::u16string& src, std::u16string& dst, std::u16string_view female, std::u16string_view neuter,
                   std::u16string_view end, int gender) {
    // Expects src to start just behind the opening tag. Text before the first inner tag lands in
    // slot 0, and a feminine or neuter tag switches the slot for what follows. With masculine
    // "il", feminine "la" and gender 1, dst gains "la" and src is left with what comes after the
    // end tag.
    std::array<std::u16string, 3> slots;
    size_t slot = 0, pos = 0;
    while (pos < src.size()) {
        if (src[pos] == u'<' && StartsWith(src, pos, end)) {
            pos += end.size();
            break;
        }
        if (src[pos] == u'<' && StartsWith(src, pos, female)) {
            pos += female.size();
            slot = 1;
            continue;
        }
        if (src[pos] == u'<' && StartsWith(src, pos, neuter)) {
            pos += neuter.size();
            slot = 2;
            continue;
        }
        slots[slot] += src[pos++];
    }
    // Removes the whole section, including the branches not chosen. If the end tag is absent the
    // loop has run to the end, so src becomes empty.
    src.erase(0, pos);
    // A word file may give a gender past the three; it reads as masculine.
    dst += slots[gender >= 0 && gender <= 2 ? static_cast<size_t>(gender) : 0];
}

// Whether a Korean particle after `word` takes its vowel form.
bool KoreaVowel(std::u16string_view word, bool in_form) {
    if (word.empty()) {
        Debug::Log("[ReplaceKoreaPhoneme] NotFound: checkTarget");
        return false;
    }
    const char16_t last = word.back();
    // The marker means a sub-id letter was appended, so the last character is a Latin letter and
    // needs its own vowel test rather than the one for Korean syllables.
    if (word.find(kKoreaSubIdMarker) != std::u16string_view::npos) return lang_func::IsVowelId(last);
    return in_form ? lang_func::IsVowelIn(last) : lang_func::IsVowel(last);
}

// The particle section after "<IF_R_VOWEL_" and the rest of its opening tag, for `word` and the value name `name`.
void ReplaceKoreaPhoneme(std::u16string& src, std::u16string& dst, std::u16string_view word, std::u16string_view name) {
    // Without a value name the inner and closing tags cannot be built, so src and dst stay as they
    // were.
    if (name.empty()) {
        Debug::Log("[ReplaceKoreaPhoneme] NotFound: macroName");
        return;
    }
    // The caller has already cut off the start of the opening tag, so the first R_VOWEL still in
    // src normally sits in the section's else or end tag. That tag shows whether the section is of
    // the _IN kind; 7 is the length of R_VOWEL.
    const size_t first = src.find(u"R_VOWEL");
    const bool in_form = first != std::u16string::npos && StartsWith(src, first + 7, u"_IN");
    const std::u16string kind = in_form ? u"R_VOWEL_IN" : u"R_VOWEL";
    // Builds the tag ending shared by both tags. For the name ACTOR and the _IN kind, the closing
    // tag reads ENDIF_R_VOWEL_IN_ACTOR and the middle one ELSE_NOT_R_VOWEL_IN_ACTOR.
    const std::u16string name_part = std::u16string(u"_") + std::u16string(name) + u">";
    const std::u16string closing = u"<ENDIF_" + kind + name_part;
    const std::u16string otherwise = u"<ELSE_NOT_" + kind + name_part;
    // Drops the rest of the opening tag through its closing bracket, so that ifelse_func starts on
    // the section's own text. Without a bracket everything is dropped.
    const size_t close = src.find(u'>');
    src.erase(0, close == std::u16string::npos ? src.size() : close + 1);
    ifelse_func(src, dst, KoreaVowel(word, in_form), {closing, otherwise});
}

// The name a target list is told by, and the flags of the walk that chose it.
struct TargetWalk {
    // Entries that passed all the filters. Two hits on one character count as two.
    int counted = 0;
    // Counted before the dead filter, so it can be larger than counted.
    int damage_targets = 0;
    // Compares character pointers with the first entry: true means one character, however often it
    // was hit. It is also true for an empty walk.
    bool all_same = true;
    // Set when first_unit_id differs, which is how two units of one kind are told from units of
    // different kinds.
    bool mixed_kinds = false;
    bool several = false;
    // The first accepted entry is the yardstick for all_same and mixed_kinds, while chosen may
    // move on to an entry that sorts earlier and supplies the name.
    const BTL_ACTION_TARGETINFO* first = nullptr;
    const BTL_ACTION_TARGETINFO* chosen = nullptr;
};

// Orders by group, then place in the group, then sub-id. Full equality gives false, so the entry
// found earlier stays chosen.
bool Before(const BTL_CHARA_INFO& a, const BTL_CHARA_INFO& b) {
    if (a.group_id != b.group_id) return static_cast<int>(a.group_id) < static_cast<int>(b.group_id);
    if (a.group_list_id != b.group_list_id) return a.group_list_id < b.group_list_id;
    return a.monster_sub_id < b.monster_sub_id;
}

TargetWalk WalkTargets(const BTL_MESMAKE_ARGINFO& arg, bool for_reaction_chara, bool for_dead_chara, bool only_enemy,
                       bool for_damage_action) {
    TargetWalk walk;
    int count = 0;
    const auto& list = TargetList(arg, count);
    for (int i = 0; i < count; ++i) {
        const BTL_ACTION_TARGETINFO& t = *list[static_cast<size_t>(i)];
        // Entries without a character are passed over here, which lets automake_object_name use
        // the chosen entry's character without a null check. For the other entries msg_info must
        // be set, as it is read right after the side filter.
        if (!t.p_chara_info) continue;
        if (only_enemy && t.p_chara_info->IsSide() != 1) continue;
        const TARGET_MSG_INFO& msg = *t.msg_info;
        const bool damage_reaction = t.reaction == BTL_DMG_REACT::DMG || t.reaction == BTL_DMG_REACT::DMG2 ||
                                     t.reaction == BTL_DMG_REACT::DEAD || t.reaction == BTL_DMG_REACT::DEAD2;
        // When reactions to a damage action are told, an entry counts if its effect is damage and
        // its reaction is one of the hit or death kinds.
        if (for_reaction_chara && for_damage_action &&
            (msg.default_effect != ACTION_EFFECT_E::DAMAGE || !damage_reaction)) {
            continue;
        }
        if (for_reaction_chara && !msg.is_success) continue;
        // Must stay above the dead filter: the summary caption depends on how many damage entries
        // there were, including hits that did not kill.
        if (msg.default_effect == ACTION_EFFECT_E::DAMAGE) ++walk.damage_targets;
        if (for_dead_chara && t.reaction != BTL_DMG_REACT::DEAD && t.reaction != BTL_DMG_REACT::DEAD2) continue;
        ++walk.counted;
        if (!walk.first) {
            walk.first = walk.chosen = &t;
            continue;
        }
        if (t.p_chara_info != walk.first->p_chara_info) walk.all_same = false;
        if (t.p_chara_info->first_unit_id != walk.first->p_chara_info->first_unit_id) walk.mixed_kinds = true;
        walk.several = true;
        if (Before(*t.p_chara_info, *walk.chosen->p_chara_info)) walk.chosen = &t;
    }
    return walk;
}

}  // namespace

// Returns 0 with an empty name for ids below 1, and 1 otherwise. Ids 1000 to 1003 are party
// members and become player indexes 0 to 3.
int GetBtlCharaName(int unit_id, std::u16string& inName, int side) {
    inName.clear();
    if (unit_id < 1) return 0;
    if (unit_id >= 1000 && unit_id <= 1003) {
        inName = lang_func::GetSystemWordPlayerName(unit_id - 1000).value_or(u"");
    } else {
        // The roaming name table is tried first for ids 500 to 600 on side 0, and for any monster
        // id while BattleLoadInMyParty holds.
        const bool roaming =
            (unit_id >= 500 && unit_id <= 600 && side == 0) || CBattleConditionManager::BattleLoadInMyParty();
        if (roaming) inName = lang_func::GetSystemHaikaiMonsName(unit_id).value_or(u"");
        // A chain of fallbacks: roaming name, monster name, then the id itself in digits, so a
        // monster id without a name entry still has some text to show.
        if (inName.empty()) inName = lang_func::GetSystemWordMonsterName(unit_id).value_or(u"");
        if (inName.empty()) inName = text_ops::Decimal(unit_id);
    }
    inName = message::ReplaceSimpleTag(message::TagUnification(inName));
    return 1;
}

// Passes side 0, so ids 500 to 600 try the roaming name first.
int GetBtlCharaMonsterName(int unit_id, std::u16string& inName) { return GetBtlCharaName(unit_id, inName, 0); }

void NameCatSubID(std::u16string& name, int sub_id) {
    // Only sixteen letters exist; a larger sub-id adds none.
    if (sub_id < 1 || sub_id >= kSubIdLetters) return;
    const int lang = Lang();
    // Korean gets a marker instead of a space so that KoreaVowel can later recognise the letter.
    // LANG_KAN and LANG_HAN join the letter directly, and the other languages use a space, so
    // sub-id 2 adds a space and B.
    if (lang == LANG_KOR) {
        name += kKoreaSubIdMarker;
    } else if (lang != LANG_KAN && lang != LANG_HAN) {
        name += u' ';
    }
    name += kNameSubTable[static_cast<size_t>(sub_id)];
}

void NameCatSubID(std::u16string& name, const BTL_CHARA_INFO* chara) {
    if (chara) NameCatSubID(name, chara->monster_sub_id);
}

// A missing character is treated as side 1, the monster side. The letter goes straight into the
// string here, so the result is for display and not for a dictionary lookup.
void automake_chara_name(int unit_id, const BTL_CHARA_INFO* chara_info, std::u16string& name, bool add_subid) {
    GetBtlCharaName(unit_id, name, chara_info ? chara_info->IsSide() : 1);
    if (add_subid) NameCatSubID(name, chara_info);
}

// Keeps the sub-id as a number and out of m_name, because SetWordInfo and the later inflection
// search by the plain name. make_convert_name and BtlGermanMacroConvert add the letter afterwards.
void automake_chara_name(int unit_id, const BTL_CHARA_INFO* chara_info, CBTLMES_NAMEINFO& name, bool add_subid) {
    name.Init();
    GetBtlCharaName(unit_id, name.m_name, chara_info ? chara_info->IsSide() : 1);
    name.m_unit_id = unit_id;
    if (chara_info) name.m_side = chara_info->IsSide() == 1 ? GROUP_ABSID::MONSTER : GROUP_ABSID::PLAYER;
    if (add_subid && chara_info && chara_info->monster_sub_id > 0)
        name.sub_id = static_cast<int8_t>(chara_info->monster_sub_id);
    name.SetWordInfo();
}

MaybeText get_party_word() { return btl_msg_act::GetBtlExtMessageText(btlmes_id::PARTY); }
MaybeText get_mamononomure() { return btl_msg_act::GetBtlExtMessageText(btlmes_id::MAMONONOMURE); }
MaybeText get_average_caption() { return btl_msg_act::GetBtlExtMessageText(btlmes_id::AVERAGE); }
MaybeText get_summary_caption() { return btl_msg_act::GetBtlExtMessageText(btlmes_id::SUMMARY); }
MaybeText get_plural_suffix() { return btl_msg_act::GetBtlExtMessageText(btlmes_id::PLURAL_SUFFIX); }

// Returns how many entries were counted, or 0 with a reset record when there is no visual object
// or no entry passes the filters. The record describes one unit, a count of one kind, a mixed
// group or the party, depending on the flags of the walk.
int automake_object_name(CBTLMES_NAMEINFO& object_name_info, std::u16string* avg_header,
                         const BTL_MESMAKE_ARGINFO& arg_inf, bool allow_mamononomure, bool for_reaction_chara,
                         bool for_dead_chara, bool only_enemy, bool not_average, bool for_damage_action,
                         bool need_monster_subid) {
    if (avg_header) avg_header->clear();
    object_name_info.Init();
    if (!arg_inf.visobj) return 0;
    const TargetWalk walk = WalkTargets(arg_inf, for_reaction_chara, for_dead_chara, only_enemy, for_damage_action);
    if (!walk.chosen) {
        if (for_reaction_chara) {
            CBTLMES_NAMEINFO discarded;
            automake_object_name(discarded, nullptr, arg_inf, allow_mamononomure, false, for_dead_chara, only_enemy,
                                 not_average, for_damage_action, need_monster_subid);
        }
        return 0;
    }
    const BTL_ACTION_TARGETINFO& chosen = *walk.chosen;
    const BTL_CHARA_INFO* chara = chosen.p_chara_info;
    const int unit_id = chosen.target_unit_id;
    if (chara->IsSide() == 1) {
        // Different kinds share one group word when the caller allows it. No dictionary lookup is
        // made for that word on this path.
        if (allow_mamononomure && walk.mixed_kinds) {
            object_name_info.m_name = get_mamononomure().value_or(u"");
            object_name_info.m_num = walk.counted;
            object_name_info.m_unit_id = unit_id;
        } else if (walk.all_same ||
                   (walk.counted == 1 && (for_dead_chara || need_monster_subid || for_reaction_chara))) {
            // One character keeps its sub-id letter and counts as one, even if it was hit several
            // times.
            automake_chara_name(unit_id, chara, object_name_info, true);
            object_name_info.m_num = 1;
        } else {
            // Several monsters drop the letter, since it would single one out, and pass their
            // number on for the plural form: three of one kind give m_num 3.
            automake_chara_name(unit_id, chara, object_name_info, false);
            object_name_info.m_num = walk.counted;
        }
        object_name_info.m_side = GROUP_ABSID::MONSTER;
    } else {
        automake_chara_name(unit_id, chara, object_name_info, false);
        object_name_info.m_side = GROUP_ABSID::PLAYER;
        object_name_info.m_num = 1;
        // More than one party member was hit. The record now stands for a group, so it gives up
        // the unit id of the chosen member.
        if (!walk.all_same) {
            object_name_info.m_unit_id = -1;
            const std::u16string party = get_party_word().value_or(u"");
            const int lang = Lang();
            // LANG_NIPPON adds the party word to the member's name and takes over the count.
            // LANG_KAN, LANG_HAN and LANG_KOR add the word but keep m_num at 1, and the remaining
            // languages show the party word alone.
            if (lang == LANG_NIPPON) {
                if (!party.empty()) object_name_info.m_name += party;
                object_name_info.m_num = walk.counted;
            } else if (!party.empty()) {
                if (lang == LANG_KAN || lang == LANG_HAN || lang == LANG_KOR) {
                    object_name_info.m_name += party;
                } else {
                    object_name_info.m_name = party;
                }
            }
            // The lookup made by automake_chara_name was for the single member's name, so it is
            // repeated for the changed text.
            object_name_info.SetWordInfo();
        }
    }
    if (avg_header) {
        // Different characters get the average caption unless the caller forbids it. One character
        // with at least two counted entries and two damage entries gets the summary caption: three
        // hits on one unit are summed up, while three units hit once each are averaged.
        if (!walk.all_same && walk.several && !not_average) {
            *avg_header = get_average_caption().value_or(u"");
        } else if (walk.all_same && walk.counted >= 2 && walk.damage_targets >= 2) {
            *avg_header = get_summary_caption().value_or(u"");
        }
    }
    return walk.counted;
}

// Without alive_player the name is that of the first in the party order, living or not. Otherwise
// it is the first living member, with the party word joined in if at least two live and the suffix
// is wanted.
void automake_player_name(std::u16string& player_name, bool alive_player, bool add_plural_suffix) {
    player_name.clear();
    const CUserData& user = kx_main::SaveData().UserData;
    if (!alive_player) {
        player_name = user.GetName(user.GetPartyOrder(0)).value_or(u"");
        return;
    }
    int living = 0;
    for (int position = 0; position < 4; ++position) {
        // The same position indexes both the battle characters and the party order, so the two
        // must list the members alike.
        const BTL_CHARA_INFO* chara = kx_battle::btlChrMan().GetCharaInfoPtrScene(position);
        if (!chara || chara->GetHp() <= 0) continue;
        if (living++ == 0) player_name = user.GetName(user.GetPartyOrder(position)).value_or(u"");
    }
    // With nobody alive in the scene, the saved party's own choice of leading member is used and
    // no party word is added.
    if (living == 0) {
        player_name = user.GetName(user_param::GetPartyLiveTop()).value_or(u"");
        return;
    }
    if (living >= 2 && add_plural_suffix) {
        const std::u16string party = get_party_word().value_or(u"");
        const int lang = Lang();
        if (party.empty()) return;
        if (lang == LANG_NIPPON || lang == LANG_KAN || lang == LANG_HAN || lang == LANG_KOR) {
            player_name += party;
        } else {
            player_name = party;
        }
    }
}

// Produces the plain, definite and indefinite forms. Inflection needs both a stored word entry and
// a successful lookup of the present text; otherwise all three forms are the name as it stands.
void make_convert_name(const CBTLMES_NAMEINFO& pSrc, CBTLMESS_EXTRACT_NAMEINFO& pDst) {
    pDst.Init();
    if (pSrc.pWordInfo && lang_func::SearchHashWordInfo(pSrc.m_name)) {
        // In English and German a name with a letter behaves like a proper name: with sub-id 1 the
        // definite and indefinite forms both come out without an article, followed by A.
        const bool bare = (pSrc.m_avoid_article != 0 || pSrc.sub_id > 0) && EnglishOrGerman();
        using F = lang_func::WordForm;
        pDst.base_name = Word(pSrc.m_name, F::kNoArticle, pSrc.m_num);
        pDst.def_name = Word(pSrc.m_name, bare ? F::kNoArticle : F::kDefinite, pSrc.m_num);
        pDst.indef_name = Word(pSrc.m_name, bare ? F::kNoArticle : F::kIndefinite, pSrc.m_num);
    } else {
        pDst.base_name = pDst.def_name = pDst.indef_name = pSrc.m_name;
    }
    // The letter is added after inflection, since the dictionary does not see it and an ending
    // must attach to the word itself.
    if (pSrc.sub_id > 0) {
        NameCatSubID(pDst.base_name, pSrc.sub_id);
        NameCatSubID(pDst.def_name, pSrc.sub_id);
        NameCatSubID(pDst.indef_name, pSrc.sub_id);
    }
}

// Also changes the record: for a single lettered unit in English or German it sets
// m_avoid_article, which make_convert_name reads, so later forms of the same record lose their
// article too.
void make_dead_charaname(CBTLMES_NAMEINFO& inf, std::u16string& death_name) {
    int article = lang_func::WordForm::kDefinite;
    if (inf.m_num <= 1 && inf.sub_id >= 1 && EnglishOrGerman()) {
        inf.m_avoid_article = 1;
        article = lang_func::WordForm::kNoArticle;
    }
    if (lang_func::SearchHashWordInfo(inf.m_name)) {
        death_name = Word(inf.m_name, article, inf.m_num);
        return;
    }
    death_name = inf.m_name;
    if (inf.m_num == 1) NameCatSubID(death_name, inf.sub_id);
}

// Maps certain event battle groups to the one unit that names the enemy side. Returns 0 with a
// reset record when no event battle runs or the group is not listed.
int GetEventBattleEnemyName(CBTLMES_NAMEINFO& name) {
    name.Init();
    if (!kx_ctrl_ext::IsRunEventBattle()) return 0;
    int unit_id;
    switch (kx_ctrl_ext::GetEventBattleMonsterGroupID()) {
        case 9014:
        case 9015: unit_id = 267; break;
        case 9016: unit_id = 419; break;
        case 9030: unit_id = 430; break;
        case 9035:
        case 9036: unit_id = 443; break;
        default: return 0;
    }
    GetBtlCharaName(unit_id, name.m_name, 1);
    name.m_unit_id = unit_id;
    name.m_side = GROUP_ABSID::MONSTER;
    name.SetWordInfo();
    return 1;
}

int CheckBossEnemySudden(int enemy_id) {
    return enemy_id == 168 || enemy_id == 217 || enemy_id == 414 || enemy_id == 456 ? 1 : 0;
}

// Ids from 3000 up are folded back, so 3005 reads action 5. After folding, ids outside 0 to 700
// have no name.
MaybeText GetActionName(int action_id) {
    if (action_id >= 3000) action_id %= 3000;
    if (action_id < 0 || action_id > 700) return std::nullopt;
    return lang_func::GetSystemActionWord(action_id);
}

// Chooses a replacement text for a target's reaction. An empty result means none was chosen here.
// Later steps may override earlier ones, so their order decides which text wins.
MaybeText get_reaction_str(int, const BTL_MESMAKE_ARGINFO& info, const BTL_ACTION_TARGETINFO* pVisTar) {
    if (!pVisTar) return std::nullopt;
    const BTL_ACTION_TARGETINFO& t = *pVisTar;
    int action_id = info.visobj ? static_cast<int>(info.visobj->action_tagid) : 0;
    if (action_id >= 3000) action_id %= 3000;
    // Shifts a 64-bit one because status numbers run up to 38, past the width of a plain int.
    const auto bit = [](int n) { return int64_t{1} << n; };
    const bool monster = t.p_chara_info && t.p_chara_info->IsSide() == 1;

    MaybeText chosen;
    if (t.reaction == BTL_DMG_REACT::STATUS_CHNG) {
        // Statuses that the action tries to add and that are also in the result; the next mask
        // narrows them to those the target already had.
        const int64_t s = t.result_status & t.add_status;
        constexpr int64_t kShownStatuses = 0x3E7E64CFDC;
        const int64_t before = s & t.react_status_before;
        if (t.react_status == 1 && (before & kShownStatuses) != 0) {
            // Scans upwards and stops at the first hit, so the lowest status number decides. If
            // statuses 3 and 7 are both set, a monster gets message 2053 and a party member 2003.
            for (int n = 1; n <= 38; ++n) {
                if (before & bit(n)) {
                    chosen = btl_msg_act::GetBtlExtMessageText((monster ? 2050 : 2000) + n);
                    break;
                }
            }
        }
        // Reached when no text for an existing status was found: a defence or agility change of 0
        // points is told as unchanged, in the _P wording if a wide-range action has more than this
        // one target.
        if (!chosen && (s & (bit(ACTION_STATUS_E::CHG_DEFENCE) | bit(ACTION_STATUS_E::CHG_AGILITY))) != 0 &&
            t.add_point == 0) {
            chosen = btl_msg_act::GetBtlExtMessageText(
                t.is_wide_range && !t.is_alone ? btlmes_id::SP_NOTCHANGE_VALUE_0_P : btlmes_id::SP_NOTCHANGE_VALUE_0);
        }
        // This case replaces whatever was chosen above, and paralysis is tested before sleep, so
        // it wins when the target had both.
        if (t.react_status == 3) {
            if ((t.react_status_before & t.add_status & bit(ACTION_STATUS_E::PARALYSIS)) != 0) {
                chosen = btl_msg_act::GetBtlExtMessageText(353);
            } else if ((t.react_status_before & t.add_status & bit(ACTION_STATUS_E::SLEEP)) != 0) {
                chosen = btl_msg_act::GetBtlExtMessageText(354);
            }
        }
    }
    // The action data matters just for the two reactions named here; the others leave with the
    // text found so far.
    if (t.reaction != BTL_DMG_REACT::NO_REACT && t.reaction != BTL_DMG_REACT::ABOUT_FAILURE) return chosen;
    // Ids above 700 read the data of action 0. If no data is found at all, the unchanged-value
    // text replaces the chosen one.
    const ACTION_DATA* action = kx_battle::monsterAI().getActionDataPtr(action_id > 700 ? 0 : action_id);
    if (!action) return btl_msg_act::GetBtlExtMessageText(btlmes_id::SP_NOTCHANGE_VALUE_0);
    // Action 0 says nothing specific about the target, so the chosen text is kept just when the
    // message is marked as using the default effect alone.
    if (action == kx_battle::monsterAI().getActionDataPtr(0) && !t.msg_info->is_use_action_id_target) {
        return t.msg_info->is_use_only_default_effect ? chosen : std::nullopt;
    }
    return chosen;
}

// Pads on the left up to ketasoroe places and never cuts: a number of two digits padded to four
// gets two zeros, while one with five digits stays whole. LANG_JPN pads with the full-width zero.
void convert_num_to_str(std::u16string& buff, int arg_num, int ketasoroe) {
    buff.clear();
    const int digits = menuutil::GetNumberKeta(arg_num);
    for (int i = digits; i < ketasoroe; ++i) buff += Lang() == LANG_JPN ? u"０" : u"0";
    buff += message::IntTo1ByteStr(arg_num);
}

int _BtlIfFunc_ACTOR_SEXCHECK(std::u16string& src, std::u16string& dst, BTL_MESMAKE_INFO inf) {
    GenderSection(src, dst, u"<IF_ACTOR_F>", u"<IF_ACTOR_N>", u"<ENDIF_ACTOR_MFN>", inf.actor_name.m_sex_id);
    return 0;
}

int _BtlIfFunc_TARGET_SEXCHECK(std::u16string& src, std::u16string& dst, BTL_MESMAKE_INFO inf) {
    GenderSection(src, dst, u"<IF_TARGET_F>", u"<IF_TARGET_N>", u"<ENDIF_TARGET_MFN>", inf.target_name.m_sex_id);
    return 0;
}

int _BtlIfFunc_I_NAME_V_SEX_CHECK(std::u16string& src, std::u16string& dst, BTL_MESMAKE_INFO inf) {
    GenderSection(src, dst, u"<IF_I_NAME_1_F>", u"<IF_I_NAME_1_N>", u"<ENDIF_I_NAME_1_SEX>", inf.item_name.m_sex_id);
    return 0;
}

// Expects src to begin with ACTOR or TARGET, right after the common start of the tag. The word and
// the character behind it are removed, six characters for ACTOR, so that the section's text comes
// first.
int _BtlIfFunc_PR_CHECK(std::u16string& src, std::u16string& dst, BTL_MESMAKE_INFO inf) {
    for (const std::u16string_view who : {u"ACTOR", u"TARGET"}) {
        if (!StartsWith(src, 0, who)) continue;
        src.erase(0, std::min(src.size(), who.size() + 1));
        const CBTLMES_NAMEINFO& name = who == u"ACTOR" ? inf.actor_name : inf.target_name;
        // A name without a dictionary entry counts as holding the condition, the same as an entry
        // whose bit1_def is 0.
        const bool holds = !name.pWordInfo || name.pWordInfo->bit1_def == 0;
        const std::u16string closing = u"<ENDIF_" + std::u16string(who) + u"_PR>";
        const std::u16string otherwise = u"<ELSE_" + std::u16string(who) + u"_NOT_PR>";
        ifelse_func(src, dst, holds, {closing, otherwise});
        return 0;
    }
    Debug::Log("[_BtlIfFunc_PR_CHECK] ERROR!!! STRING ", engine::ToUtf8(src), "\n");
    return 0;
}

// Finds the value a Korean particle follows and lets ReplaceKoreaPhoneme pick the branch. Returns
// 1, with both buffers untouched, when there is no replacement table.
int _BtlIfFunc_R_VOWEL_CHECK(std::u16string& src, std::u16string& dst, BTL_MESMAKE_INFO) {
    const std::vector<BTLMES_REPLACE>* table = code_tbl();
    if (!table) return 1;
    // Removes IN and its separator, three characters, leaving the bare value name. The kind is not
    // lost, as ReplaceKoreaPhoneme reads it again from a later tag.
    if (!GetExKoreaMacro(src, 0).empty()) src.erase(0, std::min<size_t>(src.size(), 3));
    const size_t close = src.find(u'>');
    std::u16string_view name = std::u16string_view(src).substr(0, close == std::u16string::npos ? src.size() : close);
    if (std::find(kKoreaValueNames.begin(), kKoreaValueNames.end(), name) == kKoreaValueNames.end()) name = {};
    // An owned copy is needed: the view points into src, which ReplaceKoreaPhoneme erases from
    // while it still uses the name.
    const std::u16string value_name(name);

    std::u16string word;
    if (!value_name.empty()) {
        const std::u16string tag = u"<" + value_name + u">";
        for (const BTLMES_REPLACE& r : *table) {
            if (EqualNoCase(r.str, tag)) {
                word = r.replace_ptr.value_or(u"");
                break;
            }
        }
        MaybeText member;
        CMessage reader;
        // If the reader finds a party member in the text, the particle is judged by the text it
        // returns instead of the full replacement.
        if (reader.GetPartyMemberNameEndWithPartyWord(get_party_word().value_or(u""), word, 0, member) > 0 && member) {
            word = *member;
        }
    }
    ReplaceKoreaPhoneme(src, dst, word, value_name);
    return 0;
}

// Fills the places marked %s. splitLength is the number of pieces around them, so two places need
// 3; on a mismatch it returns 0 and leaves pDst alone.
int ReplaceSprintf(const std::u16string& pSrc, std::u16string& pDst, int splitLength,
                   std::span<const std::u16string> insert) {
    std::u16string work = pSrc;
    constexpr std::u16string_view kVowel = u"<IF_R_VOWEL_";
    if (work.find(kVowel) != std::u16string::npos) {
        std::u16string out;
        // Particle sections are resolved before the split, while the inserts are still separate.
        // The first section is judged by insert 0 under the name FORMAT_S1, the second by insert 1
        // under FORMAT_S2, so the sections must appear in the order of the inserts.
        for (size_t i = 0; i < insert.size(); ++i) {
            const size_t at = work.find(kVowel);
            if (at == std::u16string::npos) break;
            out += work.substr(0, at);
            work.erase(0, at + kVowel.size());
            const std::u16string name = u"FORMAT_S" + text_ops::Decimal(static_cast<int>(i) + 1);
            ReplaceKoreaPhoneme(work, out, insert[i], name);
        }
        out += work;
        work = std::move(out);
    }
    const std::vector<std::u16string> pieces = text_ops::Split(work, u"%s");
    if (static_cast<int>(pieces.size()) != splitLength) return 0;
    std::u16string result;
    for (size_t i = 0; i < pieces.size(); ++i) {
        result += pieces[i];
        // A place without a matching insert stays empty, and the last piece is not followed by
        // one.
        if (i < insert.size() && i + 1 < pieces.size()) result += insert[i];
    }
    pDst = std::move(result);
    return 1;
}

// Reads a run of codes and a name up to the closing bracket. DEF_P_AC_TARGET sets article 1,
// number 3 and case 3 and selects TARGET, if names holds it. Later codes of the same kind replace
// earlier ones, and the last name word wins.
int BtlGermanMacroConvert(GERMAN_MACRO_ARGUMENT& arg, std::span<const GERMAN_REFER_NAME> names) {
    std::u16string_view text = arg.beginSrc;
    int article = lang_func::WordForm::kNoArticle, case_index = 0, number = 0;
    const GERMAN_REFER_NAME* selected = nullptr;
    size_t pos = 0;
    while (pos < text.size() && text[pos] != u'>') {
        if (text[pos] == u'_') {
            ++pos;
            continue;
        }
        const BTL_GERMAN_CODE* code = nullptr;
        for (const BTL_GERMAN_CODE& c : kGermanTable) {
            if (StartsWith(text, pos, c.str)) {
                code = &c;
                break;
            }
        }
        const GERMAN_REFER_NAME* name = nullptr;
        for (const GERMAN_REFER_NAME& n : names) {
            // An empty entry ends the list of names; without this stop it would match at any
            // position and advance by nothing.
            if (n.str.empty()) break;
            if (StartsWith(text, pos, n.str)) {
                name = &n;
                break;
            }
        }
        if (name) {
            // "ACTOR" begins with the accusative's "AC": a whole name word selects the name and sets no case.
            selected = name;
            pos += name->str.size();
        } else if (code) {
            if (code->code == BG_ARTICLE) article = code->data;
            if (code->code == BG_KAKU) case_index = code->data;
            if (code->code == BG_NUM) number = code->data;
            pos += code->str.size();
        } else {
            Debug::Log("****", engine::ToUtf8(text.substr(pos, 1)), " is No Hit!!!***\n");
            // Unknown characters are skipped one at a time, so the loop always moves on and can
            // pick up a later code.
            ++pos;
        }
    }
    // Counts the closing bracket as well, 16 for the example of 15 characters. The limit covers
    // text that ends without a bracket.
    arg.codeLength = static_cast<int32_t>(std::min(pos + 1, text.size()));
    arg.dstName.clear();
    if (!selected) return 0;
    const CBTLMES_NAMEINFO& info = selected->replaceInfo;
    // A name that counts two or more takes number form 3 whatever the macro says; the macro's own
    // number applies to a single unit.
    const int form_number = info.m_num < 2 ? number : 3;
    arg.dstName =
        lang_func::SearchHashWordInfo(info.m_name) ? Word(info.m_name, article, form_number, case_index) : info.m_name;
    NameCatSubID(arg.dstName, info.sub_id);
    return 0;
}

// Run this after the particle sections are resolved: once the marker is a space, KoreaVowel can no
// longer tell a sub-id letter from the end of a word.
std::u16string ReplaceExKoreaCode(std::u16string text) { return engine::ReplaceAll(text, kKoreaSubIdMarker, u" "); }

std::u16string_view GetExKoreaCode(ExKoreaCode code) { return code == ReplaceSpace ? kKoreaSubIdMarker : u""; }

std::u16string_view GetExKoreaMacro(std::u16string_view text, size_t pos) {
    return StartsWith(text, pos, u"IN") ? std::u16string_view(u"IN") : std::u16string_view();
}

}  // namespace btl_mess
}  // namespace kx
