#pragma once

/// Memory given back to the system, and what the process holds. The allocator keeps what is freed for later
/// allocations, and a block freed between blocks still in use stays with the process. Drawing frees and takes much
/// every frame (the software renderer's work, textures sent, pictures let go), so a drawn play would keep the highest
/// use of every place it passed through.
namespace engine::memory {

/// The host calls this at the end of each frame. Once a second of drawn frames (15), the free pages of every heap are
/// handed back, which costs up to a few milliseconds. Frames not drawn give nothing back: what they free is soon
/// taken again, and the giving back would cost more than it saves.
void EndFrame(bool drawn);

/// Hands the free pages of every heap back to the system now.
void GiveBack();

/// The bytes that the allocator has handed out and not had back, its blocks mapped on their own included. Unlike the
/// pages the process has resident, this leaves out what the allocator keeps free between blocks still in use, which
/// moves by megabytes with the order of frees at one and the same place of a play.
std::size_t HeldBytes();

}  // namespace engine::memory
