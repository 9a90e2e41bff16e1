#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// The whole file as bytes ("" when it cannot be read).
std::string ReadText(const std::filesystem::path& p);
// Replaces the file with the bytes.
void WriteText(const std::filesystem::path& p, const std::string& text);

// The server list with every game server on this port.
std::string WithGameServerPort(std::string xml, int port);

// The server list with every event-report address on this loopback port.
std::string WithReportPort(std::string xml, int port);

// Copies the sample content (resources/sample of the source tree) to
// `destination`, ready to pack, with every game server of its server list
// on `port` (and, when given, every event-report address on `reportPort`).
void CopySampleContent(const std::filesystem::path& destination, int port, int reportPort = 0);

}  // namespace testsupport
