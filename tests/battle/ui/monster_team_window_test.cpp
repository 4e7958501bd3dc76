/*
 * Builds the monster team's battle window from its prefab and checks what it shows for teams of
 * different size and health, and whether its parts fit and keep clear of the field's controls. The
 * fixture finishes the window before any monster exists; a test then adds monsters to the battle
 * and calls UpdateWindow, which brings them into the buttons, sliders and status tabs. The layout
 * tests measure the built objects themselves, so a change to the prefab can fail them without any
 * change in code.
 */
#include <gmock/gmock.h>

#include "battle/ui/abnormal_status_utility.hpp"
#include "battle/ui/monster_team_window.hpp"
#include "engine/asset/bundle.hpp"
#include "engine/asset/stored_object.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_panel.hpp"
#include "engine/ui/ui_slider.hpp"
#include "support/party_ai_battle.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ux_global_setting.hpp"

#include "battle_ui_fixture.hpp"

namespace kx::test {
namespace {

/// The monster team's window, built, over a team on the party side.
class MonsterTeamWindow : public BattleUiTest {
protected:
    // The order matters: the file name is set and resolved before Load, and CreateStart waits
    // until loading is done. Both waits give up after 60 steps. They use EXPECT because
    // GoogleTest's ASSERT macros return from the function, which a constructor does not allow.
    MonsterTeamWindow() {
        const Link<engine::Object> panel = engine::Object::Create("Panel");
        panel->Add<engine::UIPanel>();
        const Link<engine::Object> holder = engine::Object::Create("Team");
        holder->SetParent(panel.get());
        window = holder->Add<BattleLoadWindow>();
        window->windowPrefabFilename = "Battle/MonsterTeamBattle";
        window->UpdateRealWindowPrefabFilename();
        window->Load();
        EXPECT_TRUE(game.StepUntil([&] { return window->IsLoaded(); }, 60));
        window->CreateStart();
        EXPECT_TRUE(game.StepUntil([&] { return bool(window->windowInstance); }, 60));
    }
    // Needs a built window. Buttons and status tabs are children of two separate tabs and share
    // the monster's slot as their index.
    PrefabChildTag& Tab(int child) { return *window->windowPrefabTag->prefabChildList[static_cast<size_t>(child)]; }
    PrefabChildTag& Button(int i) {
        return *Tab(BattleLoadWindow::Child_MonsterTab).prefabChildList[static_cast<size_t>(i)];
    }
    PrefabChildTag& Status(int i) {
        return *Tab(BattleLoadWindow::Child_BadStatusTab).prefabChildList[static_cast<size_t>(i)];
    }
    // A part played forward is on its way out of view. Reading the direction instead of the
    // position spares the tests from waiting for the tween to finish.
    static bool Out(PrefabTagBase& part) { return part.tweenList[0]->direction() == engine::PlayDirection::Forward; }

