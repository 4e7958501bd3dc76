/*
 * Plays the title's communication screen: backups and restores over a drive in memory, the same
 * over HTTP against a loopback server, and present codes with a fake plug-in. A case opens the
 * screen, taps buttons or calls the window's handlers, waits for the controller's status and reads
 * the words of the common window. The drive and plug-in states are shared with the fakes, so a
 * case can count calls and set faults while the screen runs. The drive factory is process-wide, so
 * the fixture sets it before the screen opens and clears it at the end.
 */
#include "app/field/kx_main_save.hpp"
#include "engine/host/files.hpp"
#include "engine/host/host.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/tweens.hpp"
#include "engine/ui/ui_camera.hpp"
#include "kxplay/state.hpp"
#include "online/alphabet_input_window.hpp"
#include "online/cloud/cloud_wrapper.hpp"
#include "online/communication_window.hpp"
#include "online/ctrl_communication.hpp"
#include "online/present/campaign_item.hpp"
#include "online/present/campaign_wrapper.hpp"
#include "online/present/code_input.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"
#include "save/save_data_accessor.hpp"
#include "save/storage_accessor.hpp"
#include "save/system_save_data.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/se/snd_def.hpp"
#include "sound/se/snd_mngr.hpp"
#include "support/cloud_drive_server.hpp"
#include "support/errors.hpp"
#include "support/fake_zolt_market_ex.hpp"
#include "support/memory_cloud_drive.hpp"
#include "title/title_fixture.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ux_circular_list_manager.hpp"

namespace kx::test {
namespace {

using Step = CtrlCommunication::eStatus;

/// The title's communication screen over a drive in memory.
class CommunicationTest : public TitleTest {
protected:
    CommunicationTest() {
        // The copied pointer lets every drive the factory makes work on one state, the one the
        // test looks at.
        CloudWrapper::SetDriveFactory([drive = drive] { return std::make_unique<MemoryCloudDrive>(drive); });
    }
    ~CommunicationTest() override { CloudWrapper::SetDriveFactory({}); }

    const CtrlCommunication& Screen() { return TitleTest::Screen()->Communication(); }
    Step ScreenStatus() { return Screen().status(); }
    // Gives false once the frames run out, so a screen that hangs fails the case and does not
    // block it.
    bool Reach(Step status, int frames = 300) {
        return game.StepUntil([&] { return ScreenStatus() == status; }, frames);
    }
    /// Taps it once it has come to rest.
    void Tap(std::string_view name) {
        game.Step(15);
        game.TapOn(name);
    }
    void Open() {
        ReachTopMenu();
        game.TapOn("Menu/Communication");
        ASSERT_TRUE(Reach(Step::CloudMenuUpdate));
    }
    /// Asks for a backup or a restore, says yes, and gives the result's words.
    std::string Request(std::string_view button) {
        Tap(button);
        // A question does not let the quit dialog open, so a screen that skipped it ends the wait
        // at once and fails the check below.
        EXPECT_TRUE(game.StepUntil([&] {
            return Screen().CanOpenQuitDialog() || ScreenStatus() == Step::CloudSaveCheckUpdate ||
                   ScreenStatus() == Step::CloudLoadCheckUpdate;
        }));
        EXPECT_FALSE(Screen().CanOpenQuitDialog()) << "not on a question";
        Tap("Choice/Yes");
        EXPECT_TRUE(Reach(Step::ResultUpdate));
        EXPECT_TRUE(Screen().CanOpenQuitDialog());
        EXPECT_FALSE(Screen().cloudWrapper()->isBusy()) << "the result shows once the sign-out has ended";
        const std::string words = Words();
        Tap("Confirm/OK");
        EXPECT_TRUE(Reach(Step::CloudMenuUpdate));
        EXPECT_FALSE(Screen().CanOpenQuitDialog());
        return words;
    }
    /// The common window's words, its lines as one.
    static std::string Words() {
        // Line breaks are turned into spaces so that a phrase is found wherever the window breaks
        // it.
        std::string words = kxplay::ReadState("text:Common/Message");
        std::ranges::replace(words, '\n', ' ');
        return words;
    }
    void Leave() {
        Tap("Back_Btn(Clone)");
        ASSERT_TRUE(ReachStatus(eTitleUIStatus::UpdateTopMenu, 120));
        EXPECT_EQ(ScreenStatus(), Step::None);
        EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    }

