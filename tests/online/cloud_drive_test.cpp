/*
 * Drives the cloud backup component end to end through a scripted HTTP server, and feeds the
 * drive's answer readers directly with hand-written bodies. A fixture test signs in, saves,
 * changes the local save so that it differs from the backup, sets a fault on the server and then
 * loads, checking the result, the file on disk and the server's request log. Requests advance only
 * while frames are stepped, so the helpers that start one also step the engine until it is no
 * longer busy. The reader tests need neither server nor component: they fill in a response with
 * status 200 and compare what is taken from it.
 */
#include <sys/resource.h>
#include <time.h>

#include <chrono>

#include "engine/core/warnings.hpp"

#include "engine/host/files.hpp"
#include "engine/scene/object.hpp"
#include "online/cloud/cloud_wrapper.hpp"
#include "online/cloud/http_cloud_drive.hpp"
#include "online/services_settings.hpp"
#include "save/save_data_accessor.hpp"
#include "support/cloud_drive_server.hpp"
#include "support/party_fixture.hpp"

namespace kx::test {
namespace {

namespace files = engine::files;
using eResult = CloudWrapper::eResult;

/// The backup component on the HTTP drive of the services settings, against the loopback server.
class CloudOverHttp : public PartyTest {
protected:
    // The settings come from the server member, which is already built when this body runs.
    CloudOverHttp() {
        EXPECT_TRUE(SaveDataAccessor::create());
        UseSettings(server.Settings());
    }

    // Starts over with a new component. The settings are written before it is created, and the one
    // from an earlier call is destroyed first, so a test that wants other time bounds calls this
    // before it signs in. On the first call, from the constructor, there is none to destroy.
    void UseSettings(const std::string& settings) {
        test.WriteFile("System/services.json", settings);
        if (cloud) cloud->object().DestroyNow();
        cloud = engine::Object::Create("Cloud")->Add<CloudWrapper>();
        test.Step();
    }

