/*
 * Runs the title as three routines: one builds the scene, one is run for each pass, one takes
 * everything down. Set-up lays out the memory first, because sound, villagers, tables, menus and
 * the music stream all draw on the fix stack or the read buffer made there. The pass routine steps
 * TitleMode, which lives in a shared state since each pass starts the routine afresh. The title
 * screen leaves the player's choice in the GUI manager's ReturnCord; the loop turns it into a
 * hand-over record for the field game and yields 1.
 */
#include "title/kx_title.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/init_loop_arg.hpp"
#include "app/loading_icon.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "app/stage_main.hpp"
#include "effect/image_effect_manager.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/c_runtime.hpp"
#include "port/file.hpp"
#include "port/file_cache.hpp"
#include "port/file_request.hpp"
#include "port/mg_memory.hpp"
#include "port/mglib.hpp"
#include "port/pack_file.hpp"
#include "save/kx_save_data.hpp"
#include "save/save_common_process.hpp"
#include "script/script_func.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/stream/snd_strm.hpp"
#include "sound/stream/strm_manager.hpp"
#include "text/lang/lang_func.hpp"
#include "text/legacy/kx_mes.hpp"
#include "text/message_resources.hpp"
#include "title/title_gui_manager.hpp"
#include "title/title_ui.hpp"
#include "ui/framework/ux_resident_resource.hpp"

