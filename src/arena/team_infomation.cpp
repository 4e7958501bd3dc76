/*
 * Turns the saved monster teams, the battle tables and the message texts into snapshots that the
 * team screens show, and carries changes back to the save. The sort keys have to be read before
 * the stock list is built, because building copies them into its profiles; the list can then be
 * sorted by a category or thinned by a team's members. Changes to a team or to the stock go
 * straight to the saved game and leave the list as it was, so it must be rebuilt to show them.
 */
#include "arena/team_infomation.hpp"

#include <algorithm>
#include <set>

#include "app/field/kx_main_save.hpp"
#include "arena/btl_monsterteam.hpp"
#include "arena/monster_team_data.hpp"
#include "arena/monster_tech.hpp"
#include "battle/core/data/table_reader.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/monster_param.hpp"
#include "battle/core/place_mons.hpp"
#include "battle/present/btl_mess.hpp"
#include "engine/core/errors.hpp"
#include "menu/legacy/parts/menu_parts_utl.hpp"
#include "save/kx_save_data.hpp"
#include "text/lang/lang_func.hpp"
#include "text/table/message_manager.hpp"

namespace kx {
namespace {

constexpr int kSortHeaderSize = 16;        // the row count and three ignored values
constexpr int kFirstGroupMessage = 61820;  // + the monster's bestiary group
constexpr int kFirstRankMessage = 64060;   // + the highest rank won, 0 for none
// The rank messages run from 64060 for no rank to 64068 for rank 8, right up to this one, so a
// ninth rank bit would show this text as a rank.
constexpr int kNoTechniqueMessage = 64069;
constexpr int kFirstRankBit = 175, kLastRankBit = 182;
// The details window declares the same number as kShowsCountsSpell, so the two have to change
// together.
constexpr int kCountsSpellBit = 512;                        // of the leader: the team's rounds and calls are shown
constexpr int kFirstTeamCalls = 40, kSecondTeamCalls = 42;  // short flags
constexpr int kMostCalls = 9999;
constexpr int kMonsterSide = 1;

// Picture k is "_Face", k + 1 in two digits and a monster's word; picture 27 repeats 26, so no name carries 28.
constexpr std::array<const char*, TeamInfomation::kFaceSpriteCount> kFaceSprites = {
    "_Face01Gelbo",       "_Face02MetalGelbo",   "_Face03Burrowkin",   "_Face04Thistlecat", "_Face05Pondgulper",
    "_Face06Mirebat",     "_Face07Hedgeboar",    "_Face08Lampmoth",    "_Face09Mossback",   "_Face10Wickwing",
    "_Face11Pebblenose",  "_Face12Cinderwing",   "_Face13Dunehare",    "_Face14Reedsnake",  "_Face15Glowcap",
    "_Face16Stonejaw",    "_Face17Frostling",    "_Face18Emberfox",    "_Face19Bramblekin", "_Face20Tidecrab",
    "_Face21Ashmole",     "_Face22Quillback",    "_Face23Duskowl",     "_Face24Marshlight", "_Face25Cragram",
    "_Face26Hollowtree",  "_Face27Colossus",     "_Face27Colossus",    "_Face29Oneeye",     "_Face30Saltwyrm",
    "_Face31Cloudkite",   "_Face32Rustbeetle",   "_Face33Gravelworm",  "_Face34Sunhopper",  "_Face35Mudpuppet",
    "_Face36Thornhound",  "_Face37Fogwisp",      "_Face38Irontusk",    "_Face39Barrowking", "_Face40Ripplefin",
    "_Face41Shalecrow",   "_Face42Candlewick",   "_Face43Bogstrider",  "_Face44Pinecone",   "_Face45Wolfmoss",
    "_Face46Cinderpig",   "_Face47Brinebat",     "_Face48Hailstag",    "_Face49Lichenlord", "_Face50Tallowman",
    "_Face51Skyfin",      "_Face52Rootgnaw",     "_Face53Chalkdrake",  "_Face54Moorwight",  "_Face55Flintback",
    "_Face56Sedgecat",    "_Face57Gloamling",    "_Face58Heathbear",   "_Face59Coppercoil", "_Face60Mistmare",
    "_Face61Cobblegolem", "_Face62Starnewt",     "_Face63Furrowfiend", "_Face64Wraithwing", "_Face65Ironpike",
    "_Face66Dewdrake",    "_Face67Knotroot",     "_Face68Gildenhorn",  "_Face69Sleetling",  "_Face70Runeward",
    "_Face71Stormcaller", "_Face72IkariNoMazin",
};

CMonsterTeamData& Teams() { return kx_main::SaveData().MonsterTeam; }

// A missing text becomes an empty one, so a profile's strings can be shown without a check.
std::u16string Or(const MaybeText& text) { return text.value_or(u""); }

// The set lives as long as the program, so a monster is reported once even though its profile is
// built again with every reload of the list.
void ReportNoTeamRecord(int monster_id) {
    static std::set<int> reported;
    if (!reported.insert(monster_id).second) return;
    engine::ReportError(std::string("bin_ext/") + CMonsterTeamInfoEx::kFileName,
                        "monster " + std::to_string(monster_id) + " has no team record, so its profile shows zeros");
}

// The smaller key first only in the default order; the larger first in every other.
int ByKey(int mine, int theirs) { return StockMonsterProfile::CompareValue(mine, theirs); }

}  // namespace

// The four reads follow the order of the fields in the file and take 4 bytes each, 16 in all,
// which must stay equal to kSize.
void StockMonsterSortData::Load(BytePtr& p) {
    monsterId = p.GetInt32();
    sortByName = p.GetInt32();
    sortById = p.GetInt32();
    sortByGroup = p.GetInt32();
}

// Profiles.

int StockMonsterProfile::CompareValue(int val1, int val2, bool is_ascending) {
    // The values are compared rather than subtracted, so keys far apart cannot overflow. 30
    // against 20 gives -1 and puts the 30 first; ascending turns that into 1.
    const int order = val1 > val2 ? -1 : val1 < val2 ? 1 : 0;
    return is_ascending ? -order : order;
}

// A profile with no comparison set counts as a tie and falls through to the number key. Two
// monsters with 50 HP and number keys 7 and 12 come out with 12 first.
int StockMonsterProfile::CompareTo(const StockMonsterProfile& other) const {
    const int order = CompareProfile ? (this->*CompareProfile)(other) : 0;
    return order != 0 ? order : ByKey(sortData.sortById, other.sortData.sortById);
}

int StockMonsterProfile::CompareProfileSortByTeamId(const StockMonsterProfile& other) const {
    // The sign is turned so that the smaller id leads: team 0, then team 1, then 2, which stands
    // for no team and so puts the unassigned monsters last.
    return -ByKey(teamId, other.teamId);
}
int StockMonsterProfile::CompareProfileSortByHp(const StockMonsterProfile& other) const { return ByKey(hp, other.hp); }
int StockMonsterProfile::CompareProfileSortByMp(const StockMonsterProfile& other) const { return ByKey(mp, other.mp); }
int StockMonsterProfile::CompareProfileSortByAttack(const StockMonsterProfile& other) const {
    return ByKey(attack, other.attack);
}
int StockMonsterProfile::CompareProfileSortByDefence(const StockMonsterProfile& other) const {
    return ByKey(defence, other.defence);
}
int StockMonsterProfile::CompareProfileSortBySpeed(const StockMonsterProfile& other) const {
    return ByKey(speed, other.speed);
}
// Monsters without a sort row carry a key of 0 here, which places them behind those with a
// positive key. The same holds for the number and group keys.
int StockMonsterProfile::CompareProfileSortByName(const StockMonsterProfile& other) const {
    return ByKey(sortData.sortByName, other.sortData.sortByName);
}
int StockMonsterProfile::CompareProfileSortById(const StockMonsterProfile& other) const {
    return ByKey(sortData.sortById, other.sortData.sortById);
}
int StockMonsterProfile::CompareProfileSortByGroup(const StockMonsterProfile& other) const {
    return ByKey(sortData.sortByGroup, other.sortData.sortByGroup);
}

// The sort keys.

void TeamInfomation::LoadStockSortOrder() {
    // A failed load returns before the keys are touched. Keys loaded after the stock list was
    // built do not reach its profiles until LoadStockMonsterList runs again.
    FileBytePtr buffer;
    int size = 0;
    if (!lang_func::LoadFile2_Lang(STOCK_MONSTER_SORT_FILEPATH, buffer, &size)) return;
    BuildStockSortOrder(buffer, size, buffer.filepath.empty() ? STOCK_MONSTER_SORT_FILEPATH : buffer.filepath);
}

void TeamInfomation::BuildStockSortOrder(const BytePtr& bytes, int size, std::string_view path) {
    const BytePtr file = btl_table::FileBytes(bytes, size);
    // Unlike a missing file, a file too short for its header replaces the earlier keys with an
    // empty table, and the monsters then get keys of 0.
    if (size < kSortHeaderSize || file.isNull()) {
        engine::ReportError(path, "it is too short for the header of the stock's sort keys");
        stockMonsterSortData.emplace();
        return;
    }
    BytePtr p = file;
    // The count is the first value of the header, and the rows start after its 16 bytes. A file
    // with 3 rows therefore needs 16 + 3 * 16 = 64 bytes.
    const int32_t count = p.GetInt32();
    stockMonsterSortData = btl_table::ReadRecords<StockMonsterSortData>(file, count, kSortHeaderSize, path, "rows");
}

void TeamInfomation::GetStockMonsterSortData(StockMonsterSortData& dst, int monster_id) const {
    // A monster without a row keeps its id, so that its profile still names it.
    dst = {};
    dst.monsterId = monster_id;
    if (!stockMonsterSortData) return;
    // A linear search in which the first row wins if an id appears twice. It runs once for each
    // stocked monster when the list is built.
    const auto row = std::ranges::find(*stockMonsterSortData, monster_id, &StockMonsterSortData::monsterId);
    if (row != stockMonsterSortData->end()) dst = *row;
}

// The stock.

int TeamInfomation::LoadStockMonsterList() {
    // The list is rebuilt in place, so pointers handed out by GetStockMonsterProfile or
    // GetStockMonsterProfileFromId must not be kept across this call. Sorting and
    // NoTreatStockMonster can also move or remove what they point to.
    if (_stockMonsterList) {
        _stockMonsterList->clear();
        _stockMonsterList->shrink_to_fit();
    } else {
        _stockMonsterList.emplace();
    }
    CMonsterTeamData& teams = Teams();
    const int n = std::max(teams.GetNowMemberNum(), 0);
    for (int slot = 0; slot < n; ++slot) {
        const CMonsterTeamData::Member* member = teams.GetTeamMateInfoTable(slot);
        // A slot without a record is skipped but still counted in the result, so the list can be
        // shorter than the returned number; use StockMonsterCount to bound an index.
        if (!member) continue;
        StockMonsterProfile profile = GetMonsterProfile(member->id, true);
        // This overwrites the whole sortData, the id included, which is why the lookup puts the id
        // back when it finds no row. A profile taken from GetMonsterProfile alone has its id but
        // keys of 0.
        GetStockMonsterSortData(profile.sortData, member->id);
        _stockMonsterList->push_back(std::move(profile));
    }
    return n;
}

StockMonsterProfile TeamInfomation::GetMonsterProfile(int monster_id, bool showCombiBonus) const {
    CMonsterTeamData& teams = Teams();
    StockMonsterProfile profile;
    profile.set_monsterId(monster_id);
    const int t = teams.CheckTeamMate(monster_id);
    // CheckTeamMate counts teams from 1: 1 becomes team 0 and 2 becomes team 1, while 0 (stocked,
    // in no team) and -1 (not in the stock) both become 2.
    profile.teamId = t - 1 < 0 ? 2 : t - 1;
    profile.isBelongTeam = t > 0;
    profile.name = Or(lang_func::GetSystemHaikaiMonsName(monster_id));
    profile.popularName = Or(lang_func::GetSystemWordMonsterName(monster_id));
    if (const HAIKAI_MONSTER_NAME* roaming = place_mons_data::GetHaikaiMonsterName(monster_id)) {
        std::u16string tribe;
        btl_mess::GetBtlCharaName(roaming->species_unit_id, tribe, kMonsterSide);
        profile.tribeName = tribe;
    }
    if (const BTL_MONSTER_PARAM* param = kx_battle_data::btlMonsterParam().GetMonsterParam(monster_id)) {
        profile.groupName = Or(MessageManager::GetCommonMsgBody(kFirstGroupMessage + param->book_series_id, true));
    }

    // The bonus stays all zero unless it is asked for. It is worked out from the team as saved, so
    // an edit not yet committed has no effect on it.
    CMonsterTech::CombiBonus bonus{};
    if (showCombiBonus) {
        std::array<int, CMonsterTeamData::kTeamSize> ids{};
        // The clamp keeps the count within the ids array, whatever GetPartyInfo returns.
        const int count = std::clamp(teams.GetPartyInfo(profile.teamId, ids), 0, CMonsterTeamData::kTeamSize);
        mons_tech::MonsterTech().GetCombiBonus(ids, count, bonus);
    }
    // The unit lookup takes exactly six codes; the copy stops at the shorter of the two arrays,
    // and codes not covered stay 0.
    std::array<int32_t, 6> codes{};
    std::copy_n(bonus.begin(), std::min(bonus.size(), codes.size()), codes.begin());
    const std::optional<BTL_MONSTER_BASIC_STS> unit =
        btl_monsterteam::GetMonsterTeamUnitParam(monster_id, codes, TEAM_MONS_TYPE_FRIEND);
    // The names, tribe and group are already filled in at this point, so a monster without a
    // record still shows who it is, with zeros for its values.
    if (!unit) {
        ReportNoTeamRecord(monster_id);
        return profile;
    }
    profile.hp = unit->hp;
    profile.mp = unit->mp;
    // The saved state applies to stocked monsters only. HP is either 0 for a dead one or the full
    // value, while MP is capped: 12 stored against a maximum of 30 shows 12.
    if (t != -1) {
        if (const CMonsterTeamData::Member* member = teams.GetTeamMateInfo(monster_id)) {
            if (member->IsDead()) profile.hp = 0;
            profile.mp = std::min<int>(member->mp, unit->mp);  // a stored 255 is full
        }
    }
    profile.attack = unit->power;
    profile.defence = unit->defence;
    profile.speed = unit->agility;
    return profile;
}

const StockMonsterProfile* TeamInfomation::GetStockMonsterProfile(int index) {
    // Only a list that was never created is loaded here. One that exists but is empty stays empty,
    // and the index check then gives null.
    if (!_stockMonsterList) LoadStockMonsterList();
    if (index < 0 || index >= StockMonsterCount()) return nullptr;
    return &(*_stockMonsterList)[static_cast<size_t>(index)];
}

const StockMonsterProfile* TeamInfomation::GetStockMonsterProfileFromId(int monster_id) {
    if (!_stockMonsterList) LoadStockMonsterList();
    const auto found =
        std::ranges::find_if(*_stockMonsterList, [&](const auto& p) { return p.monsterId() == monster_id; });
    return found != _stockMonsterList->end() ? &*found : nullptr;
}

MonsterTeamProfile TeamInfomation::GetMonsterTeamProfile(int team_id) const {
    CMonsterTeamData& teams = Teams();
    CKxSaveData& save = kx_main::SaveData();
    MonsterTeamProfile profile;
    profile.teamId = team_id;
    profile.teamName = teams.GetTeamNamePtr(team_id);
    profile.teamTitle = teams.GetTeamCaption(team_id).value_or(u"");

    // The loop runs upwards and the last set bit wins, so gaps do not matter: with bits 175 and
    // 177 set, the rank is 177 - 174 = 3 and the message 64063.
    int rank = 0;
    for (int bit = kFirstRankBit; bit <= kLastRankBit; ++bit)
        if (save.Scenario.GetBitFlag(bit)) rank = bit - (kFirstRankBit - 1);
    profile.battleLoadRank = Or(MessageManager::GetCommonMsgBody(kFirstRankMessage + rank));

    // The ids start at 0, so a position that GetPartyInfo leaves unfilled reads as an empty slot
    // in the profile below.
    std::array<int, CMonsterTeamData::kTeamSize> ids{};
    const int count = std::clamp(teams.GetPartyInfo(team_id, ids), 0, CMonsterTeamData::kTeamSize);
    const CMonsterTech& techs = mons_tech::MonsterTech();
    if (const MONSTER_TECH_DATA* tech = techs.GetTeamTech(ids, count)) {
        profile.specialWeapon = tech->tech_name;
    } else {
        profile.specialWeapon = Or(MessageManager::GetCommonMsgBody(kNoTechniqueMessage));
    }
    // Without the spell both counts keep their 0, so a 0 here does not prove that the team has no
    // rounds or calls.
    if (save.UserData.IsLearningSpell(0, kCountsSpellBit)) {
        profile.numOfBattleTurn = techs.GetRoundCount(ids, count);
        // Any id other than FirstTeamId reads the second team's flag.
        const int calls = save.GetShortFlag(team_id == FirstTeamId ? kFirstTeamCalls : kSecondTeamCalls);
        profile.numOfBattleCall = std::min(calls, kMostCalls);
    }
    profile.firstMonsterId = ids[0];
    profile.secondMonsterId = ids[1];
    profile.thirdMonsterId = ids[2];
    return profile;
}

std::u16string TeamInfomation::GetStockMonsterName(int monster_id) const {
    return Or(lang_func::GetSystemHaikaiMonsName(monster_id));
}

void TeamInfomation::SortStockMonsterList(SortCategory category) {
    // The team order is the starting value, so Default and any category not listed in the switch
    // sort by team.
    StockMonsterProfile::ProfileComparer compare = &StockMonsterProfile::CompareProfileSortByTeamId;
    switch (category) {
        case SortCategory::JapaneseSyllabary: compare = &StockMonsterProfile::CompareProfileSortByName; break;
        case SortCategory::Id: compare = &StockMonsterProfile::CompareProfileSortById; break;
        case SortCategory::Group: compare = &StockMonsterProfile::CompareProfileSortByGroup; break;
        case SortCategory::Hp: compare = &StockMonsterProfile::CompareProfileSortByHp; break;
        case SortCategory::Mp: compare = &StockMonsterProfile::CompareProfileSortByMp; break;
        case SortCategory::Attack: compare = &StockMonsterProfile::CompareProfileSortByAttack; break;
        case SortCategory::Defence: compare = &StockMonsterProfile::CompareProfileSortByDefence; break;
        case SortCategory::Speed: compare = &StockMonsterProfile::CompareProfileSortBySpeed; break;
        default: break;
    }
    // Sorting before a load creates an empty list, which then counts as loaded; call
    // LoadStockMonsterList first to have something to sort.
    if (!_stockMonsterList) _stockMonsterList.emplace();
    // The comparison is stored in the profiles themselves and CompareTo uses that of its left
    // side, so the whole list must get the same one before the sort starts.
    for (StockMonsterProfile& profile : *_stockMonsterList) profile.SetCompareValueGetter(compare);
    // The sort is stable, so profiles equal in both the category and the number key, such as two
    // without a sort row, keep their earlier order.
    std::ranges::stable_sort(*_stockMonsterList, [](const StockMonsterProfile& a, const StockMonsterProfile& b) {
        return a.CompareTo(b) < 0;
    });
    StockMonsterProfile::set_sortCategoryProperty(category);
}

// The saved team.

void TeamInfomation::CreateMonsterTeam(int team_id, const std::vector<int>& members) {
    CMonsterTeamData& teams = Teams();
    // The team is cleared first, so positions beyond the end of a short list do not keep their old
    // members. An index in the list is the position in the team, and entries past the team's size
    // are ignored.
    teams.InitTeamMate(team_id);
    for (int p = 0; p < static_cast<int>(members.size()) && p < CMonsterTeamData::kTeamSize; ++p)
        teams.AddTeamMate(team_id, members[static_cast<size_t>(p)], p);
}

int TeamInfomation::NoTreatStockMonster(int team_id) {
    // Works on the list as it stands and does not load it. The monsters leave this list only, not
    // the saved stock, so the next LoadStockMonsterList brings them back.
    if (!_stockMonsterList) _stockMonsterList.emplace();
    const MonsterTeamProfile team = GetMonsterTeamProfile(team_id);
    for (const int id : {team.firstMonsterId, team.secondMonsterId, team.thirdMonsterId}) {
        if (id <= 0) continue;
        const auto found = std::ranges::find_if(*_stockMonsterList, [&](const auto& p) { return p.monsterId() == id; });
        if (found != _stockMonsterList->end()) _stockMonsterList->erase(found);
    }
    return StockMonsterCount();
}

// Like AddStockMonster, this changes the saved game and not the list in memory, which goes on
// showing the old stock until it is reloaded.
void TeamInfomation::RemoveStockMonster(int monster_id) { Teams().DelStock(monster_id); }

void TeamInfomation::AddStockMonster(int monster_id) { Teams().AddStock(monster_id); }

// Faces.

std::optional<std::string> TeamInfomation::GetMonsterIconNameFromMonsterId(int monster_id) {
    for (const MONSTER_FACETEX_INFO& face : menu_parts_utl::GetMonsterFaceTextureTable()) {
        // An id of -1 marks the end of the face table, so entries behind it are not reached. A
        // face whose picture number lies outside the sprite names gives an empty string, not
        // nullopt, so callers should test for both.
        if (face.mos_id == -1) break;
        if (face.mos_id == monster_id) return GetMonsterSpriteName(face.pic_id);
    }
    return std::nullopt;
}

std::string TeamInfomation::GetMonsterSpriteName(int iconId) {
    // The index check covers negative numbers as well as those from 72 up. Picture 0 gives
    // "_Face01Gelbo", and 26 and 27 both give "_Face27Colossus".
    return engine::HasIndex(kFaceSprites, iconId) ? kFaceSprites[static_cast<size_t>(iconId)] : "";
}

}  // namespace kx