    // Starts the request through the member pointer and steps frames until it ends. Running out of
    // frames fails the test here but still returns the result as it stands. Each frame sleeps a
    // millisecond, so the default allows at least two seconds; tests that wait for stalls pass
    // 100000.
    eResult Run(void (CloudWrapper::*request)(), int frames = 2000) {
        ((*cloud).*request)();
        for (int frame = 0; frame < frames && cloud->isBusy(); ++frame) {
            test.Step();
            // Without the pause the frame allowance would be spent in a moment, before the server
            // had time to answer.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_FALSE(cloud->isBusy());
        return cloud->result();
    }

    /// The longest frame of the request, in processor time of this thread: the frame's own work, whatever else the
    /// machine is doing.
    float LongestFrameMs(void (CloudWrapper::*request)()) {
        ((*cloud).*request)();
        // The call that starts the request lies outside the measure; only the steps after it
        // count. The result is not returned, so callers ask the component for it afterwards.
        float longest = 0;
        for (int frame = 0; frame < 20000 && cloud->isBusy(); ++frame) {
            const float before = ThreadMs();
            test.Step();
            longest = std::max(longest, ThreadMs() - before);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_FALSE(cloud->isBusy());
        return longest;
    }

    // Processor time does not advance while the thread sleeps or waits. Seconds and nanoseconds
    // are joined into milliseconds: 2 s and 500000000 ns give 2500.
    static float ThreadMs() {
        timespec now;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<float>(now.tv_sec) * 1000.0f + static_cast<float>(now.tv_nsec) / 1e6f;
    }

    // Linux gives the peak in kilobytes, so 256000 reads as 250. It is the peak of the whole
    // process since it started and never falls, so whatever ran earlier in the same process counts
    // towards it.
    static float PeakMegabytes() {
        rusage usage;
        getrusage(RUSAGE_SELF, &usage);
        return static_cast<float>(usage.ru_maxrss) / 1024.0f;
    }

    // Compares whole log lines: "GET /files" counts listings and leaves out a download such as
    // "GET /files/f1".
    int Count(std::string_view request) {
        const auto log = server.Log();
        return static_cast<int>(std::ranges::count(log, request));
    }

    // Declared ahead of the link, so it is built before it and destroyed after it.
    CloudDriveServer server;
    engine::Link<CloudWrapper> cloud;
};

// Three states tell the backups apart: map 7 goes up as the first backup, 8 as the second, and 9
// stays on disk only. The restore has to bring back 8.
TEST_F(CloudOverHttp, BacksUpAndRestoresTheNewerBackup) {
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Run(&CloudWrapper::SignIn), eResult::SUCCESS);
    root.SaveMapNo = 7;
    ASSERT_TRUE(root.Save(eSaveCommonProcess::Slot01));
    ASSERT_EQ(Run(&CloudWrapper::Save), eResult::SUCCESS);
    root.SaveMapNo = 8;
    ASSERT_TRUE(root.Save(eSaveCommonProcess::Slot01));
    // Read before the third local save overwrites it; these are the bytes the second backup holds.
    const auto newer = files::Read(*CloudWrapper::Id2Name(CloudWrapper::eFileId::SAVEDATA0_BIN));
    ASSERT_EQ(Run(&CloudWrapper::Save), eResult::SUCCESS);
    root.SaveMapNo = 9;
    ASSERT_TRUE(root.Save(eSaveCommonProcess::Slot01));

    ASSERT_EQ(Run(&CloudWrapper::Load), eResult::SUCCESS);
    EXPECT_EQ(files::Read(*CloudWrapper::Id2Name(CloudWrapper::eFileId::SAVEDATA0_BIN)), newer);
    ASSERT_EQ(Run(&CloudWrapper::SignOut), eResult::SUCCESS);
    EXPECT_FALSE(cloud->authenticated());
    // The match is exact in order and number, so an extra request fails it too. Each save looks up
    // the folder and then uploads; the load looks up the folder, lists it and downloads f2, the
    // later of the two uploads.
    EXPECT_THAT(server.Log(),
                testing::ElementsAre("POST /token", "GET /appdata", "POST /files", "GET /appdata", "POST /files",
                                     "GET /appdata", "GET /files", "GET /files/f2", "POST /revoke"));
    RecordProperty(
        "milliseconds",
        static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count()));
}

TEST_F(CloudOverHttp, FailedRequestsAreTriedThriceAndUploadsOnce) {
    // Given no count, the fault stays until "none" lifts it, so all three tries meet it.
    server.Fault("500");
    EXPECT_EQ(Run(&CloudWrapper::SignIn), eResult::ERROR);
    EXPECT_EQ(Count("POST /token"), 3);
    server.Fault("none");
    ASSERT_EQ(Run(&CloudWrapper::SignIn), eResult::SUCCESS);

    // Two faults are used up by the first two folder lookups; the third is answered and the upload
    // follows.
    server.Fault("500", 2);
    EXPECT_EQ(Run(&CloudWrapper::Save), eResult::SUCCESS) << "the folder's third try answers";
    server.Fault("500");
    EXPECT_EQ(Run(&CloudWrapper::Load), eResult::ERROR);
    server.Fault("none");
    // Three lookups belong to the save that succeeded at its last try and three to the load that
    // gave up.
    EXPECT_EQ(Count("GET /appdata"), 3 + 3);
    server.Fault("500", 3);  // the folder's tries
    EXPECT_EQ(Run(&CloudWrapper::Save), eResult::ERROR);
    // The folder lookup used up its three tries, so this save ended before its upload. The one
    // upload in the log is that of the earlier save.
    EXPECT_EQ(Count("POST /files"), 1);
    server.Fault("none");
    ASSERT_EQ(Run(&CloudWrapper::Save), eResult::SUCCESS);
    // A count of 0 sets no limit, so every try of the listing fails while the folder lookup before
    // it is still answered.
    server.Fault("500", 0, "/files");  // the listing
    EXPECT_EQ(Run(&CloudWrapper::Load), eResult::ERROR);
    EXPECT_EQ(Count("GET /files"), 3);
    // With the closing slash the fault leaves the listing alone and meets only requests for a
    // single file.
    server.Fault("500", 0, "/files/");  // the download
    EXPECT_EQ(Run(&CloudWrapper::Load), eResult::ERROR);
    server.Fault("none");
    const auto log = server.Log();
    EXPECT_EQ(std::ranges::count_if(log, [](const std::string& line) { return line.starts_with("GET /files/"); }), 3);
    ASSERT_EQ(Run(&CloudWrapper::SignOut), eResult::SUCCESS);
    server.Fault("refuse-token");
    EXPECT_EQ(Run(&CloudWrapper::SignIn), eResult::ERROR);
    // Three failed tries, one sign-in that succeeded and one that was refused.
    EXPECT_EQ(Count("POST /token"), 3 + 1 + 1) << "a refusal is not tried again";
}

TEST_F(CloudOverHttp, ASilentServerEndsInAnErrorWithinTheBound) {
    UseSettings(server.Settings(1, 1, 1));
    server.Fault("silent");
    const auto start = std::chrono::steady_clock::now();
    // At a millisecond or more a frame, 100000 frames last at least 100 s, so the drive's own time
    // bounds end the request, not the frame limit.
    EXPECT_EQ(Run(&CloudWrapper::SignIn, 100000), eResult::ERROR);
    const auto seconds = std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 3 * 1 + 2.0f) << "three tries of a second, and their pauses";
    EXPECT_EQ(Count("POST /token"), 3);
}

// Each try ends once less than a byte a second has come for the stall bound, counted from the moment its body, if any,
// is all sent.
TEST_F(CloudOverHttp, ASilentDriveEndsATryWithinTheStallBoundWithAndWithoutABody) {
    // Only the stall bound is a second; a try ended by either of the longer bounds would overrun
    // the 2.5 s checked below.
    UseSettings(server.Settings(5, 30, 1));
    // Times the whole request, retries and pauses included, and checks its result on the way.
    const auto seconds = [&](void (CloudWrapper::*request)(), eResult expected, const char* what) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Run(request, 100000), expected) << what;
        return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
    };
    server.Fault("silent", 1, "/token");
    const float signIn =
        seconds(&CloudWrapper::SignIn, eResult::SUCCESS, "a sign-in, with its body, answered the second time");
    server.Fault("silent", 1, "/appdata");
    const float folder =
        seconds(&CloudWrapper::Save, eResult::SUCCESS, "a folder, without a body, answered the second time");
    // The folder lookup is answered and the upload stalls. It is not sent again, so this request
    // takes about a second, with no pause after it.
    server.Fault("silent", 1, "/files");
    const float upload = seconds(&CloudWrapper::Save, eResult::ERROR, "an upload, tried once");
    for (const float each : {signIn, folder, upload}) {
        EXPECT_GE(each, 1.0f);
        EXPECT_LT(each, 2.5f) << "a stall of a second and a pause of half a second";
    }
    // The stalled sign-in and its second try.
    EXPECT_EQ(Count("POST /token"), 2);
    // One upload from the save that succeeded and one from the save that stalled.
    EXPECT_EQ(Count("POST /files"), 2);
}

