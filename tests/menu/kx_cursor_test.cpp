/*
 * Steps the cursor through one animation cycle, whose counter runs up to 15 and then returns to 0,
 * and checks that a clip turns the draw flag off until CheckClipAfter brings it back.
 */
#include <gtest/gtest.h>

#include "menu/legacy/kx_cursor.hpp"

namespace kx {
namespace {

TEST(KXCursor, ItsAnimationRepeatsAndAClipHidesItUntilChecked) {
    CKXCursor cursor;
    for (int step = 1; step < CKXCursor::kAnimeSteps; ++step) cursor.Step();
    EXPECT_EQ(cursor.m_counter, 15);
    cursor.Step();
    EXPECT_EQ(cursor.m_counter, 0);

    cursor.SetDrawFlag(true);
    cursor.SetClipAfter(true);
    EXPECT_FALSE(cursor.m_flag);
    cursor.CheckClipAfter();
    EXPECT_TRUE(cursor.m_flag);
    EXPECT_FALSE(cursor.clip_after_on);

    CKXMenuFont font;
    EXPECT_EQ(font.GetClearance(), std::pair(16, 20));
    EXPECT_EQ(font.GetFontMode(), font::FONT_MODE::SMALL);
}

}  // namespace
}  // namespace kx
