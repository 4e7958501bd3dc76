#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "port/byte_ptr.hpp"

namespace kx {

/// A stockable monster's keys in the stock list's orders by reading, number and group.
struct StockMonsterSortData {
    static constexpr int kSize = 16;
    int32_t monsterId = 0;
    int32_t sortByName = 0;
    int32_t sortById = 0;
    int32_t sortByGroup = 0;
    void Load(BytePtr& p);
};

/// What the team screens show of one monster, stocked or about to join. A snapshot: nothing keeps it in step with the
/// saved team.
class StockMonsterProfile {
public:
    /// The categories of the sort window; `Default` is the order a list starts with.
    enum class SortCategory : int32_t {
        JapaneseSyllabary = 151,
        Id = 152,
        Group = 153,
        Hp = 154,
        Mp = 155,
        Attack = 156,
        Defence = 157,
        Speed = 158,
        Default = 159,
    };
    /// One of the comparisons below, applied to this profile: negative when it comes first.
    using ProfileComparer = int (StockMonsterProfile::*)(const StockMonsterProfile&) const;

    int monsterId() const { return sortData.monsterId; }
    void set_monsterId(int id) { sortData.monsterId = id; }
    /// The category of the last sort, shared by every list.
    static SortCategory sortCategoryProperty() { return sortCategory; }
    static void set_sortCategoryProperty(SortCategory category) { sortCategory = category; }

    void SetCompareValueGetter(ProfileComparer comparer) { CompareProfile = comparer; }
    /// This profile's comparison against the other; on a tie the larger number key comes first.
    int CompareTo(const StockMonsterProfile& other) const;

    int CompareProfileSortByTeamId(const StockMonsterProfile& other) const;
    int CompareProfileSortByHp(const StockMonsterProfile& other) const;
    int CompareProfileSortByMp(const StockMonsterProfile& other) const;
    int CompareProfileSortByAttack(const StockMonsterProfile& other) const;
    int CompareProfileSortByDefence(const StockMonsterProfile& other) const;
    int CompareProfileSortBySpeed(const StockMonsterProfile& other) const;
    int CompareProfileSortByName(const StockMonsterProfile& other) const;
    int CompareProfileSortById(const StockMonsterProfile& other) const;
    int CompareProfileSortByGroup(const StockMonsterProfile& other) const;
    /// -1 when val1 is larger, 1 when smaller, 0 when equal; the other way round when ascending.
    static int CompareValue(int val1, int val2, bool is_ascending = false);

    StockMonsterSortData sortData;
    int teamId = 2;  // 0 or 1; 2 for none
    bool isBelongTeam = false;
    std::u16string name;
    std::u16string popularName;
    std::u16string tribeName;
    std::u16string groupName;
    int hp = 0;
    int mp = 0;
    int attack = 0;
    int defence = 0;
    int speed = 0;

private:
    static inline SortCategory sortCategory = SortCategory::Default;
    ProfileComparer CompareProfile = nullptr;
};

/// What the screens show of one of the two teams. A member slot of 0 is empty.
struct MonsterTeamProfile {
    int teamId = 0;
    std::u16string teamName;
    std::u16string teamTitle;
    std::u16string battleLoadRank;
    std::u16string specialWeapon;
    int numOfBattleTurn = 0;
    int numOfBattleCall = 0;
    int firstMonsterId = 0;
    int secondMonsterId = 0;
    int thirdMonsterId = 0;
};

/// The monster team of the saved game as the team screens see it: profiles of the stock, sorted by a category, and
/// of the teams; edited teams and farewells go back into the saved team only through the calls that say so.
class TeamInfomation {
public:
    using SortCategory = StockMonsterProfile::SortCategory;
    static constexpr int FirstTeamId = 0, SecondTeamId = 1;
    static constexpr const char* STOCK_MONSTER_SORT_FILEPATH = "bin_ext/mos_team_arrange_sort.bin";
    static constexpr int kFaceSpriteCount = 72;

    /// Reads the sort keys of the current language; a missing file keeps those read before.
    void LoadStockSortOrder();
    /// The sort keys of a sort file's bytes; rows past its end are not read, and reported against `path`.
    void BuildStockSortOrder(const BytePtr& bytes, int size, std::string_view path);
    /// Rebuilds the stock list from the saved team, unsorted; the number of stocked monsters.
    int LoadStockMonsterList();
    /// The monster's sort row; a monster without one keeps its id and gets keys of 0.
    void GetStockMonsterSortData(StockMonsterSortData& dst, int monster_id) const;
    /// Reads the saved team only; a monster outside the stock shows as in no team, with its full values. A monster
    /// without its team record shows zeros (reported).
    StockMonsterProfile GetMonsterProfile(int monster_id, bool showCombiBonus) const;
    /// Null past the list's end; the list is loaded first if it never was.
    const StockMonsterProfile* GetStockMonsterProfile(int index);
    const StockMonsterProfile* GetStockMonsterProfileFromId(int monster_id);
    MonsterTeamProfile GetMonsterTeamProfile(int team_id) const;
    std::u16string GetStockMonsterName(int monster_id) const;
    void SortStockMonsterList(SortCategory category);
    /// Writes the team's three positions from the list, the rest left empty.
    void CreateMonsterTeam(int team_id, const std::vector<int>& members);
    /// Takes the team's members out of the list; the profiles left.
    int NoTreatStockMonster(int team_id);
    void RemoveStockMonster(int monster_id);
    void AddStockMonster(int monster_id);
    int StockMonsterCount() const { return static_cast<int>(_stockMonsterList ? _stockMonsterList->size() : 0); }
    const std::optional<std::vector<StockMonsterSortData>>& SortRows() const { return stockMonsterSortData; }

    /// The face's sprite name; none for a monster without a face.
    static std::optional<std::string> GetMonsterIconNameFromMonsterId(int monster_id);
    /// Empty outside the table.
    static std::string GetMonsterSpriteName(int iconId);

private:
    std::optional<std::vector<StockMonsterProfile>> _stockMonsterList;
    std::optional<std::vector<StockMonsterSortData>> stockMonsterSortData;
};

}  // namespace kx