// An answer of the drive is refused as soon as it passes its bound: a 16 MiB answer of nested arrays costs neither
// memory nor a frame that could be seen, and a small one nested too deeply is refused all the same.
TEST_F(CloudOverHttp, AHostileAnswerIsRefusedWithinItsBounds) {
    // The fault covers one answer only, so a second try would succeed. The error expected here
    // therefore also shows that a refused answer is not asked for again.
    server.Fault("nested", 1, "/token");
    EXPECT_LT(LongestFrameMs(&CloudWrapper::SignIn), 25.0f);
    EXPECT_EQ(cloud->result(), eResult::ERROR);
    EXPECT_LT(PeakMegabytes(), 250.0f);
    server.Fault("deep", 1, "/token");
    EXPECT_EQ(Run(&CloudWrapper::SignIn), eResult::ERROR) << "its token sits beside a value 64 deep";

    // Puts a real backup on the drive, so that the loads below fail because of the listing and not
    // for want of a file.
    ASSERT_EQ(Run(&CloudWrapper::SignIn), eResult::SUCCESS);
    ASSERT_EQ(Run(&CloudWrapper::Save), eResult::SUCCESS);
    const auto before = files::Read(*CloudWrapper::Id2Name(CloudWrapper::eFileId::SAVEDATA0_BIN));
    for (const char* fault : {"nested", "deep"}) {
        server.Fault(fault, 1, "/files");
        EXPECT_LT(LongestFrameMs(&CloudWrapper::Load), 25.0f) << fault;
        EXPECT_EQ(cloud->result(), eResult::ERROR) << fault;
    }
    EXPECT_LT(PeakMegabytes(), 250.0f);
    EXPECT_EQ(files::Read(*CloudWrapper::Id2Name(CloudWrapper::eFileId::SAVEDATA0_BIN)), before);
    // A refused listing ends the load before any download is asked for.
    EXPECT_EQ(Count("GET /files/f1"), 0);
}

