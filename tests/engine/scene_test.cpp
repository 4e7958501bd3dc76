/*
 * Exercises scene loading, object lifetime, copying of stored objects, messages, routines and
 * world transforms through components that write what happens to them into one shared text log. A
 * case builds its objects directly or from a bundle zipped in memory, advances the engine with
 * Step, and compares the log with the expected order of calls. Reading the log also empties it, so
 * a comparison covers only what happened since the last one. Faults that the engine reports
 * instead of throwing are read back as error text.
 */
#include "engine/scene/scene.hpp"

#include "engine/asset/bundle.hpp"
#include "engine/scene/frame.hpp"
#include "support/errors.hpp"
#include "support/zip.hpp"

namespace engine {
namespace {

using kx::test::TakeErrorText;
using testing::HasSubstr;

std::string& Log() { return Immortal<std::string, struct LogTag>(); }
// The exchange leaves an empty log behind, and the trim drops the space that Note puts after its
// last entry.
std::string TakeLog() { return std::string(Trim(std::exchange(Log(), {}))); }
// A frame lasts a fifteenth of a second, so a delay of 2/15 spans two calls.
void Step() { frame::Step(1.0 / 15.0); }

struct Slot {
    static void Describe(Class<Slot>& c) { c.Field("target", &Slot::target); }
    Link<Object> target;
};

class Probe : public Component {
public:
    // The names given here are the keys that the JSON components use; a key that is not among them
    // is refused.
    static void Describe(Class<Probe>& c) {
        c.Field("partner", &Probe::partner);
        c.Field("slots", &Probe::slots);
        c.Field("tint", &Probe::tint);
        c.Operation("Ping", [](Probe& probe) { probe.Note("ping"); });
        // This shares its name with the operation above, and the argument decides between them: 3
        // logs "ping3", while a text, which does not fit an int, logs "ping".
        c.Operation("Ping", [](Probe& probe, int number) { probe.Note(fmt::format("ping{}", number)); });
        c.Operation("Tick", &Probe::Tick);
        c.Operation("Greet", &Probe::Greet);
    }

    void Note(std::string_view what) { Log() += fmt::format("{}.{} ", object().name, what); }
    virtual void Greet(Probe* other) { Note("greets-" + other->object().name); }
    Routine Tick() {
        // The yield sits in the loop's increment, so a tick is noted before the routine first
        // waits and again after each resumption.
        for (;; co_yield nextFrame) Note("tick");
    }

    Link<Probe> partner;
    std::vector<Slot> slots;
    Color tint;
};

// Describes no fields or operations of its own: partner and Greet come from the base, and the
// virtual call makes an inherited Greet log "waves".
class Hooked : public Probe {
    void Greet(Probe*) override { Note("waves"); }
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }
};

/// The log starts empty: the objects of the case before may have noted their destruction after it.
class Scene : public testing::Test {
protected:
    Scene() { Log().clear(); }
};

// The main asset "it" has the given type and text. Beside it there is always "part", whose child
// "inner" holds a Probe with the partner ".", its own object.
Ref<Bundle> BundleOf(std::string_view type, std::string json) {
    RegisterClass<Probe>("Probe");
    RegisterClass<Hooked>("Hooked");
    // Doubled braces are format escapes; only the lone pair takes the type.
    const auto manifest = fmt::format(R"({{"main": "it", "objects": [{{"name": "it", "type": "{}", "file": "it.json"}},
                        {{"name": "part", "type": "object", "file": "part.json"}}]}})",
                                      type);
    const char* const part = R"({"children": [{"name": "inner", "components": [{"class": "Probe", "partner": "."}]}]})";
    return Bundle::Load("test.stage3d",
                        kx::test::MakeZip({{"manifest.json", manifest}, {"it.json", json}, {"part.json", part}}));
}

