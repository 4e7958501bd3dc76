// Loads the input as a compiled script and runs each of its programs for a while.
#include "script/run_script.hpp"
#include "support/test_scripts.hpp"

namespace {

void Read(kx::ScriptCall& call) { call.Read<int, std::string, engine::Vec3>(); }
void Write(kx::ScriptCall& call) { call.Write(1, 0.5f); }
// Asks to wait only while retry is 0, so a later call with a nonzero count lets the program go on.
void Wait(kx::ScriptCall& call) { call.WaitWhile(call.retry == 0); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto commands =
        kx::test::MakeCommands({{kx::AsCommand<Read>, 0}, {kx::AsCommand<Write>, 1}, {kx::AsCommand<Wait>, 2}});
    kx::RunScript script;
    script.SetExtFunc(commands);
    // Bytes that jump back for ever would otherwise never hand control back to the loop below.
    script.Debug_SetJumpLimit(1000);
    // Stands round the whole loop: an assertion in one program also skips the programs after it.
    try {
        script.Load({data, size}, 64, 4);
        for (int program = -1; program < 4; ++program) {
            script.Run(program);
            script.Resume();
            script.Skip();
        }
    } catch (const kx::ScriptAssertException&) {
    }
    return 0;
}
