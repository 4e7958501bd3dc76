#pragma once

#include <cstdint>

/// The small types that all facility screens share.
namespace kx::nameShop {

enum class ePressCmnBtn { None = 0, Back = 1, Close = 2 };
enum class eIncDecMode { Buy, Sell };

/// One entry of a goods table.
struct sItemSet {
    int id = 0;              ///< 0 for an empty entry
    int num = 0;             ///< units, or the price in coins at a casino
    std::uint8_t equip = 0;  ///< the equipment place, 255 for none
    bool enable = false;     ///< it can be bought

    void Set(int itemNo, int count, std::uint8_t place) { *this = {itemNo, count, place, enable}; }
};

/// Shows the field's party tab above a facility screen, at most once at a time, so that the screens' steps may ask
/// for it again and again.
class ShopCharTab {
public:
    /// True when it started the tab.
    bool Open();
    /// True when it ended the tab; a tab it did not start is left alone.
    bool Close();
    bool IsShown() const { return charTabFlg; }

private:
    bool charTabFlg = false;
};

}  // namespace kx::nameShop
