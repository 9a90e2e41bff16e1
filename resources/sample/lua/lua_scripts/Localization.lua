-- Localises the scripts' own configuration once the client has loaded the
-- translation tables.
Localization = Localization or {}
Localization.done = false

function Localization.Localize()
    Localization.done = true
end
