/*
 * Copies the sample content for a test and points its server list at the test's own ports.
 * CopySampleContent copies first, then rewrites the list in the copy, so the source tree stays as
 * it was. The ports are changed by text search, not by an XML parser, so the patterns must match
 * the file's exact spelling.
 */
#include "SampleContent.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "ProcessRun.h"

namespace testsupport {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteText(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

namespace {
std::string WithPortIn(std::string xml, const std::string& element, int port) {
    const std::regex portAttribute("port=\"[0-9]+\"");
    const std::string replacement = "port=\"" + std::to_string(port) + "\"";
    const std::string open = "<" + element + ">", close = "</" + element + ">";
    size_t at = 0;
    // Only port attributes between the opening and closing tags change. The search goes on from
    // the end of the new text, whose length may differ: port 80 becoming 9000 adds two characters.
    while ((at = xml.find(open, at)) != std::string::npos) {
        size_t end = xml.find(close, at);
        std::string part = std::regex_replace(xml.substr(at, end - at), portAttribute, replacement);
        xml.replace(at, end - at, part);
        at += part.size();
    }
    return xml;
}
}  // namespace

std::string WithServerPorts(std::string xml, int port, int updatePort) {
    xml = WithPortIn(std::move(xml), "game_server", port);
    return updatePort ? WithPortIn(std::move(xml), "update_server", updatePort) : xml;
}

std::string WithReportPort(std::string xml, int port) {
    const std::regex address("idip_url=\"http://127\\.0\\.0\\.1:[0-9]+/");
    return std::regex_replace(xml, address, "idip_url=\"http://127.0.0.1:" + std::to_string(port) + "/");
}

void CopySampleContent(const fs::path& destination, int port, int updatePort, int reportPort) {
    // Throws if a file of the same name is already at the destination.
    fs::copy(SourceDir() / "resources/sample", destination, fs::copy_options::recursive);
    const fs::path list = destination / "serverconfig.xml";
    std::string xml = WithServerPorts(ReadText(list), port, updatePort);
    if (reportPort > 0) xml = WithReportPort(std::move(xml), reportPort);
    WriteText(list, xml);
}

}  // namespace testsupport
