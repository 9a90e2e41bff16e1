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

std::string WithGameServerPort(std::string xml, int port) {
    const std::regex portAttribute("port=\"[0-9]+\"");
    const std::string replacement = "port=\"" + std::to_string(port) + "\"";
    size_t at = 0;
    while ((at = xml.find("<game_server>", at)) != std::string::npos) {
        size_t end = xml.find("</game_server>", at);
        std::string part = std::regex_replace(xml.substr(at, end - at), portAttribute, replacement);
        xml.replace(at, end - at, part);
        at += part.size();
    }
    return xml;
}

std::string WithReportPort(std::string xml, int port) {
    const std::regex address("idip_url=\"http://127\\.0\\.0\\.1:[0-9]+/");
    return std::regex_replace(xml, address, "idip_url=\"http://127.0.0.1:" + std::to_string(port) + "/");
}

void CopySampleContent(const fs::path& destination, int port, int reportPort) {
    fs::copy(SourceDir() / "resources/sample", destination, fs::copy_options::recursive);
    const fs::path list = destination / "serverconfig.xml";
    std::string xml = WithGameServerPort(ReadText(list), port);
    if (reportPort > 0) xml = WithReportPort(std::move(xml), reportPort);
    WriteText(list, xml);
}

}  // namespace testsupport
