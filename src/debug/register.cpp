/*
 * Enters the debug menu, tools and test scene classes in the engine's class registry, pairing each
 * type with a string. Each string is spelled exactly like its C++ type. The calls pass nothing to
 * one another, and the function keeps no state of its own.
 */
#include "debug/register.hpp"

#include "debug/capture_screen.hpp"
#include "debug/debug_components.hpp"
#include "debug/debug_menu.hpp"
#include "debug/meters.hpp"
#include "debug/mobile_keyboard.hpp"
#include "debug/scenes/campaign_test.hpp"
#include "debug/scenes/drawing_test_scenes.hpp"
#include "debug/scenes/field_test_scenes.hpp"
#include "debug/scenes/generic_test_classes.hpp"
#include "debug/scenes/interface_test_scenes.hpp"
#include "debug/scenes/status_effect_test.hpp"
#include "debug/scenes/test_cloud.hpp"
#include "debug/ux_script.hpp"
#include "debug/vconsole_pad.hpp"
#include "engine/scene/class.hpp"

namespace kx {

// The compiler checks the template argument but not the literal: a mistyped string still builds
// and registers the class under the wrong name. A new class needs its header included above and
// one line here, with both spellings alike.
void RegisterDebugClasses() {
    engine::RegisterClass<DebugMenu>("DebugMenu");
    engine::RegisterClass<DebugBack>("DebugBack");
    engine::RegisterClass<TestChangeScene>("TestChangeScene");
    engine::RegisterClass<UxScript>("UxScript");
    engine::RegisterClass<CaptureScreen>("CaptureScreen");
    engine::RegisterClass<CaptureInfo>("CaptureInfo");
    engine::RegisterClass<CaptureLayer>("CaptureLayer");
    engine::RegisterClass<AutoLog>("AutoLog");
    engine::RegisterClass<VConsolePad>("VConsolePad");
    // The tester is registered, while the MobileKeyboard it holds is a plain member and has no
    // entry in this list.
    engine::RegisterClass<MobileKeyboardTester>("MobileKeyboardTester");
    engine::RegisterClass<PerformanceMeter>("PerformanceMeter");
    engine::RegisterClass<PerformanceCounterNoText>("PerformanceCounterNoText");
    // A different type from StopWatch, which is a plain value class without an entry here.
    engine::RegisterClass<StopWatchDisplay>("StopWatchDisplay");
    engine::RegisterClass<DrawTouchInput>("DrawTouchInput");
    engine::RegisterClass<TestCloud>("TestCloud");
    engine::RegisterClass<TestGPDownload>("TestGPDownload");
    engine::RegisterClass<TestObb>("TestObb");
    engine::RegisterClass<AssetBundleDownloader>("AssetBundleDownloader");
    engine::RegisterClass<TouchMapLoad>("TouchMapLoad");
    engine::RegisterClass<ApkTest>("ApkTest");
    engine::RegisterClass<WwwTest>("WwwTest");
    engine::RegisterClass<LoadAssetsC>("LoadAssetsC");
    engine::RegisterClass<CampaignTest>("CampaignTest");
    engine::RegisterClass<SkyFade>("SkyFade");
    engine::RegisterClass<TestPopDamage>("TestPopDamage");
    engine::RegisterClass<SetCharacterAlpha>("SetCharacterAlpha");
    engine::RegisterClass<ToggleReflection>("ToggleReflection");
    engine::RegisterClass<ControlPlayer>("ControlPlayer");
    // A C++ name cannot begin with a digit, so the leading underscore belongs to the type's name
    // and is repeated in the string.
    engine::RegisterClass<_916PreviewCam>("_916PreviewCam");
    engine::RegisterClass<TestTouch>("TestTouch");
    engine::RegisterClass<TestStrangeStatus>("TestStrangeStatus");
    engine::RegisterClass<TestEffectCreate>("TestEffectCreate");
    engine::RegisterClass<TestEffectManager>("TestEffectManager");
    engine::RegisterClass<TestTouchPlaySound>("TestTouchPlaySound");
    // The lower-case initial is the type's own spelling; the string follows it, as it does for
    // callDllTest and drawGlTest.
    engine::RegisterClass<gbase01>("gbase01");
    engine::RegisterClass<gbase03>("gbase03");
    engine::RegisterClass<callDllTest>("callDllTest");
    engine::RegisterClass<AddTestObject>("AddTestObject");
    engine::RegisterClass<PriorityTest>("PriorityTest");
    engine::RegisterClass<HelloAgain>("HelloAgain");
    engine::RegisterClass<CallMethodScript>("CallMethodScript");
    engine::RegisterClass<SeaStressTest>("SeaStressTest");
    engine::RegisterClass<FontReplaceTest>("FontReplaceTest");
    engine::RegisterClass<LocalizationTest>("LocalizationTest");
    engine::RegisterClass<UIFontTest>("UIFontTest");
    engine::RegisterClass<ButtonController>("ButtonController");
    engine::RegisterClass<PrefabAnalyze>("PrefabAnalyze");
    engine::RegisterClass<UIInputTester>("UIInputTester");
    engine::RegisterClass<UIRadioButtonTestControl>("UIRadioButtonTestControl");
    engine::RegisterClass<CapturedWidgetTest>("CapturedWidgetTest");
    engine::RegisterClass<GenerateSpriteTest>("GenerateSpriteTest");
    engine::RegisterClass<TestMarkData>("TestMarkData");
    engine::RegisterClass<TestByteCode>("TestByteCode");
    engine::RegisterClass<drawGlTest>("drawGlTest");
    engine::RegisterClass<SeaTextureScroll>("SeaTextureScroll");
    // A separate class from SeaStressTest, though both describe fields called anim_speed and
    // animating. Mixing up the two strings would therefore not show in the field names.
    engine::RegisterClass<SeaStressTest1>("SeaStressTest1");
    engine::RegisterClass<drawDamageMeshTest>("drawDamageMeshTest");
    // Its nested ShaderAsset records have a Describe of their own but no entry in this list.
    engine::RegisterClass<TestListShader>("TestListShader");
    engine::RegisterClass<TestShaders>("TestShaders");
    // Besides its radius, this class describes two operations, CreateMesh and DeleteMesh.
    engine::RegisterClass<MeshSampleCreator>("MeshSampleCreator");
    engine::RegisterClass<DebugSettings>("DebugSettings");
    engine::RegisterClass<DebugFont>("DebugFont");
    engine::RegisterClass<DebugDestroyTarget>("DebugDestroyTarget");
    // Type and string share this spelling. Changing it in the string alone would still compile,
    // but would change the registered name.
    engine::RegisterClass<DebugLowMemoryReciever>("DebugLowMemoryReciever");
    engine::RegisterClass<DebugDirectChangeDebug>("DebugDirectChangeDebug");
    engine::RegisterClass<DummyMemGetter>("DummyMemGetter");
    engine::RegisterClass<StressProvide>("StressProvide");
    engine::RegisterClass<ParameterViewer>("ParameterViewer");
    engine::RegisterClass<ParameterViewerSetter>("ParameterViewerSetter");
}

}  // namespace kx
