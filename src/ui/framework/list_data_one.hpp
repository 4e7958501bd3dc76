#pragma once

#include "port/debug.hpp"
#include "port/types.hpp"

// The kinds of entry in a list. What the numbers mean is up to the adapter that fills them.
namespace kx {

class ListDataOne {
public:
    virtual ~ListDataOne() = default;

    static Ref<ListDataOne> Create() { return MakeRef<ListDataOne>(); }

    /// Back to the kind's empty values.
    virtual void Init() { *this = {}; }
    virtual void DebugDump() const { UIDebug::Log(item_no, " type ", itemType, " opt ", optValue, " at ", optIndex); }

    int item_no = 0;  ///< an item, action, tactics or map number
    int itemType = 0;
    int optValue = 0;
    int optIndex = -1;
};

/// Gives a kind its Create and Init; its member initialisers are its empty values.
template <class Kind, class Base = ListDataOne>
class ListDataKind : public Base {
public:
    static Ref<ListDataOne> Create() { return MakeRef<Kind>(); }

    void Init() override { static_cast<Kind&>(*this) = Kind(); }
};

class ListItemOne : public ListDataKind<ListItemOne> {
public:
    bool equip = false;
};

class LisItemForPassOne : public ListDataKind<LisItemForPassOne, ListItemOne> {
public:
    int num = 0;
};

class ListPartyBagItemOne : public ListDataKind<ListPartyBagItemOne, ListItemOne> {
public:
    int num = 0;
    int hukuroIndex = 0;  ///< its slot in the bag
};

class ListAbilityOne : public ListDataKind<ListAbilityOne> {
public:
    bool useable = false;
    int adjustUsedMP = 0;
};

class ListMagicSpellOne : public ListDataKind<ListMagicSpellOne> {
public:
    bool useable = false;
    int adjustUsedMP = 0;
};

class ListRecallDestinationOne : public ListDataKind<ListRecallDestinationOne> {};

}  // namespace kx
