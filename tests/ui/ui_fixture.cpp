/*
 * Gives the UI tests a loaded scene and a way to see which messages objects receive. Each Probe
 * operation appends to one string shared by all probes, and Take hands that string over and leaves
 * it empty.
 */
#include "ui/ui_fixture.hpp"

#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "engine/asset/bundle.hpp"
#include "engine/scene/frame.hpp"
#include "engine/ui/ui_tools.hpp"

namespace kx::test {
namespace {

std::string& Notes() { return engine::Immortal<std::string, Probe>(); }

}  // namespace

void Probe::Describe(engine::Class<Probe>& c) {
    for (const char* name : {"OnClick", "OnDoubleClick", "OnDrag", "OnReleaseOff", "Accept", "Refuse", "Closed"}) {
        c.Operation(name, [name](Probe& probe) { probe.Note(name); });
    }
    // The flag becomes a sign, so a press and its release read "Name:OnPress+ Name:OnPress-".
    for (const char* name : {"OnPress", "OnMove", "OnHover"}) {
        c.Operation(name, [name](Probe& probe, bool flag) { probe.Note(fmt::format("{}{}", name, flag ? '+' : '-')); });
    }
    c.Operation("OnFlick", [](Probe& probe, int direction) { probe.Note(fmt::format("OnFlick{}", direction)); });
}

std::string Probe::Take() { return std::exchange(Notes(), {}); }

void Probe::Note(std::string_view message) {
    Notes() += fmt::format("{}{}:{}", Notes().empty() ? "" : " ", object().name, message);
}

UiTest::UiTest() {
    // Comes before LoadScene, so that the name "Probe" is known when the scene's objects are made.
    engine::RegisterClass<Probe>("Probe");
    Probe::Take();  // the notes of the objects of a case before, which went after it
    // Assets make progress only as frames are stepped, so a test that loads something has to step
    // until it is there.
    TestEngine::EveryFrame(engine::frame::Phase::Begin, [] { App::assetManager().Update(); });
    test.LoadScene("Screens");
    root = engine::scene::Find("Root");
}

Link<engine::Object> UiTest::AddBox(std::string name, Vec3 position, engine::Object* parent) {
    const auto box = engine::ui_tools::AddChild(parent ? *parent : *root, std::move(name));
    // Relative to the parent, so a box under another box moves with it.
    box->set_localPosition(position);
    box->Add<engine::BoxCollider>()->size = {100.0f, 100.0f, 0.0f};
    box->Add<Probe>();
    return box;
}

Link<engine::Object> UiTest::Show(std::string_view path) {
    return engine::ui_tools::AddChild(root, engine::LoadResource<engine::StoredObject>(path)->root(), false);
}

}  // namespace kx::test
