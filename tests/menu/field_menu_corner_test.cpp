#include <gtest/gtest.h>

#include "engine/core/clock.hpp"
#include "engine/host/device.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/tweens.hpp"
#include "menu/field/common_battery.hpp"
#include "support/test_engine.hpp"
#include "ui/framework/prefab_tag.hpp"

namespace kx {
namespace {

using Bar = CommonBattery;

TEST(CommonBattery, BarsByLevel) {
    struct Case {
        float level;
        int bars;
    };
    for (const Case c :
         {Case{1.0f, 5}, {0.8f, 5}, {0.79f, 4}, {0.6f, 4}, {0.4f, 3}, {0.2f, 2}, {0.19f, 1}, {0.0f, 1}}) {
        EXPECT_EQ(Bar::GetBatteryLevel(c.level), c.bars) << c.level;
    }
}

// A gauge with a stand-in for its stored object: nine tweens, each at its start (0) or its end (1).
struct Gauge : testing::Test {
    Gauge() {
        battery = engine::Object::Create("Battery")->Add<CommonBattery>();
        const auto instance = engine::Object::Create("Instance");
        const auto tag = instance->Add<PrefabTag>();
        for (int i = 0; i < 9; ++i) {
            const auto tween =
                engine::Object::Create("Tween" + std::to_string(i), instance.get())->Add<engine::TweenColor>();
            tween->PlayImmediate(false);
            tweens.push_back(tween);
            tag->tweenList.push_back(tween);
        }
        battery->windowInstance = instance;
        battery->windowPrefabTag = tag;
        battery->dispInScreen = true;
    }
    // 1 while a bar is unlit, the warning colour or the mark shows.
    int At(int index) const { return tweens[static_cast<std::size_t>(index)]->tweenFactor >= 1.0f ? 1 : 0; }
    int LitBars() const {
        int lit = 0;
        for (int bar = Bar::BatteryBar1Tween; bar <= Bar::BatteryBar5Tween; ++bar) lit += 1 - At(bar);
        return lit;
    }
    void Read(float level, bool charging) {
        engine::device::facts().battery = {level, charging};
        battery->UpdateBatteryInfo(engine::clock::RealTime());
    }

    test::TestEngine engine;
    Link<CommonBattery> battery;
    std::vector<Link<engine::TweenColor>> tweens;
};

TEST_F(Gauge, ChargingHidesTheBarsAndTheWarningStaysUntilThen) {
    Read(0.1f, false);
    EXPECT_EQ(LitBars(), 1);
    EXPECT_EQ(At(Bar::BatteryFrameColorTween), 1) << "one bar is the warning colour";
    EXPECT_EQ(At(Bar::BatteryChargeTween), 0);

    Read(0.7f, false);
    EXPECT_EQ(LitBars(), 4);
    EXPECT_EQ(At(Bar::BatteryBar1ColorTween), 1) << "only charging clears the warning colour";

    Read(0.7f, true);
    EXPECT_EQ(LitBars(), 0);
    EXPECT_EQ(At(Bar::BatteryChargeTween), 1);
    EXPECT_EQ(At(Bar::BatteryFrameColorTween), 0);

    Read(0.9f, false);
    EXPECT_EQ(LitBars(), 5);
    EXPECT_EQ(At(Bar::BatteryChargeTween), 0);
}

TEST_F(Gauge, OnlyANewBarCountRedrawsUntilTheGaugeIsHidden) {
    Read(0.65f, false);
    ASSERT_EQ(LitBars(), 4);
    tweens[Bar::BatteryBar4Tween]->PlayImmediate(true);  // so that a redraw would show
    Read(0.61f, false);
    EXPECT_EQ(LitBars(), 3) << "the same count: nothing drawn";

    battery->Enable(false);
    EXPECT_FALSE(battery->holdOldInfo);
    battery->Enable(true);  // a reading at once, drawn in full
    EXPECT_EQ(LitBars(), 4);
}

// Gives the clock a window of its own, as the menu builds one each time it opens; returns its label.
Link<engine::UILabel> GiveWindow(CommonCurrentTime& clock) {
    const auto instance = engine::Object::Create("Instance");
    const auto tag = instance->Add<PrefabTag>();
    const auto label = engine::Object::Create("Label", instance.get())->Add<engine::UILabel>();
    label->set_text(std::string_view("00:00"));
    tag->textList.push_back(label);
    clock.windowInstance = instance;
    clock.windowPrefabTag = tag;
    return label;
}

TEST(CommonCurrentTime, ShowsHoursAndMinutesOnTheDayClock) {
    test::TestEngine engine;
    const auto clock = engine::Object::Create("Time")->Add<CommonCurrentTime>();
    const auto label = GiveWindow(*clock);
    struct Case {
        std::int64_t seconds;
        std::u16string_view shown;
    };
    // Seconds since 1970-01-01 00:00, local time.
    for (const Case c :
         {Case{9 * 3600 + 5 * 60, u"09:05"}, {86400 - 60, u"23:59"}, {86400 + 3600 * 13 + 7, u"13:00"}}) {
        engine::clock::SetDate(c.seconds);
        clock->UpdateCurrentTime();
        EXPECT_EQ(label->text(), c.shown);
    }
}

// The menu closed and opened again within one minute: its new window must not keep the prefab's 00:00.
TEST(CommonCurrentTime, AWindowBuiltAgainInTheSameMinuteShowsTheTime) {
    test::TestEngine engine;
    const auto clock = engine::Object::Create("Time")->Add<CommonCurrentTime>();
    engine::clock::SetDate(17 * 3600 + 28 * 60);
    for (int opening = 0; opening < 2; ++opening) {
        const auto label = GiveWindow(*clock);
        clock->IsCreateWindow = true;
        clock->PostWindowCreate();
        EXPECT_EQ(label->text(), u"17:28") << "opening " << opening;
    }
}

}  // namespace
}  // namespace kx
