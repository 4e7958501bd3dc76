/*
 * Runs effect scripts through one CEffectScriptMan on a test stage and checks what they leave
 * behind: living scripts, characters, return codes and error texts. A base has to be read and
 * built before an effect can be created from it; the fixture does so for three bases, and the
 * tests then create effects, choose a program or set a vector, and step frames. A test that
 * provokes an error takes the text and compares it.
 */
#include "chara/stage_character.hpp"
#include "effect/script/eff_escript.hpp"
#include "effect/script/effect_script_man.hpp"
#include "engine/render/camera.hpp"
#include "port/file.hpp"
#include "support/character_stage.hpp"
#include "support/collision.hpp"
#include "support/errors.hpp"

namespace kx {
namespace {

using testing::HasSubstr;
using Man = CEffectScriptMan;

// The manager is handed the address of stage.stack, so stage is declared before man and outlives
// it.
class EffectScripts : public testing::Test {
protected:
    EffectScripts() {
        stage.stack.SetBuffer(100);
        man.Initialize(&stage.stack, 0, 0, nullptr);
        man.SetWorkBuffer(&stage.stack);
        for (const char* name : {"たる煙", "土煙", "足エフェクト"}) {
            const auto load = man.ReadBaseEffSpt(name, nullptr, -1);
            stage.Frames(3);
            EXPECT_EQ(man.BuildBaseEffSpt(load), 1) << name;
        }
    }
    ~EffectScripts() override { man.ClearBaseFromLevel(Man::BUILD_LEVEL_DEFAULT); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            man.Step(stage.kStep);
            man.Draw();
            stage.Frames();
        }
    }
    // The cell that CreateEffSpt returns points SetScriptProgNo at the new effect, so the program
    // is chosen before the effect's first step.
    void Start(std::string_view name, int program) {
        man.SetScriptProgNo(program, 0, man.CreateEffSpt(name, 0, true, 0));
    }

