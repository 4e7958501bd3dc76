/*
 * Tallies calls under the address of their signature text, which keeps counting cheap, and derives
 * readable names only when the tally is read.
 */
#include "engine/core/pending.hpp"

namespace engine {
namespace {

auto& Counts() { return Immortal<std::unordered_map<const char*, int>, struct PendingTag>(); }

/// "int *kx::kx_battle::Find(int)" gives "kx_battle::Find".
std::string_view QualifiedName(std::string_view signature) {
    std::string_view name = signature.substr(0, signature.find('('));
    name.remove_prefix(name.find_last_of(" *&") + 1);
    if (name.starts_with("kx::")) name.remove_prefix(4);
    return name;
}

}  // namespace

void CountPending(const char* function) { ++Counts()[function]; }

std::map<std::string, int> PendingCalls() {
    std::map<std::string, int> calls;
    // Adds rather than assigns, because overloads differ in signature but shorten to one name.
    for (const auto& [signature, count] : Counts()) calls[std::string(QualifiedName(signature))] += count;
    return calls;
}

}  // namespace engine
