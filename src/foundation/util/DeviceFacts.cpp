#include "foundation/util/DeviceFacts.h"

namespace client {

std::function<std::string()> DeviceFacts::country;
std::function<std::string()> DeviceFacts::currencyCountry;
std::function<std::int64_t()> DeviceFacts::availableMemory;
std::function<bool()> DeviceFacts::isEmulator;
std::function<void(const std::string&)> DeviceFacts::setClipboard;
std::function<std::string()> DeviceFacts::deviceUniqueId;
std::function<std::string()> DeviceFacts::oaid;
std::function<bool()> DeviceFacts::isNetworkAvailable;
std::function<std::string()> DeviceFacts::simProvider;
std::function<std::string()> DeviceFacts::networkName;
std::function<std::string()> DeviceFacts::uploadUuid;

std::string DeviceFacts::Country() {
    return country ? country() : "TW";
}
std::string DeviceFacts::CurrencyCountry() {
    return currencyCountry ? currencyCountry() : "USD";
}
std::int64_t DeviceFacts::AvailableMemory() {
    return availableMemory ? availableMemory() : 0;
}
bool DeviceFacts::IsEmulator() {
    return isEmulator && isEmulator();
}
void DeviceFacts::SetClipboard(const std::string& text) {
    if (setClipboard) setClipboard(text);
}
std::string DeviceFacts::DeviceUniqueId() {
    return deviceUniqueId ? deviceUniqueId() : std::string();
}
std::string DeviceFacts::Oaid() {
    return oaid ? oaid() : std::string();
}
bool DeviceFacts::IsNetworkAvailable() {
    return !isNetworkAvailable || isNetworkAvailable();
}
std::string DeviceFacts::SimProvider() {
    return simProvider ? simProvider() : std::string();
}
std::string DeviceFacts::NetworkName() {
    return networkName ? networkName() : std::string("unknown");
}
std::string DeviceFacts::UploadUuid() {
    return uploadUuid ? uploadUuid() : std::string();
}

}  // namespace client
