/*
 * Builds template Object trees from stored nodes, for single objects and for whole scenes. A
 * builder works in two passes: the first creates objects, applies names, layers and transforms,
 * and adds components while it queues their stored entries. The second loads the queued fields, so
 * a reference may point to an object that comes later in the file. The current object, the id
 * table and the object count are shared by the whole build; the current object is both the start
 * of relative paths and the place named in errors.
 */
#include "engine/asset/stored_object.hpp"

namespace engine {
namespace {

// Copies of copies grow geometrically, so a small file could otherwise fill the memory or the stack.
constexpr int kMaxObjects = 100'000;
constexpr int kMaxTreeDepth = 200;

constexpr std::string_view kIdPrefix = "id:";
constexpr std::string_view kNodeKeys[] = {"name",  "id",   "layer", "active",     "position", "rotation",
                                          "scale", "from", "edits", "components", "children"};

// A lone object has depth 1, and a root with a child and a grandchild has 3.
int DepthOf(const Object& object) {
    int below = 0;
    for (const Object* child : object.childSpan()) below = std::max(below, DepthOf(*child));
    return below + 1;
}

// Takes a layer by name or by number. Both go through one range check, made on the 64-bit value,
// so that a huge number cannot be narrowed into a valid layer.
int LoadLayer(const Stored& value) {
    const std::int64_t layer = value.isText() ? LayerByName(value.AsText()) : value.AsInteger();
    if (layer < 0 || layer >= kLayerCount) throw Error("unknown layer");
    return static_cast<int>(layer);
}

/// Builds the whole tree first and sets the components' fields afterwards, when every reference has its target.
class TemplateBuilder final : FieldSource {
public:
    // The finder is kept by reference, so it must outlive the builder.
    TemplateBuilder(Object& root, const AssetFinder& findAsset) : m_root(root), m_findAsset(findAsset) {}

    // The root node may itself have a "from", whose copy goes in first so that the node's own
    // values override it.
    void BuildRoot(const Stored& node) {
        Build([&] {
            CopySource(m_root, node);
            Apply(m_root, node);
        });
    }

    void BuildChildren(const Stored& nodes) {
        Build([&] { AddChildren(m_root, nodes); });
    }

private:
    // The order matters: fields are loaded only after the tree is complete and its depth is
    // checked. An Error from any of these steps is thrown again with the path of the object that
    // was current.
    void Build(const std::function<void()>& buildTree) {
        try {
            buildTree();
            if (DepthOf(m_root) > kMaxTreeDepth) throw Error("nested too deeply");
            for (const auto& [component, fields] : m_components) LoadFields(*component, fields);
        } catch (const Error& error) {
            throw Error(fmt::format("at \"{}\": {}", m_current->path(), error.what()));
        }
    }

    // Fills the target with a copy of the template that "from" names, and leaves it alone without
    // that key. The source is counted before it is copied, so an excessive copy is refused before
    // it takes memory.
    void CopySource(Object& target, const Stored& node) {
        const auto from = node.Find("from");
        if (!from) return;
        const auto source = m_findAsset(from->AsText(), IsAssetOf<StoredObject>).As<StoredObject>()->root();
        CountObjects(Count(source->Tree()));
        source->CopyInto(target);
    }

    // The total runs over the whole build, not per parent: 100,000 objects pass, and one more
    // throws.
    void CountObjects(int added) {
        m_objectCount += added;
        if (m_objectCount > kMaxObjects) throw Error("too many objects");
    }

    void AddChildren(Object& parent, const Stored& nodes) {
        for (const Stored& node : nodes.Items()) {
            // Set anew for each node, since applying the previous sibling moved it. The new child
            // has no name yet, so early errors are placed at its parent.
            m_current = &parent;
            CountObjects(1);
            Object& child = *Object::Create("", &parent);
            CopySource(child, node);
            // A child still on layer 0 takes its parent's layer, with all that was copied below
            // it. With the parent on 5, a copy on 0 moves to 5 while a copy on 3 stays. This comes
            // before Apply so that a "layer" in the node, even 0, has the last word.
            if (parent.layer != 0 && child.layer == 0) child.SetLayerOfTree(parent.layer);
            Apply(child, node);
        }
    }

