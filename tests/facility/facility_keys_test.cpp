#include "facility/kx_shop.hpp"
#include "facility/shop_cmd.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "support/errors.hpp"
#include "support/test_engine.hpp"

namespace kx::test {
namespace {

// Without their screens the facility modes end at once, and say why, where they once waited for ever.
TEST(FacilityKeys, EndWhenTheirScreenNeverAppears) {
    TestEngine test;
    kx_shop::SHOP_MENU_INFO& shop = kx_shop::shop_menu_info();
    const struct {
        int (*key)(int, int);
        int first;
    } keys[] = {{kx_shop::KXCommandINNKey, 0},
                {kx_shop::KXCommandINNKey, 52},
                {kx_shop::KXBankKey, 0},
                {kx_shop::CasinoCoinSellKey, 0}};
    for (const auto& c : keys) {
        shop.now_mode = static_cast<std::int16_t>(c.first);
        EXPECT_EQ(c.key(0, 0), 0) << "the first step opens the screen";
        EXPECT_EQ(shop.now_mode, c.first + 1);
        EXPECT_EQ(c.key(0, 0), 1) << c.first;
        EXPECT_THAT(TakeErrorText(), testing::HasSubstr("the screen could not be opened"));
    }
    EXPECT_EQ(kx_shop::KeyMedalExchangeQueen(0, 0), 1);
    EXPECT_EQ(kx_shop::KeyFusionItemSellSystem(0, 0), 1);
    EXPECT_THAT(TakeErrorText(), testing::HasSubstr("no screen serves this facility"));

    // The shop's first key step already waits on the screen, which is not there.
    shop.id = 1;
    shop_cmd::KXShopInit2();
    EXPECT_EQ(shop_cmd::KXShopKey2(0, 0), 1);
    EXPECT_EQ(shop_cmd::CasinoCoinExchngKey2(0, 0), 1);
}

}  // namespace
}  // namespace kx::test
