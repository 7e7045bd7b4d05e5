# Header-only math types.
