#pragma once

namespace kx {

enum class GUIMapMode { None, World, TownAndDungeon };
enum class GUIMapEntrance { None, Field, Item };

/// The map screen.
class GUIMap {
public:
    /// How it starts when it next opens.
    static inline GUIMapMode gMapMode = GUIMapMode::None;
    static inline GUIMapEntrance gMapEntrance = GUIMapEntrance::None;
};

}  // namespace kx
