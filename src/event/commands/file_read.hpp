#pragma once

#include <string_view>

#include "port/byte_ptr.hpp"

namespace kx {
class ScriptCall;
}

// How commands get their files:
//
//     if (!ReadyFileRead(name, call.retry)) return;
//     const FileBytePtr data = NeedLoadBGBuff(call, name, " GetLoadBGBuff() fail");
namespace kx::ScriptExtFunctionCode {

/// Requests the file while `retry` is `begin`, holds it at `busy` while anything is loading, then sets it to `end`.
/// True from then on. Two files are read with (0, 1, 2) and (2, 3, 0).
bool ReadyFileRead(std::string_view name, int& retry, int begin = 0, int busy = 1, int end = 0);

/// The data of a request that has ended, or the null cursor.
FileBytePtr CheckLoadedBGFile(std::string_view name);
/// The same, but a file that was not requested is read at once, which drops every other request. The null cursor when
/// there is no such file.
FileBytePtr GetLoadBGBuff(std::string_view name);
/// GetLoadBGBuff for a command that cannot go on without the file: when there is none, the call fails with `reason`
/// followed by " name=" and the file's name, so that whoever reads the report knows which file of the data is missing.
FileBytePtr NeedLoadBGBuff(const ScriptCall& call, std::string_view name, std::string_view reason);

/// Drops every request.
void RestartFileReads();

}  // namespace kx::ScriptExtFunctionCode
