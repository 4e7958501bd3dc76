/*
 * Follows a save from the request to the file and back, with the clock, the map, the script and
 * the party around it. SaveLog and AutoSave wrap StartSave for the two common kinds; a test then
 * loads the slot into `loaded` and compares it with the root or the scene. An auto save can bring
 * a companion file in ClearDataBackupSlot, and the two are valid only together. The later tests
 * cover place numbers and titles, and how changes made by events are collected, saved and put back
 * on a new map.
 */
#include <sys/resource.h>

#include <csignal>

#include "app/game_delta_frame.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/kx_battle.hpp"
#include "engine/host/files.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/map.hpp"
#include "field/map/map_parts.hpp"
#include "save/field_save_info.hpp"
#include "save/resume_extension_data.hpp"
#include "save/save_common_process.hpp"
#include "save/save_data_accessor.hpp"
#include "save/urge_saving.hpp"
#include "script/script_func.hpp"
#include "support/party_fixture.hpp"

namespace kx::test {
namespace {

using enum eSaveCommonProcess;
using SaveCommonProcess::StartSave;
using SaveDataAccessor::ForNormal::exist;

// The first -1 asks for no fixed place from the table and the last one for no event; the flags
// between them are reverse and create.
bool SaveLog(eSaveCommonProcess slot) { return StartSave(slot, -1, false, false, -1); }

bool AutoSave(int event = -1) { return StartSave(AutoSlot, eAutoSaveType::MapJump, -1, false, false, event, "d12"); }

class SaveProcess : public PartyTest {
protected:
    SaveProcess() {
        ScriptFunc::InitEvent(scene);
        kx_mapjump::SetMainMapNo(12);
    }

