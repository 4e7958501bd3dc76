#include <gmock/gmock.h>

#include <climits>

#include "app/scene/kx_scene.hpp"
#include "event/vill_event.hpp"
#include "port/file.hpp"
#include "script/event_script.hpp"
#include "script/script_ext_function_table.hpp"
#include "script/script_func.hpp"
#include "support/errors.hpp"
#include "support/map_scene.hpp"
#include "text/message.hpp"

namespace kx {
namespace {

/// One argument as a script could pass it; `kVariable` is a reference to a script variable.
struct Argument {
    enum Kind { kInt, kFloat, kString, kVariable } kind;
    int integer = 0;
    float real = 0.0f;
    std::string text;
};

/// Calls every command with arguments that no careful script passes, on a map with messages, a player and a camera,
/// from an event and from a villager's script.
/// Each call must end normally or with a script error; anything else, or a sanitizer report, is a fault.
class HostileArguments : public testing::Test, public test::MapScene {
protected:
    static constexpr int kVariables = 64, kMessageSlots = 9;

    HostileArguments() : MapScene({"maps"}) {
        EXPECT_TRUE(Jump("m01"));
        for (int slot = 0; slot < kMessageSlots; ++slot) scene.AssignMessage(slot, MakeRef<CMessage>());
        ScriptFunc::Runner().SetScene(scene);
        villager.unique_id = 500;
        villager.chara_id = 0;
        villager.set_scene(&scene);
    }
    // The folder command is among those called: the cases after this one load from the package's top again.
    ~HostileArguments() override { file::SetCurrentDir(); }

    /// What the command did: "" when it returned, else the kind of failure.
    std::string Call(int code, const std::vector<Argument>& arguments, ScriptContext* context) {
        ScriptStack stack(kVariables + engine::Count(arguments));
        auto strings = MakeRef<std::vector<std::string>>();
        for (int i = 0; i < kVariables; ++i) stack.PushInt(i % 2 ? -1 : 0);
        for (const Argument& argument : arguments) {
            switch (argument.kind) {
                case Argument::kInt: stack.PushInt(argument.integer); break;
                case Argument::kFloat: stack.PushFloat(argument.real); break;
                case Argument::kString:
                    stack.PushStrIdx(engine::Count(*strings));
                    strings->push_back(argument.text);
                    break;
                case Argument::kVariable: stack.PushStackIdx(stack.GetPos() % kVariables); break;
            }
        }
        stack.SetStringList(strings);
        stack.SetPos(kVariables);
        int retry = 0;
        try {
            ScriptFunc::Data().mExtFunc->Function(code, stack, engine::Count(arguments), retry, context);
        } catch (const ScriptAssertException&) {
        } catch (const std::exception& error) {
            return std::string("threw ") + error.what();
        }
        return "";
    }

    CVillEvent villager;
};

std::vector<std::vector<Argument>> HostileLists() {
    const std::vector<Argument> values = {
        {Argument::kInt, -1},          {Argument::kInt, INT_MAX},
        {Argument::kInt, INT_MIN},     {Argument::kInt, 1000},
        {Argument::kFloat, 0, -1e30f}, {Argument::kFloat, 0, 0.5f},
        {Argument::kString, 0, 0, ""}, {Argument::kString, 0, 0, "m01/../../x"},
        {Argument::kVariable},
    };
    std::vector<std::vector<Argument>> lists = {{}};
    for (const int count : {1, 2, 3, 4, 5, 7, 10, 14}) {
        for (const Argument& value : values) lists.emplace_back(count, value);
        // A variable among numbers, where results are often written.
        std::vector<Argument> mixed(count, {Argument::kInt, 1});
        mixed.back() = {Argument::kVariable};
        lists.push_back(mixed);
    }
    return lists;
}

TEST_F(HostileArguments, NoCommandFailsOtherwiseThanWithAScriptError) {
    const auto lists = HostileLists();
    int commands = 0;
    for (int code = 0; code < ScriptExtFunctionTable::MAXFUNCNUM; ++code) {
        if (!ScriptFunc::Data().mExtFunc->IsExist(code)) continue;
        ++commands;
        for (ScriptContext* context : {static_cast<ScriptContext*>(nullptr), static_cast<ScriptContext*>(&villager)}) {
            for (const auto& arguments : lists) {
                const std::string failure = Call(code, arguments, context);
                EXPECT_EQ(failure, "") << "code " << code << " with " << arguments.size() << " arguments"
                                       << (context ? " in a villager's script" : "");
                // A failed map change or a missing file is reported, and that is allowed here.
                test::TakeErrorText();
            }
        }
    }
    EXPECT_GT(commands, 0);
}

}  // namespace
}  // namespace kx
