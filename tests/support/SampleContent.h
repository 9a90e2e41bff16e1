#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// The whole file as bytes ("" when it cannot be read).
std::string ReadText(const std::filesystem::path& p);
// Replaces the file with the bytes.
void WriteText(const std::filesystem::path& p, const std::string& text);

// The server list with every game server on `port` and, when updatePort is
// not 0, every update server on `updatePort`.
std::string WithServerPorts(std::string xml, int port, int updatePort = 0);

// The server list with every event-report address on this loopback port.
std::string WithReportPort(std::string xml, int port);

// Copies the sample content (resources/sample of the source tree) to
// `destination`, ready to pack, with the ports of WithServerPorts (and,
// when given, every event-report address on `reportPort`).
void CopySampleContent(const std::filesystem::path& destination, int port, int updatePort = 0,
                       int reportPort = 0);

}  // namespace testsupport
