/*
 * Resolves the conditional blocks of a message text: an opening tag, branches parted by further
 * tags, and an end tag, of which only the branches that fit the current names, values and sexes
 * stay. CMessage::StrConv_BranchCommandAnalysis drives the work: CheckBranchCommand numbers the
 * first known opening tag, KindOf turns that number into a resolver, and the resolver rewrites the
 * text, until no tag is found or a resolver returns 0. The string resolvers differ in the test
 * they make and meet in StrConv_Common, which copies the kept branches through ResolveBlock and
 * FindBranchEnd. The tables lean on the numeric order of the tag codes, so codes and rows have to
 * change together.
 */
#include "text/message_branch.hpp"

#include "port/debug.hpp"
#include "text/message_tags.hpp"
#include "text/party_facts.hpp"

namespace kx {
namespace message {
namespace {

using namespace text_ops;
using font::CONTROL;
using enum font::CONTROL;

/// Resolves the blocks of a kind's family, given the kind's member.
using Resolver = int (*)(CMessage& mes, std::u16string& text, int member);

using ValueResolver = int (CMessage::*)(std::u16string&, int);
using SlotResolver = int (CMessage::*)(std::u16string&, int, int);

// Gives a member function the plain signature that the tables hold, with 0 as the start position.
// A resolver with a fourth parameter gets `member`; for the others it is ignored, so their rows
// leave it out. Overloaded names such as StrConv_IfRVowelValue need a static_cast in the tables,
// because a bare overloaded name does not settle which function the template argument means.
template <auto Resolve>
int Call(CMessage& mes, std::u16string& text, int member) {
    if constexpr (std::is_invocable_v<decltype(Resolve), CMessage&, std::u16string&, int, int>)
        return (mes.*Resolve)(text, 0, member);
    else
        return (mes.*Resolve)(text, 0);
}

// `opening` has to be the very tag that `resolve` takes out of the text for this `member`. With a
// mismatched pair StrConv_Common would find no block yet still return the text's length, and
// StrConv_BranchCommandAnalysis would meet the same tag again without end.
struct Kind {
    CONTROL opening;
    Resolver resolve;
    // Slot number counted from 1; it stays 0 where the resolver takes no number.
    int member = 0;
};

// A family's kind is its place here, from 1. The Korean kinds follow.
constexpr Kind kKinds[] = {
    {IF_SING_VAL_1, Call<&CMessage::StrConv_IfSing>, 1},
    {IF_SING_VAL_2, Call<&CMessage::StrConv_IfSing>, 2},
    {IF_SOLO, Call<&CMessage::StrConv_IfSolo>},
    {IF_MALE, Call<&CMessage::StrConv_IfMale>},
    {IF_CHARACTER_1_MALE, Call<&CMessage::StrConv_IfCharacterMale>, 1},
    {IF_CHARACTER_2_MALE, Call<&CMessage::StrConv_IfCharacterMale>, 2},
    {IF_VOWEL, Call<&CMessage::StrConv_IfVowel>},
    {IF_I_NAME_1_M, Call<&CMessage::StrConv_IfIName>, 1},
    {IF_I_NAME_2_M, Call<&CMessage::StrConv_IfIName>, 2},
    {IF_I_NAME_3_M, Call<&CMessage::StrConv_IfIName>, 3},
    {IF_I_NAME_4_M, Call<&CMessage::StrConv_IfIName>, 4},
    {IF_I_NAME_5_M, Call<&CMessage::StrConv_IfIName>, 5},
    {IF_SING_VAL_4, Call<&CMessage::StrConv_IfSing>, 4},
    {IF_SING_VAL_5, Call<&CMessage::StrConv_IfSing>, 5},
    {IF_SING_VAL_6, Call<&CMessage::StrConv_IfSing>, 6},
    {IF_SING_VAL_7, Call<&CMessage::StrConv_IfSing>, 7},
    {IF_SING_VAL_8, Call<&CMessage::StrConv_IfSing>, 8},
    {IF_CHARACTER_3_MALE, Call<&CMessage::StrConv_IfCharacterMale>, 3},
    {IF_VOWEL_CHARACTER_1, Call<&CMessage::StrConv_IfVowelCharacter>, 1},
    {IF_VOWEL_CHARACTER_2, Call<&CMessage::StrConv_IfVowelCharacter>, 2},
    {IF_VOWEL_CHARACTER_3, Call<&CMessage::StrConv_IfVowelCharacter>, 3},
    {IF_VOWEL_I_NAME_4, Call<&CMessage::StrConv_IfVowelIName>, 4},
    {IF_VOWEL_I_NAME_5, Call<&CMessage::StrConv_IfVowelIName>, 5},
    {IF_VOWEL_I_NAME_1, Call<&CMessage::StrConv_IfVowelIName>, 1},
    {IF_VOWEL_I_NAME_2, Call<&CMessage::StrConv_IfVowelIName>, 2},
    {IF_VOWEL_HERO, Call<&CMessage::StrConv_IfVowelHero>},
    {IF_VOWEL_LEADER, Call<&CMessage::StrConv_IfVowelLeader>},
    {IF_LAST_LETTER_S, Call<&CMessage::StrConv_IfLastLetterS>},
    {IF_STR_1_M, Call<static_cast<SlotResolver>(&CMessage::StrConv_IfStr)>, 1},
};

/// What a Korean test is about, in the order of its codes, with its plain and its In resolver.
struct KoreanSubject {
    // Both judge the same word: `plain` through CheckRVowel, `in` through CheckRVowelIn, each with
    // tags of its own.
    Resolver plain, in;
    int member = 0;
};

// KindOf computes a tag code from the row number, so a row cannot be moved or inserted unless the
// codes move alike. Row 4 (from 0) is item 1: its plain opening tag is IF_R_VOWEL_HERO + 12, and
// its In tag, 20 rows further on, is IF_R_VOWEL_HERO + 72.
constexpr KoreanSubject kKoreanSubjects[] = {
    {Call<&CMessage::StrConv_IfRVowelHero>, Call<&CMessage::StrConv_IfRVowelHeroIn>},
    {Call<&CMessage::StrConv_IfRVowelLeader>, Call<&CMessage::StrConv_IfRVowelLeaderIn>},
    {Call<&CMessage::StrConv_IfRVowelMostHeroic>, Call<&CMessage::StrConv_IfRVowelMostHeroicIn>},
    {Call<&CMessage::StrConv_IfRVowelNickname>, Call<&CMessage::StrConv_IfRVowelNicknameIn>},
    {Call<&CMessage::StrConv_IfRVowelItem>, Call<&CMessage::StrConv_IfRVowelItemIn>, 1},
    {Call<&CMessage::StrConv_IfRVowelItem>, Call<&CMessage::StrConv_IfRVowelItemIn>, 2},
    {Call<&CMessage::StrConv_IfRVowelItem>, Call<&CMessage::StrConv_IfRVowelItemIn>, 3},
    {Call<&CMessage::StrConv_IfRVowelItem>, Call<&CMessage::StrConv_IfRVowelItemIn>, 4},
    {Call<&CMessage::StrConv_IfRVowelItem>, Call<&CMessage::StrConv_IfRVowelItemIn>, 5},
    {Call<static_cast<ValueResolver>(&CMessage::StrConv_IfRVowelValue)>,
     Call<static_cast<ValueResolver>(&CMessage::StrConv_IfRVowelValueIn)>},
    {Call<static_cast<SlotResolver>(&CMessage::StrConv_IfRVowelValue)>,
     Call<static_cast<SlotResolver>(&CMessage::StrConv_IfRVowelValueIn)>, 1},
    {Call<static_cast<SlotResolver>(&CMessage::StrConv_IfRVowelValue)>,
     Call<static_cast<SlotResolver>(&CMessage::StrConv_IfRVowelValueIn)>, 2},
    {Call<static_cast<SlotResolver>(&CMessage::StrConv_IfRVowelValue)>,
     Call<static_cast<SlotResolver>(&CMessage::StrConv_IfRVowelValueIn)>, 3},
    {Call<static_cast<SlotResolver>(&CMessage::StrConv_IfRVowelValue)>,
     Call<static_cast<SlotResolver>(&CMessage::StrConv_IfRVowelValueIn)>, 4},
    {Call<static_cast<SlotResolver>(&CMessage::StrConv_IfRVowelValue)>,
     Call<static_cast<SlotResolver>(&CMessage::StrConv_IfRVowelValueIn)>, 5},
    {Call<&CMessage::StrConv_IfRVowelString>, Call<&CMessage::StrConv_IfRVowelStringIn>, 1},
    {Call<&CMessage::StrConv_IfRVowelString>, Call<&CMessage::StrConv_IfRVowelStringIn>, 2},
    {Call<&CMessage::StrConv_IfRVowelString>, Call<&CMessage::StrConv_IfRVowelStringIn>, 3},
    {Call<&CMessage::StrConv_IfRVowelString>, Call<&CMessage::StrConv_IfRVowelStringIn>, 4},
    {Call<&CMessage::StrConv_IfRVowelString>, Call<&CMessage::StrConv_IfRVowelStringIn>, 5},
};
constexpr int kKoreanSubjectCount = std::size(kKoreanSubjects);
// Each Korean subject counts twice, once plain and once In: 29 + 2 * 20 = 69 kinds.
constexpr int kKindCount = std::size(kKinds) + 2 * kKoreanSubjectCount;

/// Every Korean kind's code is three after the last one's: the plain ones first, then the In ones.
Kind KindOf(int kind) {
    // Kind 30 gives 0, the first Korean subject in its plain form; kind 50 gives 20, which wraps
    // round to row 0 and takes the In resolver. The 0 that CheckBranchCommand returns for "nothing
    // found" must not be passed in, as it would index kKinds at -1.
    const int korean = kind - 1 - engine::Count(kKinds);
    if (korean < 0) return kKinds[kind - 1];
    const KoreanSubject& subject = kKoreanSubjects[korean % kKoreanSubjectCount];
    return {IF_R_VOWEL_HERO + 3 * korean, korean < kKoreanSubjectCount ? subject.plain : subject.in, subject.member};
}

/// The tag that ends branch `branch` of a block, and where it is. Tags beyond the block's end belong to another block.
TagMatch FindBranchEnd(std::u16string_view text, int start, std::span<const std::u16string_view> tags, int branch,
                       bool kept) {
    // The end tag is located first because it bounds the search for the tags between. Without one
    // the whole text is searched, and if no branch tag turns up either, the negative position
    // makes ResolveBlock report the block as unclosed.
    const int last = engine::Count(tags) - 1;
    const int endPos = Find(text, tags[last], start);
    const std::u16string_view block = endPos < 0 ? text : Slice(text, 0, endPos);
    // A kept branch may stop at any later branch tag, tried in the order of `tags`, so a block may
    // leave a branch out: a masculine branch followed directly by the neuter tag ends there.
    for (int next = branch + 1; next < last; ++next) {
        if (const int pos = Find(block, tags[next], start); pos >= 0) return {pos, Length(tags[next]), next};
        // A dropped branch is matched only with the tag right after it. If that tag is absent, the
        // branch runs to the end tag and whatever lies between goes with it.
        if (!kept) break;
    }
    return {endPos, Length(tags[last]), last};
}

/// Appends the kept branches of the block whose opening tag ends at `pos`; returns where the text goes on.
int ResolveBlock(std::u16string_view text, int pos, std::span<const std::u16string_view> tags,
                 std::span<const bool> drop, std::u16string& result) {
    // `branch` jumps to the number of the tag that was found, so omitted branches are passed over,
    // and finding the end tag, the last number, finishes the loop.
    for (int branch = 0; branch < engine::Count(tags) - 1;) {
        const bool kept = !engine::EntryOr(drop, branch);
        const TagMatch end = FindBranchEnd(text, pos, tags, branch, kept);
        if (!end) {
            if (kept)
                Debug::Log("StrConv_Common:END tag nothing [", tags.back(), "]");
            else
                Debug::Log("StrConv_Common:msg tag [", tags.back(), "] not found [", !kept, "]");
            // `pos` stays behind the last tag consumed, so the caller copies the rest of an
            // unclosed block as ordinary text, even a branch that was to be dropped. The opening
            // tag is gone all the same, which lets the analysis loop move on.
            break;
        }
        if (kept) result += Slice(text, pos, end.pos);
        pos = end.end();
        branch = end.no;
    }
    return pos;
}

/// A family of two branches whose first stays when `holds`; `opening` is none for a member outside the family.
int ResolveTwoWay(std::u16string& text, int start, CONTROL opening, bool holds, bool allBlocks = true) {
    if (opening == font::FONTNO_NOT_FOUND) return 0;
    // Relies on the else and end tags having the two codes after the opening one. With `holds`
    // true, "A", opening, "x", else, "y", end, "B" becomes "AxB"; with false it becomes "AyB". A
    // block without an else tag keeps or loses its whole content.
    return CMessage::StrConv_Common(text, start, opening, opening + 1, opening + 2, !holds, holds, allBlocks);
}

/// A family of a masculine, a feminine and a neuter branch, chosen by the word's sex (0, 1 or 2).
int ResolveBySex(std::u16string& text, int start, CONTROL masculine, int sex) {
    if (masculine == font::FONTNO_NOT_FOUND) return 0;
    const CONTROL codes[] = {masculine, masculine + 1, masculine + 2, masculine + 3};
    // Sex 1 gives {true, false, true}, which leaves the feminine branch. A value outside 0 to 2
    // drops all three branches.
    const bool drop[] = {sex != 0, sex != 1, sex != 2};
    return CMessage::StrConv_Common(text, start, codes, drop, true);
}

// Without a name the judged word is empty rather than the call failing, so the block is still
// resolved one way or the other.
std::u16string MemberName(const CMessage& mes, std::u16string_view tag) {
    MaybeText name;
    mes.GetPartyMemberName(tag, 0, name);
    return name.value_or(u"");
}

std::u16string ItemText(CMessage& mes, int itemN) { return mes.MakeMesWinTbl_item(GetFontNoFromItemN(itemN)); }

/// String slot n - 1 as the tags would show it; empty outside the slots.
std::u16string StringText(CMessage& mes, int strN) {
    return mes.MakeMesWinTbl_str(engine::EntryOr(mes.mStr, strN - 1).value_or(u""));
}

bool VowelStarts(std::u16string_view word) { return CheckVowel(word, 0); }

/// A two-way family of numbered members (item 1, value 2 and so on): the word it judges is made only for a member
/// that the family has.
template <class Holds>
int ResolveNumbered(std::u16string& text, int start, CONTROL first, int member, Holds holds) {
    const CONTROL opening = GetControlNo(first, member);
    return opening == font::FONTNO_NOT_FOUND ? 0 : ResolveTwoWay(text, start, opening, holds());
}

}  // namespace

// Returns the kind of the first known opening tag in reading order, not in table order, or 0. Only
// the text before "@" is looked at to pick a kind; the resolver chosen then works on the whole
// text.
int CheckBranchCommand(std::u16string_view source) {
    const std::u16string_view text = Before(source, u"@");
    for (int pos = Find(text, u"<IF_"); pos >= 0; pos = Find(text, u"<IF_", pos + 1)) {
        const font::FoundCode tag = font::GetCodeFromStr(text, pos);
        // An "<IF_" that is no known tag ends the search, so tags behind it are not reported
        // either.
        if (tag.code == font::FONTNO_NOT_FOUND) break;
        for (int kind = 1; kind <= kKindCount; ++kind) {
            if (KindOf(kind).opening == tag.code) return kind;
        }
        pos = tag.pos;
    }
    return 0;
}

// Numbers kinds exactly as the text overload does, but over a sequence of codes that stops at END.
int CheckBranchCommand(std::span<const CONTROL> codes) {
    for (const CONTROL code : codes) {
        if (code == END) break;
        for (int kind = 1; kind <= kKindCount; ++kind) {
            if (KindOf(kind).opening == code) return kind;
        }
    }
    return 0;
}

// Copies up to END or until `destination` is full, and returns the number of codes written, the
// closing END included. Copying two codes with `end` set returns 3 when there is room for three;
// with room for two it returns 2 and the copy carries no END, so callers need the count.
int BinCopy(std::span<const CONTROL> source, std::span<CONTROL> destination, bool end) {
    int written = 0;
    for (const CONTROL code : source) {
        if (code == END || !engine::HasIndex(destination, written)) break;
        destination[static_cast<size_t>(written++)] = code;
    }
    if (end && engine::HasIndex(destination, written)) destination[static_cast<size_t>(written++)] = END;
    return written;
}

int BinConv_IfVowel(std::span<CONTROL> /*codes*/, int /*start*/) { return 0; }
int BinConv_IfLastLetterS(std::span<CONTROL> /*codes*/, int /*start*/) { return 0; }
bool CheckVowelOne_bin(std::span<const CONTROL> /*codes*/, int /*pos*/) { return false; }
bool CheckConsonantOne_bin(std::span<const CONTROL> /*codes*/, int /*pos*/) { return false; }

// Translates a tag of a family's first member into the same tag of another member. `base` may be
// any tag of that first member, not just its opening: IF_VOWEL_CHARACTER_1 + 1 with member 3 gives
// IF_VOWEL_CHARACTER_3 + 1. Resolvers take FONTNO_NOT_FOUND as "no such member" and return 0.
CONTROL GetControlNo(CONTROL base, int member) {
    constexpr CONTROL kNone = font::FONTNO_NOT_FOUND;
    struct Numbered {
        int tags;  // how many consecutive codes, from each opening one, are numbered alike
        std::vector<CONTROL> openings;
    };
    const auto everyThird = [](CONTROL first) {
        return Numbered{3, {first, first + 3, first + 6, first + 9, first + 12}};
    };
    // The position in `openings` is the member number less one, so kNone holds the place of a
    // number the family lacks; removing it would shift the members behind it. The singular family
    // has 1 tag per member because its else and end tags are shared by all its members.
    const Numbered families[] = {
        {4, {IF_STR_1_M}},
        {3, {IF_VOWEL_CHARACTER_1, IF_VOWEL_CHARACTER_2, IF_VOWEL_CHARACTER_3}},
        {3, {IF_VOWEL_I_NAME_1, IF_VOWEL_I_NAME_2, kNone, IF_VOWEL_I_NAME_4, IF_VOWEL_I_NAME_5}},
        {4, {IF_I_NAME_1_M, IF_I_NAME_2_M, IF_I_NAME_3_M, IF_I_NAME_4_M, IF_I_NAME_5_M}},
        {1,
         {IF_SING_VAL_1, IF_SING_VAL_2, kNone, IF_SING_VAL_4, IF_SING_VAL_5, IF_SING_VAL_6, IF_SING_VAL_7,
          IF_SING_VAL_8}},
        {3, {IF_CHARACTER_1_MALE, IF_CHARACTER_2_MALE, IF_CHARACTER_3_MALE}},
        everyThird(IF_R_VOWEL_ITEM_1),
        everyThird(IF_R_VOWEL_VAL_1),
        everyThird(IF_R_VOWEL_STRING_1),
        everyThird(IF_R_VOWEL_IN_ITEM_1),
        everyThird(IF_R_VOWEL_IN_VAL_1),
        everyThird(IF_R_VOWEL_IN_STRING_1),
    };
    for (const auto& [tags, openings] : families) {
        // How far `base` lies behind the first member's opening tag, which is also its role: 0 is
        // the opening, 1 the next branch, and so on. A negative or too large distance means
        // another family.
        const int offset = static_cast<int>(base) - static_cast<int>(openings.front());
        if (offset >= 0 && offset < tags && engine::HasIndex(openings, member - 1) && openings[member - 1] != kNone)
            return openings[member - 1] + offset;
    }
    return kNone;
}

}  // namespace message

using namespace message;
using namespace text_ops;
using font::CONTROL;
using enum font::CONTROL;

// Rewrites every other spelling of a tag to the first one, so that later searches need to look for
// just one string. This can change the text's length, so a position found earlier may no longer
// hold. Returns nothing for a code without a spelling.
MaybeTextView CMessage::StrConv_TagReplace(std::u16string& text, CONTROL code) {
    const auto tags = font::GetStrControlCode(code);
    if (tags.empty()) return std::nullopt;
    for (const auto synonym : std::span(tags).subspan(1)) ReplaceInPlace(text, synonym, tags.front());
    return tags.front();
}

// `codes` lists the opening tag, the branch tags in order and the end tag; `drop` has one flag per
// branch. All spellings are unified before any position is taken. A return of 0 means failure,
// except that a text resolved to nothing also has length 0; the analysis loop then stops with
// nothing left to do.
int CMessage::StrConv_Common(std::u16string& text, int start, std::span<const CONTROL> codes,
                             std::span<const bool> drop, bool allBlocks) {
    std::vector<std::u16string_view> tags;
    for (const CONTROL code : codes) {
        const MaybeTextView tag = StrConv_TagReplace(text, code);
        if (!tag) return 0;
        tags.push_back(*tag);
    }
    if (tags.size() < 2) return 0;

    // Clamped only now, since unifying the tags may have shortened the text. What stands before
    // `start` is copied without its blocks being resolved.
    int pos = std::clamp(start, 0, Length(text));
    std::u16string result(Slice(text, 0, pos));
    do {
        const int opening = Find(text, tags[0], pos);
        if (opening < 0) break;
        result += Slice(text, pos, opening);
        // The search goes on behind the block, so a tag of another family inside a kept branch is
        // copied untouched and left for a later round of StrConv_BranchCommandAnalysis.
        pos = ResolveBlock(text, opening + Length(tags[0]), tags, drop, result);
    } while (allBlocks);
    result += From(text, pos);
    // The slices above are cut from `text`, so it may be replaced only after the last of them has
    // been copied.
    text = std::move(result);
    return Length(text);
}

int CMessage::StrConv_Common(std::u16string& text, int start, CONTROL ifCode, CONTROL elseCode, CONTROL endCode,
                             bool dropIf, bool dropElse, bool allBlocks) {
    const CONTROL codes[] = {ifCode, elseCode, endCode};
    const bool drop[] = {dropIf, dropElse};
    return StrConv_Common(text, start, codes, drop, allBlocks);
}

int CMessage::StrConv_IfSing(std::u16string& text, int start, int valueN) {
    const CONTROL opening = GetControlNo(IF_SING_VAL_1, valueN);
    if (opening == font::FONTNO_NOT_FOUND) return 0;
    const bool singular = CheckSingVal(engine::EntryOr(Value2, valueN - 1));
    // The else and end tags are passed by name because every numbered member shares them.
    // ResolveTwoWay would take the two codes after the opening one instead.
    return StrConv_Common(text, start, opening, ELSE_NOT_SING, ENDIF_SING, !singular, singular, true);
}

int CMessage::StrConv_IfSolo(std::u16string& text, int start) {
    return ResolveTwoWay(text, start, IF_SOLO, CheckSolo());
}

int CMessage::StrConv_IfMale(std::u16string& text, int start) {
    return ResolveTwoWay(text, start, IF_MALE, CheckMale());
}

int CMessage::StrConv_IfCharacterMale(std::u16string& text, int start, int itemN) {
    return ResolveNumbered(text, start, IF_CHARACTER_1_MALE, itemN, [&] { return GetItemSex(itemN) == 0; });
}

int CMessage::StrConv_IfVowel(std::u16string& text, int start) {
    // The end tag's synonyms must be canonical before the word after it can be found.
    const MaybeTextView endTag = StrConv_TagReplace(text, ENDIF_VOWEL);
    if (!endTag) return 0;
    const int end = Find(text, *endTag, std::max(start, 0));
    // The test is about the word right behind this block's end tag, so only one block is resolved
    // per call; the next may stand before another word and is judged in a later round. With no end
    // tag the test counts as false.
    return ResolveTwoWay(text, start, IF_VOWEL, end >= 0 && CheckVowel(text, end + Length(*endTag)), false);
}

int CMessage::StrConv_IfIName(std::u16string& text, int start, int itemN) {
    const CONTROL masculine = GetControlNo(IF_I_NAME_1_M, itemN);
    // Item names have three forms here, so the sex picks a branch; StrConv_IfCharacterMale asks
    // only whether the sex is 0.
    return masculine == font::FONTNO_NOT_FOUND ? 0 : ResolveBySex(text, start, masculine, GetItemSex(itemN));
}

int CMessage::StrConv_IfVowelCharacter(std::u16string& text, int start, int itemN) {
    return ResolveNumbered(text, start, IF_VOWEL_CHARACTER_1, itemN,
                           [&] { return VowelStarts(WriteItemN(itemN).value_or(u"")); });
}

int CMessage::StrConv_IfVowelIName(std::u16string& text, int start, int itemN) {
    // Member 3 does not exist in this family: GetControlNo gives FONTNO_NOT_FOUND, WriteItemN is
    // not called and the result is 0.
    return ResolveNumbered(text, start, IF_VOWEL_I_NAME_1, itemN,
                           [&] { return VowelStarts(WriteItemN(itemN).value_or(u"")); });
}

int CMessage::StrConv_IfVowelHero(std::u16string& text, int start) {
    // The name comes from party_facts, whereas StrConv_IfRVowelHero asks GetPartyMemberName with
    // TAG_HERO.
    return ResolveTwoWay(text, start, IF_VOWEL_HERO, VowelStarts(party_facts::HeroName()));
}

int CMessage::StrConv_IfVowelLeader(std::u16string& text, int start) {
    // Judges the name that GetSentouName gives, or an empty word if there is none.
    return ResolveTwoWay(text, start, IF_VOWEL_LEADER, VowelStarts(GetSentouName().value_or(u"")));
}

int CMessage::StrConv_IfLastLetterS(std::u16string& text, int start) {
    if (!StrConv_TagReplace(text, IF_LAST_LETTER_S)) return 0;
    // The opening tag's spellings were unified just above, so this position fits the text as it
    // now stands. It is also -1 or lower when no such tag is left, which the check below covers
    // along with position 0.
    const int opening = GetStrPtr(text, std::max(start, 0), IF_LAST_LETTER_S);
    // Nothing stands before a block at the very start to be judged by.
    if (opening <= 0) return 0;
    // Judged by what stands before this one block, hence a single block per call. The 0 returned
    // above for a block at the start ends the whole analysis, so later blocks keep their tags as
    // well.
    return ResolveTwoWay(text, start, IF_LAST_LETTER_S, CheckLastLetterS(text, opening), false);
}

int CMessage::StrConv_IfStr(std::u16string& text, int start, int strN) {
    // The slot that "<string_2>" shows, not the one of "<string_1>"; texts rely on that.
    return strN == 1 ? ResolveBySex(text, start, IF_STR_1_M, GetStrSex(1)) : 0;
}

int CMessage::StrConv_IfRVowelHero(std::u16string& text, int start) {
    // An In twin further down puts the same name to CheckRVowelIn under its own tags; a change in
    // where the name comes from has to be made in both.
    return ResolveTwoWay(text, start, IF_R_VOWEL_HERO, CheckRVowel(MemberName(*this, TAG_HERO)));
}

int CMessage::StrConv_IfRVowelLeader(std::u16string& text, int start) {
    return ResolveTwoWay(text, start, IF_R_VOWEL_LEADER, CheckRVowel(MemberName(*this, TAG_LEADER)));
}

int CMessage::StrConv_IfRVowelMostHeroic(std::u16string& text, int start) {
    return ResolveTwoWay(text, start, IF_R_VOWEL_MOST_HEROIC, CheckRVowel(MemberName(*this, TAG_MOSTHEROIC)));
}

int CMessage::StrConv_IfRVowelNickname(std::u16string& text, int start) {
    return ResolveTwoWay(text, start, IF_R_VOWEL_NICKNAME, CheckRVowel(MemberName(*this, TAG_NICKNAME)));
}

int CMessage::StrConv_IfRVowelItem(std::u16string& text, int start, int itemN) {
    return ResolveNumbered(text, start, IF_R_VOWEL_ITEM_1, itemN, [&] { return CheckRVowel(ItemText(*this, itemN)); });
}

int CMessage::StrConv_IfRVowelValue(std::u16string& text, int start) {
    // Judges the digits of `Value`, the unnumbered value; the overload with `valueN` judges a
    // numbered slot and has different tags.
    return ResolveTwoWay(text, start, IF_R_VOWEL_VAL, CheckRVowel(Decimal(Value)));
}

int CMessage::StrConv_IfRVowelValue(std::u16string& text, int start, int valueN) {
    // Tags count values from 1 and the value table from 0, so value 1 is entry 0.
    return ResolveNumbered(text, start, IF_R_VOWEL_VAL_1, valueN,
                           [&] { return CheckRVowel(MakeMesWinTbl_value(valueN - 1)); });
}

int CMessage::StrConv_IfRVowelString(std::u16string& text, int start, int strN) {
    // StringText takes the number as the tags count it and subtracts one itself, so `strN` is
    // passed on unchanged, unlike the value resolvers.
    return ResolveNumbered(text, start, IF_R_VOWEL_STRING_1, strN,
                           [&] { return CheckRVowel(StringText(*this, strN)); });
}

int CMessage::StrConv_IfRVowelHeroIn(std::u16string& text, int start) {
    return ResolveTwoWay(text, start, IF_R_VOWEL_IN_HERO, CheckRVowelIn(MemberName(*this, TAG_HERO)));
}

int CMessage::StrConv_IfRVowelLeaderIn(std::u16string& text, int start) {
    return ResolveTwoWay(text, start, IF_R_VOWEL_IN_LEADER, CheckRVowelIn(MemberName(*this, TAG_LEADER)));
}

int CMessage::StrConv_IfRVowelMostHeroicIn(std::u16string& text, int start) {
    return ResolveTwoWay(text, start, IF_R_VOWEL_IN_MOST_HEROIC, CheckRVowelIn(MemberName(*this, TAG_MOSTHEROIC)));
}

int CMessage::StrConv_IfRVowelNicknameIn(std::u16string& text, int start) {
    return ResolveTwoWay(text, start, IF_R_VOWEL_IN_NICKNAME, CheckRVowelIn(MemberName(*this, TAG_NICKNAME)));
}

int CMessage::StrConv_IfRVowelItemIn(std::u16string& text, int start, int itemN) {
    return ResolveNumbered(text, start, IF_R_VOWEL_IN_ITEM_1, itemN,
                           [&] { return CheckRVowelIn(ItemText(*this, itemN)); });
}

int CMessage::StrConv_IfRVowelValueIn(std::u16string& text, int start) {
    return ResolveTwoWay(text, start, IF_R_VOWEL_IN_VAL, CheckRVowelIn(Decimal(Value)));
}

int CMessage::StrConv_IfRVowelValueIn(std::u16string& text, int start, int valueN) {
    // The same shift by one as in the plain version: `valueN` has already passed the family check,
    // so the index is not negative.
    return ResolveNumbered(text, start, IF_R_VOWEL_IN_VAL_1, valueN,
                           [&] { return CheckRVowelIn(MakeMesWinTbl_value(valueN - 1)); });
}

int CMessage::StrConv_IfRVowelStringIn(std::u16string& text, int start, int strN) {
    return ResolveNumbered(text, start, IF_R_VOWEL_IN_STRING_1, strN,
                           [&] { return CheckRVowelIn(StringText(*this, strN)); });
}

int CMessage::BinConv_IfSing(std::span<CONTROL> /*codes*/, int /*start*/, int /*valueN*/) { return 0; }

int CMessage::StrConv_IfStr(std::span<CONTROL> /*codes*/, int /*start*/, int /*strN*/) { return 0; }

// Rewrites `text` in place. Unless `debug` is set, the tags are left alone when the control's
// UseBranchTag says no.
void CMessage::StrConv_BranchCommandAnalysis(std::u16string& text, bool debug) {
    if (!debug && !Control()->UseBranchTag()) return;
    // Every round takes an opening tag out of the text, unless its resolver fails; then the rest stays as it is.
    while (const int kind = CheckBranchCommand(text)) {
        const Kind resolver = KindOf(kind);
        // One call may settle every block of the family or just one, depending on its `allBlocks`,
        // so the text is searched afresh each round. That also brings up tags that a kept branch
        // has carried over.
        if (resolver.resolve(*this, text, resolver.member) == 0) return;
    }
}

}  // namespace kx
