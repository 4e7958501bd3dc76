#include "app/app.hpp"

#include "app/app_camera_manager.hpp"
#include "app/app_system_data.hpp"
#include "app/asset/asset_bundle_setting_analyzer.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/field/kx_draw.hpp"
#include "app/field/kx_main.hpp"
#include "app/game_delta_frame.hpp"
#include "app/input/touch_game_utility.hpp"
#include "app/input/touch_input_event_base.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "app/latest_update_engine.hpp"
#include "app/loading_icon.hpp"
#include "app/resource_unloader.hpp"
#include "app/scene/kx_scene.hpp"
#include "app/sound_services.hpp"
#include "app/stage_main.hpp"
#include "chara/character_attribute.hpp"
#include "chara/tpa_builder.hpp"
#include "debug/debug_setting.hpp"
#include "effect/image_effect_manager.hpp"
#include "engine/host/device.hpp"
#include "engine/render/shader.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "field/chara/navi_win.hpp"
#include "field/chara/turn_head.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/c_runtime.hpp"
#include "port/debug.hpp"
#include "port/file_request.hpp"
#include "port/gl.hpp"
#include "port/mgfs.hpp"
#include "port/mglib.hpp"
#include "port/utility.hpp"
#include "save/urge_saving.hpp"
#include "script/event_script.hpp"
#include "text/font/text_replacer.hpp"
#include "ui/framework/captured_bg_ux.hpp"
#include "ui/framework/ux_resident_resource.hpp"

