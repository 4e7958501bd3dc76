"""Makes glTF models from shapes, skeletons and keyed clips. See docs/models.md."""
