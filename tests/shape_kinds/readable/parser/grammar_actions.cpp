// No shared helper.
