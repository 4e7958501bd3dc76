/*
 * Checks the menus' number-to-texture look-ups against fixed positions, then the helpers that
 * blink and show parts, then a light that holds a map only once loaded. The icon checks go through
 * Look, which packs a look-up's return value and its two outputs into one Icon, so that a case can
 * state a whole answer. The part checks set up the manager that GetMenuPartsMan hands out, because
 * the visibility helper is given none and acts on that one.
 */
#include "field/map/map.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "menu/legacy/parts/menu_light.hpp"
#include "port/mg_memory.hpp"
#include "save/party_def.hpp"
#include "support/party_fixture.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

using namespace menu_parts_utl;

struct Icon {
    int result, x, y;
    friend bool operator==(const Icon&, const Icon&) = default;
};

// Both outputs start at -1, which tells a look-up that writes (0, 0) on a miss from one that
// leaves its outputs alone.
template <class Lookup>
Icon Look(Lookup lookup, int what) {
    Icon icon{0, -1, -1};
    icon.result = lookup(what, icon.x, icon.y);
    return icon;
}

TEST(MenuPartsIcons, LookUpsStayInsideTheirTables) {
    const auto family = [](int f, int& x, int& y) { return GetMonsterFamilyIconTexCoord(f, x, y); };
    // The skill look-up is overloaded, so its bare name could not be deduced as Look's template
    // argument; the lambda picks the overload.
    const auto skill = [](int s, int& x, int& y) { return GetSkillSymbolIconTexCoord(s, x, y); };
    // Misses come in two forms: family 14 returns 0 and writes (0, 0), while family -1 and
    // SKILL_ID_NUM return 0 and keep Look's -1, -1.
    const struct {
        Icon found, expected;
    } cases[] = {
        {Look(family, 4), {1, 22, 136}},
        {Look(family, 13), {1, 132, 136}},
        {Look(family, 14), {0, 0, 0}},  // past the table: nothing, at (0, 0)
        {Look(family, -1), {0, -1, -1}},
        {Look(skill, SKILL_ID_BRAVE), {1, 176, 208}},
        {Look(skill, SKILL_ID_CHARISMA), {1, 22, 232}},
        {Look(skill, SKILL_ID_NUM), {0, -1, -1}},
        {Look([](int action, int& x, int& y) { return GetSkillSymbolIconTexCoord(2, action, x, y); }, 269),
         {1, 176, 208}},
        {Look([](int item, int& x, int& y) { return GetItemSymbolIconTexCoord(item, x, y); }, -5), {0, 0, 0}},
        {Look([](int item, int& x, int& y) { return GetWeaponSymbolIconTexCoord(item, x, y); }, 100000), {0, 0, 0}},
    };
    for (const auto& [found, expected] : cases) EXPECT_EQ(found, expected) << &found - &cases[0].found;

    int x = 0, y = 0, w = 0, h = 0;
    EXPECT_EQ(GetParamFontTexCrd(5, x, y, w, h), 1);
    EXPECT_EQ(std::vector({x, y, w, h}), std::vector({102, 236, 64, 18}));
    EXPECT_EQ(GetParamFontTexCrd(6, x, y, w, h), 0);
}

// Needs a suite name of its own, since GoogleTest does not let TEST and TEST_F share one.
class MenuPartsItemIcons : public test::PartyTest {};

TEST_F(MenuPartsItemIcons, ByWeaponKindAndItemType) {
    const auto item = [](int number, int& x, int& y) { return GetItemSymbolIconTexCoord(number, x, y); };
    const auto weapon = [](int number, int& x, int& y) { return GetWeaponSymbolIconTexCoord(number, x, y); };
    // Weapons differ by kind along y 184; the six other items lie along y 232, 22 apart from x 44
    // to 154.
    EXPECT_EQ(Look(item, test::kSword), (Icon{1, 110, 184}));
    EXPECT_EQ(Look(item, test::kSpear), (Icon{1, 132, 184}));
    EXPECT_EQ(Look(item, test::kCoat), (Icon{1, 44, 232}));
    EXPECT_EQ(Look(item, test::kCursedBuckler), (Icon{1, 66, 232}));
    EXPECT_EQ(Look(item, test::kDunceCap), (Icon{1, 88, 232}));
    EXPECT_EQ(Look(item, test::kDrainRing), (Icon{1, 110, 232}));
    EXPECT_EQ(Look(item, test::kHerb), (Icon{1, 132, 232}));
    EXPECT_EQ(Look(item, test::kChart), (Icon{1, 154, 232}));
    // The herb has an item icon, but the weapon look-up refuses it and zeroes both outputs.
    EXPECT_EQ(Look(weapon, test::kHerb), (Icon{0, 0, 0}));
}

