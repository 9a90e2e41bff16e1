Sproto.lua
Network.lua
Login.lua
LoginPanel.lua
HallPanel.lua
Game.lua
Localization.lua
