// Scene building for the game program lives here.
