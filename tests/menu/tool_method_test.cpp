/*
 * Puts questions straight to ToolMethod, with no window built: which buttons a slot offers, how an
 * item is passed on, and which items are worn or cursed. The tests change the party and ask again,
 * so each answer depends on the items given before it. Slots follow the order of getting: what
 * Wear() gives first is slot 0, the next item slot 1.
 */
#include <gmock/gmock.h>

#include "menu/field/tool_method.hpp"
#include "support/party_fixture.hpp"

namespace kx {
namespace {

using test::kCursedBuckler;
using test::kHerb;
using test::kSword;
using Button = ToolMethod::ButtonType;

// The buttons and equipment rules of the tools screen, over the party tables of the tests: the hero (order 0)
// and Brumo (order 1) in the party, the bag at order 4.
class ToolRules : public test::PartyTest {
protected:
    ToolRules() {
        // A -1 is a place with nobody in it. Order and character id are equal here, so a 1 means
        // Brumo in either sense.
        const std::array<int, kCharaCount> line = {0, 1, -1, -1};
        party.SetPartyLine(line);
        // Both need HP above 0, since a member without any is not offered Use.
        party.ParamData[0].HP.now = party.ParamData[1].HP.now = 10;
    }

    // Returns the count together with the whole array, so a comparison also covers the places
    // after the last button, which must be None.
    std::pair<int, ToolMethod::Buttons> Style(int order, int slot) const {
        ToolMethod::Buttons buttons{};
        const int count = rules.GetToolButtonStyle(order, slot, buttons);
        return {count, buttons};
    }

    ToolMethod rules;
};

TEST_F(ToolRules, ButtonsFollowWearingAndLife) {
    Wear(0, kSword);              // slot 0, worn
    party.GetItem(0, kSword, 1);  // slot 1, not worn
    party.GetItem(0, kHerb, 1);   // slot 2, not equipment
    using B = ToolMethod::Buttons;
    EXPECT_EQ(Style(0, 0), std::pair(3, B{Button::Use, Button::UnEquip, Button::Pass}));
    EXPECT_EQ(Style(0, 1), std::pair(3, B{Button::Use, Button::Equip, Button::Pass}));
    EXPECT_EQ(Style(0, 2), std::pair(2, B{Button::Use, Button::Pass, Button::None}));
    // Slot 40 gets the same buttons as an item that can't be worn, and no error.
    EXPECT_EQ(Style(0, 40), std::pair(2, B{Button::Use, Button::Pass, Button::None})) << "a slot outside the list";

    party.ParamData[0].HP.now = 0;
    EXPECT_EQ(Style(0, 0), std::pair(2, B{Button::UnEquip, Button::Pass, Button::None})) << "a fallen member uses none";
    EXPECT_EQ(Style(0, 1), std::pair(2, B{Button::Equip, Button::Pass, Button::None}));
    EXPECT_EQ(Style(0, 2), std::pair(1, B{Button::Pass, Button::None, Button::None}));

    for (int item : {kHerb, kSword}) {
        party.GetItem(4, item, 1);
        EXPECT_EQ(Style(4, 0), std::pair(2, B{Button::Use, Button::Pass, Button::None}))
            << "the bag, whatever it holds";
    }
}

TEST_F(ToolRules, EquipmentWindowButtonsAndPassKinds) {
    Wear(0, kSword);
    party.GetItem(0, kSword, 1);
    // Num stands in none of the expected styles, so a place that still holds it was not written.
    ToolMethod::Buttons buttons{Button::Num, Button::Num, Button::Num};
    EXPECT_EQ(rules.GetEquipmentButtonStyle(4, 0, buttons), 0);
    EXPECT_EQ(buttons[0], Button::Num) << "the bag leaves the array alone";
    EXPECT_EQ(rules.GetEquipmentButtonStyle(0, 0, buttons), 2);
    EXPECT_EQ(buttons, (ToolMethod::Buttons{Button::UnEquip, Button::Through, Button::None}));
    EXPECT_EQ(rules.GetEquipmentButtonStyle(0, 1, buttons), 2);
    EXPECT_EQ(buttons[0], Button::Equip);
    // The count is not an index bound here: it is 1, yet the one button stands at index 1 behind a
    // None. Callers have to look at every place.
    EXPECT_EQ(rules.GetEquipmentButtonStyle(0, -1, buttons), 1);
    EXPECT_EQ(buttons, (ToolMethod::Buttons{Button::None, Button::Through, Button::None})) << "an empty place";

    EXPECT_EQ(rules.GetButtonPassType(4, 0), ToolMethod::ButtonPassType::Add);
    // Order 0 carries two swords by now: index 1 has an item on it and gives Exchange, while index
    // 2 lies past them and gives Pass.
    EXPECT_EQ(rules.GetButtonPassType(0, 1), ToolMethod::ButtonPassType::Exchange);
    EXPECT_EQ(rules.GetButtonPassType(0, 2), ToolMethod::ButtonPassType::Pass);
}

TEST_F(ToolRules, EquipInfoCursesAndTheDisposeButton) {
    EXPECT_FALSE(rules.IsDisplayDisposeItemButton(1)) << "nothing carried";
    Wear(1, kCursedBuckler);
    EXPECT_EQ(rules.GetItemEquipInfo(1, 0), ToolMethod::EquipInfo::EquipCurse);
    EXPECT_TRUE(rules.IsCursedPlayerCarryItem(1, 0));
    // Owning something is not enough for the dispose button; one item that is not worn, such as
    // the herb below, brings it up.
    EXPECT_FALSE(rules.IsDisplayDisposeItemButton(1)) << "all that he carries is worn";
    party.GetItem(1, kHerb, 1);
    EXPECT_TRUE(rules.IsDisplayDisposeItemButton(1));
    EXPECT_EQ(rules.GetItemEquipInfo(1, 1), ToolMethod::EquipInfo::None) << "not equipment";

    Wear(0, kSword);
    party.GetItem(0, kSword, 1);
    EXPECT_EQ(rules.GetItemEquipInfo(0, 0), ToolMethod::EquipInfo::EquipNoCurse);
    EXPECT_EQ(rules.GetItemEquipInfo(0, 1), ToolMethod::EquipInfo::NoEquipNoCurse);
    EXPECT_FALSE(rules.CanTargetPlayerIndexBeCursed(0)) << "the hero is never bound";
    EXPECT_TRUE(rules.CanTargetPlayerIndexBeCursed(1));

    EXPECT_TRUE(rules.UnEquipPlayerCarryItem(0, 0));
    EXPECT_FALSE(rules.IsEquipedTargetInsideIndexItem(0, 0));
    // The first sword has just been taken off, so this call must also work with no weapon to
    // remove.
    EXPECT_TRUE(rules.UnEquipAndEquipPlayerCarryItem(0, 1));
    EXPECT_EQ(party.GetNowEquipNo(0, EQUIP_ITEM_WEAPON), kSword);
    // Order 3 is -1 in the line, and the call answers false for it.
    EXPECT_FALSE(rules.EquipPlayerCarryItem(3, 0)) << "no member at that order";
    EXPECT_EQ(rules.GetItemUseTargetInfo(4, 228), ToolMethod::ToolUseTarget::ToPlayer);
}

}  // namespace
}  // namespace kx
