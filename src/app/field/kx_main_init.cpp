// Starting and leaving the field game.
#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/field/kx_draw.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/kx_main_state.hpp"
#include "app/field/kx_main_weather.hpp"
#include "app/game_delta_frame.hpp"
#include "app/input/game_pad.hpp"
#include "app/input/touch_game_utility.hpp"
#include "app/mloop.hpp"
#include "app/mloop_sub.hpp"
#include "app/scene/kx_scene.hpp"
#include "app/stage_main.hpp"
#include "battle/core/place_mons.hpp"
#include "chara/character2.hpp"
#include "effect/effect_mngr.hpp"
#include "effect/image_effect_manager.hpp"
#include "effect/scrn_effect.hpp"
#include "engine/render/shader.hpp"
#include "event/kx_evboot.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/follow_camera.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/partytalk.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/chara/villager/npc_party_task.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/chara/worldview_2.hpp"
#include "field/map/kx_main_mapjump.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/world/block_grid.hpp"
#include "field/map/world/field_sub.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/map/x05map.hpp"
#include "field/object/collision/move.hpp"
#include "mapscreen/guide/guidmap.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/conversion.hpp"
#include "port/file.hpp"
#include "port/file_cache.hpp"
#include "port/file_request.hpp"
#include "port/mglib.hpp"
#include "save/resume_extension_data.hpp"
#include "save/user_param.hpp"
#include "script/event_script.hpp"
#include "script/script_func.hpp"
#include "sound/front/drama_message_manager.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/front/user_conf.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/stream/strm_manager.hpp"
#include "sound/stream/strm_obj.hpp"
#include "text/lang/lang_func.hpp"
#include "text/legacy/kx_mes.hpp"
#include "text/message.hpp"
#include "text/message_resources.hpp"
#include "text/table/message_manager.hpp"
#include "text/table/sysmes.hpp"
#include "ui/framework/startup_ux.hpp"
#include "ui/message/message_window_manager.hpp"
#include "ui/message/null_message_control.hpp"

