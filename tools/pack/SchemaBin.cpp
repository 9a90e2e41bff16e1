/*
 * Turns a sproto schema text into the binary group message, and wraps bytes as Lua source.
 * SchemaBin parses the text, gathers the reachable types by name through Collect, numbers them,
 * and only then builds the type and protocol tables, because both refer to types by those numbers.
 * The tables are encoded with a second type manager, parsed from the meta-schema. LuaStringModule
 * is independent of this and takes any bytes.
 */
#include "pack/SchemaBin.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "net/sproto/SpObject.h"
#include "net/sproto/SpStream.h"
#include "net/sproto/SpTypeManager.h"
#include "net/sproto/SprotoCoreLua.h"

namespace client::pack {

namespace {

// Walks depth first from one type through its fields. A type enters the map before its fields are
// visited, so a type that refers to itself, directly or through others, ends the recursion. Null
// and built-in types add nothing, which lets callers pass a missing request or response.
void Collect(SpTypeManager& m, SpType* type, std::map<std::string, SpType*>& out) {
    if (!type || m.IsBuiltIn(type) || out.count(type->Name)) return;
    out[type->Name] = type;
    for (auto& f : type->Fields) {
        if (!f) continue;
        if (!f->Type() && !f->Resolve(m))
            throw std::runtime_error("type " + f->TypeName + " is not declared");
        Collect(m, f->Type(), out);
    }
}

}  // namespace

std::string SchemaBin(std::string_view schemaText, std::string_view packageType) {
    auto m = SpTypeManager::Parse(schemaText);
    std::map<std::string, SpType*> types;
    if (SpType* package = m->GetType(packageType)) Collect(*m, package, types);
    std::vector<SpProtocol*> protocols;
    for (auto& [tag, p] : m->Protocols()) {
        protocols.push_back(p.get());
        Collect(*m, p->Request.get(), types);
        Collect(*m, p->Response.get(), types);
    }
    std::sort(protocols.begin(), protocols.end(), [](auto* a, auto* b) { return a->Tag < b->Tag; });
    std::map<const SpType*, int> index;
    // The right side is evaluated before the new key is inserted, so numbering starts at 0. With
    // types a, b and c the indexes are 0, 1 and 2, the same order in which the loop below appends
    // them.
    for (auto& [name, t] : types) index[t] = static_cast<int>(index.size());

    auto typeArray = SpObject::NewArray(0);
    for (auto& [name, t] : types) {
        auto fields = SpObject::NewArray(0);
        for (auto& f : t->Fields) {
            if (!f) continue;
            auto field = SpObject::Table({"name", f->Name, "tag", f->Tag});
            SpType* ft = f->Type();
            if (ft == m->Integer()) {
                field->Set("buildin", SpObject::New(0));
            } else if (ft == m->BooleanType()) {
                field->Set("buildin", SpObject::New(1));
            } else if (ft == m->StringType()) {
                field->Set("buildin", SpObject::New(2));
            } else if (ft == m->BytesType()) {
                // Bytes share code 2 with strings and are told apart by the extra type 1. Without
                // a buildin entry, type is instead an index into the type array.
                field->Set("buildin", SpObject::New(2));
                field->Set("type", SpObject::New(1));
            } else {
                field->Set("type", SpObject::New(index.at(ft)));
            }
            if (f->IsArray) field->Set("array", SpObject::New(true));
            fields->Append(field);
        }
        auto entry = SpObject::Table({"name", name});
        if (fields->Count() > 0) entry->Set("fields", fields);
        typeArray->Append(entry);
    }
    auto protoArray = SpObject::NewArray(0);
    for (SpProtocol* p : protocols) {
        auto entry = SpObject::Table({"name", p->Name, "tag", p->Tag});
        if (p->Request) entry->Set("request", SpObject::New(index.at(p->Request.get())));
        if (p->Response) entry->Set("response", SpObject::New(index.at(p->Response.get())));
        protoArray->Append(entry);
    }
    auto meta = SpTypeManager::Parse(SprotoMetaSchema());
    auto group = SpObject::Table({"type", typeArray, "protocol", protoArray});
    auto stream = meta->Codec().Encode("group", group.get());
    if (!stream) throw std::runtime_error("the schema does not encode");
    auto data = stream->Data();
    return std::string(reinterpret_cast<const char*>(data.data()), data.size());
}

std::string LuaStringModule(const std::string& bytes, std::string_view comment) {
    std::string out = "-- " + std::string(comment) + "\nreturn \"";
    out.reserve(out.size() + bytes.size() * 3 + 64);
    for (size_t i = 0; i < bytes.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        bool digitNext = i + 1 < bytes.size() && bytes[i + 1] >= '0' && bytes[i + 1] <= '9';
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            // Decimal escapes; three digits when a digit follows, so it is
            // not read as part of the escape.
            std::string e = std::to_string(c);
            // Byte 10 before the character 5 becomes \0105, which Lua reads as byte 10 and then 5;
            // before a letter the short \10 is enough.
            if (digitNext) e.insert(0, 3 - e.size(), '0');
            out += '\\';
            out += e;
        }
    }
    out += "\"\n";
    return out;
}

}  // namespace client::pack
