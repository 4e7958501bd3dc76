"""Builds the game's data folder from the text sources in content/. See docs/content.md."""

from .context import PROJECT, Context
from .node import ContentError, Node
from .registry import writer

__all__ = ["PROJECT", "ContentError", "Context", "Node", "writer"]
