#pragma once

#include "menu/field/party_player_target_selector.hpp"
#include "ui/framework/list_window_base.hpp"

namespace kx {

/// A window that lets the player pick the member whom an action is for.
class IPartyPlayerTargetSelector {
public:
    virtual Ref<PartyPlayerTargetSelector> partyPlayerTargetSelector() const = 0;
    virtual void set_partyPlayerTargetSelector(Ref<PartyPlayerTargetSelector> selector) = 0;
    /// A second call keeps the first one.
    virtual void CreatePartyPlayerTargetSelector() = 0;
    virtual void DestroyPartyPlayerTargetSelector() = 0;
    /// Nothing without a selector.
    virtual void ShowCharacterWindow(bool show) = 0;

protected:
    ~IPartyPlayerTargetSelector() = default;
};

class ListPartySelectWindowBase : public ListWindowBase, public IPartyPlayerTargetSelector {
public:
    Ref<PartyPlayerTargetSelector> partyPlayerTargetSelector() const final { return m_selector; }
    void set_partyPlayerTargetSelector(Ref<PartyPlayerTargetSelector> selector) final { m_selector = selector; }
    void CreatePartyPlayerTargetSelector() final {
        if (!m_selector) m_selector = MakeRef<PartyPlayerTargetSelector>();
    }
    void DestroyPartyPlayerTargetSelector() final { m_selector = nullptr; }
    void ShowCharacterWindow(bool show) final {
        if (!m_selector) return;
        m_selector->ShowCharacterWindow(show);
        lastShowChara = show;
        onShowChara |= show;
    }
    virtual void ResetShowCharacterInfo() { lastShowChara = onShowChara = false; }

    // What was last asked for, and whether it was asked to show since the last reset.
    bool lastShowChara = false, onShowChara = false;

private:
    Ref<PartyPlayerTargetSelector> m_selector;
};

}  // namespace kx
