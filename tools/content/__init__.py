"""Design tables and generators of the game-data XML files (levels, monsters, weapons, strikes)."""
