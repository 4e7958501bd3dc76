/*
 * Implements a cursor over an array of typed entries that scripts and commands use to pass values.
 * Strings are not stored in the entries, which hold only an index into a separate string list.
 * Arguments builds a ready stack for calls from game code, and CloneVal and operator+ give further
 * cursors without moving this one. Bad positions, indices and casts end in ScriptFail.
 */
#include "script/script_stack.hpp"

#include "port/debug.hpp"
#include "script/script_assert_exception.hpp"

namespace kx {

using enum SCRIPT_DATA_TYPE;

ScriptStack ScriptStack::Arguments(std::initializer_list<Value> values) {
    // Many commands read optional arguments without counting; those read as 0.
    constexpr int kSpareEntries = 8;
    ScriptStack stack(engine::Count(values) + kSpareEntries);
    const auto strings = engine::MakeRef<std::vector<std::string>>();
    for (const Value& value : values) {
        if (const int* integer = std::get_if<int>(&value)) {
            stack.PushInt(*integer);
        } else if (const float* real = std::get_if<float>(&value)) {
            stack.PushFloat(*real);
        } else {
            // The index is the list's size before the string is added, so the first string gets 0.
            // The arguments 5 and "door" become the integer 5 and string index 0, in a stack of 10
            // entries.
            stack.PushStrIdx(engine::Count(*strings));
            strings->push_back(std::get<std::string>(value));
        }
    }
    stack.SetStringList(strings);
    // Pushing left the cursor behind the last argument, but a command expects it on the first.
    stack.SetPos(0);
    return stack;
}

// Replaces the array instead of resizing it, so earlier values are lost.
void ScriptStack::SetMaxNum(int count) {
    if (count < 0) ThrowBadIndex(count);
    mStack = std::make_shared<ScriptStackData[]>(count);
    mMaxNum = count;
    Clear();
}

// Writes integer zeros so that no entry is left as TYPE_NONE, which Show treats as an error.
void ScriptStack::Init(int first, int count) {
    for (int i = 0; i < count; ++i) Ref(first + i).SetInt(0);
}

void ScriptStack::Clear() {
    Init(0, mMaxNum);
    mStackPos = 0;
}

ScriptStack ScriptStack::CloneVal(int position) const {
    ScriptStack cursor = *this;
    cursor.mStackPos = position;
    // The new cursor numbers its own dumps from 0.
    cursor.mShowNum = 0;
    return cursor;
}

ScriptStack ScriptStack::operator+(int count) const {
    ScriptStack cursor = CloneVal();
    cursor.Add(count);
    return cursor;
}

// The index comes from script data, so a missing list and an index outside it are told apart in
// the message.
const std::string& ScriptStack::GetString(int index) const {
    if (!mString) ScriptFail("ScriptStack.GetStackString:StringList not regist");
    if (!engine::HasIndex(*mString, index)) ScriptFail("ScriptStack.GetStackString:StringList index out");
    return (*mString)[index];
}

// Reads three entries in a row, x at the cursor, and leaves the cursor where it is.
engine::Vec3 ScriptStack::GetVector() const {
    return {GetFloat(), Ref(mStackPos + 1).GetFloat(), Ref(mStackPos + 2).GetFloat()};
}

engine::Color ScriptStack::GetRGBA() const {
    const engine::Vec3 rgb = GetVector();
    return {rgb.x, rgb.y, rgb.z, Ref(mStackPos + 3).GetFloat()};
}

// Keeps the bits and changes only how they are read; nothing is converted. The integer 1065353216
// becomes the float 1.0, not 1065353216.0.
void ScriptStack::PtrCast(int index, SCRIPT_DATA_TYPE type) const {
    ScriptStackData& entry = Ref(index);
    switch (type) {
        case TYPE_FLOAT: entry.SetFloat(std::bit_cast<float>(entry.GetValPtr())); break;
        case TYPE_INT: entry.SetInt(std::bit_cast<int>(entry.GetValPtr())); break;
        default: ScriptFail("ScriptStack:Invalid Type Cast");
    }
}

void ScriptStack::Show() {
    Debug::Log(mShowNum, ": StackShow ********** pos:", mStackPos, " **********");
    for (int i = 0; i < mMaxNum; ++i) {
        if (i == mStackPos) Debug::Log("----- Pos -----");
        const ScriptStackData& entry = mStack[i];
        const auto log = [&](const auto&... value) {
            Debug::Log(mShowNum, "-", i, ":type[", ToString(entry.mType), "] ", value...);
        };
        // An entry without a type stops the dump here, after the entries before it have been
        // logged.
        if (entry.mType == TYPE_NONE) {
            constexpr const char* kStars = ":**********************************";
            for (const char* line : {kStars, ":Type Error!!!", kStars}) Debug::Log(mShowNum, "-", i, line);
            ScriptFail("{}-{}:Type Error!!!", mShowNum, i);
        } else if (entry.mType == TYPE_FLOAT) {
            // With no string list, a string entry falls through to the last branch and shows only
            // its index.
            log(entry.mDataFloat);
        } else if (entry.mType == TYPE_STR && mString) {
            log(entry.mDataInt, " : ", GetString(entry.mDataInt));
        } else {
            log(entry.mDataInt);
        }
    }
    // The count rises before it is printed, so the first dump opens with 0 and closes with 1.
    Debug::Log(++mShowNum, "-StackShow ********** END **********");
}

void ScriptStack::ThrowBadPosition(int position) {
    // ScriptFail does not return, so a negative position never reaches the overflow message.
    if (position < 0) ScriptFail("ScriptStack:SetPos Buffer underflow -> {}", position);
    ScriptFail("ScriptStack:SetPos Buffer overflow -> {}", position);
}

void ScriptStack::ThrowBadIndex(int index) { ScriptFail("ScriptStack:Index out of range -> {}", index); }

void ScriptStack::ThrowFull(const char* operation) { ScriptFail("ScriptStack:{} Buffer overflow", operation); }

}  // namespace kx
