#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "script/script_stack_data.hpp"

namespace kx {

/// The memory of a running script, and a cursor on it: copies share the entries and have a position of their own.
/// For the interpreter the position is the number of entries in use; for a command it is the next argument.
/// Every access is checked, and throws ScriptAssertException without moving the position.
class ScriptStack {
public:
    using StringList = engine::Ref<const std::vector<std::string>>;
    using Value = std::variant<int, float, std::string>;

    ScriptStack() = default;
    explicit ScriptStack(int count) { SetMaxNum(count); }
    /// A cursor on the first of these values, for calling a command from the game's own code.
    static ScriptStack Arguments(std::initializer_list<Value> values);

    /// Makes new entries, all the integer 0.
    void SetMaxNum(int count);
    int GetMaxNum() const { return mMaxNum; }
    /// Whether another cursor looks at the same entries.
    bool IsShared() const { return mStack.use_count() > 1; }
    void Init(int first, int count);
    void Clear();
    void SetStringList(StringList list) { mString = std::move(list); }

    int GetPos() const { return mStackPos; }
    /// From 0 to the number of entries, both included.
    void SetPos(int position) {
        if (position < 0 || position > mMaxNum) ThrowBadPosition(position);
        mStackPos = position;
    }
    void Inc() { Add(1); }
    void Dec() { Sub(1); }
    void Add(int count) { SetPos(mStackPos + count); }
    void Sub(int count) { SetPos(mStackPos - count); }

    ScriptStack CloneVal() const { return CloneVal(mStackPos); }
    ScriptStack CloneVal(int position) const;
    ScriptStack operator+(int count) const;
    ScriptStack& operator++() { return Inc(), *this; }
    ScriptStack operator++(int) { return std::exchange(*this, *this + 1); }

    void PushStack(ScriptStackData entry) { Push("PushStack") = entry; }
    void PushBool(bool value) { Push("PushBool").SetBool(value); }
    void PushInt(int value) { Push("PushInt").SetInt(value); }
    void PushFloat(float value) { Push("PushFloat").SetFloat(value); }
    void PushStrIdx(int index) { Push("PushStrIdx").SetStrIdx(index); }
    void PushStackIdx(int index) { Push("PushStackIdx").SetStackIdx(index); }
    /// The entry stays where it is until the next push.
    ScriptStackData Pop() {
        const ScriptStackData entry = Ref(mStackPos - 1);
        --mStackPos;
        return entry;
    }

    ScriptStackData& Ref() const { return Ref(mStackPos); }
    ScriptStackData& Ref(int index) const {
        if (static_cast<unsigned>(index) >= static_cast<unsigned>(mMaxNum)) ThrowBadIndex(index);
        return mStack[index];
    }
    ScriptStackData& GetAndNext() {
        ScriptStackData& entry = Ref();
        ++mStackPos;
        return entry;
    }

    // The entry at the position.
    SCRIPT_DATA_TYPE GetStackType() const { return Ref().mType; }
    bool GetBool() const { return Ref().GetBool(); }
    int GetInt() const { return Ref().GetInt(); }
    float GetFloat() const { return Ref().GetFloat(); }
    int GetStrIdx() const { return Ref().GetStrIdx(); }
    int GetStackIdx() const { return Ref().GetStackIdx(); }
    const std::string& GetString() const { return GetString(GetStrIdx()); }
    const std::string& GetString(int index) const;
    engine::Vec3 GetVector() const;
    engine::Color GetRGBA() const;

    // The entry that the reference at the position names.
    SCRIPT_DATA_TYPE GetStackPtrType() const { return Target().mType; }
    bool GetStackPtrBool() const { return Target().GetBool(); }
    int GetStackPtrInt() const { return Target().GetInt(); }
    float GetStackPtrFloat() const { return Target().GetFloat(); }
    int GetStackPtrStrIdx() const { return Target().GetStrIdx(); }
    void SetStackPtrBool(bool value) const { Target().SetBool(value); }
    void SetStackPtrInt(int value) const { Target().SetInt(value); }
    void SetStackPtrFloat(float value) const { Target().SetFloat(value); }
    void SetStackPtrStrIdx(int index) const { Target().SetStrIdx(index); }

    /// Re-tags a number and keeps its bits: the integer 1 becomes the smallest float, not 1.0.
    void PtrCast(int index, SCRIPT_DATA_TYPE type) const;

    /// Logs every entry.
    void Show();

private:
    ScriptStackData& Target() const { return Ref(GetStackIdx()); }
    ScriptStackData& Push(const char* operation) {
        if (mStackPos >= mMaxNum) ThrowFull(operation);
        return GetAndNext();
    }
    [[noreturn]] static void ThrowBadPosition(int position);
    [[noreturn]] static void ThrowBadIndex(int index);
    [[noreturn]] static void ThrowFull(const char* operation);

    std::shared_ptr<ScriptStackData[]> mStack;
    int mMaxNum = 0;
    int mStackPos = 0;
    StringList mString;
    int mShowNum = 0;
};

}  // namespace kx
