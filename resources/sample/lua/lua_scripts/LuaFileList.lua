Sproto.lua
Network.lua
Login.lua
Game.lua
Localization.lua
Fish.lua
