#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The base of what the engine and the game throw.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A null Ref or Link was followed. The text is "null data".
class NullError : public Error {
public:
    NullError() : Error("null data") {}
};

/// An index, count or offset lay outside what it addresses.
class RangeError : public Error {
public:
    using Error::Error;
};

[[noreturn]] void ThrowNull();

/// Prints "where: what" to standard error and keeps it for ReportedErrors. A repeat of a kept report is dropped.
/// `where` is the path of the asset or object at fault.
void ReportError(std::string_view where, std::string_view what);

/// The reports since the last TakeErrors, oldest first.
const std::vector<std::string>& ReportedErrors();

/// Hands the reports over and forgets them: how a test says that it expected them.
std::vector<std::string> TakeErrors();

/// Runs `body`; an exception that escapes it is reported under `where` and gives false.
template <class Body>
bool Guarded(std::string_view where, Body&& body) {
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        ReportError(where, error.what());
        return false;
    }
}

}  // namespace engine
