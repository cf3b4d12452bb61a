// The shared building macros are the generator's primitives.
