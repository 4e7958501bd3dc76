/*
 * Checks three parts of the tools screen that share one numbering of orders: 0 to 3 are places in
 * the party line and 4 is the bag. The parts are the bag's tab button, the row of faces, and a
 * member's item window. Each test builds its own small tree of objects and hands it over before
 * the part under test is set up. The fixture's party makes order and character id differ, so a
 * mix-up of the two shows.
 */
#include <gmock/gmock.h>

#include "engine/ui/box_collider.hpp"
#include "menu/field/tool/field_party_bag_window.hpp"
#include "menu/field/tool/field_tool_panel_top_window.hpp"
#include "menu/field/tool/party_player_with_bag_target_selector.hpp"
#include "support/party_fixture.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ui_button_invoke.hpp"
#include "ui/framework/ui_radio_button.hpp"

namespace kx {
namespace {

// Opens PostCreate() to the test, which must call it after the instance and the tag have been set
// by hand.
struct BagTab : FieldPartyBagWindow {
    void Build() { PostCreate(); }
};

// The hero and Tansy in the party (Tansy second), Brumo and Orvel away.
class ToolFaces : public test::PartyTest {
protected:
    ToolFaces() {
        // The index is the order and the value the character id: order 1 is character 2. Once
        // characters 1 and 3 have left, orders 2 and 3 have nobody to show.
        const std::array<int, kCharaCount> line = {0, 2, 1, 3};
        party.SetPartyLine(line);
        party.LeavePartyChara(1);
        party.LeavePartyChara(3);
    }

