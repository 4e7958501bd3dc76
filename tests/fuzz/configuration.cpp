/*
 * Parses the input as a script with three known commands, whose shared handler reads each argument
 * as int, vector and string.
 */
#include "port/script_interpreter.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kx;
    const auto readAll = [](SPI_STACK stack, int argc) {
        // With argc 2 this visits -1 to 2, one slot beyond either end.
        for (int i = -1; i <= argc; ++i) {
            strinput::spiGetStackInt(stack + i);
            strinput::spiGetStackVector(stack + i);
            strinput::spiGetStackString(stack + i);
        }
    };
    CScriptInterpreter::Analysis(BytePtr(ByteArray(data, data + size)), static_cast<int>(size),
                                 {{"A", readAll}, {"POS", readAll}, {"NAME", readAll}});
    return 0;
}