    std::shared_ptr<MemoryDriveState> drive = std::make_shared<MemoryDriveState>();
};

TEST_F(CommunicationTest, EachResultShowsItsWordsAndSignsOutAfterASignIn) {
    ASSERT_TRUE(SaveDataAccessor::create());
    Open();
    EXPECT_THAT(Request("Cloud/Save"), testing::HasSubstr("The backup is made"));
    EXPECT_EQ(drive->files.size(), 1u);
    EXPECT_EQ(drive->calls["SignOut"], 1);

    // The entry stays in force until it is cleared, so sign-ins fail while it is there. The
    // sign-out count is cumulative and must still be 1.
    drive->failing = {"SignIn"};
    EXPECT_THAT(Request("Cloud/Save"), testing::HasSubstr("no backup service answered"));
    EXPECT_EQ(drive->calls["SignOut"], 1) << "no sign-out after a failed sign-in";
    drive->failing.clear();

    // The stored backup now starts with 1001, a newer version than the game reads. The restore is
    // refused after the sign-in, so the sign-out count goes to 2.
    CloudWrapper::SetArray(1001, drive->files.back().bytes, 0);
    EXPECT_THAT(Request("Cloud/Load"), testing::HasSubstr("made by a newer version"));
    EXPECT_EQ(drive->calls["SignOut"], 2);

    const std::string slot2 = StorageAccessor::getBinaryFilenameFromSlot(eSaveCommonProcess::Slot02);
    auto bytes = engine::files::Read(slot2).value();
    bytes[20] ^= 0xFF;  // in the digest
    ASSERT_TRUE(engine::files::Replace(slot2, bytes));
    EXPECT_THAT(Request("Cloud/Save"), testing::HasSubstr("is damaged, so no backup was made"));
    EXPECT_EQ(drive->calls["SignOut"], 3);
    // The refused save added no file; the drive holds the one from the first request.
    EXPECT_EQ(drive->files.size(), 1u);
    Leave();
}

TEST_F(CommunicationTest, TheBackKeyOnAQuestionAnswersNoAndTheBackButtonLeaves) {
    ASSERT_TRUE(SaveDataAccessor::create());
    Open();
    EXPECT_FALSE(Screen().CanOpenQuitDialog());
    for (const char* button : {"Cloud/Save", "Cloud/Load"}) {
        Tap(button);
        ASSERT_TRUE(game.StepUntil([&] {
            return ScreenStatus() == Step::CloudSaveCheckUpdate || ScreenStatus() == Step::CloudLoadCheckUpdate;
        }));
        EXPECT_FALSE(Screen().CanOpenQuitDialog());
        // A backup carries every save of the device, and bringing one back replaces them all: the question says so.
        game.Step(15);
        const std::string question = Words();
        for (const char* kept : {"adventure logs", "stopped journey", "save on the road", "settings"})
            EXPECT_THAT(question, testing::HasSubstr(kept)) << button;
        // Back stands for No: the screen returns to the menu, and the sign-in count below stays 0
        // because nothing is asked of the drive before a yes.
        game.Back();
        EXPECT_TRUE(Reach(Step::CloudMenuUpdate)) << button;
    }
    EXPECT_EQ(drive->calls["SignIn"], 0);
    Leave();
}

// The shade behind the window dims the title's sea wherever it is drawn: on a screen taller than the interface's 2:3
// band the sea fills the whole of it, and a shade drawn with the interface left a bright strip above.
TEST_F(CommunicationTest, TheShadeDimsTheWholeOfATallScreen) {
    // 720 by 1280 leaves 200 rows beyond the 1080 that a 2:3 band of that width takes.
    engine::Host::ResizeScreen(720, 1280);
    Open();
    const Link<engine::Object> shade = engine::scene::Find("Common/Shade");
    ASSERT_TRUE(shade && shade->activeInScene());
    int drawers = 0;
    for (const Link<engine::Camera>& camera : engine::scene::FindAll<engine::Camera>()) {
        // Only running cameras whose mask includes the shade's layer draw it; each must cover the
        // full viewport, given as fractions from 0 to 1.
        if (!camera->running() || !(camera->cullingMask & engine::MaskOf(shade->layer))) continue;
        ++drawers;
        EXPECT_EQ(camera->viewport, (Rect{0.0f, 0.0f, 1.0f, 1.0f})) << camera->object().name;
    }
    // Without a drawer the loop would have checked nothing and passed.
    EXPECT_GT(drawers, 0);
    Leave();
}

TEST_F(CommunicationTest, ARestoredSystemSaveTakesEffectAtOnce) {
    ASSERT_TRUE(SaveDataAccessor::create());
    // A reference to the live settings, not a copy: writes here go into the next Save.
    auto& options = kx_main::SystemSaveData().SoundOption;
    options.BgmSw = 1;
    options.BgmVol = 2;
    ASSERT_TRUE(kx_main::SystemSaveData().Save());
    Open();
    ASSERT_THAT(Request("Cloud/Save"), testing::HasSubstr("The backup is made"));
    const float backedUpVolume = snd_mngr::sndGetDefPortVol(SND_PORT::BGM);
    options.BgmVol = 5;
    ASSERT_TRUE(kx_main::SystemSaveData().Save());
    kx_sound::SoundPortVolUpdate();
    // The volume must have moved, or the comparison after the restore would hold without one.
    ASSERT_NE(snd_mngr::sndGetDefPortVol(SND_PORT::BGM), backedUpVolume);

    // The case does not call SoundPortVolUpdate again: the restore itself has to carry volume 2 to
    // the sound port.
    EXPECT_THAT(Request("Cloud/Load"), testing::HasSubstr("The backup is back"));
    EXPECT_EQ(kx_main::SystemSaveData().SoundOption.BgmVol, 2);
    EXPECT_EQ(snd_mngr::sndGetDefPortVol(SND_PORT::BGM), backedUpVolume);
    Leave();
}

/// The same screen on the drive of the services settings, against the loopback server, with bounds of a second.
class CommunicationOverHttpTest : public CommunicationTest {
protected:
    CommunicationOverHttpTest() {
        // The base constructor has just set the memory drive. Clearing it leaves the choice to
        // services.json, which is written before the screen is opened.
        CloudWrapper::SetDriveFactory({});
        game.WriteFile("System/services.json", server.Settings(1, 1, 1));
    }
    /// The seven files of a backup.
    static std::vector<std::optional<std::vector<std::uint8_t>>> Logs() {
        // A file that cannot be read is kept as an empty optional, so one that appears or vanishes
        // makes two lists differ as well.
        std::vector<std::optional<std::vector<std::uint8_t>>> files;
        for (int id = 0; id < 7; ++id)
            files.push_back(engine::files::Read(*CloudWrapper::Id2Name(CloudWrapper::eFileId{id})));
        return files;
    }
    /// As Request, with the request bounded by the clock rather than by frames.
    std::string RequestInTime(std::string_view button) {
        Tap(button);
        EXPECT_TRUE(game.StepUntil([&] {
            return ScreenStatus() == Step::CloudSaveCheckUpdate || ScreenStatus() == Step::CloudLoadCheckUpdate;
        }));
        Tap("Choice/Yes");
        const auto start = std::chrono::steady_clock::now();
        // The answers come in real time, so each frame sleeps 2 ms. At that pace 100000 frames
        // take at least 200 s, so the 20 s clock is the bound that counts; running into it also
        // ends the wait, and the status check below tells the two apart.
        EXPECT_TRUE(game.StepUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return ScreenStatus() == Step::ResultUpdate ||
                       std::chrono::steady_clock::now() - start > std::chrono::seconds(20);
            },
            100000));
        EXPECT_EQ(ScreenStatus(), Step::ResultUpdate) << "a request ends within its bounds";
        const std::string words = Words();
        Tap("Confirm/OK");
        EXPECT_TRUE(Reach(Step::CloudMenuUpdate));
        return words;
    }