    /// A part with a touch area and a radio button.
    static Link<engine::Object> Button(const std::string& name, engine::Object* parent) {
        const auto part = engine::Object::Create(name, parent);
        part->Add<engine::BoxCollider>();
        part->Add<UIRadioButton>();
        return part;
    }
};

TEST_F(ToolFaces, TheBagTabReportsOrderFourOnlyForATouch) {
    const auto window = engine::Object::Create("Bag")->Add<BagTab>();
    const auto instance = engine::Object::Create("Instance");
    const auto tag = instance->Add<PrefabTag>();
    const auto button = Button("Bag", instance.get());
    window->windowInstance = instance;
    window->windowPrefabTag = tag;
    window->Build();
    std::vector<int> taps;
    window->SetTapCharacterTabDelegate([&](UIRadioButton& radio) { taps.push_back(radio.Data()); });

    window->Selected(0);
    window->SelectClear();
    EXPECT_TRUE(taps.empty()) << "set from outside";
    // Of the three calls this one reports, and what it reports is the button's own Data(), 4, not
    // the 2 passed in. The two calls above change the selection silently.
    window->SetPartyStatus(2, true);
    EXPECT_THAT(taps, testing::ElementsAre(4)) << "whatever the index, the bag button";
    window->InputEnabled(false);
    EXPECT_FALSE(button->Get<engine::BoxCollider>()->enabled());
    window->InputEnabled(true);
    EXPECT_TRUE(button->Get<engine::BoxCollider>()->enabled());
}

TEST_F(ToolFaces, TheFaceRowShowsPresentMembersAndTheBag) {
    const auto root = engine::Object::Create("Pass");
    const auto tag = root->Add<PrefabTag>();
    const auto panel = engine::Object::Create("Faces", root.get())->Add<UIAreaItemPanelRadioButton>();
    for (int face = 0; face < 5; ++face) {
        const auto part = Button("Face" + std::to_string(face), &panel->object());
        // Both lists are filled in the same order, so one index means the same face in the tag and
        // in the panel.
        tag->setInvokeList.push_back(part->Add<UIButtonInvoke>());
        panel->listItems.push_back(part->Get<UIRadioButton>());
    }
    panel->CreateListItemsOpt();

    PartyPlayerWithBagTargetSelector row(tag.get());
    std::vector<int> chosen, decided;
    row.InitPartySelectAreaItem(
        panel.get(), nullptr, [&](int face) { chosen.push_back(face); }, [&](int face) { decided.push_back(face); },
        {});
    const auto record = MakeRef<CursorRecordData>();
    row.SetCursorRecordData(record);

    EXPECT_TRUE(row.faceRadioButton[1]);
    EXPECT_EQ(row.faceRadioButton[1]->falseSprite, "_tabTansyFace") << "the face of the order's character";
    EXPECT_FALSE(tag->setInvokeList[2]->object().active());
    EXPECT_FALSE(tag->setInvokeList[3]->object().active());
    // The part for this order exists but is hidden, and its place in the row's array stays empty:
    // test an entry before using it.
    EXPECT_FALSE(row.faceRadioButton[3]);
    EXPECT_TRUE(tag->setInvokeList[4]->object().active());
    EXPECT_EQ(row.faceRadioButton[4]->trueSprite, "_tabBagFace");
    EXPECT_TRUE(row.faceRadioButton[0]->EnableHoldDelegate);
    EXPECT_FALSE(row.faceRadioButton[4]->EnableHoldDelegate) << "the bag has no long press of its own";

    row.SetPartySelectAreaIndex(4);
    row.ActiveItemChar();
    row.TwiceTapChar();
    // Choosing and deciding have separate callbacks, and the three calls above bring exactly one
    // report to each.
    EXPECT_THAT(chosen, testing::ElementsAre(4));
    EXPECT_THAT(decided, testing::ElementsAre(4));
    EXPECT_EQ(record->GetCursor(), 4) << "the last face is remembered";
    // The index given is taken as it is: -1 leaves no target, although the record still remembers
    // 4.
    row.RestoreCursor(-1);
    EXPECT_EQ(row.targetPartyPlayer, -1);
    row.RestoreCursor(1);
    EXPECT_EQ(row.targetPartyPlayer, 1);
    row.EnableHoldDelegate(false);
    EXPECT_FALSE(row.faceRadioButton[0]->EnableHoldDelegate);
}

TEST_F(ToolFaces, TheMemberWindowPlacesButtonsAndKnowsWhenToOfferTidying) {
    const auto window = engine::Object::Create("Member")->Add<FieldToolPanel_TopWindow>();
    window->Init();
    // The third argument picks the answer, 0 for the label and 1 for the invoke: two buttons at
    // place 1 give label 0 and invoke 1. A count or place out of range gives 0 as well, so a 0
    // alone doesn't tell a bad argument from a good one.
    const struct {
        int buttons, place, label, invoke;
    } cases[] = {{1, 0, 4, 0}, {2, 0, 5, 2}, {2, 1, 0, 1}, {3, 0, 2, 4},  {3, 1, 1, 3},
                 {3, 2, 6, 5}, {0, 0, 0, 0}, {4, 0, 0, 0}, {-1, 0, 0, 0}, {3, 3, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(window->GetButtonSettingIndex(c.buttons, c.place, 0), c.label) << c.buttons << "/" << c.place;
        EXPECT_EQ(window->GetButtonSettingIndex(c.buttons, c.place, 1), c.invoke) << c.buttons << "/" << c.place;
    }

    EXPECT_FALSE(window->IsEnableDispDisposeItemButton(1)) << "carries nothing";
    // Wear() and GetItem() take the character id, 2, while the window is asked by order, 1; both
    // mean Tansy.
    Wear(2, test::kCoat);
    EXPECT_FALSE(window->IsEnableDispDisposeItemButton(1)) << "wears all that she carries";
    party.GetItem(2, test::kHerb, 1);
    EXPECT_TRUE(window->IsEnableDispDisposeItemButton(1));
    EXPECT_FALSE(window->IsEnableDispDisposeItemButton(4)) << "the bag is the bag window's";

    window->SetItemList(1);
    EXPECT_EQ(window->GetCharIndex(), 1);
    // Takes no order of its own: it answers for the member that SetItemList() set last.
    EXPECT_TRUE(window->EnableDisposeItemButton());
    window->SetItemList(4);
    EXPECT_EQ(window->GetCharIndex(), 4);
}

}  // namespace
}  // namespace kx
