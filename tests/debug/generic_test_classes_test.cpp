/*
 * Tests small classes that print generic values, call a native function and run a method that
 * lights a sprite. They are checked through the text they return or print and through the sprite's
 * name, with one failing call expected to throw an error that names the missing library.
 */
#include "debug/scenes/generic_test_classes.hpp"

#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

TEST(GenericTestClasses, PrintTheirValuesAsText) {
    test::TestEngine test;
    engine::RegisterClass<gbase01>("gbase01");
    engine::RegisterClass<gbase03>("gbase03");
    const auto object = engine::Object::Create("generic");
    const auto first = object->Add<gbase01>();
    const auto third = object->Add<gbase03>();
    test.Step();
    // The same wrapper holds a whole number, a text and a fraction, and puts ">" before each.
    EXPECT_EQ(first->g1.Printf(), ">32");
    EXPECT_EQ(first->g2.Printf(), ">Hello");
    EXPECT_EQ(first->g3.Printf(), ">4.5");
    EXPECT_EQ(third->Print(), "3.14");
    object->DestroyNow();
}

TEST(GenericTestClasses, ANativeCallWithoutItsLibraryStopsTheFrameStepNamingIt) {
    engine::RegisterClass<callDllTest>("callDllTest");
    try {
        callDllTest::DllTestFunc();
        // Reached when the call returns normally. FAIL leaves the test by returning, not by
        // throwing, so the handler below does not catch it.
        FAIL() << "no such library is built";
    } catch (const engine::Error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("DllCallWrapper"));
    }
    test::TestEngine test;
    const auto call = engine::Object::Create("call")->Add<callDllTest>();
    // The component's own counting works without the native library.
    call->countVal = 7;
    EXPECT_EQ(call->CountLog(), "CountLog is 7");
    call->object().DestroyNow();
}

TEST(GenericTestClasses, TheNamedMethodLightsTheFirstSprite) {
    test::TestEngine test;
    engine::RegisterClass<CallMethodScript>("CallMethodScript");
    const auto object = engine::Object::Create("method");
    const auto sprite = object->Add<engine::UISprite>();
    const auto method = object->Add<CallMethodScript>();
    // Capture spans the one call, so the text must be exactly its output.
    testing::internal::CaptureStdout();
    method->PrintOK();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ok\n");
    EXPECT_EQ(sprite->spriteName, CallMethodScript::kLit);
    // An object without a sprite: the call has to get through with nothing to light.
    const auto bare = engine::Object::Create("bare");
    bare->Add<CallMethodScript>()->PrintOK();
    bare->DestroyNow();
    object->DestroyNow();
}

}  // namespace
}  // namespace kx