    CloudDriveServer server;
};

TEST_F(CommunicationOverHttpTest, EachFaultOfTheDriveShowsTheFailureAndLeavesTheLogs) {
    ASSERT_TRUE(SaveDataAccessor::create());
    Open();
    ASSERT_THAT(RequestInTime("Cloud/Save"), testing::HasSubstr("The backup is made"));
    // The logs now differ from the backup's, so that a restore that went wrong would show.
    CKxSaveData log;
    log.Initialize();
    log.SaveMapNo = 8;
    ASSERT_TRUE(SaveDataAccessor::ForNormal::save(eSaveCommonProcess::Slot01, log, nullptr));
    const auto before = Logs();

    struct Case {
        const char* button;
        const char* fault;
        const char* path;  // the request that meets it
        const char* words;
    };
    constexpr const char* kNotMade = "The backup could not be made: no backup service answered";
    constexpr const char* kNotBack = "The backup could not be brought back";
    constexpr Case kCases[] = {
        {"Cloud/Save", "silent", "/files", kNotMade}, {"Cloud/Save", "slow", "/files", kNotMade},
        {"Cloud/Save", "cut", "/files", kNotMade},    {"Cloud/Save", "500", "/files", kNotMade},
        {"Cloud/Save", "refuse-token", "", kNotMade}, {"Cloud/Load", "silent", "/files/", kNotBack},
        {"Cloud/Load", "slow", "/files/", kNotBack},  {"Cloud/Load", "cut", "/files/", kNotBack},
        {"Cloud/Load", "500", "/files/", kNotBack},   {"Cloud/Load", "refuse-token", "", kNotBack},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.fault);
        // The server's log keeps growing, so the lines already there are skipped and the search
        // covers this request alone.
        const auto met = server.Log().size();
        server.Fault(c.fault, 0, c.path);
        EXPECT_THAT(RequestInTime(c.button), testing::HasSubstr(c.words));
        // The fault is lifted before the checks, so the next round and the restore at the end
        // start from a working server.
        server.Fault("none");
        const auto log = server.Log();
        // The token fault names no path, so its request is looked up as POST /token.
        const std::string target = std::string(c.path).empty() ? "POST /token" : std::string(c.path);
        EXPECT_TRUE(std::any_of(log.begin() + static_cast<std::ptrdiff_t>(met), log.end(),
                                [&](const std::string& line) { return line.find(target) != std::string::npos; }))
            << "the fault met its request";
        EXPECT_TRUE(Logs() == before);
        EXPECT_FALSE(Screen().cloudWrapper()->authenticated()) << "signed out, or never signed in";
    }
    // The uploads whose answers were lost reached the drive all the same, with these logs.
    EXPECT_THAT(RequestInTime("Cloud/Load"), testing::HasSubstr("The backup is back"));
    // Had the drive kept the very first backup, log 1 would lose its change here.
    EXPECT_TRUE(Logs() == before);
    Leave();
}

