#pragma once

#include <functional>

namespace kx {

enum class GUIMapMode { None, World, TownAndDungeon };
enum class GUIMapEntrance { None, Field, Item };

/// The map screen.
class GUIMap {
public:
    /// Called once at the end of a fade; may be empty.
    using FadeFuncion = std::function<void()>;

    /// How it starts when it next opens.
    static inline GUIMapMode gMapMode = GUIMapMode::None;
    static inline GUIMapEntrance gMapEntrance = GUIMapEntrance::None;

    /// Opens the screen from its stored object. The delegates run after the opening and the closing fade-out.
    static void Create(GUIMapMode mode, GUIMapEntrance entrance, FadeFuncion openFadeOutEndFunc,
                       FadeFuncion closeFadeOutEndFunc);
};

}  // namespace kx
