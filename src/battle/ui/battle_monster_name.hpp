#pragma once

#include "engine/scene/component.hpp"
#include "port/types.hpp"

namespace kx {

class PrefabTag;

/// The cursor over a monster that is being chosen as a target. Its part list holds one look per acting character.
class BattleMonsterSelecter : public engine::Component {
public:
    static void Describe(engine::Class<BattleMonsterSelecter>&) {}

    /// Places the cursor above that monster, below its group's name window, in the colour of the member choosing.
    void StartMonsterSelect(int groupId, int groupListId);

    Link<PrefabTag> prefabTag;
};

}  // namespace kx