/// The present codes' branch, entered by the test with a plug-in in the process, logs 1 and 2 holding games.
class PresentCodeTest : public CommunicationTest {
protected:
    PresentCodeTest() {
        kx_main::SystemSaveData().Initialize();
        EXPECT_TRUE(SaveDataAccessor::create());
        for (const auto slot : {eSaveCommonProcess::Slot01, eSaveCommonProcess::Slot02}) {
            CKxSaveData log;
            log.Initialize();
            log.UserData.set_PlayerName(u"Corin");
            EXPECT_TRUE(SaveDataAccessor::ForNormal::save(slot, log, nullptr));
        }
        const std::string present = std::to_string(kItem);
        // The strings are the plug-in's answer for a code: the item and how many of it, 2 for the
        // first and 1 for the second.
        plugin->presents["ABCD000000000001"] = "{item:" + present + ",num:2}";
        plugin->presents["WXYZ000000000001"] = "{item:" + present + ",num:1}";
    }
    CommunicationWindow& Window() { return *TitleTest::Screen()->mCommunicationWindow; }
    CtrlCommunication& Controller() { return const_cast<CtrlCommunication&>(Screen()); }

    /// From the cloud menu into the codes' top menu, then to code entry.
    void EnterCode(const std::string& code) {
        // A case may enter several codes, so the wrapper is reused, while the plug-in is made anew
        // over the shared state and its call counts go on.
        auto campaign = Window().object().GetOrAdd<CCampaignWrapper>();
        campaign->SetPlugin(std::make_unique<FakeZOLTMarketEx>(plugin));
        auto input = std::make_unique<CodeInput>();
        input->SetInput(data);
        Controller().EnterPresentCodes(campaign, std::make_unique<CCampaignItem>(), std::move(input));
        ASSERT_TRUE(Reach(Step::TopUpdate));
        Window().PressCommonTopInput();
        ASSERT_TRUE(Reach(Step::InputCodeUpdate));
        data->set_text(code);
        Controller().SubmitCode();
    }
    /// The words of the result, after an OK that leads back to the cloud menu.
    std::string Result() {
        EXPECT_TRUE(Reach(Step::ResultUpdate));
        const std::string words = Words();
        Window().PressCommonOK();
        EXPECT_TRUE(Reach(Step::CloudMenuUpdate));
        return words;
    }
    /// Picks the log at that place of the choice and says yes.
    bool Give(int place) {
        // False means that the choice did not open or did not take the log. In the second case the
        // choice is still up, so another log can be tried.
        if (!Reach(Step::SelectDataUpdate)) return false;
        Window().WhenChangeSelectSaveSlot(0, 2, place, place);
        game.Step();
        Window().PressSelectDecide();
        // Five frames are enough for the question to come up, and keep a refused log from costing
        // the full 300.
        if (!Reach(Step::SelectDataCheckUpdate, 5)) return false;
        Window().PressCommonYes();
        return true;
    }
    int BagCount(int slot) {
        CKxSaveData log;
        // The log is loaded afresh, so the count is what was saved. Slots count from 0 while the
        // screen's words count from 1.
        EXPECT_TRUE(log.Load(eSaveCommonProcess{slot}));
        return log.UserData.CountNumItemNo(kBagHolder, kItem);
    }

