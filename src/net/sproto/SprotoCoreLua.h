#pragma once

#include <string_view>

struct lua_State;

namespace client {

// The scripts' sproto module "sproto.core", over the client's sproto codec:
//   newproto(bin) -> sp            the schema in its self-describing form (a
//                                  `group` message of the meta-schema)
//   deleteproto(sp)                 sp is unusable afterwards (its types stay valid)
//   dumpproto(sp)                   prints the types and protocols to stdout
//   querytype(sp, name) -> st       raises an error for an unknown type
//   encode(st, table) -> string
//   decode(st, blob [, size]) -> table, bytes used
//                                  (blob: a string, or a native SpStream box read
//                                  from its position)
//   pack(s [, size]) -> string, unpack(s [, size]) -> string
//   protocol(sp, name | tag) -> tag | name, request st or nil, response st or nil
//                                  (nil alone for an unknown protocol; a protocol
//                                  whose response is confirmed empty gets an
//                                  empty-structure type)
//   saveproto(sp, index), loadproto(index) -> sp   process-wide slots 0..15
//   default(st) -> table           0, 0.0, false and "" for scalars, {} for arrays;
//                                  structure fields are left out
// Numbers are Lua numbers (integers exact up to 2^53). Bad input raises a Lua
// error; nothing is trusted from a schema or a message.

// The meta-schema that a `bin` given to newproto is encoded with.
std::string_view SprotoMetaSchema();

// The opener: returns the module table.
int LuaOpenSprotoCore(lua_State* L);
// Opens the module into the state as `require` would (package.loaded["sproto.core"]).
void OpenSprotoCore(lua_State* L);

}  // namespace client