// A download that is no backup is not brought back, whatever its first bytes claim, and it is kept as it came: a gzip
// stream is not unpacked.
TEST_F(CloudOverHttp, ADownloadThatIsNoBackupIsNotBroughtBack) {
    ASSERT_EQ(Run(&CloudWrapper::SignIn), eResult::SUCCESS);
    ASSERT_EQ(Run(&CloudWrapper::Save), eResult::SUCCESS);
    // Makes the file on disk differ from the backup; otherwise a restore that wrongly went ahead
    // could leave the same bytes and pass unnoticed.
    root.SaveMapNo = 21;
    ASSERT_TRUE(root.Save(eSaveCommonProcess::Slot01));
    const auto before = files::Read(*CloudWrapper::Id2Name(CloudWrapper::eFileId::SAVEDATA0_BIN));
    // Random bytes run past their end; a gzip stream's time field, where a backup's count stands, is zero, so it
    // holds no entries at all and is damaged.
    for (const auto [fault, result] : {std::pair{"junk", eResult::ERROR}, {"gzip-bomb", eResult::ERROR_LOAD_BROKE}}) {
        server.Fault(fault, 1, "/files/");
        EXPECT_LT(LongestFrameMs(&CloudWrapper::Load), 250.0f) << fault;
        EXPECT_EQ(cloud->result(), result) << fault;
        EXPECT_EQ(files::Read(*CloudWrapper::Id2Name(CloudWrapper::eFileId::SAVEDATA0_BIN)), before) << fault;
    }
    EXPECT_LT(PeakMegabytes(), 250.0f);
}

// A listing that gives the latest backup in a form the protocol does not have is refused whole: leaving that entry
// out would bring back the older backup behind it as if it were the latest.
TEST_F(CloudOverHttp, ALatestBackupListedWithoutATextIdIsNotPassedOver) {
    ASSERT_EQ(Run(&CloudWrapper::SignIn), eResult::SUCCESS);
    // Map 31 becomes f1 and map 32 becomes f2, while 33, saved below, stays on disk only. Falling
    // back to f1 would show both in the file and in the log.
    for (const int map : {31, 32}) {
        root.SaveMapNo = map;
        ASSERT_TRUE(root.Save(eSaveCommonProcess::Slot01));
        ASSERT_EQ(Run(&CloudWrapper::Save), eResult::SUCCESS);
    }
    root.SaveMapNo = 33;
    ASSERT_TRUE(root.Save(eSaveCommonProcess::Slot01));
    const auto before = files::Read(*CloudWrapper::Id2Name(CloudWrapper::eFileId::SAVEDATA0_BIN));
    server.Fault("numeric-id", 1, "/files");
    EXPECT_EQ(Run(&CloudWrapper::Load), eResult::ERROR);
    EXPECT_EQ(files::Read(*CloudWrapper::Id2Name(CloudWrapper::eFileId::SAVEDATA0_BIN)), before);
    EXPECT_EQ(Count("GET /files/f1"), 0) << "the older backup";
}

// A sign-in that runs out between the listing and the download: the restore fails and writes nothing, the sign-out
// forgets the token all the same, and the next sign-in starts afresh.
TEST_F(CloudOverHttp, ATokenThatRunsOutMidRestoreFailsItAndWritesNothing) {
    ASSERT_EQ(Run(&CloudWrapper::SignIn), eResult::SUCCESS);
    ASSERT_EQ(Run(&CloudWrapper::Save), eResult::SUCCESS);
    root.SaveMapNo = 22;
    ASSERT_TRUE(root.Save(eSaveCommonProcess::Slot01));
    const auto before = files::Read(*CloudWrapper::Id2Name(CloudWrapper::eFileId::SAVEDATA0_BIN));
    // The folder and the listing are still answered; the token runs out at the download.
    server.Fault("expire", 1, "/files/");
    EXPECT_EQ(Run(&CloudWrapper::Load), eResult::ERROR);
    EXPECT_EQ(files::Read(*CloudWrapper::Id2Name(CloudWrapper::eFileId::SAVEDATA0_BIN)), before);
    EXPECT_EQ(Run(&CloudWrapper::SignOut), eResult::ERROR) << "the drive no longer knows the token";
    EXPECT_FALSE(cloud->authenticated());
    ASSERT_EQ(Run(&CloudWrapper::SignIn), eResult::SUCCESS);
    // The same restore now succeeds with the new token, which shows that the backup itself was
    // sound and that only the sign-in had failed.
    EXPECT_EQ(Run(&CloudWrapper::Load), eResult::SUCCESS);
    EXPECT_NE(files::Read(*CloudWrapper::Id2Name(CloudWrapper::eFileId::SAVEDATA0_BIN)), before);
}