    // The sample's first item.
    const int kItem = [] {
        // The search stops at 1000 even when no item exists, so the lambda ends.
        int item = 1;
        while (!itemdata::IsExistItem(item) && item < 1000) ++item;
        return item;
    }();

    std::shared_ptr<FakeCampaignState> plugin = std::make_shared<FakeCampaignState>();
    engine::Ref<AlphabetInputData> data = engine::MakeRef<AlphabetInputData>();
};

TEST_F(PresentCodeTest, ACodeIsCheckedOnceAndGivenToEachLogOnce) {
    Open();
    EnterCode("ABCD000000000001");
    // Place 1 is the second log: the words say adventure log 2 and slot 1 gets the 2 items, slot 0
    // none.
    ASSERT_TRUE(Give(1));
    EXPECT_THAT(Result(), testing::HasSubstr("adventure log 2"));
    EXPECT_EQ(BagCount(1), 2);
    EXPECT_EQ(BagCount(0), 0);
    CKxSaveData log2;
    ASSERT_TRUE(log2.Load(eSaveCommonProcess::Slot02));
    EXPECT_EQ(log2.UsedPresentCode.Code[0], 1);
    EXPECT_EQ(plugin->calls["StartAuthCode"], 1);

    // The code is known from its first entry, so it goes straight to the choice with no second
    // StartAuthCode. Log 2 refuses it, log 1 still takes it.
    EnterCode("ABCD000000000001");
    EXPECT_FALSE(Give(1)) << "log 2 has had it";
    EXPECT_EQ(plugin->calls["StartAuthCode"], 1) << "no server is asked again";
    ASSERT_TRUE(Give(0));
    EXPECT_THAT(Result(), testing::HasSubstr("adventure log 1"));
    EXPECT_EQ(BagCount(0), 2);

    // Once both logs have had it no choice opens; the result comes at once.
    EnterCode("ABCD000000000001");
    EXPECT_THAT(Result(), testing::HasSubstr("Every adventure log has had this"));
}

