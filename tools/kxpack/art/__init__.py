"""Interface art: sprites painted from shapes, and the font that they and the labels use."""
