#pragma once

namespace kx {

/// Picks the member whom an item or a spell is for.
class PartyPlayerTargetSelector {
public:
    void ShowCharacterWindow(bool show);
};

}  // namespace kx