TEST_F(CloudOverHttp, ABodyCutShortWritesNothing) {
    ASSERT_EQ(Run(&CloudWrapper::SignIn), eResult::SUCCESS);
    ASSERT_EQ(Run(&CloudWrapper::Save), eResult::SUCCESS);
    root.SaveMapNo = 20;
    // Slot02 is kept in SAVEDATA1_BIN, as Slot01 is in SAVEDATA0_BIN: the file's number is one
    // below the slot's. It is saved after the backup, so the two differ.
    ASSERT_TRUE(root.Save(eSaveCommonProcess::Slot02));
    const auto before = files::Read(*CloudWrapper::Id2Name(CloudWrapper::eFileId::SAVEDATA1_BIN));
    server.Fault("cut");
    EXPECT_EQ(Run(&CloudWrapper::Load), eResult::ERROR);
    EXPECT_EQ(files::Read(*CloudWrapper::Id2Name(CloudWrapper::eFileId::SAVEDATA1_BIN)), before);
}

// The token is written into a header line of each later request, so a token that would break that line is none.
TEST(CloudDriveAnswers, ATokenIsTakenOnlyInVisibleCharacters) {
    const std::pair<std::string_view, bool> cases[] = {
        {R"({"token": "a1B2-c3._~+/="})", true}, {R"({"token": "abc\r\nX-Content-SHA256: 00"})", false},
        {R"({"token": "abc\ndef"})", false},     {R"({"token": "two words"})", false},
        {R"({"token": "caf\u00e9"})", false},    {R"({"token": "tab\tbed"})", false},
    };
    for (const auto& [body, taken] : cases) {
        engine::net::Response answer;
        answer.status = 200;
        answer.body.assign(body.begin(), body.end());
        EXPECT_EQ(HttpCloudDrive::ReadToken(answer).has_value(), taken) << body;
    }
}

