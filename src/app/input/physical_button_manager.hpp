#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/host/input.hpp"
#include "engine/ui/ui_camera.hpp"
#include "port/types.hpp"

namespace kx {

/// Marks a component that may be put on the back key's stack.
class IControlPhysicalButton {
protected:
    ~IControlPhysicalButton() = default;
};

/// A screen that takes the back key. Its Describe must name the operation "OnClickPhysicalBackButton".
class IPhysicalBackButton : public IControlPhysicalButton {
public:
    virtual void OnClickPhysicalBackButton() = 0;
    /// Whether the key opens the quit dialog now, instead of coming here.
    virtual bool CanOpenQuitDialog() = 0;

protected:
    ~IPhysicalBackButton() = default;
};

/// Answers for the back key while no screen has asked for it.
class AnywhereInput : public engine::Linkable {
public:
    AnywhereInput();
    /// The first that was made, until it is disposed.
    static Link<AnywhereInput> Get() { return Instance; }
    static void Dispose() { Instance = nullptr; }

    static bool CanOpenQuitDialog() { return !IsInFade(); }
    static bool IsInFade();

private:
    static inline Link<AnywhereInput> Instance;
};

/// Samples the back key and keeps the stack of screens that want it. The input camera owns and steps the one.
class PhysicalButtonManager : public engine::UIPhysicalButtons {
public:
    static constexpr int TYPE_BACKBUTTON = 1;

    void Init();
    void Term();
    void ClearKeyStatus() { chekKeyStatus.fill(false); }
    void ClearInterface() { stackPressPhysicalButton.clear(); }

    /// Refuses a component that is no IControlPhysicalButton.
    void PushInterface(engine::Component* target) override;
    /// Pops the top entry, whoever asks, and returns its object.
    Link<engine::Object> PopInterface(engine::Component* target) override;

    void CheckPhysicalButton() override;
    /// The key was released in this frame.
    bool IsPressed(engine::input::Key key) const;
    bool IsPressedEscape() const override { return chekKeyStatus[0]; }

    /// A handler that was destroyed without popping itself is passed over.
    bool CanOpenQuitDialog() override;
    void SendMessagePressPhysicalButton() override;
    void SendMessageOpenQuitDialog() override;

private:
    struct StackPressPhysicalButton {
        Link<engine::Object> gameObjectTarget;
        Link<engine::Component> interfaceTarget;
        int type = TYPE_BACKBUTTON;
    };

    Link<engine::Component> TopHandler() const;

    std::array<bool, 1> chekKeyStatus{};
    std::vector<StackPressPhysicalButton> stackPressPhysicalButton;
    std::unique_ptr<AnywhereInput> anywhereInput;
};

}  // namespace kx
