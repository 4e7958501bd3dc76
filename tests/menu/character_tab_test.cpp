/*
 * Checks the row of character tabs: which places get a tab, when the tap callback runs, how HP
 * colours the text, and when a tab needs a refresh. The fixture builds a small object tree in
 * place of the stored one, hands it to the window and only then runs the window's set-up. The
 * party line puts character 2 at place 1 and character 1 at place 2, so the tests can tell places
 * from characters. Window methods take a place, while party data is indexed by character.
 */
#include "menu/field/character_tab_window.hpp"

#include "engine/ui/box_collider.hpp"
#include "support/party_fixture.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_radio_button.hpp"
#include "ui/framework/ux_global_setting.hpp"

namespace kx {
namespace {

// The tabs over a stand-in for their stored object: four tabs, each a radio with the seven labels of a tab.
struct Tabs : CharacterTabWindow {
    // Makes the set-up step callable from the fixture, which has to choose the moment: after the
    // instance and its tag are assigned.
    void Build() { PostCreate(); }
};

class CharacterTabs : public test::PartyTest {
protected:
    CharacterTabs() {
        // The -1 leaves the fourth place empty, although the object tree below still holds four
        // tabs.
        const std::array<int, kCharaCount> line = {0, 2, 1, -1};
        party.SetPartyLine(line);
        party.LeavePartyChara(3);
        window = engine::Object::Create("Tabs")->Add<Tabs>();
        const auto instance = engine::Object::Create("Instance");
        const auto tag = instance->Add<PrefabTag>();
        for (int tab = 0; tab < 4; ++tab) {
            const auto part = engine::Object::Create("Chara" + std::to_string(tab), instance.get());
            part->Add<engine::BoxCollider>();
            part->Add<UIRadioButton>();
            const auto child = part->Add<PrefabChildTag>();
            for (int label = 0; label < 7; ++label) {
                // The window finds a label by its index in this list, as HpColor does with
                // textHPPoint, so the number and order of the labels matter.
                child->textList.push_back(
                    engine::Object::Create("Label" + std::to_string(label), part.get())->Add<engine::UILabel>());
            }
            tag->prefabChildList.push_back(child);
        }
        window->windowInstance = instance;
        window->windowPrefabTag = tag;
        window->Build();
        window->SetTapCharacterTabDelegate({this, &CharacterTabs::Tapped});
    }
    void Tapped(UIRadioButton& radio) { taps.push_back(radio.Data()); }
    Color HpColor(int position) const {
        return window->windowPrefabTag->prefabChildList[static_cast<std::size_t>(position)]
            ->textList[CharacterTabWindow::textHPPoint]
            ->color;
    }

    Link<Tabs> window;
    std::vector<int> taps;
};

TEST_F(CharacterTabs, APositionWithoutAMemberHasNoTab) {
    EXPECT_TRUE(window->partyStatusImgBtn[2]);
    EXPECT_FALSE(window->partyStatusImgBtn[3]);
    EXPECT_FALSE(window->windowPrefabTag->prefabChildList[3]->object().active());
    for (int position = 0; position < 4; ++position) {
        window->Selected(position);
        // Selecting place 3 must leave another tab as the selected one, since nobody stands there.
        EXPECT_NE(window->GetSelectedIndex(), 3);
    }
    window->SelectClear();
    // Index 0 is also the answer when no tab is on, so it does not by itself prove that the first
    // tab is selected.
    EXPECT_EQ(window->GetSelectedIndex(), 0) << "none on";
    EXPECT_EQ(window->GetFaceSpriteName(1), "_tabTansyFace") << "faces go by character, not by place";
}

TEST_F(CharacterTabs, OnlyAPlayersTouchRunsTheTapCallback) {
    window->Selected(1);
    window->SelectClear();
    EXPECT_TRUE(taps.empty());
    // Changing the radio's value directly stands for the touch. Selected and SelectClear above
    // change the tabs too, but must not reach the callback.
    window->partyStatusImgBtn[2]->SetValue(true);
    EXPECT_EQ(taps, std::vector<int>{2});
}

// HP rates are compared in single precision: 2 of 25 is 0.08, the danger colour.
TEST_F(CharacterTabs, TheHpRateColoursTheTab) {
    struct Case {
        int hp, max;
        Color color;
    };
    // The cases sit on both sides of the limits: 2/25 = 0.08 is danger and 3/25 = 0.12 is warning,
    // while 25/100 is still warning and 26/100 is not. Zero HP has a colour of its own.
    for (const Case c : {Case{0, 25, UxGlobalSetting::COLOR_DEAD},
                         {2, 25, UxGlobalSetting::COLOR_DANGER},
                         {3, 25, UxGlobalSetting::COLOR_WARNING},
                         {25, 100, UxGlobalSetting::COLOR_WARNING},
                         {26, 100, UxGlobalSetting::COLOR_DEFAULT}}) {
        party.ParamData[0].HP.now = c.hp;
        party.ParamData[0].HP.max = c.max;
        window->UpdateLvHpMp(0);
        EXPECT_EQ(HpColor(0), c.color) << c.hp << "/" << c.max;
    }
}

TEST_F(CharacterTabs, AutoUpdateRefreshesOnlyAChangedTab) {
    party.ParamData[2].HP.now = 5;
    // Updating the tab makes the present figures the ones it compares against, so the check that
    // follows finds nothing new until MP changes by one.
    window->UpdateLvHpMp(1);
    EXPECT_FALSE(window->IsUpdateLvHpMpEnable(1));
    party.ParamData[2].MP.now += 1;
    EXPECT_TRUE(window->IsUpdateLvHpMpEnable(1)) << "Tansy stands at place 1";
    EXPECT_FALSE(window->IsUpdateLvHpMpEnable(0));
}

TEST_F(CharacterTabs, TheWholePartyModeTurnsEveryTabOnAndBack) {
    window->EnableAllModeOn();
    // The loop stops at three because the empty fourth place has no button to ask. All three
    // radios are on together here, where ordinary selection reports a single index.
    for (int position = 0; position < 3; ++position) EXPECT_TRUE(window->partyStatusImgBtn[position]->Value());
    window->EnableAllModeOff();
    for (int position = 0; position < 3; ++position) {
        EXPECT_FALSE(window->partyStatusImgBtn[position]->Value());
        EXPECT_FALSE(window->partyStatusImgBtn[position]->controlIsEnabled());
    }
}

}  // namespace
}  // namespace kx
