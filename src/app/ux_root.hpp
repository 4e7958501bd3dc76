#pragma once

namespace kx {

/// The root component of a UI scene. It makes itself `App::GUIRoot` when it starts.
class IUxRoot {
public:
    /// The scene's UI is set up.
    virtual bool IsAlready() const = 0;
    /// Destroys the whole UI scene.
    virtual void Destroy() = 0;

protected:
    ~IUxRoot() = default;
};

}  // namespace kx
