#include "battle/core/bic_command.hpp"

// Whatever the counts and argument sizes say, a run of commands is read inside the bytes, and walking a copy's
// cursors past every end answers the empty records.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kx;
    BytePtr p(ByteArray(data, data + size));
    for (int commands = 0; p.remain() > 0 && commands < 64; ++commands) {
        const int before = p.remain();
        BIC_COMMAND command;
        command.Load(p);
        BIC_COMMAND copy;
        copy.Copy(command);
        copy.ResetCodeCnt();
        for (int i = 0; i <= copy.code_num + 1; ++i, copy.NextCode()) {
            BIC_CODE& code = copy.GetCode();
            code.ResetArgCnt();
            for (int j = 0; j <= code.arg_num + 1; ++j, code.NextArg()) {
                const BIC_ARG& arg = code.GetArg();
                if (!arg.dat.isNull() && arg.dat.remain() > 0) static_cast<void>(arg.dat.PeekBytePtr(1));
            }
        }
        if (p.remain() >= before) break;
    }
    return 0;
}
