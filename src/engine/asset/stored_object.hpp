#pragma once

#include <functional>
#include <memory>

#include "engine/asset/asset.hpp"
#include "engine/scene/object.hpp"

namespace engine {

/// Finds what an asset reference names, or throws Error.
using AssetFinder = std::function<Ref<Asset>(std::string_view reference, AssetTest fits)>;

/// The owner of a template: an Object tree that is copied into the scene with `root()->Instantiate()`.
class StoredObject : public Asset {
public:
    /// A template of one bare object, for a loader to build on with Object::Create and Object::Add.
    explicit StoredObject(std::string rootName);

    /// Builds a template from a node (docs/formats/stored-objects.md). Throws Error with the path of what is wrong.
    static Ref<StoredObject> Load(const Stored& node, const AssetFinder& findAsset);

    /// Null after Release.
    Link<Object> root() const { return m_root.get(); }

    /// Destroys the template; its copies stay.
    void Release() { m_root.reset(); }

private:
    std::unique_ptr<Object> m_root;
};

class StoredScene : public Asset {
public:
    static Ref<StoredScene> Load(const Stored& scene, const AssetFinder& findAsset);

    /// Copies the scene's roots into the running scene and runs their creation hooks.
    void Instantiate() const;
    /// The roots as they are stored, for a look at the scene without copying it.
    std::vector<Link<Object>> Roots() const { return m_holder.root()->Children(); }

private:
    StoredObject m_holder{""};  // the roots are its children
};

}  // namespace engine