/// The codes' keyboard cannot be read: it is reported, and a code is still taken from the input and given.
TEST_F(PresentCodeTest, AKeyboardThatCannotBeReadLeavesTheCodesToTheirInput) {
    Open();
    const Link<AlphabetInputWindow> keys =
        engine::Object::Create("Keys", &TitleTest::Screen()->object())->Add<AlphabetInputWindow>();
    keys->windowPrefabFilename = "Title/NoSuchKeyboard";
    ASSERT_TRUE(keys->UpdateRealWindowPrefabFilename());
    Controller().SetAlphabetInputWindow(keys);
    EnterCode("ABCD000000000001");
    ASSERT_TRUE(Give(0));
    EXPECT_THAT(Result(), testing::HasSubstr("adventure log 1"));
    EXPECT_EQ(BagCount(0), 2);
    EXPECT_THAT(TakeErrorText(), testing::HasSubstr("NoSuchKeyboard"));
}

TEST_F(PresentCodeTest, AnotherCodeOfACampaignAndAServerErrorAreRefused) {
    Open();
    EnterCode("ABCD000000000001");
    ASSERT_TRUE(Give(0));
    Result();
    // Differs from the used code in its last character alone and is turned down without a server
    // call, so the count stays at 1.
    EnterCode("ABCD000000000002");
    ASSERT_TRUE(Reach(Step::RetryUpdate));
    EXPECT_THAT(Words(), testing::HasSubstr("Type it again?"));
    EXPECT_TRUE(Screen().CanOpenQuitDialog());
    Window().PressCommonNo();
    ASSERT_TRUE(Reach(Step::TopUpdate));
    EXPECT_EQ(plugin->calls["StartAuthCode"], 1);

    // The plug-in knows the next code, so the refusal can come from the error alone.
    plugin->error = 1;
    Window().PressCommonTopInput();
    ASSERT_TRUE(Reach(Step::InputCodeUpdate));
    data->set_text("WXYZ000000000001");
    Controller().SubmitCode();
    EXPECT_THAT(Result(), testing::HasSubstr("resting just now"));
    EXPECT_EQ(BagCount(1), 0);
    Leave();
}

