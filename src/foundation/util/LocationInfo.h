#pragma once

#include <string>

namespace client {

// The platform's answer to a location query, carried as the second value of
// "ON_SDK_QUERY_MY_LOCATION_INFO" (after the success flag); the SDK bridge
// above fills it, the local player's data below reads it.
struct LocationInfo {
    std::string country;
    std::string province;
    std::string city;
    std::string cityCode;
    double longitude = 0;
    double latitude = 0;
    bool ok = false;
    std::string description;
};

}  // namespace client