TEST(MenuPartsIcons, TeamMonstersFaces) {
    const auto table = GetMonsterFaceTextureTable();
    ASSERT_EQ(table.size(), 81u);
    EXPECT_EQ(table.back().mos_id, -1);
    // Faces are 48 apart, six to a row and 36 to a texture. Picture 35 is at column 5, row 5,
    // hence (240, 240); picture 42 is the seventh of mticon1, hence (0, 48).
    const struct {
        int monster;
        std::optional<std::string_view> texture;
        int x, y;
    } cases[] = {
        {500, "mticon0", 0, 0},     {503, "mticon0", 48, 0},     {539, "mticon0", 240, 240},  // picture 35
        {540, "mticon1", 0, 0},                                                               // picture 36
        {549, "mticon1", 0, 48},  // shares picture 42 with 548
        {897, "mticon1", 240, 240}, {896, std::nullopt, -1, -1}, {577, std::nullopt, -1, -1},
    };
    for (const auto& [monster, texture, x, y] : cases) {
        int at_x = -1, at_y = -1;
        EXPECT_EQ(GetMonsterFaceTextureInfo(monster, at_x, at_y), texture) << monster;
        EXPECT_EQ(std::pair(at_x, at_y), std::pair(x, y)) << monster;
    }
}

TEST(MenuPartsUtilities, BlinksAndShowsParts) {
    mgCMemory stack;
    CMenuPartsGroupManager& parts = *menu_base::GetMenuPartsMan();
    parts.SetUserStack(&stack);
    // The second value is the parent's number: part 2 hangs under part 1, so showing 1 must show 2
    // as well.
    const MPARTS_PRIM_GROUP_DEF rows[] = {{1, 0, "", 0.5f, 0, 0, eMPRIMTYPE_::NONE, {}, 0},
                                          {2, 1, "", 1.0f, 0, 0, eMPRIMTYPE_::NONE, {}, 0},
                                          {3, 0, "", 1.0f, 0, 0, eMPRIMTYPE_::NONE, {}, 0}};
    parts.SetIndexEntry(rows, MPTS_LAYER_EXT, false, true);

    // Held by reference, so the checks after each call read the part's present state.
    const CMPARTS_PALLET& palette = parts.GetSlot(0)->GetGroup()->m_pallet;
    MenuPartsEasyAnimeBlink1(&parts, 1, true);
    EXPECT_EQ(palette.m_anime_info.m_type, PALANIME_BLINK_ALPSIN_0_100);
    MenuPartsEasyAnimeBlink1(&parts, 1, false);
    EXPECT_EQ(palette.m_anime_info.m_type, PALANIME_NONE);
    EXPECT_FLOAT_EQ(palette.GetAlpha(), 1.0f);
    // A null manager must be accepted; the check is that the call returns.
    MenuPartsEasyAnimeBlink1(nullptr, 1, true);

    const int shown[] = {1, -1, 3};
    MenuPartsVisibilityFlag(shown, true);
    EXPECT_TRUE(parts.IsDraw(2));   // with its subtree
    EXPECT_FALSE(parts.IsDraw(3));  // after the end mark
}

TEST(MenuLight, LightsOnlyWithAMap) {
    test::TestEngine engine;
    CMenuLight light;
    light.SetTime(3.0f);
    // No map is loaded yet, so this update has to cope without one.
    light.UpdateLight();
    // The length, 12, counts the text without its terminating zero. A text that declares no lights
    // still yields a map.
    light.Load(nullptr, BytePtr::FromText("LIGHT_NUM 0;"), 12);
    ASSERT_TRUE(light.pLightMap);
    light.SetTime(20.0f);
    light.UpdateLight();
    light.Initialize();
    EXPECT_FALSE(light.pLightMap);
}

}  // namespace
}  // namespace kx
