#pragma once

#include <map>
#include <string>

namespace engine {

void CountPending(const char* function);

/// How often each operation that is not built yet was called, by its qualified name.
std::map<std::string, int> PendingCalls();

}  // namespace engine

/// Marks the neutral body of an operation that is not built yet. Only for use in a pending.cpp.
#define KX_PENDING() ::engine::CountPending(__PRETTY_FUNCTION__)
