#include "engine/ui/box_collider.hpp"
#include "field/chara/villager/accompanied_npc.hpp"
#include "menu/field_display_fixture.hpp"
#include "ui/framework/ui_radio_button.hpp"

namespace kx {
namespace {

using test::FieldDisplay;
using Hub = FieldGUIManager;
using Req = Hub::HideRequestPatturn;

constexpr int kHobb = 50;
constexpr const char* kButton = "AccompaniedNPC(Clone)/Button";

// The companion's button in the field's interface. While the guest talks it alone stays, held and deaf to taps, so
// that the talk shows whose it is; when the talk ends the field's buttons come back and it can be pressed again.
TEST(FieldCompanion, HisButtonStaysHeldThroughHisTalkAndIsUsableAgainAfter) {
    FieldDisplay display;
    display.Start();
    Hub& hub = display.hub();
    const Link<AccompaniedNPC> flow = AccompaniedNPC::Get();
    ASSERT_TRUE(flow);
    ASSERT_TRUE(display.game.StepUntil([&] { return flow->IsReadyToUse(); }));
    flow->SetDisplayNPCTalkButton(true, kHobb);
    display.game.Step(30);
    ASSERT_TRUE(flow->IsVisibleNPCTalkButton());
    const int walking = hub.GetShowBits();
    ASSERT_NE(walking & Hub::kBitAccompaniedNPC, 0);
    const Link<engine::Object> button = engine::scene::Find(kButton);
    ASSERT_TRUE(button);
    const Link<UIRadioButton> radio = button->Get<UIRadioButton>();
    const Link<engine::BoxCollider> box = button->GetInParents<engine::BoxCollider>();
    ASSERT_TRUE(radio && box);

    display.game.TapOn(kButton);
    display.game.Step(2);
    ASSERT_TRUE(flow->IsRequestTalkNPC());
    EXPECT_TRUE(radio->Value()) << "pressed";

    // The talk begins as the field loop begins it: it takes the request and the button's use; during the event the
    // loop asks the top panel away, and the companion's request for a button that shows without its use.
    flow->ClearRequest();
    flow->SetUIVisibility(false);
    hub.HideRequest(Req::HideTopPanel);
    hub.HideRequest(Req::TalkNPC);
    display.game.Step(10);
    EXPECT_EQ(hub.GetShowBits(), Hub::kBitAccompaniedNPC) << "his button alone stays";
    EXPECT_TRUE(radio->Value()) << "held while he talks";
    EXPECT_FALSE(box->enabled());
    display.game.TapOn(kButton);
    display.game.Step(2);
    EXPECT_FALSE(flow->IsRequestTalkNPC()) << "no second talk from within his talk";

    // The talk's end gives the button back, and with it the rest.
    flow->SetUIVisibility(true);
    display.game.Step(10);
    constexpr int kWalkingParts = Hub::kBitPad | Hub::kBitCommand | Hub::kBitMap | Hub::kBitAccompaniedNPC;
    EXPECT_EQ(hub.GetShowBits() & kWalkingParts, walking & kWalkingParts);
    EXPECT_FALSE(radio->Value());
    EXPECT_TRUE(box->enabled());
    display.game.TapOn(kButton);
    display.game.Step(2);
    EXPECT_TRUE(flow->IsRequestTalkNPC());
}

}  // namespace
}  // namespace kx
