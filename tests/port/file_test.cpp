/*
 * Checks the file layer from names to bytes: direct loads, packs, paths, handles, the cache and
 * background requests. A name is completed with the current folder, and a load gives a cursor that
 * also knows its path and size. Missing files show as an empty cursor, a size of 0 or a handle of
 * -1, while files that are there but cannot be taken also leave an error with their name. The
 * layer keeps its state outside the test objects, so the fixture resets it before each test.
 */
#include "port/file.hpp"

#include <fstream>

#include "engine/host/files.hpp"
#include "port/file_cache.hpp"
#include "port/file_request.hpp"
#include "port/mgfs.hpp"
#include "port/pack_file.hpp"
#include "port/script_interpreter.hpp"
#include "support/errors.hpp"
#include "support/test_engine.hpp"
#include "support/zip.hpp"

namespace kx {
namespace {

/// The file layer as the game starts it: no current folder, no open files, no cache and no requests.
class Files : public testing::Test {
protected:
    Files() {
        test.WriteFile("a.bin", std::string(3000, 'a'));
        // The resets matter because handles, cached names and request slots outlive a test; left
        // over, they would change which files are found and which slots are free.
        file::SetCurrentDir();
        mgfs::ExitFileSystem();
        mgfs::InitFileSystem();
        file::DeleteFileCache();
        file::InitReadBG();
    }

