#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/link.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/layers.hpp"

namespace engine {

enum class Search { ActiveOnly, InactiveToo };

/// A node of the scene: a name, a transform, ordered children and components. The scene owns it; hold it by Link.
///
/// A template is an Object tree outside the scene, owned by a StoredObject. It can be searched and copied like any
/// other, but it is never active in the scene, so none of its hooks run.
class Object final : public Linkable {
public:
    /// A new, active object at its parent's origin, on layer 0. Under a template it is part of that template.
    static Link<Object> Create(std::string name, Object* parent = nullptr);

    /// A deep copy of this object or template, named "<name>(Clone)", with the same local transform under `parent`.
    /// Described fields are copied; links into the tree lead into the copy, others stay. Creation hooks run inside
    /// the call, after `prepare` has seen the copy.
    Link<Object> Instantiate(Object* parent = nullptr, const std::function<void(Object&)>& prepare = {}) const;

    /// For loaders: makes a bare object of a template a copy of this tree.
    void CopyInto(Object& bare) const;

    /// Removes this object and all below it after the current phase of the frame; until then it works as before.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Removes them at once. Their memory stays until the frame ends, so a caller up the stack may finish.
    void DestroyNow();

    std::string name;
    int layer = 0;
    /// Whether a scene load leaves this object in place. Counts on roots only.
    bool survivesLoad = false;

    /// Counts up in creation order: a stable tie-break and identity.
    int serial() const { return m_serial; }
    bool isTemplate() const { return m_template; }
    /// The names from the root down, joined by '/'.
    std::string path() const;
    void SetLayerOfTree(int newLayer);

    /// This object's own switch.
    bool active() const { return m_active; }
    void set_active(bool active);
    /// This object and all its ancestors are active.
    bool activeInScene() const { return m_activeInScene; }

    // The tree.

    Link<Object> parent() const { return m_parent; }
    Link<Object> root();
    /// Becomes the last child, or a root for null, and keeps its local transform. Throws Error for a cycle.
    void SetParent(Object* parent);
    /// The same, but stays where it is in the world.
    void SetParentKeepWorld(Object* parent);
    /// True for the object itself too.
    bool IsWithin(const Object* ancestor) const;

    int childCount() const { return static_cast<int>(m_children.size()); }
    /// Throws RangeError.
    Link<Object> child(int index) const;
    /// Valid only until the tree changes: use Children() in a loop that may change it.
    std::span<Object* const> childSpan() const { return m_children; }
    std::vector<Link<Object>> Children() const;
    /// This object and its descendants in pre-order.
    std::vector<Link<Object>> Tree(Search search = Search::InactiveToo);

    /// A child by name, or a descendant by a path such as "a/b" or "../c", active or not. Null if there is none.
    Link<Object> Find(std::string_view relativePath);
    /// The first of Tree() with this name, or null.
    Link<Object> FindInTree(std::string_view wanted);

    // The transform. Euler angles are in degrees.

    Vec3 localPosition() const { return m_position; }
    Quat localRotation() const { return m_rotation; }
    Vec3 localScale() const { return m_scale; }
    Vec3 localEuler() const { return ToEuler(m_rotation); }
    void set_localPosition(Vec3 position);
    void set_localRotation(Quat rotation);
    void set_localScale(Vec3 scale);
    void set_localEuler(Vec3 degrees) { set_localRotation(FromEuler(degrees)); }
    void SetLocalTransform(Vec3 position, Quat rotation, Vec3 scale);
    void ResetLocalTransform() { SetLocalTransform(Vec3(), Quat(), Vec3(1.0f)); }

    Vec3 position() const { return Vec3(worldMatrix()[3]); }
    Quat rotation() const;
    Vec3 euler() const { return ToEuler(rotation()); }
    /// The scale along this object's own axes; exact unless an ancestor shears it.
    Vec3 worldScale() const;
    void set_position(Vec3 position);
    void set_rotation(Quat rotation);
    void set_euler(Vec3 degrees) { set_rotation(FromEuler(degrees)); }
    Vec3 right() const { return rotation() * Vec3(1.0f, 0.0f, 0.0f); }
    Vec3 up() const { return rotation() * Vec3(0.0f, 1.0f, 0.0f); }
    Vec3 forward() const { return rotation() * Vec3(0.0f, 0.0f, 1.0f); }
    void LookAt(Vec3 target, Vec3 worldUp = Vec3(0.0f, 1.0f, 0.0f));