namespace kx::kx_main {
namespace {

// Sizes are in stack units of 16 bytes, as the drama buffer below shows: 92,160 bytes are 5,760
// units. The work stack of 20,000 units thus takes 320,000 bytes.
constexpr int kWorkUnits = 20'000;
constexpr int kEffectUnits = 9'000;
constexpr int kSndTempUnits = 320;
constexpr int kEffManBuildUnits = 1'000;
constexpr int kEffManInstUnits = 10'000;
constexpr int kReadStackUnits = 200'000;
constexpr int kFixStackUnits = 63'936;
constexpr int kFixStackId = 1;
// Lies above the main characters' slots 0 to 19, so the mark and MakeMainCharacters do not
// collide.
constexpr int kSurpriseMarkSlot = 56;
constexpr std::string_view kFieldMessages = "event/fconv.bin";
constexpr int kMainCharaSlots = 20;
constexpr int START_EVENT = 100;
// On a resumed game this number is run at once instead of being queued; see StartFirstEvent.
constexpr int MAP_INIT_EVENT = 99;
constexpr int kFieldMapNo = 27;
constexpr int kMessageSlots = 9;

// Texture blocks.
constexpr int TEXB_MESSAGE = 208, TEXB_MENU = 196, TEXB_WORK = 210, TEXB_SHADOW = 213, TEXB_SHADOW_MAP = 214;
constexpr int TEXB_SPRITE_S = 215, TEXB_TREE = 222, TEXB_GRASS = 223, TEXB_TEST4 = 225, TEXB_GLARE = 227;
// The effect manager owns 64 blocks from 274, that is 274 to 337. A new block must stay out of
// that range.
constexpr int TEXB_CHR_BLUR = 228, TEXB_CHR_EFF = 263, TEXB_EFFMAN_TOP = 274, TEXB_EFFMAN_NUM = 64;
constexpr int TEXB_FIRE = 372, TEXB_SKY = 373;

constexpr std::array kBaseEffectScripts = {"たる煙", "たいまつ炎"};
constexpr std::array kCachedBattleFiles = {"chara/btleff2.chr", "effect/eff_spellmirr.chr", "effect/ts_btstatus.chr",
                                           "effect/magic_enemy.chr", "chara/bt_com.chr"};

// Gives up one frame at a time while background reads are pending. With none pending it returns
// without losing a frame.
engine::Routine WaitReadBG() {
    while (file::ReadBGSync()) co_yield engine::nextFrame;
}

/// The field's UI, or none when its scene cannot be loaded.
engine::Routine LoadFieldUI() {
    // The wait below ends on success or on failure; without the second test a scene that fails to
    // load would hold the start-up forever.
    App::LoadGUIScene(App::GUIScene::Field);
    while (!App::isLoadedGUI() && !App::isFailedGUI()) co_yield engine::nextFrame;
}

// Cuts three stacks from the main stack. It has to run before GiveSceneMemory, which takes all
// that is left. The effect and sndtemp stacks of the same table are cut later, from the scene's
// fixed stack.
void MakeStacks(kxCScene& scene) {
    State& s = state();
    mgCMemory& main = mloop::GetMainStack();
    auto make = [&](int id, std::string_view name, BytePtr area, int units) {
        mgCStack& stack = s.KxMainStackTbl[id];
        // The table outlives a stay in the field, so an entry may hold a stack from the last one;
        // it is replaced before it gets its new buffer.
        stack = mgCStack();
        stack.SetName(name);
        stack.stSetBuffer(std::move(area), units);
    };
    make(KXMAIN_STK_WORK, "wkstk", main.stAlloc64(kWorkUnits), kWorkUnits);
    make(KXMAIN_STK_EFFMAN_BUILD, "effman_build", main.stAlloc(kEffManBuildUnits), kEffManBuildUnits);
    make(KXMAIN_STK_EFFMAN_INST, "effman_inst", main.stAlloc(kEffManInstUnits), kEffManInstUnits);
    s.stacksMade = true;
    // The manager is given pointers into the state's table, so both stacks need their buffers by
    // now and must stay in place until kxMainExit deletes the manager.
    mloop::GetEffectManager().Create({.build_mem = &s.KxMainStackTbl[KXMAIN_STK_EFFMAN_BUILD],
                                      .inst_mem = &s.KxMainStackTbl[KXMAIN_STK_EFFMAN_INST],
                                      .use_texb_top = TEXB_EFFMAN_TOP,
                                      .use_texb_num = TEXB_EFFMAN_NUM});
    (void)scene;
}

// The rest of the main stack becomes the scene's. The read stack keeps a buffer of its own, so that its 200,000 units
// never overlap what lies below it.
void GiveSceneMemory(kxCScene& scene) {
    mgCMemory& main = mloop::GetMainStack();
    // Aligned before the remainder is measured, so that the size asked for below is what is really
    // left. After this function the main stack has nothing more to give.
    main.stAlign64();
    const int rest = main.stGetRemain();
    scene.SetMainStackBuff(main.stAlloc(rest), rest);
    // The size is converted from units, since BytePtr::New allocates apart from the main stack.
    scene.SetReadStack(BytePtr::New(mg_memory::GetConvertSize(kReadStackUnits)), kReadStackUnits);
    scene.SetWorkMemory(&state().KxMainStackTbl[KXMAIN_STK_WORK]);
}

// Fills the five camera ids that later code looks up. MAIN comes first because EVENT copies some
// of its values.
void MakeCameras(kxCScene& scene) {
    const auto main = MakeRef<CCameraControl>();
    main->ControlOn();
    CameraParam& p = main->GetParam();
    p.min_dist = 120.0f, p.max_dist = 150.0f, p.mndst_h = 13.24f, p.mxdst_h = 13.24f, p.height_offset = 50.0f;
    p.max_height = 80.0f, p.min_height = -15.0f, p.max_def_height = 80.0f, p.min_def_height = -15.0f;
    p.grd_height = 25.0f;
    main->SetFov(65.0f);
    main->FixParam();
    main->ResetControlHeight();
    // Taken after FixParam and ResetControlHeight; p refers to the camera's own parameters, so the
    // stored default includes whatever those two calls changed.
    state().default_cam_param = p;
    scene.AssignCamera(CameraID::MAIN, main);

    const auto event = MakeRef<CCameraControl>();
    event->ControlOn();
    CameraParam& e = event->GetParam();
    // The event camera shares the main camera's height offsets but comes closer, 60 to 130 against
    // 120 to 150, with a field of view of 40 instead of 65.
    e.min_dist = 60.0f, e.max_dist = 130.0f, e.mndst_h = p.mndst_h, e.mxdst_h = p.mxdst_h;
    e.height_offset = p.height_offset, e.grd_height = 25.0f, e.max_height = 60.0f, e.min_height = -15.0f;
    event->SetSpeed(4.0f, 1.0f);
    event->SetFov(40.0f);
    event->FixParam();
    scene.AssignCamera(CameraID::EVENT, event);

    scene.AssignCamera(CameraID::FIX, MakeRef<CCameraControl>());

    const auto party = MakeRef<CCameraControl>();
    CameraParam& t = party->GetParam();
    t.min_dist = 80.0f, t.max_dist = 130.0f, t.mndst_h = t.mxdst_h, t.grd_height = 25.0f, t.min_height = -15.0f;
    party->SetFov(40.0f);
    party->ControlOn();
    scene.AssignCamera(CameraID::PARTY, party);

    const auto battle = MakeRef<CFollowCamera>();
    // The battle id gets a follow camera, a different class from the other four.
    battle->ControlOn();
    scene.AssignCamera(CameraID::BATTLE, battle);

    scene.SetActiveCamera(CameraID::MAIN);
    scene.SetBeforeCamera(CameraID::MAIN);
    // The manager may be absent. The loop dereferences the camera of each id, so all five must
    // have been assigned above.
    if (App::cameraManager) {
        for (const CameraID id : {CameraID::MAIN, CameraID::EVENT, CameraID::FIX, CameraID::PARTY, CameraID::BATTLE}) {
            App::cameraManager->Reset(id, *scene.GetCamera(id));
        }
    }
}

// Enters the drawing code's work textures without image data. A size of 0 means the screen's: at
// 1280 by 720, "work" becomes 1280 by 720, while "shadow_work2" stays 192 by 192.
void MakeWorkTextures() {
    struct WorkTexture {
        int block;
        const char* name;
        int width, height;  // 0 for the screen's
        int bits;
    };
    constexpr std::array kTextures = {
        WorkTexture{TEXB_WORK, "work", 0, 0, 32},
        WorkTexture{TEXB_SHADOW, "shadow_work", 0, 0, 32},
        WorkTexture{TEXB_SHADOW, "shadow_work2", 192, 192, 32},
        WorkTexture{TEXB_SHADOW_MAP, "shadow_map", 64, 64, 32},
        WorkTexture{TEXB_SHADOW_MAP, "shadow_map_blur", 64, 64, 32},
        WorkTexture{TEXB_FIRE, "fire_work", 0, 0, 32},
        WorkTexture{TEXB_GLARE, "glare_work1", 192, 192, 32},
        WorkTexture{TEXB_GLARE, "glare_work2", 192, 192, 32},
        WorkTexture{TEXB_TEST4, "test4", 64, 64, 16},
        WorkTexture{TEXB_TEST4, "cross_f", 0, 0, 32},
    };
    mgCDrawManager& draw = mglib::mgGetDrawManager();
    mgCTextureManager& textures = draw.GetTextureManager();
    MAIN_DRAW_INFO& info = state().MainDrawInfo;
    for (const WorkTexture& t : kTextures) {
        const int width = t.width > 0 ? t.width : draw.GetScreenWidth();
        const int height = t.height > 0 ? t.height : draw.GetScreenHeight();
        const Ref<mgCTexture> texture = textures.EnterTexture(t.block, t.name, BytePtr::Null, width, height, t.bits);
        // Three textures are also kept in the draw info. They are picked by name, so a name
        // changed in the table must be changed here too, or the reference stays unset.
        if (std::string_view(t.name) == "work") info.work_main = texture;
        if (std::string_view(t.name) == "glare_work1") info.work_glare[0] = texture;
        if (std::string_view(t.name) == "glare_work2") info.work_glare[1] = texture;
    }
}

// The script manager keeps using the fixed stack, the scene's read buffer and the effect stack, so
// the scene's memory has to be set up before this is called.
engine::Routine MakeEffectScripts(kxCScene& scene, mgCStack& fixed) {
    State& s = state();
    s.effect_script = MakeRef<CEffectScriptMan>();
    mgCStack& effect = s.KxMainStackTbl[KXMAIN_STK_EFFECT];
    effect = mgCStack();
    effect.SetName("effect");
    effect.stSetBuffer(fixed.stAlloc64(kEffectUnits), kEffectUnits);
    s.effect_script->Initialize(&fixed, TEXB_CHR_EFF, 11, &scene);
    s.effect_script->ChengeBuildLevel(CEffectScriptMan::BUILD_LEVEL_DEFAULT);
    s.effect_script->SetReadBuffer(scene.GetReadBufferEasy());
    s.effect_script->SetWorkBuffer(&effect);
    for (const char* name : kBaseEffectScripts) {
        // One script at a time: read, wait until the asset manager is idle, then build. The next
        // read starts after that, as all of them are given the same read buffer.
        const auto load = s.effect_script->ReadBaseEffSpt(name, nullptr, -1);
        while (App::assetManager().isLoading) co_yield engine::nextFrame;
        // A script whose read did not return 1 is skipped, and the start-up goes on without that
        // effect.
        if (load.ret == 1) s.effect_script->BuildBaseEffSpt(load);
    }
}

void MakeMessages(kxCScene& scene, mgCStack& fixed) {
    MessageTable table;
    FileBytePtr file = scene.GetReadBufferEasy();
    int size = 0;
    if (lang_func::LoadFile2_Lang(kFieldMessages, file, &size)) {
        // The read buffer is used again by later loads, so the messages move to the fixed stack.
        // The extra unit covers the rounding: 100 bytes give 100 / 16 + 1 = 7 units, or 112 bytes.
        BytePtr copy = fixed.stAlloc(size / 16 + 1);
        for (int i = 0; i < size; ++i) copy[i] = file[i];
        // Read within the file's bytes: the copy's block runs on past them, and a table cut short would read on into
        // whatever lies there.
        engine::Guarded(file.filepath, [&] { table = MessageManager::SetBuff(copy.PeekBytePtr(size)); });
    } else {
        // Not fatal: the slots below are still filled, with an empty table behind them.
        engine::ReportError(lang_func::ConvertLanguageFilePath(kFieldMessages), "the field's messages are missing");
    }
    MessageControlHandle windows;
    if (const Link<MessageWindowManager> manager = MessageWindowManager::Instance()) windows = manager->Controller();
    // Each engine made here draws on the one table above; they differ in the control that shows
    // the text.
    auto engineOn = [&](MessageControlHandle control) { return kx_mes::CreateCMes(table, std::move(control)); };
    // Slots 0, 4, 5 and 7 show field messages in windows, 1 to 3 are the system messages 0 to 2, 6
    // is system message 0 again, and 8 has a control that shows nothing. These are the nine of
    // kMessageSlots.
    scene.AssignMessage(0, engineOn(windows));
    for (int i = 0; i < 3; ++i) scene.AssignMessage(1 + i, sysmes::GetSystemMessage(i));
    for (const int id : {4, 5, 7}) scene.AssignMessage(id, engineOn(windows));
    scene.AssignMessage(6, sysmes::GetSystemMessage(0));
    scene.AssignMessage(8, engineOn(MakeRef<NullMessageControl>()));
    kx_mes::InitMessPlayerParam();
}

// Has to follow MakeMessages, which fills the slots read here. The first loop hands the window
// manager four of them for clipping; the second tolerates an empty slot.
void InitSceneMessages(kxCScene& scene) {
    CWindowManager& windows = state().ScnMesWinManager;
    windows.Initialize();
    std::vector<Link<CMessage>> clipped;
    for (const int id : {0, 1, 5, 6}) clipped.push_back(scene.GetMessage(id).get());
    windows.AssignClipMes(clipped);
    for (int id = 0; id < kMessageSlots; ++id) {
        if (const Ref<CMessage> message = scene.GetMessage(id)) {
            message->OkuriCursorPushOffEnable(true);
            message->SetAutoLinefeedNum();
        }
    }
}

// Makes empty characters whose number equals their slot. LoadMainChara and the choice of the
// controlled character come later and need them in place.
void MakeMainCharacters(kxCScene& scene) {
    for (int slot = 0; slot < kMainCharaSlots; ++slot) {
        const auto chara = MakeRef<CCharacter2>();
        chara->Initialize(true);
        scene.AssignChara(slot, chara);
        scene.SetCharaNo(slot, slot);
        scene.SetType(SCNID::CHARA, slot, SCN_TYPE::CHARA);
    }
}

void MakeStreams(kxCScene& scene, mgCStack& fixed) {
    constexpr int kStreamObjects = 6;
    constexpr int kDramaBufferUnits = 5'761;
    // 5,760 units of 16 bytes make exactly these 92,160 bytes; kDramaBufferUnits has one unit to
    // spare. Both have to change together.
    constexpr int kDramaBufferBytes = 92'160;
    constexpr int kDramaHandle = 2;
    CStrmManager& streams = mloop::GetStrmManager();
    streams.Initialize();
    // Handles 0 and 1 carry the scene's own streams; the objects made below start at handle 2.
    for (int handle = 0; handle < 2; ++handle) {
        streams.AssignStrmDat(handle, scene.GetSceneStreamInfo(handle));
        streams.SetReadTiming(handle, test_stream_timing);
    }
    std::array<Ref<CStrmObj>, kStreamObjects> objects;
    for (Ref<CStrmObj>& object : objects) object = MakeRef<CStrmObj>();
    // Pairs of handle and object. Handles 3, 4 and 5 hold objects 1, 2 and 4, the same three that
    // the next loop gives to the event streams.
    constexpr std::array<std::pair<int, int>, 4> kAssigned = {{{2, 0}, {3, 1}, {4, 2}, {5, 4}}};
    for (const auto& [handle, object] : kAssigned) streams.AssignStrmDat(handle, objects[object]);
    for (const int object : {1, 2, 4}) ScriptFunc::EventStreamMan().AssignDramaStream(objects[object]);
    streams.AllocStrmBuff(kDramaHandle, fixed.stAlloc(kDramaBufferUnits), kDramaBufferBytes);
    streams.CreateStrm(kDramaHandle, 2);
    kx_sound::SetTimingStreaminMe(0.3f);
}

// No name counts as no field block. It compares map numbers, so any name that resolves to 27
// qualifies.
bool IsFieldBlock(const std::optional<std::string>& name) {
    return name && kx_mapinfo::SearchMapNo(*name) == kFieldMapNo;
}

// Sets just the turn about the vertical axis; the other two angles become 0. Without a controlled
// character nothing happens.
void PlaceControlChara(kxCScene& scene, Vec3 position, float rotationY) {
    if (const Ref<CCharacter2> chara = scene.GetControlChara()) {
        chara->SetPosition(position);
        chara->SetRotation({0.0f, rotationY, 0.0f});
    }
}

// Enters the first map by ship, by bird or by an ordinary jump, as WorldMapMode says, and then
// puts a resumed player back in place. The arguments are references held across yields, so the
// caller must keep them alive until it ends.
engine::Routine EnterMap(kxCScene& scene, InitLoopArg& arg, bool& cameraSet, bool& rideFadedOut) {
    const bool resume = arg.ResumeFlag;
    // A game saved aboard the ship takes the ship's branch below, whatever mode was set before.
    if (resume && arg.FieldShip) kx_mapinfo::WorldMapMode = 1;
    CSuspendData& suspend = SaveData().SuspendData;
    // Saves up to that version carry no sub map numbers, so both restores are skipped for them.
    // The old map number is set before the jump, the sub map number after the last one.
    const bool withOldMap = resume && suspend.Version > CSuspendData::kLastVersionWithoutSubMaps;
    if (withOldMap) scene.SetNowMapNo(suspend.OldMapNo);

    if (kx_mapinfo::WorldMapMode == 1) {
        // The ship's starting place for an entry that is not a resume.
        Vec3 ship{0.3f, 0.0f, 0.0f};
        std::optional<ShipResumeArg> shipResume;
        if (resume) {
            ship = arg.Position;  // the conversion moves x and z only
            kx_fieldmap::convert_pos_world2field(ship, arg.Position);
            // Two forms of one place: the user data gets the converted position, while the jump
            // gets the saved one unconverted.
            shipResume = ShipResumeArg{.position = arg.Position, .rotationY = arg.RotationY};
        }
        SaveData().UserData.set_ShipPosition(ship);
        co_yield kx_main_mapjump::MapJumpToShipWorld_2(&scene, 0, shipResume);
        SetMainCtrlMode(CM::CM_SHIP);
        // The mode serves for one entry. Left at 1, it would send the next entry to the ship as
        // well.
        kx_mapinfo::WorldMapMode = 0;
    } else if (kx_mapinfo::WorldMapMode == 2) {
        co_yield kx_main_mapjump::MapJumpFieldToBird(&scene);
        kx_mapinfo::WorldMapMode = 0;
    } else {
        if (IsFieldBlock(arg.MapName)) kx_fieldmap::fieldmap_cachepack_name() = *arg.MapName;
        if (resume) {
            // Preset before the sound load so that the load picks the saved tune, and cleared to
            // -1 right after it so that later maps choose their own. If the music was off when
            // saving, its loading is cancelled.
            scene.PresetSoundBgmNoID(arg.BgmNo);
            if (!arg.BgmPlay) scene.BgmLoadCancel();
        }
        // There is no map to leave yet, so -1 stands where MapJump passes the current map's
        // number.
        kx_sound::KxSoundLoad(scene, arg.MapNo, -1);
        if (resume) scene.PresetSoundBgmNoID(-1);
        co_yield kx_main_mapjump::KxMapJump(&scene, arg.MapName.value_or(""), resume, false);
        if (resume && x05map::IsX05MapLoadFunc()) x05map::ReadSuspendData(suspend, scene);
    }

    // All below restores saved state. A new game stays where the jump put it.
    if (!resume) co_return;
    Vec3 position = arg.Position;
    float rotation = arg.RotationY;
    scene.SetSnowLevel(arg.MapSnowLevel);
    if (arg.InteriorFlag) {
        // Going in keeps where the player and the camera stand as the way back out: the place outside that was saved.
        PlaceControlChara(scene, position, rotation);
        if (const Ref<CCameraControl> camera = scene.GetActiveCamera()) {
            camera->SetPos(arg.InteriorCameraPos);
            camera->SetRef(arg.InteriorCameraRef);
        }
        const std::string prev = arg.InteriorPrevMapName.value_or("");
        // An interior reached through another one is rebuilt in two steps, first the former and
        // then the present one. With no former name, one step is enough.
        if (!prev.empty()) co_yield kx_main_mapjump::GotoInteriorKX(&scene, prev);
        co_yield kx_main_mapjump::GotoInteriorKX(&scene, arg.InteriorNowMapName.value_or(""));
        // From here on the place to stand is the one inside; the outside place has served as the
        // way back.
        position = arg.InteriorPosition;
        rotation = arg.InteriorRotationY;
    }
    // Aboard the ship the place was already given to the jump as shipResume.
    if (!arg.FieldShip) PlaceControlChara(scene, position, rotation);
    if (withOldMap) scene.SetNowSubMapNo(suspend.NowSubMapNo);
    (void)cameraSet;
    (void)rideFadedOut;
}

// Runs after EnterMap, because the projection, the wind and the collision set-up concern the map
// that has just been entered.
void SetUpCameraAfterEntry(kxCScene& scene, const InitLoopArg& arg, bool& cameraSet) {
    ScriptFunc::EdEventMapInit();
    file::SetCurrentDir();
    kx_ctrl::kxMainControlInit(scene);
    if (const Ref<CCameraControl> main = scene.GetCamera(CameraID::MAIN)) main->SetSpeed(4.0f, 1.0f);
    ChangeProjection(scene);
    if (ship_ctrl2::IsShipCtrl_2()) ship_ctrl2::SetShipCtrlCamParam_2(scene);
    const CSuspendData& suspend = SaveData().SuspendData;
    // The save may hold no camera state. If it does, the ids and both cameras are restored, and
    // cameraSet keeps StartFirstEvent from switching to the event camera over them.
    if (arg.ResumeFlag && suspend.CameraFlag) {
        scene.SetActiveCamera(suspend.CameraActiveID);
        scene.SetBeforeCamera(suspend.CameraBeforeID);
        if (const Ref<CCameraControl> main = scene.GetCamera(CameraID::MAIN))
            main->LoadSuspendData(suspend.m_camMainInf);
        if (const Ref<CCameraControl> event = scene.GetCamera(CameraID::EVENT)) {
            event->LoadSuspendData(suspend.m_camEventInf);
        }
        cameraSet = true;
    }
    if (arg.ResumeFlag) ResumeExtensionData::ResumeForMapJump(suspend);
    ChangeWindParam(scene);
    kx_draw::kxMainWakeupCollision(scene);
}

// The first event of the stay: a new game or a change of loop runs it at once, a resumed game queues it.
void StartFirstEvent(kxCScene& scene, InitLoopArg& arg, bool cameraSet, bool rideFadedOut) {
    CSuspendData& suspend = SaveData().SuspendData;
    const int recorded = arg.EventNo;
    // Cleared as soon as it is read, so that the same argument does not start the event again.
    arg.EventNo = 0;
    // A recorded 0 or less becomes 100, the default; a recorded 42 stays 42.
    const int startEvent = recorded < 1 ? START_EVENT : recorded;
    // For a particular event the screen is faded in here and the event camera chosen, unless a
    // ride has just blacked the screen out or the save restored a camera.
    if (startEvent != START_EVENT) {
        if (!rideFadedOut) scene.FadeIn(30);
        if (!cameraSet) scene.ChangeActiveCamera(CameraID::EVENT);
    }
    // A resumed game with event 42 queues it and lets the boot check start it. With event 99 it
    // falls through to RunEvent, as a new game does.
    if (recorded != MAP_INIT_EVENT && arg.ResumeFlag) {
        EvBoot().SetBootTask(MAINCHECK_BOOTTASK::TYPE_EVENT, startEvent);
        EvBoot().CancelCheckFunc();
        EvBoot().CheckBoot(scene);
        return;
    }
    const int result = ScriptFunc::RunEvent(startEvent, scene);
    // Below 1 no event is left running, so the player gets the main camera. Otherwise control
    // passes to the event, and EventEnded hands it back later.
    if (result < 1) {
        scene.ChangeActiveCamera(CameraID::MAIN);
        if (const Ref<CCameraControl> main = scene.GetActiveCamera()) main->SetUserStop(true);
    } else {
        SetMainCtrlMode(CM::CM_EVENT);
    }
    (void)suspend;
}

// Tests a fall of 1.2 from where the character stands, and so needs a loaded map. The position is
// a local copy that is not written back to the character; the outcome can live on in g_MoveInfo
// alone.
void SettleOnGround(kxCScene& scene) {
    constexpr int kCheckKind = 245;
    const Ref<CCharacter2> chara = scene.GetControlChara();
    if (!chara) return;
    Vec3 velocity(0.0f, -1.2f, 0.0f);
    Vec3 position = chara->GetPosition();
    move::StageMoveCheck(COL_SELECT::CHARA, static_cast<STAGE_COL_FLAG>(kCheckKind), position, velocity, position,
                         kx_ctrl::main_ctrl_info().g_MoveInfo, COLATR_CHARA_PASS::CTRLCHR);
}

}  // namespace

// The order follows the memory: stacks from the main stack, the rest to the scene, the fixed stack
// from the scene, then the loads that fill it, and the map last. A step moved up may find its
// stack without a buffer.
engine::Routine kxMainInit(InitLoopArg& arg) {
    State& s = state();
    if (App::cameraManager) App::cameraManager->Init(true);
    co_yield mloop::SceneRefresh("KXMain");

    kx_mapjump::Init();
    co_yield App::LoadResidentUI();

    App::stageMain().Init();
    TouchGameUtility::Init();
    StartupUx::StartupOnGameMain();
    SetBootChkOffFlag(false);
    gChangeStrmTiming(0.25f);
    SetCheckReadTimingFlag(true);

    // Both ways start the preload; with the UI it waits until the UI scene has loaded or failed.
    if (DebugDefs::UI_FIELDUx_SCENE_OFF) {
        PreLoad();
    } else {
        co_yield LoadFieldUI();
        PreLoad();
    }
    // The preload's read is finished before AssetFileCache starts its own batch.
    co_yield WaitReadBG();
    co_yield AssetFileCache();

    mloop::GetMainGamePad().AutoRepeatOff();
    kx_sound::SoundPortVolDefCtrlInit();
    mloop::SoundStepThreadEnable(false);

    kxCScene& scene = mloop::GetMainScene();
    s.ActiveScene = &scene;
    scene.InitScene();
    s.TimeStepDisableCount = 0;
    mglib::mgGetDrawManager().SetFrameRate60(App::FrameRate60, 0);
    mglib::mgGetTextureManager().Reset();
    scene.InitCharaBlurInit(TEXB_CHR_BLUR);
    mglib::mgSetBackGround(Color(0.0f, 0.0f, 0.0f, 128.0f / 255.0f));

    MakeStacks(scene);

    kx_mapjump::InitInterior();
    kx_mapjump::InitMapScriptPath();
    kx_mapinfo::InitMapUseEffect();
    SetCmdOffFlag(false);
    partytalk::InitPartyTalk();
    ScriptFunc::InitPartyTalkEnable();
    kx_ctrl::InitKaonkeFlag();
    ship_ctrl2::ShipCtrlInit_2();
    field_sub::InitMapPlaceShip();
    kx_mes::InitMessageClip();
    kx_mes::InitSystemMessInfo();
    // No buffer exists yet, so the cache starts without one. It gets the scene's read buffer after
    // GiveSceneMemory and loses it again before the map is entered.
    file::InitFileCache(BytePtr::Null, 0, -1);
    kx_fieldmap::InitCacheFileFieldFile();
    kx_fieldmap::InitFieldLoad(1);
    // A saved area of 0 or less leaves the world id as it is.
    if (arg.ResumeFlag && static_cast<int>(arg.AreaType) > 0) {
        kx_fieldmap::fieldmap_cache_world_id() = arg.AreaType;
    }
    kx_ctrl_ext::InitKxEventBattle();
    ScriptFunc::InitEventStrmStackID();
    sysmes::InitSystemMessage();
    scene.InitDrawSubFunc();
    scene.SetSceneDrawSubFunc(kx_draw::main_sub_drawchara);

    // The clock is restored for a loaded game; any other start begins at 12.0.
    scene.SetTime(arg.McLoad ? arg.EnvTime : 12.0f);

    npcload::ConvertNPCInfoSaveDataToScene(&SaveData(), &scene, 0);
    ResumeExtensionData::InitAdventure();
    s.battle_after_cmd_wait = 0;
    s.cmd_open_waitFrame = 0;
    s._renkin_complete_mes = false;
    LastTalkNPCID = -1;
    s.MoveRecorder.ResetRec();
    guidmap::InitBlackDog();
    kx_draw::SetMainMessageMode(0);
    // A negative number means that no debug jump is wanted.
    if (dbg_field_jump_oldmapno >= 0) scene.SetNowMapNo(dbg_field_jump_oldmapno);
    MAIN_CTRL_INFO& control = kx_ctrl::main_ctrl_info();
    control.Initialize();
    control.g_MoveInfo.foot = true;
    control.g_MoveInfo_his.foot = true;
    s.EvBoot.Initialize();
    DarkWolfenFlag = false;
    NpcTask() = {};
    s.MainDrawInfo.MainOffBit = 0;
    kx_draw::enc_screen_info().Init();
    ScriptFunc::InitEventStrmStackID();
    ScriptFunc::EventStreamMan().Initialize();
    file::SetCurrentDir();

    // After this call the main stack is used up; memory for later steps comes from the scene's
    // stacks.
    GiveSceneMemory(scene);
    BytePtr readBuffer = scene.GetReadBufferEasy();
    file::InitFileCache(readBuffer, 0, -1);

    // The loads from here to the map entry share these 63,936 units, about one million bytes.
    // Anything new taken from the fixed stack has to fit in as well.
    scene.SetFixStack(kFixStackId, kFixStackUnits);
    scene.MainScnStackID = scene.GetChildStack("scn_main");
    mgCStack& fixed = *scene.GetStack(kFixStackId);
    SetMainLoopMode(LM::LM_WALK);
    SetMainCtrlMode(CM::CM_PAD);

    LoadForLoadThreadData(nullptr, {});
    // Ended near the bottom of this routine, so a return added in between must end it as well.
    BeginLoadingThread(0);

    LoadBaseDataFile2(scene, readBuffer, fixed, BASEDATA::MAIN);

    scene.InitSndMemory(&fixed);
    scene.InitSnd(0);
    scene.InitSndExt();
    scene.InitStreamBGM(fixed.stAlloc(2), 16);
    scene.CreateStreamBGM();
    if (arg.FuncBit & InitLoopArg::kFuncCancelMusic) scene.BgmLoadCancel();
    kx_sound::LoadSndFileInfo();

    // Before the map is entered, since SetUpCameraAfterEntry and the events look cameras up by id.
    MakeCameras(scene);
    kx_ctrl_ext::CreateCtrlInfo();
    npcload::AssignVillagerStack(scene, fixed);
    npcload::InitVillagerSceneData(scene);
    fixed.stAlign64();
    MakeBackupSaveData();

    FileBytePtr mark = readBuffer;
    if (file::LoadFile2("effect/bikkuri_aka.chr", mark)) {
        // The character is built from the read buffer, so pending background reads are allowed to
        // finish first. A missing file is reported and the start-up goes on.
        co_yield WaitReadBG();
        scene.LoadChara(kSurpriseMarkSlot, mark, std::string(mloop::chara_build_cfgname), fixed, false);
    } else {
        engine::ReportError("field start-up", "effect/bikkuri_aka.chr is missing: the surprise mark stays empty");
    }

    MakeWorkTextures();
    co_yield MakeEffectScripts(scene, fixed);

    s.h_bridge = CBridge();
    s.h_bridge.Init();
    kx_ctrl_ext::KxCtrlBridgeInit();
    RainEffect().Initialize();
    SnowEffect().Initialize();
    SnowEffect().AssignMemory(&fixed);
    // Earlier allocations may leave the top of the stack at an uneven place; it is brought back to
    // a 64 boundary before the next part uses it.
    fixed.stAlign64();
    s.KxMenuInfoPtr = &kx_menu::GetCmdArgInfo();
    s.KxMenuInfoPtr->Initialize();
    kx_menu::KXCommandLoad(&fixed, TEXB_MENU, 11, TEXB_MESSAGE);
    fixed.stAlign64();
    mloop::LoadFontTexture(&fixed, scene.GetReadBufferEasy(), TEXB_MESSAGE);

    MakeMessages(scene, fixed);

    s.g_taru_obj = MakeRef<CTaru>();
    s.KxTrowObjMan.Initialize();
    // After MakeMessages, which fills the message slots that this one walks through.
    InitSceneMessages(scene);
    fixed.stAlign64();
    mgCStack& sndTemp = s.KxMainStackTbl[KXMAIN_STK_SNDTEMP];
    sndTemp = mgCStack();
    sndTemp.SetName("sndtemp");
    // Cut from the fixed stack, which is why this entry is not made in MakeStacks.
    sndTemp.stSetBuffer(fixed.stAlloc64(kSndTempUnits), kSndTempUnits);
    scene.SetSpriteTexb(TEXB_SPRITE_S, 2);
    kx_fieldmap::FieldLoadPrepare(1, 62);
    kx_mapjump::SetMapJumpCommonInfo({.tree_block = TEXB_TREE, .grass_block = TEXB_GRASS, .sky_block = TEXB_SKY});

    // The empty characters come first; the loader then fills them from the stack allocated for it.
    MakeMainCharacters(scene);
    kx_mainchara::AllocMainCharaStack(&fixed, MCHARA_MEM_MAIN);
    co_yield kx_mainchara::LoadMainChara(&scene, &fixed, MCHARA_MEM_MAIN);

    MakeStreams(scene, fixed);

    user_conf::UpdateSystemOption();

    worldview_2::BirdInitialize_2();
    const int leader = user_param::GetPartyLiveTop();
    scene.SetControlCharaID(leader);
    scene.SetActive(SCNID::CHARA, leader);
    scene.TimeStepEnable(true);
    // The start-up loads are done, so the cache gives the read buffer back before the map's own
    // loads begin.
    file::InitFileCache(BytePtr::Null, 0, -1);
    ScriptFunc::InitEvent(scene);
    ScriptFunc::EdEventInit();

    // Both flags end up in StartFirstEvent: the first keeps a restored camera, the second holds
    // back its fade-in.
    bool cameraSet = false;
    bool rideFadedOut = false;
    co_yield EnterMap(scene, arg, cameraSet, rideFadedOut);
    SetUpCameraAfterEntry(scene, arg, cameraSet);
    co_yield engine::nextFrame;

    // A resumed ride blacks the screen out in one step and replaces LM_WALK with the ride's loop.
    // It must come before StartFirstEvent, which would otherwise fade the screen in for a recorded
    // event.
    if (arg.ResumeFlag && arg.RideCreature) {
        scene.FadeOut(1, 0.0f, 0.0f, 0.0f, true);
        scene.FadeStep();
        rideFadedOut = true;
        SetMainLoopMode(LM::LM_RIDEOBJ_LOOP);
        ride_obj::ResumeRideObjectStepSeq(scene);
    }
    // A refused jump leaves no map, and nothing to start on it.
    if (!kx_main_mapjump::JumpRefused()) StartFirstEvent(scene, arg, cameraSet, rideFadedOut);

    mloop::GetNowInitArg().McLoad = false;
    SettleOnGround(scene);
    // The same switch that left the UI scene unloaded above; the link is still tested, because
    // loading the scene may have failed.
    if (!DebugDefs::UI_FIELDUx_SCENE_OFF) {
        if (const Link<FieldGUIManager> ui = FieldGUIManager::Get()) ui->StartControl();
    }
    // Started after the loading, so that the time spent above does not count as play.
    mloop::InitPlayTime();
    EndLoadingThread();
    engine::Shader::WarmUpAll();
}

// Leaves the argument unused and works on the main scene. Sounds and events stop first, then
// villager loads are waited for before their loading is switched off, and remaining background
// reads are broken off last.
void _kx_main_exit(kxCScene& /*scene*/) {
    snd_mngr::sndSeAllStop(SND_PORT::SYS);
    ScriptFunc::ReleaseEventStream();
    ScriptFunc::InitEvent(mloop::GetMainScene());
    ScriptFunc::EdEventInit();
    NPCVillager_LoadWait();
    npcload::SwitchVillageLoadFunc(false, 0);
    file::BreakReadBG();
    snd_mngr::sndStopVoice(1);
}

// Just starts the read; kxMainInit waits for it afterwards with WaitReadBG.
void PreLoad() {
    constexpr int kBytes = 4'096;
    FileBytePtr buffer = BytePtr::New(kBytes);
    file::PreLoadFileBG("chara/vexcat.chr", buffer);
}

// Reads the battle files once in the background under a group of their own, so that they can be
// dropped together by that group's number.
engine::Routine AssetFileCache() {
    constexpr int kBytes = 8'192;
    constexpr int kCacheGroup = 7;
    const BytePtr buffer = BytePtr::New(kBytes);
    file::StartReadBG();
    App::assetManager().PushGroup(static_cast<AssetGroup>(kCacheGroup));
    for (const char* name : kCachedBattleFiles) {
        // Each file starts again at the head of the one buffer, so the bytes there are not kept
        // for use; the reading itself is the point.
        FileBytePtr at = buffer;
        file::PreLoadFileBG(name, at);
    }
    App::assetManager().PopGroup();
    co_yield WaitReadBG();
    // Comes after the wait, because the group must not be removed while its files are still being
    // read.
    App::assetManager().RemoveAsset(static_cast<AssetGroup>(kCacheGroup), -1);
    file::ClearReadBG();
}

// Takes down what kxMainInit set up: streams and sound first, then characters and effects, then
// the scene's stacks, and the UI and the stage near the end.
engine::Routine kxMainExit() {
    mloop::GetMainGamePad().KeyLock(false);
    mloop::SetFontNaviMapMode(false);
    mloop::InitFontTexSet(1);
    SaveDataChange(0, false);

    CStrmManager& streams = mloop::GetStrmManager();
    streams.Finish();
    // Goes over handles 0 to 7, which covers the six, 0 to 5, that MakeStreams assigns.
    for (int handle = 0; handle < 8; ++handle) streams.ReleaseStrmDat(handle);
    mloop::SoundStepThreadEnable(false);

    kxCScene& scene = mloop::GetMainScene();
    scene.DeleteStreamBGM();
    scene.InitSeEnv();
    scene.InitSeSrc();
    scene.SoundAllStop();
    scene.GetSndCtrl().SetMasterVol(-257, 1.0f);
    scene.GetSndCtrl().SetMasterVol(-258, 1.0f);
    scene.DeleteCharaAll();

    // The effect scripts may already be gone, so the link is tested before it is used.
    if (const Link<CEffectScriptMan> effects = GetKxFootEffect()) {
        effects->ClearBaseFromLevel(CEffectScriptMan::BUILD_LEVEL_DEFAULT);
    }
    field_sub::Delete();
    ship_ctrl2::ShipCtrlEnd_2(scene);
    // The stacks are cleared after the characters have been deleted and the ship control ended, as
    // those may still use memory from them.
    scene.ClearStack();
    snd_mngr::sndSeAllStop(SND_PORT{-100});
    kx_sound::AllInitPortSound();
    // Reads under way are broken off before their records are cleared.
    file::BreakReadBG();
    file::ClearReadBG();
    kx_fieldmap::SwitchFieldPath(MAPBG::FIELD);
    mloop::DebugInfo().BattleCheckLoop = 0;
    kx_mapinfo::InitMapUseEffect();
    kx_evboot::Release();
    mloop_sub::SetPresentationMode(false);
    // The manager was created on two stacks of the state's table, so it has to go before these are
    // set up anew.
    mloop::GetEffectManager().Delete();
    if (const Link<ImageEffectManager> effects = ImageEffectManager::GetInstance()) effects->Release();
    StartupUx::ShutdownOnGameMain();
    App::DestroyGUI();

    co_yield App::stageMain().Exit();
    // Last of all, after the stage has finished its exit, since the steps above still read the
    // shared state.
    StaticInitAll();
}

}  // namespace kx::kx_main