// What is refused is named, for the reply's error.
TEST(CloudDriveAnswers, ARefusedAnswerSaysWhatWasRefused) {
    // The outer object is the first level, so one array fewer is written: nested(16) is an object
    // holding 15 arrays, one inside another.
    const auto nested = [](int depth) {
        return R"({"token": "t", "deep": )" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    // An empty second value means the token is taken. The first body has 65536 letters and 13
    // characters around them, 65549 bytes in all. Wrapping nested(16) in an array makes 17 levels,
    // and the depth is what is reported, although the outer value is not an object either.
    const std::pair<std::string, std::string_view> cases[] = {
        {R"({"token": ")" + std::string(64 << 10, 'a') + R"("})", "passes 65536 bytes"},
        {nested(16), ""},
        {nested(17), "nests deeper than 16"},
        {"[" + nested(16) + "]", "nests deeper than 16"},
        {"token", "is not JSON"},
        {R"(["token"])", "is not an object"},
        {R"({"id": "x"})", R"(no text under "token")"},
        {R"({"token": ""})", R"(no text under "token")"},
        {R"({"token": "a b"})", "not visible ASCII"},
    };
    for (const auto& [body, refused] : cases) {
        engine::net::Response answer;
        answer.status = 200;
        answer.body.assign(body.begin(), body.end());
        std::string why;
        EXPECT_EQ(HttpCloudDrive::ReadToken(answer, &why).has_value(), refused.empty()) << body.substr(0, 80);
        EXPECT_THAT(why, testing::HasSubstr(std::string(refused))) << body.substr(0, 80);
    }
}

// Answers of other shapes than the protocol's: what each reader takes of them, "" for a refusal.
TEST(CloudDriveAnswers, AnswersOfOtherShapesGiveWhatTheProtocolSaysOrNothing) {
    using Reader = std::string (*)(const engine::net::Response&);
    // A refusal and an empty id both come out as "", so this reader cannot tell them apart.
    const Reader folder = [](const engine::net::Response& answer) {
        return HttpCloudDrive::ReadFolder(answer).value_or("");
    };
    // The "files:" in front keeps an empty listing, which is a valid answer, apart from a refused
    // one, which gives "".
    const Reader listing = [](const engine::net::Response& answer) {
        const auto files = HttpCloudDrive::ReadListing(answer);
        if (!files) return std::string();
        std::string ids = "files:";
        for (const CloudDriveFile& file : *files) ids += " " + file.id + "=" + file.title;
        return ids;
    };
    // The name passed in stands as the title when the answer has none or gives one that is not
    // text.
    const Reader upload = [](const engine::net::Response& answer) {
        const auto file = HttpCloudDrive::ReadUpload(answer, "backup.bin");
        return file ? file->id + "=" + file->title : std::string();
    };
    using namespace std::string_literals;
    // Of a repeated key the last one counts. One bad entry refuses the whole listing, even with a
    // good one beside it. A size of -1 does no harm, but 1e400, too large for a double, refuses
    // the answer. The s suffix keeps the zero bytes that a plain literal would end at.
    const std::tuple<Reader, std::string, std::string> cases[] = {
        {folder, R"({"id": 5})", ""},
        {folder, R"({"id": ["a"]})", ""},
        {folder, R"({"id": {"id": "a"}})", ""},
        {folder, R"({"id": null})", ""},
        {folder, R"({"id": "a", "id": "b"})", "b"},
        {folder, R"({"id": "\u00e9\ud83d\ude00"})", "\xC3\xA9\xF0\x9F\x98\x80"},
        {folder, R"({"id": "\ud83d"})", ""},     // half a surrogate pair
        {folder, "{\"id\": \"\xC3\x28\"}", ""},  // not UTF-8
        {folder, R"({"id": "a\u0000b"})", "a\0b"s},
        {folder, R"("a")", ""},
        {folder, "", ""},
        {listing, R"({"files": []})", "files:"},
        {listing, R"({"files": [{"id": "f2", "title": "backup.bin", "size": 1e400}]})", ""},
        {listing, R"({"files": [{"id": "f2", "title": "backup.bin", "size": -1}]})", "files: f2=backup.bin"},
        {listing, R"({"files": [{"id": "f2", "title": "backup.bin\u0000"}]})", "files: f2=backup.bin\0"s},
        {listing, R"({"files": [{"id": 2, "title": "backup.bin"}, {"id": "f1", "title": "backup.bin"}]})", ""},
        {listing, R"({"files": [{"id": "f2", "title": ""}, {"id": "f1", "title": "backup.bin"}]})", ""},
        {listing, R"({"files": ["backup.bin"]})", ""},
        {listing, R"({"files": [null]})", ""},
        {listing, R"({"files": [{"id": "f2", "title": ["backup.bin"]}]})", ""},
        {listing, R"({"files": {"id": "f2", "title": "backup.bin"}})", ""},
        {listing, R"({"files": "backup.bin"})", ""},
        {listing, R"({"files": [{"id": "f2", "title": "backup.bin"}], "files": []})", "files:"},
        {upload, R"({"id": "f3"})", "f3=backup.bin"},
        {upload, R"({"id": "f3", "title": 7})", "f3=backup.bin"},
        {upload, R"({"id": 3, "title": "backup.bin"})", ""},
        {upload, R"([{"id": "f3"}])", ""},
    };
    for (const auto& [reader, body, taken] : cases) {
        engine::net::Response answer;
        answer.status = 200;
        answer.body.assign(body.begin(), body.end());
        EXPECT_EQ(reader(answer), taken) << body;
    }
}

// Each refusal of a restore is warned of on standard error and in the report, naming the answer, the entry or the file
// on disk that was refused; the player is told only that the restore failed, and nothing counts as an error.
TEST_F(CloudOverHttp, ARefusedRestoreIsWarnedOfByWhatWasRefused) {
    // The silent case below waits out the stall bound on each of its three tries, so the bound is
    // set to a second.
    UseSettings(server.Settings(5, 30, 1));
    ASSERT_EQ(Run(&CloudWrapper::SignIn), eResult::SUCCESS);
    ASSERT_EQ(Run(&CloudWrapper::Save), eResult::SUCCESS);
    const std::string slot2 = files::PlaceOnDisk(*CloudWrapper::Id2Name(CloudWrapper::eFileId::SAVEDATA1_BIN));
    const auto before = files::Read(*CloudWrapper::Id2Name(CloudWrapper::eFileId::SAVEDATA1_BIN));
    // Empties the list, so that the first check below sees only the warnings of its own load.
    engine::TakeWarnings();

    const auto restoreWarns = [&](const char* fault, const char* path, eResult result, const std::string& warned) {
        server.Fault(fault, 3, path);  // every try
        EXPECT_EQ(Run(&CloudWrapper::Load, 100000), result) << fault;
        // A refused answer is not asked for again, so some of the three faults may be left over;
        // they must not reach the next case.
        server.Fault("none");
        // Exactly one warning for each load, even when all three tries have failed.
        EXPECT_THAT(engine::TakeWarnings(), testing::ElementsAre(warned)) << fault;
        EXPECT_EQ(files::Read(*CloudWrapper::Id2Name(CloudWrapper::eFileId::SAVEDATA1_BIN)), before) << fault;
    };
    restoreWarns("nested", "/appdata", eResult::ERROR,
                 "the cloud drive's app folder: the answer passes its bound of 65536 bytes");
    restoreWarns("deep", "/files", eResult::ERROR,
                 "the cloud drive's listing of the app folder: the drive's answer nests deeper than 16");
    restoreWarns("silent", "/files/", eResult::ERROR,
                 "the cloud drive's download of backup.bin: the answer stalled: below a byte a second for 1 s");
    restoreWarns("junk", "/files/", eResult::ERROR,
                 "the drive's backup.bin: not restored: its 16777216 bytes are cut short: an entry runs past their "
                 "end, or the header does");

    // A backup whose second slot's entry is damaged, put on the drive by another client.
    auto backup = *CloudWrapper::MakeSaveArray();
    // Finds the third entry, that of the second slot, by stepping over two entry headers and the
    // data of the two files packed before it. With files of 100 and 300 bytes it starts 400 bytes
    // and two headers after the first entry. The sizes are read from disk, so nothing may be saved
    // between packing the array and this sum.
    const std::size_t entry2 = CloudWrapper::FILES_DATA_OFFSET + 2 * CloudWrapper::FILE_HEADER_SIZE +
                               files::Read(*CloudWrapper::Id2Name(CloudWrapper::eFileId::SAVEDATA_BIN))->size() +
                               files::Read(*CloudWrapper::Id2Name(CloudWrapper::eFileId::SAVEDATA0_BIN))->size();
    // Flipping all eight bits changes the byte whatever it was. The lengths stay intact, so the
    // entry is still found and is refused as damaged, not as cut short.
    backup.at(entry2 + CloudWrapper::FILE_DATA_OFFSET + 20) ^= 0xFF;  // in the digest
    HttpCloudDrive other(server.address(), {});
    // The same client id as the component's, so that the upload lands in the app folder the
    // component lists.
    other.SetClientId(LoadServicesSettings().cloudClientId);
    // Steps a routine to its end without engine frames, as this second client belongs to no
    // object.
    const auto run = [](engine::Routine routine) {
        while (routine.Step()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    const auto signedIn = engine::MakeRef<CloudDriveReply<bool>>();
    run(other.SignIn(signedIn));
    const auto folder = engine::MakeRef<CloudDriveReply<std::string>>();
    run(other.AppDataFolder(folder));
    const auto uploaded = engine::MakeRef<CloudDriveReply<CloudDriveFile>>();
    // The folder's id comes from the reply before it, so sign-in, folder and upload must run in
    // this order.
    run(other.Upload(folder->value.value(), "backup.bin", "application/octet-stream", backup, uploaded));
    ASSERT_TRUE(uploaded->value);
    // The damaged backup is now the latest on the drive, so the load picks it over the good one.
    EXPECT_EQ(Run(&CloudWrapper::Load), eResult::ERROR_LOAD_BROKE);
    const auto warnings = engine::TakeWarnings();
    // Stops the test here if the number is wrong, because the next check reads the first element.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], testing::StartsWith(slot2 + ": not restored: the backup's entry is damaged: "));
    EXPECT_EQ(files::Read(*CloudWrapper::Id2Name(CloudWrapper::eFileId::SAVEDATA1_BIN)), before);
    EXPECT_THAT(engine::ReportedErrors(), testing::IsEmpty());
}

TEST_F(CloudOverHttp, WithNoAddressSignInFailsAtOnce) {
    UseSettings("{}");
    // Five frames leave no room for retries or time bounds: the sign-in has to fail by itself,
    // without sending anything, as the empty log confirms.
    EXPECT_EQ(Run(&CloudWrapper::SignIn, 5), eResult::ERROR);
    EXPECT_THAT(server.Log(), testing::IsEmpty());
}

}  // namespace
}  // namespace kx::test
