#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.hpp"

/// All live objects, and the loading of scenes into them.
namespace engine::scene {

/// In the order in which they became roots. Valid only until a root comes or goes.
std::span<Object* const> Roots();

/// Live objects, not counting templates.
int ObjectCount();

/// The first active object with this name, or at this path below an object anywhere ("Panel/Button"), or null.
Link<Object> Find(std::string_view nameOrPath);

/// Every component of a class on the active objects, in tree order.
template <class T>
std::vector<Link<T>> FindAll(Search search = Search::ActiveOnly) {
    std::vector<Link<T>> found;
    for (const Object* root : Roots()) root->CollectInTree(found, search);
    return found;
}

template <class T>
Link<T> FindFirst(Search search = Search::ActiveOnly) {
    for (const Object* root : Roots()) {
        if (auto found = root->GetInTree<T>(search)) return found;
    }
    return nullptr;
}

enum class LoadMode {
    Replace,   ///< first destroys every root that is not marked to survive, and becomes the active scene
    Additive,  ///< leaves the objects and the active scene's name as they are
};

struct LoadRequest {
    std::string name;
    LoadMode mode = LoadMode::Replace;
    bool done = false;    // also after a failure
    bool failed = false;  // the scene is missing or broken: that was reported, and nothing changed
};

/// Asks for a scene by name. Requests are served in order when the next frame begins; all creation hooks of a scene
/// run before any of its starts.
Ref<const LoadRequest> Load(std::string name, LoadMode mode = LoadMode::Replace);

/// Serves the waiting requests now. The frame does this; so may the host at start-up.
void ServeLoads();

const std::string& ActiveName();

/// Destroys every object, the survivors too. For shutting down, outside a frame.
void DestroyAll();

}  // namespace engine::scene
