/*
 * Feeds small texts to the readers of the sound tables and checks the values that come out, above
 * all for odd lines: missing columns, numbers out of range, carriage returns and text after the
 * end mark. No sound is started; the readers are called directly, except that the map sound index
 * is also loaded into the shared table and searched there.
 */
#include "sound/front/kx_sound.hpp"
#include "sound/front/volume_setting.hpp"
#include "sound/se/snd_port_info.hpp"

namespace kx {
namespace {

using testing::ElementsAre;

TEST(SoundTables, TheLineSplitter) {
    const std::string text = "  ab  \t\tx y z\t時 間\tdropped\nnext\r\n";
    std::array<std::string, 4> fields;
    const int next = kx_sound::GetLine(fields, text, 0, engine::Count(text));
    EXPECT_THAT(fields, ElementsAre("ab", "", "x y", "時 "));
    EXPECT_EQ(kx_sound::GetLine(fields, text, next, engine::Count(text)), engine::Count(text));
    // The line has a single field, and the later ones keep what the line before left in them, so a
    // caller that reuses the array must clear it. The carriage return stays in the text.
    EXPECT_THAT(fields, ElementsAre("next\r", "", "x y", "時 "));
}

TEST(SoundTables, AnEffectList) {
    const auto entries = sndPortInfo::LoadAudioCfgTxt(
        "7\t\t\t*\t\t3\t\tx\ta.wav\t100\tx\t1.5\t-2\textra\n"
        "# a comment\n"
        "8\t\t\tFG\t\t12\n"
        "9\t\t\tCH\t\t99999\t\t\tc.wav\t200\t\r\n"
        "END\r\n"
        "END\n"
        "10\n");
    // The comment line takes no entry, so row 8 is found at index 1.
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(
        std::tuple(entries[0].name, entries[0].prog_no, entries[0].loop, entries[0].randomPitch, entries[0].pitchLower),
        std::tuple("a.wav", 3, true, true, -2.0f));
    EXPECT_EQ(std::tuple(entries[1].type, entries[1].extern_port, entries[1].prog_no),
              std::tuple(SE_TYPE::EXTERN, 9, 12));
    // A number of 99999 becomes 0 and a volume of 200 becomes 63. The lone carriage return in the
    // random pitch column does not switch it on.
    EXPECT_EQ(
        std::tuple(entries[2].type, entries[2].prog_no, entries[2].def_vol, entries[2].loop, entries[2].randomPitch),
        std::tuple(SE_TYPE::NORMAL, 0, 63, false, false));
    EXPECT_EQ(entries[3].type, SE_TYPE::NOT);
}

TEST(SoundTables, TheMapSoundIndex) {
    const auto sets = ReadMapSoundIndex(
        "id\tname\n"
        "10\t\t\t\tBG_005\t*\tFG_002\t-\t時間変化*0.5\tOB_001\tOB_002\t*\tEV_012_034\n"
        "20\t\t\t\tBG_x\tBS_999\t\t\tSR_001_004\n"
        "30\n");
    ASSERT_EQ(sets.size(), 3u);
    const auto numbers = [](const SND_FILE& set) {
        return std::array{set.id, set.bgm, set.bs, set.fg, set.env, set.env_sq, set.env_vol};
    };
    // The volume is half of 127, cut down to 63, and a star is read as 9999.
    EXPECT_THAT(numbers(sets[0]), ElementsAre(10, 5, 9999, 2, -1, -1, 63));
    EXPECT_THAT(sets[0].ob, ElementsAre(9999, 2, -1, -1, -1, -1, -1, -1));
    EXPECT_THAT(sets[0].event_, ElementsAre(12, 34));
    EXPECT_THAT(numbers(sets[1]), ElementsAre(20, -1, 999, -1, -1, 4, 0));
    EXPECT_THAT(numbers(sets[2]), ElementsAre(30, -1, -1, -1, -1, 0, 0)) << "nothing is left over from the line before";
    EXPECT_FALSE(kx_sound::SearchSndDataID(0)) << "before any table is read";

    std::string tooMany;
    // Of the 599 sets written here the table keeps the first 576.
    for (int id = 1; id < 600; ++id) tooMany += fmt::format("{}\n", id);
    kx_sound::LoadSndFileInfo(BytePtr::FromText(tooMany));
    EXPECT_TRUE(kx_sound::SearchSndDataID(576));
    EXPECT_FALSE(kx_sound::SearchSndDataID(577));
    // Loading an empty file also clears the sets of the load before it.
    kx_sound::LoadSndFileInfo(FileBytePtr());
    EXPECT_FALSE(kx_sound::SearchSndDataID(1)) << "a missing index holds no sets";
}

TEST(SoundTables, MixLevels) {
    VolumeSetting levels;
    levels.LoadTxt(FileBytePtr(BytePtr::FromText("BGM\t100\nAndroid\nBGM\t64\nSE\tloud\nEN\t0\nOB\t0\nEND\nME\t1\n")));
    // Lines count between Android and END: the BGM of 100 before and the ME of 1 after are passed
    // over. A level that is not a number stays at 1.
    EXPECT_THAT((std::array{levels.BgmVol(), levels.SeVol(), levels.MeVol()}), ElementsAre(64 / 127.0f, 1.0f, 1.0f));
    EXPECT_EQ(levels.GetPortVol(SND_PORT::ENEMY), 0.0f);
    // The OB line sets 0, yet this port stays at full volume, unlike the enemy port above.
    EXPECT_EQ(levels.GetPortVol(SND_PORT::OB), 1.0f);
    EXPECT_EQ(levels.GetPortVol(SND_PORT::NONE), 0.0f);
}

}  // namespace
}  // namespace kx