TEST_F(PresentCodeTest, TheWindowKeepsTwentyCodesTenItemsAndTheLogsThatHoldGames) {
    Open();
    CommunicationWindow& window = Window();
    EXPECT_EQ(window.GetNumEnableSabeSlot(), 2);
    EXPECT_EQ(window.GetCurrentSaveSlot(), 0);
    window.WhenChangeSelectSaveSlot(0, 2, 1, 1);
    EXPECT_EQ(window.GetCurrentSaveSlot(), 1);
    window.WhenChangeSelectSaveSlot(0, 2, 0, 5);
    EXPECT_EQ(window.GetCurrentSaveSlot(), -1) << "a page past the logs";

    window.AddDispCode({"Spring", std::nullopt, "ABCD000000000001"});
    EXPECT_EQ(window.GetNumDispCode(), 0) << "an entry with a text missing";
    // One code more than the window keeps. The last digit repeats after ten, and entries with
    // equal codes are still counted one by one.
    for (int code = 0; code < 21; ++code)
        window.AddDispCode({"Spring", "A lantern", "ABCD00000000000" + std::to_string(code % 10)});
    EXPECT_EQ(window.GetNumDispCode(), CommunicationWindow::DISP_CODE_MAX);
    // Eleven entries of one item are not merged, so the count stops at the limit.
    for (int item = 0; item < 11; ++item) window.AddGetItem({kItem, 1});
    EXPECT_EQ(window.GetNumGetItem(), CommunicationWindow::GET_ITEM_MAX);
    window.SetContentsCodeDisplayWindow();
    window.SetItemListSelectDataWindow();
    Leave();
}

TEST_F(PresentCodeTest, TurningAPageOfTheLogChoiceShowsTheNextLogThatHoldsAGame) {
    Open();
    CommunicationWindow& window = Window();
    // A choice of three panels, as a window that carries the log choice holds it.
    const auto select = engine::Object::Create("SelectData", window.windowInstance.get());
    const auto tag = select->Add<PrefabChildTag>();
    const auto list = engine::Object::Create("List", select.get())->Add<UxCircularListManager>();
    for (int page = 0; page < 3; ++page) {
        const auto panel = engine::Object::Create(fmt::format("Page{}", page), &list->object())->Add<UxCircularPage>();
        panel->index = page;
        for (auto& slide : panel->tweenPageMove) slide = panel->object().Add<engine::TweenPosition>();
    }
    // The window finds its parts by index, so the list has to reach Child_SelectDataWindow before
    // that place can be filled.
    window.windowPrefabTag->prefabChildList.resize(CommunicationWindow::Child_SelectDataWindow + 1);
    window.windowPrefabTag->prefabChildList[CommunicationWindow::Child_SelectDataWindow] = tag;
    game.Step();

    window.Init();
    // Three panels were built, but the count follows the logs that hold games.
    EXPECT_EQ(list->totalPanelCount(), 2) << "a page for each of logs 1 and 2";
    EXPECT_EQ(window.GetCurrentSaveSlot(), 0);
    // The slot changes within the call; no frame is stepped between the move and the check.
    EXPECT_TRUE(list->MoveForward(false));
    EXPECT_EQ(window.GetCurrentSaveSlot(), 1);
    EXPECT_TRUE(list->MoveBack(false));
    EXPECT_EQ(window.GetCurrentSaveSlot(), 0);
    // Left on the second log so that the Init after it has something to reset.
    EXPECT_TRUE(list->MoveForward(false));
    window.Init();
    EXPECT_EQ(window.GetCurrentSaveSlot(), 0) << "each opening starts on the first log";
    EXPECT_EQ(list->currentPanelIndex(), 0);
    Leave();
}

TEST_F(PresentCodeTest, WithoutAPluginTheCampaignListFailsAsMemoryShortage) {
    CCampaignWrapper& client = *engine::Object::Create("Client")->Add<CCampaignWrapper>();
    client.Init();
    // A start that fails still counts as ended, so a caller that polls IsEndGetCampaignInfo does
    // not wait forever; it then finds no list and reads the error.
    EXPECT_FALSE(client.StartGetCampaignInfo());
    EXPECT_TRUE(client.IsEndGetCampaignInfo());
    EXPECT_FALSE(client.GetCampaignInfo());
    EXPECT_EQ(client.GetError(), Campaign_Error::CAMPAIGN_ERROR_MEMORY_SHORTAGE);
    EXPECT_STREQ(CampaignErrorName(client.GetError()), "CAMPAIGN_ERROR_MEMORY_SHORTAGE");
}

}  // namespace
}  // namespace kx::test