    PartyAIBattle battle;
    Link<BattleLoadWindow> window;
};

TEST_F(MonsterTeamWindow, ATeamOfTwoShowsTwoButtonsAndTheFallenOneItsDeadTab) {
    BTL_CHARA_INFO& hale = battle.Add(GROUP_ID::HEROES, 0, 30);
    // The maximum comes first here, so this is 5 of 10 and the slider below stands at 0.5. Add
    // takes them the other way round: current HP, then the maximum, which equals the current HP
    // when left out.
    hale.sts_param.mp = {10, 5};
    BTL_CHARA_INFO& fallen = battle.Add(GROUP_ID::HEROES, 1, 0, 25);
    fallen.sts_param.mp = {8, 0};
    ASSERT_TRUE(window->m_aSliderHp[0] && window->m_aSliderMp[1]);
    // The team was added after the window was built, so nothing of it shows before this call.
    window->UpdateWindow();

    EXPECT_FALSE(Out(Button(0)));
    EXPECT_FALSE(Out(Button(1)));
    EXPECT_TRUE(Out(Button(2))) << "no third monster";
    EXPECT_TRUE(Out(Status(2)));
    // The two tabs are opposites: the healthy monster's is out and the fallen one's is in,
    // carrying the dead sprite.
    EXPECT_TRUE(Out(Status(0))) << "no ailment, no tab";
    EXPECT_FALSE(Out(Status(1)));
    EXPECT_EQ(Status(1).spriteList[0]->spriteName, AbnormalStatusUtility::SPRITE_NAME_DEAD);

    EXPECT_TRUE(Button(0).textList[BattleLoadWindow::Text_Name]->object().active());
    EXPECT_FALSE(Button(1).textList[BattleLoadWindow::Text_Name]->object().active()) << "the tab takes its place";
    EXPECT_FLOAT_EQ(window->m_aSliderHp[0]->sliderValue(), 1.0f);
    EXPECT_FLOAT_EQ(window->m_aSliderMp[0]->sliderValue(), 0.5f);
    EXPECT_FLOAT_EQ(window->m_aSliderHp[1]->sliderValue(), 0.0f);
    // With HP at 0 the MP number takes the dead colour too.
    EXPECT_EQ(Button(1).textList[BattleLoadWindow::Text_Mp]->color, UxGlobalSetting::COLOR_DEAD);
}

TEST_F(MonsterTeamWindow, EveryNumberOfAWeakMonsterTakesTheColourOfItsHp) {
    // The MP is left as Add sets it; HP alone decides the colour of all five labels, captions and
    // name included.
    battle.Add(GROUP_ID::HEROES, 0, 2, 40);  // 5 %
    window->UpdateWindow();
    for (const int label : {BattleLoadWindow::Text_Hp, BattleLoadWindow::Text_Mp, BattleLoadWindow::Text_Name,
                            BattleLoadWindow::Text_H, BattleLoadWindow::Text_M})
        EXPECT_EQ(Button(0).textList[static_cast<size_t>(label)]->color, UxGlobalSetting::COLOR_DANGER) << label;
}

// The longest of the sample's team monsters' names stands inside its button's frame, beside the face, under captions
// that say HP and MP.
TEST_F(MonsterTeamWindow, TheLongestNamesFitTheirButtons) {
    // Fills all three buttons, since each has its own place and frame to measure.
    for (int slot = 0; slot < 3; ++slot) battle.Add(GROUP_ID::HEROES, slot, 30);
    window->UpdateWindow();
    for (int slot = 0; slot < 3; ++slot) {
        PrefabChildTag& button = Button(slot);
        engine::UILabel& name = *button.textList[BattleLoadWindow::Text_Name];
        // Set after UpdateWindow, so the button is already laid out for a living monster when this
        // name is measured in it.
        name.set_text(u"Pebblenose");
        const engine::Object& frame = button.spriteList[BattleLoadWindow::Sprite_BackGround]->object();
        // The label's position is taken as the left edge of the text; the printed width is in the
        // label's own units and is scaled to world units before it is added.
        const float right =
            name.object().position().x + name.PrintedSize(name.processedText()).x * name.object().worldScale().x;
        constexpr float kBorder = 6.0f;
        // The frame's position is its centre and its scale is its width. A frame 100 wide centred
        // on 0 would let the name reach just short of 44.
        EXPECT_LT(right, frame.position().x + frame.worldScale().x * 0.5f - kBorder) << slot;
        EXPECT_EQ(button.textList[BattleLoadWindow::Text_H]->processedText(), u"HP");
        EXPECT_EQ(button.textList[BattleLoadWindow::Text_M]->processedText(), u"MP");
    }
}

// A bout's Fight button stands clear of the field's auto-run button and of the pad at each of its places: once the
// last bout is over the field comes back under a finger that may still be tapping where Fight was.
TEST_F(MonsterTeamWindow, TheFightButtonStandsClearOfTheFieldsAutoRunAndPad) {
    // Measures the area that takes touches, not the sprite, and drops the depth. The object must
    // carry a BoxCollider itself.
    const auto area = [](const engine::Object& object) {
        const engine::Bounds box = object.Get<engine::BoxCollider>()->bounds();
        return engine::Rect{box.min().x, box.min().y, box.size.x, box.size.y};
    };
    // Edges that merely touch do not count: spans 0 to 10 and 10 to 20 are apart, because 10 < 10
    // is false.
    const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    };
    const Link<engine::Object> fight = window->windowInstance->FindInTree("Start");
    ASSERT_TRUE(fight);
    const engine::Rect button = area(*fight);

    // The field's controls get a panel of their own, as they do not belong to the battle window.
    const Link<engine::Object> field = engine::Object::Create("Field");
    field->Add<engine::UIPanel>();
    const Link<engine::Object> autoPanel =
        engine::LoadResource<engine::StoredObject>("Ux/Field/Controller/AutoPanel")->root()->Instantiate(field.get());
    const Link<engine::Object> pad =
        engine::LoadResource<engine::StoredObject>("Ux/Field/Controller/VirtualPad")->root()->Instantiate(field.get());
    ASSERT_TRUE(autoPanel && pad);
    EXPECT_FALSE(overlap(button, area(*autoPanel->Find("Walk"))));
    for (const std::string_view place : {"PosLeft", "PosCenter", "PosRight"}) {
        // The places are children of the pad, and their local positions serve as the pad's own.
        // Moving the pad leaves those local positions unchanged, so each turn starts from the same
        // offsets.
        pad->set_localPosition(pad->Find(place)->localPosition());
        EXPECT_FALSE(overlap(button, area(*pad))) << "the pad at " << place;
    }
}

}  // namespace
}  // namespace kx::test