    // Applies a node to an object that exists already, be it new, copied or picked by an edit. The
    // steps run in this fixed order, whatever the order of keys in the file: children come after
    // the layer that they inherit, and edits come last so that their paths can reach copied and
    // newly added children alike.
    void Apply(Object& object, const Stored& node) {
        m_current = &object;
        // The name is set before the keys are checked, so that an error about a key already shows
        // it in the path.
        if (const auto name = node.Find("name")) object.name = name->AsText();
        for (const auto& [key, value] : node.Members()) {
            if (std::ranges::find(kNodeKeys, key) == std::end(kNodeKeys)) {
                throw Error(fmt::format("unknown key \"{}\"", key));
            }
        }
        if (const auto id = node.Find("id")) AddId(*id, {&object, nullptr});
        if (const auto layer = node.Find("layer")) object.SetLayerOfTree(LoadLayer(*layer));
        if (const auto active = node.Find("active")) object.set_active(active->AsBool());
        // A part that the node leaves out keeps its present value, so an edit with only a
        // "position" preserves the copied rotation and scale.
        object.SetLocalTransform(ValueOr(node, "position", object.localPosition()),
                                 ValueOr(node, "rotation", object.localRotation()),
                                 ValueOr(node, "scale", object.localScale()));
        if (const auto components = node.Find("components")) {
            for (const Stored& entry : components->Items()) AddComponent(object, entry);
        }
        if (const auto children = node.Find("children")) AddChildren(object, *children);
        if (const auto edits = node.Find("edits")) {
            for (const auto& [path, edit] : edits->Members()) Apply(ObjectAt(object, path), edit);
        }
    }

    // The default passed in also fixes the type to load, and comes back unchanged if the key is
    // absent.
    template <class T>
    T ValueOr(const Stored& node, std::string_view key, T value) {
        if (const auto stored = node.Find(key)) LoadValue(value, *stored, *this);
        return value;
    }

    // With "edit" true, the entry changes the object's first component of exactly that class, and
    // throws if there is none; otherwise it adds a new one. A component may be queued more than
    // once: entries load in queue order, so the fields of a later edit land on top.
    void AddComponent(Object& object, const Stored& entry) {
        const ClassInfo& type = ClassNamed(entry["class"].AsText());
        const auto component = ValueOr(entry, "edit", false) ? ComponentOf(object, type, 0) : object.Add(type);
        if (const auto enabled = entry.Find("enabled")) component->set_enabled(enabled->AsBool());
        if (const auto id = entry.Find("id")) AddId(*id, {&object, component});
        m_components.emplace_back(component, entry);
    }

    void LoadFields(Component& component, const Stored& entry) {
        // Relative references in the fields start at the object that owns the component.
        m_current = &component.object();
        for (const auto& [key, value] : entry.Members()) {
            // These keys were dealt with when the component was added and are no fields of its
            // class.
            if (key == "class" || key == "enabled" || key == "id" || key == "edit") continue;
            component.classInfo().LoadField(&component, key, value, *this);
        }
    }

    struct Target {
        Object* object;
        Component* component;  // null unless the reference picks one
    };

    // Ids are unique within one build. Only nodes read by this builder register them, so ids used
    // inside a "from" source are not known here.
    void AddId(const Stored& id, Target target) {
        if (!m_ids.emplace(id.AsText(), target).second) throw Error(fmt::format("id {} is taken", id.AsText()));
    }

    static const ClassInfo& ClassNamed(std::string_view name) {
        const ClassInfo* type = ClassInfo::Find(name);
        if (!type) throw Error(fmt::format("unknown class \"{}\"", name));
        return *type;
    }

