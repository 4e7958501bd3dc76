/*
 * Puts the sample's people on stage, checks their nodes and motions, and takes pictures of them. A
 * party member is put together from a shared pack and a skin, and other people come from a single
 * file. Whoever is loaded joins the stage's cast, which is what the picture is laid out from, so
 * the loading order decides both the places and who is first. Motions are held still at a chosen
 * rate where a pose or a path has to be measured.
 */
#include "engine/render/camera.hpp"
#include "port/mglib.hpp"
#include "port/pack_file.hpp"
#include "support/character_stage.hpp"

namespace kx {
namespace {

/// Leaves pictures of the sample's people in the build's shots folder.
class SampleTest : public testing::Test {
protected:
    SampleTest() { mglib::mgSetAmbient({183, 183, 183, kFullIntensity}); }

    CCharacter2& LoadMember(const std::string& file) {
        // The base gives the member its motions and the skin its looks, so the skin is loaded onto
        // the character that the base has made.
        CCharacter2& chara = stage.Load(file::GetPackFile(stage.Read("chara/mainc_base.pak"), file + "_base1.chr"));
        chara.LoadSkinFile(stage.Request(stage.Read("chara/" + file + "_skin1.chr")));
        return chara;
    }

    void Photograph(std::string_view name, int columns, float yaw) {
        constexpr Vec2 kCell{28.0f, 50.0f};
        for (int i = 0; i < engine::Count(stage.cast); ++i) {
            // Fills rows from the left, centred across and going down. With 4 columns, person 5 is
            // in column 1 of row 1, at x (1 - 1.5) * 28 = -14 and y -50.
            const Vec2 place = Vec2(i % columns - (columns - 1) * 0.5f, -(i / columns)) * kCell;
            stage.cast[i]->SetPosition(Vec3(place, 0.0f));
            stage.cast[i]->SetRotation(0.0f, yaw, 0.0f);
        }
        const auto camera = engine::Object::Create("camera")->Add<engine::Camera>();
        camera->backgroundColor = {0.55f, 0.68f, 0.6f};
        camera->orthographic = true;
        camera->orthographicSize = 1.1f * columns;
        camera->object().set_position({0.0f, 2.3f - camera->orthographicSize, 20.0f});
        camera->object().set_euler({0.0f, 180.0f, 0.0f});
        // Gives the new places and poses time to reach the models before the picture is taken.
        stage.Frames(3);
        stage.Screenshot(name);
    }

    test::CharacterStage stage;
};

TEST_F(SampleTest, EveryoneStandsBlinksAndHasTheNodesThatTheGameLooksFor) {
    // The members come first, so that c001 is cast[0], whose head is measured at the end.
    for (const char* file : {"c001", "c002", "c004", "c003"}) LoadMember(file);
    for (const char* file : {"p022a", "p023a", "p027a", "p010a", "p011a", "p012a", "p014a", "p013a", "p015a", "p016a",
                             "p017a", "p018a", "p019a", "p020a", "p021a", "p026a"})
        stage.Load(fmt::format("chara/{}.chr", file));
    for (const Ref<CCharacter2>& chara : stage.cast) {
        chara->SetMotion("立ち");
        EXPECT_TRUE(chara->CheckTexAnime("デフォルト目パチ"));
        // Both entries must be there, since neck and waist are looked up by ID and not by node
        // name.
        EXPECT_TRUE(chara->SearchEntryObject(character::INDEXOBJ_ID_NECK, 0) &&
                    chara->SearchEntryObject(character::INDEXOBJ_ID_WAIST, 0));
        for (const char* node : {"sw", "back", "handL", "handR", "L4", "M1", "box", "w"})
            EXPECT_TRUE(chara->GetFrame(node)->stageNode) << node;
    }
    Photograph("cast", 4, 0.35f);

    // Heads are turned about their own x axis, and bowed about their z axis.
    const Mat4 head = stage.cast[0]->GetFrame("C3")->StageLWMatrixToKX3();
    // The matrix is stored by columns, so head[0] is the head's x axis on stage and head[2] its z
    // axis. The first must point up, for a turn about it to look left and right, and the second
    // sideways, for a turn about it to nod.
    EXPECT_GT(glm::normalize(Vec3(head[0])).y, 0.99f);
    EXPECT_GT(glm::normalize(Vec3(head[2])).x, 0.9f);
}

TEST_F(SampleTest, TheLeaderHasAClipForEveryMotionOfTheField) {
    for (const char* motion :
         {"立ち",         "歩き",           "走り",           "足踏み",         "アイドリング１", "アイドリング２",
          "落ちＬ",       "落ち",           "持ち上げ",       "持ち上げ立ち",   "持ち上げ歩き",   "持ち上げ足踏み",
          "投げ",         "はしごのぼり始", "はしごのぼりＬ", "はしごのぼり終", "はしご降り始",   "はしご降りＬ",
          "はしご降り終", "押す入り",       "押す",           "押す戻り",       "引く入り",       "引く",
          "引く戻り",     "たいまつ立ち",   "たいまつ歩き",   "たいまつ走り",   "たいまつ足踏み"}) {
        // A new hero for each motion leaves them side by side in the cast for the picture, and no
        // motion can lean on the one before.
        CCharacter2& hero = LoadMember("c001");
        hero.SetMotion(motion, MTN::STOP);
        // The motion is stopped, so it stays at 0.35 of its length, a point at which the pose can
        // be told from the first frame.
        hero.SetNowMotionRate(0.35f);
        stage.Frames();
        EXPECT_EQ(hero.GetNowMotionName(), motion);
        // The name alone would match what was asked for; the animation state shows that the model
        // has a clip to play.
        EXPECT_TRUE(hero.stageCharacter->SearchAnimationState(motion)) << motion;
    }
    Photograph("motions", 6, 1.1f);
}

// A thrown thing flies the way that the load moved as it left the hands, and the members let go between 0.3 and 0.5 of
// the throw: all through that window the load swings forward, so that a pot lands ahead of the thrower and not at his
// feet, under his face.
TEST_F(SampleTest, TheThrowSwingsTheLoadForwardWhereverAMemberLetsGo) {
    for (const char* file : {"c001", "c002", "c004", "c003"}) {
        SCOPED_TRACE(file);
        CCharacter2& member = LoadMember(file);
        // At the origin and unturned, the place of the hands is also their direction from the
        // body, which the forward vector relies on.
        member.SetPosition(Vec3());
        member.SetRotation(0.0f, 0.0f, 0.0f);
        member.SetMotion("投げ", MTN::STOP);
        // Sets the stopped throw to a rate and steps the stage before reading, so that the node
        // has taken on the new pose.
        const auto load = [&](float rate) {
            member.SetNowMotionRate(rate);
            stage.Frames();
            return member.GetFrame("box")->GetWorldPosition0();
        };
        // Dropping the height keeps forward level; the hands must not be straight above the
        // origin, or there would be no direction to normalise.
        const Vec3 hands = load(0.0f), forward = glm::normalize(hands * Vec3(1.0f, 0.0f, 1.0f));
        for (float rate = 0.3f; rate < 0.5f; rate += 0.05f) {
            // Two points of the swing, a fourteenth of the throw apart. The dot product keeps just
            // the movement along forward, so a load that merely rises or falls does not pass.
            const Vec3 before = load(rate), after = load(rate + 1.0f / 14.0f);
            EXPECT_GT(glm::dot(after - before, forward), 0.5f) << "let go at " << rate;
        }
    }
}

}  // namespace
}  // namespace kx
