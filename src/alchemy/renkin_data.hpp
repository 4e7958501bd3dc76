#pragma once

#include <array>
#include <cstdint>

namespace kx {

/// The mix in the pot.
struct RENKIN_MAKINF {
    int32_t item_no = 0;                      // the result
    std::array<int32_t, 3> recipe_item_no{};  // the materials, 0 for none
    std::array<int32_t, 3> recipe_item_who{};

    void Initialize() { *this = {}; }
    void CopyTo(RENKIN_MAKINF& other) const { other = *this; }

    static void Stored(auto& c) {
        c.Name("RENKIN_MAKINF");
        c.Field("item_no", &RENKIN_MAKINF::item_no);
        c.Field("recipe_item_no", &RENKIN_MAKINF::recipe_item_no);
        c.Field("recipe_item_who", &RENKIN_MAKINF::recipe_item_who);
    }
};

/// The state of one recipe.
struct RENKIN_RECIPE_INFO {
    uint8_t data = 0;

    void Initialize() { data = 0; }
    void CopyTo(RENKIN_RECIPE_INFO& other) const { other = *this; }

    /// Made at least once. The setters take bit 0 of their value.
    int complete_bit() const { return data & 1; }
    void set_complete_bit(int value) { data = (data & ~1) | (value & 1); }
    /// Known.
    int get_bit() const { return (data >> 1) & 1; }
    void set_get_bit(int value) { data = (data & ~2) | ((value & 1) << 1); }
    int material() const { return data >> 2; }
    int CheckInfoState(int index) const { return index >= 0 && index <= 2 ? material() & (2 << index) : 0; }

    static void Stored(auto& c) {
        c.Name("RENKIN_RECIPE_INFO");
        c.Field("data", &RENKIN_RECIPE_INFO::data);
    }
};

/// The alchemy record of one saved game: the recipes known and made, and the mix that cooks while the party walks.
class CRenkinData {
public:
    enum class RENKIN_MIX_ST : int32_t { NONE, MAKING, MAKED };

    static constexpr int RECIPI_TABLE_BIT_MAX = 512;
    static constexpr int RECIPE_INFO_NUM = 384;

    void Initialize() { *this = {}; }
    void CopyTo(CRenkinData& other) const { other = *this; }

    // By recipe number. One that the recipe table lacks changes nothing and reads as false.
    bool CheckKnowRecipe(int recipe_no) const;
    void KnowRecipe(int recipe_no, int flag);
    bool IsCompleteRenkin(int recipe_no) const;
    void CompleteRenkin(int recipe_no, int flag);
    bool IsMaked(int recipe_no) const { return IsCompleteRenkin(recipe_no); }
    bool GetBitFlag(int recipe_no) const { return IsCompleteRenkin(recipe_no); }
    void SetBitFlag(int recipe_no, int flag) { CompleteRenkin(recipe_no, flag); }
    /// By position in the recipe table; null outside it.
    RENKIN_RECIPE_INFO* GetRecipeArray(int position);

    /// Starts a mix that is done after walking `dist`.
    void BeginRenkin(const RENKIN_MAKINF& inf, float dist);
    void SetRenkinInfo(const RENKIN_MAKINF& inf) { maked_info = inf; }
    RENKIN_MAKINF GetRenkinInfo() const { return maked_info; }
    void SetRenkinState(RENKIN_MIX_ST state) { maked_status = state; }
    RENKIN_MIX_ST CheckRenkinState() const { return maked_status; }
    float GetRemainDist() const { return maked_dist; }
    /// Cooks by the distance walked, chimes when the mix is done, and returns the new state.
    RENKIN_MIX_ST Step(float dist);
    void EndRenkin();
    /// The mixes started with all versions of the pot together.
    int GetRenkinAction(int version) const;

    static void Stored(auto& c) {
        c.Name("CRenkinData");
        c.Field("bit_data", &CRenkinData::bit_data);
        c.Field("maked_info", &CRenkinData::maked_info);
        c.Field("maked_dist", &CRenkinData::maked_dist);
        c.Field("renkin_num", &CRenkinData::renkin_num);
        c.Field("maked_status", &CRenkinData::maked_status);
        c.Field("recipe_info", &CRenkinData::recipe_info);
    }

    std::array<int8_t, RECIPI_TABLE_BIT_MAX / 8> bit_data{};  // stored but not used
    RENKIN_MAKINF maked_info;
    float maked_dist = 0.0f;
    std::array<int32_t, 3> renkin_num{};  // mixes started, by pot version
    RENKIN_MIX_ST maked_status = RENKIN_MIX_ST::NONE;
    std::array<RENKIN_RECIPE_INFO, RECIPE_INFO_NUM> recipe_info{};
};

}  // namespace kx
