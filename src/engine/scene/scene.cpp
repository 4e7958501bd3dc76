/*
 * Searches the scheduler's roots by name and replaces or adds scenes through a queue. Load pairs a
 * request with its stored scene, and ServeLoads later destroys the old roots if asked to and
 * instantiates the new ones. The caller shares the request and reads the outcome from its flags.
 */
#include "engine/scene/scene.hpp"

#include "engine/asset/bundle.hpp"
#include "engine/scene/scheduler.hpp"

namespace engine::scene {
namespace {

struct State {
    std::string activeName;
    std::vector<std::pair<Ref<LoadRequest>, Ref<StoredScene>>> requests;
};

void DestroyRoots(bool survivorsToo) {
    const auto roots = Roots();
    // Destroying changes the root list, so the loop runs over a copy of links. One that has died
    // or gained a parent meanwhile is skipped.
    for (const auto& root : std::vector<Link<Object>>(roots.begin(), roots.end())) {
        if (root && !root->parent() && (survivorsToo || !root->survivesLoad)) root->DestroyNow();
    }
}

Link<Object> FindBelow(Object& object, std::string_view name, std::string_view rest) {
    if (!object.activeInScene()) return nullptr;
    if (object.name == name) {
        // A match without the rest of the path does not end the search; the children are still
        // tried.
        if (const auto found = object.Find(rest); found && found->activeInScene()) return found;
    }
    for (Object* child : object.childSpan()) {
        if (auto found = FindBelow(*child, name, rest)) return found;
    }
    return nullptr;
}

}  // namespace

std::span<Object* const> Roots() { return Scheduler::Get().roots; }

int ObjectCount() { return Scheduler::Get().objectCount; }

Link<Object> Find(std::string_view nameOrPath) {
    const std::string_view name = nameOrPath.substr(0, nameOrPath.find('/'));
    // "Panel/Button" splits into "Panel" and "Button". For plain "Panel" the minimum gives 5, not
    // 6, as substr throws beyond the end.
    const std::string_view rest = nameOrPath.substr(std::min(name.size() + 1, nameOrPath.size()));
    for (Object* root : Roots()) {
        if (auto found = FindBelow(*root, name, rest)) return found;
    }
    return nullptr;
}

Ref<const LoadRequest> Load(std::string name, LoadMode mode) {
    // The scene is taken now, so its bundle may be unloaded before the request is served.
    Ref<StoredScene> stored = FindScene(name);
    const auto request = MakeRef<LoadRequest>(LoadRequest{std::move(name), mode});
    Immortal<State>().requests.emplace_back(request, std::move(stored));
    return request;
}

void ServeLoads() {
    State& state = Immortal<State>();
    // The queue is emptied first, so a Load made by a creation hook waits for the next call.
    for (const auto& [request, stored] : std::exchange(state.requests, {})) {
        request->done = true;
        request->failed = !stored;
        if (!stored) continue;
        if (request->mode == LoadMode::Replace) {
            DestroyRoots(false);
            state.activeName = request->name;
        }
        stored->Instantiate();
    }
}

const std::string& ActiveName() { return Immortal<State>().activeName; }

void DestroyAll() {
    DestroyRoots(true);
    Scheduler::Get().RunRoutines();
    Scheduler::Get().FreeBuried();
}

}  // namespace engine::scene
