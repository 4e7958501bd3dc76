#pragma once

#include <memory>

#include "port/byte_ptr.hpp"

namespace kx {

struct AudioCfgInfo;

/// The music, jingle or voice that a stream has open. Destroying it releases its sound and data.
/// The debug switches choose between the native library, from a file or a bundle, and an engine audio source.
class StreamPiece {
public:
    enum class Load { Waiting, Done, Failed };

    /// Starts loading the piece of a stream file's name. Null when it has no data or no line in the music or
    /// jingle table. `loop` counts for engine audio only: otherwise the table decides.
    static std::unique_ptr<StreamPiece> Open(std::string_view fileName, bool loop);
    virtual ~StreamPiece() = default;

    virtual Load CheckLoad() = 0;
    /// Each step while playing. Starts or resumes the sound when `m_Unplayed` is set, and sets its volume.
    /// False once a piece that does not loop has ended.
    virtual bool Sound(float volume, float fadeVolume) = 0;
    virtual void Pause() = 0;
    /// Makes the next start begin afresh. False when the piece cannot do that.
    virtual bool Rewind() = 0;
    virtual void Stop() = 0;
    /// Whether there is a sound that is playing, paused or waiting for its start.
    virtual bool HasSound() const = 0;

    /// The piece's line of the table. It is shared, since a fading stream may outlive a new reading of the tables.
    Ref<AudioCfgInfo> m_AudioInfo;
    bool m_IsMe = false;
    bool m_Unplayed = true;
};

}  // namespace kx