// The log must go phase by phase, with both starts before either update. "old" is destroyed
// without a start, and the inactive "off" logs nothing.
TEST_F(Scene, ALoadDestroysTheOldBeforeItCreatesTheNewAndHooksRunInOrder) {
    const auto bundle = BundleOf("scene", R"({"objects": [
        {"name": "a", "components": [{"class": "Hooked", "partner": "/b"}]},
        {"name": "b", "components": [{"class": "Hooked"}]},
        {"name": "off", "active": false, "components": [{"class": "Hooked"}]}]})");
    const auto old = Object::Create("old");
    old->Add<Hooked>();
    const auto survivor = Object::Create("survivor");
    survivor->survivesLoad = true;

    const auto request = scene::Load("it");
    Step();
    EXPECT_EQ(TakeLog(), "old.create old.destroy a.create b.create a.start b.start a.update b.update a.late b.late");
    EXPECT_TRUE(request->done && survivor && !old);
    // The path "/b" names an object that comes later in the file, and the link ends at the Probe
    // on that object.
    EXPECT_EQ(scene::Find("a")->Get<Probe>()->partner, scene::Find("b")->Get<Probe>());
    EXPECT_FALSE(scene::Find("off"));

    const auto missing = scene::Load("nowhere");
    Step();
    EXPECT_TRUE(missing->failed);
    EXPECT_THAT(TakeErrorText(), HasSubstr("Scenes/nowhere.stage3d"));
    EXPECT_EQ(scene::ActiveName(), "it");
    // The failed load leaves the scene as it was: a, b, off and survivor. The inactive object
    // counts although Find does not return it.
    EXPECT_EQ(scene::ObjectCount(), 4);
}

// Destroying x takes its child y along. Both links hold until the step, in which y still starts
// and updates but gets no late update.
TEST_F(Scene, DestructionWaitsForThePhaseToEndAndSkipsTheLateUpdate) {
    const auto object = Object::Create("x");
    const auto component = Object::Create("y", object)->Add<Hooked>();
    object->Destroy();
    EXPECT_TRUE(object && component);
    Step();
    EXPECT_EQ(TakeLog(), "y.create y.start y.update y.destroy");
    EXPECT_FALSE(object || component);
    EXPECT_EQ(scene::ObjectCount(), 0);
}

TEST_F(Scene, ACopyLinksIntoItselfAndKeepsLinksThatLeadOutside) {
    // The partner's id "x" is only given by the edit further down. The null keeps its place in the
    // list, so the stored target is slot 2.
    const auto bundle = BundleOf("object", R"({"name": "root", "layer": "GUI",
        "components": [{"class": "Hooked", "partner": "id:x", "slots": [{"target": "part/inner"}, null, {"target": {"stored": "part"}}]}],
        "children": [{"from": "part", "edits": {"inner": {"id": "x", "components": [{"class": "Probe", "edit": true, "tint": "#ff0000"}]}}}]})");
    // Loading a stored object runs no hooks; only its copy does.
    EXPECT_EQ(TakeLog(), "");
    const auto copy = bundle->mainObject()->Instantiate();
    EXPECT_EQ(TakeLog(), "root(Clone).create");

    const auto inner = copy->Find("part/inner");
    const auto probe = copy->Get<Probe>();
    EXPECT_EQ(probe->partner, inner->Get<Probe>());
    // The edit changes the tint of the Probe that "part" already has, so its partner from
    // part.json still leads to itself.
    EXPECT_EQ(probe->partner->partner, probe->partner);
    EXPECT_EQ(probe->partner->tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(inner->layer, LayerByName("GUI"));
    EXPECT_EQ(probe->slots.at(0).target, inner);
    EXPECT_EQ(probe->slots.at(2).target, bundle->Find<StoredObject>("part")->root());

    const auto original = bundle->mainObject();
    bundle->Unload(true);
    // Slot 2 leads to the bundle's own "part" and empties with the unload, while the copy lives
    // on.
    EXPECT_FALSE(original || probe->slots.at(2).target);
    // The object passed lies inside the tree being copied, yet the new tree has just root, part
    // and inner.
    EXPECT_EQ(copy->Instantiate(inner)->Tree().size(), 3u);
}

