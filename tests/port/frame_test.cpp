/*
 * Checks that frames (mgCFrame) and the models built of them drive engine nodes. A typical test
 * builds a chain of nodes, gives it to a model or a CObjectFrame, moves the frame in game units,
 * then reads the result from the node or as the frame's world position. Twenty game units make one
 * engine unit and x changes its sign, so expected values differ between the two sides.
 */
#include "engine/scene/object.hpp"
#include "port/frame/model_object.hpp"
#include "port/frame/object_frame.hpp"
#include "port/mg_calc.hpp"
#include "port/near.hpp"
#include "support/test_engine.hpp"

namespace kx {
namespace {

using engine::Object;
using test::Near;

class Models : public testing::Test {
protected:
    // Builds the model over a chain of nodes, and returns their root.
    static Link<Object> Build(CModelObject& model, std::initializer_list<const char*> names) {
        // Each node is created under the one before it, so the names run from root to leaf. At
        // least one is needed, since root() is asked of the last node.
        Link<Object> node;
        for (const char* name : names) node = Object::Create(name, node);
        model.InitObject();
        model.CreateModel(node->root());
        model.StageAttachRoot(node->root());
        return node->root();
    }

    // Declared before the models and so destroyed after them: the engine outlives the frames that
    // point at its nodes.
    test::TestEngine test;
    CModelObject model, sword;
};

TEST_F(Models, FramesAreNamedAfterTheirNodesAndMoveThem) {
    const Link<Object> root = Build(model, {"root", "body", "arm-L", "arm-L__2"});
    std::vector<std::string> names;
    for (Ref<mgCFrame> frame = model.GetFrame(); frame; frame = frame->GetChild()) names.push_back(frame->Name);
    EXPECT_THAT(names, testing::ElementsAre("root", "body", "arm_L", "arm_L"));
    // A dash becomes an underscore and a "__2" ending is cut, so two frames are called arm_L; the
    // search gives the first, at index 2.
    EXPECT_EQ(model.GetFrame("arm-L"), model.GetFrame(2));
    EXPECT_EQ(model.GetFrame(2)->stageNode, root->Find("body/arm-L"));
    EXPECT_FALSE(model.GetFrame(4) || model.GetFrame("") || model.GetFrame()->SearchFrame("bod"));

    model.GetFrame("body")->SetPosition(20, 40, 60);
    EXPECT_TRUE(Near(root->Find("body")->localPosition(), {-1, 2, 3}));
}

TEST_F(Models, ARenamedTopFrameStillHasItsChildrenAndASuffixedNodeIsFound) {
    model.TopNodeName = "top";
    const Link<Object> root = Build(model, {"root", "head__c0"});
    EXPECT_EQ(model.GetFrame("top")->SearchFrame("head__other")->stageNode, root->child(0));
}

TEST_F(Models, WorldMatricesFollowLazilyAndOutliveTheModelsFrames) {
    Build(model, {"root", "body", "hand"});
    const Ref<mgCFrame> hand = model.GetFrame("hand");
    hand->SetPosition(0, 0, 1);
    model.SetScale(2, 2, 2);
    model.SetRotation(0, mg_calc::PI_2, 0);
    model.SetPosition(10, 0, 0);
    // The setters leave the stored matrix as it was. Only the next call works it out: (0, 0, 1) is
    // scaled to (0, 0, 2), turned to (2, 0, 0) and moved to x = 12.
    EXPECT_TRUE(Near(hand->GetLWMatrixDirect()[3], {}));
    EXPECT_TRUE(Near(hand->GetWorldPosition0_Old(), {12, 0, 0}));

    CModelObject copy;
    model.Copy(copy);
    copy.SetPosition(50, 0, 0);
    EXPECT_TRUE(Near(copy.GetFrame("hand")->GetWorldPosition0_Old(), {12, 0, 0}));

    copy.InitModel();
    model.InitModel();
    hand->StageResetNode();
    hand->SetPosition(0, 0, 3);
    EXPECT_TRUE(Near(hand->GetWorldPosition0(), {0, 0, 3}));
}

TEST_F(Models, AModelOnAReferenceFollowsItUntilItIsLetGo) {
    Build(model, {"root", "hand"});
    const Link<Object> blade = Build(sword, {"blade"});
    const Ref<mgCFrame> hand = model.GetFrame("hand");
    sword.SetRefFrame(hand, "no such node");
    EXPECT_FALSE(blade->parent());
    sword.SetRefFrame(hand);
    model.SetRefFrame(sword.GetFrame());  // would close a circle
    EXPECT_EQ(blade->parent(), hand->stageNode);

    sword.SetDistClipFlag(true);
    sword.SetFarDist(300);
    for (const float x : {100.0f, 400.0f}) {
        model.SetPosition(x, 0, 0);
        EXPECT_TRUE(Near(sword.GetFrame()->GetWorldPosition0_Old(), {x, 0, 0}));
        EXPECT_EQ(sword.CheckDraw(), x < 300);
    }

    // Called on the carrier, this drops what hangs on it, and the sword is back at its own
    // position, zero.
    model.StageDeleteReference();
    EXPECT_FALSE(blade->parent());
    EXPECT_TRUE(Near(sword.GetFrame()->GetWorldPosition0_Old(), {}));
}

TEST(Frames, DeleteParentCutsOffTheSiblingsToo) {
    const auto parent = MakeRef<mgCFrame>(), first = MakeRef<mgCFrame>(), second = MakeRef<mgCFrame>();
    // Adding first again makes no new entry: 3 is the parent and two children. As first is the
    // sister of second, cutting off second takes it along.
    for (const auto& frame : {first, second, first}) parent->SetChild(frame);
    EXPECT_EQ(parent->GetFrameNum(), 3);
    EXPECT_EQ(second->sister, first.get());
    second->DeleteParent();
    EXPECT_EQ(parent->GetFrameNum(), 1);
}

TEST(ObjectFrames, ClippingFadesOutOverTenSteps) {
    CObjectFrame object;
    object.InitFrame();
    object.SetDistClipFlag(true);
    object.SetFarDist(100);
    object.SetPosition(150, 0, 0);
    object.SetFadeFlag(true);
    object.ResetAlphaFade();
    int steps = 0;
    for (; object.IsDraw() && steps < 20; ++steps) object.DrawStep(1);
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(object.GetDrawOffFlag(), xobject::CLIP_DRAW_OFF);

    object.SetPosition(50, 0, 0);
    object.DrawStep(1);
    EXPECT_TRUE(object.IsDraw());
}

TEST(ObjectFrames, ACarriedNodeGoesBackToItsParentOrIsDestroyedWithIt) {
    test::TestEngine test;
    const Link<Object> map = Object::Create("map"), hand = Object::Create("hand"), node = Object::Create("barrel", map);
    CObjectFrame barrel;
    barrel.StageAttachNode(node);
    barrel.InitFrame();
    hand->set_position({1, 0, 0});
    node->SetLocalTransform({0, 1, 0}, {}, Vec3(2));
    barrel.SyncParameterByStage();
    barrel.SetReference(hand);
    // Scale 2 gives (0, 0, 2), the barrel's own place adds (0, 20, 0), and the hand, at engine x =
    // 1, adds -20.
    EXPECT_TRUE(Near(barrel.GetWorldPosition({0, 0, 1}), {-20, 20, 2}));

    barrel.DeleteReference();
    EXPECT_EQ(node->parent(), map);
    barrel.SetReference(hand);
    // With its old parent gone the node has nowhere to return to, so letting go of it destroys it.
    map->DestroyNow();
    barrel.DeleteReference();
    test.Step();
    EXPECT_FALSE(node);
}

}  // namespace
}  // namespace kx
