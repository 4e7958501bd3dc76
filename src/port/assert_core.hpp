#pragma once

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <source_location>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/texture.hpp"
#include "engine/scene/class.hpp"
#include "port/types.hpp"

namespace kx {

/// Reports the first failed assertion of a run through a replaceable output. `Debug::Assert` does not come here.
namespace AssertCore {

using Output = std::function<void(std::string_view file, int line, std::string_view method, std::string_view message)>;
/// The callers that are known, innermost first.
using StackTrace = std::span<const std::source_location>;

/// `Dump`, until another is set.
const Output& DumpMethod();
void set_DumpMethod(Output output);
/// Writes to the engine's error log.
void Dump(std::string_view file, int line, std::string_view method, std::string_view message);
inline void Stop() {}

/// Names the frame of `trace` at `level`. `format` has placeholders such as {0}. Only the first call does anything.
void Error(StackTrace trace, int level, bool withStackTrace, std::string_view format, fmt::format_args args = {});

/// Nothing, or -1, for a null frame.
std::optional<std::string> GetFileName(const std::source_location* frame);
int GetLineNumber(const std::source_location* frame);
std::optional<std::string> GetMethodName(const std::source_location* frame);

}  // namespace AssertCore

namespace StackFrameUtility {

/// A numbered list, from line `firstLevel` on, of a text whose lines read "Method() (at path/file.ext:12)".
std::string GetStringForScreenDisp(std::string_view stackTrace, int firstLevel);

}  // namespace StackFrameUtility

/// In a scene, silences `AssertCore`.
class Assert : public engine::Component {
public:
    static void Describe(engine::Class<Assert>& c);

    bool IsStop = false;
    Ref<engine::Texture> background;

private:
    void OnCreate() override;
};

}  // namespace kx
