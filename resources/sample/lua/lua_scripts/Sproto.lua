-- The scripts' side of sproto over the native module "sproto.core": a
-- schema read from its self-describing form, with its types and protocols
-- looked up once and kept.
local core = require "sproto.core"

Sproto = Sproto or {}

local Schema = {}
Schema.__index = Schema

function Sproto.new(bin)
    return setmetatable({ sp = core.newproto(bin), types = {}, protocols = {} }, Schema)
end

function Schema:querytype(name)
    local t = self.types[name]
    if not t then
        t = core.querytype(self.sp, name)
        self.types[name] = t
    end
    return t
end

-- { name, tag, request, response }; request and response are nil for a
-- protocol without one. Raises for a protocol the schema does not know.
function Schema:protocol(name)
    local p = self.protocols[name]
    if not p then
        local tag, request, response = core.protocol(self.sp, name)
        if not tag then
            error("sproto: the schema has no protocol " .. tostring(name))
        end
        p = { name = name, tag = tag, request = request, response = response }
        self.protocols[name] = p
    end
    return p
end

-- One packed request package: the header (type, session), then the body.
function Schema:request(header, name, args, session)
    local p = self:protocol(name)
    local bytes = core.encode(header, { type = p.tag, session = session })
    if p.request then
        bytes = bytes .. core.encode(p.request, args or {})
    end
    return core.pack(bytes), p
end

-- The body of a response whose header has been read already.
function Schema:response(name, stream)
    local p = self:protocol(name)
    if not p.response then
        return {}
    end
    return (core.decode(p.response, stream))
end

-- The body of a server request (a push) whose header has been read already.
function Schema:pushbody(name, stream)
    local p = self:protocol(name)
    if not p.request then
        return {}
    end
    return (core.decode(p.request, stream))
end
