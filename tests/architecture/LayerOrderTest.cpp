/*
 * Checks that the source tree respects the layer order written in docs/architecture.md.
 * CheckLayers reads that order, walks src, ranks the layer of each source file and CMake library,
 * and collects a line of text for every include or link that does not point downward. The first
 * test runs it on the real tree; the other two run it on small trees in a temporary folder, so the
 * checker itself is tested too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/Paths.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives empty text, not an error. A missing architecture document
// therefore ends up as "no layer list found".
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The layer names of docs/architecture.md, bottom first: the first word of
// each unindented line of the fenced block after the marker comment.
std::vector<std::string> ReadOrder(const fs::path& doc, std::vector<std::string>& problems) {
    std::istringstream in(ReadFile(doc));
    std::vector<std::string> order;
    std::string line;
    bool marker = false, inside = false;
    while (std::getline(in, line)) {
        // The marker line is itself consumed here, so a fence counts only from the line after it.
        // Earlier code blocks in the document are ignored.
        if (!marker) {
            marker = line.find("architecture_tests reads this list") != std::string::npos;
            continue;
        }
        // The first fence opens the list and the second ends the reading. Only the start of the
        // line is compared, so an opening fence may carry a language word.
        if (line.rfind("```", 0) == 0) {
            if (inside) break;
            inside = true;
            continue;
        }
        // "engine  src/engine" gives "engine". For a line without a space, find returns npos and
        // substr takes the whole line.
        if (inside && !line.empty() && line[0] != ' ') order.push_back(line.substr(0, line.find(' ')));
    }
    if (order.empty()) problems.push_back(doc.string() + ": no layer list found");
    return order;
}

// "startup/core" for src/startup/core/..., else the first folder.
std::string LayerOf(const std::string& relPath) {
    // A file directly in src has no folder and gives "", which ranks -1. "startup/lua/E.h" gives
    // "startup/lua", while a file directly in startup gives plain "startup".
    auto first = relPath.find('/');
    if (first == std::string::npos) return "";
    std::string top = relPath.substr(0, first);
    if (top != "startup") return top;
    auto second = relPath.find('/', first + 1);
    return second == std::string::npos ? top : relPath.substr(0, second);
}

// 0 is the bottom layer, and a larger number lies higher. An unlisted layer gives -1, which would
// compare as lower than everything, so callers test for it separately.
int Rank(const std::vector<std::string>& order, const std::string& layer) {
    auto it = std::find(order.begin(), order.end(), layer);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

// Every include of a file under src that points at a higher layer, and every
// library a subsystem's CMake file names that lies above it.
std::vector<std::string> CheckLayers(const fs::path& root) {
    std::vector<std::string> problems;
    const fs::path src = root / "src";
    const auto order = ReadOrder(root / "docs/architecture.md", problems);
    // Without an order every file would rank -1 and be reported; returning here leaves the one
    // problem that matters.
    if (order.empty()) return problems;

    // Only quoted includes match, so system headers in angle brackets are not looked at. The
    // pattern is applied to one line at a time, which makes ^ the start of that line.
    const std::regex include(R"(^\s*#\s*include\s+"([^"]+)\")");
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const fs::path& p = entry.path();
        const std::string ext = p.extension().string();
        const std::string rel = fs::relative(p, src).generic_string();
        // This branch comes before the extension test below, which would skip a .txt file.
        if (entry.is_regular_file() && p.filename() == "CMakeLists.txt") {
            // fish_game_library(name ... USES a b c)
            const std::string text = ReadFile(p);
            const std::regex call(R"(fish_game_library\(\s*(\w+)([^)]*)\))");
            for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m) {
                std::string name = (*m)[1];
                // Library names write the slash of a layer as an underscore: startup_lua stands
                // for the layer startup/lua.
                std::replace(name.begin(), name.end(), '_', '/');
                const std::string args = (*m)[2];
                auto uses = args.find("USES");
                if (uses == std::string::npos) continue;
                std::istringstream words(args.substr(uses + 4));
                for (std::string dep; words >> dep;) {
                    std::string layer = dep;
                    std::replace(layer.begin(), layer.end(), '_', '/');
                    // Equal rank fails as well, so a library may not list itself. An unlisted
                    // dependency is reported too, and a library that is itself unlisted ranks -1,
                    // so each of its dependencies is reported.
                    if (Rank(order, layer) < 0 || Rank(order, layer) >= Rank(order, name))
                        problems.push_back("src/" + rel + ": " + name + " links " + dep +
                                           ", which is not below it");
                }
            }
            continue;
        }
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".hpp")) continue;
        const std::string from = LayerOf(rel);
        const int fromRank = Rank(order, from);
        // Reported once for the file; its includes have no rank to be compared with and are
        // skipped.
        if (fromRank < 0) {
            problems.push_back("src/" + rel + ": in no layer of docs/architecture.md");
            continue;
        }
        std::istringstream lines(ReadFile(p));
        std::string line;
        for (int n = 1; std::getline(lines, line); ++n) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = m[1];
            // Targets are looked up from src, not from the including file's folder.
            if (!fs::exists(src / target)) continue;  // a generated or tool header
            const std::string to = LayerOf(target);
            const int toRank = Rank(order, to);
            // Unlike links, includes within the same layer are fine. A target in an unlisted
            // folder is reported with the same wording.
            if (toRank > fromRank || toRank < 0)
                problems.push_back("src/" + rel + ":" + std::to_string(n) + ": " + from + " includes " +
                                   target + " of " + to + ", which lies above it");
        }
    }
    // Directory iteration has no guaranteed order; sorting lets a test compare the whole joined
    // text.
    std::sort(problems.begin(), problems.end());
    return problems;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

TEST(LayerOrder, NoIncludeOrLinkOfTheSourceTreeRunsAgainstTheOrder) {
    auto problems = CheckLayers(testsupport::SourceDir());
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

// The ranks here are engine 0, foundation 1, startup/lua 2 and ui 3. The indented line must not
// become a layer, or the ranks above it would shift.
TEST(LayerOrder, AnUpwardIncludeOrLinkIsNamedWithFileLineAndLayers) {
    testsupport::TempDir tree;
    tree.Write(
        "docs/architecture.md",
        "<!-- architecture_tests reads this list -->\n```\nengine  src/engine\nfoundation  src/foundation\n"
        "  (a continuation line)\nstartup/lua  src/startup/lua\nui  src/ui\n```\n");
    tree.Write("src/engine/A.h", "#pragma once\n");
    tree.Write("src/foundation/B.h", "#pragma once\n#include \"engine/A.h\"\n");
    tree.Write("src/foundation/C.cpp",
               "#include \"foundation/B.h\"\n\n#include \"ui/D.h\"\n#include <vector>\n");
    tree.Write("src/ui/D.h", "#include \"startup/lua/E.h\"\n#include \"foundation/B.h\"\n");
    tree.Write("src/startup/lua/E.h", "#pragma once\n");
    tree.Write("src/engine/F.cpp", "#include \"foundation/B.h\"\n");
    tree.Write("src/extra/G.cpp", "\n");
    tree.Write("src/foundation/CMakeLists.txt", "fish_game_library(foundation USES ui)\n");
    // Both dependencies rank below ui, so this file must add nothing to the expected text.
    tree.Write("src/ui/CMakeLists.txt", "fish_game_library(ui USES foundation startup_lua)\n");

    EXPECT_EQ(Join(CheckLayers(tree.path())),
              "src/engine/F.cpp:1: engine includes foundation/B.h of foundation, which lies above it\n"
              "src/extra/G.cpp: in no layer of docs/architecture.md\n"
              "src/foundation/C.cpp:3: foundation includes ui/D.h of ui, which lies above it\n"
              "src/foundation/CMakeLists.txt: foundation links ui, which is not below it\n");
}

// B.h includes a higher folder on purpose: exactly one problem shows that the check stopped at the
// missing list.
TEST(LayerOrder, AMissingListIsAFailureNotAPass) {
    testsupport::TempDir tree;
    tree.Write("docs/architecture.md", "# Layers\n");
    tree.Write("src/foundation/B.h", "#include \"ui/D.h\"\n");
    tree.Write("src/ui/D.h", "\n");
    auto problems = CheckLayers(tree.path());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("no layer list found"), std::string::npos);
}

}  // namespace