    test::TestEngine test{"port"};
};

TEST_F(Files, APackFromDiskGivesMembersThatRunAsConfigurationTexts) {
    file::SetCurrentDir("btl/");
    FileBytePtr pack;
    ASSERT_TRUE(file::LoadFile2("cast.pak", pack));
    EXPECT_EQ(file::FullpathToDatapath(pack.filepath), "btl/cast.pak");

    const FileBytePtr member = file::GetPackFile(pack, "chara/abc.CHR");
    ASSERT_TRUE(member);
    // A member is a view into the pack's own array, so no bytes are copied. Its path is the pack's
    // folder followed by the member's name.
    EXPECT_EQ(member.bytes, pack.bytes);
    EXPECT_EQ(file::FullpathToDatapath(member.filepath), "btl/chara/abc.CHR");
    // These are the Shift-JIS bytes of the name checked below: the member keeps them raw, and the
    // interpreter's string comes out as UTF-8.
    EXPECT_THAT(member.PeekString(member.filesize, true), testing::HasSubstr("\x97\xA7\x82\xBF"));

    Vec3 position;
    std::string name;
    // The handlers write to the two locals by reference while Analysis runs, so both have to be
    // declared before the table.
    const SPI_TAG_PARAM tags[] = {{"POS", [&](SPI_STACK s) { position = strinput::spiGetStackVector(s); }},
                                  {"NAME", [&](SPI_STACK s) { name = strinput::spiGetStackString(s); }}};
    CScriptInterpreter::Analysis(member, tags);
    EXPECT_EQ(position, Vec3(1.5f, -2, 30));
    EXPECT_EQ(name, "立ち");
}

TEST_F(Files, MembersAreCollectedByTheExtensionAfterTheFirstDot) {
    const FileBytePtr pack = file::LoadFile2("btl/cast.pak");
    std::array<std::string, 4> names;
    // The last argument is the index in names where filling starts, so the three calls write to 0,
    // 2 and 3. Case is ignored, and c.bin.gz has the extension bin.gz, not bin. The third call
    // finds two matches but has one place left, so it gives 1.
    EXPECT_EQ(file::GetPackFileExt(pack, "bin", {}, 64, {}, names), 2);
    EXPECT_EQ(file::GetPackFileExt(pack, "bin.gz", {}, 64, {}, names, 2), 1);
    EXPECT_EQ(file::GetPackFileExt(pack, "bin", {}, 64, {}, names, 3), 1);
    EXPECT_THAT(names, testing::ElementsAre("B.BIN", "empty.bin", "c.bin.gz", "B.BIN"));
}

TEST(Pack, ABrokenSecondEntryNeitherLoopsNorLeavesThePack) {
    // Offsets count from the entry's own header, here at 80 in a pack of 240 bytes, so an address
    // of 80 means position 160. A size of 81 there would end at 241, one byte outside, and an
    // address of -81 lies one before the start. A next offset of 0 or INT_MAX ends the chain after
    // b, while -1 makes b itself invalid.
    const struct {
        FILE_PACK_HEADER second;
        bool isMember;
    } cases[] = {
        {{"b", 80, 4, 0}, true},    {{"b", 80, 4, INT_MAX}, true},   {{"b", 80, 4, -1}, false},
        {{"b", 80, 81, 80}, false}, {{"b", INT_MAX, 4, 80}, false},  {{"b", -81, 4, 80}, false},
        {{"b", 80, -1, 80}, false}, {{"b", 80, INT_MAX, 80}, false}, {{"", 80, 4, 80}, false},
    };
    for (const auto& [second, isMember] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", second.adr, second.size, second.next_adr));
        const BytePtr pack = BytePtr::New(240);
        // The first entry is sound and leads to the second, so a broken second entry must still
        // leave a count of 1.
        FILE_PACK_HEADER{"a", 160, 4, 80}.Store(pack);
        second.Store(pack + 80);
        EXPECT_EQ(file::GetPackFileNum(pack), isMember ? 2 : 1);
        EXPECT_EQ(file::GetPackFile(pack, "b").byteptr(), isMember ? pack + 160 : BytePtr());
    }
}

TEST_F(Files, APackCutShortIsReportedByItsPath) {
    const FileBytePtr pack = file::LoadFile2("btl/cast.pak");
    ASSERT_TRUE(pack);
    EXPECT_FALSE(file::GetPackFile(pack, "absent.bin"));
    EXPECT_EQ(test::TakeErrorText(), "") << "the whole chain ends in its closing entry";

    // The same bytes with half the size: the chain now runs into the end before its closing entry.
    const FileBytePtr cut(pack, pack.filepath, pack.filesize / 2);
    EXPECT_FALSE(file::GetPackFile(cut, "absent.bin"));
    EXPECT_LT(file::GetPackFileInfo(cut).size(), file::GetPackFileInfo(pack).size());
    // Two calls go through the cut pack, and exactly one report is expected.
    EXPECT_THAT(engine::TakeErrors(), testing::ElementsAre(testing::EndsWith("btl/cast.pak: the pack is cut short")));
}

TEST_F(Files, ALoadGoesToTheCursorOrNowhere) {
    // Exactly 3000 bytes are left from the cursor on, so the file just fits and the byte before it
    // must stay untouched.
    BytePtr buffer = BytePtr::New(3010) + 10;
    int size = 0;
    ASSERT_TRUE(file::LoadFile2("a.bin", buffer, size));
    EXPECT_EQ(size, 3000);
    EXPECT_EQ(buffer[-1], 0);
    EXPECT_EQ(buffer[2999], 'a');

    // A place too small, as the top of a full memory stack: the file is refused by its name, not written past it.
    for (const bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "from the cache" : "from the package");
        if (cached) {
            file::InitFileCache(BytePtr::New(16), file::FILE_CACHE_TOP, 16);
            // The region has only 16 bytes and the entry is accepted, so an entry brings its own
            // bytes and takes no room there.
            ASSERT_TRUE(
                file::EntryFileCache("a.bin", {BytePtr::FromText(std::string(3000, 'c')), "a.bin", 3000}, 3000));
        }
        // One byte too short. The size is reset to 0 from the 3000 of the earlier load, and not
        // even a part of the file is written.
        BytePtr small = BytePtr::New(2999);
        EXPECT_FALSE(file::LoadFile2("a.bin", small, size));
        EXPECT_EQ(size, 0);
        EXPECT_EQ(small[0], 0);
        EXPECT_THAT(engine::TakeErrors(),
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr("a.bin"), testing::HasSubstr("3000 bytes"),
                                                        testing::HasSubstr("2999"))));
    }
}

TEST_F(Files, EmptyFilesAndNamesThatLeaveThePackageAreMissing) {
    test.WriteFile("empty.bin", "");
    const std::string save = engine::files::PersistentPath() + "/savedata.bin";
    // The save file really exists, so the names that lead to it are refused for leaving the
    // package and not because nothing is there.
    ASSERT_TRUE(file::WriteFile(save, BytePtr::New(4), 4));
    const std::string names[] = {"empty.bin",
                                 "",
                                 "/etc/passwd",
                                 "../saves/savedata.bin",
                                 "c:/../../saves/savedata.bin",
                                 save,
                                 (test.saveFolder() / "savedata.bin").string()};
    for (const std::string& name : names) {
        EXPECT_FALSE(file::LoadFile2(name)) << name;
        EXPECT_EQ(file::OpenFile(name), -1) << name;
        EXPECT_EQ(file::GetFileSize(name), 0) << name;
    }
}

