Network.lua
Localization.lua
