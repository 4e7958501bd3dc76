/*
 * Builds, copies, moves, searches and destroys the tree of objects. A parent owns its children
 * through plain pointers, and an object without a parent is listed in the Scheduler's roots.
 * Changes settle the tree first, then the activity flags in SpreadActivity, and only then call
 * Refresh on the components, because their hooks may change the tree again. Links are therefore
 * tested after hooks have run. Destruction retires the components, cuts the links and buries the
 * memory until later.
 */
#include "engine/scene/object.hpp"

#include "engine/scene/scheduler.hpp"

namespace engine {

Object::Object(std::string objectName, bool isTemplate)
    : name(std::move(objectName)), m_serial(Scheduler::Get().NextSerial()), m_template(isTemplate) {
    // CutTree takes this back, not the destructor.
    if (!m_template) ++Scheduler::Get().objectCount;
}

Object::~Object() {
    for (Object* each : m_children) delete each;
}

Link<Object> Object::Create(std::string name, Object* parent) {
    auto* object = new Object(std::move(name), parent && parent->m_template);
    object->Attach(parent);
    object->RefreshActivity();
    return object;
}

Link<Object> Object::Instantiate(Object* parent, const std::function<void(Object&)>& prepare) const {
    // The copy joins the tree only when it is whole, since `parent` may lie within what is copied.
    const Link<Object> copy = new Object(name, parent && parent->m_template);
    CopyInto(*copy);
    copy->name += "(Clone)";
    copy->Attach(parent);
    // The components are still dormant here, so `prepare` can set them up before OnCreate.
    if (prepare) prepare(*copy);
    // `prepare` may have destroyed the copy.
    if (copy) copy->RefreshActivity();
    return copy;
}

void Object::InstantiateChildren() const {
    Object holder("", false);
    CopyInto(holder);
    // The holder was counted when constructed but never passes through CutTree.
    --Scheduler::Get().objectCount;
    std::vector<Link<Component>> affected;
    // Emptying the holder's list keeps its destructor from deleting the children. All of them get
    // their flags before the first hook runs.
    for (Object* root : std::exchange(holder.m_children, {})) {
        root->Attach(nullptr);
        root->SpreadActivity(affected);
    }
    RefreshEach(affected);
}

void Object::CopyInto(Object& bare) const {
    Remapping remapping;
    CopyTree(bare, remapping);
    // Fields wait until the whole tree is copied. Otherwise a link from the first child to the
    // second would find no copy yet and keep pointing at the source.
    for (const auto& [source, copy] : remapping.components) source->m_class->CopyFields(copy, source, remapping);
}

void Object::CopyTree(Object& bare, Remapping& remapping) const {
    bare.name = name;
    bare.layer = layer;
    bare.m_active = m_active;
    bare.SetLocalTransform(m_position, m_rotation, m_scale);
    remapping.Add(*this, bare);
    for (const auto& component : m_components) {
        Component& copy = bare.AttachComponent(*component->m_class);
        copy.m_enabled = component->m_enabled;
        remapping.Add(*component, copy);
    }
    for (const Object* each : m_children) {
        auto* copy = new Object("", bare.m_template);
        copy->Attach(&bare);
        each->CopyTree(*copy, remapping);
    }
}

void Object::Destroy() { Scheduler::Get().DestroyLater(*this); }

void Object::DestroyAfter(float seconds) { Scheduler::Get().DestroyAfter(*this, seconds); }

void Object::DestroyNow() {
    // A template's root belongs to its StoredObject.
    if (m_destroyed || (m_template && !m_parent)) return;
    // Set before the hooks, so that a nested DestroyNow returns at once and SetParent leaves this
    // object where it is.
    m_destroyed = true;
    const Link<Object> self = this;
    // A closing hook may move objects out of the tree or add some to it.
    for (bool again = true; again;) {
        again = false;
        // The list is taken anew until a pass retires nothing, which catches components that hooks
        // added meanwhile. Within a pass, a component may have vanished or moved out of the tree
        // since the list was made.
        for (const auto& component : GetAllInTree<Component>(Search::InactiveToo)) {
            if (!component || component->m_life == Component::Life::Destroyed) continue;
            if (!component->m_object->IsWithin(this)) continue;
            component->Retire();
            again = true;
        }
    }
    if (!self) return;  // a hook destroyed an ancestor
    // The parent must let go first, or its destructor would delete this object a second time.
    Detach();
    CutTree();
    Scheduler::Get().Bury(std::unique_ptr<Object>(this));
}

void Object::CutTree() {
    m_destroyed = true;
    m_activeInScene = false;
    CutLinks();
    if (!m_template) --Scheduler::Get().objectCount;
    for (const auto& component : m_components) component->CutLinks();
    // The children stay in the list, so the destructor frees them together with this object.
    for (Object* each : m_children) each->CutTree();
}

std::string Object::path() const { return m_parent ? m_parent->path() + '/' + name : name; }

void Object::SetLayerOfTree(int newLayer) {
    layer = newLayer;
    for (Object* each : m_children) each->SetLayerOfTree(newLayer);
}

void Object::set_active(bool active) {
    if (active == m_active) return;
    m_active = active;
    RefreshActivity();
}

void Object::RefreshActivity() {
    // Every flag is right before the first hook runs.
    std::vector<Link<Component>> affected;
    SpreadActivity(affected);
    RefreshEach(affected);
}

void Object::RefreshEach(const std::vector<Link<Component>>& components) {
    for (const auto& component : components) {
        // An earlier hook may have destroyed this one. Refresh reads the current state, so a
        // change undone in the meantime runs no hook.
        if (component) component->Refresh();
    }
}

void Object::SpreadActivity(std::vector<Link<Component>>& affected) {
    // Relies on the parent's flag being up to date, which is why the walk goes from the top down.
    const bool activeInScene = m_active && !m_template && !m_destroyed && (!m_parent || m_parent->m_activeInScene);
    // Nothing below can change if this state does not: switching on a child of an inactive parent
    // ends here.
    if (activeInScene == m_activeInScene) return;
    m_activeInScene = activeInScene;
    for (const auto& component : m_components) affected.emplace_back(component.get());
    for (Object* each : m_children) each->SpreadActivity(affected);
}

Link<Object> Object::root() { return m_parent ? m_parent->root() : Link<Object>(this); }

void Object::SetParent(Object* parent) {
    if (parent == m_parent || m_destroyed) return;
    if (parent && parent->IsWithin(this)) throw Error(fmt::format("{} cannot hang below itself", path()));
    // Both sides must be template or both not, and a template's root may not move at all.
    if (m_template != (parent && parent->m_template) || (m_template && !m_parent)) {
        throw Error(fmt::format("{} cannot move into or out of a template", path()));
    }
    if (parent && !Link<Object>(parent)) ThrowNull();
    Detach();
    Attach(parent);
    // Moving between two active parents leaves the state as it was and runs no hook.
    RefreshActivity();
}

void Object::Attach(Object* parent) {
    m_parent = parent;
    (parent ? parent->m_children : Scheduler::Get().roots).push_back(this);
    // The local transform is kept, so the world one depends on the new parent.
    InvalidateWorld();
}

void Object::Detach() {
    std::erase(m_parent ? m_parent->m_children : Scheduler::Get().roots, this);
    m_parent = nullptr;
}

bool Object::IsWithin(const Object* ancestor) const {
    return this == ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

Link<Object> Object::child(int index) const { return At(m_children, index); }

std::vector<Link<Object>> Object::Children() const { return {m_children.begin(), m_children.end()}; }

std::vector<Link<Object>> Object::Tree(Search search) {
    std::vector<Link<Object>> found;
    for (std::vector<Object*> open{this}; !open.empty();) {
        Object* const next = open.back();
        open.pop_back();
        // Skipping an object skips everything below it.
        if (!next->IsSearched(search)) continue;
        found.emplace_back(next);
        // Pushed in reverse so that the first child is popped first. With children A and B, and C
        // below A, the order is this, A, C, B.
        open.insert(open.end(), next->m_children.rbegin(), next->m_children.rend());
    }
    return found;
}

Link<Object> Object::Find(std::string_view relativePath) {
    if (relativePath.empty()) return this;
    const std::string_view head = relativePath.substr(0, relativePath.find('/'));
    // "a/b/c" splits into "a" and "b/c". For a lone "c" the cut is capped at the end, so the rest
    // is empty and the next Find returns the child itself.
    const std::string_view rest = relativePath.substr(std::min(head.size() + 1, relativePath.size()));
    if (head == ".") return Find(rest);
    if (head == "..") return m_parent ? m_parent->Find(rest) : nullptr;
    for (Object* each : m_children) {
        if (each->name != head) continue;
        // Siblings may share a name; if the rest is not found below one, the next is tried.
        if (auto found = each->Find(rest)) return found;
    }
    return nullptr;
}

Link<Object> Object::FindInTree(std::string_view wanted) {
    if (name == wanted) return this;
    // Depth first, inactive objects included: a match deep below the first child wins over the
    // second child.
    for (Object* each : m_children) {
        if (auto found = each->FindInTree(wanted)) return found;
    }
    return nullptr;
}

Link<Component> Object::Add(const ClassInfo& type) {
    if (!Link<Object>(this)) ThrowNull();
    // Held as a link because OnCreate may destroy the component, and the caller then gets null.
    const Link<Component> component = &AttachComponent(type);
    component->Refresh();
    return component;
}

Component& Object::AttachComponent(const ClassInfo& type) {
    // Runs no hook, so CopyTree can fill in the copy first. Appending with a new serial keeps the
    // list in the rising order that Send relies on.
    Component& component = *m_components.emplace_back(type.Make());
    component.m_object = this;
    component.m_class = &type;
    component.m_serial = Scheduler::Get().NextSerial();
    return component;
}

void Object::Remove(Component& component) {
    component.CutLinks();
    const auto slot = std::ranges::find(m_components, &component, &std::unique_ptr<Component>::get);
    // Buried rather than deleted, since one of its own methods may be on the stack. The move
    // leaves an empty slot, which is then erased.
    Scheduler::Get().Bury(std::move(*slot));
    m_components.erase(slot);
}

bool Object::Send(std::string_view operation, const Argument& argument) {
    if (!m_activeInScene) return false;
    // A receiver may add and remove components. Those that are there now are in rising serial order.
    bool received = false;
    const int last = m_components.empty() ? 0 : m_components.back()->m_serial;
    // Searches by serial, since positions shift. With serials 4, 7 and 9, if 4 removes 7 and adds
    // 12, the next receiver is 9 and 12 gets nothing.
    for (int done = 0; done < last && !m_destroyed;) {
        const auto next = std::ranges::find_if(m_components, [&](const auto& each) { return each->m_serial > done; });
        if (next == m_components.end() || (*next)->m_serial > last) break;
        done = (*next)->m_serial;
        received |= (*next)->Call(operation, argument);
    }
    return received;
}

bool Object::Broadcast(std::string_view operation, const Argument& argument) {
    bool received = false;
    // The list is fixed before the first call. An object destroyed by then is skipped here, and
    // one made inactive is turned away by Send.
    for (const auto& each : Tree(Search::ActiveOnly)) {
        if (each) received |= each->Send(operation, argument);
    }
    return received;
}

}  // namespace engine