    test::CharacterStage stage{"effect"};
    Man man;
};

TEST_F(EffectScripts, BarrelSmokeStandsAtItsVectorAndGoesWithItsProgram) {
    EXPECT_EQ(man.CreateEffSpt("たる煙", 0, false, 0), -1);
    EXPECT_EQ(man.SetScriptVect1({100.0f, 20.0f, -40.0f}, 0, -1), 1);
    const Link<StageCharacter> model = man.GetCharacter(0, -1)->stageCharacter;
    Frames(1);
    // Script units become stage units by a division by 20, with x mirrored: 100 gives -5, 20 gives
    // 1 and -40 gives -2.
    EXPECT_THAT(model->object().position(), test::IsAt(-5.0f, 1.0f, -2.0f));
    EXPECT_TRUE(model->GetObjActive());
    // An effect created without a table cell is reached by -1 right after its creation, but no
    // longer once a frame has run, so its vector has to be set before the first step.
    EXPECT_EQ(man.SetScriptVect1({}, 0, -1), 0);
    Frames(15);
    EXPECT_TRUE(man.scripts().empty());
    EXPECT_FALSE(model);
}

TEST_F(EffectScripts, FunctionsGiveWhatTheScriptsExpect) {
    test::Terrain().Floor(0.0f).Build();

    for (const int program : {1, 2, 3, 4}) {
        Start("土煙", program);
        Frames(20);
        EXPECT_EQ(test::TakeErrorText(), "") << program;
        EXPECT_TRUE(man.scripts().empty()) << program;
    }
    EXPECT_EQ(eff_escript::ext_func_info_Table().GetConvTable().size(), 133u);
}

TEST_F(EffectScripts, AScriptStartedByAnotherRunsInTheSameStep) {
    Start("足エフェクト", 5);
    // Only one frame is run, so whatever put the remaining character at x = 20 happened within
    // that single step; a second frame would hide a started script that had waited its turn.
    Frames(1);
    ASSERT_EQ(man.scripts().size(), 1u);
    EXPECT_EQ(man.scripts()[0]->chara->GetPosition().x, 20.0f);
}

TEST_F(EffectScripts, AFailingScriptIsReportedAndTheOthersGoOn) {
    const std::pair<int, const char*> cases[] = {{10, "call ext 6"},
                                                 {11, "call ext 102"},
                                                 {12, "call ext 58"},
                                                 {13, "call ext 126"},
                                                 {14, "call ext 150"},
                                                 {15, "call ext 161"},
                                                 {16, "Script:not found ext 250"}};
    for (const auto& [program, text] : cases) {
        Start("土煙", program);
        // This second script has to outlive the failing one. Its prog_no of -1, where the failing
        // programs have 10 to 16, shows below which of the two was dropped.
        Start("土煙", Man::ESM_SCRIPT_PROG_PROC);
        Frames(1);
        EXPECT_THAT(test::TakeErrorText(), AllOf(HasSubstr("ef_spt/tutikemuri.stb"), HasSubstr(text)));
        ASSERT_EQ(man.scripts().size(), 1u);
        EXPECT_EQ(man.scripts()[0]->prog_no, -1);
        man.AllClearEffSpt();
    }
}

TEST_F(EffectScripts, AnEffectWithoutItsModelIsReportedByTheModelsPath) {
    EXPECT_EQ(man.LoadBaseEffSpt("石像煙", nullptr, -1), 1);
    EXPECT_THAT(test::TakeErrorText(), HasSubstr("effect/sekizou_kemuri.chr: the effect's model is missing"));

    // Its script's first call on the model stops it, and names the model, where it named only the script.
    Start("石像煙", 17);
    Start("土煙", 17);
    Frames(1);
    EXPECT_THAT(test::TakeErrorText(), AllOf(HasSubstr("effect/sekizou_kemuri.chr: the effect's model did not load"),
                                             HasSubstr("ef_spt/sekizou_kemuri.stb"), HasSubstr("call ext 102")));
    EXPECT_TRUE(man.scripts().empty());

    // A missing script fails the load with -1, whereas the missing model above was only reported
    // and the load still gave 1.
    EXPECT_EQ(man.LoadBaseEffSpt("砂煙大", nullptr, -1), -1);
    EXPECT_THAT(test::TakeErrorText(), HasSubstr("ef_spt/ogrelord_smoke.stb: the effect's script is missing"));
}

TEST_F(EffectScripts, TableCellsAreLimitedAndFreedWhateverTheUserId) {
    for (int i = 0; i < Man::ESM_DATA_PTR_NUM; ++i) EXPECT_EQ(man.CreateEffSpt("足エフェクト", 5, true, 0), i);
    EXPECT_EQ(man.CreateEffSpt("足エフェクト", 5, true, 0), -1);
    EXPECT_EQ(man.SetScriptVect1({}, 5, -1), 0);
    EXPECT_EQ(man.CreateEffSpt("足エフェクト", 192, true, 0), -1);
    // Cell 3 passes from user 5 to user 9 and is freed under the new id. The next effect gets 3
    // because every other cell is still taken.
    man.SetScriptUserId(9, 5, 3);
    man.ClearEffectFromChrid(9);
    EXPECT_EQ(man.CreateEffSpt("足エフェクト", 5, true, 0), 3);
}

TEST_F(EffectScripts, AFailedBuildLeavesNoBase) {
    const FileBytePtr script = file::LoadFile2("ef_spt/foot_eff.stb");
    EXPECT_EQ(man.LoadBaseEffSpt("たる煙", nullptr, 0), 0);
    EXPECT_EQ(man.LoadBaseEffSpt(18, nullptr, 0), -1);
    EXPECT_EQ(man.BuildPack("足芝生", stage.PackOf("", "x.pac"), nullptr, 0), -1);
    EXPECT_THAT(test::TakeErrorText(), HasSubstr("ef_spt/foot_grass.stb: the effect's script is missing"));
    EXPECT_EQ(man.BuildBase("足芝生", {}, 1'000'000, script, script.filesize, nullptr, 0), 0);
    EXPECT_FALSE(man.CreateEffSpt(Man::SearchBaseNo("足芝生"), 0, false, 0));

    stage.stack.Clear();
    // Only 9 bytes of the script are offered. The build still answers 1, so the failure shows in
    // the error text and in the creation that yields nothing.
    EXPECT_EQ(man.BuildBase("足芝生", {}, 0, script, 9, nullptr, 0), 1);
    EXPECT_FALSE(man.CreateEffSpt(Man::SearchBaseNo("足芝生"), 0, false, 0));
    EXPECT_THAT(test::TakeErrorText(),
                AllOf(HasSubstr("ef_spt/foot_all.img: the effect's picture is missing"), HasSubstr("foot_grass.stb")));
}

TEST_F(EffectScripts, SampleEffectsHaveTheirPicture) {
    const auto load = man.ReadBaseEffSpt("たいまつ炎", nullptr, -1);
    stage.Frames(3);
    ASSERT_EQ(man.BuildBaseEffSpt(load), 1);
    const auto camera = engine::Object::Create("Camera")->Add<engine::Camera>();
    camera->backgroundColor = {0.2f, 0.3f, 0.25f};
    camera->object().set_position({0.0f, 0.3f, -4.0f});
    // The three effects start three frames apart, so the picture shows them 9, 6 and 3 frames old.
    // Their heights of 25, 0 and -25 lie 1.25 stage units apart.
    for (const auto& [name, y] : {std::tuple{"たいまつ炎", 25.0f}, {"たる煙", 0.0f}, {"たる煙", -25.0f}}) {
        Frames(3);
        man.CreateEffSpt(name, 0, false, 0);
        man.SetScriptVect1({0.0f, y, 0.0f}, 0, -1);
    }
    Frames(3);
    stage.Screenshot("effect_smoke_and_flame");
}

}  // namespace
}  // namespace kx
