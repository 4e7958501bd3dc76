/*
 * Checks how the text of a staff roll is parsed into timings, fade screens and scroll lines. Parse
 * turns a text into a StaffRollData, and the tests compare its counts, entries and times. A line
 * that is exactly "<Scroll>" divides the text: what stands before it makes fade screens, and from
 * it onwards each line becomes a scroll entry.
 */
#include "title/staff_roll_data.hpp"

namespace kx::test {
namespace {

using FontType = StaffRollScrollData::FontType;

StaffRollData Parse(std::u16string_view text) {
    StaffRollData data;
    data.CreateFromText(text);
    return data;
}

std::vector<FontType> Types(StaffRollData& data) {
    std::vector<FontType> types;
    for (const StaffRollScrollData& line : data.ScrollData()) types.push_back(line.fontType);
    return types;
}

TEST(StaffRollData, SplitsFadeScreensFromTheScrollAtALineOfItsOwn) {
    // A lone "\r" ends a line just as "\r\n" and "\n" do, so Pell is a name under Music. "<Scroll>
    // now" has more on its line, so it neither starts the scroll nor replaces that name.
    auto data = Parse(
        u"<Fading>1.5\r\n<FadeWait>2.25\n<Job>Lanterns\nWren\nAsh\n<Title>Crew\n<Wait>0.5\n"
        u"<Job>Music\rPell\n<Scroll> now\n\n<Scroll>\n<Title>End\n<!note\n<Job>Boats\nOsk\n<Wait>1\n<Fading>9\n\n");
    EXPECT_EQ(data.FadingTime, 1.5f);
    EXPECT_EQ(data.FadeWaitTime, 2.25f) << "not read as a wait";
    // Stops the test on a wrong count, since GetFadeData gives null outside the range and its
    // results are dereferenced below.
    ASSERT_EQ(data.FadeDataNum(), 2);
    const StaffRollFadeData& first = *data.GetFadeData(0);
    EXPECT_EQ(first.job, u"Lanterns");
    EXPECT_EQ(first.staff, u"Ash") << "a later name line of a screen wins";
    EXPECT_EQ(first.title, u"Crew");
    EXPECT_EQ(first.waitTime, 0.5f);
    EXPECT_EQ(data.GetFadeData(1)->staff, u"Pell");
    EXPECT_EQ(data.GetFadeData(-1), nullptr);
    EXPECT_EQ(data.GetFadeData(2), nullptr);

    // Entry 0 is the "<Scroll>" line itself. The note, the fading line and the blank line also
    // keep their places as None, so Title is entry 1 and Wait entry 5.
    EXPECT_EQ(Types(data), (std::vector{FontType::None, FontType::Title, FontType::None, FontType::Job, FontType::Staff,
                                        FontType::Wait, FontType::None, FontType::None}));
    EXPECT_EQ(data.GetScrollData(1)->text, u"End");
    EXPECT_EQ(data.GetScrollData(5)->waitTime, 1.0f);
    EXPECT_EQ(data.FadingTime, 1.5f) << "a fading line of the scroll changes nothing";
}

TEST(StaffRollData, EdgesOfTheTwoSections) {
    struct Case {
        std::u16string_view text;
        int fades, scrolls;
    };
    const Case cases[] = {
        {u"<Job>A\nB\n", 1, 0},          // no scroll line: no scroll
        {u"<Scroll>\nA\n", 0, 2},        // the first line scrolls: no fade screens
        {u"<Job>A\n<Job>B\nC\n", 1, 0},  // a job without names opens no screen of its own
        {u"", 0, 0},
    };
    for (const Case& c : cases) {
        auto data = Parse(c.text);
        EXPECT_EQ(data.FadeDataNum(), c.fades) << engine::ToUtf8(c.text);
        EXPECT_EQ(data.ScrollDataNum(), c.scrolls) << engine::ToUtf8(c.text);
    }
}

TEST(StaffRollData, ReadsNumbersWithAPointAndTakesAnythingElseAsNought) {
    // A comma is no decimal point: "0,5" gives 0, not 0.5.
    auto data = Parse(u"<Fading>0,5\n<FadeWait>later\n<Job>A\nB\n<Wait>2.5\n");
    EXPECT_EQ(data.FadingTime, 0.0f);
    EXPECT_EQ(data.FadeWaitTime, 0.0f);
    EXPECT_EQ(data.GetFadeData(0)->waitTime, 2.5f);

    // Without an end a screen would never fade out, and the roll would never reach its scroll.
    data = Parse(u"<Fading>inf\n<FadeWait>nan\n<Job>A\nB\n<Wait>infinity\n<Scroll>\n<Wait>-inf\n");
    EXPECT_EQ(data.FadingTime, 0.0f);
    EXPECT_EQ(data.FadeWaitTime, 0.0f);
    EXPECT_EQ(data.GetFadeData(0)->waitTime, 0.0f);
    // Index 1, because the "<Scroll>" line takes index 0. Waits of the scroll follow the same rule
    // as those of the fade screens.
    EXPECT_EQ(data.GetScrollData(1)->waitTime, 0.0f);
}

}  // namespace
}  // namespace kx::test