// A leading slash is dropped from a folder, and a name with a drive letter is left as it is. The
// asset path turns chr into stage3d but keeps mwv, and a dot in a folder name does not count as an
// extension. ReplaceFilename puts a slash in front even when there is no folder.
TEST_F(Files, Paths) {
    file::ChangeDir("/menu/");
    EXPECT_EQ(file::GetDevFullPath("x.bin"), file::GetDevStr() + "menu/x.bin");
    EXPECT_EQ(file::GetDevFullPath("c:y.bin"), "c:y.bin");
    EXPECT_EQ(file::GetDevAssetPath("a.b/x.chr"), file::GetDevStr() + "menu/a.b/x.stage3d");
    EXPECT_EQ(file::GetDevAssetPath("x.mwv"), file::GetDevStr() + "menu/x.mwv");
    EXPECT_EQ(file::GetBaseName("dir/abc.chr"), "abc");
    EXPECT_EQ(file::GetExt("a.b/abc"), "");
    EXPECT_EQ(file::ReplaceFilename("abc.chr", "x"), "/x");
}

TEST_F(Files, HandlesReadOnAndRunOut) {
    // Handles are given out from 0 upwards until the table is full.
    for (int fd = 0; fd < mgfs::MAX_OPEN_FILE_NUM; ++fd) ASSERT_EQ(file::OpenFile("a.bin"), fd);
    EXPECT_EQ(file::OpenFile("a.bin"), -1);
    BytePtr buffer;
    // Each read goes on where the last one ended: 3000 bytes come as 2000 and 1000, then 0 marks
    // the end.
    for (const int count : {2000, 1000, 0}) EXPECT_EQ(file::ReadFile(3, buffer, 2000), count);
    EXPECT_EQ(file::CloseFile(3), 0);
    EXPECT_EQ(file::GetFileSize(3), -1);
}

TEST_F(Files, TheCacheServesExactNamesUntilItIsDeleted) {
    file::InitFileCache(BytePtr::New(16), file::FILE_CACHE_TOP, 16);
    ASSERT_TRUE(file::EntryFileCache("map.cfg", BytePtr::FromText("cached"), 6));
    EXPECT_EQ(file::LoadFile2("map.cfg").PeekStringAll(), "cached");
    // The cache compares the case of a name, and the package has no such file to fall back on.
    EXPECT_FALSE(file::LoadFile2("Map.cfg"));
    file::DeleteFileCache();
    EXPECT_FALSE(file::LoadFile2("map.cfg"));
}