    kxCScene& scene = mloop::GetMainScene();
    CKxSaveData loaded;
};

TEST_F(SaveProcess, ANewGameIsFoundByAnotherProcess) {
    // Runs in a child process. _exit skips destructors and exit handlers, so the files stay as
    // StartSave left them, and the exit code carries its result.
    const auto startAndSave = [&] {
        savedata::SaveDataCtrl(root, SVCTRL_PRESET::BEGIN);
        _exit(StartSave(Slot01, -1, false, /*create=*/true, -1) ? 0 : 1);
    };
    ASSERT_EXIT(startAndSave(), testing::ExitedWithCode(0), "");

    // The child changed its own copy of memory, so the values below can only come from the file.
    ASSERT_TRUE(root.Load(Slot01));
    EXPECT_EQ(root.SaveMapNo, 8);
    EXPECT_EQ(root.GetShortFlag(10), 12);
    EXPECT_EQ(party.PartyBit, 3);
    EXPECT_EQ(party.Money(), 500);
    EXPECT_EQ(party.CountNumItemNo(kBagHolder, 343), 1);
    for (int cid = 0; cid < kCharaCount; ++cid)
        EXPECT_EQ(party.GetNowEquipNo(cid, EQUIP_ITEM_WEAPON), cid < 2 ? kSpear : 0);
}

TEST_F(SaveProcess, ALogGetsTheTimesAndTheClearMarkAndReplacesTheAutoSave) {
    // With this flag set, the auto save also writes the companion file.
    root.Scenario.SetBitFlag(711, true);
    ASSERT_TRUE(AutoSave());
    ASSERT_TRUE(exist(ClearDataBackupSlot));

    root.PlayTimeSec = 100;
    mloop::PlayTimeCount(true);
    while (mloop::GetPlayTimeSec() < 25) {
        test.Step();
        GameDeltaFrame::Step();
        mloop::VSyncCallBack();
    }
    root.Scenario.SetBitFlag(601, true);
    scene.NowTime = 18.5f;
    ASSERT_TRUE(SaveLog(Slot02));

    ASSERT_TRUE(loaded.Load(Slot02));
    // The 100 seconds in the root plus the 25 counted since. The sum goes into the file alone:
    // were it written back to the root, the next save would add the 25 again.
    EXPECT_EQ(loaded.PlayTimeSec, 125u);
    EXPECT_EQ(loaded.FileAttr, 1);
    EXPECT_EQ(loaded.EnvTime, 18.5f);
    EXPECT_EQ(loaded.SaveMapNo, 12);
    EXPECT_EQ(root.PlayTimeSec, 100u);
    EXPECT_FALSE(exist(AutoSlot) || exist(ClearDataBackupSlot));
}

TEST_F(SaveProcess, AnAutoSaveResumesWithItsEventAndNeedsItsCompanion) {
    root.Scenario.SetBitFlag(711, true);
    ASSERT_TRUE(AutoSave(100));
    ASSERT_TRUE(loaded.Load(AutoSlot));
    // 30000, plus 400 for the letter d, plus the number 12.
    EXPECT_EQ(loaded.SaveMapNo, 30412);
    EXPECT_EQ(loaded.SuspendData.Version, 20'140'128);
    EXPECT_EQ(loaded.SuspendData.ResumeEventNo(), 100);
    EXPECT_EQ(loaded.SuspendData.MapName, "d12");

    SaveDataAccessor::ForNormal::delete_(ClearDataBackupSlot);
    EXPECT_FALSE(loaded.Load(AutoSlot));
}

TEST_F(SaveProcess, AWriteThatFailsPartWayLosesNothingAndIsReported) {
    party.set_Money(1);
    ASSERT_TRUE(SaveLog(Slot01) && AutoSave());
    UrgeSaving::Init();
    UrgeSaving::Load();
    engine::clock::Advance(7199.0);
    EXPECT_FALSE(UrgeSaving::IsRender());
    // 7199 + 2 seconds pass the two hours after which the reminder shows.
    engine::clock::Advance(2.0);

    party.set_Money(2);
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    // Files may grow to 1000 bytes, so a save breaks off in the middle of writing. The hard limit
    // stays as it was, or the soft one could not be raised again.
    const rlimit nearlyFull = {1000, limit.rlim_max};
    // Passing the limit raises SIGXFSZ, which ends the process by default; ignored, it lets the
    // write return an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    const bool saved = SaveLog(Slot01);
    // Restored before the first check, so that a failing one does not leave the limit on the rest
    // of the run.
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(saved);
    EXPECT_TRUE(SaveCommonProcess::HasAnySaveError());
    for (const auto slot : {Slot01, AutoSlot}) EXPECT_TRUE(loaded.Load(slot) && loaded.UserData.Money() == 1);

    // A good auto save clears the error but not the reminder, which waits for a log.
    ASSERT_TRUE(AutoSave());
    EXPECT_FALSE(SaveCommonProcess::HasAnySaveError());
    EXPECT_TRUE(UrgeSaving::IsRender()) << "neither a failed save nor an auto save quiets the reminder";
    ASSERT_TRUE(SaveLog(Slot01));
    EXPECT_FALSE(UrgeSaving::IsRender());
}

TEST_F(SaveProcess, FixedPlacesAndTitlesComeFromTheirTables) {
    // MN announces one place: 9 stands before it and 4 comes after the place is filled, so only 3
    // can be saved at.
    test.WriteFile("map/autosave.cfg",
                   "M 9,1,\"early\",0,0,0,0;\nMN 1;\nM 3,1053,\"t01\",1,2,3,0.5;\nM 4,1,\"late\",0,0,0,0;\n");
    test.WriteFile("map/savename_1.cfg", "MN 1;\nM 1055,\"Wood\";\n");
    FieldSaveInfo::Load(BytePtr::New(1024));
    for (const int unlisted : {9, 4}) EXPECT_FALSE(StartSave(AutoSlot, unlisted, false, false, -1));

    ASSERT_TRUE(StartSave(AutoSlot, 3, /*reverse=*/true, false, -1) && loaded.Load(AutoSlot));
    EXPECT_EQ(loaded.SuspendData.CharacterPosition(), Vec3(1, 2, 3));
    // Reversing adds 3.14, about half a turn, to the angle in the table.
    EXPECT_EQ(loaded.SuspendData.CharacterRotationY(), 0.5f + 3.14f);
    EXPECT_FALSE(loaded.SuspendData.CameraFlag);
    // The place carries 1053 and the title 1055, so the number is converted on the way to the
    // title.
    EXPECT_EQ(FieldSaveInfo::GetSaveMapName(loaded.SaveMapNo), u"Wood");
    EXPECT_EQ(FieldSaveInfo::GetSaveMapName(7), u"no.7 NoName");
}

TEST(SavePlaceNumbers, AreMadeFromAnyName) {
    using namespace FieldSaveInfo;
    EXPECT_EQ(MakeSaveNameID_FromEncountNo(257), 10200);
    // Missing or unreadable digits count as 0: "dxx" and "d" both give 30400, and an empty name
    // gives the bare base 30000.
    for (const auto& [name, number] : {std::pair{"t01i03", 32001}, {"dxx", 30400}, {"d", 30400}, {"", 30000}}) {
        EXPECT_EQ(MakeSaveNameID_FromNormalMapName(name), number) << name;
    }
    for (const auto& [name, number] :
         {std::pair{"ship_land3", 40003}, {"ship_landb05", 42105}, {"ship_land_", 40000}, {"", 40000}}) {
        EXPECT_EQ(MakeSaveNameID_FromShipFunc(name), number) << name;
    }
}

TEST_F(SaveProcess, InsideAnInteriorTheOutsidePlaceComesFirst) {
    CSuspendData& snapshot = loaded.SuspendData;
    snapshot.Set("t01", FIELD_AREA::NONE, SnowLevel::SNOW_NOT, false, Vec3(1), 1.0f, 0, true, "t01i01", "", Vec3(2),
                 2.0f, {}, {});
    // The first position passed, Vec3(1), comes back as the interior one, and the second as the
    // character's own.
    EXPECT_EQ(snapshot.CharacterPosition(), Vec3(2));
    EXPECT_EQ(snapshot.CharacterRotationY(), 2.0f);
    EXPECT_EQ(snapshot.InteriorCharacterPosition(), Vec3(1));
}

TEST_F(SaveProcess, WhatEventsChangedComesBackOnAFreshMap) {
    using namespace ResumeExtensionData;
    // Each call makes new objects with the same names, so a saved change can find its target only
    // by name.
    const auto buildMap = [&] {
        InitResumeData();
        const auto map = MakeRef<CMap>();
        const auto gate = map->PtsList[0].emplace_back(MakeRef<CMapParts>());
        gate->name = "gate";
        map->FuncPointMngr.Add(FP_TYPE::FIRE)->name = "torch";
        scene.InitObject();
        scene.AssignMap(0, map);
        scene.SetStatus(SCNID::MAP, 0, SCN_ST::DRAW_OK);
        return std::pair(gate, map->FuncPointMngr.Search("torch"));
    };
    const auto [gate, torch] = buildMap();
    SetEoh(3, -1, "gate", "");
    SetEohPos(3, Vec3(1));
    // No part was registered under 32, so this adds no entry and the saved list has size 1.
    SetEohPos(32, Vec3(1));
    gate->SetPosition(Vec3(5));  // what stands on the map at the save counts
    SetFuncPointShow(-1, "", "torch", false, false);
    torch->on_flg = true;
    SetDestroyTaru("pot");
    ScriptFunc::ENCOUNT_FLAG(false);
    kx_battle::EncountMonsters().NextEncountDistance = 40.0f;
    ASSERT_TRUE(AutoSave() && loaded.Load(AutoSlot));
    EXPECT_EQ(loaded.SuspendData.ResumeMapObj->size(), 1u);

    // Forgets the collected changes; a save made now has none to store.
    InitAdventure();
    SetSaveData(root.SuspendData);
    EXPECT_FALSE(root.SuspendData.IsEnableResumeEncountFlag() || root.SuspendData.ResumeMapObj);

    const auto [freshGate, freshTorch] = buildMap();
    // The new map and scene are set to the opposite of what was saved, so the checks below pass
    // only if Resume did the work.
    freshTorch->on_flg = false;
    scene.SetEncountFlag(true);
    kx_battle::EncountMonsters().NextEncountDistance = 0.0f;
    Resume(loaded.SuspendData);
    EXPECT_EQ(freshGate->GetPosition(), Vec3(5));
    EXPECT_TRUE(freshTorch->on_flg);
    EXPECT_FALSE(scene.GetEncountFlag());
    EXPECT_EQ(kx_battle::EncountMonsters().NextEncountDistance, 40.0f);
    EXPECT_TRUE(IsResumeDestroyTaru(loaded.SuspendData, "pot"));
    SetSaveData(root.SuspendData);
    EXPECT_TRUE(root.SuspendData.ResumeMapObj) << "a further save keeps the change";
}

TEST_F(SaveProcess, SuspendingDependsOnTheMapAndTheStory) {
    const auto allowedOn = [](const char* map) {
        kx_mapjump::set_NowMapName(map);
        return SaveCommonProcess::IsThisPlaceCanSuspendSave();
    };
    EXPECT_FALSE(allowedOn("m01"));
    EXPECT_FALSE(allowedOn("s22")) << "only where there are encounters";
    EXPECT_TRUE(allowedOn("d12"));
    // The switch outranks the map: d12 was allowed just before.
    SaveCommonProcess::EnableSuspendSave(false);
    EXPECT_FALSE(allowedOn("d12"));
}

}  // namespace
}  // namespace kx::test