    // Counts only components of exactly this class, derived ones excluded, because the number
    // drops only after a class match. For classes A, B, A and number 1, the second A is returned.
    // A negative number never reaches 0 and ends in the error.
    static Link<Component> ComponentOf(const Object& object, const ClassInfo& type, int number) {
        for (const auto& component : object.GetAll<Component>()) {
            if (&component->classInfo() == &type && number-- == 0) return component;
        }
        throw Error(fmt::format("\"{}\" has no such {}", object.name, type.name()));
    }

    // A leading slash starts the search at the root of the build, any other path at the origin.
    Object& ObjectAt(Object& origin, std::string_view path) {
        const auto found = path.starts_with('/') ? m_root.Find(path.substr(1)) : origin.Find(path);
        if (!found) throw Error(fmt::format("no object at \"{}\"", path));
        return *found;
    }

    // A record refers to the root of another stored asset. Text is a path or "id:" with an id,
    // optionally followed by "@Class" or "@Class:number". For "id:door@Light:1", the place is
    // "id:door" and the pick is the second Light on that object.
    Target Resolve(const Stored& reference) {
        if (reference.isRecord()) {
            const auto stored = m_findAsset(reference["stored"].AsText(), IsAssetOf<StoredObject>);
            return {&*stored.As<StoredObject>()->root(), nullptr};
        }
        const std::string_view text = reference.AsText();
        const std::string_view place = text.substr(0, text.find('@'));
        Target target{};
        if (place.starts_with(kIdPrefix)) {
            const auto found = m_ids.find(place.substr(kIdPrefix.size()));
            if (found == m_ids.end()) throw Error(fmt::format("nothing has \"{}\"", place));
            target = found->second;
        } else {
            target.object = &ObjectAt(*m_current, place);
        }
        // The sizes are equal when there is no "@". A number that does not parse becomes -1, which
        // ComponentOf turns into an error.
        if (place.size() < text.size()) {
            const auto pick = Split(text.substr(place.size() + 1), ':');
            const int number = pick.size() > 1 ? ParseInt(pick[1]).value_or(-1) : 0;
            target.component = ComponentOf(*target.object, ClassNamed(pick[0]), number);
        }
        return target;
    }

    Link<Object> FindObject(const Stored& reference) override { return Resolve(reference).object; }

    // Without a picked component, the first one that passes the field's test is taken. A picked
    // one must pass the test as well.
    Link<Component> FindComponent(const Stored& reference, ComponentTest fits) override {
        const Target target = Resolve(reference);
        for (const auto& component : target.object->GetAll<Component>()) {
            if ((!target.component || component == target.component) && fits(*component)) return component;
        }
        throw Error(fmt::format("\"{}\" has no component of the field's class", target.object->name));
    }

    Ref<Asset> FindAsset(std::string_view reference, AssetTest fits) override { return m_findAsset(reference, fits); }

    Object& m_root;
    Object* m_current = &m_root;  // where references start and faults are placed
    const AssetFinder& m_findAsset;
    int m_objectCount = 0;
    std::map<std::string, Target, std::less<>> m_ids;
    std::vector<std::pair<Component*, Stored>> m_components;
};

}  // namespace

// The root is made from a copy of the name first; only then may the string be moved away.
StoredObject::StoredObject(std::string rootName) : m_root(new Object(rootName, true)) { name = std::move(rootName); }

Ref<StoredObject> StoredObject::Load(const Stored& node, const AssetFinder& findAsset) {
    const auto stored = MakeRef<StoredObject>("");
    TemplateBuilder(*stored->m_root, findAsset).BuildRoot(node);
    // The name is known only after the build, as it may come from the node or from its source.
    stored->name = stored->m_root->name;
    return stored;
}

Ref<StoredScene> StoredScene::Load(const Stored& scene, const AssetFinder& findAsset) {
    const auto stored = MakeRef<StoredScene>();
    // The stored roots become children of the holder's root, so a path with a leading slash starts
    // above them all.
    TemplateBuilder(*stored->m_holder.root(), findAsset).BuildChildren(scene["objects"]);
    return stored;
}

void StoredScene::Instantiate() const { m_holder.root()->InstantiateChildren(); }

}  // namespace engine