TEST_F(Files, TheCacheRegionGrowsBothWaysUpToItsLimit) {
    const BytePtr region = BytePtr::New(100'000);
    const auto placeOf = [](const char* name) { return file::SearchFileCache(name)->file_adr.pos; };
    test.WriteFile("b.bin", "b");
    test.WriteFile("big.bin", std::string(45'100, 'x'));

    // With the limit below the start, the region is filled downwards. One byte of b.bin takes a
    // block of 2048. After a.bin 45,840 bytes are left; big.bin has 45,100, but in whole blocks it
    // needs 47,104 and is refused. The smaller file after it still gets a place.
    file::InitFileCache(region + 100'000, region + 50'000);
    EXPECT_TRUE(file::LoadFileCache("a.bin"));
    EXPECT_FALSE(file::LoadFileCache("big.bin"));
    ASSERT_TRUE(file::LoadFileCache("b.bin"));
    EXPECT_EQ(placeOf("a.bin"), 95'840);
    EXPECT_EQ(placeOf("b.bin"), 95'840 - 2048);

    // With the limit above the start, files are laid upwards and closely, so b.bin begins right
    // after the 3000 bytes of a.bin.
    file::InitFileCache(region, region + 50'000);
    ASSERT_TRUE(file::LoadFileCacheBG("a.bin") && file::LoadFileCache("b.bin"));
    EXPECT_EQ(placeOf("b.bin"), 3000);
    EXPECT_EQ(region[3000], 'b');
}

TEST_F(Files, RequestsKeepTheirSlotsUntilReset) {
    FileBytePtr none;
    // The same file asked for again takes another slot each time, so this fills them all. The
    // cursor passed in stays empty; the bytes are reached through the request.
    for (int i = 0; i < file::BG_READ_NUM; ++i) ASSERT_TRUE(file::LoadFileBG("a.bin", none));
    EXPECT_FALSE(none);
    // Requests are found by name without regard to case, unlike entries of the cache.
    EXPECT_EQ(file::GetReadBGFile("A.BIN")->GetFileBytePtr().Span(3000).back(), 'a');
    EXPECT_FALSE(file::LoadFileBG("btl/cast.pak"));

    file::ResetReadBGFile(40);
    // A missing file must not use up the one free slot, which the next load is then seen to take.
    EXPECT_FALSE(file::LoadFileBG("missing.bin"));
    ASSERT_TRUE(file::LoadFileBG("btl/cast.pak"));
    EXPECT_EQ(file::GetReadBGFile(40)->load_fname, "btl/cast.pak");
    EXPECT_FALSE(file::ReadBGSync());
}

TEST_F(Files, ABottomLoadLiesWhollyBelowItsCursor) {
    const BytePtr area = BytePtr::New(8000);
    // The cursor is the upper end: the 3000 bytes go somewhere in the 4000 below it.
    const FileBytePtr loaded = file::LoadFileBottomBG("a.bin", area + 4000);
    EXPECT_EQ(loaded.filesize, 3000);
    EXPECT_LE(loaded.pos + loaded.filesize, 4000);
    EXPECT_EQ(loaded[0], 'a');
    // Only the 2000 bytes below the cursor count, although the area goes on above it.
    EXPECT_FALSE(file::LoadFileBottomBG("a.bin", area + 2000));
    EXPECT_THAT(engine::TakeErrors(),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr("a.bin"), testing::HasSubstr("3000 bytes"),
                                                    testing::HasSubstr("2000"))));
}

TEST_F(Files, ASizeIsAskedOfTheFileSystemWithoutReadingTheFile) {
    // A packed entry whose bytes do not inflate: its size stands in the archive's directory, its read fails.
    std::vector<std::uint8_t> zip = test::MakeZip({{"packed.bin", std::string(6, '\xFF')}});
    // An archive states the compression method twice, at offset 8 of the local header and at
    // offset 10 of the directory entry. Both are set to 8 so that they agree. Six bytes of FF are
    // no valid deflate data, as the first block already has the reserved type.
    for (const std::string_view header : {std::string_view("PK\3\4"), std::string_view("PK\1\2")}) {
        const auto at = std::search(zip.begin(), zip.end(), header.begin(), header.end());
        ASSERT_NE(at, zip.end());
        at[header[2] == '\3' ? 8 : 10] = 8;  // deflated
    }
    const std::filesystem::path archive = test.saveFolder().parent_path() / "packed.zip";
    // The stream is a temporary, so it is closed and its bytes are on disk before the archive is
    // mounted.
    std::ofstream(archive, std::ios::binary).write(reinterpret_cast<const char*>(zip.data()), zip.size());
    ASSERT_TRUE(engine::files::Mount(archive));
    EXPECT_FALSE(file::LoadFile2("packed.bin"));
    EXPECT_EQ(file::GetFileSize("packed.bin"), 6);
    EXPECT_EQ(file::GetFileSize("a.bin"), 3000);
    EXPECT_EQ(file::GetFileSize("missing.bin"), 0);
    EXPECT_EQ(file::GetFileSize("btl"), 0);  // a folder
    engine::files::Unmount(archive);

    // One past what a whole read takes is refused as its read is, by its path.
    test.WriteFile("huge.bin", "x");
    // Resizing gives the file its length without the test having to write that many bytes.
    std::filesystem::resize_file(*engine::files::RealPath(file::GetDevFullPath("huge.bin")),
                                 engine::files::kLargestRead + 1);
    EXPECT_EQ(file::GetFileSize("huge.bin"), 0);
    // A single error is expected, so the size queries above, missing file and folder included,
    // must have left none.
    EXPECT_THAT(engine::TakeErrors(), testing::ElementsAre(testing::HasSubstr("huge.bin")));
}

}  // namespace
}  // namespace kx
