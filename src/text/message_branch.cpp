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

/// What a family of branch tags asks.
enum class Test {
    kSingular,  // of value slot n
    kSolo,
    kMale,
    kCharacterMale,  // of item slot n
    kItemSex,        // of item slot n; three branches
    kStringSex,      // three branches
    kVowelFollows,   // the text after the block
    kVowelItem,      // of item slot n
    kVowelHero,
    kVowelLeader,
    kSBefore,        // the text before the block
    kKoreanVowel,    // of Korean subject n
    kKoreanVowelIn,  // of Korean subject n
};

struct Family {
    CONTROL opening;
    Test test;
    int n = 0;
};

// A family's kind is its place here, from 1. The Korean families follow, in the order of their codes.
constexpr Family kFamilies[] = {
    {IF_SING_VAL_1, Test::kSingular, 1},
    {IF_SING_VAL_2, Test::kSingular, 2},
    {IF_SOLO, Test::kSolo},
    {IF_MALE, Test::kMale},
    {IF_CHARACTER_1_MALE, Test::kCharacterMale, 1},
    {IF_CHARACTER_2_MALE, Test::kCharacterMale, 2},
    {IF_VOWEL, Test::kVowelFollows},
    {IF_I_NAME_1_M, Test::kItemSex, 1},
    {IF_I_NAME_2_M, Test::kItemSex, 2},
    {IF_I_NAME_3_M, Test::kItemSex, 3},
    {IF_I_NAME_4_M, Test::kItemSex, 4},
    {IF_I_NAME_5_M, Test::kItemSex, 5},
    {IF_SING_VAL_4, Test::kSingular, 4},
    {IF_SING_VAL_5, Test::kSingular, 5},
    {IF_SING_VAL_6, Test::kSingular, 6},
    {IF_SING_VAL_7, Test::kSingular, 7},
    {IF_SING_VAL_8, Test::kSingular, 8},
    {IF_CHARACTER_3_MALE, Test::kCharacterMale, 3},
    {IF_VOWEL_CHARACTER_1, Test::kVowelItem, 1},
    {IF_VOWEL_CHARACTER_2, Test::kVowelItem, 2},
    {IF_VOWEL_CHARACTER_3, Test::kVowelItem, 3},
    {IF_VOWEL_I_NAME_4, Test::kVowelItem, 4},
    {IF_VOWEL_I_NAME_5, Test::kVowelItem, 5},
    {IF_VOWEL_I_NAME_1, Test::kVowelItem, 1},
    {IF_VOWEL_I_NAME_2, Test::kVowelItem, 2},
    {IF_VOWEL_HERO, Test::kVowelHero},
    {IF_VOWEL_LEADER, Test::kVowelLeader},
    {IF_LAST_LETTER_S, Test::kSBefore},
    {IF_STR_1_M, Test::kStringSex},
};

// The subjects of the Korean tests: four names, five item slots, the single value, five value and five string slots.
constexpr std::u16string_view kKoreanNames[] = {TAG_HERO, TAG_LEADER, TAG_MOSTHEROIC, TAG_NICKNAME};
constexpr int kFirstItemSubject = 4, kValueSubject = 9, kFirstValueSubject = 10, kFirstStringSubject = 15;
constexpr int kKoreanSubjects = 20;
constexpr int kKindCount = std::size(kFamilies) + 2 * kKoreanSubjects;

Family FamilyOfKind(int kind) {
    const int korean = kind - 1 - engine::Count(kFamilies);
    if (korean < 0) return kFamilies[kind - 1];
    const Test test = korean < kKoreanSubjects ? Test::kKoreanVowel : Test::kKoreanVowelIn;
    return {IF_R_VOWEL_HERO + 3 * korean, test, korean % kKoreanSubjects};
}

std::vector<CONTROL> CodesOf(const Family& family) {
    const CONTROL first = family.opening;
    if (family.test == Test::kSingular) return {first, ELSE_NOT_SING, ENDIF_SING};
    if (family.test == Test::kItemSex || family.test == Test::kStringSex)
        return {first, first + 1, first + 2, first + 3};
    return {first, first + 1, first + 2};
}

std::u16string KoreanSubject(CMessage& mes, int subject) {
    if (subject >= kFirstStringSubject)
        return mes.MakeMesWinTbl_str(mes.mStr[subject - kFirstStringSubject].value_or(u""));
    if (subject >= kFirstValueSubject) return mes.MakeMesWinTbl_value(subject - kFirstValueSubject);
    if (subject == kValueSubject) return Decimal(mes.Value);
    if (subject >= kFirstItemSubject)
        return mes.MakeMesWinTbl_item(GetFontNoFromItemN(subject - kFirstItemSubject + 1));
    MaybeText name;
    mes.GetPartyMemberName(kKoreanNames[subject], 0, name);
    return name.value_or(u"");
}

bool VowelFollowsBlock(std::u16string& text) {
    const std::u16string_view endTag = *StrConv_TagReplace(text, ENDIF_VOWEL);
    const int pos = Find(text, endTag);
    return pos >= 0 && CheckVowel(text, pos + Length(endTag));
}

