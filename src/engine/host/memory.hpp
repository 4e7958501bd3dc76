#pragma once

/// Memory given back to the system. The allocator keeps what is freed for later allocations, and a block freed
/// between blocks still in use stays with the process. Drawing frees and takes much every frame (the software
/// renderer's work, textures sent, pictures let go), so a drawn play would keep the highest use of every place it
/// passed through.
namespace engine::memory {

/// The host calls this at the end of each frame. Once a second of drawn frames (15), the free pages of every heap are
/// handed back, which costs up to a few milliseconds. Frames not drawn give nothing back: what they free is soon
/// taken again, and the giving back would cost more than it saves.
void EndFrame(bool drawn);

/// Hands the free pages of every heap back to the system now.
void GiveBack();

}  // namespace engine::memory