namespace kx::kx_title {
namespace {

// Outlasts a single visit to the title, so set-up has to renew what it holds: MakeMemory replaces
// the work stack and LoadMenuMessages empties the words.
struct State {
    TITLE_MODE TitleMode = TITLE_MODE::None;
    // The work stack, whose heap each pass clears, and the slot that the scene's fix stack takes.
    std::array<mgCStack, 2> stacks;
    // The pause menu's words, kept for the title's lifetime.
    ByteArray menuMessages;
};

State& state() { return engine::Immortal<State>(); }

kxCScene& TitleScene() { return mloop::GetMainScene(); }

/// For screens that cannot be read, which their loader has reported: there is no title to wait for, and the
/// application quits as it does from the title. The loop then stays in MAIN until the process ends.
void QuitUnshown() {
    // KxTitleInit switched the icon on, and the pass that would switch it off is never reached on
    // this path.
    LoadingIcon::IsDisp = false;
    // MAIN acts only on CREATE and LOAD, so QUIT keeps it from starting a game while the
    // application shuts down.
    if (TitleGUIManager::Instance) TitleGUIManager::Instance->ReturnCord = eTitleUIReturnCord::QUIT;
    App::Quit();
    state().TitleMode = TITLE_MODE::MAIN;
}

constexpr int kSceneFadeFrames = 10;
// The music stream's buffer: two units of the stack, announced as 16 bytes, and when it reads ahead.
constexpr int kMusicStreamUnits = 2, kMusicStreamSize = 16;
constexpr float kMusicReadTiming = 0.8f;
// Units of 16 bytes: the work stack, the read stack, the fix stack and what the fix stack keeps back.
constexpr int kWorkStackUnits = 20'000;
// At 16 bytes a unit this is 3,198,976 bytes, against 320,000 for the work stack.
constexpr int kReadStackUnits = 199'936;
// 65,536 units are 1,048,576 bytes. The reserve below takes 23,680 of them, which leaves 41,856
// units for sound, villagers, tables, menus, the stream buffer and the alignment between them.
constexpr int kFixStackId = 1, kFixStackUnits = 65'536;
constexpr int kFixReserveUnits = 23'680;
/// The texture blocks that the title clears: all that the game has.
constexpr int kTextureBlocks = 297;
// The command engine's texture block, texture count and message block.
constexpr int kMenuTextureBlock = 225, kMenuTextures = 12, kMenuMessageBlock = 211;
constexpr std::string_view kMenuPack = "menu/cmd4.pac";
constexpr int kFieldLoadMode = 1;
constexpr float kExitMusicFadeSeconds = 1.2f;
// Colours in the game's light scale, where 128 is full.
const Color kBackground(0.0f, 0.0f, 0.0f, kFullIntensity);
// 80 of 128 is 62.5 percent of full light.
constexpr float kKeyLightGrey = 80.0f;

// Only light 0 gives any light. The other three and the ambient are set to black explicitly, so
// that nothing set before the title goes on shining.
void SetTitleLights() {
    mglib::mgSetBackGround(kBackground);
    const Color none(0.0f, 0.0f, 0.0f, 0.0f);
    mglib::mgSetLight(0, {1.0f, 0.0f, 0.0f}, Color(kKeyLightGrey, kKeyLightGrey, kKeyLightGrey, kFullIntensity));
    mglib::mgSetLight(1, {1.0f, 0.0f, 0.0f}, none);
    mglib::mgSetLight(2, {1.0f, 0.0f, 0.0f}, none);
    mglib::mgSetLight(3, {0.0f, 0.0f, 0.0f}, none);
    mglib::mgSetAmbient(Color(0.0f, 0.0f, 0.0f, kFullIntensity));
}

// MAIN is made both the active and the before camera, and it is assigned first so that both
// settings refer to a camera that exists.
void SetTitleCameras(kxCScene& scene) {
    const auto main = MakeRef<CCameraControl>();
    scene.AssignCamera(CameraID::MAIN, main);
    scene.SetActiveCamera(CameraID::MAIN);
    scene.SetBeforeCamera(CameraID::MAIN);
    main->ControlOn();
    const auto event = MakeRef<CCameraControl>();
    scene.AssignCamera(CameraID::EVENT, event);
    event->ControlOn();
}

/// The work stack from the main stack, all the rest of it to the scene, and the scene's read and fix stacks.
void MakeMemory(kxCScene& scene) {
    // The order matters: the work stack is cut out first, because the scene then takes all that
    // remains.
    mgCMemory& main = mloop::GetMainStack();
    mgCStack& work = state().stacks[0];
    work = mgCStack();
    work.SetName("workstack");
    work.stSetBuffer(main.stAlloc64(kWorkStackUnits), kWorkStackUnits);
    // Aligned before the remainder is measured, so that the padding is not counted in the size
    // given to the scene.
    main.stAlign64();
    const int rest = main.stGetRemain();
    scene.SetMainStackBuff(main.stAlloc(rest), rest);
    // The read stack gets an allocation of its own and takes nothing from the main stack. The size
    // is converted for the allocation, while the scene is told the count in units.
    scene.SetReadStack(BytePtr::New(mg_memory::GetConvertSize(kReadStackUnits)), kReadStackUnits);
    scene.SetWorkMemory(&work);
    scene.InitDrawSubFunc();
    scene.SetFixStack(kFixStackId, kFixStackUnits);
    scene.GetStack(kFixStackId)->stClear();
    scene.MainScnStackID = scene.GetChildStack("scn_main");
}

/// The pause menu's words, which the title keeps though it shows none of them.
void LoadMenuMessages(const BytePtr& readBuffer) {
    // The pack is read into the scene's shared read buffer, which later reads may overwrite. That
    // is why the entry found in it is copied out and not just pointed to.
    FileBytePtr pack(readBuffer);
    int size = 0;
    ByteArray& kept = state().menuMessages;
    // Emptied before the read, so that a failure leaves no words from an earlier visit, perhaps in
    // another language.
    kept.clear();
    if (!lang_func::LoadFile2_Lang(kMenuPack, pack)) {
        // Reported but not fatal: set-up goes on with no words kept.
        engine::ReportError(lang_func::ConvertLanguageFilePath(kMenuPack), "the menus' words are missing");
        return;
    }
    const FileBytePtr entry = file::GetPackFile(pack, "allmenu9.mes", size);
    if (entry && size > 0) {
        const auto bytes = entry.SpanUpTo(size);
        kept.assign(bytes.begin(), bytes.end());
    }
    // Covers both an entry that is not in the pack and one of size zero.
    if (kept.empty()) engine::ReportError(pack.filepath, "the pack has no allmenu9.mes");
}

// The map is given by number and by name, both from kNewGameMap. The two function bits are added
// to whatever Initialize has set.
InitLoopArg NewGameArg() {
    InitLoopArg arg;
    arg.Initialize();
    arg.MapNo = kx_mapinfo::SearchMapNo(kNewGameMap);
    arg.MapName = std::string(kNewGameMap);
    arg.EventNo = kNewGameEvent;
    arg.FuncBit |= InitLoopArg::kFuncCancelMusic | InitLoopArg::kFuncNoRecallMarks;
    arg.EnvTime = kNewGameHour;
    return arg;
}

// All three conditions must hold. A log with map number 8 that carries a suspended game is still
// resumed, not started anew.
bool IsUnsavedNewLog(const CKxSaveData& data) {
    return data.SaveMapNo == kNewLogSaveMapNo && !data.SuspendData.MapName && !data.SuspendData.SuspendFlag;
}

}  // namespace

TITLE_MODE GetTitleMode() { return state().TitleMode; }

void title_init_rand() {
    // Goes through an unsigned type to keep exactly the low 32 bits: 0x100000005 ticks give the
    // seed 5. The seed may come out negative, and the range repeats after about 429 seconds.
    Utility::SetRandomSeed(static_cast<int>(static_cast<std::uint32_t>(engine::clock::NowTicks())));
}

// Builds a resume when the save data is suspended and a continue otherwise. A continue carries
// only map, event and time; a resume adds position, facing, music, ride, snow and, where there is
// one, the interior.
InitLoopArg MakeLoadArg() {
    const CKxSaveData& data = kx_main::SaveData();
    const CSuspendData& suspend = data.SuspendData;
    InitLoopArg arg;
    arg.Initialize();
    arg.EventNo = kContinueEvent;
    arg.EnvTime = data.EnvTime;
    arg.McLoad = true;
    std::optional<std::string> mapName;
    if (suspend.SuspendFlag) {
        mapName = suspend.MapName;
        arg.EventNo = kResumeEvent;
        // A suspended game without a map name gets -1 here, and the check at the end then puts the
        // fallback map in its place.
        arg.MapNo = mapName ? kx_mapinfo::SearchMapNo(*mapName) : -1;
        arg.AreaType = suspend.AreaType;
        arg.MapSnowLevel = suspend.MapSnowLevel;
        arg.RideCreature = suspend.GrimClaw;
        arg.Position = suspend.CharacterPosition();
        arg.RotationY = suspend.CharacterRotationY();
        arg.BgmNo = suspend.BgmNo;
        arg.BgmPlay = suspend.BgmPlay;
        arg.ResumeFlag = true;
        // Must follow the default of kResumeEvent, which it replaces when the suspended game names
        // an event of its own.
        if (suspend.ResumeEventUse) arg.EventNo = suspend.ResumeEventNo();
        if (kx_mapinfo::IsCheckFieldShip(arg.MapNo)) arg.FieldShip = true;
        // The interior fields are filled only with their flag, so a reader must check InteriorFlag
        // before using them.
        if (suspend.IsInteriorData()) {
            arg.InteriorFlag = true;
            arg.InteriorNowMapName = suspend.InteriorNowMapName;
            arg.InteriorPrevMapName = suspend.InteriorPrevMapName;
            arg.InteriorPosition = suspend.InteriorCharacterPosition();
            arg.InteriorRotationY = suspend.InteriorCharacterRotationY;
            arg.InteriorCameraPos = suspend.InteriorCameraPos();
            arg.InteriorCameraRef = suspend.InteriorCameraRef();
        }
    } else {
        // A continue stores only the number, so the name is looked up from it; a resume goes the
        // other way, from name to number.
        mapName = kx_mapinfo::GetMapName(data.SaveMapNo);
        arg.MapNo = data.SaveMapNo;
    }
    // A map that the table does not know starts on the fallback map, as a missing one does.
    if (!mapName || mapName->empty() || kx_mapinfo::SearchMapNo(*mapName) < 0) {
        // Only the map is replaced. A continue with an unknown map number starts on m01, still
        // with event 101 and the saved time.
        arg.MapNo = kx_mapinfo::SearchMapNo(kFallbackMap);
        mapName = std::string(kFallbackMap);
    }
    arg.MapName = mapName;
    return arg;
}

// Runs over many frames, as it waits for the scene refresh, the resident UI and the title's GUI
// scene. The argument is not used.
engine::Routine KxTitleInit(InitLoopArg /*arg*/) {
    if (App::cameraManager) App::cameraManager->Init(true);
    LoadingIcon::IsDisp = true;
    SaveCommonProcess::Initialize();

    co_yield mloop::SceneRefresh("KXTitle");
    co_yield App::LoadResidentUI();
    App::LoadGUIScene(App::GUIScene::Title);
    while (!App::isLoadedGUI() && !App::isFailedGUI()) co_yield engine::nextFrame;
    // Without the title's screens, or the resident ones that they stand on, the title cannot be shown.
    const bool unshown = !UxResidentResource::IsLoaded || !App::isLoadedGUI();

    // The set-up goes on even when the title cannot be shown, so that the loop and the exit find
    // the scene and the streams they work on.
    App::stageMain().Init();
    kxCScene& scene = TitleScene();
    scene.InitScene();
    file::SetCurrentDir();

    mglib::mgGetDrawManager().SetFrameRate60(App::FrameRate60);
    mglib::mgSetBackGround(kBackground);
    mgCTextureManager& textures = mglib::mgGetTextureManager();
    textures.Reset();
    // Covers blocks 0 to 296.
    for (int block = 0; block < kTextureBlocks; ++block) textures.DeleteBlock(block);
    scene.InitCharaBlurInit(0);

    file::InitFileCache(BytePtr::Null, 0, -1);
    kx_fieldmap::InitCacheFileFieldFile();
    kx_mapjump::InitMapScriptPath();
    kx_mapjump::InitInterior();
    kx_fieldmap::InitFieldLoad(kFieldLoadMode);
    kx_mes::InitMessageClip();
    kx_sound::InitSoundTranslateThread();

    // Has to come before the next two lines, which fetch the fix stack and the read buffer that it
    // sets up.
    MakeMemory(scene);
    mgCStack& fixed = *scene.GetStack(kFixStackId);
    const BytePtr readBuffer = scene.GetReadBufferEasy();

    scene.InitSndMemory(&fixed);
    scene.InitSnd(0);
    kx_sound::LoadSndFileInfo();

    npcload::AssignVillagerStack(scene, fixed);
    npcload::InitVillagerSceneData(scene);

    // The tables that the logs show: map names, save places, the party's growth.
    kx_main::LoadBaseDataFile2(scene, readBuffer, fixed, BASEDATA::TITLE);
    LoadMenuMessages(readBuffer);
    SetTitleCameras(scene);

    fixed.stAlign64();
    kx_menu::GetCmdArgInfo().Initialize();
    kx_menu::KXCommandLoad(&fixed, kMenuTextureBlock, kMenuTextures, kMenuMessageBlock);
    fixed.stAlign64();

    // The stream is created on its buffer before slot 0 of the manager is tied to the scene's
    // stream 0; the read timing then applies to that slot.
    CStrmManager& streams = mloop::GetStrmManager();
    streams.Initialize();
    scene.InitStreamBGM(fixed.stAlloc64(kMusicStreamUnits), kMusicStreamSize);
    scene.CreateStreamBGM();
    streams.AssignStrmDat(0, scene.GetSceneStreamInfo(0));
    streams.SetReadTiming(0, kMusicReadTiming);

    // The address is dropped on purpose: the call only moves the top of the stack, so the reserve
    // counts as taken.
    fixed.stAlloc(kFixReserveUnits);
    fixed.stAlign64();
    // Opened, not started: the opening starts it.
    scene.OpenStreamBGM(TITLE_OPNENING_BGM, false);

    ScriptFunc::InitEvent(scene);
    ScriptFunc::EdEventInit();
    ScriptFunc::EdEventMapInit();
    file::SetCurrentDir();

    state().TitleMode = TITLE_MODE::INIT;
    // Must follow the line above, which would otherwise put INIT over the MAIN that QuitUnshown
    // sets and start the loading again.
    if (unshown) QuitUnshown();
    kx_main::SaveData().UserData.InitJoinParyChara(CUserData::PTLINE_INIT);

    SetTitleLights();
    scene.FadeIn(kSceneFadeFrames);
    kx_sound::SoundPortVolUpdate();
    mloop::LoadWordArticlePack(nullptr, {});
}

// One run is one pass: it yields 0 to stay in the title and 1 once the next loop has been named.
engine::Routine KxTitleLoop() {
    kxCScene& scene = TitleScene();
    // Whatever is put on the work stack's heap lasts for one pass at most.
    if (const Link<mgCMemory> work = scene.GetWorkMemory()) work->ClearHeapMem();
    kx_mes::StepMessageClip();
    int endCode = 0;
    const auto manager = TitleGUIManager::Instance;
    switch (state().TitleMode) {
        case TITLE_MODE::INIT:
            if (!manager) break;
            // Called again on each INIT pass until loading has ended or failed, so it has to bear
            // repeated calls.
            manager->LoadTitlePrefab();
            if (manager->IsTitlePrefabLoadFailed()) {
                QuitUnshown();
            } else if (manager->IsTitlePrefabLoadEnd()) {
                LoadingIcon::IsDisp = false;
                // Play time stands at zero and does not count while the title is up; MAIN starts
                // it when the screen has ended.
                mloop::InitPlayTime();
                mloop::PlayTimeCount(false);
                manager->OpenTitle();
                state().TitleMode = TITLE_MODE::INIT_WAIT;
            }
            break;
        // MAIN takes a missing screen for a finished one, so the mode may change only after the
        // screen has been seen to exist.
        case TITLE_MODE::INIT_WAIT:
            if (StateFlowBaseTemplate<iTitleUI, eTitleUIStatus>::Get()) state().TitleMode = TITLE_MODE::MAIN;
            break;
        case TITLE_MODE::MAIN:
            if (StateFlowBaseTemplate<iTitleUI, eTitleUIStatus>::Get()) break;
            // Seeded after the screen has ended, so the seed depends on how long the player spent
            // there.
            title_init_rand();
            mloop::InitPlayTime();
            mloop::PlayTimeCount(true);
            if (!manager) break;
            if (manager->ReturnCord == eTitleUIReturnCord::CREATE) {
                state().TitleMode = TITLE_MODE::CREATE;
            } else if (manager->ReturnCord == eTitleUIReturnCord::LOAD) {
                // A log made on the title and never saved in the field has no place to continue
                // from, so loading it starts a new game.
                state().TitleMode = IsUnsavedNewLog(kx_main::SaveData()) ? TITLE_MODE::CREATE : TITLE_MODE::LOAD;
            }
            break;
        // Reached one pass after the choice, as LOAD is. The pending music load is cancelled on
        // this path only.
        case TITLE_MODE::CREATE:
            scene.BgmLoadCancel();
            mloop::NextLoop(KXLOOP::MAIN, NewGameArg());
            endCode = 1;
            break;
        case TITLE_MODE::LOAD:
            mloop::NextLoop(KXLOOP::MAIN, MakeLoadArg());
            endCode = 1;
            break;
        default: break;
    }
    // The fade and the streams advance on every pass in every mode, the last one included. The
    // fade is drawn before it is stepped, so its first value is shown too.
    scene.FadeDraw();
    scene.FadeStep();
    mloop::GetStrmManager().Step();
    scene.StepStreamBGM();
    co_yield endCode;
}

// Stops a background read first, before the sound, the screens and the stage that it might serve
// are taken down.
engine::Routine KxTitleExit() {
    kxCScene& scene = TitleScene();
    if (file::ReadBGSync()) file::BreakReadBG();
    snd_strm::VolFadeOut(scene, kExitMusicFadeSeconds);
    mloop::GetStrmManager().Finish();
    kx_sound::DeleteLoadSoundThread();
    snd_mngr::sndSeAllStop(static_cast<SND_PORT>(-100));
    scene.StopBGM(0);
    scene.InitBGM();
    // The title's prefab is released while its manager still exists, ahead of DestroyGUI.
    if (TitleGUIManager::Instance) TitleGUIManager::Instance->UnloadTitlePrefab();
    App::DestroyGUI();
    // Waits for the stage to finish its exit before the image effects are released.
    co_yield App::stageMain().Exit();
    if (const auto effects = ImageEffectManager::GetInstance()) effects->Release();
}

}  // namespace kx::kx_title
