// The translation unit that owns the precompiled header which every layer reuses.