    const Mat4& worldMatrix() const {
        if (m_worldStale) RefreshWorld();
        return m_world;
    }
    /// An axis that is scaled to zero maps to 0.
    Mat4 inverseWorldMatrix() const;
    /// Differs from an earlier answer whenever worldMatrix() may: the key for a cache.
    unsigned worldVersion() const {
        if (m_worldStale) RefreshWorld();
        return m_worldVersion;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(worldMatrix(), localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const { return TransformPoint(inverseWorldMatrix(), worldPoint); }

    // Components. T may be a base class or an interface; a search that finds nothing gives null.

    /// Creation hooks run inside the call if the object is active in the scene.
    template <class T>
    Link<T> Add() {
        return Add(ClassOf<T>()).template As<T>();
    }
    Link<Component> Add(const ClassInfo& type);

    template <class T>
    Link<T> Get() const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) return {match, component->lifeline()};
        }
        return nullptr;
    }
    template <class T>
    Link<T> GetOrAdd() {
        const Link<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    template <class T>
    std::vector<Link<T>> GetAll() const {
        std::vector<Link<T>> found;
        Collect(found);
        return found;
    }
    /// On this object, else on its nearest ancestor that has one.
    template <class T>
    Link<T> GetInParents() const {
        const Link<T> found = Get<T>();
        return found || !m_parent ? found : m_parent->GetInParents<T>();
    }
    /// The first in pre-order, this object included. In a template, ActiveOnly goes by the objects' own switches.
    template <class T>
    Link<T> GetInTree(Search search = Search::ActiveOnly) const {
        if (!IsSearched(search)) return nullptr;
        Link<T> found = Get<T>();
        for (std::size_t i = 0; !found && i < m_children.size(); ++i) found = m_children[i]->GetInTree<T>(search);
        return found;
    }
    template <class T>
    std::vector<Link<T>> GetAllInTree(Search search = Search::ActiveOnly) const {
        std::vector<Link<T>> found;
        CollectInTree(found, search);
        return found;
    }
    template <class T>
    void CollectInTree(std::vector<Link<T>>& found, Search search) const {
        if (!IsSearched(search)) return;
        Collect(found);
        for (const Object* each : m_children) each->CollectInTree(found, search);
    }

    // Messages. An object that is not active in the scene receives none.

    /// Calls the operation on every component that has it, disabled ones too. False if none has.
    bool Send(std::string_view operation, const Argument& argument = {});
    /// Sends to this object and all below it.
    bool Broadcast(std::string_view operation, const Argument& argument = {});

private:
    friend class Component;
    friend class Scheduler;
    friend class StoredObject;
    friend class StoredScene;
    friend struct std::default_delete<Object>;

    Object(std::string objectName, bool isTemplate);
    ~Object();

    bool IsSearched(Search search) const {
        return search == Search::InactiveToo || (m_template ? m_active : m_activeInScene);
    }
    template <class T>
    void Collect(std::vector<Link<T>>& found) const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match, component->lifeline());
        }
    }

    void Attach(Object* parent);
    void Detach();
    Component& AttachComponent(const ClassInfo& type);
    void Remove(Component& component);
    void CopyTree(Object& bare, Remapping& remapping) const;
    /// Copies the children into the scene as roots.
    void InstantiateChildren() const;
    void RefreshActivity();
    static void RefreshEach(const std::vector<Link<Component>>& components);
    void SpreadActivity(std::vector<Link<Component>>& affected);
    void CutTree();
    void InvalidateWorld();
    void RefreshWorld() const;

    Object* m_parent = nullptr;
    std::vector<Object*> m_children;  // owned
    std::vector<std::unique_ptr<Component>> m_components;
    Vec3 m_position;
    Quat m_rotation;
    Vec3 m_scale{1.0f};
    mutable Mat4 m_world;
    mutable unsigned m_worldVersion = 0;
    mutable bool m_worldStale = true;
    int m_serial;
    bool m_template;
    bool m_active = true;
    bool m_activeInScene = false;
    bool m_destroyed = false;
};

}  // namespace engine
