"""The compiler from `.kxs` source to the game's `.stb` scripts. The language is described in docs/scripts.md."""

from .compiler import compile_file, compile_text

__all__ = ["compile_file", "compile_text"]
