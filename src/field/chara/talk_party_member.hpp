#pragma once

#include <array>
#include <string_view>

#include "port/types.hpp"

namespace kx {

/// The touch screen of party talk: a touch area over each member who may talk, and the member data that the
/// navigator's balloons are placed from.
class TalkPartyMember : public engine::Linkable {
public:
    /// A member's entry; -1 for one who may not talk.
    struct EData {
        int charIndex = -1;
        int charaID = -1;
        /// The balloon point, in game units.
        Vec3 charaPos;
    };

    /// The live screen, or null.
    static Link<TalkPartyMember> Get();
    /// Sends the method to the screen's object, which need not have it.
    static void PressTalkButton(std::string_view methodName);

    bool IsRidingHorse() const { return isRidingHorse; }
    int RidingHorseBarrowIndex() const { return ridingHorseIndex; }

    /// By list index.
    std::array<EData, 6> edataPT;
    /// The last talkable entry measured was Barrow on the wagon.
    bool isRidingHorse = false;
    int ridingHorseIndex = -1;
    /// Added to Barrow's balloon on the screen when he sits on the wagon.
    Vec3 AdjustRidingHorseBarrow{-97.18793f, 29.15643f, 0.0f};
};

}  // namespace kx
