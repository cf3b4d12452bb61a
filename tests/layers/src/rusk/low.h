// Fixture: the lowest layer.
