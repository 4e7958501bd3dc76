#include "app/field/kx_main_save.hpp"
#include "engine/host/screen.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "facility/ctrl_buy.hpp"
#include "facility/i_shop_ui.hpp"
#include "facility/item_buy_sell_windows.hpp"
#include "facility/item_info.hpp"
#include "facility/shop_cmd.hpp"
#include "facility/shop_small_windows.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "save/item_utility.hpp"
#include "save/kx_save_data.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/message/message_window.hpp"
#include "ui/message/message_window_manager.hpp"

namespace kx::test {
namespace {

using Status = eShopUIStatus;
using Buy = CtrlBuy::eBuyStatus;

constexpr int kMint = 261, kLampOil = 119;  // the mint is on the goods' second page, at 8 gold
constexpr int kRushHat = 188;               // the fifth of the goods, at 15 gold

Link<iShopUI> Shop() { return iShopUI::Get(); }

/// Wenna's shop in Larkmead, opened by the command menu's shop mode, with the hero carrying ten things.
class ShopScreen : public testing::Test {
protected:
    explicit ShopScreen(int width = engine::screen::kDefaultWidth, int height = engine::screen::kDefaultHeight)
        : size(width, height) {
        party.set_Money(500);
        while (party.CountNumChara(0) < 10) party.GetItem(0, kLampOil, 1);
    }

    /// `first` runs once the screen is there, before it loads its windows.
    void Open(const std::function<void()>& first = {}) {
        kx_menu::GetCmdArgInfo().initvol[0] = 1;
        ASSERT_TRUE(field.Finish(kx_menu::KXCommandInit(KX_CMD_SHOP)));
        ASSERT_TRUE(field.StepUntil(
            [] {
                shop_cmd::KXShopKey2(0, 0);
                return static_cast<bool>(Shop());
            },
            60));
        if (first) first();
        ASSERT_TRUE(field.StepUntil(
            [] {
                shop_cmd::KXShopKey2(0, 0);  // the command menu's key step, as each frame calls it
                return Shop() && Shop()->GetStatus() == Status::CommandTopMenu;
            },
            300));
        field.Step(30);
    }
    Buy BuyStep() const { return Shop()->buyController().status(); }
    bool StepTo(Buy step) {
        return field.StepUntil([&] { return BuyStep() == step; }, 120);
    }
    static bool PageCursorShown() { return MessageWindowManager::Instance()->WindowControl()->IsSendingCursorDisp(); }

    /// From the goods list: `count` sprigs of mint chosen and paid for, up to the question of who carries them, which
    /// `tapOnWords` reads on.
    void ChooseMint(int count, std::string_view tapOnWords = "tap 320 500") {
        field.Play("tap-on Page1/Items/Row0\nwait 10\ntap-on Use/Buy");
        ASSERT_TRUE(StepTo(Buy::UpdateSelectNum));
        field.Step(20);
        for (int more = 1; more < count; ++more) field.Play("tap-on Up\nwait 5");
        field.Play(fmt::format("tap-on Decide\nwait 30\ntap-on Left\nwait 30\n{}", tapOnWords));
    }

    /// From the goods list: `count` sprigs of mint for the hero, up to the box that hands them over.
    void BuyMintForTheHero(int count) {
        ChooseMint(count);
        field.Play("wait 30\ntap-on Give");
        ASSERT_TRUE(StepTo(Buy::MsgToUser));
        field.Step(60);  // the words are written out
    }