namespace kx {
namespace {

constexpr int kFrameRate = 15;
constexpr float kLongestFreeFrame = 0.33333334f;  // seconds
constexpr int kReaderPriority = 39;
constexpr int kQuitFrames = 5;
constexpr float kQuitCameraDepth = 100.0f;

// By App::GUIScene.
constexpr std::string_view kGuiSceneNames[] = {"", "FieldUx", "BattleUx_V2", "Slot", "Bingo", "Roulette", "TitleUx"};

// Places the cameras once everything else has moved, and then lets what follows them catch up.
class AppLateEvent : public engine::Component {
    void OnLateUpdate() override {
        App::cameraManager->PostLateUpdate();
        LatestUpdateEngine::Update();
    }
    int executionOrder() const override { return 1000; }
};

void DrawPrimitives(engine::Camera& camera) {
    if (App::cameraManager && &camera == App::cameraManager->battleCamera) gl::Draw();
}

// A window resized while the game runs: the used area and its black belts are worked out again for the new size, every
// camera that stood on the old game or interface area stands on the same part of the new one, and the image effects'
// targets take the new size. A camera that stands on an area of its own (the bestiary's stage) takes its new place
// when it is next set.
void FollowScreenSize() {
    Utility::FitCamerasToScreenSize();
    if (const auto effects = ImageEffectManager::GetInstance()) effects->FitTargetsToScreen();
    // The touches' base screen and the pad, which keeps its area and middle in real pixels, follow the new placement.
    TouchInputEventBase::MeasurePlacementAgain();
    if (const auto pad = FieldGUIManager::GUIPad()) pad->FollowPlacement();
}

}  // namespace

GarbageCollectManager& App::gcManager() { return engine::Immortal<GarbageCollectManager>(); }
AssetManager& App::assetManager() { return engine::Immortal<AssetManager>(); }
AssetBundleSettingAnalyzer& App::assetAnalyzer() { return engine::Immortal<AssetBundleSettingAnalyzer>(); }
EventScript& App::mainEvent() { return engine::Immortal<EventScript>(); }
StageMain& App::stageMain() { return engine::Immortal<StageMain>(); }
CharacterAttribute& App::charaAttr() { return engine::Immortal<CharacterAttribute>(); }

void App::Describe(engine::Class<App>& c) {
    c.Field("appSystemData", &App::appSystemData);
    c.Field("testTemplates", &App::testTemplates);
    c.Field("bootLoop", &App::bootLoop);
    c.Operation("Quit", [](App&) { Quit(); });
    c.Operation("OnApplicationQuit", [](App&) { sound_services::OnApplicationQuit(); });
    c.Operation("OnScreenResize", [](App&) { FollowScreenSize(); });
}

void App::OnCreate() {
    ++instanceCount;
    if (instance) {
        set_enabled(false);
        object().Destroy();
        return;
    }
    instance = this;
    object().survivesLoad = true;

    gcManager().Initialize();
    charaAttr().SettingTable("character.attr");
    object().Add<AppLateEvent>();
    Utility::CalcUseScreenRect();
    ImageEffectManager::Create(&object());
    cameraManager = object().GetInTree<AppCameraManager>();
    engine::Camera::AfterAnyScene() += &DrawPrimitives;
    soundPlace = engine::Object::Create("SoundPlace");
    soundPlace->survivesLoad = true;
    CreateSystemObjects();

    SetFixedFrame(kFrameRate);
    Debug::AssertMsg(bootLoop != KXLOOP::None, "App BootLoop が設定されていません");
    mloop::BootLoopNo = bootLoop;
}

void App::CreateSystemObjects() {
    for (const Link<engine::Object>& original : appSystemData->Get<AppSystemData>()->systemObjects) {
        if (original) original->Instantiate(&object(), [&](engine::Object& copy) { copy.name = original->name; });
    }
    appSystemData = nullptr;
    testTemplates.clear();
}

void App::OnDestroy() {
    if (--instanceCount > 0) return;
    instance = nullptr;
    // The resident screens live under this object and are released with it, so a later application loads them again.
    isLoadResidentUIEnd = false;
    // So does a loading icon that it showed, which would hold a later application's back key off.
    LoadingIcon::IsDisp = false;
    engine::Camera::AfterAnyScene() -= &DrawPrimitives;
}

engine::Routine App::StartUp() {
    DebugSetting::AppSettings();
    cameraManager->SystemInit();
    UrgeSaving::SetCheckPointTime(engine::clock::RealTime());
    Init();

    assetManager().PushGroup(AssetGroup::System);
    Debug::Assert(!sharedShaderChr && !sharedShaderEfc);
    sharedShaderChr = assetManager().LoadDataAsync("share/shader_chara.stage3d");
    sharedShaderEfc = assetManager().LoadDataAsync("share/shader_effect.stage3d");
    assetManager().PopGroup();

    while (!sharedShaderChr->isDone() || !sharedShaderEfc->isDone()) co_yield engine::nextFrame;
    sharedShaderObjChr = sharedShaderChr->getSubObjects();
    sharedShaderObjEfc = sharedShaderEfc->getSubObjects();
    engine::Shader::WarmUpAll();
}

void App::Init() {
    GameDeltaFrame::Init();
    Utility::SetRandomSeed(static_cast<int>(engine::clock::NowTicks()));
    TouchGameUtility::Init();
    kx_main::StaticInitAll();
    mgfs::InitFileSystem();
    file::CreateReadBGThread(kReaderPriority);
    DestroyGUI();
    engine::UILabel::ReplaceFunc() += &TextReplacer::ReplaceGaiji;
    tpaBuilder = MakeRef<TpaBuilder>();
    mloop::MainLoop_Start();
    instance->mainLoop = mloop::MainLoop_Update();
}

void App::Exit() {
    engine::UILabel::ReplaceFunc() -= &TextReplacer::ReplaceGaiji;
    mloop::MainLoop_Exit();
    file::DeleteReadBGThread();
    mgfs::ExitFileSystem();
    if (const auto builder = std::exchange(tpaBuilder, nullptr)) builder->Release();
    ResourceUnloader::CallDirect();
}

void App::SystemReset() {
    Exit();
    Init();
}

void App::OnUpdate() {
    GameDeltaFrame::Step();
    mloop::GetMainScene().SetCharaStepRate(GameDeltaFrame::MOTSPEED_ADJUSTRATE());
    mloop::GetMainScene().SetStepUnitTimeRate(GameDeltaFrame::MOTSPEED_ADJUSTRATE());
    gcManager().Main();
    gl::Clear();
    assetManager().Update();
    assetAnalyzer().Update();
    ResourceUnloader::Exec();
    turn_head::Reset();

    stageMain().LoadUpdate();
    mainLoop.Step();
    if (!mloop::loopInterrupt) stageMain().PostUpdate();

    mloop::VsyncThread();
    mloop::VSyncCallBack();
    sound_services::Step();
    if (const auto name = std::exchange(levelName, std::nullopt)) engine::scene::Load(*name);
}

void App::OnLateUpdate() {
    // By now the interface that a change of the UI scene in an earlier frame left has gone.
    if (leftLocksCheck && engine::clock::FrameCount() > leftLocksCheck->frame) {
        engine::UICamera::ReleaseLeftLocks(leftLocksCheck->occasion, leftLocksCheck->takenBefore);
        leftLocksCheck.reset();
    }
    turn_head::Apply();
    // Before the maps' tints are laid on, with every body posed and the camera where it is placed for the picture.
    kx_draw::FadePartsInSight();
    stageMain().mapManager.OnLateUpdate();
}

void App::LoadGUIScene(GUIScene scene) {
    if (scene == instance->guiScene) return;
    // Nothing of the field, a battle or a casino game goes on holding input into the title or out of the battle or the
    // game: a window that outlives the screens, as the message window does, would keep a lock taken there for good.
    const GUIScene from = instance->guiScene;
    const bool casinoGame = from == GUIScene::Slot || from == GUIScene::Bingo || from == GUIScene::Roulette;
    const char* leaving = scene == GUIScene::Title   ? "the title came up"
                          : from == GUIScene::Battle ? "the battle ended"
                          : casinoGame               ? "a casino game ended"
                                                     : nullptr;
    DestroyGUI();
    // The old screens go after this phase of the frame, and a slide that they cut short gives its lock back then. What
    // still holds a lock taken before the change once they have gone was left behind.
    if (leaving) instance->leftLocksCheck = {leaving, engine::UICamera::LocksTaken(), engine::clock::FrameCount()};
    instance->guiScene = scene;
    if (scene == GUIScene::Battle) {
        while (engine::UICamera::GetLockCount() > 0) engine::UICamera::UnlockInput("App:LoadGUIScene");
    }
    if (scene != GUIScene::None && engine::HasIndex(kGuiSceneNames, scene)) {
        instance->guiRequest =
            engine::scene::Load(std::string(engine::At(kGuiSceneNames, scene)), engine::scene::LoadMode::Additive);
        instance->guiFramesSinceLoad = 0;
    }
}

void App::DestroyGUI() {
    if (GUIRoot) {
        if (instance->guiScene == GUIScene::Field) cNaviWin::NaviWinClean();
        GUIRoot->Destroy();
    }
    GUIRoot = nullptr;
    instance->guiScene = GUIScene::None;
}

bool App::isFailedGUI() {
    const auto& request = instance->guiRequest;
    if (!request || !request->done) return false;
    if (request->failed) return true;
    // A root registers when its scene starts, which is in the frame after the load at the latest.
    return !GUIRoot && ++instance->guiFramesSinceLoad > 2;
}

bool App::isLoadedGUI() {
    Debug::Assert(instance->guiScene != GUIScene::None);
    return GUIRoot && GUIRoot->IsAlready();
}

engine::Routine App::LoadResidentUI() {
    if (isLoadResidentUIEnd) co_return;
    assetManager().PushGroup(AssetGroup::System);
    co_yield UxResidentResource::Load();
    assetManager().PopGroup();
    if (!UxResidentResource::IsLoaded) {
        // The bundle was reported. Every screen's messages and buttons stand on the resident set, so that nothing
        // could be answered or left: the application quits rather than wait for them on a black screen.
        Quit();
        co_return;
    }
    captureUx = CapturedBgUx::CreateInstance(&instance->object(), "CapturedBg");
    isLoadResidentUIEnd = true;
}

void App::LoadLevel(std::string_view name) {
    if (name != engine::scene::ActiveName()) instance->levelName = name;
}

void App::Quit() {
    if (!std::exchange(instance->quitting, true)) instance->StartRoutine(instance->QuitRoutine());
}

engine::Routine App::QuitRoutine() {
    sound_services::OnApplicationQuit();
    if (cameraManager) {
        const auto camera = engine::Object::Create("quitCamera", &cameraManager->object())->Add<engine::Camera>();
        camera->depth = kQuitCameraDepth;
        camera->cullingMask = 0;
        camera->clearMode = engine::ClearMode::SolidColor;
        camera->backgroundColor = engine::kBlack;
    }
    for (int frame = 0; frame < kQuitFrames; ++frame) co_yield engine::nextFrame;
    engine::device::Quit();
}

void App::SetFixedFrame(int rate) {
    FixedFrameRate = DebugDefs::FREE_FRAMERATE ? 0 : rate;
    engine::clock::SetTargetFrameRate(FixedFrameRate);
    engine::clock::SetMaximumDeltaTime(DebugDefs::FREE_FRAMERATE ? kLongestFreeFrame : 1.0f / static_cast<float>(rate));
    FrameRate60 = eFRAMERATE::FRMRATE_30;
}

}  // namespace kx