TEST_F(Scene, ABrokenStoredObjectIsRefusedWithItsPath) {
    std::string deep;
    // The brackets are never closed, so the depth limit must act before the parser gets to the end
    // of the text.
    for (int i = 0; i < 10'000; ++i) deep += R"({"children": [)";
    const std::pair<std::string, const char*> cases[] = {
        {R"({"name": "a", "children": [{"name": "b", "components": [{"class": "Nope"}]}]})", "\"a/b\": unknown class"},
        {R"({"components": [{"class": "Probe", "nope": 1}]})", "no field \"nope\""},
        {R"({"components": [{"class": "Probe", "partner": "gone"}]})", "Probe.partner: no object"},
        {R"({"components": [{"class": "Probe", "tint": 3}]})", "expected a list"},
        {R"({"colour": 1})", "unknown key"},
        {R"({"from": "it"})", "no asset"},
        {R"({"name": "cut)", "parse error"},
        {deep, "nested too deeply"},
    };
    // One fault refuses the whole bundle, and the error names both the bundle and the fault.
    for (const auto& [json, fault] : cases) {
        EXPECT_FALSE(BundleOf("object", json));
        EXPECT_THAT(TakeErrorText(), testing::AllOf(HasSubstr("test.stage3d"), HasSubstr(fault)));
    }
    BundleRequest request("absent.stage3d");
    Step();
    EXPECT_TRUE(request.done() && !request.bundle());
    EXPECT_THAT(TakeErrorText(), HasSubstr("absent.stage3d"));
}

TEST_F(Scene, MessagesPickTheirOverloadAndReachDisabledAndInheritingComponents) {
    const auto parent = Object::Create("p");
    const auto probe = parent->Add<Probe>();
    const auto child = Object::Create("c", parent);
    child->Add<Hooked>()->set_enabled(false);
    // Drops the "c.create" that adding the Hooked component has logged.
    TakeLog();

    EXPECT_FALSE(parent->Send("Nothing"));
    parent->Send("Ping");
    parent->Send("Ping", "ignored");
    parent->Broadcast("Ping", 3);
    parent->Broadcast("Greet", probe);
    EXPECT_EQ(TakeLog(), "p.ping p.ping p.ping3 c.ping3 p.greets-p c.waves");

    child->set_active(false);
    EXPECT_FALSE(child->Send("Ping"));
    // Greet has no overload without arguments to fall back on, so a number that is no Probe is
    // reported.
    parent->Send("Greet", 1);
    EXPECT_THAT(TakeErrorText(), HasSubstr("does not fit"));
}

TEST_F(Scene, RoutinesEndWithDeactivationAndDelayedCallsDoNot) {
    const auto object = Object::Create("o");
    const auto probe = object->Add<Probe>();
    probe->Call("Tick");
    // The last argument goes to the operation, which makes the two delayed calls tell themselves
    // apart as ping2 and ping1.
    probe->CallLater("Ping", 2.0f / 15.0f, 2);
    probe->CallLater("Ping", 0.0f, 1);
    Step();
    EXPECT_EQ(TakeLog(), "o.tick o.ping1 o.tick");
    object->set_active(false);
    Step();
    object->set_active(true);
    Step();
    // No tick follows the reactivation, but the call due after two steps has run.
    EXPECT_EQ(TakeLog(), "o.ping2");
}

TEST_F(Scene, AnExceptionInAHookIsReportedOnceAndTheFrameGoesOn) {
    struct Faulty : Component {
        // Using the empty link throws in both frames, yet one error is expected.
        void OnUpdate() override { Link<Object>()->Destroy(); }
    };
    Object::Create("bad")->Add<Faulty>();
    Object::Create("good")->Add<Hooked>();
    Step();
    Step();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(HasSubstr("bad"), HasSubstr("null data"))));
    EXPECT_THAT(TakeLog(), testing::EndsWith("good.update good.late good.update good.late"));
}

TEST_F(Scene, WorldTransformsFollowTheirParentsAndSurviveReparenting) {
    const auto parent = Object::Create("parent");
    const auto child = Object::Create("child", parent);
    child->set_localPosition({0, 0, 1});
    const unsigned version = child->worldVersion();
    parent->SetLocalTransform({1, 0, 0}, FromEuler({0, 90, 0}), Vec3(2.0f));
    EXPECT_NE(child->worldVersion(), version);
    // The child's (0, 0, 1) is doubled by the scale, turned onto the x axis by the 90 degrees and
    // moved by 1, which gives (3, 0, 0).
    EXPECT_LT(glm::distance(child->position(), Vec3(3, 0, 0)), 1e-5f);
    EXPECT_LT(glm::length(child->ToLocal({3, 0, 0})), 1e-5f);
    // A parent cannot become the child of its own descendant.
    EXPECT_THROW(parent->SetParent(child), Error);

    child->SetParentKeepWorld(nullptr);
    EXPECT_LT(glm::distance(child->localPosition(), Vec3(3, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child->localScale(), Vec3(2.0f)), 1e-5f);
}

}  // namespace
}  // namespace engine
