#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "port/types.hpp"

namespace engine {
class AudioSource;
}

namespace kx {

class SeHolder;

/// Plays the few interface sounds that come from the scenes' own audio sources rather than from a bank.
class SePlayer : public engine::Component {
public:
    enum class HolderId { SYSTEM, FIELD, BATTLE, PLAYER_ID_NUM };

    /// The index into a holder's sources.
    enum class SeId {
        NONE = -1,
        SY_000_000,
        SY_000_003,
        SY_000_006,
        SY_000_005,
        SY_000_007,
        BS_999_014,
        BS_999_015,
        BS_999_002,
        BS_999_003,
        BS_999_006,
        BS_999_007,
        BS_999_004,
        BS_999_005,
        BS_999_028,
        BS_999_029,
        BS_999_036,
        BS_999_037,
        BS_999_060,
        BS_999_061,
        BS_999_062,
        TOLE_S2,
        EN_950_003,
        SR_000_000_LP,
        SY_000_013,
        SY_000_009,
        SY_000_017,
        SY_000_033,
        SP_016_000,
        SP_016_001,
        FG_000_006,
        FG_000_072,
        FG_000_035,
        FG_000_036,
        FG_000_015,
        FG_000_003,
        FG_000_004,
        FG_000_056,
        FG_000_044,
        FG_000_019,
        FG_000_018,
        FG_000_007,
        SP_001_000,
        SP_017_000,
        SP_003_000,
        SP_018_002,
        SY_000_002,
        FG_000_024,
        SYS_J_004,
        SYS_J_001,
        SYS_J_002,
        SYS_J_003,
        BG_053,
        FG_000_008,
        SY_000_031,
        SP_041_000,
        SY_000_032,
    };

    static void Describe(engine::Class<SePlayer>& c);

    /// False when the place is taken.
    static bool SetSeHolder(HolderId id, SeHolder* holder);
    /// False unless that holder has the place.
    static bool RemoveSeHolder(HolderId id, SeHolder* holder);
    /// The source of the first holder that has one for that sound, or null.
    static Link<engine::AudioSource> Get(SeId se);
    static Link<engine::AudioSource> Play(SeId se);

    void PlaySe(SeId se) { Play(se); }
};

/// Offers its sources to SePlayer from its start until it is destroyed.
class SeHolder : public engine::Component {
public:
    static void Describe(engine::Class<SeHolder>& c);

    Link<engine::AudioSource> GetSe(SePlayer::SeId se) const;

    SePlayer::HolderId holderId = SePlayer::HolderId::SYSTEM;
    /// By SePlayer::SeId; places may be empty.
    std::vector<Link<engine::AudioSource>> audioSources;

private:
    void OnStart() override;
    void OnDestroy() override { SePlayer::RemoveSeHolder(holderId, this); }
};

}  // namespace kx
