/*
 * Runs the companion's talk button from a request to show it, through the face it wears, to the
 * press that asks for a talk. The flow decides what is wanted and the window shows it, so most
 * checks step a few frames between the request and the result. The flow is given its window before
 * StartMenu.
 */
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_tools.hpp"
#include "field/chara/villager/accompanied_npc.hpp"
#include "ui/ui_fixture.hpp"

namespace kx::test {
namespace {

class CompanionButton : public UiTest {
protected:
    CompanionButton() {
        const auto holder = engine::ui_tools::AddChild(*engine::scene::Find("Panel"), "Companion");
        window = holder->Add<AccompaniedNPCButtonWindow>();
        window->windowPrefabFilename = "Field/AccompaniedNPC";
        window->UpdateRealWindowPrefabFilename();
        flow = holder->Add<AccompaniedNPC>();
        flow->m_currentWindow = window;
        flow->StartMenu();
    }

    // Reads the sprite from the built prefab, so it may be called only once the flow is ready to
    // use.
    std::string Face() const {
        return window->windowPrefabTag->otherGameObjectList.at(0)->Get<engine::UISprite>()->spriteName;
    }

    Link<AccompaniedNPCButtonWindow> window;
    Link<AccompaniedNPC> flow;
};

TEST_F(CompanionButton, ShowsTheGuestsFaceAndAPressAsksForTheTalk) {
    ASSERT_TRUE(test.StepUntil([&] { return flow->IsReadyToUse(); }));
    EXPECT_EQ(AccompaniedNPC::Get(), flow);
    EXPECT_FALSE(flow->IsVisibleNPCTalkButton());

    // A request made while the window is hidden waits for it.
    window->SetVisible(false);
    flow->SetDisplayNPCTalkButton(true, 52);
    test.Step(2);
    EXPECT_FALSE(flow->IsVisibleNPCTalkButton());
    window->SetVisible(true);
    test.Step(20);
    EXPECT_TRUE(flow->IsVisibleNPCTalkButton());
    EXPECT_EQ(Face(), "_SFaceBarrow");
    test.Screenshot("companion_button");

    flow->SetDisplayNPCTalkButton(true, 57);
    test.Step(2);
    EXPECT_EQ(Face(), "_SFaceBrannock");
    // A number without a face leaves the last one in place.
    window->SetButtonFace(999);
    EXPECT_EQ(Face(), "_SFaceBrannock");

    test.TapOn("Button");
    test.Step(2);
    EXPECT_TRUE(flow->IsRequestTalkNPC());
    EXPECT_FALSE(flow->IsExceptionalTalkMode());  // pressed outside the field menu
    flow->ClearRequest();

    // Hiding the interface is a switch of its own, apart from the request for the button.
    flow->SetUIVisibility(false);
    EXPECT_FALSE(flow->IsVisibleUI());
    flow->SetUIVisibility(true);
    EXPECT_TRUE(flow->IsVisibleUI());
}

}  // namespace
}  // namespace kx::test