    struct ScreenSize {
        ScreenSize(int width, int height) { engine::screen::SetSize(width, height); }
    } size;
    TestField field{"m01"};
    CUserData& party = kx_main::SaveData().UserData;
};

// The goods turn by their page buttons alone: a flick over the list leaves it where it is.
TEST_F(ShopScreen, TheGoodsDoNotTurnAtAFlick) {
    Open();
    field.Play("tap-on Buy\nwait 30\ntap 320 500\nwait 30");
    ASSERT_EQ(BuyStep(), Buy::UpdateSelectItem);
    // A quick swipe leftwards that begins and ends over the lines.
    const engine::Vec2 row = field.Locate("Page0/Items/Row2");
    field.Press(row + engine::Vec2(120.0f, 0.0f));
    field.Move(row - engine::Vec2(120.0f, 0.0f));
    field.Release();
    field.Step(30);
    EXPECT_EQ(Shop()->buyWindow->curPage(), 0);
    field.Play("tap-on Pages/Forward\nwait 30");
    EXPECT_EQ(Shop()->buyWindow->curPage(), 1) << "the page button turns it";
}

// Ten things carried and five sprigs bought: two go to the hero, whose box then waits with its page cursor for the
// bag's, and three to the bag; all five are paid for. Two more for a hero with room for them: no bag, and his box,
// which waits for a tap as every line of the keeper's does, shows the cursor too.
TEST_F(ShopScreen, WhatTheCarrierCannotTakeGoesToTheBagAfterHisBox) {
    Open();
    field.Play("tap-on Buy\nwait 30\ntap 320 500\nwait 30\ntap-on Pages/Forward\nwait 30");
    BuyMintForTheHero(5);
    EXPECT_TRUE(PageCursorShown()) << "another box follows";
    field.Play("tap 320 500\nwait 30");
    ASSERT_TRUE(StepTo(Buy::IntoBag));
    EXPECT_EQ(party.CountNumItemNo(0, kMint), 2);
    EXPECT_EQ(party.CountNumItemNo(kBagHolder, kMint), 3);
    EXPECT_EQ(party.Money(), 500 - 5 * 8);

    field.Play("tap 320 500\nwait 30\ntap 320 500\nwait 30");
    ASSERT_TRUE(StepTo(Buy::UpdateSelectItem));
    party.PartyItemData.DeleteItem(0, kMint, 2);
    BuyMintForTheHero(2);
    EXPECT_TRUE(PageCursorShown()) << "his box waits for a tap";
    field.Play("tap 320 500\nwait 30");
    ASSERT_TRUE(StepTo(Buy::MsgHokanimo));
    EXPECT_EQ(party.CountNumItemNo(0, kMint), 2);
    EXPECT_EQ(party.CountNumItemNo(kBagHolder, kMint), 3);
    EXPECT_EQ(party.Money(), 500 - 7 * 8);
}

// With all twelve of the hero's places taken, the keeper offers to make room by putting his things in the bag. What
// goes is all that he does not wear, his eight sprigs of mint too, so her words say so before the answer and, after it,
// where to take back what he wants at hand in a fight.
TEST_F(ShopScreen, AFullCarrierIsToldThatAllButWhatHeWearsGoesIntoTheBag) {
    const auto text = [] {
        std::u16string words = MessageWindowManager::Instance()->WindowControl()->GetLabelText();
        std::ranges::replace(words, u'\n', u' ');
        return words;
    };
    party.PartyItemData.DeleteItem(0, kLampOil, party.CountNumItemNo(0, kLampOil));
    party.GetItem(0, kMint, 8);
    while (party.CountNumChara(0) < 12) party.GetItem(0, kLampOil, 1);
    const int mint = party.CountNumItemNo(0, kMint), lampOil = party.CountNumItemNo(0, kLampOil);
    ASSERT_EQ(mint, 8);
    Open();
    field.Play("tap-on Buy\nwait 30\ntap 320 500\nwait 30\ntap-on Pages/Forward\nwait 30");
    ChooseMint(1);
    field.Play("wait 30\ntap-on Give");
    ASSERT_TRUE(StepTo(Buy::MsgArrange));
    field.Step(60);
    const std::u16string hero = GUIUtility::GetNameByUnitID(0).value_or(u"");
    EXPECT_EQ(text(), hero + u" has no room left. Shall we put all but what " + hero + u" is wearing in the bag?");

    field.Play("tap-on Left");
    ASSERT_TRUE(StepTo(Buy::MsgArranged));
    field.Step(60);
    EXPECT_EQ(text(), u"There, that leaves room. In Tools you can take back what you want at hand in a fight.");
    EXPECT_EQ(party.CountNumItemNo(0, kMint), 0);
    EXPECT_EQ(party.CountNumItemNo(kBagHolder, kMint), mint);
    EXPECT_EQ(party.CountNumItemNo(kBagHolder, kLampOil), lampOil);
    for (int slot = 0; slot < party.CountNumChara(0); ++slot)
        EXPECT_TRUE(party.PartyItemData.CheckEquipListNo(0, slot)) << "only what he wears stays, slot " << slot;
}

// Beside the goods, the hero's row says what he wears now in the words and numbers of the line that offers him
// something else to wear in its place: the smock on his back shows the same parameter and value as the hat's "before",
// after the worn mark that the item lists put on what a member wears.
TEST_F(ShopScreen, TheRowOfAMemberWearingTheGoodsShowsItsValueInWords) {
    Open();
    field.Play("tap-on Buy\nwait 30\ntap 320 500\nwait 30");
    const auto heroRow = [&](std::string_view path) {
        const Link<engine::Object> label = Shop()->partyItemStatus->windowInstance->FindInTree("Win08_1")->Find(path);
        return label ? std::u16string(label->Get<engine::UILabel>()->text()) : u"(none)";
    };
    // The mark shows with the state that it stands in, which its scale brings up.
    const auto wornMarkShown = [&] {
        const Link<engine::Object> row = Shop()->partyItemStatus->windowInstance->FindInTree("Win08_1");
        const Link<engine::Object> mark = row->Find("EquipNow/Worn");
        if (!mark || !mark->Get<engine::UISprite>()) return false;
        EXPECT_EQ(mark->Get<engine::UISprite>()->spriteName, ItemUtility::GetEquipIconName());
        return mark->activeInScene() && row->Find("EquipNow")->localScale().y > 0.5f;
    };
    field.Play("tap-on Page0/Items/Row4\nwait 10");  // the rush hat
    const std::u16string param = heroRow("Equip/Attack"), before = heroRow("Equip/Before");
    ASSERT_FALSE(param.empty());
    ASSERT_FALSE(before.empty());
    EXPECT_FALSE(wornMarkShown());
    field.Play("tap-on Page0/Items/Row3\nwait 10");  // the linen smock that he wears
    EXPECT_EQ(heroRow("EquipNow/Attack"), param);
    EXPECT_EQ(heroRow("EquipNow/Point"), before);
    EXPECT_TRUE(wornMarkShown());
    // And again after another line, as the tags are written anew each time.
    field.Play("tap-on Page0/Items/Row4\nwait 10\ntap-on Page0/Items/Row3\nwait 10");
    EXPECT_EQ(heroRow("EquipNow/Attack"), param);
    EXPECT_EQ(heroRow("EquipNow/Point"), before);
}

// Asked who carries the goods, the rows beside the choice light the one it stands on and dim the others: the hero's
// as it opens, the bag's once the bag is touched.
TEST_F(ShopScreen, TheCarriersChoiceLightsTheRowOfTheOneItStandsOn) {
    Open();
    field.Play("tap-on Buy\nwait 30\ntap 320 500\nwait 30\ntap-on Pages/Forward\nwait 30");
    ChooseMint(1);
    ASSERT_TRUE(StepTo(Buy::UpdateSelectWhom));
    field.Step(30);
    const auto brightness = [&](std::string_view row) {
        const Link<engine::Object> tag = Shop()->partyItemStatus->windowInstance->FindInTree(row);
        const auto labels = tag->GetAllInTree<engine::UILabel>(engine::Search::InactiveToo);
        return labels.empty() ? -1.0f : std::max({labels[0]->color.r, labels[0]->color.g, labels[0]->color.b});
    };
    EXPECT_GT(brightness("Win08_1"), brightness("InfoBag") + 0.1f) << "the hero's row is lit, the bag's dim";
    Shop()->charaSelectWindow->ActiveItemTargetChar(kBagHolder);
    field.Step();
    EXPECT_GT(brightness("InfoBag"), brightness("Win08_1") + 0.1f);
}

// A back from the choice of who carries the goods goes back to the goods, once: the goods list, opened in the same
// frame, does not hear the press again and go on to the top menu, and the back button is free to be pressed again.
TEST_F(ShopScreen, ABackFromTheCarriersChoiceGoesBackToTheGoodsOnce) {
    Open();
    field.Play("tap-on Buy\nwait 30\ntap 320 500\nwait 30\ntap-on Pages/Forward\nwait 30");
    ChooseMint(1);
    ASSERT_TRUE(StepTo(Buy::UpdateSelectWhom));
    field.Step(30);
    field.Play("back");
    field.Step(30);
    EXPECT_EQ(BuyStep(), Buy::UpdateSelectItem);
    EXPECT_EQ(Shop()->GetStatus(), Status::CommandBuy);
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    field.Play("back");
    EXPECT_TRUE(field.StepUntil([] { return Shop()->GetStatus() == Status::CommandTopMenu; }, 120));
}

/// The same shop on a screen wider than 2:3, where the interface stands in a column in the middle.
class WideShopScreen : public ShopScreen {
protected:
    WideShopScreen() : ShopScreen(1280, 720) {}
};

// Asked who carries the goods, a tap on Brumo's face and the give button hand them to Brumo, not to the hero whose face
// was chosen first: the faces take their taps where they are drawn.
TEST_F(WideShopScreen, ATapOnAFaceChoosesItsCarrier) {
    Open();
    field.Play("tap-on Buy\nwait 30\ntap-on MessageWindow(Clone)\nwait 30\ntap-on Pages/Forward\nwait 30");
    ChooseMint(1, "tap-on MessageWindow(Clone)");
    ASSERT_TRUE(StepTo(Buy::UpdateSelectWhom));
    field.Step(30);
    field.Play("tap-on Faces/Face1\nwait 10\ntap-on Give");
    ASSERT_TRUE(StepTo(Buy::MsgToUser));
    field.Play("wait 60\ntap-on MessageWindow(Clone)");
    ASSERT_TRUE(StepTo(Buy::MsgHokanimo));
    EXPECT_EQ(party.CountNumItemNo(1, kMint), 1);
    EXPECT_EQ(party.CountNumItemNo(0, kMint), 0);
}

// A hat bought for the hero and put on at once: the keeper's words after it name him, and he wears it.
TEST_F(ShopScreen, GoodsPutOnAtOnceAreWornAndTheWordsNameTheWearer) {
    Open();
    field.Play("tap-on Buy\nwait 30\ntap 320 500\nwait 30\ntap-on Page0/Items/Row4\nwait 10\ntap-on Use/Buy\nwait 30");
    // Its price, the question whether to have it, who carries it, and whether he puts it on now.
    field.Play("tap 320 500\nwait 30\ntap-on Left\nwait 30\ntap 320 500\nwait 30\ntap-on Give\nwait 30\ntap-on Left");
    ASSERT_TRUE(StepTo(Buy::MsgEquipped));
    field.Step(60);
    const std::u16string hero = GUIUtility::GetNameByUnitID(0).value_or(u"");
    ASSERT_FALSE(hero.empty());
    EXPECT_EQ(MessageWindowManager::Instance()->WindowControl()->GetLabelText(), hero + u" put on the rush hat.");
    EXPECT_TRUE(nameShop::sItemInfo::IsPartyEquip(0, kRushHat));
    EXPECT_EQ(party.Money(), 500 - 15);
    // His things beside the words mark the hat as worn.
    const Link<engine::Object> things = Shop()->charaSelectWindow->windowInstance->FindInTree("Things");
    ASSERT_TRUE(things);
    std::string hatIcon = "(not listed)";
    for (int line = 0; line < iCharaSelectWindow::kLines; ++line) {
        const Link<engine::Object> label = things->Find(fmt::format("Item{}/Label", line));
        if (label && label->Get<engine::UILabel>()->text() == u"rush hat")
            hatIcon = things->Find(fmt::format("Item{}/Icon", line))->Get<engine::UISprite>()->spriteName;
    }
    EXPECT_EQ(hatIcon, ItemUtility::GetEquipIconName());
}

// Pell's prizes: the otter charm, an accessory of 300 coins, chosen for Brumo and put on at once. The price question
// names the charm's coins, and the words after it name Brumo as the one who put it on: the exchange gives its price
// and its names on the tags of its own mode.
TEST_F(ShopScreen, AnExchangedPrizeIsPricedInItsCoinsAndPutOnByItsWearer) {
    constexpr int kOtterCharm = 243;  // the second of Pell's prizes
    kx_main::SaveData().CasinoData.set_Coin(500);
    kx_menu::GetCmdArgInfo().initvol[0] = 1;
    ASSERT_TRUE(field.Finish(kx_menu::KXCommandInit(KX_CMD_CASINO_SHOP)));
    const auto said = [] { return MessageWindowManager::Instance()->WindowControl()->GetLabelText(); };
    // His words before the shelf, each read on by a tap.
    for (int tap = 0; tap < 8 && !(Shop() && BuyStep() == Buy::UpdateSelectItem); ++tap) {
        field.Step(30);
        if (!said().empty()) field.Play("tap 320 500");
    }
    ASSERT_TRUE(StepTo(Buy::UpdateSelectItem)) << static_cast<int>(Shop() ? Shop()->GetStatus() : Status{});
    field.Step(20);
    field.Play("tap-on Row1\nwait 10\ntap-on Row1");
    ASSERT_TRUE(field.StepUntil(
        [&] {
            shop_cmd::CasinoCoinExchngKey2(0, 0);
            return BuyStep() == Buy::MsgConfirmGoldEquip && !said().empty();
        },
        120));
    field.Step(30);
    EXPECT_EQ(said(), u"The otter charm? That's 300 coins.");
    field.Play("tap-on Left\nwait 30\ntap 320 500");
    ASSERT_TRUE(StepTo(Buy::UpdateSelectWhom));
    field.Step(30);
    field.Play("tap-on Faces/Face1\nwait 10\ntap-on Give");
    ASSERT_TRUE(StepTo(Buy::MsgEquipHere));
    field.Step(30);
    field.Play("tap-on Left");
    ASSERT_TRUE(StepTo(Buy::MsgEquipped));
    field.Step(60);
    const std::u16string brumo = GUIUtility::GetNameByUnitID(1).value_or(u"");
    ASSERT_FALSE(brumo.empty());
    EXPECT_EQ(said(), brumo + u" put on the otter charm.");
    EXPECT_TRUE(nameShop::sItemInfo::IsPartyEquip(1, kOtterCharm));
    EXPECT_EQ(kx_main::SaveData().CasinoData.Coin(), 200);
}

// A window whose stored object cannot be read, here the title of the goods, closes the shop when its branch is chosen,
// with the input open again, rather than leave the field hidden behind a screen that cannot go on.
TEST_F(ShopScreen, AWindowThatCannotBeReadClosesTheShop) {
    Open([] {
        Shop()->titleWindow->windowPrefabFilename = "Field/Shop/NoSuchTitle";
        Shop()->titleWindow->UpdateRealWindowPrefabFilename();
    });
    field.Play("tap-on Buy");
    ASSERT_TRUE(field.StepUntil([] { return !Shop(); }, 120));
    EXPECT_THAT(TakeErrorText(), testing::HasSubstr("NoSuchTitle"));
    EXPECT_EQ(party.Money(), 500);
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
}

}  // namespace
}  // namespace kx::test