/// The branch to keep in the family's first block; nothing when the block cannot be judged.
std::optional<int> ChooseBranch(CMessage& mes, std::u16string& text, const Family& family) {
    const auto firstIf = [](bool holds) { return holds ? 0 : 1; };
    switch (family.test) {
        case Test::kSingular: return firstIf(CheckSingVal(mes.Value2[family.n - 1]));
        case Test::kSolo: return firstIf(CMessage::CheckSolo());
        case Test::kMale: return firstIf(CMessage::CheckMale());
        case Test::kCharacterMale: return firstIf(mes.GetItemSex(family.n) == 0);
        case Test::kItemSex: return mes.GetItemSex(family.n);
        case Test::kStringSex: return mes.GetStrSex(1);  // the slot that "<string_2>" shows; texts rely on that
        case Test::kVowelFollows: return firstIf(VowelFollowsBlock(text));
        case Test::kVowelItem: return firstIf(CheckVowel(mes.WriteItemN(family.n).value_or(u""), 0));
        case Test::kVowelHero: return firstIf(CheckVowel(party_facts::HeroName(), 0));
        case Test::kVowelLeader: return firstIf(CheckVowel(mes.GetSentouName().value_or(u""), 0));
        case Test::kKoreanVowel: return firstIf(CheckRVowel(KoreanSubject(mes, family.n)));
        case Test::kKoreanVowelIn: return firstIf(CheckRVowelIn(KoreanSubject(mes, family.n)));
        case Test::kSBefore: break;
    }
    const int pos = GetStrPtr(text, 0, family.opening);
    return pos > 0 ? std::optional(firstIf(CheckLastLetterS(text, pos))) : std::nullopt;
}

/// The tag that ends branch `branch` of a block, and where it is. Tags beyond the block's end belong to another block.
TagMatch FindBranchEnd(std::u16string_view text, int start, std::span<const std::u16string_view> tags, int branch,
                       bool kept) {
    const int last = engine::Count(tags) - 1;
    const int endPos = Find(text, tags[last], start);
    const std::u16string_view block = endPos < 0 ? text : Slice(text, 0, endPos);
    for (int next = branch + 1; next < last; ++next) {
        if (const int pos = Find(block, tags[next], start); pos >= 0) return {pos, Length(tags[next]), next};
        if (!kept) break;
    }
    return {endPos, Length(tags[last]), last};
}

/// Appends the kept branch of the block whose opening tag ends at `pos`; returns where the text goes on.
int ResolveBlock(std::u16string_view text, int pos, std::span<const std::u16string_view> tags, int keptBranch,
                 std::u16string& result) {
    for (int branch = 0; branch < engine::Count(tags) - 1;) {
        const bool kept = branch == keptBranch;
        const TagMatch end = FindBranchEnd(text, pos, tags, branch, kept);
        if (!end) {
            if (kept)
                Debug::Log("StrConv_Common:END tag nothing [", tags.back(), "]");
            else
                Debug::Log("StrConv_Common:msg tag [", tags.back(), "] not found [", !kept, "]");
            break;
        }
        if (kept) result += Slice(text, pos, end.pos);
        pos = end.end();
        branch = end.no;
    }
    return pos;
}

}  // namespace

int CheckBranchCommand(std::u16string_view source) {
    const std::u16string_view text = Before(source, u"@");
    for (int pos = Find(text, u"<IF_"); pos >= 0; pos = Find(text, u"<IF_", pos + 1)) {
        const font::FoundCode tag = font::GetCodeFromStr(text, pos);
        if (tag.code == font::FONTNO_NOT_FOUND) break;
        for (int kind = 1; kind <= kKindCount; ++kind) {
            if (FamilyOfKind(kind).opening == tag.code) return kind;
        }
        pos = tag.pos;
    }
    return 0;
}

CONTROL GetControlNo(CONTROL base, int member) {
    constexpr CONTROL kNone = font::FONTNO_NOT_FOUND;
    struct Numbered {
        int tags;  // how many consecutive codes, from each opening one, are numbered alike
        std::vector<CONTROL> openings;
    };
    const auto everyThird = [](CONTROL first) {
        return Numbered{3, {first, first + 3, first + 6, first + 9, first + 12}};
    };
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
        const int offset = static_cast<int>(base) - static_cast<int>(openings.front());
        if (offset >= 0 && offset < tags && engine::HasIndex(openings, member - 1) && openings[member - 1] != kNone)
            return openings[member - 1] + offset;
    }
    return kNone;
}

MaybeTextView StrConv_TagReplace(std::u16string& text, CONTROL code) {
    const auto tags = font::GetStrControlCode(code);
    if (tags.empty()) return std::nullopt;
    for (const auto synonym : std::span(tags).subspan(1)) ReplaceInPlace(text, synonym, tags.front());
    return tags.front();
}

int StrConv_Common(std::u16string& text, std::span<const CONTROL> codes, int keptBranch, bool allBlocks) {
    std::vector<std::u16string_view> tags;
    for (const CONTROL code : codes) {
        const MaybeTextView tag = StrConv_TagReplace(text, code);
        if (!tag) return 0;
        tags.push_back(*tag);
    }

    std::u16string result;
    int pos = 0;
    do {
        const int opening = Find(text, tags.at(0), pos);
        if (opening < 0) break;
        result += Slice(text, pos, opening);
        pos = ResolveBlock(text, opening + Length(tags[0]), tags, keptBranch, result);
    } while (allBlocks);
    result += From(text, pos);
    text = std::move(result);
    return Length(text);
}

}  // namespace message

void CMessage::StrConv_BranchCommandAnalysis(std::u16string& text, bool debug) {
    using namespace message;
    if (!debug && !Control()->UseBranchTag()) return;
    // Every round takes an opening tag out of the text.
    while (const int kind = CheckBranchCommand(text)) {
        const Family family = FamilyOfKind(kind);
        const bool judgedByNeighbours = family.test == Test::kVowelFollows || family.test == Test::kSBefore;
        const std::optional<int> branch = ChooseBranch(*this, text, family);
        if (!branch || StrConv_Common(text, CodesOf(family), *branch, !judgedByNeighbours) == 0) return;
    }
}

}  // namespace kx
