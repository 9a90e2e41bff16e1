#!/usr/bin/env python3
"""Writes the two game protocol schema texts from protocols.txt and bodies.txt.

Usage: tools/sproto_schemas/gen.py [output folder]
(default: src/net/sproto/schemas). Python 3 standard library only.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
BUILTIN = {"integer", "boolean", "string", "bytes"}


def sections(path):
    out, cur = {}, None
    with open(path, encoding="ascii") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if line.startswith("["):
                cur = line.strip("[] ")
                out.setdefault(cur, [])
                continue
            out[cur].append(line)
    return out


def read_protocols():
    s = sections(os.path.join(HERE, "protocols.txt"))
    lists = {d: [(n, int(t)) for n, t in (l.split() for l in s[d])] for d in ("s2c", "c2s")}
    flags = {k: set(s[k]) for k in ("s2c_noreq", "c2s_noreq", "c2s_noresp")}
    return lists, flags


def read_bodies():
    s = sections(os.path.join(HERE, "bodies.txt"))
    result = {}
    for d, lines in s.items():
        blocks, cur = {}, None
        order = []
        for line in lines:
            if line.startswith("\t"):
                name, tag, typ = line.split()
                blocks[cur].append((name, int(tag), typ))
            else:
                cur = line.strip()
                if cur in blocks:
                    sys.exit("duplicate block %s in [%s]" % (cur, d))
                blocks[cur] = []
                order.append(cur)
        result[d] = (order, blocks)
    return result


def field_lines(fields, indent):
    out = []
    for name, tag, typ in sorted(fields, key=lambda f: f[1]):
        out.append("%s%s %d : %s" % (indent, name, tag, typ))
    return out


def check_types(direction, structs, blocks):
    for key, fields in blocks.items():
        for name, _, typ in fields:
            base = typ.lstrip("*")
            if base not in BUILTIN and base not in structs:
                sys.exit("[%s] %s.%s: unknown type %s" % (direction, key, name, base))


def build(direction, protocols, noreq, noresp, order, blocks):
    names = {n for n, _ in protocols}
    structs = set()
    for key in order:
        if key.startswith("."):
            for part in key.split("/"):
                structs.add(part.lstrip("."))
        else:
            proto, part = key.rsplit(".", 1)
            if proto not in names:
                sys.exit("[%s] %s: no such protocol" % (direction, key))
            if (part == "request" and proto in noreq) or (part == "response" and proto in noresp):
                sys.exit("[%s] %s: the protocol carries no %s" % (direction, key, part))
    check_types(direction, structs, blocks)

    lines = [""]
    for key in order:
        if not key.startswith("."):
            continue
        parts = key.split("/")
        lines.append("%s {" % parts[0])
        indent = "\t"
        for inner in parts[1:]:
            lines.append("%s%s {" % (indent, inner))
            lines.append("%s}" % indent)
        lines.extend(field_lines(blocks[key], "\t"))
        lines.append("}")
        lines.append("")
    for name, tag in protocols:
        parts = []
        if name not in noreq:
            parts.append("request")
        if name not in noresp:
            parts.append("response")
        if not parts:
            lines.append("%s %d {}" % (name, tag))
            continue
        lines.append("%s %d {" % (name, tag))
        for part in parts:
            lines.append("\t%s {" % part)
            lines.extend(field_lines(blocks.get("%s.%s" % (name, part), []), "\t\t"))
            lines.append("\t}")
        lines.append("}")
    return "\n".join(lines) + "\n"


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "src", "net", "sproto", "schemas")
    lists, flags = read_protocols()
    bodies = read_bodies()
    all_protocols = {n for n, _ in lists["s2c"]}
    texts = {
        # The server sends requests and pushes only: no protocol has a response.
        "s2c": build("s2c", lists["s2c"], flags["s2c_noreq"], all_protocols, *bodies["s2c"]),
        "c2s": build("c2s", lists["c2s"], flags["c2s_noreq"], flags["c2s_noresp"], *bodies["c2s"]),
    }
    os.makedirs(out_dir, exist_ok=True)
    for d, text in texts.items():
        with open(os.path.join(out_dir, d + ".sproto"), "w", encoding="ascii", newline="\n") as f:
            f.write(text)
        print("%s.sproto: %d characters, %d protocols" % (d, len(text), len(lists[d])))


if __name__ == "__main__":
    main()
