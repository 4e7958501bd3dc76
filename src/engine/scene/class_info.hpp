#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/asset/asset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/stored.hpp"

namespace engine {

using ComponentTest = bool (*)(Component&);

/// Turns the references in stored fields into what they name. Each throws Error for one that leads nowhere.
class FieldSource {
public:
    virtual Link<Object> FindObject(const Stored& reference) = 0;
    virtual Link<Component> FindComponent(const Stored& reference, ComponentTest fits) = 0;
    virtual Ref<Asset> FindAsset(std::string_view reference, AssetTest fits) = 0;

protected:
    ~FieldSource() = default;
};

/// What became of each object and component when a tree was copied.
class Remapping {
public:
    void Add(const Object& source, Object& copy) { m_copies[&source] = &copy; }
    void Add(const Component& source, Component& copy);

    /// The copy, or `source` itself if it lies outside the tree.
    template <class T>
    T* operator()(T* source) const {
        const auto found = m_copies.find(source);
        return found == m_copies.end() ? source : static_cast<T*>(found->second);
    }

    std::vector<std::pair<const Component*, Component*>> components;

private:
    std::unordered_map<const void*, void*> m_copies;
};

/// What a class's Describe said. The untyped pointers are `Component*` for a component and `T*` for a record.
class ClassInfo {
public:
    struct FieldInfo {
        std::string name;  // empty for one that is only copied
        std::function<void(void*, const Stored&, FieldSource&)> load;
        std::function<void(void*, const void*, const Remapping&)> copy;
    };
    struct OperationInfo {
        bool takesArgument;
        /// False, with nothing done, if the argument does not fit.
        std::function<bool(Component&, const Argument&)> call;
    };
    using Factory = std::unique_ptr<Component> (*)();

    ClassInfo(const std::type_info& type, Factory factory);

    /// The registered class of that name, or null.
    static const ClassInfo* Find(std::string_view name);
    void Register(std::string name);

    const std::string& name() const { return m_name; }
    /// Throws Error for an abstract class.
    std::unique_ptr<Component> Make() const;

    void Inherit(const ClassInfo& base);
    void AddField(FieldInfo field) { m_fields.push_back(std::move(field)); }
    void AddOperation(std::string name, OperationInfo operation);

    /// Throws Error for an unknown field or an unfit value.
    void LoadField(void* target, std::string_view field, const Stored& value, FieldSource& source) const;
    void CopyFields(void* target, const void* source, const Remapping& remapping) const;
    /// The overloads, a subclass's before its base's; none if the class has no such operation.
    std::span<const OperationInfo> FindOperation(std::string_view name) const;

private:
    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::string m_name;
    Factory m_factory;
    std::vector<FieldInfo> m_fields;
    std::unordered_map<std::string, std::vector<OperationInfo>, NameHash, std::equal_to<>> m_operations;
};

/// T's description, made on first use.
template <class T>
ClassInfo& ClassOf();

}  // namespace engine
