#include "debug/scenes/interface_test_scenes.hpp"

#include "engine/host/input.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_font.hpp"
#include "engine/ui/ui_label.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

TEST(PrefabAnalyze, ListsEveryDescendantBeforeItsChildren) {
    engine::RegisterClass<PrefabAnalyze>("PrefabAnalyze");
    const auto root = engine::Object::Create("root");
    const auto a = engine::Object::Create("a", root.get());
    engine::Object::Create("a1", a.get());
    engine::Object::Create("b", root.get());
    const auto scan = root->Add<PrefabAnalyze>();
    EXPECT_THAT(scan->AnalyzeChildGameObject(*root), testing::ElementsAre("=>:1:a", "=>:0:a1", "=>:0:b"));
    EXPECT_THAT(scan->AnalyzeChildGameObject(*a->child(0)), testing::IsEmpty());
    root->DestroyNow();
}

TEST(TestMark, TheMarksBytesTakenAsCharactersAreFiveUnits) {
    EXPECT_EQ(TestMarkData::OutputStringToBin("テストです").size(), 15u);
    EXPECT_EQ(TestMarkData::OutputBinToString(TestMarkData::strBytesData)[1], "テスト");
    EXPECT_EQ(TestMarkData::OutputBinToString(TestMarkData::strMarkRArrow)[1], TestMarkDefine::MarkRArrow);
    EXPECT_EQ(TestMarkDefine::MarkR, std::u16string(u"\u0020\u00E2\u0096\u00B6\u0020"));
}

TEST(FontReplaceTest, TheSecondaryButtonSwitchesTheReplacementAndTheEndPutsTheFontBack) {
    test::TestEngine test;
    engine::RegisterClass<FontReplaceTest>("FontReplaceTest");
    const auto root = engine::Object::Create("UI Root (2D)");
    const auto panel = engine::Object::Create(
        "Panel", engine::Object::Create("Anchor", engine::Object::Create("Camera", root.get()).get()).get());
    const auto label = engine::Object::Create("Label", panel.get())->Add<engine::UILabel>();
    const auto base = engine::Object::Create("base")->Add<engine::UIFont>();
    const auto other = engine::Object::Create("other")->Add<engine::UIFont>();
    label->font = base;
    const auto screen = engine::Object::Create("replacer")->Add<FontReplaceTest>();
    screen->_replaceFont = other;
    test.Step();
    for (const bool replaced : {true, false, true}) {
        engine::input::SetMouseButton(1, true);
        test.Step();
        engine::input::SetMouseButton(1, false);
        test.Step();
        EXPECT_EQ(base->replacement, replaced ? other : engine::Link<engine::UIFont>());
    }
    screen->object().DestroyNow();
    EXPECT_FALSE(base->replacement);
    root->DestroyNow();
    base->object().DestroyNow();
    other->object().DestroyNow();
}

}  // namespace
}  // namespace kx
