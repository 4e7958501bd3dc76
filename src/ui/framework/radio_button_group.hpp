#pragma once

#include "engine/scene/object.hpp"
#include "port/types.hpp"

namespace kx {

class UIRadioButton;

/// How groups and lists read a button without knowing its class.
class IRadioButton {
public:
    virtual bool Value() const = 0;
    virtual void set_Value(bool value) = 0;
    virtual const std::string& name() const = 0;
    virtual void set_name(std::string name) = 0;
    virtual int Data() const = 0;
    virtual void set_Data(int data) = 0;

protected:
    ~IRadioButton() = default;
};

/// Buttons of which at most one is on. All groups are registered by id; members share theirs, so they may keep one
/// that was removed.
class RadioButtonGroup {
public:
    explicit RadioButtonGroup(int id) : groupID(id) {}

    /// The id of the group of an object's children. It is negative, so that it meets no id that a screen chose.
    static int IdOf(const engine::Object& parent);

    /// Makes the group if there is none.
    static Ref<RadioButtonGroup> GetGroup(int id);
    /// Null if there is none.
    static Ref<RadioButtonGroup> SearchGroup(int id);

    /// The first member that is on, or null.
    static Link<IRadioButton> GetSelected(int id);
    static Link<IRadioButton> GetSelected(const engine::Object& parent) { return GetSelected(IdOf(parent)); }

    static void DestroyRadioButtonGroup(int id);
    static void RemoveAllGroup();

    int groupID;
    std::vector<Link<UIRadioButton>> buttons;  ///< in joining order
};

}  // namespace kx
