/*
 * Checks how message tables reach the legacy menu and how its list cursors move. The two
 * table-loading tests run inside a TestEngine because they go through shared menu and error state;
 * the id-text and cursor tests work on local values alone.
 */
#include <gmock/gmock.h>

#include "engine/core/errors.hpp"
#include "menu/legacy/kx_command_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menuutil.hpp"
#include "port/file.hpp"
#include "support/event_commands.hpp"
#include "support/test_engine.hpp"
#include "text/table/message_manager.hpp"

namespace kx {
namespace {

TEST(MenuBaseData, InstallsTheCommonMessagesOnce) {
    test::TestEngine test;
    kx_menu::KXCommandLoad(nullptr, 196, 11, 208);
    EXPECT_EQ(MessageManager::GetCommonMsgBody(60401), u"No");
    EXPECT_EQ(kx_menu::GetFieldCommandString(80), u"Yes");

    // Held across a second load with other arguments, which must leave this same table in
    // ListMes8.
    const MessageTable common = MessageManager::GetCommonMsg();
    kx_menu::KXCommandLoad(nullptr, 225, 12, 211);
    EXPECT_EQ(kx_menu::state().KxCommand->ListMes8.GetBuff(), common);
    EXPECT_NE(kx_menu::state().KxCommand->AnalyzeMes[0].GetBuff(), common);
}

TEST(MenuBaseData, AMenuTableThatDoesNotReadIsNamedAndLeavesTheWindowsWithoutWords) {
    test::TestEngine test;
    // One text, whose place lies past the table's end.
    const std::string table = {1, 0, '\xFF', '\xFF', 0x1E, 0x0C, 4, 0};
    const std::vector<std::uint8_t> bytes = test::OneMemberPack(kx_menu::kShopTalk, table);
    const FileBytePtr pack(BytePtr(ByteArray(bytes.begin(), bytes.end())), "menu/cmd4_1.pac", engine::Count(bytes));
    MES_TEXT_INFO info;
    kx_menu::TakeMessages(pack, kx_menu::kShopTalk, info);
    EXPECT_THAT(engine::TakeErrors(), testing::ElementsAre(testing::HasSubstr("menu/cmd4_1.pac/shopmes1.mes: ")));
    EXPECT_FALSE(info.table);
    // The size still reports all 8 bytes though no table is kept, so a nonzero size does not prove
    // there are words.
    EXPECT_EQ(info.size, 8);
}

TEST(IdMessages, BasesCommentsAndBrokenHeaders) {
    // With base 100, @5 is id 105, and the @ inside b@c stays text. @x is no valid header, so its
    // line joins no message and 106 stays empty. The later @5 does not replace the first.
    constexpr std::string_view kFile =
        "title\r\n@IDBASE 100\r\n@5 note\r\nA\r\n// gone\r\nb@c\r\n@6\n@x\nlost\n@7\nC\n// heading\n@5\nlate\n@8";
    const auto table = menu_mes::LoadIDMessageText(BytePtr::FromText(kFile), engine::Count(kFile));
    EXPECT_EQ(menu_mes::GetIDMessageText(table, 105), u"A\nb@c");
    EXPECT_EQ(menu_mes::GetIDMessageText(table, 106), u"");
    EXPECT_EQ(menu_mes::GetIDMessageText(table, 107), u"C");
    // 108 has a header with nothing after it and is absent, unlike the empty 106.
    for (const int id : {100, 108}) EXPECT_FALSE(menu_mes::GetIDMessageText(table, id));
}

TEST(MenuLists, CursorsStayOnEntries) {
    int select = 0, top = 0, page = 0;
    EXPECT_TRUE(menuutil::MenuListKeyCheck(kx_menu::KXCMD_CTRL_UP, select, top, 10, 4, false, true));
    EXPECT_EQ(std::pair(select, top), std::pair(9, 6));

    select = 5;  // the last cell of a page of 2 x 3, before a page of two entries
    // Page 1 holds only entries 6 and 7, so cell 5 has no counterpart there and the cursor lands
    // on the last cell, 1.
    menuutil::MenuRectListKeyCheck(kx_menu::KXCMD_CTRL_RIGHT, select, &page, 8, 6, 2, 3, false);
    EXPECT_EQ(std::pair(page, select), std::pair(1, 1));
}

}  // namespace
}  // namespace kx
