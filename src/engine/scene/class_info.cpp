/*
 * Keeps what is known of a class, its fields and its operations, and finds classes by their
 * registered names. What a class adds itself goes ahead of what it inherits: base fields are put
 * in front and searched last, while base overloads are put at the end of lists read from the
 * front.
 */
#include "engine/scene/class_info.hpp"

#include <cxxabi.h>

namespace engine {
namespace {

using Registry = std::map<std::string, const ClassInfo*, std::less<>>;

std::string ReadableName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free; it is null on failure, and the
    // raw name then serves.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

}  // namespace

void Remapping::Add(const Component& source, Component& copy) {
    m_copies[&source] = &copy;
    components.emplace_back(&source, &copy);
}

ClassInfo::ClassInfo(const std::type_info& type, Factory factory) : m_name(ReadableName(type)), m_factory(factory) {}

const ClassInfo* ClassInfo::Find(std::string_view name) {
    const auto found = Immortal<Registry>().find(name);
    return found == Immortal<Registry>().end() ? nullptr : found->second;
}

void ClassInfo::Register(std::string name) {
    // emplace leaves an existing entry alone, so registering the same class again under its name
    // passes and only a different class throws.
    if (Immortal<Registry>().emplace(name, this).first->second != this) {
        throw Error(fmt::format("two classes are named {}", name));
    }
    m_name = std::move(name);
}

std::unique_ptr<Component> ClassInfo::Make() const {
    if (!m_factory) throw Error(fmt::format("class {} is abstract", m_name));
    return m_factory();
}

void ClassInfo::Inherit(const ClassInfo& base) {
    // Inserting at the front keeps base fields first even if the class added its own before
    // calling this.
    m_fields.insert(m_fields.begin(), base.m_fields.begin(), base.m_fields.end());
    for (const auto& [name, overloads] : base.m_operations) {
        auto& own = m_operations[name];
        own.insert(own.end(), overloads.begin(), overloads.end());
    }
}

void ClassInfo::AddOperation(std::string name, OperationInfo operation) {
    auto& overloads = m_operations[std::move(name)];
    // The overload added last comes first: adding A and then B gives B, A.
    overloads.insert(overloads.begin(), std::move(operation));
}

void ClassInfo::LoadField(void* target, std::string_view field, const Stored& value, FieldSource& source) const {
    // Searched backwards so that a class's own field hides a base field of the same name. Fields
    // without a loader are only copied and cannot be set by name.
    const auto found = std::find_if(m_fields.rbegin(), m_fields.rend(),
                                    [&](const FieldInfo& each) { return each.load && each.name == field; });
    if (found == m_fields.rend()) throw Error(fmt::format("{} has no field \"{}\"", m_name, field));
    try {
        found->load(target, value, source);
    } catch (const Error& error) {
        // Adds the class and field to the message, as the loader's own error does not know them.
        throw Error(fmt::format("{}.{}: {}", m_name, field, error.what()));
    }
}

void ClassInfo::CopyFields(void* target, const void* source, const Remapping& remapping) const {
    for (const auto& field : m_fields) field.copy(target, source, remapping);
}

std::span<const ClassInfo::OperationInfo> ClassInfo::FindOperation(std::string_view name) const {
    const auto found = m_operations.find(name);
    // An unknown name gives an empty span, not an error. A span that is returned points into the
    // class's own list, so adding an overload of that name can invalidate it.
    if (found == m_operations.end()) return {};
    return found->second;
}

}  // namespace engine
